/*
 * Turns latitude and longitude texts into radians. parse() strips blanks and a sign, then lets a
 * fieldReader_t try one notation, or all five in automatic mode, each from the same position and
 * driven by its row in Formats. The attempt that gets furthest supplies the value, after which a
 * hemisphere letter may follow. Failed attempts leave no trace, as each has its own reader and the
 * result is written only at the end.
 */
#include "base/common/latlonparser.h"
#include "base/common/decimaltext.h"

#include <cmath>
#include <cstring>

namespace zorvcommon
{

namespace
{

enum presence_t { ABSENT = 0, OPTIONAL = 1, REQUIRED = 2 };
enum field_t { DEGREES = 0, MINUTES = 1, SECONDS = 2 };

// How one notation is written.
struct formatRecord_t {
    presence_t minutes;
    presence_t seconds;
    const char *separators[3]; // allowed after degrees, minutes, seconds
    bool fixedWidth;
    // An integer field stops at the first non-digit, so a decimal point after it makes the next
    // field fail.
    bool decimal[3]; // read as a decimal number, otherwise as an integer
};

// Indexed by the parse format; the automatic format 0 has no record.
const formatRecord_t Formats[6] = {
    {ABSENT, ABSENT, {"", "", ""}, false, {false, false, false}},
    {ABSENT, ABSENT, {"\xB0", "", ""}, false, {true, false, false}},
    {REQUIRED, ABSENT, {"", "", ""}, true, {false, true, false}},
    {REQUIRED, REQUIRED, {"", "", ""}, true, {false, false, true}},
    {REQUIRED, ABSENT, {"\xB0", "'", "\""}, false, {false, true, false}},
    {REQUIRED, REQUIRED, {"\xB0", "'", "\""}, false, {false, false, true}},
};

// Degrees per unit of each field, indexed by field_t.
const double FieldScale[3] = {1.0, 1.0 / 60.0, 1.0 / 3600.0};

// Reads the fields of one notation, from the position after the sign.
class fieldReader_t
{
public:
    fieldReader_t(const std::string &text, std::size_t start, double sign, const latLonAxis_t &axis,
                  const formatRecord_t &format)
        : m_text(text), m_pos(start), m_sign(sign), m_axis(axis), m_format(format)
    {
    }

    // False when a required field cannot be read.
    bool readAll()
    {
        if (!readField(DEGREES))
            return false;
        if (m_format.minutes == ABSENT)
            return true;
        if (!readField(MINUTES))
            return m_format.minutes != REQUIRED;
        if (m_format.seconds == ABSENT)
            return true;
        return readField(SECONDS) || m_format.seconds != REQUIRED;
    }

    std::size_t position() const { return m_pos; }
    double degrees() const { return m_value; }

private:
    // A field that fails changes nothing.
    bool readField(field_t field)
    {
        // Works on a local position; the members are set only once every check has passed.
        std::size_t pos = m_pos;
        if (pos >= m_text.size() || !isAsciiDigit(m_text[pos]))
            return false;

        double number = 0;
        std::size_t length = 0;
        if (m_format.fixedWidth) {
            // Longitude has three degree digits and latitude two; minutes and seconds have two
            // each. "4530.5" as a latitude thus splits into 45 and 30.5, which makes 45 + 30.5 /
            // 60 = 45.5083 degrees.
            const std::size_t width = field == DEGREES ? m_axis.degreeDigits : 2;
            for (std::size_t i = 0; i < width; ++i)
                if (pos + i >= m_text.size() || !isAsciiDigit(m_text[pos + i]))
                    return false;
            if (m_format.decimal[field]) {
                // The two leading digits are checked above, but the number may run on. In
                // "453030.5" the minutes read as 3030.5, which the range check rejects, leaving
                // the text to the notation with seconds.
                length = readDecimalNumber(m_text, pos, false, number);
            } else {
                length = width;
                number = digitsValue(m_text, pos, width);
            }
        } else if (m_format.decimal[field]) {
            length = readDecimalNumber(m_text, pos, false, number);
        } else {
            while (pos + length < m_text.size() && isAsciiDigit(m_text[pos + length]))
                ++length;
            number = digitsValue(m_text, pos, length);
        }

        const double lowest = field == DEGREES ? m_axis.lowest : 0.0;
        const double highest = field == DEGREES ? m_axis.highest : 60.0;
        // Written as a negated range so that a value that is not a number fails too. Sixty itself
        // is allowed for minutes and seconds.
        if (!(number >= lowest && number <= highest))
            return false;
        // Every field takes the sign, so -45 30 gives -45.5 and not -44.5. The sum is checked
        // again because fields valid on their own can exceed the axis: 90 30 is no latitude.
        const double value = m_value + m_sign * number * FieldScale[field];
        if (!(value >= m_axis.lowest && value <= m_axis.highest))
            return false;
        pos += length;

        if (!m_format.fixedWidth) {
            // Once a field carries its symbol, every later field must too.
            const char *separators = m_format.separators[field];
            // strchr() also matches the terminating zero of the separator list, so a zero byte in
            // the text has to be ruled out first.
            if (pos < m_text.size() && m_text[pos] != '\0' && std::strchr(separators, m_text[pos])) {
                ++pos;
                m_separatorsUsed = true;
            } else if (m_separatorsUsed) {
                // "45\xB030" fails here for want of a minute sign. A symbol may still first appear
                // on a later field, as in "45 30'".
                return false;
            }
            // Takes the blanks before the next field or before a hemisphere letter.
            while (pos < m_text.size() && m_text[pos] == ' ')
                ++pos;
        }
        m_pos = pos;
        m_value = value;
        return true;
    }

