/*
 * Covers three NMEA output options, each with its value in field 2. The base reads the subcommand;
 * the derived class chosen from it decides whether that value is a number or a switch.
 */
#pragma once

#include "protocols/hemisphere/commandmsg.h"

#include <string>

namespace hemisphere
{

// "$>JNMEA": options of the receiver's NMEA output, by subcommand in field 1.
class jnmeaMsg_t : public commandMsg_t
{
public:
    static inline const std::string id = "$>JNMEA";
    static inline const std::string cmdBDSOFFSET = "BDSOFFSET";
    static inline const std::string cmdGGAALLGNSS = "GGAALLGNSS";
    static inline const std::string cmdPRECISION = "PRECISION";

    explicit jnmeaMsg_t(const quelt::nmeaFormat_t &format) : commandMsg_t(jnmeaMsgType, format) {}
    jnmeaMsg_t(const jnmeaMsg_t &other) = default;

    // The word to match against the cmd strings before picking a derived class.
    bool decodeCommand(std::string &command) const { return textAt(1, command); }

protected:
    jnmeaMsg_t(commandMsgType_t type, const quelt::nmeaFormat_t &format) : commandMsg_t(type, format) {}
};

class jnmeaBdsOffsetMsg_t : public jnmeaMsg_t
{
public:
    explicit jnmeaBdsOffsetMsg_t(const quelt::nmeaFormat_t &format)
        : jnmeaMsg_t(jnmeaBdsOffsetMsgType, format)
    {
    }
    jnmeaBdsOffsetMsg_t(const jnmeaBdsOffsetMsg_t &other) = default;

    // Unsigned, so the type has no room for a negative offset.
    bool decodeBdsOffset(unsigned &offset) const { return unsignedAt(2, offset); }
};

class jnmeaGgaAllGnssMsg_t : public jnmeaMsg_t
{
public:
    explicit jnmeaGgaAllGnssMsg_t(const quelt::nmeaFormat_t &format)
        : jnmeaMsg_t(jnmeaGgaAllGnssMsgType, format)
    {
    }
    jnmeaGgaAllGnssMsg_t(const jnmeaGgaAllGnssMsg_t &other) = default;

    // Check the return value before on: a "NO" that was read and a field that could not be read
    // are different results.
    bool decodeGgaAllGnss(bool &on) const { return yesNoAt(2, on); }
};

class jnmeaPrecisionMsg_t : public jnmeaMsg_t
{
public:
    explicit jnmeaPrecisionMsg_t(const quelt::nmeaFormat_t &format)
        : jnmeaMsg_t(jnmeaPrecisionMsgType, format)
    {
    }
    jnmeaPrecisionMsg_t(const jnmeaPrecisionMsg_t &other) = default;

    // A count of digits, not a step size such as 0.001.
    bool decodePrecision(unsigned &digits) const { return unsignedAt(2, digits); }
};

} // namespace hemisphere
