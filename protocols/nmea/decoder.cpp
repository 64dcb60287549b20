#include "protocols/nmea/decoder.h"

#include "base/common/calendar.h"
#include "base/common/degreesminutes.h"
#include "protocols/nmea/cnumber.h"
#include "protocols/nmea/timeonday.h"
#include "protocols/nmea/units.h"

#include <cmath>
#include <cstring>
#include <ctime>
#include <vector>

namespace zorvnmea
{

namespace
{

constexpr double SECONDS_PER_DAY = zorvcommon::SecondsPerDay;
// A time of day further than this from the hint belongs to the neighbouring
// day: the one nearer the hint. A receiver may send its dated sentences (RMC,
// ZDA) only every few minutes, so the first times after midnight can lie far
// less than a day from the last hint of the old day.
constexpr double DAY_CORRECTION_LIMIT = SECONDS_PER_DAY / 2;

// The digits before the decimal point (all of them when there is none).
unsigned integerDigits(const char *text, unsigned length)
{
    const void *point = std::memchr(text, '.', length);
    return point ? static_cast<unsigned>(static_cast<const char *>(point) - text) : length;
}

struct token_t {
    const char *begin;
    unsigned length;
};

// A number filling a whole token; 0 and false for a missing token.
template <typename Number>
bool readNumber(const token_t *token, Number &out, bool (*read)(const char *, std::size_t, Number &))
{
    out = 0;
    return token && read(token->begin, token->length, out);
}

// Unix seconds of 00:00:00 UTC of 3000-12-31, the last midnight we accept.
double lastMidnight()
{
    static const double last = [] {
        std::tm tm{};
        tm.tm_year = 3000 - 1900;
        tm.tm_mon = 11;
        tm.tm_mday = 31;
        return static_cast<double>(timegm(&tm));
    }();
    return last;
}

} // namespace

struct decoder_t::private_t {
    const char *sentence = nullptr;
    unsigned sentenceLength = 0;
    nmea_type_t type = NMEA_INVALID;
    std::vector<token_t> tokens;
    unsigned day = 0;
    unsigned month = 0;
    unsigned year = 0;
    double hint = -1.0;
    double midnight = -1.0;