    // The text, axis and format are held by reference, so a reader must not outlive them.
    const std::string &m_text;
    std::size_t m_pos;
    double m_sign;
    const latLonAxis_t &m_axis;
    const formatRecord_t &m_format;
    double m_value = 0;
    bool m_separatorsUsed = false;
};

} // namespace

struct latLonParser_t::private_t {
    parserContext_t latitude = latLonAxis_t::latitude();
    parserContext_t longitude = latLonAxis_t::longitude();
    parseFormat_t format = AUTOMATIC;

    // Gives the number of characters used, or -1. `radians` is written only on success.
    int parse(const std::string &text, const parserContext_t &axis, double &radians) const;
};

int latLonParser_t::private_t::parse(const std::string &text, const parserContext_t &axis,
                                     double &radians) const
{
    std::size_t pos = 0;
    while (pos < text.size() && text[pos] == ' ')
        ++pos;
    if (pos >= text.size())
        return -1;
    double sign = 1.0;
    if (text[pos] == '+') {
        ++pos;
    } else if (text[pos] == '-') {
        sign = -1.0;
        ++pos;
    }

    int first = format;
    int last = format;
    if (format == AUTOMATIC) {
        first = DECIMAL_DEGREES;
        last = DEGREES_MINUTES_SECONDS;
    } else if (format < DECIMAL_DEGREES || format > DEGREES_MINUTES_SECONDS) {
        // Keeps values outside the enumeration from indexing past the Formats table.
        return -1;
    }
    // The notation that reads the most text wins; the lower one among equals.
    bool found = false;
    std::size_t end = pos;
    double degrees = 0;
    for (int f = first; f <= last; ++f) {
        fieldReader_t reader(text, pos, sign, axis, Formats[f]);
        // "45 30.5" shows the contest: decimal degrees stop after "45 " at position 3, degrees
        // with decimal minutes reach 7 and win, and the remaining notations fail. The strict
        // comparison keeps the lower notation on a tie.
        if (reader.readAll() && (!found || reader.position() > end)) {
            found = true;
            end = reader.position();
            degrees = reader.degrees();
        }
    }
    if (!found)
        return -1;

    if (end < text.size()) {
        // The negative letter gives a negative value even after a minus sign, so "-45S" is -45.
        // The positive letter leaves the sign as read, and any other character fails the whole
        // text. Whatever follows the letter is not looked at; the caller sees from the returned
        // count where reading stopped.
        if (text[end] == axis.negativeLetter)
            degrees = -std::fabs(degrees);
        else if (text[end] != axis.positiveLetter)
            return -1;
        ++end;
    }
    radians = degrees * M_PI / 180.0;
    return static_cast<int>(end);
}

latLonParser_t::latLonParser_t() : d(std::make_unique<private_t>()) {}

latLonParser_t::latLonParser_t(const latLonParser_t &other) : d(std::make_unique<private_t>(*other.d)) {}

latLonParser_t &latLonParser_t::operator=(const latLonParser_t &other)
{
    if (this != &other)
        *d = *other.d;
    return *this;
}

latLonParser_t::~latLonParser_t() = default;

void latLonParser_t::parseFormat(parseFormat_t format)
{
    d->format = format;
}

int latLonParser_t::parseLatitude(const std::string &text, double &radians) const
{
    return d->parse(text, d->latitude, radians);
}

int latLonParser_t::parseLongitude(const std::string &text, double &radians) const
{
    return d->parse(text, d->longitude, radians);
}

} // namespace zorvcommon
