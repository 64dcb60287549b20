#pragma once

#include "base/common/angleunits.h"

// Unit conversions of the sentence readers.
namespace zorvnmea
{

constexpr double DEGREES_TO_RADIANS = zorvcommon::RadiansPerDegree;
// Knots to m/s: 1852/3600 for ground speeds, the rounded 0.514444 for wind
// and target speeds, as the instruments that send them compute it.
constexpr double KNOTS_TO_MPS = 0.5144444444444445;
constexpr double KNOTS_TO_MPS_ROUNDED = 0.514444;
constexpr double MPH_TO_MPS = 0.44704;

} // namespace zorvnmea
