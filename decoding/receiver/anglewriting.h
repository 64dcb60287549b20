#pragma once

#include "decoding/receiver/receivermodel.h"

namespace yorra
{

// An angle as the position commands write it: signed whole degrees, whole
// minutes and seconds with six decimals.
struct degreesMinutesSeconds_t {
    bool negative;
    unsigned degrees;
    unsigned minutes;
    double seconds;
};

// Far beyond any coordinate, and small enough for whole degrees in an unsigned.
constexpr double MAX_DMS_ANGLE = 1.0e6;

// The angle in radians, whose magnitude must not exceed MAX_DMS_ANGLE, split
// into degrees (truncated toward zero), minutes and seconds. Seconds that
// would print as "60.000000" are carried into the minutes.
degreesMinutesSeconds_t toDegreesMinutesSeconds(double radians);

} // namespace yorra
