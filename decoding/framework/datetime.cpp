#include "decoding/framework/datetime.h"

#include <cmath>
#include <ctime>

namespace quelt
{

dateTime_t::dateTime_t(double unixTime) : date{1970, 1, 1}, timeOfDay{0, 0, 0.0}
{
    if (!std::isfinite(unixTime) || std::fabs(unixTime) > 1e15)
        return;
    const double whole = std::floor(unixTime);
    const std::time_t seconds = static_cast<std::time_t>(whole);
    std::tm parts{};
    if (!gmtime_r(&seconds, &parts))
        return;
    date = {static_cast<uint32_t>(parts.tm_year + 1900), static_cast<uint32_t>(parts.tm_mon + 1),
            static_cast<uint32_t>(parts.tm_mday)};
    timeOfDay = {static_cast<uint32_t>(parts.tm_hour), static_cast<uint32_t>(parts.tm_min),
                 parts.tm_sec + (unixTime - whole)};
}

double dateTime_t::toTimestamp() const
{
    // The date goes through timegm (which normalises day and month like
    // mktime, but in UTC); the time of day is added as plain seconds, which
    // carries over the same way and cannot overflow an int field.
    std::tm parts{};
    parts.tm_year = static_cast<int>(date.year) - 1900;
    parts.tm_mon = static_cast<int>(date.month) - 1;
    parts.tm_mday = static_cast<int>(date.day);
    parts.tm_isdst = 0;
    const std::time_t midnight = timegm(&parts);
    return static_cast<double>(midnight) + timeOfDay.hours * 3600.0 + timeOfDay.minutes * 60.0 +
           timeOfDay.seconds;
}

} // namespace quelt
