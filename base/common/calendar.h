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

// The years a receiver's date can name: from the start of GPS time (1980)
// to the end of the century. A date outside them is a damaged field, as a
// ZDA with one field repeated ("07,07,09,2018") reads as year 9.
constexpr unsigned FirstReceiverYear = 1980;
constexpr unsigned LastReceiverYear = 2099;
constexpr bool isReceiverYear(unsigned year)
{
    return year >= FirstReceiverYear && year <= LastReceiverYear;
}

constexpr double SecondsPerDay = 86400.0;

// Days from 1970-01-01 to 1 January of a year from 1970 on.
constexpr long daysToNewYear(unsigned year)
{
    long days = 0;
    for (unsigned y = 1970; y < year; ++y)
        days += isLeapYear(y) ? 366 : 365;
    return days;
}

// A Unix time (seconds, UTC) whose date lies in the receiver years. A time
// made from a damaged GPS week (65535 names a day in 3236) lies outside.
constexpr double FirstReceiverUnixTime = daysToNewYear(FirstReceiverYear) * SecondsPerDay;
constexpr double EndOfReceiverUnixTime = daysToNewYear(LastReceiverYear + 1) * SecondsPerDay;
constexpr bool isReceiverUnixTime(double seconds)
{
    return seconds >= FirstReceiverUnixTime && seconds < EndOfReceiverUnixTime;
}

// A receiver writes a time of day as "hhmmss" with optional decimals of the
// seconds: exactly six digits before the decimal point. Five ("12345") would
// otherwise read as 12:34:05.
constexpr unsigned ReceiverTimeOfDayDigits = 6;

// A leap second is 23:59:60.x, inserted only at the end of 30 June or 31
// December.
constexpr bool isLeapSecond(unsigned hours, unsigned minutes, double seconds)
{
    return hours == 23 && minutes == 59 && seconds >= 60.0 && seconds < 61.0;
}

constexpr bool mayEndWithLeapSecond(unsigned day, unsigned month)
{
    return (day == 30 && month == 6) || (day == 31 && month == 12);
}

// A time of day of a UTC clock: the seconds reach 60.x only in a leap second
// (23:59:60). Not-a-number seconds are refused.
constexpr bool isTimeOfDay(unsigned hours, unsigned minutes, double seconds)
{
    return hours < 24 && minutes < 60 && seconds >= 0.0 &&
           (seconds < 60.0 || isLeapSecond(hours, minutes, seconds));
}

// A time of day on a day of the given month: a leap second only where one can
// be inserted.
constexpr bool isTimeOfDayOn(unsigned day, unsigned month, unsigned hours, unsigned minutes, double seconds)
{
    return isTimeOfDay(hours, minutes, seconds) &&
           (!isLeapSecond(hours, minutes, seconds) || mayEndWithLeapSecond(day, month));
}

// Unix time has no 23:59:60, and the C library's normalisation would make it
// midnight of the next day. A leap second belongs to the day it ends, so its
// seconds after midnight (86400.x) are squeezed a hundredfold into the day's
// last hundredth of a second, and never past 23:59:59.999: 23:59:60.0 is
// stamped 23:59:59.990 and 23:59:60.5 23:59:59.995. Times stay in order and
// on their day, and the epochs of a 10 Hz receiver within the leap second
// keep one millisecond each. Other times of day are returned unchanged.
constexpr double LastStampedSecondOfDay = SecondsPerDay - 0.001;
constexpr double unixSecondsOfDay(double secondsOfDay)
{
    if (secondsOfDay < SecondsPerDay)
        return secondsOfDay;
    const double squeezed = SecondsPerDay - 0.01 + (secondsOfDay - SecondsPerDay) / 100.0;
    return squeezed < LastStampedSecondOfDay ? squeezed : LastStampedSecondOfDay;
}

} // namespace zorvcommon
