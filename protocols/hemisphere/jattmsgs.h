/*
 * Gives the attitude-setting replies one C++ type per setting, so that the value is read with the
 * right kind of getter. The base class reads the subcommand in field 1; four intermediate classes
 * each read one kind of value in field 2: an angle, a separation, a time constant or a switch. The
 * leaf classes add nothing but their type tag and take the getter from the class above. The
 * constructors here pass tag and format on without comparing the tag with field 1, so the caller
 * has to pick the class that fits the subcommand first.
 */
#pragma once

#include "protocols/hemisphere/commandmsg.h"

#include <string>

namespace hemisphere
{

// "$>JATT": the attitude settings of a dual-antenna heading receiver, one
// setting per reply, named by the subcommand in field 1 and valued in field 2.
class jattMsg_t : public commandMsg_t
{
public:
    // The leading "$>" is part of the text, so a comparison has to include it. Being inline, these
    // strings can be defined in a header that several sources include.
    static inline const std::string id = "$>JATT";
    static inline const std::string cmdCOGTAU = "COGTAU";
    static inline const std::string cmdCSEP = "CSEP";
    static inline const std::string cmdEXACT = "EXACT";
    static inline const std::string cmdFLIPBRD = "FLIPBRD";
    static inline const std::string cmdGYROAID = "GYROAID";
    static inline const std::string cmdHBIAS = "HBIAS";
    static inline const std::string cmdHIGHMP = "HIGHMP";
    static inline const std::string cmdHRTAU = "HRTAU";
    static inline const std::string cmdHTAU = "HTAU";
    static inline const std::string cmdLEVEL = "LEVEL";
    static inline const std::string cmdMSEP = "MSEP";
    static inline const std::string cmdMOVEBAS = "MOVEBAS";
    static inline const std::string cmdNEGTILT = "NEGTILT";
    static inline const std::string cmdNMEAHE = "NMEAHE";
    static inline const std::string cmdPBIAS = "PBIAS";
    static inline const std::string cmdPTAU = "PTAU";
    static inline const std::string cmdROLL = "ROLL";
    static inline const std::string cmdSPDTAU = "SPDTAU";
    static inline const std::string cmdTILTAID = "TILTAID";
    // Subcommands that have no reply of their own.
    static inline const std::string cmdSEARCH = "SEARCH";
    // Like SEARCH, this has no message class below; the other subcommands each have one.
    static inline const std::string cmdTILTCAL = "TILTCAL";

    // Wraps a reply under the general tag. Such an object can tell its subcommand but has no
    // getter for the value.
    explicit jattMsg_t(const quelt::nmeaFormat_t &format) : commandMsg_t(jattMsgType, format) {}
    // Declaring the copy constructor suppresses the implicit move constructor, so moving a message
    // copies it.
    jattMsg_t(const jattMsg_t &other) = default;

