#pragma once

// Unit conversions shared by the decoders; values are converted to SI units
// and radians as they are read.
namespace quelt
{
namespace units
{

constexpr double pi = 3.141592653589793;
constexpr double knotsToMetresPerSecond = 0.514444;
constexpr double usFeetToMetres = 1200.0 / 3937.0; // US survey foot
constexpr double mphToMetresPerSecond = 0.44704;   // statute miles per hour

inline double degreesToRadians(double degrees)
{
    return degrees * pi / 180;
}

} // namespace units
} // namespace quelt
