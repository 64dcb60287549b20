/*
 * Turns values given one at a time into the tokens of NMEA sentences, with one class per sentence
 * type. A setter stores its value in a member and marks it with setValue under the index of the
 * first token it fills; it checks nothing. When the sentence is built, buildContents sizes the
 * token list and formats the marked values through the base class helpers, leaving the tokens of
 * other values empty. numTokens has to come first there, since it replaces the whole list. The ids
 * in setters, valueIsSet tests and token writes must therefore agree.
 */
#include "protocols/nmea/builders.h"

namespace zorvnmea
{

namespace
{

// One knot is 1852 m per hour, so the factor is 3600 / 1852.
constexpr double MPS_TO_KNOTS = 1.9438444924406046;

// Takes a plain number so that both the GLL and the RMC status can be passed. Just the value 1
// gives A; an unexpected value falls back to V instead of failing the build.
char statusLetter(unsigned status)
{
    return status == 1 ? 'A' : 'V';
}

// The numeric value of the mode indexes the letters: 0 gives A, 2 gives E, 4 gives S. Reordering
// the mode enumeration would change what is sent. The bound keeps the index off the terminating
// NUL at position 5, and larger values become N.
char modeLetter(unsigned mode)
{
    static const char LETTERS[] = "ADEMS";
    return mode < 5 ? LETTERS[mode] : 'N';
}

} // namespace

void ackBuilder_t::alarmNumber(unsigned number)
{
    m_alarmNumber = number;
    setValue(1);
}

bool ackBuilder_t::buildContents()
{
    numTokens(1);
    if (valueIsSet(1))
        value(m_alarmNumber, 1);
    return true;
}

// Keeps the time of day and drops the date. A time before 1970 is stored as not a number, and the
// build then yields an empty string.
void alrBuilder_t::timestamp(double t)
{
    timeofday(timestamp2timeofday(t));
}

void alrBuilder_t::timeofday(double seconds)
{
    m_timeOfDay = seconds;
    setValue(1);
}

void alrBuilder_t::alarmNumber(unsigned number)
{
    m_alarmNumber = number;
    setValue(2);
}

void alrBuilder_t::condition(alr_t::alrCondition_t condition)
{
    m_condition = condition;
    setValue(3);
}

void alrBuilder_t::acknowledged(alr_t::alrAck_t acknowledged)
{
    m_acknowledged = acknowledged;
    setValue(4);
}

void alrBuilder_t::description(const std::string &text)
{
    m_description = text;
    setValue(5);
}

bool alrBuilder_t::buildContents()
{
    numTokens(5);
    // The class's own one-argument timeofday hides the base's formatting overload, so the call
    // must be qualified.
    if (valueIsSet(1))
        nmeaBuilder_t::timeofday(m_timeOfDay, 1);
    if (valueIsSet(2))
        value(m_alarmNumber, 2);
    if (valueIsSet(3))
        value(m_condition == 0 ? 'A' : 'V', 3);
    if (valueIsSet(4))
        value(m_acknowledged == 0 ? 'A' : 'V', 4);
    if (valueIsSet(5))
        value(m_description, 5);
    return true;
}

void dptBuilder_t::depth(double metres)
{
    m_values[1] = metres;
    setValue(1);
}

void dptBuilder_t::offset(double metres)
{
    m_values[2] = metres;
    setValue(2);
}

void dptBuilder_t::rangeScale(double metres)
{
    m_values[3] = metres;
    setValue(3);
}

bool dptBuilder_t::buildContents()
{
    numTokens(3);
    // Value ids double as array indexes, which is why m_values has four elements and element 0
    // stays unused. "%f" adds a point and six decimals, so the 15 character limit leaves eight for
    // sign and integer digits: 12.5 becomes 12.500000, while 100000000 needs 16 characters and
    // makes the sentence unwritable.
    for (unsigned i = 1; i <= 3; ++i)
        if (valueIsSet(i))
            value(m_values[i], i);
    return true;
}

void ggaBuilder_t::setTimestamp(double t)
{
    setTimeOfDay(timestamp2timeofday(t));
}

void ggaBuilder_t::setTimeOfDay(double seconds)
{
    m_timeOfDay = seconds;
    setValue(1);
}

// Id 2 stands for two tokens, the angle in 2 and its hemisphere in 3, so the next id in use is 4.
// Longitude takes 4 and 5 in the same way.
void ggaBuilder_t::setLatitude(double radians)
{
    m_latitude = radians;
    setValue(2);
}

void ggaBuilder_t::setLongitude(double radians)
{
    m_longitude = radians;
    setValue(4);
}

void ggaBuilder_t::setQuality(gga_t::quality_t quality)
{
    m_quality = quality;
    setValue(6);
}

void ggaBuilder_t::setSatellitesUsed(unsigned count)
{
    m_satellitesUsed = count;
    setValue(7);
}

void ggaBuilder_t::setHDOP(double hdop)
{
    m_hdop = hdop;
    setValue(8);
}

void ggaBuilder_t::setAltitude(double metres)
{
    m_altitude = metres;
    setValue(9);
}

void ggaBuilder_t::setGeoidalSeparation(double metres)
{
    m_separation = metres;
    setValue(11);
}

void ggaBuilder_t::setDifferentialAge(double seconds)
{
    m_differentialAge = seconds;
    setValue(13);
}

void ggaBuilder_t::setDifferentialStationId(unsigned id)
{
    m_stationId = id;
    setValue(14);
}

bool ggaBuilder_t::buildContents()
{
    numTokens(14);
    if (valueIsSet(1))
        timeofday(m_timeOfDay, 1);
    if (valueIsSet(2))
        latitude(m_latitude, 2, 3);
    if (valueIsSet(4))
        longitude(m_longitude, 4, 5);
    // The quality is held as unsigned, which selects the numeric overload: the enumerator's number
    // is written, not a letter.
    if (valueIsSet(6))
        value(m_quality, 6);
    if (valueIsSet(7))
        value(m_satellitesUsed, 7);
    if (valueIsSet(8))
        value(m_hdop, 8);
    // The unit letter goes out only together with its number, so an altitude that was not given
    // leaves tokens 9 and 10 both empty.
    if (valueIsSet(9)) {
        value(m_altitude, 9);
        value('M', 10);
    }
    if (valueIsSet(11)) {
        value(m_separation, 11);
        value('M', 12);
    }
    if (valueIsSet(13))
        value(m_differentialAge, 13);
    if (valueIsSet(14))
        value(m_stationId, 14);
    return true;
}

void gllBuilder_t::latitude(double radians)
{
    m_latitude = radians;
    setValue(1);
}

void gllBuilder_t::longitude(double radians)
{
    m_longitude = radians;
    setValue(3);
}

void gllBuilder_t::timestamp(double t)
{
    timeofday(timestamp2timeofday(t));
}

void gllBuilder_t::timeofday(double seconds)
{
    m_timeOfDay = seconds;
    setValue(5);
}

void gllBuilder_t::status(gll_t::status_t status)
{
    m_status = status;
    setValue(6);
}

void gllBuilder_t::mode(gll_t::mode_t mode)
{
    m_mode = mode;
    setValue(7);
}

bool gllBuilder_t::buildContents()
{
    numTokens(7);
    // Qualified because the setters of the same names in this class hide the base's formatting
    // functions.
    if (valueIsSet(1))
        nmeaBuilder_t::latitude(m_latitude, 1, 2);
    if (valueIsSet(3))
        nmeaBuilder_t::longitude(m_longitude, 3, 4);
    if (valueIsSet(5))
        nmeaBuilder_t::timeofday(m_timeOfDay, 5);
    if (valueIsSet(6))
        value(statusLetter(m_status), 6);
    if (valueIsSet(7))
        value(modeLetter(m_mode), 7);
    return true;
}

void hdgBuilder_t::setSensorHeading(double radians)
{
    m_heading = radians;
    setValue(1);
}

void hdgBuilder_t::setDeviation(double radians)
{
    m_deviation = radians;
    setValue(2);
}

void hdgBuilder_t::setVariation(double radians)
{
    m_variation = radians;
    setValue(4);
}

bool hdgBuilder_t::buildContents()
{
    numTokens(6);
    if (valueIsSet(1))
        degrees(m_heading, 1);
    // The letter carries the sign, so the number is written as a magnitude. A deviation of -0.05
    // rad becomes 2.864789 and W; zero counts as east.
    if (valueIsSet(2)) {
        degrees(m_deviation < 0 ? -m_deviation : m_deviation, 2);
        value(m_deviation >= 0 ? 'E' : 'W', 3);
    }
    if (valueIsSet(4)) {
        degrees(m_variation < 0 ? -m_variation : m_variation, 4);
        value(m_variation >= 0 ? 'E' : 'W', 5);
    }
    return true;
}

void hdtBuilder_t::heading(double radians)
{
    m_heading = radians;
    setValue(1);
}

bool hdtBuilder_t::buildContents()
{
    numTokens(2);
    if (valueIsSet(1)) {
        degrees(m_heading, 1);
        value('T', 2);
    }
    return true;
}

// Fills both the time and the date, ids 1 and 9. For t = 90061 the time of day is 3661 s and the
// date 2 January 1970, written as 010101.00 and 020170.
void rmcBuilder_t::timestamp(double t)
{
    double timeOfDay = 0;
    unsigned day = 0, month = 0, year = 0;
    timestamp2DateTime(t, day, month, year, timeOfDay);
    // A time without a date leaves the time of day not a number, which
    // makes the sentence unwritable rather than dated wrongly.
    timeofday(timeOfDay);
    date(day, month, year);
}

void rmcBuilder_t::timeofday(double seconds)
{
    m_timeOfDay = seconds;
    setValue(1);
}

void rmcBuilder_t::status(rmc_t::status_t status)
{
    m_status = status;
    setValue(2);
}

void rmcBuilder_t::latitude(double radians)
{
    m_latitude = radians;
    setValue(3);
}

void rmcBuilder_t::longitude(double radians)
{
    m_longitude = radians;
    setValue(5);
}

// Converted here and not at build time, so the member holds knots and must not be scaled again
// when written. 5 m/s is written as 9.719222.
void rmcBuilder_t::sog(double metresPerSecond)
{
    m_sogKnots = metresPerSecond * MPS_TO_KNOTS;
    setValue(7);
}

void rmcBuilder_t::cog(double radians)
{
    m_cog = radians;
    setValue(8);
}

// One id covers all three parts, since they share token 9. The year is passed in full, such as
// 2018, and shortened to two digits on writing.
void rmcBuilder_t::date(unsigned day, unsigned month, unsigned year)
{
    m_day = day;
    m_month = month;
    m_year = year;
    setValue(9);
}

void rmcBuilder_t::magnetic_variation(double radians)
{
    m_variation = radians;
    setValue(10);
}

void rmcBuilder_t::mode(rmc_t::mode_t mode)
{
    m_mode = mode;
    setValue(12);
}

bool rmcBuilder_t::buildContents()
{
    numTokens(12);
    if (valueIsSet(1))
        nmeaBuilder_t::timeofday(m_timeOfDay, 1);
    if (valueIsSet(2))
        value(statusLetter(m_status), 2);
    if (valueIsSet(3))
        nmeaBuilder_t::latitude(m_latitude, 3, 4);
    if (valueIsSet(5))
        nmeaBuilder_t::longitude(m_longitude, 5, 6);
    if (valueIsSet(7))
        value(m_sogKnots, 7);
    if (valueIsSet(8))
        degrees(m_cog, 8);
    if (valueIsSet(9))
        nmeaBuilder_t::date(m_day, m_month, m_year, 9);
    // East is positive, as for HDG: magnitude in token 10, direction letter in token 11.
    if (valueIsSet(10)) {
        degrees(m_variation < 0 ? -m_variation : m_variation, 10);
        value(m_variation >= 0 ? 'E' : 'W', 11);
    }
    if (valueIsSet(12))
        value(modeLetter(m_mode), 12);
    return true;
}

void rpmBuilder_t::source(rpm_t::source_t source)
{
    m_source = source;
    setValue(1);
}

void rpmBuilder_t::sourceNumber(unsigned number)
{
    m_sourceNumber = number;
    setValue(2);
}

void rpmBuilder_t::speed(double rpm)
{
    m_speed = rpm;
    setValue(3);
}

void rpmBuilder_t::pitch(double percent)
{
    m_pitch = percent;
    setValue(4);
}

void rpmBuilder_t::status(rpm_t::status_t status)
{
    m_status = status;
    setValue(5);
}

bool rpmBuilder_t::buildContents()
{
    numTokens(5);
    // Without this test the choice below would write every source other than ENGINE as S.
    // Returning false makes the whole build give an empty string; a source that was not given just
    // leaves the token empty.
    if (valueIsSet(1)) {
        if (m_source != rpm_t::ENGINE && m_source != rpm_t::SHAFT)
            return false;
        value(m_source == rpm_t::ENGINE ? 'E' : 'S', 1);
    }
    if (valueIsSet(2))
        value(m_sourceNumber, 2);
    if (valueIsSet(3))
        value(m_speed, 3);
    if (valueIsSet(4))
        value(m_pitch, 4);
    // Stricter than statusLetter, which turns unknown values into V: here an unknown status
    // rejects the sentence.
    if (valueIsSet(5)) {
        if (m_status != rpm_t::WARNING && m_status != rpm_t::ACTIVE)
            return false;
        value(m_status == rpm_t::ACTIVE ? 'A' : 'V', 5);
    }
    return true;
}

void thsBuilder_t::setHeading(double radians)
{
    m_heading = radians;
    setValue(1);
}

bool thsBuilder_t::buildContents()
{
    numTokens(2);
    // The mode letter is fixed to A and depends on the heading, so without a heading both tokens
    // stay empty.
    if (valueIsSet(1)) {
        degrees(m_heading, 1);
        value('A', 2);
    }
    return true;
}

// Marks all six values, so a setter called afterwards replaces just its own part. When t has no
// date, the stored time of day is not a number, which keeps the zero day, month and year from
// being sent.
void zdaBuilder_t::setTimestamp(double t)
{
    double timeOfDay = 0;
    unsigned day = 0, month = 0, year = 0;
    timestamp2DateTime(t, day, month, year, timeOfDay);
    setTimeOfDay(timeOfDay);
    setDay(day);
    setMonth(month);
    setYear(year);
    int hours = 0, minutes = 0;
    // The offset is looked up for t, not for the present moment, so a summer time gets the
    // daylight saving offset even when the program runs in winter.
    utcOffset(t, hours, minutes);
    setHourOffset(hours);
    setMinuteOffset(minutes);
}

void zdaBuilder_t::setTimeOfDay(double seconds)
{
    m_timeOfDay = seconds;
    setValue(1);
}

void zdaBuilder_t::setDay(unsigned day)
{
    m_day = day;
    setValue(2);
}

void zdaBuilder_t::setMonth(unsigned month)
{
    m_month = month;
    setValue(3);
}

void zdaBuilder_t::setYear(unsigned year)
{
    m_year = year;
    setValue(4);
}

// Signed, unlike the date parts, because zones west of UTC have a negative offset.
void zdaBuilder_t::setHourOffset(int hours)
{
    m_hourOffset = hours;
    setValue(5);
}

void zdaBuilder_t::setMinuteOffset(int minutes)
{
    m_minuteOffset = minutes;
    setValue(6);
}

bool zdaBuilder_t::buildContents()
{
    numTokens(6);
    if (valueIsSet(1))
        timeofday(m_timeOfDay, 1);
    if (valueIsSet(2))
        value(m_day, 2);
    if (valueIsSet(3))
        value(m_month, 3);
    if (valueIsSet(4))
        value(m_year, 4);
    if (valueIsSet(5))
        value(m_hourOffset, 5);
    if (valueIsSet(6))
        value(m_minuteOffset, 6);
    return true;
}

} // namespace zorvnmea
