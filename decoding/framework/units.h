#pragma once

#include "base/common/angleunits.h"

// Unit conversions shared by the decoders; values are converted to SI units
// and radians as they are read.
namespace quelt
{
namespace units
{

constexpr double pi = zorvcommon::Pi;
constexpr double knotsToMetresPerSecond = 0.514444;
constexpr double usFeetToMetres = 1200.0 / 3937.0; // US survey foot
constexpr double mphToMetresPerSecond = 0.44704;   // statute miles per hour

inline double degreesToRadians(double degrees)
{
    return zorvcommon::radiansFromDegrees(degrees);
}

} // namespace units
} // namespace quelt
