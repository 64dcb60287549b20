#pragma once

namespace zorvcommon
{

// Dates and times of day that a calendar and a UTC clock can show, for
// readers of outside fields that must refuse a month 13 or a 25th hour rather
// than let the C library's normalisation turn it into another day.
// Header-only, so that libraries that link nothing of ours can use them too.

// Gregorian: every fourth year, but of the century years only every fourth.
constexpr bool isLeapYear(unsigned year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The days of a month (1-12) of a full year; 0 for a month outside 1-12.
constexpr unsigned daysInMonth(unsigned month, unsigned year)
{
    constexpr unsigned days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    return month == 2 && isLeapYear(year) ? 29 : days[month - 1];
}

// A day of a month of a full year that the calendar has.
constexpr bool isCalendarDate(unsigned day, unsigned month, unsigned year)
{
    return day >= 1 && day <= daysInMonth(month, year);
}

// A time of day of a UTC clock: the seconds reach 60.x during a leap second.
// Not-a-number seconds are refused.
constexpr bool isTimeOfDay(unsigned hours, unsigned minutes, double seconds)
{
    return hours < 24 && minutes < 60 && seconds >= 0.0 && seconds < 61.0;
}

} // namespace zorvcommon
