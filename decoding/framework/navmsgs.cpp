/*
 * Holds the navigation getters that need more than one base-class call: dates, speeds in m/s and
 * datum offsets in radians.
 */
#include "decoding/framework/navmsgs.h"

#include "decoding/framework/units.h"

namespace quelt
{

gllMsg_t::~gllMsg_t() = default;
rmcMsg_t::~rmcMsg_t() = default;
vtgMsg_t::~vtgMsg_t() = default;
dtmMsg_t::~dtmMsg_t() = default;

bool rmcMsg_t::decodeDate(date_t &date) const
{
    const nmeaField_t *f = field(9);
    // The year is sent with two digits, so the cutoff decides its century.
    return f && f->decodeDDMMYY(date, defaultTwoDigitYearCutoff);
}

bool rmcMsg_t::decodeSpeedOverGround(double &value) const
{
    double knots = 0.0;
    if (!decodeField(7, knots))
        return false;
    value = knots * units::knotsToMetresPerSecond;
    return true;
}

bool vtgMsg_t::decodeSpeedOverGround(double &value) const
{
    // The km/h pair is tried only if the knots pair fails; 36 km/h gives 10 m/s.
    return decodeWithUnit(5, "N", units::knotsToMetresPerSecond, value) ||
           decodeWithUnit(7, "K", 1 / 3.6, value);
}

bool dtmMsg_t::decodeMinutesOffset(unsigned index, fieldReader_t readSign, double &radians) const
{
    // decode is overloaded, and the cast picks the overload that matches fieldReader_t.
    const fieldReader_t readMinutes = static_cast<fieldReader_t>(&nmeaField_t::decode);
    double minutes = 0.0;
    if (!decodeWithHemisphere(index, readMinutes, readSign, minutes))
        return false;
    // Sixty minutes make a degree, so an offset of 3 minutes is 0.05 degrees before the
    // conversion.
    radians = units::degreesToRadians(minutes / 60);
    return true;
}

} // namespace quelt
