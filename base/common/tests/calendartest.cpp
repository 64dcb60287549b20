#include "base/common/calendar.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace zorvcommon;

TEST(Calendar, DatesTheCalendarHas)
{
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
    EXPECT_EQ(daysInMonth(13, 1996), 0u);
}

TEST(Calendar, TimesOfDayOfAUtcClock)
{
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
