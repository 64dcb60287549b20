// Feeds arbitrary bytes to the ATS record reader and all its getters.
#include "decoding/framework/atsasciimsg.h"

#include <cstddef>
#include <cstdint>
#include <string>

// Return values are ignored because rejecting malformed input is a normal outcome; a run fails
// only by crashing or tripping a sanitizer.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The fuzzer's bytes carry no terminating zero, so the length must travel with the pointer.
    const quelt::atsAsciiMsg_t msg(reinterpret_cast<const char *>(data), static_cast<unsigned>(size));
    quelt::date_t date{};
    quelt::timeOfDay_t time{};
    std::string s;
    double d = 0;
    unsigned u = 0;
    msg.checksumError();
    msg.decodeDate(date);
    msg.decodeTimeOfDay(time);
    msg.decodeBeaconId(s);
    msg.decodeBeaconNumber(u);
    msg.decodeBeaconX(d);
    msg.decodeBeaconY(d);
    msg.decodeBeaconDepth(d);
    msg.decodeVesselPitch(d);
    msg.decodeVesselRoll(d);
    msg.decodeVesselHeading(d);
    msg.decodeErrorCode(s);
    msg.decodeAnglePitchTelemetry(d);
    msg.decodeAngleRollTelemetry(d);
    msg.decodeCurrentFlowSpeed(d);
    msg.decodeCurrentFlowDirection(d);
    msg.decodeVesselPositionX(d);
    msg.decodeVesselPositionY(d);
    msg.decodeVesselPositionHdop(d);
    msg.decodeVesselPositionQuality(u);
    // Reads through a copy while the source is still alive, which exercises the copy constructor
    // as well.
    const quelt::atsAsciiMsg_t copy(msg);
    copy.decodeDate(date);
    return 0;
}
