#pragma once

#include "base/common/angleunits.h"

#include <cmath>

namespace corvel
{

// Running means that take one value at a time: n is how many values the mean
// already holds; the first value (n = 0) is taken unchanged.
double addToAverage(double value, double mean, unsigned int n);
// The mean of angles (radians) as the weighted mean of unit vectors, so that
// 350 and 10 degrees average to 0 degrees, not 180. From the second value
// on the result is in (-pi, pi].
double addToAverageAngle(double angle, double mean, unsigned int n);

inline double toRadians(double degrees)
{
    return zorvcommon::radiansFromDegrees(degrees);
}

inline double toDegrees(double radians)
{
    return zorvcommon::degreesFromRadians(radians);
}

// An angle (radians) brought into (-pi, pi].
double reduceAngleSigned(double angle);
// An angle (radians) brought into [0, 2 pi).
double reduceAnglePositive(double angle);

} // namespace corvel
