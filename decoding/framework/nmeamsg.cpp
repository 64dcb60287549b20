/*
 * Gives the typed sentence classes their shared ways of reading fields by index. A read fetches
 * the field from the format object, treats a null pointer as a missing field and hands the text to
 * the field's own decoder; numbers with limits then pass through decodeAccepted() and a predicate.
 * Hemisphere letters and units are taken from the field right after the value. The date and time
 * functions are defaults that deliver nothing until a derived class overrides them.
 */
#include "decoding/framework/nmeamsg.h"

#include "base/common/receivervalues.h"
#include "decoding/framework/units.h"

namespace quelt
{

nmeaMsg_t::~nmeaMsg_t() = default;

unsigned nmeaMsg_t::capabilities() const
{
    return 0;
}

bool nmeaMsg_t::decodeDate(date_t &) const
{
    return false;
}

bool nmeaMsg_t::decodeTimeOfDay(timeOfDay_t &) const
{
    return false;
}

int nmeaMsg_t::findField(const std::string &text, unsigned start) const
{
    for (unsigned i = start; i < fieldCount(); ++i)
        if (*field(i) == text)
            return static_cast<int>(i);
    return -1;
}

std::vector<std::string> nmeaMsg_t::getFields(unsigned start, unsigned count) const
{
    std::vector<std::string> texts;
    // Comparing i - start with `count` avoids the sum start + count, which could wrap for a large
    // count. A start past the last field gives an empty list.
    for (unsigned i = start; i < fieldCount() && i - start < count; ++i)
        texts.push_back(field(i)->toString());
    return texts;
}

std::vector<std::string> nmeaMsg_t::getFields(unsigned start) const
{
    return getFields(start, fieldCount());
}

bool nmeaMsg_t::decodeRadians(unsigned index, double &radians) const
{
    const nmeaField_t *f = field(index);
    return f && f->decodeAsRadians(radians);
}

bool nmeaMsg_t::decodeWithHemisphere(unsigned index, fieldReader_t readValue, fieldReader_t readSign,
                                     double &value) const
{
    const nmeaField_t *magnitudeField = field(index);
    const nmeaField_t *hemisphere = field(index + 1);
    double magnitude = 0.0;
    double sign = 0.0;
    // Both fields must decode before `value` is written. "4807.038" followed by "S" gives about
    // 0.8398 x -1 = -0.8398 radians.
    if (!magnitudeField || !hemisphere || !(magnitudeField->*readValue)(magnitude) ||
        !(hemisphere->*readSign)(sign))
        return false;
    value = magnitude * sign;
    return true;
}

bool nmeaMsg_t::decodeLatitudeAt(unsigned index, double &radians) const
{
    return decodeWithHemisphere(index, &nmeaField_t::decodeLatitude, &nmeaField_t::decodeNS, radians);
}

bool nmeaMsg_t::decodeLongitudeAt(unsigned index, double &radians) const
{
    return decodeWithHemisphere(index, &nmeaField_t::decodeLongitude, &nmeaField_t::decodeEW, radians);
}

bool nmeaMsg_t::decodeTimeAt(unsigned index, timeOfDay_t &time) const
{
    const nmeaField_t *f = field(index);
    return f && f->decodeHHMMSS(time);
}

bool nmeaMsg_t::decodeAccepted(unsigned index, bool (*accept)(double), double &value) const
{
    // The number goes into a local first, so that one which was read but then refused by `accept`
    // never reaches the caller.
    double read = 0.0;
    if (!decodeField(index, read) || !accept(read))
        return false;
    value = read;
    return true;
}

bool nmeaMsg_t::decodeHeightAt(unsigned index, double &metres) const
{
    return decodeAccepted(index, zorvcommon::isReceiverHeight, metres);
}

bool nmeaMsg_t::decodeDilutionOfPrecisionAt(unsigned index, double &dop) const
{
    return decodeAccepted(index, zorvcommon::isDilutionOfPrecision, dop);
}

bool nmeaMsg_t::decodeUnitVarianceAt(unsigned index, double &variance) const
{
    return decodeAccepted(index, zorvcommon::isUnitVariance, variance);
}

bool nmeaMsg_t::decodeErrorAt(unsigned index, double &metres) const
{
    return decodeAccepted(index, zorvcommon::isReceiverError, metres);
}

bool nmeaMsg_t::decodeCorrectionAgeAt(unsigned index, double &seconds) const
{
    return decodeAccepted(index, zorvcommon::isCorrectionAge, seconds);
}

bool nmeaMsg_t::decodeTestStatisticAt(unsigned index, double &value) const
{
    return decodeAccepted(index, zorvcommon::isTestStatistic, value);
}

bool nmeaMsg_t::decodeSignalToNoiseAt(unsigned index, double &dbHz) const
{
    return decodeAccepted(index, zorvcommon::isSignalToNoise, dbHz);
}

bool nmeaMsg_t::decodeErrorOrientationAt(unsigned index, double &radians) const
{
    // The limit is one of the field's degrees, checked before conversion.
    double degrees = 0.0;
    // Converted first, 720 degrees would be about 12.57 and slip under a limit meant for degrees.
    if (!decodeAccepted(index, zorvcommon::isErrorEllipseOrientation, degrees))
        return false;
    radians = units::degreesToRadians(degrees);
    return true;
}

bool nmeaMsg_t::decodeWithUnit(unsigned index, const char *unit, double factor, double &value) const
{
    const nmeaField_t *unitField = field(index + 1);
    double raw = 0.0;
    // The unit must match in full, as no conversion between units is tried. With unit "K" and
    // factor 1 / 3.6 the fields "36" and "K" give 10, while "36" and "N" are refused.
    if (!unitField || *unitField != unit || !decodeField(index, raw))
        return false;
    value = raw * factor;
    return true;
}

} // namespace quelt