    const token_t *token(unsigned index) const { return index < tokens.size() ? &tokens[index] : nullptr; }
};

decoder_t::decoder_t() : d(std::make_unique<private_t>()) {}

decoder_t::decoder_t(const decoder_t &other) : d(std::make_unique<private_t>(*other.d)) {}

decoder_t &decoder_t::operator=(const decoder_t &other)
{
    if (this != &other)
        *d = *other.d;
    return *this;
}

decoder_t::~decoder_t() = default;

bool decoder_t::decode(const char *sentence, unsigned length)
{
    d->sentence = sentence;
    d->sentenceLength = length;
    d->type = NMEA_INVALID;
    d->tokens.clear(); // keeps its storage for the next sentence
    if (!sentence || length == 0)
        return false;

    unsigned end = length;
    if (const void *star = std::memchr(sentence, '*', length)) {
        end = static_cast<unsigned>(static_cast<const char *>(star) - sentence);
    } else {
        if (end > 0 && sentence[end - 1] == '\n')
            --end;
        if (end > 0 && sentence[end - 1] == '\r')
            --end;
    }
    if (end == 0)
        return false;

    unsigned start = 0;
    for (unsigned i = 0; i < end; ++i) {
        if (sentence[i] == ',') {
            d->tokens.push_back({sentence + start, i - start});
            start = i + 1;
        }
    }
    // The stretch after the last comma, empty when the fields end with one.
    d->tokens.push_back({sentence + start, end - start});

    d->type = nmea_type(d->tokens[0].begin, d->tokens[0].length);
    if (d->type == NMEA_INVALID)
        return false;
    update_time();
    return true;
}

const char *decoder_t::sentence() const
{
    return d->sentence;
}

unsigned decoder_t::sentence_length() const
{
    return d->sentenceLength;
}

nmea_type_t decoder_t::type() const
{
    return d->type;
}

unsigned decoder_t::numTokens() const
{
    return static_cast<unsigned>(d->tokens.size());
}

bool decoder_t::valid(unsigned index) const
{
    const token_t *token = d->token(index);
    return token && token->length > 0;
}

std::string decoder_t::address() const
{
    std::string text;
    value(text, 0);
    return text;
}

bool decoder_t::value(std::string &out, unsigned index) const
{
    out.clear();
    const token_t *token = d->token(index);
    if (!token)
        return false;
    out.assign(token->begin, token->length);
    return true;
}

bool decoder_t::value(char &out, unsigned index) const
{
    out = 0;
    const token_t *token = d->token(index);
    if (!token || token->length == 0)
        return false;
    out = token->begin[0];
    return token->length == 1;
}

bool decoder_t::value(int &out, unsigned index) const
{
    return readNumber(d->token(index), out, cnumber::readInt);
}

bool decoder_t::value(unsigned &out, unsigned index) const
{
    return readNumber(d->token(index), out, cnumber::readUnsigned);
}

bool decoder_t::value(float &out, unsigned index) const
{
    return readNumber(d->token(index), out, cnumber::readFloat);
}

bool decoder_t::value(double &out, unsigned index) const
{
    return readNumber(d->token(index), out, cnumber::readDouble);
}

bool decoder_t::date(unsigned &day, unsigned &month, unsigned &year, unsigned index) const
{
    const token_t *token = d->token(index);
    if (!token)
        return false;
    unsigned dd = 0, mm = 0, yy = 0;
    int used = -1;
    if (!cnumber::digitsOnly(token->begin, token->length, false) ||
        cnumber::scan(token->begin, token->length, "%2u%2u%2u%n", &dd, &mm, &yy, &used) != 3 ||
        used != static_cast<int>(token->length))
        return false;
    yy += 1900;
    if (yy < 1970)
        yy += 100;
    if (!zorvcommon::isCalendarDate(dd, mm, yy))
        return false;
    day = dd;
    month = mm;
    year = yy;
    return true;
}

bool decoder_t::midnight(double &out, unsigned dateIndex) const
{
    unsigned day = 0, month = 0, year = 0;
    if (!date(day, month, year, dateIndex))
        return false;
    out = midnight(day, month, year);
    return out >= 0;
}

bool decoder_t::midnight(double &out, unsigned dayIndex, unsigned monthIndex, unsigned yearIndex) const
{
    unsigned day = 0, month = 0, year = 0;
    if (!dateOfTokens(day, month, year, dayIndex, monthIndex, yearIndex))
        return false;
    out = midnight(day, month, year);
    return out >= 0;
}

bool decoder_t::dateOfTokens(unsigned &day, unsigned &month, unsigned &year, unsigned dayIndex,
                             unsigned monthIndex, unsigned yearIndex) const
{
    unsigned dd = 0, mm = 0, yyyy = 0;
    if (!value(dd, dayIndex) || !value(mm, monthIndex) || !value(yyyy, yearIndex) ||
        !zorvcommon::isCalendarDate(dd, mm, yyyy))
        return false;
    day = dd;
    month = mm;
    year = yyyy;
    return true;
}

bool decoder_t::timeofday(double &out, unsigned index) const
{
    out = 0;
    const token_t *token = d->token(index);
    if (!token)
        return false;
    unsigned hours = 0, minutes = 0;
    double seconds = 0;
    int used = -1;
    // Exactly two digits each of hours, minutes and seconds before the
    // decimal point: the scan alone would read "12345" as 12:34:05.
    if (!cnumber::digitsOnly(token->begin, token->length, true) ||
        integerDigits(token->begin, token->length) != zorvcommon::ReceiverTimeOfDayDigits ||
        cnumber::scan(token->begin, token->length, "%2u%2u%lf%n", &hours, &minutes, &seconds, &used) != 3 ||
        used != static_cast<int>(token->length) || !zorvcommon::isTimeOfDay(hours, minutes, seconds))
        return false;
    out = hours * 3600.0 + minutes * 60.0 + seconds;
    return true;
}

bool decoder_t::timeofday(double &out, unsigned hourIndex, unsigned minuteIndex, unsigned secondIndex) const
{
    unsigned hours = 0, minutes = 0;
    double seconds = 0;
    if (!value(hours, hourIndex) || !value(minutes, minuteIndex) || !value(seconds, secondIndex) ||
        !zorvcommon::isTimeOfDay(hours, minutes, seconds))
        return false;
    out = hours * 3600.0 + minutes * 60.0 + seconds;
    return true;
}

bool decoder_t::angle(double &out, unsigned valueIndex, unsigned hemisphereIndex, const char *format,
                      const zorvcommon::receiverAngleFormat_t &layout, char positive, char negative) const
{
    out = 0;
    const token_t *token = d->token(valueIndex);
    if (!token || token->length == 0 || !valid(hemisphereIndex))
        return false;
    unsigned degrees = 0;
    double minutes = 0;
    int used = -1;
    if (!cnumber::digitsOnly(token->begin, token->length, true) ||
        integerDigits(token->begin, token->length) != layout.integerDigits() ||
        cnumber::scan(token->begin, token->length, format, &degrees, &minutes, &used) < 2 ||
        used != static_cast<int>(token->length) ||
        !zorvcommon::isDegreesMinutesWithin(degrees, minutes, layout.limitDegrees))
        return false;
    char hemisphere = 0;
    if (!value(hemisphere, hemisphereIndex) || (hemisphere != positive && hemisphere != negative))
        return false;
    out = zorvcommon::joinDegrees(degrees, minutes) * DEGREES_TO_RADIANS;
    if (hemisphere == negative)
        out = -out;
    return true;
}

bool decoder_t::latitude(double &out, unsigned valueIndex, unsigned hemisphereIndex) const
{
    return angle(out, valueIndex, hemisphereIndex, "%2u%lf%n", zorvcommon::ReceiverLatitude, 'N', 'S');
}

bool decoder_t::longitude(double &out, unsigned valueIndex, unsigned hemisphereIndex) const
{
    return angle(out, valueIndex, hemisphereIndex, "%3u%lf%n", zorvcommon::ReceiverLongitude, 'E', 'W');
}

bool decoder_t::tstamp(double &out, unsigned timeIndex) const
{
    if (d->midnight < 0)
        return false;
    double timeOfDay = 0;
    if (!timeofday(timeOfDay, timeIndex))
        return false;
    double dayStart = d->midnight;
    const double t = dayStart + timeOfDay;
    if (d->hint >= 0 && std::fabs(t - d->hint) > DAY_CORRECTION_LIMIT)
        dayStart += t > d->hint ? -SECONDS_PER_DAY : SECONDS_PER_DAY;
    return timeOnDay(dayStart, timeOfDay, out);
}

void decoder_t::hint_tstamp(double t)
{
    d->hint = t;
    if (d->midnight >= 0 && d->midnight < t && t < d->midnight + SECONDS_PER_DAY)
        return;
    // A hint before 1970 (or not a number, or beyond any date we keep) names
    // no day we can cache: the tracked day stays as it was.
    if (!(t >= 0) || t > lastMidnight() + SECONDS_PER_DAY)
        return;
    const std::time_t seconds = static_cast<std::time_t>(t);
    std::tm tm{};
    if (!gmtime_r(&seconds, &tm))
        return;
    update_midnight(static_cast<unsigned>(tm.tm_mday), static_cast<unsigned>(tm.tm_mon + 1),
                    static_cast<unsigned>(tm.tm_year + 1900));
}

double decoder_t::hint_tstamp() const
{
    return d->hint;
}

double decoder_t::midnight(unsigned day, unsigned month, unsigned year) const
{
    if (d->midnight >= 0 && day == d->day && month == d->month && year == d->year)
        return d->midnight;
    // Fields this large lie far beyond the last accepted date and would
    // overflow the int fields of struct tm.
    if (day > 10000000u || month > 10000000u || year > 100000u)
        return -1.0;
    // timegm normalises like the C library does: day 0 is the last day of the
    // previous month, month 13 is January of the next year.
    std::tm tm{};
    tm.tm_year = static_cast<int>(year) - 1900;
    tm.tm_mon = static_cast<int>(month) - 1;
    tm.tm_mday = static_cast<int>(day);
    const double seconds = static_cast<double>(timegm(&tm));
    if (seconds < 0 || seconds > lastMidnight())
        return -1.0;
    return seconds;
}

void decoder_t::update_midnight(unsigned day, unsigned month, unsigned year)
{
    if (d->midnight >= 0 && day == d->day && month == d->month && year == d->year)
        return;
    const double newMidnight = midnight(day, month, year);
    if (newMidnight < 0)
        return;
    d->day = day;
    d->month = month;
    d->year = year;
    d->midnight = newMidnight;
}

void decoder_t::update_time()
{
    double timeOfDay = 0;
    unsigned day = 0, month = 0, year = 0;
    if (d->type == NMEA_RMC) {
        if (!timeofday(timeOfDay, 1) || !date(day, month, year, 9))
            return;
    } else if (d->type == NMEA_ZDA) {
        // A ZDA's year lies from the start of GPS time to 2099: a repeated
        // field ("07,07,09,2018") would otherwise name year 9.
        if (!timeofday(timeOfDay, 1) || !dateOfTokens(day, month, year, 2, 3, 4) ||
            !zorvcommon::isReceiverYear(year))
            return;
    } else {
        return;
    }
    // A leap second on a day that has none names no time: the tracked day
    // stays as it was.
    if (timeOfDay >= SECONDS_PER_DAY && !zorvcommon::mayEndWithLeapSecond(day, month))
        return;
    update_midnight(day, month, year);
    // A date without a midnight (before 1970, after 3000) leaves the cached
    // day alone; the hint must then not be built on that other day. A leap
    // second stays on the day it ends.
    if (d->midnight >= 0 && day == d->day && month == d->month && year == d->year)
        timeOnDay(d->midnight, timeOfDay, d->hint);
}

} // namespace zorvnmea