    // Gives the word to compare with the cmd strings above: "HTAU" for a reply that starts
    // "$>JATT,HTAU".
    bool decodeCommand(std::string &command) const { return textAt(1, command); }

protected:
    // Protected, so that a derived class can hand up its own tag while outside callers cannot pair
    // this class with an arbitrary one.
    jattMsg_t(commandMsgType_t type, const quelt::nmeaFormat_t &format) : commandMsg_t(type, format) {}
};

// Settings in degrees (heading and pitch biases).
class jattAngleBiasMsg_t : public jattMsg_t
{
public:
    jattAngleBiasMsg_t(const jattAngleBiasMsg_t &other) = default;
    // The field holds degrees but the result is in radians: a bias of 1.5 comes out as about
    // 0.02618.
    bool decodeAngleBias(double &radians) const { return angleAt(2, radians); }

protected:
    // With no public constructor from a format, this class serves just as a base; build the
    // heading or pitch leaf instead.
    jattAngleBiasMsg_t(commandMsgType_t type, const quelt::nmeaFormat_t &format) : jattMsg_t(type, format) {}
};

// Antenna separations (metres).
class jattAntennaSeparationMsg_t : public jattMsg_t
{
public:
    jattAntennaSeparationMsg_t(const jattAntennaSeparationMsg_t &other) = default;
    // Unlike the angle getter, this one converts no unit: metres in the field are metres in the
    // result.
    bool decodeAntennaSeparation(double &separation) const { return numberAt(2, separation); }

protected:
    jattAntennaSeparationMsg_t(commandMsgType_t type, const quelt::nmeaFormat_t &format)
        : jattMsg_t(type, format)
    {
    }
};

// Smoothing time constants (seconds).
class jattSmoothingIntervalMsg_t : public jattMsg_t
{
public:
    jattSmoothingIntervalMsg_t(const jattSmoothingIntervalMsg_t &other) = default;
    // A double, so a fraction of a second is not cut off by the type.
    bool decodeSmoothingInterval(double &seconds) const { return numberAt(2, seconds); }

protected:
    jattSmoothingIntervalMsg_t(commandMsgType_t type, const quelt::nmeaFormat_t &format)
        : jattMsg_t(type, format)
    {
    }
};

// On/off switches, "YES" or "NO".
class jattFlagMsg_t : public jattMsg_t
{
public:
    jattFlagMsg_t(const jattFlagMsg_t &other) = default;
    // Two separate answers: the return value tells whether the switch could be read, and on tells
    // its state. Test the return value first, or an unreadable field may be taken for "NO".
    bool decodeFlag(bool &on) const { return yesNoAt(2, on); }

protected:
    jattFlagMsg_t(commandMsgType_t type, const quelt::nmeaFormat_t &format) : jattMsg_t(type, format) {}
};

// The value comes from the inherited decodeSmoothingInterval(), in seconds.
class jattCogTauMsg_t : public jattSmoothingIntervalMsg_t
{
public:
    // Explicit, so that a bare format is never silently converted into a message of this type.
    explicit jattCogTauMsg_t(const quelt::nmeaFormat_t &format)
        : jattSmoothingIntervalMsg_t(jattCogTauMsgType, format)
    {
    }
    jattCogTauMsg_t(const jattCogTauMsg_t &other) = default;
};

// Shares its getter with jattMsepMsg_t, so the number alone does not tell which separation it is;
// the tag or field 1 does.
class jattCsepMsg_t : public jattAntennaSeparationMsg_t
{
public:
    explicit jattCsepMsg_t(const quelt::nmeaFormat_t &format)
        : jattAntennaSeparationMsg_t(jattCsepMsgType, format)
    {
    }
    jattCsepMsg_t(const jattCsepMsg_t &other) = default;
};

// A switch, read with the inherited decodeFlag().
class jattExactMsg_t : public jattFlagMsg_t
{
public:
    explicit jattExactMsg_t(const quelt::nmeaFormat_t &format) : jattFlagMsg_t(jattExactMsgType, format) {}
    jattExactMsg_t(const jattExactMsg_t &other) = default;
};

class jattFlipBrdMsg_t : public jattFlagMsg_t
{
public:
    explicit jattFlipBrdMsg_t(const quelt::nmeaFormat_t &format) : jattFlagMsg_t(jattFlipBrdMsgType, format)
    {
    }
    jattFlipBrdMsg_t(const jattFlipBrdMsg_t &other) = default;
};

class jattGyroAidMsg_t : public jattFlagMsg_t
{
public:
    explicit jattGyroAidMsg_t(const quelt::nmeaFormat_t &format) : jattFlagMsg_t(jattGyroAidMsgType, format)
    {
    }
    jattGyroAidMsg_t(const jattGyroAidMsg_t &other) = default;
};

// The inherited decodeAngleBias() returns this bias in radians, so convert before showing it next
// to the receiver's own degrees.
class jattHBiasMsg_t : public jattAngleBiasMsg_t
{
public:
    explicit jattHBiasMsg_t(const quelt::nmeaFormat_t &format) : jattAngleBiasMsg_t(jattHBiasMsgType, format)
    {
    }
    jattHBiasMsg_t(const jattHBiasMsg_t &other) = default;
};

class jattHighMpMsg_t : public jattFlagMsg_t
{
public:
    explicit jattHighMpMsg_t(const quelt::nmeaFormat_t &format) : jattFlagMsg_t(jattHighMpMsgType, format) {}
    jattHighMpMsg_t(const jattHighMpMsg_t &other) = default;
};

// HRTAU and HTAU differ by one letter and share a getter, so a mix-up of the two still yields a
// plausible number.
class jattHrTauMsg_t : public jattSmoothingIntervalMsg_t
{
public:
    explicit jattHrTauMsg_t(const quelt::nmeaFormat_t &format)
        : jattSmoothingIntervalMsg_t(jattHrTauMsgType, format)
    {
    }
    jattHrTauMsg_t(const jattHrTauMsg_t &other) = default;
};

class jattHTauMsg_t : public jattSmoothingIntervalMsg_t
{
public:
    explicit jattHTauMsg_t(const quelt::nmeaFormat_t &format)
        : jattSmoothingIntervalMsg_t(jattHTauMsgType, format)
    {
    }
    jattHTauMsg_t(const jattHTauMsg_t &other) = default;
};

class jattLevelMsg_t : public jattFlagMsg_t
{
public:
    explicit jattLevelMsg_t(const quelt::nmeaFormat_t &format) : jattFlagMsg_t(jattLevelMsgType, format) {}
    jattLevelMsg_t(const jattLevelMsg_t &other) = default;
};

// Same value shape as jattCsepMsg_t; keep the two tags distinct when copying this pattern.
class jattMsepMsg_t : public jattAntennaSeparationMsg_t
{
public:
    explicit jattMsepMsg_t(const quelt::nmeaFormat_t &format)
        : jattAntennaSeparationMsg_t(jattMsepMsgType, format)
    {
    }
    jattMsepMsg_t(const jattMsepMsg_t &other) = default;
};

class jattMoveBasMsg_t : public jattFlagMsg_t
{
public:
    explicit jattMoveBasMsg_t(const quelt::nmeaFormat_t &format) : jattFlagMsg_t(jattMoveBasMsgType, format)
    {
    }
    jattMoveBasMsg_t(const jattMoveBasMsg_t &other) = default;
};

class jattNegTiltMsg_t : public jattFlagMsg_t
{
public:
    explicit jattNegTiltMsg_t(const quelt::nmeaFormat_t &format) : jattFlagMsg_t(jattNegTiltMsgType, format)
    {
    }
    jattNegTiltMsg_t(const jattNegTiltMsg_t &other) = default;
};

class jattNmeaHeMsg_t : public jattFlagMsg_t
{
public:
    explicit jattNmeaHeMsg_t(const quelt::nmeaFormat_t &format) : jattFlagMsg_t(jattNmeaHeMsgType, format) {}
    jattNmeaHeMsg_t(const jattNmeaHeMsg_t &other) = default;
};

// Read like the HBIAS reply, in radians; just the tag differs.
class jattPBiasMsg_t : public jattAngleBiasMsg_t
{
public:
    explicit jattPBiasMsg_t(const quelt::nmeaFormat_t &format) : jattAngleBiasMsg_t(jattPBiasMsgType, format)
    {
    }
    jattPBiasMsg_t(const jattPBiasMsg_t &other) = default;
};

class jattPTauMsg_t : public jattSmoothingIntervalMsg_t
{
public:
    explicit jattPTauMsg_t(const quelt::nmeaFormat_t &format)
        : jattSmoothingIntervalMsg_t(jattPTauMsgType, format)
    {
    }
    jattPTauMsg_t(const jattPTauMsg_t &other) = default;
};

class jattRollMsg_t : public jattFlagMsg_t
{
public:
    explicit jattRollMsg_t(const quelt::nmeaFormat_t &format) : jattFlagMsg_t(jattRollMsgType, format) {}
    jattRollMsg_t(const jattRollMsg_t &other) = default;
};

class jattSpdTauMsg_t : public jattSmoothingIntervalMsg_t
{
public:
    explicit jattSpdTauMsg_t(const quelt::nmeaFormat_t &format)
        : jattSmoothingIntervalMsg_t(jattSpdTauMsgType, format)
    {
    }
    jattSpdTauMsg_t(const jattSpdTauMsg_t &other) = default;
};

// Belongs to TILTAID alone; TILTCAL must not be mapped to this class.
class jattTiltAidMsg_t : public jattFlagMsg_t
{
public:
    explicit jattTiltAidMsg_t(const quelt::nmeaFormat_t &format) : jattFlagMsg_t(jattTiltAidMsgType, format)
    {
    }
    jattTiltAidMsg_t(const jattTiltAidMsg_t &other) = default;
};

} // namespace hemisphere
