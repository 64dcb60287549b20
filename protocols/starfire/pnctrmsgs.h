#pragma once

#include "protocols/starfire/pnctrmsg.h"

#include <string>
#include <vector>

namespace starfire
{

// The "$PNCTR" replies, one class per keyword; `command` names the keyword.

// Navigation settings, in the order of the NAV command's fields.
class pnctrNavMsg_t : public pnctrMsg_t
{
public:
    static const std::string command;
    static const std::string vertModeAUTO;
    static const std::string vertMode2D;
    static const std::string vertMode3D;
    static const std::string solutionModeCA;
    static const std::string solutionModeDUAL;

    explicit pnctrNavMsg_t(const quelt::nmeaFormat_t &format);
    pnctrNavMsg_t(const pnctrNavMsg_t &other) = default;

    // Whole degrees, as the receiver sends them.
    bool decodeElevationMask(unsigned &degrees) const;
    bool decodeVertMode(std::string &mode) const;
    bool decode2DHeight(double &height) const;
    bool decodeDopThreshold(float &dop) const;
    bool decodeMaxDiffAge(unsigned &seconds) const;
    bool decodeNavRate(unsigned &rate) const;
    bool decodeSolutionMode(std::string &mode) const;
};

// The NMEA sentences the receiver sends, one keyword per field.
class pnctrNmeaMsg_t : public pnctrMsg_t
{
public:
    static const std::string command;
    static const std::string msgNONE;
    static const std::string msgALL;
    static const std::string msgGGA;
    static const std::string msgGSA;
    static const std::string msgGST;
    static const std::string msgRMC;
    static const std::string msgVTG;
    static const std::string msgZDA;
    static const std::string msgNAVQ;
    static const std::string msgNETQ;
    static const std::string msgRXQ;
    static const std::string msgSATS;

    explicit pnctrNmeaMsg_t(const quelt::nmeaFormat_t &format);
    pnctrNmeaMsg_t(const pnctrNmeaMsg_t &other) = default;

    // The number of fields after the keyword; always true.
    bool decodeMsgIdCount(unsigned &count) const;
    // The keyword at `index` (0 is the first after the command keyword).
    bool decodeMsgId(unsigned index, std::string &id) const;
};

class pnctrRtcmMsg_t : public pnctrMsg_t
{
public:
    static const std::string command;
    static const std::string modeIN;
    static const std::string modeOUT;
    static const std::string modeOFF;

    explicit pnctrRtcmMsg_t(const quelt::nmeaFormat_t &format);
    pnctrRtcmMsg_t(const pnctrRtcmMsg_t &other) = default;

    bool decodeMode(std::string &mode) const;
};

class pnctrRtgMsg_t : public pnctrMsg_t
{
public:
    static const std::string command;
    static const std::string modeON;
    static const std::string modeOFF;

    explicit pnctrRtgMsg_t(const quelt::nmeaFormat_t &format);
    pnctrRtgMsg_t(const pnctrRtgMsg_t &other) = default;

    bool decodeMode(std::string &mode) const;
};

// The L-band channel frequency (MHz) and whether it is the receiver's default.
class pnctrSfchMsg_t : public pnctrMsg_t
{
public:
    static const std::string command;
    static const std::string tokenDFLT;

    explicit pnctrSfchMsg_t(const quelt::nmeaFormat_t &format);
    pnctrSfchMsg_t(const pnctrSfchMsg_t &other) = default;

    bool decodeFreq(double &mhz) const;
    bool isDefault() const;
};

class pnctrWaasMsg_t : public pnctrMsg_t
{
public:
    static const std::string command;
    static const std::string modeON;
    static const std::string modeOFF;

    explicit pnctrWaasMsg_t(const quelt::nmeaFormat_t &format);
    pnctrWaasMsg_t(const pnctrWaasMsg_t &other) = default;

    bool decodeMode(std::string &mode) const;
    // Every field from 3 on that reads as a decimal number, in order;
    // the others are skipped.
    std::vector<unsigned> decodePrns() const;
};

class pnctrWctMsg_t : public pnctrMsg_t
{
public:
    static const std::string command;
    static const std::string modeON;
    static const std::string modeOFF;

    explicit pnctrWctMsg_t(const quelt::nmeaFormat_t &format);
    pnctrWctMsg_t(const pnctrWctMsg_t &other) = default;

    bool decodeMode(std::string &mode) const;
};

} // namespace starfire
