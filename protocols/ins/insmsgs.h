/*
 * Turns the device's replies into typed values. A reply object is built from an nmeaFormat_t, and
 * each const decode method then hands out one value through a reference, with a bool that tells
 * whether it could be read. The static strings hold keywords and status words, and the writers'
 * commandString methods return the same keywords for outgoing commands. Two base classes, for
 * beacon ids and for GPS lever arms, hold the decoding that several replies share, so the classes
 * derived from them add only a keyword and a constructor. Decoding does not change the object, so
 * the calls can come in any order.
 */
#pragma once

#include "protocols/ins/devicenmeamsg.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace tobrin
{

// The "$PHINS" replies, one class per keyword. Each names its keyword in
// `command` (the command writers take it from there) and reads its fields on
// demand; field numbers count the address as field 0 and the keyword as 1.

class insAcousticCalStatusMsg_t : public insMsg_t
{
public:
    // Needs a definition in a source file, like the other static strings here. The writers return
    // a reference to it, so it must be constructed before a command is written; code that runs
    // during the static initialisation of another source file cannot count on that.
    static const std::string command;
    static const std::string completeStatus;
    explicit insAcousticCalStatusMsg_t(const quelt::nmeaFormat_t &format);
    // Field 2 holds either the calibration threshold or a status word such as "COMPLETE".
    bool decodeCalibrationThreshold(double &threshold) const;
    // Reads the same field as decodeCalibrationThreshold, so a caller that may meet either form
    // tries both and goes by the returned bools.
    bool decodeStatus(std::string &status) const;
};

class insAcousticErrorsMsg_t : public insMsg_t
{
public:
    static const std::string command;
    explicit insAcousticErrorsMsg_t(const quelt::nmeaFormat_t &format);
    // Angles are handed out in radians, as the matching writer takes them; that writer converts
    // them to degrees when it prints them.
    bool decodeAlignmentAttitudeError(double &radians) const;
    bool decodeInstabilityError(double &radians) const;
};

// The four beacon-list replies share their form: ids from field 2 on.
class insBeaconIdsMsg_t : public insMsg_t
{
public:
    // The ids up to the first missing or unreadable field, each as its low eight bits.
    std::vector<uint8_t> decodeIds() const;

protected:
    // Protected, so that only a concrete reply can be built. The derived class passes the type
    // that tells its list from the other three.
    insBeaconIdsMsg_t(deviceNmeaMsgType_t type, const quelt::nmeaFormat_t &format);
};

class insBeaconAcceptMsg_t : public insBeaconIdsMsg_t
{
public:
    static const std::string command;
    explicit insBeaconAcceptMsg_t(const quelt::nmeaFormat_t &format);
};

// Under this keyword insBeaconCalibratedWriter_t can send RESET as well as a query.
class insBeaconCalibratedMsg_t : public insBeaconIdsMsg_t
{
public:
    static const std::string command;
    explicit insBeaconCalibratedMsg_t(const quelt::nmeaFormat_t &format);
};

// Of the four lists this is the one whose ids can also be sent, through
// insBeaconListWriter_t::setIds.
class insBeaconListMsg_t : public insBeaconIdsMsg_t
{
public:
    static const std::string command;
    explicit insBeaconListMsg_t(const quelt::nmeaFormat_t &format);
};

class insBeaconRejectMsg_t : public insBeaconIdsMsg_t
{
public:
    static const std::string command;
    explicit insBeaconRejectMsg_t(const quelt::nmeaFormat_t &format);
};

class insBeaconInfoMsg_t : public insMsg_t
{
public:
    static const std::string command;
    static const std::string statusComplete;
    explicit insBeaconInfoMsg_t(const quelt::nmeaFormat_t &format);
    // Tells which beacon the other values belong to. insBeaconInfoWriter_t can name one beacon by
    // the same eight-bit id.
    bool decodeId(uint8_t &id) const;
    bool decodeLatitude(double &radians) const;
    bool decodeLongitude(double &radians) const;
    bool decodeDepth(double &depth) const;
    bool decodeTotalUncertainty(double &value) const;
    bool decodeUncertaintyX(double &value) const;
    bool decodeUncertaintyY(double &value) const;
    bool decodeUncertaintyZ(double &value) const;
    bool decodeStatus(std::string &status) const;
};

class insBeaconTypeMsg_t : public insMsg_t
{
public:
    static const std::string command;
    // Words for both directions: insBeaconTypeWriter_t::setType sends its argument unchanged, so
    // it should be given one of these strings rather than a respelled copy.
    static const std::string typeBEACON;
    static const std::string typeSHIP;
    explicit insBeaconTypeMsg_t(const quelt::nmeaFormat_t &format);
    bool decodeBeaconType(std::string &type) const;
};

class insDatumToAcousticLAMsg_t : public insMsg_t
{
public:
    static const std::string command;
    explicit insDatumToAcousticLAMsg_t(const quelt::nmeaFormat_t &format);
    // Forward, starboard and up is the order in which the writer numbers its slots, 0 to 2.
    bool decodeForward(double &value) const;
    bool decodeStarboard(double &value) const;
    bool decodeUp(double &value) const;
};

class insDatumToDeviceLAMsg_t : public insMsg_t
{
public:
    static const std::string command;
    explicit insDatumToDeviceLAMsg_t(const quelt::nmeaFormat_t &format);
    bool decodeForward(double &value) const;
    bool decodeStarboard(double &value) const;
    bool decodeUp(double &value) const;
    // The two uncertainties come after the lever arm, as slots 3 and 4 of the writer.
    bool decodeHorizontalUncertainty(double &value) const;
    bool decodeVerticalUncertainty(double &value) const;
};

// The two GPS lever-arm replies share their form: the GPS number, then the
// lever arm and its uncertainties.
class insGpsLeverArmMsg_t : public insMsg_t
{
public:
    bool decodeGpsNumber(unsigned &number) const;
    bool decodeForward(double &value) const;
    bool decodeStarboard(double &value) const;
    bool decodeUp(double &value) const;
    bool decodeHorizontalUncertainty(double &value) const;
    bool decodeVerticalUncertainty(double &value) const;

protected:
    // Protected for the same reason as in insBeaconIdsMsg_t: the two derived replies differ in
    // type and keyword, not in how their fields are read.
    insGpsLeverArmMsg_t(deviceNmeaMsgType_t type, const quelt::nmeaFormat_t &format);
};

// The writer for this keyword can only ask, if need be for one GPS number. Lever arms are set
// under the keyword of insDatumToGpsLAMsg_t.
class insDatumToGpsCalcLAMsg_t : public insGpsLeverArmMsg_t
{
public:
    static const std::string command;
    explicit insDatumToGpsCalcLAMsg_t(const quelt::nmeaFormat_t &format);
};

class insDatumToGpsLAMsg_t : public insGpsLeverArmMsg_t
{
public:
    static const std::string command;
    explicit insDatumToGpsLAMsg_t(const quelt::nmeaFormat_t &format);
};

class insDatumToOutputLAMsg_t : public insMsg_t
{
public:
    static const std::string command;
    explicit insDatumToOutputLAMsg_t(const quelt::nmeaFormat_t &format);
    // A number comes with the lever arm here too, but there are no uncertainties, so this reply
    // does not derive from insGpsLeverArmMsg_t.
    bool decodeOutputNumber(unsigned &number) const;
    bool decodeForward(double &value) const;
    bool decodeStarboard(double &value) const;
    bool decodeUp(double &value) const;
};

class insDeviceModelMsg_t : public insMsg_t
{
public:
    static const std::string command;
    explicit insDeviceModelMsg_t(const quelt::nmeaFormat_t &format);
    bool decodeModel(std::string &model) const;
};

class insDeviceSerialNoMsg_t : public insMsg_t
{
public:
    static const std::string command;
    explicit insDeviceSerialNoMsg_t(const quelt::nmeaFormat_t &format);
    // Handed out as a number, so leading zeros in the field are not kept.
    bool decodeSerialNumber(unsigned &number) const;
};

class insHwPnMsg_t : public insMsg_t
{
public:
    static const std::string command;
    explicit insHwPnMsg_t(const quelt::nmeaFormat_t &format);
    // The hardware part number.
    bool decodePartNumber(std::string &partNumber) const;
};

class insSwPnMsg_t : public insMsg_t
{
public:
    static const std::string command;
    explicit insSwPnMsg_t(const quelt::nmeaFormat_t &format);
    // The software part number.
    bool decodePartNumber(std::string &partNumber) const;
};

class insInputPortMsg_t : public insMsg_t
{
public:
    static const std::string command;
    // Input ports receive and output ports send, so each of the two port classes keeps its own
    // protocol words, even where a name occurs in both.
    static const std::string protoTcpServer;
    static const std::string protoUdpReceiver;
    explicit insInputPortMsg_t(const quelt::nmeaFormat_t &format);
    bool decodeChannelNumber(unsigned &channel) const;
    bool decodePort(uint16_t &port) const;
    bool decodeProtocol(std::string &protocol) const;
    bool decodeAddress(unsigned &address) const;
};

class insNetworkMsg_t : public insMsg_t
{
public:
    static const std::string command;
    explicit insNetworkMsg_t(const quelt::nmeaFormat_t &format);
    // The addresses come out as one integer each, not as dotted text; the writers print such
    // integers through quelt::ipAddress_t.
    bool decodeAddress(unsigned &address) const;
    bool decodeNetmask(unsigned &netmask) const;
    bool decodeGateway(unsigned &gateway) const;
    // Exactly twelve hexadecimal digits.
    bool decodeMac(uint64_t &mac) const;
};

class insOutputPortMsg_t : public insMsg_t
{
public:
    static const std::string command;
    static const std::string protoTcpServer;
    static const std::string protoUdpSender;
    explicit insOutputPortMsg_t(const quelt::nmeaFormat_t &format);
    bool decodeChannelNumber(unsigned &channel) const;
    bool decodePort(uint16_t &port) const;
    // The returned bool tells whether the flag could be read, and the flag itself is in enabled. A
    // port that is reported as disabled gives true with enabled set to false.
    bool decodeEnabled(bool &enabled) const;
    bool decodeProtocol(std::string &protocol) const;
    bool decodeAddress(unsigned &address) const;
};

class insOutputPortSentenceMsg_t : public insMsg_t
{
public:
    // One output sentence of a port and its rate in Hz (or rateOff / rateOn).
    struct sentenceInfo_t {
        std::string sentence;
        // Starts at zero so that a new entry does not hold an indeterminate number.
        double rate = 0.0;
    };

    static const std::string command;
    static const std::string off;
    static const std::string on;
    // Takes the place of a sentence name; insOutputSenIdWriter_t::setAllSentences sends it in that
    // slot.
    static const std::string all;
    static const std::string rateTypeHz;
    // Marker values that insOutputPortSentenceWriter_t compares with ==, so callers should pass
    // the constants themselves and not a computed near match.
    static const double rateOff;
    static const double rateOn;

    explicit insOutputPortSentenceMsg_t(const quelt::nmeaFormat_t &format);
    bool decodeChannelNumber(unsigned &channel) const;
    // Either one sentence with its rate in fields 4 and 5, or a list of
    // "name@rate" words in field 3; unreadable words are skipped.
    std::vector<sentenceInfo_t> decodeSentenceInfo() const;

private:
    // Meant for the one-sentence form, whose rate takes up two fields. In the list form each word
    // carries its own rate after the @, as in "GGA@10".
    bool decodeSingleSentenceRate(double &rate) const;
};

// In the list form a word such as "GPGGA" splits into the prefix "GP" and the name "GGA", so the
// map gets "GP" under "GGA". The map has room for one prefix per sentence name.
class insOutputSenIdMsg_t : public insMsg_t
{
public:
    static const std::string command;
    explicit insOutputSenIdMsg_t(const quelt::nmeaFormat_t &format);
    // A three-character sentence name.
    bool decodeSentence(std::string &sentence) const;
    bool decodePrefix(std::string &prefix) const;
    // Field 2 as words of talker prefix plus sentence name ("GPGGA"): each
    // stored under its name; true when at least one was stored.
    bool decodeAllPrefixes(std::map<std::string, std::string> &prefixes) const;
};

class insPowerStatusMsg_t : public insMsg_t
{
public:
    static const std::string command;
    static const std::string sourcePrimary;
    static const std::string sourceSecondary;
    explicit insPowerStatusMsg_t(const quelt::nmeaFormat_t &format);
    bool decodeSource(std::string &source) const;
    bool decodePrimaryVoltage(double &volts) const;
    bool decodeSecondaryVoltage(double &volts) const;
};

class insTrayMisalignmentsMsg_t : public insMsg_t
{
public:
    static const std::string command;
    explicit insTrayMisalignmentsMsg_t(const quelt::nmeaFormat_t &format);
    // Radians again, in the order pitch, roll, yaw that the writer uses for its slots 0 to 2.
    bool decodePitch(double &radians) const;
    bool decodeRoll(double &radians) const;
    bool decodeYaw(double &radians) const;
};

class insTrayOrientationMsg_t : public insMsg_t
{
public:
    static const std::string command;
    // The four words name directions; port is the side opposite starboard here, not a network
    // port.
    static const std::string forward;
    static const std::string aft;
    static const std::string starboard;
    static const std::string port;
    explicit insTrayOrientationMsg_t(const quelt::nmeaFormat_t &format);
    bool decodeOrientation(std::string &orientation) const;
};

class insVelocityMsg_t : public insMsg_t
{
public:
    static const std::string command;
    explicit insVelocityMsg_t(const quelt::nmeaFormat_t &format);
    bool decodeVelocity(double &velocity) const;
};

} // namespace tobrin
