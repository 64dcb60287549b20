#pragma once

#include <cstdint>

namespace zorvcommon
{

// The start of GPS time, 1980-01-06 00:00:00 UTC, in Unix seconds, and the
// length of the GPS week that counts from it. Header-only, so that libraries
// that link nothing of ours can use them too.
constexpr std::uint32_t GpsEpochUnix = 315964800;
constexpr std::uint32_t SecondsPerGpsWeek = 604800;

} // namespace zorvcommon
