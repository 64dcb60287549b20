#pragma once

#include "decoding/framework/nmeamsg.h"

namespace quelt
{

// Satellites in view (GSV): up to four satellites of four fields each,
// optionally followed by a signal id (NMEA 4.10).
class gsvMsg_t : public nmeaMsg_t
{
public:
    explicit gsvMsg_t(const nmeaFormat_t &format) : nmeaMsg_t(GSV, format) {}
    ~gsvMsg_t() override;

    bool decodeMessageCount(unsigned &value) const { return decodeField(1, value); }
    bool decodeMessageNumber(unsigned &value) const { return decodeField(2, value); }
    bool decodeTotalSatCount(unsigned &value) const { return decodeField(3, value); }
    // Satellites in this sentence; false when the field count fits no layout.
    bool decodeSatCount(unsigned &value) const;
    bool decodeSatPrn(unsigned index, unsigned &value) const { return decodeField(4 + 4 * index, value); }
    bool decodeSatElevation(unsigned index, double &radians) const
    {
        return decodeRadians(5 + 4 * index, radians);
    }
    bool decodeSatAzimuth(unsigned index, double &radians) const
    {
        return decodeRadians(6 + 4 * index, radians);
    }
    // As sent (dB-Hz), within 200 dB-Hz.
    bool decodeSatSnr(unsigned index, double &value) const
    {
        return decodeSignalToNoiseAt(7 + 4 * index, value);
    }
    // The last field, present when the field count is one more than a multiple of 4.
    bool decodeSignalId(unsigned &value) const;
};

} // namespace quelt
