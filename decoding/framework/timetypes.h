#pragma once

#include "base/common/gpsepoch.h"

#include <cstdint>

namespace quelt
{

// A calendar date (full year).
struct date_t {
    uint32_t year;
    uint32_t month; // 1-12
    uint32_t day;   // 1-31
};

// A time of day; the seconds carry the fraction.
struct timeOfDay_t {
    uint32_t hours;
    uint32_t minutes;
    double seconds;
};

// The broadcast GPS-to-UTC leap-second parameters.
struct gps2utc_t {
    uint32_t deltaTls;  // GPS-UTC in whole seconds now in force
    uint32_t deltaTlsf; // GPS-UTC after the announced leap second
    uint32_t wnLsf;     // GPS week of the change, modulo 256
    uint32_t dn;        // day of that week at whose start (end of the previous day) the change applies
};

constexpr double gpsEpochUnix = zorvcommon::GpsEpochUnix;
constexpr uint32_t secondsPerWeek = zorvcommon::SecondsPerGpsWeek;
constexpr uint32_t secondsPerDay = 86400;

// The pivot that two-digit years are read with unless a caller says otherwise.
constexpr unsigned defaultTwoDigitYearCutoff = 70;

// The current UTC year of the system clock, rounded down to its century (2000 for 2024).
unsigned currentCentury();

// A two-digit year as a full year: years from `pivot` on fall in the previous
// century. Years of 100 or more are returned unchanged.
unsigned twoDigitYearToAD(unsigned year, unsigned pivot);

} // namespace quelt
