/*
 * Splits one text record into a fixed array of string slots and converts a slot to a number, date,
 * time or angle only when asked. The constructor checks the checksum, cuts it off, then files the
 * first four tokens by position and later ones by tag. A failed checksum does not stop the
 * decoders, so callers must query checksumError themselves; a record without "*" reports no error.
 */
#include "decoding/framework/atsasciimsg.h"

#include "decoding/framework/numberdecode.h"
#include "decoding/framework/textutil.h"
#include "decoding/framework/units.h"

#include <cctype>
#include <vector>

namespace quelt
{

namespace
{

// Slot numbers repeat the values of the private slot_t enum, which code outside the class cannot
// name; change both together.
struct tag_t {
    const char *name;
    unsigned slot;
};

const tag_t tags[] = {
    {"B", 4},   {"X", 5},   {"Y", 6},   {"D", 7},   {"P", 8},   {"R", 9},   {"H", 10},  {"E", 11},
    {"AP", 12}, {"AR", 13}, {"CS", 14}, {"CD", 15}, {"SX", 16}, {"SY", 17}, {"SH", 18}, {"SQ", 19},
};

const char *const monthNames[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                  "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// The text split at runs of `separator`, leading and trailing ones ignored.
std::vector<std::string> split(const std::string &text, bool (*isSeparator)(char))
{
    std::vector<std::string> parts;
    size_t pos = 0;
    while (pos < text.size()) {
        while (pos < text.size() && isSeparator(text[pos]))
            ++pos;
        const size_t start = pos;
        while (pos < text.size() && !isSeparator(text[pos]))
            ++pos;
        // Trailing separators leave nothing to store, so no part is ever empty: "12::30" gives
        // "12" and "30".
        if (pos > start)
            parts.push_back(text.substr(start, pos - start));
    }
    return parts;
}

} // namespace

struct atsAsciiMsg_t::private_t {
    bool checksumError = false;
    std::string slots[slotCount];
};

atsAsciiMsg_t::atsAsciiMsg_t() : d(new private_t) {}

atsAsciiMsg_t::atsAsciiMsg_t(const char *data, unsigned length) : d(new private_t)
{
    if (!data)
        return;
    std::string text(data, length);

    const size_t star = text.find('*');
    if (star != std::string::npos) {
        // Counts the whole run of hex digits so that "*5" and "*5A3" both fail, while a line end
        // after two digits is fine.
        size_t digits = 0;
        while (star + 1 + digits < text.size() &&
               std::isxdigit(static_cast<unsigned char>(text[star + 1 + digits])))
            ++digits;
        unsigned checksum = 0;
        if (digits != 2 || !decode(text.substr(star + 1, 2), checksum, 16)) {
            d->checksumError = true;
        } else {
            // XOR of the bytes before the star: "AB*03" passes because 0x41 ^ 0x42 is 0x03.
            unsigned char sum = 0;
            for (size_t i = 0; i < star; ++i)
                sum ^= static_cast<unsigned char>(text[i]);
            d->checksumError = sum != checksum;
        }
        text.erase(star);
    } else {
        // isBlank does not match line ends, so they would otherwise stick to the last value.
        while (!text.empty() && (text.back() == '\r' || text.back() == '\n'))
            text.pop_back();
    }

    const std::vector<std::string> tokens = split(text, isBlank);
    for (size_t i = 0; i < tokens.size(); ++i) {
        // Positional tokens are taken before the tag search because the time holds colons and
        // would be read as a tag.
        if (i < 4) {
            d->slots[i] = tokens[i];
            continue;
        }
        const size_t colon = tokens[i].find(':');
        if (colon == std::string::npos)
            continue;
        const std::string name = tokens[i].substr(0, colon);
        for (const tag_t &tag : tags) {
            if (name == tag.name) {
                // A repeated tag overwrites the earlier value; unknown tags match nothing and are
                // dropped.
                d->slots[tag.slot] = tokens[i].substr(colon + 1);
                break;
            }
        }
    }
}

// Deep copy. Declaring it suppresses the implicit moves, so d is never left null.
atsAsciiMsg_t::atsAsciiMsg_t(const atsAsciiMsg_t &other) : d(new private_t(*other.d)) {}

atsAsciiMsg_t &atsAsciiMsg_t::operator=(const atsAsciiMsg_t &other)
{
    if (this != &other)
        *d = *other.d;
    return *this;
}

atsAsciiMsg_t::~atsAsciiMsg_t() = default;

bool atsAsciiMsg_t::checksumError() const
{
    return d->checksumError;
}

bool atsAsciiMsg_t::decodeDate(date_t &date) const
{
    unsigned y = 0;
    unsigned dayOfMonth = 0;
    // Years 0 to 99 are expanded below, 100 to 1969 are refused, and 1970 onward stand as written.
    if (!decodeField(year, y) || (y >= 100 && y < 1970))
        return false;
    if (y < 100)
        y = twoDigitYearToAD(y, defaultTwoDigitYearCutoff);
    const std::string name = toUpper(d->slots[month]);
    unsigned m = 0;
    for (unsigned i = 0; i < 12 && m == 0; ++i)
        if (name == monthNames[i])
            m = i + 1;
    if (m == 0 || !decodeField(day, dayOfMonth) || dayOfMonth > 31)
        return false;
    date = {y, m, dayOfMonth};
    return true;
}

bool atsAsciiMsg_t::decodeTimeOfDay(timeOfDay_t &time) const
{
    const std::vector<std::string> parts = split(d->slots[timeOfDay], [](char c) { return c == ':'; });
    if (parts.size() < 3 || parts.size() > 4)
        return false;
    unsigned h = 0, m = 0, s = 0, ms = 0;
    if (!decode(parts[0], h, 10) || h > 23 || !decode(parts[1], m, 10) || m >= 60 ||
        !decode(parts[2], s, 10) || s >= 60)
        return false;
    // The optional fourth part is whole milliseconds: "12:30:05:250" gives 5.25 seconds, and a
    // last part of "5" adds 0.005.
    if (parts.size() == 4 && (!decode(parts[3], ms, 10) || ms > 999))
        return false;
    time = {h, m, s + ms / 1000.0};
    return true;
}

bool atsAsciiMsg_t::decodeField(unsigned index, std::string &value) const
{
    if (index >= slotCount || d->slots[index].empty())
        return false;
    value = d->slots[index];
    return true;
}

bool atsAsciiMsg_t::decodeField(unsigned index, unsigned &value) const
{
    // The range test comes first, so slots is never read past its end.
    return index < slotCount && decode(d->slots[index], value, 10);
}

bool atsAsciiMsg_t::decodeField(unsigned index, double &value) const
{
    return index < slotCount && decode(d->slots[index], value);
}

bool atsAsciiMsg_t::decodeAsRadians(unsigned index, double &radians) const
{
    double degrees = 0.0;
    if (!decodeField(index, degrees))
        return false;
    // The output is written only after the field decoded; 180 gives about 3.14159.
    radians = units::degreesToRadians(degrees);
    return true;
}

} // namespace quelt
