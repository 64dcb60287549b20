/*
 * Turns values into the text of an NMEA sentence. build() has buildContents() supply the tokens,
 * then joins the address and tokens and appends the checksum. The token list must be sized with
 * numTokens() before the value helpers write into it. A number that cannot be written raises a
 * shared flag, and build() then returns an empty string instead of a damaged sentence.
 */
#include "protocols/nmea/builder.h"

#include "base/common/angleunits.h"
#include "protocols/nmea/cnumber.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <ctime>
#include <limits>
#include <set>
#include <vector>

namespace zorvnmea
{

namespace
{

using zorvcommon::DegreesPerRadian;
// Unix seconds of 10000-01-01: later times have no four-digit year.
constexpr double LAST_TIMESTAMP = 253402300800.0;

} // namespace

struct nmeaBuilder_t::private_t {
    nmea_type_t type = NMEA_INVALID;
    std::string talker;
    // Index 0 stays unused, so positions match those the views read: the first token after the
    // address is 1.
    std::vector<std::string> tokens;
    std::set<unsigned> setValues;
    bool proprietary = false;
    bool unwritable = false;
};

nmeaBuilder_t::nmeaBuilder_t(nmea_type_t type) : d(std::make_unique<private_t>())
{
    d->type = type;
}

// The address is stored without its "$", because build() adds one. It is complete as given, so no
// type name is appended and talker() has no effect.
nmeaBuilder_t::nmeaBuilder_t(const std::string &address) : d(std::make_unique<private_t>())
{
    d->type = NMEA_PROPRIETARY;
    d->proprietary = true;
    d->talker = !address.empty() && address[0] == '$' ? address.substr(1) : address;
}

// Copies the private data, so the two builders share nothing afterwards.
nmeaBuilder_t::nmeaBuilder_t(const nmeaBuilder_t &other) : d(std::make_unique<private_t>(*other.d)) {}

nmeaBuilder_t &nmeaBuilder_t::operator=(const nmeaBuilder_t &other)
{
    if (this != &other)
        *d = *other.d;
    return *this;
}

nmeaBuilder_t::~nmeaBuilder_t() = default;

std::string nmeaBuilder_t::build()
{
    if (d->type == NMEA_INVALID || d->type == NMEA_UNKNOWN || d->talker.empty())
        return std::string();
    // Cleared on each call, so one value that could not be written does not block later sentences.
    d->unwritable = false;
    if (!buildContents() || d->unwritable)
        return std::string();

    std::string text = "$" + d->talker;
    if (!d->proprietary)
        text += nmea_type_name(d->type);
    for (std::size_t i = 1; i < d->tokens.size(); ++i) {
        text += ',';
        text += d->tokens[i];
    }
    // The checksum is the XOR of the characters between "$" and "*", so the loop skips index 0 and
    // runs before "*" is added. A result of 0x47 is written as "47".
    unsigned char checksum = 0;
    for (std::size_t i = 1; i < text.size(); ++i)
        checksum ^= static_cast<unsigned char>(text[i]);
    static const char HEX[] = "0123456789ABCDEF";
    text += '*';
    text += HEX[checksum >> 4];
    text += HEX[checksum & 0x0F];
    text += "\r\n";
    return text;
}

void nmeaBuilder_t::talker(const std::string &talker)
{
    if (!d->proprietary)
        d->talker = talker;
}

// Forgets only which values were set; talker and tokens stay as they are.
void nmeaBuilder_t::reset()
{
    d->setValues.clear();
}

void nmeaBuilder_t::numTokens(unsigned n)
{
    // Empties all earlier tokens as well as setting the count, so it has to come before any value
    // is written.
    d->tokens.assign(std::size_t(n) + 1, std::string());
}

void nmeaBuilder_t::unwritable()
{
    d->unwritable = true;
}

// Formats into a local buffer first, so a text that is too long never reaches the token. An index
// beyond the list also makes the sentence unwritable, whereas the character and string overloads
// ignore it.
void nmeaBuilder_t::number(unsigned i, const char *format, ...)
{
    char text[64];
    va_list args;
    va_start(args, format);
    const int length = cnumber::vprint(text, sizeof text, format, args);
    va_end(args);
    if (length < 0 || length > static_cast<int>(MAX_NUMBER_TEXT) || i >= d->tokens.size()) {
        unwritable();
        return;
    }
    d->tokens[i].assign(text, static_cast<std::size_t>(length));
}

void nmeaBuilder_t::value(char c, unsigned i)
{
    if (i < d->tokens.size())
        d->tokens[i].assign(1, c);
}

void nmeaBuilder_t::value(int v, unsigned i)
{
    number(i, "%d", v);
}

void nmeaBuilder_t::value(unsigned int v, unsigned i)
{
    number(i, "%u", v);
}

// Six decimals are always written, so at the 15-character limit 10000000.0 still fits and
// 100000000.0 does not.
void nmeaBuilder_t::value(double v, unsigned i)
{
    if (!std::isfinite(v)) {
        unwritable();
        return;
    }
    number(i, "%f", v);
}

void nmeaBuilder_t::value(const std::string &s, unsigned i)
{
    if (i < d->tokens.size())
        d->tokens[i] = s;
}

void nmeaBuilder_t::degrees(double radians, unsigned i)
{
    value(radians * DegreesPerRadian, i);
}

// The format receives whole degrees as an int and minutes as a double. For 48.1173 degrees,
// 2887038000 micro-minutes split into 48 and 7.038, which latitude() writes as "4807.038000".
void nmeaBuilder_t::angle(double radians, unsigned valueIndex, unsigned hemisphereIndex, const char *format,
                          char positive, char negative)
{
    const double degrees = std::fabs(radians * DegreesPerRadian);
    // Larger angles have no text of at most 15 characters anyway; the bound
    // keeps the conversion to an integer defined.
    if (!std::isfinite(degrees) || degrees > 1e6) {
        unwritable();
        return;
    }
    // Whole micro-minutes first, so that rounding the minutes can never
    // write 60.000000.
    const long long microMinutes = std::llround(degrees * 60e6);
    const long long wholeDegrees = microMinutes / 60000000;
    const double minutes = static_cast<double>(microMinutes % 60000000) / 1e6;
    number(valueIndex, format, static_cast<int>(wholeDegrees), minutes);
    // The sign is carried by the letter alone, and zero takes the positive one.
    value(radians >= 0 ? positive : negative, hemisphereIndex);
}

void nmeaBuilder_t::latitude(double radians, unsigned valueIndex, unsigned hemisphereIndex)
{
    angle(radians, valueIndex, hemisphereIndex, "%02d%09.6f", 'N', 'S');
}

void nmeaBuilder_t::longitude(double radians, unsigned valueIndex, unsigned hemisphereIndex)
{
    angle(radians, valueIndex, hemisphereIndex, "%03d%09.6f", 'E', 'W');
}

void nmeaBuilder_t::timeofday(double seconds, unsigned i)
{
    // The upper bound keeps the conversion to hundredths within the integer range.
    if (!std::isfinite(seconds) || seconds < 0 || seconds > 1e10) {
        unwritable();
        return;
    }
    // Whole hundredths first, so that rounding never writes 60.00 seconds.
    const long long hundredths = std::llround(seconds * 100);
    const long long hours = hundredths / 360000;
    const long long rest = hundredths % 360000;
    number(i, "%02lld%02lld%05.2f", hours, rest / 6000, static_cast<double>(rest % 6000) / 100.0);
}

void nmeaBuilder_t::date(unsigned day, unsigned month, unsigned year, unsigned i)
{
    number(i, "%02u%02u%02u", day, month, year % 100);
}

void nmeaBuilder_t::setValue(unsigned id)
{
    d->setValues.insert(id);
}

bool nmeaBuilder_t::valueIsSet(unsigned id) const
{
    return d->setValues.count(id) != 0;
}

// Gives NaN for a time that cannot be converted, and timeofday() then marks the sentence
// unwritable.
double nmeaBuilder_t::timestamp2timeofday(double t)
{
    unsigned day = 0, month = 0, year = 0;
    double timeOfDay = 0;
    timestamp2DateTime(t, day, month, year, timeOfDay);
    return timeOfDay;
}

bool nmeaBuilder_t::timestamp2DateTime(double t, unsigned &day, unsigned &month, unsigned &year,
                                       double &timeOfDay)
{
    // Set before the checks so that every failure leaves NaN here; day, month and year are not
    // touched in that case.
    timeOfDay = std::numeric_limits<double>::quiet_NaN();
    // Written as a negated comparison so that NaN is refused too.
    if (!(t >= 0) || t >= LAST_TIMESTAMP)
        return false;
    const std::time_t whole = static_cast<std::time_t>(t);
    std::tm tm{};
    if (!gmtime_r(&whole, &tm))
        return false;
    day = static_cast<unsigned>(tm.tm_mday);
    month = static_cast<unsigned>(tm.tm_mon + 1);
    year = static_cast<unsigned>(tm.tm_year + 1900);
    // gmtime_r() works in whole seconds, so the fraction is added back.
    timeOfDay = tm.tm_hour * 3600.0 + tm.tm_min * 60.0 + tm.tm_sec + (t - static_cast<double>(whole));
    return true;
}

void nmeaBuilder_t::utcOffset(double t, int &hours, int &minutes)
{
    hours = 0;
    minutes = 0;
    if (!std::isfinite(t) || std::fabs(t) >= LAST_TIMESTAMP)
        return;
    // tm_gmtoff holds the offset in force at t, daylight saving included.
    const std::time_t whole = static_cast<std::time_t>(t);
    std::tm local{};
    if (!localtime_r(&whole, &local))
        return;
    const long offset = local.tm_gmtoff;
    hours = static_cast<int>(offset / 3600);
    // Both parts carry the sign of the offset: -12600 seconds give -3 hours and -30 minutes.
    minutes = static_cast<int>((offset - hours * 3600L) / 60);
}

} // namespace zorvnmea
