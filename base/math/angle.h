#pragma once

namespace zorvcommon
{
namespace math
{

// The angle in radians taken into [0, 2 pi). fmod of a tiny negative angle
// plus 2 pi can round to 2 pi itself, which is folded back to 0.
double normalisedAngle(double angle);

} // namespace math
} // namespace zorvcommon
