/*
 * Turns the values of the "$PHINS" configuration replies into numbers, angles, addresses and text.
 * Each concrete class ties a keyword, which the factory uses as its lookup key, to a message type
 * passed up by the constructor. Most getters just pair a field index with a shared reader of
 * deviceNmeaMsg_t; the MAC address, the output sentence rates and the sentence prefixes are parsed
 * here. Indexes count the address as 0 and the keyword as 1, so values start at 2, and a changed
 * index silently reads a neighbouring value.
 */
#include "protocols/ins/insmsgs.h"

#include "base/common/hexdigit.h"
#include "decoding/framework/numberdecode.h"

namespace tobrin
{

namespace
{
// Hexadecimal digits of a MAC address as the device sends it.
constexpr std::string::size_type macDigits = 12;

// Words separated by runs of blanks (not through a stream, whose idea of a
// blank would follow the process locale).
std::vector<std::string> splitWords(const std::string &text)
{
    // Traced with "GGA@1Hz  ZDA@ON": the first word is 0 to 7, the search resumes at 7 and skips
    // two blanks, and the second word is 9 to 15, the end of the text. Empty or blank text gives
    // no words.
    std::vector<std::string> words;
    std::string::size_type pos = 0;
    while (pos < text.size()) {
        const std::string::size_type start = text.find_first_not_of(" \t", pos);
        // Happens when blanks trail the last word. Going on with npos as a start would make substr
        // throw.
        if (start == std::string::npos)
            break;
        std::string::size_type end = text.find_first_of(" \t", start);
        if (end == std::string::npos)
            end = text.size();
        words.push_back(text.substr(start, end - start));
        pos = end;
    }
    return words;
}

// "OFF", "ON", or a decimal number followed by "Hz" at the very end.
bool decodeWordRate(const std::string &text, double &rate)
{
    // Receives the part of a list word after its "@". The two words are compared before the text
    // is treated as a number with a unit.
    if (text == insOutputPortSentenceMsg_t::off) {
        rate = insOutputPortSentenceMsg_t::rateOff;
        return true;
    }
    if (text == insOutputPortSentenceMsg_t::on) {
        rate = insOutputPortSentenceMsg_t::rateOn;
        return true;
    }
    const std::string &hz = insOutputPortSentenceMsg_t::rateTypeHz;
    const std::string::size_type at = text.find(hz);
    // The first "Hz" must also be the end of the text. "5Hz" has it at 1 and 1 + 2 is the length
    // 3, so "5" is decoded; "5Hzx" and "5HzHz" are refused.
    if (at == std::string::npos || at + hz.size() != text.size())
        return false;
    return quelt::decode(text.substr(0, at), rate);
}
} // namespace

// Beacon lists.

insBeaconIdsMsg_t::insBeaconIdsMsg_t(deviceNmeaMsgType_t type, const quelt::nmeaFormat_t &format)
    : insMsg_t(type, format)
{
}

std::vector<uint8_t> insBeaconIdsMsg_t::decodeIds() const
{
    // Ids begin right after the keyword, so a reply with fields "$PHINS", "BEACONLIST", "3", "7"
    // gives 3 and 7. An empty result can mean either no ids or an unreadable first one.
    return decodeIdList(2);
}

// The four beacon list classes differ just in keyword and message type; the decoding is inherited.
// The type passed to the constructor and the command must belong together, since the factory
// selects by the command and callers see the type.
const std::string insBeaconAcceptMsg_t::command = "BEACONACCEPT";
insBeaconAcceptMsg_t::insBeaconAcceptMsg_t(const quelt::nmeaFormat_t &format)
    : insBeaconIdsMsg_t(BEACONACCEPT, format)
{
}

const std::string insBeaconCalibratedMsg_t::command = "BEACONCALIBRATED";
insBeaconCalibratedMsg_t::insBeaconCalibratedMsg_t(const quelt::nmeaFormat_t &format)
    : insBeaconIdsMsg_t(BEACONCALIBRATED, format)
{
}

const std::string insBeaconListMsg_t::command = "BEACONLIST";
insBeaconListMsg_t::insBeaconListMsg_t(const quelt::nmeaFormat_t &format)
    : insBeaconIdsMsg_t(BEACONLIST, format)
{
}

const std::string insBeaconRejectMsg_t::command = "BEACONREJECT";
insBeaconRejectMsg_t::insBeaconRejectMsg_t(const quelt::nmeaFormat_t &format)
    : insBeaconIdsMsg_t(BEACONREJECT, format)
{
}

// Acoustic calibration and errors.

const std::string insAcousticCalStatusMsg_t::command = "ACOUSTICCALSTATUS";
const std::string insAcousticCalStatusMsg_t::completeStatus = "COMPLETE";
insAcousticCalStatusMsg_t::insAcousticCalStatusMsg_t(const quelt::nmeaFormat_t &format)
    : insMsg_t(ACOUSTICCALSTATUS, format)
{
}
// Reads the same field as decodeStatus. While the field holds a number this succeeds; when it
// holds a word such as "COMPLETE" this returns false and decodeStatus gives the word.
bool insAcousticCalStatusMsg_t::decodeCalibrationThreshold(double &threshold) const
{
    return decodeNumber(2, threshold);
}
// Succeeds for a numeric field too, returning its digits as text, so success alone does not mean
// that the calibration is complete. Compare the text with completeStatus.
bool insAcousticCalStatusMsg_t::decodeStatus(std::string &status) const
{
    return decodeText(2, status);
}

const std::string insAcousticErrorsMsg_t::command = "ACOUSTICERRORS";
insAcousticErrorsMsg_t::insAcousticErrorsMsg_t(const quelt::nmeaFormat_t &format)
    : insMsg_t(ACOUSTICERRORS, format)
{
}
// The device sends both errors in degrees and the reader converts them, so 180 in the sentence
// becomes about 3.14159 here.
bool insAcousticErrorsMsg_t::decodeAlignmentAttitudeError(double &radians) const
{
    return decodeAngle(2, radians);
}
bool insAcousticErrorsMsg_t::decodeInstabilityError(double &radians) const
{
    return decodeAngle(3, radians);
}

// Beacon information and type.

const std::string insBeaconInfoMsg_t::command = "BEACONINFO";
const std::string insBeaconInfoMsg_t::statusComplete = "COMPLETE";
insBeaconInfoMsg_t::insBeaconInfoMsg_t(const quelt::nmeaFormat_t &format) : insMsg_t(BEACONINFO, format) {}
bool insBeaconInfoMsg_t::decodeId(uint8_t &id) const
{
    // The qualification is needed: the one-argument decodeId of this class hides the inherited
    // reader of the same name, and an unqualified call with an index would not compile.
    return deviceNmeaMsg_t::decodeId(2, id);
}
bool insBeaconInfoMsg_t::decodeLatitude(double &radians) const
{
    return decodeAngle(3, radians);
}
bool insBeaconInfoMsg_t::decodeLongitude(double &radians) const
{
    return decodeAngle(4, radians);
}
// Unlike latitude and longitude, the depth and the four uncertainties are handed on as sent,
// without conversion.
bool insBeaconInfoMsg_t::decodeDepth(double &depth) const
{
    return decodeNumber(5, depth);
}
bool insBeaconInfoMsg_t::decodeTotalUncertainty(double &value) const
{
    return decodeNumber(6, value);
}
bool insBeaconInfoMsg_t::decodeUncertaintyX(double &value) const
{
    return decodeNumber(7, value);
}
bool insBeaconInfoMsg_t::decodeUncertaintyY(double &value) const
{
    return decodeNumber(8, value);
}
bool insBeaconInfoMsg_t::decodeUncertaintyZ(double &value) const
{
    return decodeNumber(9, value);
}
bool insBeaconInfoMsg_t::decodeStatus(std::string &status) const
{
    return decodeText(10, status);
}

const std::string insBeaconTypeMsg_t::command = "BEACONTYPE";
const std::string insBeaconTypeMsg_t::typeBEACON = "BEACON";
const std::string insBeaconTypeMsg_t::typeSHIP = "SHIP";
insBeaconTypeMsg_t::insBeaconTypeMsg_t(const quelt::nmeaFormat_t &format) : insMsg_t(BEACONTYPE, format) {}
// Hands on whatever text stands in the field. It is not checked against typeBEACON and typeSHIP,
// so callers must expect other values.
bool insBeaconTypeMsg_t::decodeBeaconType(std::string &type) const
{
    return decodeText(2, type);
}

// Lever arms.

const std::string insDatumToAcousticLAMsg_t::command = "DATUMTOACOUSTICLA";
insDatumToAcousticLAMsg_t::insDatumToAcousticLAMsg_t(const quelt::nmeaFormat_t &format)
    : insMsg_t(DATUMTOACOUSTICLA, format)
{
}
// This lever arm and the one to the device have no number in front, so forward, starboard and up
// sit in fields 2, 3 and 4. The GPS and output replies start one field later.
bool insDatumToAcousticLAMsg_t::decodeForward(double &value) const
{
    return decodeNumber(2, value);
}
bool insDatumToAcousticLAMsg_t::decodeStarboard(double &value) const
{
    return decodeNumber(3, value);
}
bool insDatumToAcousticLAMsg_t::decodeUp(double &value) const
{
    return decodeNumber(4, value);
}

const std::string insDatumToDeviceLAMsg_t::command = "DATUMTODEVICELA";
insDatumToDeviceLAMsg_t::insDatumToDeviceLAMsg_t(const quelt::nmeaFormat_t &format)
    : insMsg_t(DATUMTODEVICELA, format)
{
}
bool insDatumToDeviceLAMsg_t::decodeForward(double &value) const
{
    return decodeNumber(2, value);
}
bool insDatumToDeviceLAMsg_t::decodeStarboard(double &value) const
{
    return decodeNumber(3, value);
}
bool insDatumToDeviceLAMsg_t::decodeUp(double &value) const
{
    return decodeNumber(4, value);
}
// The uncertainties follow the three components. If a sentence ends after field 4, both
// uncertainty getters return false while the components still decode.
bool insDatumToDeviceLAMsg_t::decodeHorizontalUncertainty(double &value) const
{
    return decodeNumber(5, value);
}
bool insDatumToDeviceLAMsg_t::decodeVerticalUncertainty(double &value) const
{
    return decodeNumber(6, value);
}

// Common base of the two GPS lever arm replies, which share one layout and differ in keyword and
// type. A change of an index here affects both.
insGpsLeverArmMsg_t::insGpsLeverArmMsg_t(deviceNmeaMsgType_t type, const quelt::nmeaFormat_t &format)
    : insMsg_t(type, format)
{
}
// The GPS number takes field 2 and pushes the components to 3, 4 and 5 and the uncertainties to 6
// and 7.
bool insGpsLeverArmMsg_t::decodeGpsNumber(unsigned &number) const
{
    return decodeUnsigned(2, number);
}
bool insGpsLeverArmMsg_t::decodeForward(double &value) const
{
    return decodeNumber(3, value);
}
bool insGpsLeverArmMsg_t::decodeStarboard(double &value) const
{
    return decodeNumber(4, value);
}
bool insGpsLeverArmMsg_t::decodeUp(double &value) const
{
    return decodeNumber(5, value);
}
bool insGpsLeverArmMsg_t::decodeHorizontalUncertainty(double &value) const
{
    return decodeNumber(6, value);
}
bool insGpsLeverArmMsg_t::decodeVerticalUncertainty(double &value) const
{
    return decodeNumber(7, value);
}

const std::string insDatumToGpsCalcLAMsg_t::command = "DATUMTOGPSCALCLA";
insDatumToGpsCalcLAMsg_t::insDatumToGpsCalcLAMsg_t(const quelt::nmeaFormat_t &format)
    : insGpsLeverArmMsg_t(DATUMTOGPSCALCLA, format)
{
}

const std::string insDatumToGpsLAMsg_t::command = "DATUMTOGPSLA";
insDatumToGpsLAMsg_t::insDatumToGpsLAMsg_t(const quelt::nmeaFormat_t &format)
    : insGpsLeverArmMsg_t(DATUMTOGPSLA, format)
{
}

const std::string insDatumToOutputLAMsg_t::command = "DATUMTOOUTPUTLA";
insDatumToOutputLAMsg_t::insDatumToOutputLAMsg_t(const quelt::nmeaFormat_t &format)
    : insMsg_t(DATUMTOOUTPUTLA, format)
{
}
// The output number comes first, as the GPS number does in the GPS replies, so the components are
// in 3, 4 and 5. This reply has no uncertainty getters.
bool insDatumToOutputLAMsg_t::decodeOutputNumber(unsigned &number) const
{
    return decodeUnsigned(2, number);
}
bool insDatumToOutputLAMsg_t::decodeForward(double &value) const
{
    return decodeNumber(3, value);
}
bool insDatumToOutputLAMsg_t::decodeStarboard(double &value) const
{
    return decodeNumber(4, value);
}
bool insDatumToOutputLAMsg_t::decodeUp(double &value) const
{
    return decodeNumber(5, value);
}

// Identity.

const std::string insDeviceModelMsg_t::command = "DEVICEMODEL";
insDeviceModelMsg_t::insDeviceModelMsg_t(const quelt::nmeaFormat_t &format) : insMsg_t(DEVICEMODEL, format) {}
bool insDeviceModelMsg_t::decodeModel(std::string &model) const
{
    return decodeText(2, model);
}

const std::string insDeviceSerialNoMsg_t::command = "DEVICESERIALNO";
insDeviceSerialNoMsg_t::insDeviceSerialNoMsg_t(const quelt::nmeaFormat_t &format)
    : insMsg_t(DEVICESERIALNO, format)
{
}
// Read as a decimal number, so a serial number containing letters fails and leading zeros are not
// kept.
bool insDeviceSerialNoMsg_t::decodeSerialNumber(unsigned &number) const
{
    return decodeUnsigned(2, number);
}

const std::string insHwPnMsg_t::command = "DEVICEHWPN";
insHwPnMsg_t::insHwPnMsg_t(const quelt::nmeaFormat_t &format) : insMsg_t(DEVICEHWPN, format) {}
// Kept as text, so letters, dashes and leading zeros of a part number survive. The software part
// number is handled the same way.
bool insHwPnMsg_t::decodePartNumber(std::string &partNumber) const
{
    return decodeText(2, partNumber);
}

const std::string insSwPnMsg_t::command = "DEVICESWPN";
insSwPnMsg_t::insSwPnMsg_t(const quelt::nmeaFormat_t &format) : insMsg_t(DEVICESWPN, format) {}
bool insSwPnMsg_t::decodePartNumber(std::string &partNumber) const
{
    return decodeText(2, partNumber);
}

// Ports and network.

const std::string insInputPortMsg_t::command = "INPUTPORT";
const std::string insInputPortMsg_t::protoTcpServer = "TCPServer";
const std::string insInputPortMsg_t::protoUdpReceiver = "UDPReceiver";
insInputPortMsg_t::insInputPortMsg_t(const quelt::nmeaFormat_t &format) : insMsg_t(INPUTPORT, format) {}
bool insInputPortMsg_t::decodeChannelNumber(unsigned &channel) const
{
    return decodeUnsigned(2, channel);
}
// Fails for numbers above 65535 instead of wrapping them.
bool insInputPortMsg_t::decodePort(uint16_t &port) const
{
    return decodePortNumber(3, port);
}
// Protocol and address are in fields 4 and 5 here, but in 5 and 6 of the output port reply, which
// has its enabled flag in field 4.
bool insInputPortMsg_t::decodeProtocol(std::string &protocol) const
{
    return decodeText(4, protocol);
}
bool insInputPortMsg_t::decodeAddress(unsigned &address) const
{
    return decodeIpv4(5, address);
}

const std::string insNetworkMsg_t::command = "NETWORK";
insNetworkMsg_t::insNetworkMsg_t(const quelt::nmeaFormat_t &format) : insMsg_t(NETWORK, format) {}
bool insNetworkMsg_t::decodeAddress(unsigned &address) const
{
    return decodeIpv4(2, address);
}
bool insNetworkMsg_t::decodeNetmask(unsigned &netmask) const
{
    return decodeIpv4(3, netmask);
}
bool insNetworkMsg_t::decodeGateway(unsigned &gateway) const
{
    return decodeIpv4(4, gateway);
}
bool insNetworkMsg_t::decodeMac(uint64_t &mac) const
{
    const quelt::nmeaField_t *f = field(5);
    // Demands exactly twelve characters, so a form with separators, 17 characters long, is
    // refused. Twelve hexadecimal digits are 48 bits and fit the 64-bit result.
    if (!f || f->size() != macDigits)
        return false;
    uint64_t value = 0;
    for (char c : f->toString()) {
        const int digit = zorvcommon::hexDigitValue(c);
        if (digit < 0)
            return false;
        // The first digit sent ends up highest: "1A" gives 1, then 1 * 16 + 10 = 26.
        value = value * 16 + static_cast<uint64_t>(digit);
    }
    // Written after the last digit has passed, so a bad character leaves the caller's value as it
    // was.
    mac = value;
    return true;
}

const std::string insOutputPortMsg_t::command = "OUTPUTPORT";
const std::string insOutputPortMsg_t::protoTcpServer = "TCPServer";
const std::string insOutputPortMsg_t::protoUdpSender = "UDPSender";
insOutputPortMsg_t::insOutputPortMsg_t(const quelt::nmeaFormat_t &format) : insMsg_t(OUTPUTPORT, format) {}
bool insOutputPortMsg_t::decodeChannelNumber(unsigned &channel) const
{
    return decodeUnsigned(2, channel);
}
bool insOutputPortMsg_t::decodePort(uint16_t &port) const
{
    return decodePortNumber(3, port);
}
// False as a return value means the field is missing or is neither "YES" nor "NO"; a disabled port
// returns true with enabled set to false.
bool insOutputPortMsg_t::decodeEnabled(bool &enabled) const
{
    const quelt::nmeaField_t *f = field(4);
    return f && decodeYesNo(*f, enabled);
}
bool insOutputPortMsg_t::decodeProtocol(std::string &protocol) const
{
    return decodeText(5, protocol);
}
bool insOutputPortMsg_t::decodeAddress(unsigned &address) const
{
    return decodeIpv4(6, address);
}

const std::string insOutputPortSentenceMsg_t::command = "OUTPUTPORTSENTENCE";
const std::string insOutputPortSentenceMsg_t::off = "OFF";
const std::string insOutputPortSentenceMsg_t::on = "ON";
const std::string insOutputPortSentenceMsg_t::all = "ALL";
const std::string insOutputPortSentenceMsg_t::rateTypeHz = "Hz";
const double insOutputPortSentenceMsg_t::rateOff = 0.0;
// A marker for a sentence that is on without a stated rate, not a frequency. Test for it before
// dividing by a rate or comparing rates; rateOff is 0 and needs the same care in a division.
const double insOutputPortSentenceMsg_t::rateOn = -1.0;

insOutputPortSentenceMsg_t::insOutputPortSentenceMsg_t(const quelt::nmeaFormat_t &format)
    : insMsg_t(OUTPUTPORTSENTENCE, format)
{
}
bool insOutputPortSentenceMsg_t::decodeChannelNumber(unsigned &channel) const
{
    return decodeUnsigned(2, channel);
}

// Serves the layout with one sentence, where field 3 names it, field 4 has the rate or a word, and
// field 5 has the unit of a numeric rate.
bool insOutputPortSentenceMsg_t::decodeSingleSentenceRate(double &rate) const
{
    const quelt::nmeaField_t *value = field(4);
    if (!value)
        return false;
    double number = 0.0;
    // A number is tried first and then commits the result to the unit: "5" with "Hz" gives 5.0,
    // while "5" with a missing or different unit fails without trying the words below. The
    // caller's rate is written after the unit has been accepted.
    if (value->decode(number)) {
        const quelt::nmeaField_t *unit = field(5);
        if (!unit || *unit != rateTypeHz)
            return false;
        rate = number;
        return true;
    }
    // Without a number, the field must be exactly "OFF" or "ON", and field 5 is not looked at.
    if (*value == off) {
        rate = rateOff;
        return true;
    }
    if (*value == on) {
        rate = rateOn;
        return true;
    }
    return false;
}

// Handles two layouts, told apart by the number of words in field 3. One word takes its rate from
// the following fields; several words carry their own rates after an "@". The result is empty when
// the field is missing or no rate can be read.
std::vector<insOutputPortSentenceMsg_t::sentenceInfo_t> insOutputPortSentenceMsg_t::decodeSentenceInfo() const
{
    std::vector<sentenceInfo_t> result;
    const quelt::nmeaField_t *list = field(3);
    if (!list)
        return result;
    const std::vector<std::string> words = splitWords(list->toString());
    if (words.size() == 1) {
        sentenceInfo_t info;
        if (decodeSingleSentenceRate(info.rate)) {
            info.sentence = list->toString();
            result.push_back(info);
        }
        return result;
    }
    for (const std::string &word : words) {
        const std::string::size_type at = word.find('@');
        sentenceInfo_t info;
        // A word without "@" or with an unreadable rate is dropped and the rest are kept: "GGA@1Hz
        // ZDA@ON VTG" gives GGA at 1.0 and ZDA at -1.0. The npos test must come first, because
        // npos + 1 wraps to 0 and the whole word would be taken for a rate.
        if (at == std::string::npos || !decodeWordRate(word.substr(at + 1), info.rate))
            continue;
        info.sentence = word.substr(0, at);
        result.push_back(info);
    }
    return result;
}

const std::string insOutputSenIdMsg_t::command = "OUTPUTSENID";
insOutputSenIdMsg_t::insOutputSenIdMsg_t(const quelt::nmeaFormat_t &format) : insMsg_t(OUTPUTSENID, format) {}
bool insOutputSenIdMsg_t::decodeSentence(std::string &sentence) const
{
    const quelt::nmeaField_t *f = field(2);
    // A bare sentence name has three characters, and its prefix is then in field 3. Longer text in
    // field 2 is the list layout, which decodeAllPrefixes reads.
    if (!f || f->size() != 3)
        return false;
    sentence = f->toString();
    return true;
}
bool insOutputSenIdMsg_t::decodePrefix(std::string &prefix) const
{
    return decodeText(3, prefix);
}
// Reads prefixes joined to their sentence names: "GPGGA INZDA" adds GGA with "GP" and ZDA with
// "IN". Returns true if at least one pair was stored.
bool insOutputSenIdMsg_t::decodeAllPrefixes(std::map<std::string, std::string> &prefixes) const
{
    const quelt::nmeaField_t *f = field(2);
    if (!f)
        return false;
    bool stored = false;
    for (const std::string &word : splitWords(f->toString())) {
        // Three characters or fewer leave no room for a prefix, so the single layout yields false
        // here. The test also keeps the subtraction below from wrapping for shorter words.
        if (word.size() <= 3)
            continue;
        const std::string::size_type split = word.size() - 3;
        // A sentence named twice keeps its last prefix. The caller's map is not cleared, so
        // entries from earlier replies stay unless they are overwritten.
        prefixes[word.substr(split)] = word.substr(0, split);
        stored = true;
    }
    return stored;
}

// Power and tray.

const std::string insPowerStatusMsg_t::command = "POWERSTATUS";
const std::string insPowerStatusMsg_t::sourcePrimary = "PRIMARY";
const std::string insPowerStatusMsg_t::sourceSecondary = "SECONDARY";
insPowerStatusMsg_t::insPowerStatusMsg_t(const quelt::nmeaFormat_t &format) : insMsg_t(POWERSTATUS, format) {}
// The text is not checked against sourcePrimary and sourceSecondary. The two voltages have fields
// of their own and can be read whichever source is named.
bool insPowerStatusMsg_t::decodeSource(std::string &source) const
{
    return decodeText(2, source);
}
bool insPowerStatusMsg_t::decodePrimaryVoltage(double &volts) const
{
    return decodeNumber(3, volts);
}
bool insPowerStatusMsg_t::decodeSecondaryVoltage(double &volts) const
{
    return decodeNumber(4, volts);
}

const std::string insTrayMisalignmentsMsg_t::command = "TRAYMISALIGNMENTS";
insTrayMisalignmentsMsg_t::insTrayMisalignmentsMsg_t(const quelt::nmeaFormat_t &format)
    : insMsg_t(TRAYMISALIGNMENTS, format)
{
}
// The order in the sentence is pitch, roll, yaw, with pitch first. The three are sent in degrees
// and returned in radians.
bool insTrayMisalignmentsMsg_t::decodePitch(double &radians) const
{
    return decodeAngle(2, radians);
}
bool insTrayMisalignmentsMsg_t::decodeRoll(double &radians) const
{
    return decodeAngle(3, radians);
}
bool insTrayMisalignmentsMsg_t::decodeYaw(double &radians) const
{
    return decodeAngle(4, radians);
}

const std::string insTrayOrientationMsg_t::command = "TRAYORIENTATION";
const std::string insTrayOrientationMsg_t::forward = "FORWARD";
const std::string insTrayOrientationMsg_t::aft = "AFT";
const std::string insTrayOrientationMsg_t::starboard = "STARBOARD";
const std::string insTrayOrientationMsg_t::port = "PORT";
insTrayOrientationMsg_t::insTrayOrientationMsg_t(const quelt::nmeaFormat_t &format)
    : insMsg_t(TRAYORIENTATION, format)
{
}
// Any text is returned as it stands, so callers compare it with the four constants above and must
// handle a value that matches none.
bool insTrayOrientationMsg_t::decodeOrientation(std::string &orientation) const
{
    return decodeText(2, orientation);
}

const std::string insVelocityMsg_t::command = "VELOCITY";
insVelocityMsg_t::insVelocityMsg_t(const quelt::nmeaFormat_t &format) : insMsg_t(VELOCITY, format) {}
// Passed on as the device sent it, with its sign and without any change of unit.
bool insVelocityMsg_t::decodeVelocity(double &velocity) const
{
    return decodeNumber(2, velocity);
}

} // namespace tobrin
