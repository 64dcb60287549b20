/*
 * Converts the ROT sentence's rate of turn and defines the heading sentence classes' destructors.
 */
#include "decoding/framework/headingmsgs.h"

#include "decoding/framework/units.h"

namespace quelt
{

hdtMsg_t::~hdtMsg_t() = default;
rotMsg_t::~rotMsg_t() = default;
thsMsg_t::~thsMsg_t() = default;
ptpsrMsg_t::~ptpsrMsg_t() = default;

bool rotMsg_t::decodeRateOfTurn(double &value) const
{
    double degreesPerMinute = 0.0;
    if (!decodeField(1, degreesPerMinute))
        return false;
    // Per minute becomes per second first: 90 degrees per minute is 1.5 degrees, or about 0.026
    // radians, per second.
    value = units::degreesToRadians(degreesPerMinute / 60);
    return true;
}

} // namespace quelt
