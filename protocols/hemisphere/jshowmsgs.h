/*
 * Gives typed access to the fields of a receiver's reply about its settings. The base class reads
 * the setting's name from field 1, and the derived classes pass fixed field numbers, from 2 on, to
 * the readers inherited from commandMsg_t. The constructors here only hand the message type and
 * the format up, so the getters need no order of calls and keep no results. Apart from
 * decodeAutoMode, a getter returns the bool of the reader it calls, so check it before using the
 * output argument.
 */
#pragma once

#include "protocols/hemisphere/commandmsg.h"

#include <string>

namespace hemisphere
{

// "$>JSHOW": one receiver setting per reply, named in field 1.
class jshowMsg_t : public commandMsg_t
{
public:
    static inline const std::string id = "$>JSHOW";
    static inline const std::string cmdAGE = "AGE";
    static inline const std::string cmdAIR = "AIR";
    static inline const std::string cmdALT = "ALT";
    static inline const std::string cmdASC = "ASC";
    static inline const std::string cmdBAUD = "BAUD";
    static inline const std::string cmdBIN = "BIN";
    static inline const std::string cmdCONF = "CONF";
    static inline const std::string cmdDIFF = "DIFF";
    static inline const std::string cmdFREQ = "FREQ";
    static inline const std::string cmdLIMIT = "LIMIT";
    static inline const std::string cmdMASK = "MASK";
    static inline const std::string cmdPOS = "POS";
    static inline const std::string cmdTHISPORT = "THISPORT";

    explicit jshowMsg_t(const quelt::nmeaFormat_t &format) : commandMsg_t(jshowMsgType, format) {}
    jshowMsg_t(const jshowMsg_t &other) = default;

    // The identifier counts as field 0, so "$>JSHOW,MASK,5" gives "MASK", to be compared with the
    // cmd constants above.
    bool decodeCommand(std::string &command) const { return textAt(1, command); }

protected:
    // Lets a derived class give commandMsg_t its own type; through the public constructor it would
    // be marked as a plain jshowMsgType.
    jshowMsg_t(commandMsgType_t type, const quelt::nmeaFormat_t &format) : commandMsg_t(type, format) {}
};

class jshowAgeMsg_t : public jshowMsg_t
{
public:
    explicit jshowAgeMsg_t(const quelt::nmeaFormat_t &format) : jshowMsg_t(jshowAgeMsgType, format) {}
    jshowAgeMsg_t(const jshowAgeMsg_t &other) = default;

    bool decodeMaxDiffAge(unsigned &seconds) const { return unsignedAt(2, seconds); }
};

class jshowAirMsg_t : public jshowMsg_t
{
public:
    explicit jshowAirMsg_t(const quelt::nmeaFormat_t &format) : jshowMsg_t(jshowAirMsgType, format) {}
    jshowAirMsg_t(const jshowAirMsg_t &other) = default;

    bool decodeAirAutoMode(std::string &mode) const { return textAt(2, mode); }
    bool decodeAirTrackMode(std::string &mode) const { return textAt(3, mode); }
};

// Altitude aiding: field 3 means what the mode in field 2 says, so the
// caller picks the getter.
class jshowAltMsg_t : public jshowMsg_t
{
public:
    explicit jshowAltMsg_t(const quelt::nmeaFormat_t &format) : jshowMsg_t(jshowAltMsgType, format) {}
    jshowAltMsg_t(const jshowAltMsg_t &other) = default;

    bool decodeMode(std::string &mode) const { return textAt(2, mode); }
    // None of the three getters for field 3 looks at the mode. This one and decodePdopThreshold
    // make the same call, so with 4 in that field both give 4.0; only decodeMode tells which
    // meaning holds.
    bool decodeFixedHeight(double &height) const { return numberAt(3, height); }
    bool decodePdopThreshold(double &pdop) const { return numberAt(3, pdop); }
    bool decodeSatCount(unsigned &count) const { return unsignedAt(3, count); }
};

class jshowAscMsg_t : public jshowMsg_t
{
public:
    explicit jshowAscMsg_t(const quelt::nmeaFormat_t &format) : jshowMsg_t(jshowAscMsgType, format) {}
    jshowAscMsg_t(const jshowAscMsg_t &other) = default;

    // With "$>JSHOW,ASC,GPGGA,1,PORTA" the message is "GPGGA", the rate 1.0 and the port "PORTA".
    bool decodeMessage(std::string &message) const { return textAt(2, message); }
    bool decodeRate(double &rate) const { return numberAt(3, rate); }
    bool decodePort(std::string &port) const { return textAt(4, port); }
};

class jshowBaudMsg_t : public jshowMsg_t
{
public:
    explicit jshowBaudMsg_t(const quelt::nmeaFormat_t &format) : jshowMsg_t(jshowBaudMsgType, format) {}
    jshowBaudMsg_t(const jshowBaudMsg_t &other) = default;

