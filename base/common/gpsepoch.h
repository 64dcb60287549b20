#pragma once

#include <cstdint>

namespace zorvcommon
{

// The start of GPS time, 1980-01-06 00:00:00 UTC, in Unix seconds, and the
// length of the GPS week that counts from it. Header-only, so that libraries
// that link nothing of ours can use them too.
constexpr std::uint32_t GpsEpochUnix = 315964800;
constexpr std::uint32_t SecondsPerGpsWeek = 604800;

// A time of week (s) lies within its week: from 0 to just before 604,800 s.
// A damaged one (a 32-bit count of milliseconds reaches 7.1 weeks) would
// name another week than the one beside it, and so another date.
constexpr bool isGpsTimeOfWeek(double seconds)
{
    return seconds >= 0.0 && seconds < SecondsPerGpsWeek;
}

} // namespace zorvcommon
