#include "devicelink/helpers/timeutil.h"

#include <QCoreApplication>
#include <QTimer>
#include <gtest/gtest.h>

using namespace quelt_common_qt;

namespace
{

struct gpsCase_t {
    const char *name;
    unsigned unixTime;
    int week;
    unsigned secondsOfWeek;
};

// Both directions across the leap-second table: its newest row, the second
// before a leap, a row in the middle and a time before the first leap.
const gpsCase_t GpsCases[] = {
    {"leap 18 starts", 1483228800u, 1930, 18},
    {"last second of leap 17", 1483228799u, 1930, 16},
    {"November 2006, leap 14", 1163609074u, 1401, 319488},
    {"GPS epoch", 315964800u, 0, 0},
    {"before the first leap", 315964800u + 604800u * 60, 60, 0},
};

} // namespace

TEST(TimeUtil, GpsTimeConvertsBothWays)
{
    for (const auto &c : GpsCases) {
        SCOPED_TRACE(c.name);
        int week = -1;
        double sow = -1;
        unixToGpsTime(c.unixTime, week, sow);
        EXPECT_EQ(week, c.week);
        EXPECT_DOUBLE_EQ(sow, c.secondsOfWeek);
        EXPECT_EQ(gpsTimeToUnix(c.week, c.secondsOfWeek), c.unixTime);
    }
}

TEST(TimeUtil, UnixToGpsKeepsFraction)
{
    int week = 0;
    double sow = 0;
    unixToGpsTime(1483228800.25, week, sow);
    EXPECT_EQ(week, 1930);
    EXPECT_DOUBLE_EQ(sow, 18.25);
}

TEST(TimeUtil, GlonassDates)
{
    // Interval 1, day 1 is 1996-01-01 00:00 Moscow time (UTC+3).
    EXPECT_EQ(glonassDateToUnix(1, 1), 820443600u);

    struct {
        double unixTime;
        int interval, day;
        double seconds;
    } const cases[] = {
        {820443600.0, 1, 1, 0.0},
        {820443600.0 + 3 * 86400 + 5.5, 1, 4, 5.5},
        {820443600.0 + 126230400 - 1, 1, 1461, 86399.0},
        {820443600.0 + 126230400, 2, 1, 0.0},
    };
    for (const auto &c : cases) {
        int interval = 0, day = 0;
        double seconds = -1;
        unixToGlonassTime(c.unixTime, interval, day, seconds);
        EXPECT_EQ(interval, c.interval) << c.unixTime;
        EXPECT_EQ(day, c.day) << c.unixTime;
        EXPECT_DOUBLE_EQ(seconds, c.seconds) << c.unixTime;
        EXPECT_EQ(glonassDateToUnix(c.interval, c.day) + unsigned(c.seconds), unsigned(c.unixTime));
    }
}

TEST(TimeUtil, FreshnessLimitsAreStrict)
{
    struct {
        double age; // now - t
        bool recent;
    } const cases[] = {{-1.0, false}, {-0.5, true}, {0.0, true}, {4.999, true}, {5.0, false}, {9.0, false}};
    const double now = 1000.0;
    for (const auto &c : cases)
        EXPECT_EQ(isSatDataRecent(now - c.age, now), c.recent) << c.age;
    EXPECT_TRUE(isCorrSatIdDataRecent(now - 9.0, now));
    EXPECT_FALSE(isCorrSatIdDataRecent(now - 10.0, now));
}

TEST(TimeUtil, DataTimestampAddsOffset)
{
    setDataTimestampOffset(3600.0);
    const double before = systemTimestamp();
    const double data = dataTimestamp();
    setDataTimestampOffset(0.0);
    EXPECT_GE(data, before + 3600.0);
    EXPECT_LT(data, systemTimestamp() + 3601.0);
}

TEST(TimeUtil, UtcOffsetString)
{
    EXPECT_EQ(utcOffsetString(0), "+0000");
    EXPECT_EQ(utcOffsetString(19800), "+0530");
    EXPECT_EQ(utcOffsetString(-3600), "-0100");
    EXPECT_EQ(utcOffsetString(-19800), "-0530");
}

TEST(TimeUtil, FilenameTimestamps)
{
    const unsigned t = 1705314600; // 2024-01-15 10:30:00 UTC
    EXPECT_EQ(filenameTimestamp(t, 3600), "20240115_113000+0100");
    EXPECT_EQ(filenameTimestamp(t - 37800, -3600), "20240114_230000-0100");
    EXPECT_EQ(filenamePreciseTimestamp(t + 5.25, 0, 3), "20240115_103005.250+0000");
    EXPECT_EQ(filenamePreciseTimestamp(t + 5.24, 3600, 1), "20240115_113005.2+0100");
    // A fraction that rounds to a whole second moves the time on instead of
    // printing a 60th second.
    EXPECT_EQ(filenamePreciseTimestamp(t + 59.9996, 0, 3), "20240115_103100.000+0000");
    EXPECT_EQ(filenamePreciseTimestamp(t + 5.25, 0, 0), "20240115_103005+0000");
}

TEST(TimeUtil, ProcessUiOnceHandlesPendingEvents)
{
    bool handled = false;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [&] { handled = true; }, Qt::QueuedConnection);
    processUi(0);
    EXPECT_TRUE(handled);
}

TEST(TimeUtil, ProcessUiWaitsAndKeepsEventsFlowing)
{
    // The wait is measured on a monotonic clock, so it neither returns at
    // once when its end lies after midnight nor spins: a timer that fires
    // well inside the wait is delivered during it.
    bool fired = false;
    QTimer::singleShot(200, QCoreApplication::instance(), [&] { fired = true; });
    processUi(1);
    EXPECT_TRUE(fired);
}