    // The rate is a whole number in field 2 and the port follows in field 3. The ASC and BIN
    // replies have a message in field 2, which moves their rate and port up by one.
    bool decodeRate(unsigned &rate) const { return unsignedAt(2, rate); }
    bool decodePort(std::string &port) const { return textAt(3, port); }
};

class jshowBinMsg_t : public jshowMsg_t
{
public:
    explicit jshowBinMsg_t(const quelt::nmeaFormat_t &format) : jshowMsg_t(jshowBinMsgType, format) {}
    jshowBinMsg_t(const jshowBinMsg_t &other) = default;

    // The message is a number here, while the ASC reply has a text in the same place.
    bool decodeMessage(unsigned &message) const { return unsignedAt(2, message); }
    bool decodeRate(double &rate) const { return numberAt(3, rate); }
    bool decodePort(std::string &port) const { return textAt(4, port); }
};

// Gathers in one reply values that also have replies of their own, at other field numbers: the
// residual limit is field 4 here and field 2 in LIMIT, the elevation mask 5 against 2 in MASK, the
// differential age 8 against 2 in AGE. With "$>JSHOW,CONF,a,1.5,10.0,5,b,c,60,d" these three are
// 10.0, 5 and 60.
class jshowConfMsg_t : public jshowMsg_t
{
public:
    explicit jshowConfMsg_t(const quelt::nmeaFormat_t &format) : jshowMsg_t(jshowConfMsgType, format) {}
    jshowConfMsg_t(const jshowConfMsg_t &other) = default;

    bool decodeAltIndicator(std::string &indicator) const { return textAt(2, indicator); }
    bool decodeAltValue(double &value) const { return numberAt(3, value); }
    bool decodeResidualLimit(double &limit) const { return numberAt(4, limit); }
    bool decodeElevationMask(unsigned &degrees) const { return unsignedAt(5, degrees); }
    bool decodeAirModeType(std::string &type) const { return textAt(6, type); }
    bool decodeAirMode(std::string &mode) const { return textAt(7, mode); }
    bool decodeMaxDiffAge(unsigned &seconds) const { return unsignedAt(8, seconds); }
    bool decodeDiffMode(std::string &mode) const { return textAt(9, mode); }
};

class jshowDiffMsg_t : public jshowMsg_t
{
public:
    explicit jshowDiffMsg_t(const quelt::nmeaFormat_t &format) : jshowMsg_t(jshowDiffMsgType, format) {}
    jshowDiffMsg_t(const jshowDiffMsg_t &other) = default;

    bool decodeDiffMode(std::string &mode) const { return textAt(2, mode); }
};

// The first two getters report whether a value could be read, but decodeAutoMode returns the
// answer itself: its false means that no "AUTO" was found.
class jshowFreqMsg_t : public jshowMsg_t
{
public:
    explicit jshowFreqMsg_t(const quelt::nmeaFormat_t &format) : jshowMsg_t(jshowFreqMsgType, format) {}
    jshowFreqMsg_t(const jshowFreqMsg_t &other) = default;

    bool decodeFrequency(double &frequency) const { return numberAt(2, frequency); }
    bool decodeBitRate(unsigned &rate) const { return unsignedAt(3, rate); }
    // "AUTO" anywhere from field 2 on.
    bool decodeAutoMode() const { return hasAutoFrom(2); }
};

class jshowLimitMsg_t : public jshowMsg_t
{
public:
    explicit jshowLimitMsg_t(const quelt::nmeaFormat_t &format) : jshowMsg_t(jshowLimitMsgType, format) {}
    jshowLimitMsg_t(const jshowLimitMsg_t &other) = default;

    bool decodeResidualLimit(double &limit) const { return numberAt(2, limit); }
};

class jshowMaskMsg_t : public jshowMsg_t
{
public:
    explicit jshowMaskMsg_t(const quelt::nmeaFormat_t &format) : jshowMsg_t(jshowMaskMsgType, format) {}
    jshowMaskMsg_t(const jshowMaskMsg_t &other) = default;

    bool decodeElevationMask(unsigned &degrees) const { return unsignedAt(2, degrees); }
};

class jshowPosMsg_t : public jshowMsg_t
{
public:
    explicit jshowPosMsg_t(const quelt::nmeaFormat_t &format) : jshowMsg_t(jshowPosMsgType, format) {}
    jshowPosMsg_t(const jshowPosMsg_t &other) = default;

    // Both angles come out in radians; msgWriter_t::toDegrees converts the other way for commands.
    bool decodeLatitude(double &radians) const { return angleAt(2, radians); }
    bool decodeLongitude(double &radians) const { return angleAt(3, radians); }
};

class jshowThisPortMsg_t : public jshowMsg_t
{
public:
    explicit jshowThisPortMsg_t(const quelt::nmeaFormat_t &format) : jshowMsg_t(jshowThisPortMsgType, format)
    {
    }
    jshowThisPortMsg_t(const jshowThisPortMsg_t &other) = default;

    bool decodePort(std::string &port) const { return textAt(2, port); }
};

} // namespace hemisphere
