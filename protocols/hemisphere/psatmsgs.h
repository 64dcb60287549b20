#pragma once

#include "protocols/hemisphere/commandmsg.h"

#include <string>

namespace hemisphere
{

// "$PSAT": the receiver's status reports, named in field 1.
class psatMsg_t : public commandMsg_t
{
public:
    static inline const std::string id = "$PSAT";
    static inline const std::string cmdGBS = "GBS";
    static inline const std::string cmdRTKPROG = "RTKPROG";
    static inline const std::string cmdRTKSTAT = "RTKSTAT";
    static inline const std::string cmdSMARTBASE = "SMARTBASE";
    // Reports without a reply class of their own.
    static inline const std::string cmdINTLT = "INTLT";
    static inline const std::string cmdHPR = "HPR";

    explicit psatMsg_t(const quelt::nmeaFormat_t &format) : commandMsg_t(psatMsgType, format) {}
    psatMsg_t(const psatMsg_t &other) = default;

    bool decodeCommand(std::string &command) const { return textAt(1, command); }

protected:
    psatMsg_t(commandMsgType_t type, const quelt::nmeaFormat_t &format) : commandMsg_t(type, format) {}
};

// Fault detection; the only reply that carries a time of day.
class psatGbsMsg_t : public psatMsg_t
{
public:
    explicit psatGbsMsg_t(const quelt::nmeaFormat_t &format) : psatMsg_t(psatGbsMsgType, format) {}
    psatGbsMsg_t(const psatGbsMsg_t &other) = default;

    unsigned capabilities() const override { return hasTimeOfDay; }
    bool decodeTimeOfDay(quelt::timeOfDay_t &time) const override { return decodeTimeAt(2, time); }
    bool decodeLatitudeError(float &error) const { return floatAt(3, error); }
    bool decodeLongitudeError(float &error) const { return floatAt(4, error); }
    bool decodeAltitudeError(float &error) const { return floatAt(5, error); }
    bool decodePrn(unsigned &prn) const { return unsignedAt(6, prn); }
    bool decodeHprFaultProbability(float &probability) const { return floatAt(7, probability); }
    bool decodeRangeBiasEstimate(float &bias) const { return floatAt(8, bias); }
    bool decodeStdDevRangeBiasEstimate(float &stdDev) const { return floatAt(9, stdDev); }
    bool decodeHorizontalStatus(unsigned &status) const { return unsignedAt(10, status); }
    bool decodeSystemId(unsigned &id) const { return unsignedAt(11, id); }
    bool decodeSignalId(unsigned &id) const { return unsignedAt(12, id); }
};

// Progress towards an RTK fix.
class psatRtkProgMsg_t : public psatMsg_t
{
public:
    explicit psatRtkProgMsg_t(const quelt::nmeaFormat_t &format) : psatMsg_t(psatRtkProgMsgType, format) {}
    psatRtkProgMsg_t(const psatRtkProgMsg_t &other) = default;

    bool decodeFixReady(bool &ready) const { return oneZeroAt(2, ready); }
    bool decodeFixRunning(bool &running) const { return oneZeroAt(3, running); }
    bool decodeSatCount(unsigned &count) const { return unsignedAt(4, count); }
    bool decodeSum1(double &sum) const { return numberAt(5, sum); }
    bool decodeSum2(double &sum) const { return numberAt(6, sum); }
    bool decodeSum3(double &sum) const { return numberAt(7, sum); }
    bool decodeBaseConstellationMask(unsigned &mask) const { return unsignedAt(8, mask); }
};

// RTK status. From field 7 on come three groups written as separate marker
// fields: "(" signal names ")(" satellite counts ")(" quality texts ")",
// followed by five more fields. The groups are located at construction.
class psatRtkStatMsg_t : public psatMsg_t
{
public:
    static inline const std::string modeNO = "NO";
    static inline const std::string modeFIX = "FIX";
    static inline const std::string modeFLT = "FLT";
    static inline const std::string modeDIF = "DIF";
    static inline const std::string modeAUT = "AUT";
    static inline const std::string signalL1 = "L1";
    static inline const std::string signalL2 = "L2";
    static inline const std::string signalL5 = "L5";
    static inline const std::string signalG1 = "G1";
    static inline const std::string signalG2 = "G2";
    static inline const std::string signalB1 = "B1";
    static inline const std::string signalB2 = "B2";
    static inline const std::string signalB3 = "B3";
    static inline const std::string signalE5a = "E5a";
    static inline const std::string signalE5b = "E5b";
    static inline const std::string signalE5a_plus_b = "E5a+b";
    static inline const std::string signalE6 = "E6";

    explicit psatRtkStatMsg_t(const quelt::nmeaFormat_t &format);
    psatRtkStatMsg_t(const psatRtkStatMsg_t &other) = default;

    bool decodeFixMode(std::string &mode) const { return textAt(2, mode); }
    bool decodeDiffType(std::string &type) const { return textAt(3, type); }
    bool decodeDiffAge(unsigned &age) const { return unsignedAt(4, age); }
    // Field 6 is sent in kilometres.
    bool decodeDistanceToBase(double &metres) const;

    // The i-th entry (from 0) of a group whose closing marker was found.
    bool decodeSignalId(unsigned i, std::string &signal) const;
    bool decodeSignalSatCount(unsigned i, unsigned &count) const;
    bool decodeSignalQuality(unsigned i, std::string &quality) const;

    // The fields after the groups; false unless all three groups were found.
    bool decodeRoverSlipFlag(bool &slip) const;
    bool decodeBaseSlipFlag(bool &slip) const;
    bool decodeHorizontalAccuracy(double &accuracy) const;
    bool decodeAccuracyStatusMask(unsigned &mask) const;
    bool decodeScintillation(unsigned &scintillation) const;

private:
    // The field index of entry i of a group, or 0 when there is none.
    static unsigned entry(unsigned first, unsigned count, unsigned i) { return i < count ? first + i : 0; }
    // The field index `offset` after the groups, or 0 when they were not all found.
    unsigned afterGroups(unsigned offset) const { return afterFirst_ ? afterFirst_ + offset : 0; }

    unsigned signalFirst_ = 0;
    unsigned signalCount_ = 0;
    unsigned satCountFirst_ = 0;
    unsigned satCountCount_ = 0;
    unsigned qualityFirst_ = 0;
    unsigned qualityCount_ = 0;
    unsigned afterFirst_ = 0;
};

// The self-surveying base station.
class psatSmartBaseMsg_t : public psatMsg_t
{
public:
    explicit psatSmartBaseMsg_t(const quelt::nmeaFormat_t &format) : psatMsg_t(psatSmartBaseMsgType, format)
    {
    }
    psatSmartBaseMsg_t(const psatSmartBaseMsg_t &other) = default;

    bool decodeGpsWeekSeconds(double &seconds) const { return numberAt(2, seconds); }
    bool decodeMode(unsigned &mode) const { return unsignedAt(3, mode); }
    bool decodeConverged(bool &converged) const { return oneZeroAt(4, converged); }
    bool decodeThreshold(double &threshold) const { return numberAt(5, threshold); }
    bool decodeAccuracy(double &accuracy) const { return numberAt(6, accuracy); }
    bool decodeConvergenceTime(double &seconds) const { return numberAt(7, seconds); }
    bool decodeLatitude(double &radians) const { return angleAt(8, radians); }
    bool decodeLongitude(double &radians) const { return angleAt(9, radians); }
    bool decodeHeight(double &height) const { return numberAt(10, height); }
    bool decodeTransmitting(bool &transmitting) const { return oneZeroAt(11, transmitting); }
};

} // namespace hemisphere
