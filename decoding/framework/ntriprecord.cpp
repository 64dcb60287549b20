/*
 * Splits one source table record into text fields and converts them on request. init() has to run
 * first, since it fills the field list that the accessors share. The readers go through fieldAt(),
 * which turns a missing or empty field into null, and then convert the text or report false. The
 * stream decoder adds enumerated fields at fixed positions and checks the number or letter before
 * it writes the value.
 */
#include "decoding/framework/ntriprecord.h"

#include "decoding/framework/numberdecode.h"

#include <vector>

namespace quelt
{

std::ostream &operator<<(std::ostream &os, ntripCarrierType_t value)
{
    // There is no default label: a number cast to the enumeration without a matching case drops
    // out of the switch to "Unknown".
    switch (value) {
    case ntripCarrierNone:
        return os << "None";
    case ntripCarrierL1:
        return os << "L1";
    case ntripCarrierL1L2:
        return os << "L1L2";
    }
    return os << "Unknown";
}

std::ostream &operator<<(std::ostream &os, ntripSolutionType_t value)
{
    switch (value) {
    case ntripSolutionSingle:
        return os << "Single";
    case ntripSolutionNetwork:
        return os << "Network";
    }
    return os << "Unknown";
}

std::ostream &operator<<(std::ostream &os, ntripAuthType_t value)
{
    switch (value) {
    case ntripAuthNone:
        return os << "None";
    case ntripAuthBasic:
        return os << "Basic";
    case ntripAuthDigest:
        return os << "Digest";
    }
    return os << "Unknown";
}

struct ntripRecordDecoder_t::private_t {
    std::vector<std::string> fields;
};

ntripRecordDecoder_t::ntripRecordDecoder_t() : d(new private_t) {}

// Copies the field list itself, so either decoder can be refilled without touching the other.
// Declaring the copy operations also suppresses the implicit moves, so d is not left null by a
// move.
ntripRecordDecoder_t::ntripRecordDecoder_t(const ntripRecordDecoder_t &other) : d(new private_t(*other.d)) {}

ntripRecordDecoder_t &ntripRecordDecoder_t::operator=(const ntripRecordDecoder_t &other)
{
    if (this != &other)
        *d = *other.d;
    return *this;
}

// Defined here because unique_ptr needs the complete private_t to delete it.
ntripRecordDecoder_t::~ntripRecordDecoder_t() = default;

void ntripRecordDecoder_t::init(const char *data, unsigned length)
{
    // Clearing first means null data leaves an empty record, not the previous one. Pointers got
    // earlier from fieldAt() end here.
    d->fields.clear();
    if (!data)
        return;
    std::string current;
    for (unsigned i = 0; i < length; ++i) {
        const char c = data[i];
        // "STR;A;B" with a line end gives fields 0 to 2; without one, "B" is dropped and two
        // fields remain. A bare line end gives one empty field.
        if (c == '\r' || c == '\n') {
            // Only a line end completes the last field.
            d->fields.push_back(current);
            return;
        }
        if (c == ';') {
            d->fields.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
}

unsigned ntripRecordDecoder_t::fieldCount() const
{
    return static_cast<unsigned>(d->fields.size());
}

const std::string *ntripRecordDecoder_t::fieldAt(unsigned index) const
{
    if (index >= d->fields.size() || d->fields[index].empty())
        return nullptr;
    return &d->fields[index];
}

bool ntripRecordDecoder_t::decodeField(unsigned index, std::string &value) const
{
    const std::string *field = fieldAt(index);
    if (!field)
        return false;
    value = *field;
    return true;
}

bool ntripRecordDecoder_t::decodeField(unsigned index, unsigned &value) const
{
    const std::string *field = fieldAt(index);
    return field && decode(*field, value, 10);
}

bool ntripRecordDecoder_t::decodeField(unsigned index, float &value) const
{
    const std::string *field = fieldAt(index);
    return field && decode(*field, value);
}

bool ntripRecordDecoder_t::decodeYN(unsigned index, bool &value) const
{
    const std::string *field = fieldAt(index);
    if (!field)
        return false;
    if (*field == "N")
        value = false;
    else if (*field == "Y")
        value = true;
    else
        return false;
    return true;
}

bool ntripRecordDecoder_t::decodeOneZero(unsigned index, bool &value) const
{
    unsigned number = 0;
    // The number is parsed, not compared as text, so "01" is also true, while "2" is refused.
    if (!decodeField(index, number) || number > 1)
        return false;
    value = number == 1;
    return true;
}

bool ntripStreamDecoder_t::decodeCarrierType(ntripCarrierType_t &value) const
{
    unsigned number = 0;
    // The cast below checks nothing, so this bound must stay equal to the number of enumerators,
    // which count up from 0.
    if (!decodeField(5, number) || number >= 3)
        return false;
    value = static_cast<ntripCarrierType_t>(number);
    return true;
}

bool ntripStreamDecoder_t::decodeSolutionType(ntripSolutionType_t &value) const
{
    unsigned number = 0;
    if (!decodeField(12, number) || number >= 2)
        return false;
    value = static_cast<ntripSolutionType_t>(number);
    return true;
}

bool ntripStreamDecoder_t::decodeAuthType(ntripAuthType_t &value) const
{
    const std::string *field = fieldAt(15);
    if (!field)
        return false;
    if (*field == "N")
        value = ntripAuthNone;
    else if (*field == "B")
        value = ntripAuthBasic;
    else if (*field == "D")
        value = ntripAuthDigest;
    else
        return false;
    return true;
}

} // namespace quelt
