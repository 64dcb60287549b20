#include "decoding/framework/datetime.h"
#include "decoding/framework/gpstime.h"
#include "decoding/framework/timecontext.h"
#include "decoding/framework/timetypes.h"

#include <gtest/gtest.h>

#include <QDateTime>

using namespace quelt;

namespace
{

// Unix times of UTC instants used below.
constexpr double jan7th2024 = 1704585600; // 2024-01-07 00:00:00, the start of GPS week 2296 in GPS time
constexpr double jan1st2017 = 1483228800; // after the leap second at the end of 2016
constexpr double weekSeconds = 604800;
constexpr double daySeconds = 86400;

TEST(GpsTime, BuiltInTableGivesUtc)
{
    const struct {
        const char *what;
        unsigned week;
        double seconds;
        double unix;
    } cases[] = {
        {"2024, 18 s behind GPS", 2296, 0.0, jan7th2024 - 18},
        {"fraction kept", 2296, 12.75, jan7th2024 - 18 + 12.75},
        {"1980 has no leap second yet", 0, 100.0, 315964900},
        // GPS week 1930 begins at 2016-12-31 23:59:43 UTC (17 s); the leap
        // second 23:59:60 falls on its 17th second.
        {"last second of 2016", 1930, 16.0, jan1st2017 - 1},
        {"leap second itself", 1930, 17.0, jan1st2017},
        {"first second of 2017", 1930, 18.0, jan1st2017},
        {"first leap second (1981-07-01)", 77, 259200.0 + 1, 362793600},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(gpsTime_t(c.week, c.seconds).toUnix(), c.unix) << c.what;
}

struct BroadcastCase {
    const char *what;
    gps2utc_t params;
    unsigned week;
    double seconds;
    double offset; // GPS-UTC expected
};

class BroadcastOffsetTest : public testing::TestWithParam<BroadcastCase>
{
};

void PrintTo(const BroadcastCase &c, std::ostream *os)
{
    *os << c.what;
}

TEST_P(BroadcastOffsetTest, UsesTheOffsetInForce)
{
    const BroadcastCase &c = GetParam();
    const gpsTime_t gps(c.week, c.seconds);
    const double expected = gpsEpochUnix + c.week * weekSeconds + c.seconds - c.offset;
    EXPECT_DOUBLE_EQ(gps.toUnix(c.params), expected);
}

// A change announced for the start of day 5 of week 1929 (137 modulo 256).
constexpr gps2utc_t announced{17, 18, 137, 5};
// The real leap second at the end of 2016: end of day 7 of week 1929.
constexpr gps2utc_t end2016{17, 18, 137, 7};
// A change in week 2047 (255 modulo 256), seen from either side of the 256-week wrap.
constexpr gps2utc_t acrossWrap{18, 19, 255, 7};

INSTANTIATE_TEST_SUITE_P(
    Cases, BroadcastOffsetTest,
    testing::Values(BroadcastCase{"day 4 of the change week", announced, 1929, 4 * daySeconds + 86399, 17},
                    // At GPS 00:00:10 of day 5, UTC is still 23:59:53 of day 4 with the old offset.
                    BroadcastCase{"GPS seconds before UTC reaches the boundary", announced, 1929,
                                  5 * daySeconds + 10, 17},
                    BroadcastCase{"UTC past the boundary", announced, 1929, 5 * daySeconds + 18, 18},
                    BroadcastCase{"the week after the change", announced, 1930, 0, 18},
                    BroadcastCase{"long after the change", announced, 2000, 0, 18},
                    BroadcastCase{"weeks before the change", announced, 1900, 0, 17},
                    BroadcastCase{"last second of 2016", end2016, 1930, 16, 17},
                    BroadcastCase{"first second of 2017", end2016, 1930, 18, 18},
                    BroadcastCase{"after the change, both offsets equal", {18, 18, 137, 7}, 2296, 0, 18},
                    BroadcastCase{"before a change across the wrap", acrossWrap, 2040, 0, 18},
                    BroadcastCase{"after a change across the wrap", acrossWrap, 2050, 0, 19}),
    [](const testing::TestParamInfo<BroadcastCase> &info) { return "case" + std::to_string(info.index); });

TEST(GpsTime, BroadcastAndTableAgreeAroundTheEnd2016LeapSecond)
{
    for (double s = 0; s <= 40; s += 0.5) {
        const gpsTime_t gps(1930, s);
        if (s > 17 && s < 18)
            continue; // the leap second itself has no Unix time of its own
        EXPECT_DOUBLE_EQ(gps.toUnix(end2016), gps.toUnix()) << s;
    }
}

TEST(GpsTime, FromUnixIsTheInverseOnEachSideOfALeapSecond)
{
    const struct {
        double unix;
        unsigned week;
        double seconds;
    } cases[] = {
        {jan1st2017 - 0.75, 1930, 16.25},
        {jan1st2017 + 0.5, 1930, 18.5},
        {jan7th2024 - 18, 2296, 0.0},
    };
    const gps2utc_t params[] = {end2016, {18, 18, 137, 7}};
    for (const auto &c : cases) {
        const gps2utc_t &p = c.unix < jan7th2024 - 100 ? params[0] : params[1];
        const gpsTime_t gps(c.unix, p);
        EXPECT_EQ(gps.week(), c.week) << c.unix;
        EXPECT_DOUBLE_EQ(gps.weekSeconds(), c.seconds) << c.unix;
        EXPECT_DOUBLE_EQ(gps.toUnix(p), c.unix) << c.unix;
    }
}

TEST(DateTime, BreaksDownAndBuildsUtcWhateverTheZone)
{
    // The tests run in a zone far from UTC; a local-time conversion would be hours off.
    const double t = jan7th2024 - 18 + 0.25;
    const dateTime_t dt(t);
    EXPECT_EQ(dt.date.year, 2024u);
    EXPECT_EQ(dt.date.month, 1u);
    EXPECT_EQ(dt.date.day, 6u);
    EXPECT_EQ(dt.timeOfDay.hours, 23u);
    EXPECT_EQ(dt.timeOfDay.minutes, 59u);
    EXPECT_DOUBLE_EQ(dt.timeOfDay.seconds, 42.25);
    EXPECT_DOUBLE_EQ(dt.toTimestamp(), t);
}

TEST(DateTime, OutOfRangeFieldsCarryOver)
{
    const struct {
        const char *what;
        date_t date;
        timeOfDay_t time;
        double unix;
    } cases[] = {
        {"61 minutes", {2024, 1, 6}, {23, 61, 0.0}, jan7th2024 + 60},
        {"day 0 is the last of the month before", {2024, 2, 0}, {0, 0, 0.0}, 1706659200}, // 2024-01-31
        {"month 13 is January", {2023, 13, 7}, {0, 0, 1.5}, jan7th2024 + 1.5},
        {"seconds past 59", {2024, 1, 6}, {23, 59, 75.5}, jan7th2024 + 15.5},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(dateTime_t(c.date, c.time).toTimestamp(), c.unix) << c.what;
}

// Times of week without a week of their own, after the last full GPS time of
// the stream (week 2296, late on Saturday).
TEST(TimeContext, ATimeOfWeekThatWrapsAdvancesTheWeekUntilTheStreamSetsIt)
{
    constexpr double Week = 7 * 86400.0;
    timeContext_t context;
    context.setGps2Utc({18, 18, 0, 0});
    context.setGpsTime(gpsTime_t(2296, Week - 2.0));
    const double saturdayEnd = jan7th2024 + Week - 18;
    const struct {
        double weekSeconds;
        double unix;
        const char *what;
    } steps[] = {
        {Week - 1.0, saturdayEnd - 1.0, "the same week"},
        {1.0, saturdayEnd + 1.0, "wrapped: the next week"},
        {Week - 0.5, saturdayEnd - 0.5, "a late one of the week before"},
        {2.0, saturdayEnd + 2.0, "still the next week"},
        {Week / 2 - 10.0, saturdayEnd + Week / 2 - 10.0, "nearly half a week on, the same week"},
    };
    for (const auto &step : steps)
        EXPECT_DOUBLE_EQ(context.gpsWeekSecondsToUnix(step.weekSeconds), step.unix) << step.what;

    // A full GPS time of the stream settles the week again.
    context.setGpsTime(gpsTime_t(2296, 100.0));
    EXPECT_DOUBLE_EQ(context.gpsWeekSecondsToUnix(101.0), jan7th2024 + 101.0 - 18);
    // A bare week carries no time of week: nothing to compare against.
    context.setGpsWeek(2297);
    EXPECT_DOUBLE_EQ(context.gpsWeekSecondsToUnix(Week - 1.0), saturdayEnd + Week - 1.0);
}

TEST(TimeContext, ConvertsOnlyWhatItKnows)
{
    timeContext_t context;
    EXPECT_EQ(context.timeOfDayToUnix({12, 0, 0.0}), 0.0);
    EXPECT_EQ(context.gpsWeekSecondsToUnix(100.0), 0.0);
    EXPECT_EQ(context.defaultTimestamp(), 0.0);

    context.setGpsWeek(2296);
    EXPECT_DOUBLE_EQ(context.gpsWeekSecondsToUnix(0.0), jan7th2024 - 18); // built-in table

    context.setGps2Utc({20, 20, 0, 0}); // deliberately unlike the table, to see which one is used
    EXPECT_DOUBLE_EQ(context.gpsWeekSecondsToUnix(0.0), jan7th2024 - 20);
    EXPECT_DOUBLE_EQ(context.gpsTimeToUnix(gpsTime_t(2296, 5.0)), jan7th2024 - 15);

    context.setDate({2024, 1, 6});
    EXPECT_DOUBLE_EQ(context.timeOfDayToUnix({23, 59, 42.5}), jan7th2024 - 17.5);

    context.setDateFromUnix(jan7th2024 + 3600.75);
    EXPECT_DOUBLE_EQ(context.timeOfDayToUnix({0, 0, 0.0}), jan7th2024);

    context.setDefaultTimestamp(123.5);
    EXPECT_EQ(context.defaultTimestamp(), 123.5);
}

// A leap second (23:59:60) only on the two days that can end with one, and
// then within its own day: the last hundredth of a second, after every other
// time of the day, never the next midnight.
TEST(TimeContext, LeapSecondOnlyOnItsDaysAndWithinThem)
{
    constexpr double june30th2015 = 1435622400; // 2015-06-30 00:00:00
    constexpr double dec31st2016 = 1483142400;  // 2016-12-31 00:00:00
    constexpr double sep7th2018 = 1536278400;   // 2018-09-07 00:00:00
    const struct {
        date_t date;
        timeOfDay_t time;
        double expected; // 0 for no time
    } cases[] = {
        {{2015, 6, 30}, {23, 59, 60.0}, june30th2015 + 86399.990},
        {{2015, 6, 30}, {23, 59, 60.5}, june30th2015 + 86399.995},
        {{2016, 12, 31}, {23, 59, 60.0}, dec31st2016 + 86399.990},
        {{2018, 9, 7}, {23, 59, 60.0}, 0.0},
        {{2018, 9, 7}, {23, 59, 59.0}, sep7th2018 + 86399.0},
        {{2018, 9, 7}, {19, 39, 13.0}, sep7th2018 + 70753.0},
    };
    for (const auto &c : cases) {
        timeContext_t context;
        context.setDate(c.date);
        const double stamp = context.timeOfDayToUnix(c.time);
        EXPECT_NEAR(stamp, c.expected, 1e-6)
            << c.date.year << "-" << c.date.month << "-" << c.date.day << " " << c.time.seconds;
        if (c.expected != 0.0) // on the day it belongs to
            EXPECT_EQ(dateTime_t(stamp).date.day, c.date.day);
    }
}

TEST(TwoDigitYear, PivotSplitsTheCenturies)
{
    const unsigned century = unsigned(QDateTime::currentDateTimeUtc().date().year()) / 100 * 100;
    ASSERT_EQ(currentCentury(), century);
    EXPECT_EQ(twoDigitYearToAD(69, 70), century + 69);
    EXPECT_EQ(twoDigitYearToAD(70, 70), century - 100 + 70);
    EXPECT_EQ(twoDigitYearToAD(0, defaultTwoDigitYearCutoff), century);
    EXPECT_EQ(twoDigitYearToAD(2024, 70), 2024u);
    EXPECT_EQ(twoDigitYearToAD(100, 70), 100u);
}

} // namespace
