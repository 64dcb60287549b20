/*
 * Checks the calendar rules for dates, times of day, receiver years and leap seconds. Most tests
 * are tables that put the last accepted value next to the first refused one, so a limit that moves
 * shows up at once. Leap seconds are covered in two steps: first which times may have a second of
 * 60, then how such a time is mapped back into its own day.
 */
#include "base/common/calendar.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace zorvcommon;

TEST(Calendar, DatesTheCalendarHas)
{
    // The century rows tell the leap year rules apart: 2000 is divisible by 400 and has a 29
    // February, 2100 is not and has none. Day 0 and month 0 are refused as well.
    const struct {
        unsigned day, month, year;
        bool exists;
    } cases[] = {
        {29, 2, 2024, true},  {29, 2, 2000, true},   {29, 2, 2023, false}, {29, 2, 2100, false},
        {28, 2, 2100, true},  {31, 1, 1970, true},   {31, 4, 2024, false}, {30, 4, 2024, true},
        {31, 12, 1999, true}, {32, 12, 1999, false}, {0, 3, 2000, false},  {1, 0, 2000, false},
        {1, 13, 1999, false}, {0, 0, 2000, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(isCalendarDate(c.day, c.month, c.year), c.exists)
            << c.day << "." << c.month << "." << c.year;
    EXPECT_EQ(daysInMonth(2, 1996), 29u);
    // A month that does not exist has 0 days.
    EXPECT_EQ(daysInMonth(13, 1996), 0u);
}

TEST(Calendar, TimesOfDayOfAUtcClock)
{
    // Without a date 23:59:60.5 has to pass, as the day might be one that ends in a leap second;
    // 61 never does.
    const struct {
        unsigned hours, minutes;
        double seconds;
        bool exists;
    } cases[] = {
        {0, 0, 0.0, true},     {23, 59, 59.999, true}, {23, 59, 60.5, true}, // a leap second
        {23, 59, 61.0, false}, {24, 0, 0.0, false},    {25, 0, 3.5, false},
        {12, 60, 0.0, false},  {12, 0, -0.5, false},   {12, 0, std::nan(""), false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(isTimeOfDay(c.hours, c.minutes, c.seconds), c.exists)
            << c.hours << ":" << c.minutes << ":" << c.seconds;
}

TEST(Calendar, YearsOfAReceiverDate)
{
    const struct {
        unsigned year;
        bool ok;
    } cases[] = {{0, false},   {9, false},   {1979, false}, {1980, true},
                 {2018, true}, {2099, true}, {2100, false}, {99999, false}};
    for (const auto &c : cases)
        EXPECT_EQ(isReceiverYear(c.year), c.ok) << c.year;
}

// Unix times of the receiver years: 1980-01-01 00:00:00 to 2099-12-31
// 23:59:59.999; a GPS week of 65535 (3236) and NaN lie outside.
TEST(Calendar, UnixTimesOfTheReceiverYears)
{
    // Checked while compiling, so both must stay constant expressions: 3652 days of 86400 s give
    // 315532800, and 47482 days give 4102444800.
    static_assert(FirstReceiverUnixTime == 315532800.0, "1980-01-01");
    static_assert(EndOfReceiverUnixTime == 4102444800.0, "2100-01-01");
    // The start belongs to the range and the end does not: 4102444799.999 passes, 4102444800 is
    // refused.
    const struct {
        double seconds;
        bool ok;
    } cases[] = {
        {0.0, false},           {315532799.999, false}, {315532800.0, true},
        {1710027000.0, true},   {4102444799.999, true}, {4102444800.0, false},
        {40973241299.0, false}, {-1.0, false},          {std::nan(""), false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(isReceiverUnixTime(c.seconds), c.ok) << std::fixed << c.seconds;
}

// A second of 60 only at 23:59:60, and on a given day only at the end of
// 30 June or 31 December.
TEST(Calendar, LeapSecondsOnlyWhereTheyAreInserted)
{
    // 31 June is refused because that day does not exist, although the month is right; 30 December
    // because it is not the last day.
    const struct {
        unsigned day, month, hours, minutes;
        double seconds;
        bool exists;
    } cases[] = {
        {30, 6, 23, 59, 60.0, true},  {31, 12, 23, 59, 60.5, true}, {7, 9, 23, 59, 60.0, false},
        {20, 8, 23, 59, 60.0, false}, {31, 6, 23, 59, 60.0, false}, {30, 12, 23, 59, 60.0, false},
        {30, 6, 12, 0, 60.0, false},  {30, 6, 23, 58, 60.0, false}, {30, 6, 23, 59, 61.0, false},
        {7, 9, 23, 59, 59.999, true}, {7, 9, 0, 0, 0.0, true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(isTimeOfDayOn(c.day, c.month, c.hours, c.minutes, c.seconds), c.exists)
            << c.day << "." << c.month << " " << c.hours << ":" << c.minutes << ":" << c.seconds;
    EXPECT_FALSE(isTimeOfDay(12, 0, 60.0));
    EXPECT_FALSE(isTimeOfDay(23, 58, 60.5));
}

// A leap second is stamped within its own day, after every other time of the
// day and in order.
TEST(Calendar, LeapSecondStampedInTheDaysLastHundredth)
{
    // Ordinary times pass unchanged. From 86400 on, the leap second is squeezed into the last
    // hundredth: 86400.5 becomes 86399.99 + 0.5 / 100 = 86399.995.
    EXPECT_DOUBLE_EQ(unixSecondsOfDay(43200.5), 43200.5);
    EXPECT_DOUBLE_EQ(unixSecondsOfDay(86399.9), 86399.9);
    EXPECT_NEAR(unixSecondsOfDay(86400.0), 86399.990, 1e-9);
    EXPECT_NEAR(unixSecondsOfDay(86400.5), 86399.995, 1e-9);
    EXPECT_NEAR(unixSecondsOfDay(86400.9), 86399.999, 1e-9);
    EXPECT_DOUBLE_EQ(unixSecondsOfDay(86400.99), LastStampedSecondOfDay);
    // Starts from an ordinary time, so the first step also checks that the leap second comes after
    // it. A stamp of 86400 would already belong to the next day.
    double previous = unixSecondsOfDay(86399.9);
    for (int tenth = 0; tenth < 10; ++tenth) {
        const double stamp = unixSecondsOfDay(86400.0 + tenth / 10.0);
        EXPECT_GT(stamp, previous) << tenth;
        EXPECT_LT(stamp, 86400.0) << tenth;
        previous = stamp;
    }
}
