/*
 * Brings depths and wind speeds to metres and metres per second, choosing the factor by the unit
 * letter sent with the number.
 */
#include "decoding/framework/marinemsgs.h"

#include "decoding/framework/units.h"

namespace quelt
{

dbtMsg_t::~dbtMsg_t() = default;
dptMsg_t::~dptMsg_t() = default;
mwdMsg_t::~mwdMsg_t() = default;
mwvMsg_t::~mwvMsg_t() = default;

bool dbtMsg_t::decodeDepth(double &metres) const
{
    // Evaluation stops at the first pair that decodes. A fathom is six feet, so 10 fathoms come
    // out as about 18.29 m.
    return decodeWithUnit(1, "f", units::usFeetToMetres, metres) || decodeWithUnit(3, "M", 1.0, metres) ||
           decodeWithUnit(5, "F", 6 * units::usFeetToMetres, metres);
}

bool mwdMsg_t::decodeWindSpeed(double &value) const
{
    return decodeWithUnit(5, "N", units::knotsToMetresPerSecond, value) || decodeWithUnit(7, "M", 1.0, value);
}

bool mwvMsg_t::decodeWindSpeed(double &value) const
{
    const nmeaField_t *unit = field(4);
    double speed = 0.0;
    // The speed goes into a local first, so value stays untouched when the unit letter is not
    // recognised. With K, 36 km/h becomes 36 / 3.6 = 10 m/s.
    if (!unit || !decodeField(3, speed))
        return false;
    if (*unit == "K")
        value = speed / 3.6;
    else if (*unit == "M")
        value = speed;
    else if (*unit == "N")
        value = speed * units::knotsToMetresPerSecond;
    else if (*unit == "S")
        value = speed * units::mphToMetresPerSecond;
    else
        return false;
    return true;
}

} // namespace quelt
