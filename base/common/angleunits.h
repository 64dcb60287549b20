#pragma once

namespace zorvcommon
{

// The one home of the factors between radians and degrees. Header-only, so
// that libraries that link nothing of ours can use them too.
constexpr double Pi = 3.14159265358979323846;
constexpr double DegreesPerRadian = 180.0 / Pi;
constexpr double RadiansPerDegree = Pi / 180.0;

// One value converted with the product first, then the quotient: this rounds
// differently in the last bit from a product with the factors above, and the
// callers that convert this way keep their exact results.
inline double radiansFromDegrees(double degrees)
{
    return degrees * Pi / 180.0;
}

inline double degreesFromRadians(double radians)
{
    return radians * 180.0 / Pi;
}

} // namespace zorvcommon
