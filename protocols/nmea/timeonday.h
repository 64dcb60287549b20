#pragma once

#include "base/common/calendar.h"

#include <ctime>

namespace zorvnmea
{

// Unix seconds (UTC) of a time of day, given in seconds since midnight
// (86400 and more in a leap second), on the day that begins at `midnight`.
// False, with `out` untouched, for a leap second on a day that has none
// (only 30 June and 31 December end with one). A leap second stays on its
// day, in the day's last hundredth of a second (zorvcommon::unixSecondsOfDay),
// so that it never reads as the next midnight.
inline bool timeOnDay(double midnight, double secondsOfDay, double &out)
{
    if (secondsOfDay >= zorvcommon::SecondsPerDay) {
        const std::time_t day = static_cast<std::time_t>(midnight);
        std::tm tm{};
        if (!gmtime_r(&day, &tm) || !zorvcommon::mayEndWithLeapSecond(static_cast<unsigned>(tm.tm_mday),
                                                                      static_cast<unsigned>(tm.tm_mon + 1)))
            return false;
    }
    out = midnight + zorvcommon::unixSecondsOfDay(secondsOfDay);
    return true;
}

} // namespace zorvnmea
