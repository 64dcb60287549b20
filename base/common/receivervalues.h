#pragma once

#include <cmath>

namespace zorvcommon
{

// The range of heights, dilutions of precision and error statistics that a
// receiver can report. A damaged field may hold any number the parser takes
// ("-1e308"), which would then reach the outputs as a 310-digit number or,
// summed or averaged, as infinity. Header-only, so that libraries that link
// nothing of ours can use them too.

// Altitudes, geoidal separations and the heights made of them: within
// 100,000 km of the geoid, far above any orbit that a receiver reports.
constexpr double ReceiverHeightLimit = 1.0e8;
inline bool isReceiverHeight(double metres)
{
    return std::isfinite(metres) && std::fabs(metres) <= ReceiverHeightLimit;
}

// A dilution of precision is a ratio of errors: never negative, and far
// below a million even with a single satellite's worth of geometry.
constexpr double DilutionOfPrecisionLimit = 1.0e6;
inline bool isDilutionOfPrecision(double dop)
{
    return std::isfinite(dop) && dop >= 0.0 && dop <= DilutionOfPrecisionLimit;
}

// The unit variance of a least-squares fit (the a-posteriori variance factor):
// a variance, never negative, and a million times the expected one only
// when the fit is meaningless anyway.
constexpr double UnitVarianceLimit = 1.0e6;
inline bool isUnitVariance(double variance)
{
    return std::isfinite(variance) && variance >= 0.0 && variance <= UnitVarianceLimit;
}

// Error statistics in metres (range RMS, the axes of the error ellipse, the
// standard deviations of latitude, longitude and height): as far as the
// heights a receiver reports and no further.
constexpr double ReceiverErrorLimit = 1.0e8;
inline bool isReceiverError(double metres)
{
    return std::isfinite(metres) && std::fabs(metres) <= ReceiverErrorLimit;
}

// The orientation of the error ellipse's semi-major axis: an angle of at
// most one turn either way.
constexpr double ErrorEllipseOrientationLimitDeg = 360.0;
inline bool isErrorEllipseOrientation(double degrees)
{
    return std::isfinite(degrees) && std::fabs(degrees) <= ErrorEllipseOrientationLimitDeg;
}

} // namespace zorvcommon
