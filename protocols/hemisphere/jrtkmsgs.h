#pragma once

#include "protocols/hemisphere/commandmsg.h"

#include <string>

namespace hemisphere
{

// "$>JRTK": RTK base and rover settings, keyed by the number in field 1.
class jrtkMsg_t : public commandMsg_t
{
public:
    static inline const std::string id = "$>JRTK";
    static inline const std::string tokenFAILED = "FAILED";

    explicit jrtkMsg_t(const quelt::nmeaFormat_t &format) : commandMsg_t(jrtkMsgType, format) {}
    jrtkMsg_t(const jrtkMsg_t &other) = default;

    bool decodeCommand(unsigned &command) const { return unsignedAt(1, command); }
    // The receiver's reason when field 2 is "FAILED": the text of field 3.
    bool decodeErrorMessage(std::string &message) const;

protected:
    jrtkMsg_t(commandMsgType_t type, const quelt::nmeaFormat_t &format) : commandMsg_t(type, format) {}
};

// The reference position the rover was given.
class jrtk1Msg_t : public jrtkMsg_t
{
public:
    explicit jrtk1Msg_t(const quelt::nmeaFormat_t &format) : jrtkMsg_t(jrtk1MsgType, format) {}
    jrtk1Msg_t(const jrtk1Msg_t &other) = default;

    bool decodeRefLatitude(double &radians) const { return angleAt(2, radians); }
    bool decodeRefLongitude(double &radians) const { return angleAt(3, radians); }
    bool decodeRefHeight(double &height) const { return numberAt(4, height); }
};

class jrtk5Msg_t : public jrtkMsg_t
{
public:
    explicit jrtk5Msg_t(const quelt::nmeaFormat_t &format) : jrtkMsg_t(jrtk5MsgType, format) {}
    jrtk5Msg_t(const jrtk5Msg_t &other) = default;

    bool decodeTransmitEnabled(bool &enabled) const { return oneZeroAt(2, enabled); }
};

class jrtk6Msg_t : public jrtkMsg_t
{
public:
    explicit jrtk6Msg_t(const quelt::nmeaFormat_t &format) : jrtkMsg_t(jrtk6MsgType, format) {}
    jrtk6Msg_t(const jrtk6Msg_t &other) = default;

    bool decodeSecondsUntilTransmit(unsigned &seconds) const { return unsignedAt(2, seconds); }
    bool decodePortsReadyMask(unsigned &mask) const { return unsignedAt(3, mask); }
    bool decodePortsTransmittingMask(unsigned &mask) const { return unsignedAt(4, mask); }
};

// The base position the rover uses.
class jrtk17Msg_t : public jrtkMsg_t
{
public:
    explicit jrtk17Msg_t(const quelt::nmeaFormat_t &format) : jrtkMsg_t(jrtk17MsgType, format) {}
    jrtk17Msg_t(const jrtk17Msg_t &other) = default;

    bool decodeBaseLatitude(double &radians) const { return angleAt(2, radians); }
    bool decodeBaseLongitude(double &radians) const { return angleAt(3, radians); }
    bool decodeBaseHeight(double &height) const { return numberAt(4, height); }
};

// The vector to the base. Field 2 is offered both as a bearing and as a
// range; which one the receiver sent is the caller's to know.
class jrtk18Msg_t : public jrtkMsg_t
{
public:
    explicit jrtk18Msg_t(const quelt::nmeaFormat_t &format) : jrtkMsg_t(jrtk18MsgType, format) {}
    jrtk18Msg_t(const jrtk18Msg_t &other) = default;

    bool decodeBearing(double &radians) const { return angleAt(2, radians); }
    bool decodeRange(double &range) const { return numberAt(2, range); }
    bool decodeDeltaNorth(double &delta) const { return numberAt(3, delta); }
    bool decodeDeltaEast(double &delta) const { return numberAt(4, delta); }
    bool decodeDeltaUp(double &delta) const { return numberAt(5, delta); }
};

class jrtk28Msg_t : public jrtkMsg_t
{
public:
    explicit jrtk28Msg_t(const quelt::nmeaFormat_t &format) : jrtkMsg_t(jrtk28MsgType, format) {}
    jrtk28Msg_t(const jrtk28Msg_t &other) = default;

    bool decodeBaseStationId(unsigned &id) const { return unsignedAt(2, id); }
};

} // namespace hemisphere
