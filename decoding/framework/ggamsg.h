#pragma once

#include "decoding/framework/nmeamsg.h"

namespace quelt
{

// Fields shared by GGA and the receivers' $PNCTGGA.
class ggaMsgBase_t : public nmeaMsg_t
{
public:
    ~ggaMsgBase_t() override;
    bool decodeTimeOfDay(timeOfDay_t &time) const override { return decodeTimeAt(1, time); }

    bool decodeLatitude(double &radians) const { return decodeLatitudeAt(2, radians); }
    bool decodeLongitude(double &radians) const { return decodeLongitudeAt(4, radians); }
    // The fix quality indicator.
    bool decodeQuality(unsigned &value) const { return decodeField(6, value); }
    bool decodeSatCount(unsigned &value) const { return decodeField(7, value); }
    // Dilutions of precision are never negative.
    bool decodeHdop(double &value) const { return decodeDilutionOfPrecisionAt(8, value); }
    // Height above the geoid and the geoidal separation (m), each from 20 km
    // below the geoid to 100,000 km up.
    bool decodeGeoidalHeight(double &value) const { return decodeHeightAt(9, value); }
    bool decodeGeoidalSeparation(double &value) const { return decodeHeightAt(11, value); }
    // Age of the differential corrections (s), from 0 to a day.
    bool decodeDiffAge(double &value) const { return decodeCorrectionAgeAt(13, value); }
    bool decodeRefStationId(unsigned &value) const { return decodeField(14, value); }

protected:
    ggaMsgBase_t(nmeaMsgType_t type, const nmeaFormat_t &format) : nmeaMsg_t(type, format) {}
};

class ggaMsg_t : public ggaMsgBase_t
{
public:
    explicit ggaMsg_t(const nmeaFormat_t &format) : ggaMsgBase_t(GGA, format) {}
    ~ggaMsg_t() override;
    unsigned capabilities() const override { return hasTimeOfDay; }
};

class pnctGgaMsg_t : public ggaMsgBase_t
{
public:
    explicit pnctGgaMsg_t(const nmeaFormat_t &format) : ggaMsgBase_t(PNCTGGA, format) {}
    ~pnctGgaMsg_t() override;
    unsigned capabilities() const override { return hasTimeOfDay; }
};

} // namespace quelt
