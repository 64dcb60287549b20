#pragma once

#include "decoding/framework/timetypes.h"

namespace quelt
{

// A UTC calendar date and time of day.
class dateTime_t
{
public:
    dateTime_t() {} // fields left uninitialised
    dateTime_t(const date_t &date, const timeOfDay_t &timeOfDay) : date(date), timeOfDay(timeOfDay) {}
    // The UTC date and time of a Unix time (1970 onward).
    explicit dateTime_t(double unixTime);

    // The Unix time of the stored UTC date and time. Fields out of their
    // range carry over as in the C library's calendar conversion (61 minutes
    // are one hour and one minute).
    double toTimestamp() const;

    date_t date;
    timeOfDay_t timeOfDay;
};

} // namespace quelt
