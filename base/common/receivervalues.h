#pragma once

#include <cmath>

namespace zorvcommon
{

// The range of heights and dilutions of precision that a receiver can report.
// A damaged field may hold any number the parser takes ("-1e308"), which
// would then reach the outputs as a 310-digit number or, summed or averaged,
// as infinity. Header-only, so that libraries that link nothing of ours can
// use them too.

// Altitudes, geoidal separations and the heights made of them: within
// 100,000 km of the geoid, far above any orbit that a receiver reports.
constexpr double ReceiverHeightLimit = 1.0e8;
inline bool isReceiverHeight(double metres)
{
    return std::isfinite(metres) && std::fabs(metres) <= ReceiverHeightLimit;
}

// A dilution of precision is a ratio of errors: never negative.
inline bool isDilutionOfPrecision(double dop)
{
    return std::isfinite(dop) && dop >= 0.0;
}

} // namespace zorvcommon
