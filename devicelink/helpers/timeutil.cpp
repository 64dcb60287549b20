/*
 * Converts between Unix time and GPS or GLONASS time, judges the age of data, writes time stamps
 * for file names and keeps the event loop running during waits. GPS conversions in both directions
 * search one leap-second table, newest row first. The GLONASS pair shares one epoch constant, so
 * each direction undoes the other. Both file-name forms shift the time by the UTC offset
 * themselves and pass it to one formatter. The only changing state is the data time offset, a
 * plain variable without locking.
 */
#include "devicelink/helpers/timeutil.h"

#include "base/common/gpsepoch.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace quelt_common_qt
{

namespace
{

// Seconds added to the system clock. While it is zero, data time equals system time.
double s_dataTimestampOffset = 0.0;

struct leapSecond_t {
    unsigned from; // UTC Unix seconds from which the offset holds
    unsigned leap; // GPS - UTC
};

// Newest first; the final row of zeros ends the search.
const leapSecond_t LeapSeconds[] = {
    {1483228800, 18}, {1435708800, 17}, {1341100800, 16}, {1230768000, 15}, {1136073600, 14},
    {915148800, 13},  {867715200, 12},  {820454400, 11},  {773020800, 10},  {741484800, 9},
    {709948800, 8},   {662688000, 7},   {631152000, 6},   {567993600, 5},   {489024000, 4},
    {425865600, 3},   {394329600, 2},   {362793600, 1},   {0, 0},
};

using zorvcommon::GpsEpochUnix;
constexpr unsigned SecondsPerWeek = zorvcommon::SecondsPerGpsWeek;
// 1461 days of 86400 seconds, so one leap day is included.
constexpr unsigned SecondsPerFourYears = 126230400;
constexpr unsigned GlonassEpochUnix = 694126800; // plus one interval and one day: 1996-01-01 MSK

QString twoDigits(qint64 v)
{
    return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
}

// Expects dt to be shifted by utcOffset already; the offset is used here just for the suffix. The
// seconds arrive as text so that the caller can add decimals.
QString dateTimeText(const QDateTime &dt, const QString &seconds, int utcOffset)
{
    const QDate d = dt.date();
    const QTime t = dt.time();
    return QStringLiteral("%1%2%3_%4%5%6%7")
        .arg(d.year())
        .arg(twoDigits(d.month()), twoDigits(d.day()), twoDigits(t.hour()), twoDigits(t.minute()), seconds,
             utcOffsetString(utcOffset));
}

} // namespace

double systemTimestamp()
{
    return double(QDateTime::currentDateTimeUtc().toMSecsSinceEpoch()) / 1000.0;
}

double dataTimestampOffset()
{
    return s_dataTimestampOffset;
}

void setDataTimestampOffset(double offset)
{
    s_dataTimestampOffset = offset;
}

double dataTimestamp()
{
    return systemTimestamp() + s_dataTimestampOffset;
}

bool hasFourDigitYear(double unixSeconds)
{
    constexpr double firstSecond = -62135596800.0; // 0001-01-01 00:00:00
    constexpr double lastSecond = 253402300799.0;  // 9999-12-31 23:59:59
    // Comparing with one second past the end accepts fractions of the last second, such as
    // 253402300799.5. Both comparisons are false for a NaN.
    return unixSeconds >= firstSecond && unixSeconds < lastSecond + 1.0;
}

bool isDataRecent(double t, double now, double limit)
{
    const double age = now - t;
    // The lower bound tolerates clocks that differ slightly: a time 0.5 s ahead of now has age
    // -0.5 and still counts as recent.
    return age > -1.0 && age < limit;
}

bool isSatDataRecent(double t, double now)
{
    return isDataRecent(t, now, 5.0);
}

bool isCorrSatIdDataRecent(double t, double now)
{
    return isDataRecent(t, now, 10.0);
}

unsigned gpsTimeToUnix(unsigned week, unsigned seconds)
{
    const unsigned t = week * SecondsPerWeek + seconds + GpsEpochUnix;
    // The rows hold UTC times, so the row's offset is subtracted before comparing. For t =
    // 1483228818 the first row fits and gives 1483228800. For t = 1483228817 it gives 1483228799,
    // which is too early, so the second row applies and 17 is subtracted: again 1483228800. Times
    // before the oldest offset come back unchanged.
    for (const leapSecond_t *row = LeapSeconds; row->from != 0; ++row)
        if (t - row->leap >= row->from)
            return t - row->leap;
    return t;
}

void unixToGpsTime(double unixTime, int &week, double &secondsOfWeek)
{
    double a = unixTime;
    for (const leapSecond_t *row = LeapSeconds; row->from != 0; ++row) {
        if (double(row->from) <= a) {
            a += row->leap;
            // Older rows start earlier and would match as well, so going on would add their
            // offsets on top.
            break;
        }
    }
    a -= GpsEpochUnix;
    // trunc and fmod both round toward zero, so one second before the GPS epoch gives week 0 and
    // -1 seconds.
    week = int(std::trunc(a / SecondsPerWeek));
    secondsOfWeek = std::fmod(a, double(SecondsPerWeek));
}

unsigned glonassDateToUnix(unsigned fourYearInterval, unsigned day)
{
    // Interval 1, day 1 gives 820443600, which is 1995-12-31 21:00 UTC, midnight in Moscow.
    return fourYearInterval * SecondsPerFourYears + day * 86400u + GlonassEpochUnix;
}

void unixToGlonassTime(double unixTime, int &fourYearInterval, int &day, double &secondsOfDay)
{
    // Peels off whole intervals, then whole days, using zero-based counts for the remainders and
    // adding 1 afterwards. A time of 126230400 + 2 * 86400 + 5 seconds after the first date gives
    // interval 2, day 3 and 5 seconds.
    double r = unixTime - double(glonassDateToUnix(1, 1));
    fourYearInterval = int(std::trunc(r / SecondsPerFourYears));
    r -= double(fourYearInterval) * SecondsPerFourYears;
    fourYearInterval += 1;
    day = int(std::trunc(r / 86400.0));
    r -= double(day) * 86400.0;
    day += 1;
    secondsOfDay = r;
}

QString utcOffsetString(int seconds)
{
    // Widened first because the magnitude of the smallest int does not fit an int. The sign is
    // taken from the input, since -1800 has zero whole hours but must read "-0030".
    const qint64 magnitude = std::abs(qint64(seconds));
    return QStringLiteral("%1%2%3").arg(seconds < 0 ? QStringLiteral("-") : QStringLiteral("+"),
                                        twoDigits(magnitude / 3600), twoDigits((magnitude % 3600) / 60));
}

QString filenameTimestamp(unsigned unixTime, int utcOffset)
{
    // The offset is added and the result is read as UTC, so the computer's own time zone plays no
    // part. Time 0 with offset 3600 gives "19700101_010000+0100".
    const QDateTime dt = QDateTime::fromSecsSinceEpoch(qint64(unixTime) + utcOffset, Qt::UTC);
    return dateTimeText(dt, twoDigits(dt.time().second()), utcOffset);
}

QString filenamePreciseTimestamp(double unixTime, int utcOffset, unsigned decimals)
{
    // floor keeps the fraction non-negative before 1970 too: -0.25 becomes second -1 plus 0.75.
    const double whole = std::floor(unixTime);
    QString fraction = QString::number(unixTime - whole, 'f', int(decimals));
    qint64 seconds = qint64(whole) + utcOffset;
    // A fraction that rounds up to a whole second carries into the time, so
    // that the text never shows a 60th second.
    if (fraction.startsWith(QLatin1Char('1'))) {
        // With two decimals, 5.9996 gives the fraction "1.00"; the second becomes 6 and the text
        // "06.00".
        ++seconds;
        fraction = QString::number(0.0, 'f', int(decimals));
    }
    const QDateTime dt = QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC);
    // "0.123" -> "05.123"; with no decimals just the two digits.
    const QString secondsText = twoDigits(dt.time().second()) + fraction.mid(1);
    return dateTimeText(dt, secondsText, utcOffset);
}

void processUi(unsigned seconds)
{
    if (!QCoreApplication::instance()) {
        // Without an application object there are no GUI events to serve, so a plain sleep does.
        QThread::sleep(seconds);
        return;
    }
    if (seconds == 0) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
        return;
    }
    // A monotonic deadline: the wait lasts its full length even when it
    // crosses midnight or the wall clock is set.
    const QDeadlineTimer deadline(qint64(seconds) * 1000);
    while (!deadline.hasExpired()) {
        // Waits in slices of at most 100 ms. Slots can run inside this nested loop, so callers
        // must expect their own objects to be used or changed during the wait. The lower clamp
        // covers a deadline that expires just after the check above.
        QEventLoop loop;
        QTimer::singleShot(int(std::clamp<qint64>(deadline.remainingTime(), 1, 100)), &loop,
                           &QEventLoop::quit);
        loop.exec();
    }
}

} // namespace quelt_common_qt
