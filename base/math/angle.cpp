/*
 * Reduces an angle with fmod, whose result keeps the input's sign, so negative remainders are
 * shifted up.
 */
#include "base/math/angle.h"

#include <cmath>

namespace zorvcommon
{
namespace math
{

double normalisedAngle(double angle)
{
    constexpr double twoPi = 2.0 * M_PI;
    double r = std::fmod(angle, twoPi);
    if (r < 0)
        r += twoPi;
    if (r >= twoPi)
        r -= twoPi;
    return r;
}

} // namespace math
} // namespace zorvcommon
