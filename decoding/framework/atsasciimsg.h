#pragma once

#include "decoding/framework/timetypes.h"

#include <memory>
#include <string>

namespace quelt
{

// One record of an acoustic tracking system: day, month name, year and time
// of day, then tagged values ("B:7 X:1.5 ..."), optionally ended by "*" and a
// two-digit hexadecimal checksum.
class atsAsciiMsg_t
{
public:
    atsAsciiMsg_t();
    atsAsciiMsg_t(const char *data, unsigned length);
    atsAsciiMsg_t(const atsAsciiMsg_t &other);
    atsAsciiMsg_t &operator=(const atsAsciiMsg_t &other);
    ~atsAsciiMsg_t();

    // The checksum after "*" is missing, malformed or wrong. The record is
    // split all the same.
    bool checksumError() const;

    bool decodeDate(date_t &date) const;
    bool decodeTimeOfDay(timeOfDay_t &time) const;

    bool decodeBeaconId(std::string &value) const { return decodeField(beacon, value); }
    bool decodeBeaconNumber(unsigned &value) const { return decodeField(beacon, value); }
    bool decodeBeaconX(double &value) const { return decodeField(beaconX, value); }
    bool decodeBeaconY(double &value) const { return decodeField(beaconY, value); }
    bool decodeBeaconDepth(double &value) const { return decodeField(beaconDepth, value); }
    bool decodeVesselPitch(double &radians) const { return decodeAsRadians(vesselPitch, radians); }
    bool decodeVesselRoll(double &radians) const { return decodeAsRadians(vesselRoll, radians); }
    bool decodeVesselHeading(double &radians) const { return decodeAsRadians(vesselHeading, radians); }
    bool decodeErrorCode(std::string &value) const { return decodeField(errorCode, value); }
    bool decodeAnglePitchTelemetry(double &radians) const { return decodeAsRadians(pitchTelemetry, radians); }
    bool decodeAngleRollTelemetry(double &radians) const { return decodeAsRadians(rollTelemetry, radians); }
    bool decodeCurrentFlowSpeed(double &value) const { return decodeField(currentSpeed, value); }
    bool decodeCurrentFlowDirection(double &radians) const
    {
        return decodeAsRadians(currentDirection, radians);
    }
    bool decodeVesselPositionX(double &value) const { return decodeField(vesselX, value); }
    bool decodeVesselPositionY(double &value) const { return decodeField(vesselY, value); }
    bool decodeVesselPositionHdop(double &value) const { return decodeField(vesselHdop, value); }
    bool decodeVesselPositionQuality(unsigned &value) const { return decodeField(vesselQuality, value); }

private:
    // Slots 0-3 hold the positional tokens, the others the tagged values.
    enum slot_t : unsigned {
        day = 0,
        month,
        year,
        timeOfDay,
        beacon,
        beaconX,
        beaconY,
        beaconDepth,
        vesselPitch,
        vesselRoll,
        vesselHeading,
        errorCode,
        pitchTelemetry,
        rollTelemetry,
        currentSpeed,
        currentDirection,
        vesselX,
        vesselY,
        vesselHdop,
        vesselQuality,
        slotCount
    };

    bool decodeField(unsigned index, std::string &value) const; // false when empty
    bool decodeField(unsigned index, unsigned &value) const;    // decimal
    bool decodeField(unsigned index, double &value) const;
    bool decodeAsRadians(unsigned index, double &radians) const;

    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace quelt
