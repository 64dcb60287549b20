/*
 * Running means and angle reduction for callers that keep the mean and the count themselves and
 * pass both in for each new value.
 */
#include "processing/core/averages.h"

#include "base/math/angle.h"

#include <cmath>

namespace corvel
{

namespace
{
const double twoPi = 2.0 * M_PI;
}

double addToAverage(double value, double mean, unsigned int n)
{
    if (n == 0)
        return value;
    const double count = n;
    // A mean of 4 over two values and a new value 7 give 4 * 2/3 + 7/3 = 5.
    return mean * count / (count + 1.0) + value / (count + 1.0);
}

double addToAverageAngle(double angle, double mean, unsigned int n)
{
    if (n == 0)
        return angle;
    const double count = n;
    const double oldWeight = count / (count + 1.0);
    const double newWeight = 1.0 / (count + 1.0);
    return std::atan2(std::sin(mean) * oldWeight + std::sin(angle) * newWeight,
                      std::cos(mean) * oldWeight + std::cos(angle) * newWeight);
}

double reduceAngleSigned(double angle)
{
    // fmod keeps the sign of its argument, hence two corrections: -190 degrees becomes 170, and
    // 190 becomes -170.
    double reduced = std::fmod(angle, twoPi);
    if (reduced < 0.0)
        reduced += twoPi;
    if (reduced > M_PI)
        reduced -= twoPi;
    return reduced;
}

double reduceAnglePositive(double angle)
{
    return zorvcommon::math::normalisedAngle(angle);
}

} // namespace corvel
