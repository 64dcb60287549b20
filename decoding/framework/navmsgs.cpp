#include "decoding/framework/navmsgs.h"

namespace quelt {

gllMsg_t::~gllMsg_t() = default;
rmcMsg_t::~rmcMsg_t() = default;
vtgMsg_t::~vtgMsg_t() = default;
dtmMsg_t::~dtmMsg_t() = default;

namespace {
constexpr double pi = 3.141592653589793;
constexpr double knotsToMetresPerSecond = 0.514444;

// Minutes of arc with the sign of a hemisphere letter, in radians.
bool decodeMinutesOffset(const nmeaField_t *value, const nmeaField_t *hemisphere, bool northSouth,
                         double &radians)
{
    double minutes = 0.0;
    double sign = 0.0;
    if (!value || !hemisphere || !value->decode(minutes) ||
        !(northSouth ? hemisphere->decodeNS(sign) : hemisphere->decodeEW(sign)))
        return false;
    radians = minutes * sign / 60 * pi / 180;
    return true;
}
} // namespace

bool rmcMsg_t::decodeDate(date_t &date) const
{
    const nmeaField_t *f = field(9);
    return f && f->decodeDDMMYY(date, defaultTwoDigitYearCutoff);
}

bool rmcMsg_t::decodeSpeedOverGround(double &value) const
{
    double knots = 0.0;
    if (!decodeField(7, knots))
        return false;
    value = knots * knotsToMetresPerSecond;
    return true;
}

bool rmcMsg_t::decodeMagneticVariation(double &radians) const
{
    double magnitude = 0.0;
    double sign = 0.0;
    const nmeaField_t *hemisphere = field(11);
    if (!decodeRadians(10, magnitude) || !hemisphere || !hemisphere->decodeEW(sign))
        return false;
    radians = magnitude * sign;
    return true;
}

bool vtgMsg_t::decodeSpeedOverGround(double &value) const
{
    return decodeWithUnit(5, "N", knotsToMetresPerSecond, value) || decodeWithUnit(7, "K", 1 / 3.6, value);
}

bool dtmMsg_t::decodeLatitudeOffset(double &radians) const
{
    return decodeMinutesOffset(field(3), field(4), true, radians);
}

bool dtmMsg_t::decodeLongitudeOffset(double &radians) const
{
    return decodeMinutesOffset(field(5), field(6), false, radians);
}

} // namespace quelt
