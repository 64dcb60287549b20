#pragma once

#include "protocols/hemisphere/commandmsg.h"

#include <cstdint>
#include <string>

namespace hemisphere
{

// "$>JLBEAM": the L-band correction satellites. A reply is either one line
// per satellite (field 1 a frequency) or the satellite selected, written as
// "KEY value" fields.
class jlbeamMsg_t : public commandMsg_t
{
public:
    static inline const std::string id = "$>JLBEAM";

    explicit jlbeamMsg_t(const quelt::nmeaFormat_t &format) : commandMsg_t(jlbeamMsgType, format) {}
    jlbeamMsg_t(const jlbeamMsg_t &other) = default;

    // True when field 1 is a number: a line of the satellite list.
    bool isSatInfo() const;

protected:
    jlbeamMsg_t(commandMsgType_t type, const quelt::nmeaFormat_t &format) : commandMsg_t(type, format) {}
};

// The selected satellite; its "KEY value" fields are read once at construction.
class jlbeamSelectedSatMsg_t : public jlbeamMsg_t
{
public:
    explicit jlbeamSelectedSatMsg_t(const quelt::nmeaFormat_t &format);
    jlbeamSelectedSatMsg_t(const jlbeamSelectedSatMsg_t &other) = default;

    bool decodeFreqRequested(double &frequency) const;
    bool decodeFreqUsed(double &frequency) const;
    bool decodeBaudRate(unsigned &rate) const;
    bool decodeLongitude(double &radians) const;
    // A field "AUTO": the receiver picks the satellite itself.
    bool decodeAutoMode() const { return autoMode_; }

private:
    enum : uint32_t {
        hasFreqRequested = 0x01,
        hasFreqUsed = 0x02,
        hasBaudRate = 0x04,
        hasLongitude = 0x08,
    };

    uint32_t present_ = 0;
    double freqRequested_ = 0.0;
    double freqUsed_ = 0.0;
    unsigned baudRate_ = 0;
    double longitude_ = 0.0;
    bool autoMode_ = false;
};

// One satellite of the list.
class jlbeamSatInfoMsg_t : public jlbeamMsg_t
{
public:
    explicit jlbeamSatInfoMsg_t(const quelt::nmeaFormat_t &format) : jlbeamMsg_t(jlbeamSatInfoMsgType, format)
    {
    }
    jlbeamSatInfoMsg_t(const jlbeamSatInfoMsg_t &other) = default;

    bool decodeFreq(double &frequency) const { return numberAt(1, frequency); }
    bool decodeLongitude(double &radians) const { return angleAt(2, radians); }
    bool decodeBaudRate(unsigned &rate) const { return unsignedAt(4, rate); }
};

} // namespace hemisphere
