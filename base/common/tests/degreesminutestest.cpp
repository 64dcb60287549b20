/*
 * Checks the arithmetic behind angle texts and GPS times: splitting degrees into minutes and
 * seconds, carrying a field that rounds up to sixty, joining the parts, converting units, and the
 * limits of receiver angles and times of week. Splitting drops the sign, so a split and joined
 * angle is compared with the absolute value. Results of repeated multiplication get a tolerance,
 * while constants and conversions must match to the last bit.
 */
#include "base/common/degreesminutes.h"
#include "base/common/angleunits.h"
#include "base/common/gpsepoch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ctime>

using namespace zorvcommon;

TEST(DegreesMinutes, SplitsTheSizeOfAnAngle)
{
    // 12.5125 leaves 0.5125 * 60 = 30.75 minutes, and 0.75 * 60 = 45 seconds. The rows of -45.5
    // and 45.5 expect the same parts: the sign is left to the caller.
    const struct {
        double degrees;
        double whole, minutes, wholeMinutes, seconds;
    } cases[] = {
        {45.5, 45, 30, 30, 0}, {-45.5, 45, 30, 30, 0}, {12.5125, 12, 30.75, 30, 45},
        {-0.25, 0, 15, 15, 0}, {0.0, 0, 0, 0, 0},      {179.999, 179, 59.94, 59, 56.4},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.degrees);
        const degreesAndMinutes_t dm = splitDegreesMinutes(c.degrees);
        EXPECT_EQ(dm.degrees, c.whole);
        EXPECT_NEAR(dm.minutes, c.minutes, 1e-9);
        const degreesMinutesAndSeconds_t dms = splitDegreesMinutesSeconds(c.degrees);
        EXPECT_EQ(dms.degrees, c.whole);
        EXPECT_EQ(dms.minutes, c.wholeMinutes);
        // A wider tolerance than for the minutes, since the second multiplication by 60 enlarges
        // the rounding error of the first.
        EXPECT_NEAR(dms.seconds, c.seconds, 1e-7);
        // Joined again, the parts give the size back.
        EXPECT_NEAR(joinDegrees(dms.degrees, dms.minutes, dms.seconds), std::fabs(c.degrees), 1e-12);
        EXPECT_NEAR(joinDegrees(dm.degrees, dm.minutes), std::fabs(c.degrees), 1e-12);
    }
}

TEST(DegreesMinutes, CarriesALastFieldThatPrintsAsSixty)
{
    // With three decimals these minutes would print as 60.000, so the angle has to become 45
    // degrees and 0 minutes before it is written.
    degreesAndMinutes_t dm{44, 59.9996};
    carryMinute(dm);
    EXPECT_EQ(dm.degrees, 45);
    EXPECT_EQ(dm.minutes, 0);

    degreesMinutesAndSeconds_t inMinute{44, 12, 59.99999};
    carrySecond(inMinute);
    EXPECT_EQ(inMinute.degrees, 44);
    EXPECT_EQ(inMinute.minutes, 13);
    EXPECT_EQ(inMinute.seconds, 0);

    // The carry runs on into the degrees.
    degreesMinutesAndSeconds_t inDegree{44, 59, 59.99999};
    carrySecond(inDegree);
    EXPECT_EQ(inDegree.degrees, 45);
    EXPECT_EQ(inDegree.minutes, 0);
    EXPECT_EQ(inDegree.seconds, 0);
}

TEST(DegreesMinutes, JoinsPartsOfOneSign)
{
    EXPECT_DOUBLE_EQ(joinDegrees(-10, -30), -10.5);
    EXPECT_DOUBLE_EQ(joinDegrees(12, 30, 45), 12.5125);
}

TEST(AngleUnits, ConvertBothWays)
{
    EXPECT_DOUBLE_EQ(180.0 * RadiansPerDegree, M_PI);
    EXPECT_DOUBLE_EQ(M_PI * DegreesPerRadian, 180.0);
    // The same values as the usual quotients, to the last bit.
    EXPECT_EQ(DegreesPerRadian, 180.0 / M_PI);
    EXPECT_EQ(RadiansPerDegree, M_PI / 180.0);
    EXPECT_EQ(Pi, M_PI);
}

TEST(AngleUnits, ConvertOneValueProductFirst)
{
    for (const double value : {0.1, 1.0, 33.3, -45.5, 123.456789, 359.99}) {
        SCOPED_TRACE(value);
        // Compared exactly: multiplying by the ready-made quotient rounds in another order and can
        // differ in the last bit.
        EXPECT_EQ(radiansFromDegrees(value), value * M_PI / 180.0);
        EXPECT_EQ(degreesFromRadians(value), value * 180.0 / M_PI);
    }
}

TEST(GpsEpoch, IsTheSixthOfJanuary1980)
{
    std::tm start{};
    // tm_year counts from 1900 and tm_mon from 0. timegm takes the fields as UTC; mktime would
    // shift them by the local time zone.
    start.tm_year = 80;
    start.tm_mon = 0;
    start.tm_mday = 6;
    EXPECT_EQ(static_cast<double>(GpsEpochUnix), static_cast<double>(timegm(&start)));
    EXPECT_EQ(SecondsPerGpsWeek, 7u * 86400u);
}

// A time of week from 0 to just before the next week; 604,800 s and the
// largest 32-bit count of milliseconds are none.
TEST(GpsEpoch, TimesOfWeekLieWithinTheWeek)
{
    const struct {
        double seconds;
        bool ok;
    } cases[] = {
        {0.0, true},     {302400.5, true},    {604799.999, true},   {604800.0, false},
        {-0.001, false}, {999999.999, false}, {4294967.295, false}, {std::nan(""), false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(zorvcommon::isGpsTimeOfWeek(c.seconds), c.ok) << c.seconds;
}

TEST(DegreesMinutes, AnglesAsReceiversWriteThem)
{
    // The limit itself passes, but not 0.0001 minutes more. 89 degrees 60.0 minutes is refused
    // although it adds up to 90, because minutes must stay below 60; 36 degrees 99.0 minutes fails
    // for the same reason, far inside the limit.
    const struct {
        unsigned degrees;
        double minutes, limit;
        bool within;
    } cases[] = {
        {89, 59.9999, 90, true},   {90, 0.0, 90, true},   {90, 0.0001, 90, false}, {89, 60.0, 90, false},
        {179, 59.9999, 180, true}, {180, 0.0, 180, true}, {181, 30.0, 180, false}, {360, 0.0, 90, false},
        {36, 99.0, 90, false},     {0, -0.5, 90, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(isDegreesMinutesWithin(c.degrees, c.minutes, c.limit), c.within)
            << c.degrees << " " << c.minutes << " " << c.limit;
}
