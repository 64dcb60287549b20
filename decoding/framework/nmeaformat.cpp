#include "decoding/framework/nmeaformat.h"

#include "decoding/framework/numberdecode.h"

#include <string>
#include <string_view>
#include <vector>

namespace quelt
{

namespace
{

struct address_t {
    const char *text;
    nmeaMsgType_t type;
};

// Whole address fields of proprietary sentences; searched first.
const address_t exactAddresses[] = {
    {"$PNCTGST", PNCTGST}, {"$PNCTMDE", PNCTMDE}, {"$PNCTGGA", PNCTGGA},
    {"$PSIMLBP", PSIMLBP}, {"$PSIMSSB", PSIMSSB}, {"$PTPSR", PTPSR},
};

// Sentence formatters after any talker identifier of "$" sentences.
const address_t dollarSuffixes[] = {
    {"ALM", ALM}, {"DBT", DBT}, {"DPT", DPT}, {"DTM", DTM}, {"GGA", GGA}, {"GLL", GLL},
    {"GSA", GSA}, {"GST", GST}, {"GSV", GSV}, {"MWD", MWD}, {"MWV", MWV}, {"RMC", RMC},
    {"VTG", VTG}, {"ZDA", ZDA}, {"HDT", HDT}, {"GBS", GBS}, {"ROT", ROT}, {"THS", THS},
};

// Formatters of "!" (encapsulated) sentences.
const address_t bangSuffixes[] = {{"VDM", VDM}};

template <size_t N> nmeaMsgType_t findExact(const nmeaField_t &address, const address_t (&table)[N])
{
    for (const address_t &entry : table)
        if (address == entry.text)
            return entry.type;
    return unknown;
}

template <size_t N> nmeaMsgType_t findSuffix(const nmeaField_t &address, const address_t (&table)[N])
{
    for (const address_t &entry : table)
        if (address.endsWith(entry.text))
            return entry.type;
    return unknown;
}

nmeaMsgType_t classify(const nmeaField_t &address)
{
    if (address.startsWith("$")) {
        const nmeaMsgType_t type = findExact(address, exactAddresses);
        return type != unknown ? type : findSuffix(address, dollarSuffixes);
    }
    if (address.startsWith("!"))
        return findSuffix(address, bangSuffixes);
    return unknown;
}

} // namespace

struct nmeaFormat_t::private_t {
    bool valid = false;
    formatError_t formatError = noStartCharacter;
    nmeaMsgType_t type = unknown;
    // The sentence without checksum and CR LF, each comma replaced by a NUL,
    // so that the fields can refer to it as terminated texts. Both keep their
    // capacity from sentence to sentence.
    std::string text;
    std::vector<nmeaField_t> fields;

    void copyFrom(const private_t &other)
    {
        valid = other.valid;
        formatError = other.formatError;
        type = other.type;
        text = other.text;
        // The fields refer to the other object's text: point them at ours.
        fields.clear();
        for (const nmeaField_t &field : other.fields)
            fields.push_back(nmeaField_t::view(text.data() + (field.data() - other.text.data()), field.size()));
    }
};

nmeaFormat_t::nmeaFormat_t() : d(new private_t) {}

nmeaFormat_t::nmeaFormat_t(const char *data, unsigned length) : d(new private_t)
{
    init(data, length);
}

nmeaFormat_t::nmeaFormat_t(const nmeaFormat_t &other) : d(new private_t)
{
    d->copyFrom(*other.d);
}

nmeaFormat_t &nmeaFormat_t::operator=(const nmeaFormat_t &other)
{
    if (this != &other)
        d->copyFrom(*other.d);
    return *this;
}

nmeaFormat_t::~nmeaFormat_t() = default;

bool nmeaFormat_t::init(const char *data, unsigned length)
{
    d->valid = false;
    d->type = unknown;
    d->fields.clear();

    if (!data || length == 0 || (data[0] != '$' && data[0] != '!')) {
        d->formatError = noStartCharacter;
        return false;
    }
    if (length < 2 || data[length - 2] != '\r' || data[length - 1] != '\n') {
        d->formatError = framingError;
        return false;
    }

    // A checksum, when present, stands directly before the CR LF.
    unsigned bodyLength = length - 2;
    if (length >= 5 && data[length - 5] == '*') {
        unsigned checksum = 0;
        if (!decode(std::string_view(data + length - 4, 2), checksum, 16)) {
            d->formatError = framingError;
            return false;
        }
        bodyLength = length - 5;
        unsigned char sum = 0;
        for (unsigned i = 1; i < bodyLength; ++i)
            sum ^= static_cast<unsigned char>(data[i]);
        if (sum != (checksum & 0xFFu)) {
            d->formatError = checksumMismatch;
            return false;
        }
    }

    d->valid = true;
    d->text.assign(data, bodyLength);
    char *const text = d->text.data();
    unsigned fieldStart = 0;
    for (unsigned i = 0; i < bodyLength; ++i) {
        if (text[i] == ',') {
            text[i] = '\0';
            d->fields.push_back(nmeaField_t::view(text + fieldStart, i - fieldStart));
            fieldStart = i + 1;
        }
    }
    d->fields.push_back(nmeaField_t::view(text + fieldStart, bodyLength - fieldStart));
    d->type = classify(d->fields.front());
    return true;
}

bool nmeaFormat_t::isValid() const
{
    return d->valid;
}

nmeaFormat_t::formatError_t nmeaFormat_t::formatError() const
{
    return d->formatError;
}

nmeaMsgType_t nmeaFormat_t::type() const
{
    return d->type;
}

unsigned nmeaFormat_t::fieldCount() const
{
    return d->valid ? static_cast<unsigned>(d->fields.size()) : 0u;
}

const nmeaField_t *nmeaFormat_t::field(unsigned index) const
{
    return index < fieldCount() ? &d->fields[index] : nullptr;
}

} // namespace quelt
