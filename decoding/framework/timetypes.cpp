/*
 * Expands two-digit years using the century of the system clock, so the same input can give a
 * different result once the clock enters a new century.
 */
#include "decoding/framework/timetypes.h"

#include <ctime>

namespace quelt
{

unsigned currentCentury()
{
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    if (!gmtime_r(&now, &parts))
        return 2000;
    const unsigned year = static_cast<unsigned>(parts.tm_year + 1900);
    return year / 100 * 100;
}

unsigned twoDigitYearToAD(unsigned year, unsigned pivot)
{
    if (year >= 100)
        return year;
    // With the clock in 2024 and a pivot of 70, 85 becomes 2085 and then 1985, while 24 stays
    // 2024.
    const unsigned full = currentCentury() + year;
    return year >= pivot ? full - 100 : full;
}

} // namespace quelt
