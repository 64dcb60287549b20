/*
 * Builds the contents of the commands sent to the device. Setters only store a value and mark it
 * as set; writeInsContents later prints the stored state to a stream, and commandString names the
 * keyword, mostly taken from the matching reply class. Most writers print readCommand when they
 * are to ask instead of set. Fields are told apart by position, so an unset field in the middle is
 * left empty between its commas. Writing is const and clears nothing, so a writer can be used
 * again and repeats its last state until a setter changes it.
 */
#include "protocols/ins/inswriters.h"

#include "decoding/framework/fieldmask.h"
#include "decoding/framework/ipaddress.h"
#include "protocols/ins/devicenmeamsg.h"
#include "protocols/ins/insmsgs.h"

#include <cmath>
#include <iomanip>

namespace tobrin
{

namespace
{
using quelt::isSet;

// The wrapper picks the stream operator for addresses; the bare uint32_t would come out as one
// plain decimal number.
void writeAddress(std::ostream &os, uint32_t address)
{
    os << quelt::ipAddress_t(address);
}
} // namespace

// Read-only commands.

void insReadOnlyWriter_t::writeInsContents(std::ostream &os) const
{
    // Depends on no state, so the writers of this section need to supply only their keyword.
    os << readCommand;
}

// Returns a reference to the reply class's static string, so a command and its reply cannot drift
// apart in spelling, and the reference stays valid after the writer is gone.
const std::string &insAcousticCalStatusWriter_t::commandString() const
{
    return insAcousticCalStatusMsg_t::command;
}
const std::string &insBeaconAcceptWriter_t::commandString() const
{
    return insBeaconAcceptMsg_t::command;
}
const std::string &insBeaconRejectWriter_t::commandString() const
{
    return insBeaconRejectMsg_t::command;
}
const std::string &insDeviceModelWriter_t::commandString() const
{
    return insDeviceModelMsg_t::command;
}
const std::string &insDeviceSerialNoWriter_t::commandString() const
{
    return insDeviceSerialNoMsg_t::command;
}
const std::string &insHwPnWriter_t::commandString() const
{
    return insHwPnMsg_t::command;
}
const std::string &insPowerStatusWriter_t::commandString() const
{
    return insPowerStatusMsg_t::command;
}
const std::string &insSwPnWriter_t::commandString() const
{
    return insSwPnMsg_t::command;
}

// Acoustic errors.

insValueListWriter_t::insValueListWriter_t(unsigned count, bool angles) : count_(count), angles_(angles) {}
// Bit number index in set_ records that the slot holds a value, so that 0.0 can be sent like any
// other number. The index must be below the count given to the constructor, because it is not
// checked here and the writing loop stops at that count.
void insValueListWriter_t::setValue(unsigned index, double value)
{
    values_[index] = value;
    set_ |= 1u << index;
}
void insValueListWriter_t::setQuery()
{
    // Only the marks are cleared. The old numbers stay in values_ but are not printed until their
    // slot is set again.
    set_ = 0;
}
void insValueListWriter_t::writeInsContents(std::ostream &os) const
{
    // With no slot set there is nothing to send, so the command becomes a query. This also makes a
    // query the result after setQuery.
    if (set_ == 0) {
        os << readCommand;
        return;
    }
    // A comma goes before each slot but the first, whether the slot is set or not, so a value
    // keeps its position. With three slots and only slot 1 set to 2.5, the loop prints ",2.5,".
    for (unsigned i = 0; i < count_; ++i) {
        if (i)
            os << ',';
        // Callers store angles in radians, and the conversion happens only here: with angles_
        // true, a stored pi/2 is printed as 90. Other values go out as they were given.
        if (isSet(set_, 1u << i))
            os << (angles_ ? toDegrees(values_[i]) : values_[i]);
    }
}

// The count must cover the highest index used by the setters below, and true marks the values as
// angles.
insAcousticErrorsWriter_t::insAcousticErrorsWriter_t() : insValueListWriter_t(2, true) {}
const std::string &insAcousticErrorsWriter_t::commandString() const
{
    return insAcousticErrorsMsg_t::command;
}
void insAcousticErrorsWriter_t::setAlignmentAttitudeError(double radians)
{
    setValue(0, radians);
}
void insAcousticErrorsWriter_t::setInstabilityError(double radians)
{
    setValue(1, radians);
}

// Beacons.

const std::string &insBeaconCalibratedWriter_t::commandString() const
{
    return insBeaconCalibratedMsg_t::command;
}
void insBeaconCalibratedWriter_t::setQuery()
{
    reset_ = false;
}
void insBeaconCalibratedWriter_t::setReset()
{
    // Stays in force after writing; without a call to setQuery the next command from this writer
    // would be a reset again.
    reset_ = true;
}
void insBeaconCalibratedWriter_t::writeInsContents(std::ostream &os) const
{
    // c_str() gives both branches the type const char pointer, so no temporary string is made for
    // the choice. The pointer is used at once, while readCommand still owns the text.
    os << (reset_ ? "RESET" : readCommand.c_str());
}

const std::string &insBeaconInfoWriter_t::commandString() const
{
    return insBeaconInfoMsg_t::command;
}
void insBeaconInfoWriter_t::setId(uint8_t id)
{
    // The separate flag keeps id 0 usable as an ordinary id.
    id_ = id;
    idSet_ = true;
}
void insBeaconInfoWriter_t::writeInsContents(std::ostream &os) const
{
    // This command is always a query, and the id only narrows it. The cast below matters because a
    // uint8_t is streamed as a character: id 65 would come out as "A" instead of "65".
    os << readCommand;
    if (idSet_)
        os << ',' << static_cast<unsigned>(id_);
}

struct insBeaconListWriter_t::private_t {
    // A new writer asks for the list until setIds is called.
    bool query = true;
    std::vector<uint8_t> ids;
};

insBeaconListWriter_t::insBeaconListWriter_t() : d(new private_t) {}
// Makes its own private_t, so that a later setIds on one writer does not change the other.
insBeaconListWriter_t::insBeaconListWriter_t(const insBeaconListWriter_t &other)
    : insMsgWriter_t(other), d(new private_t(*other.d))
{
}
insBeaconListWriter_t &insBeaconListWriter_t::operator=(const insBeaconListWriter_t &other)
{
    // Copies the contents into the private_t this writer already has instead of taking over the
    // pointer, so the two writers stay independent. Self-assignment has nothing to copy.
    if (this != &other)
        *d = *other.d;
    return *this;
}
// Defaulted after the definition of private_t, since a smart pointer needs the complete type to
// delete what it owns.
insBeaconListWriter_t::~insBeaconListWriter_t() = default;

const std::string &insBeaconListWriter_t::commandString() const
{
    return insBeaconListMsg_t::command;
}
void insBeaconListWriter_t::setQuery()
{
    // The ids are kept but ignored while query is true.
    d->query = true;
}
void insBeaconListWriter_t::setIds(const std::vector<uint8_t> &ids)
{
    // An empty list also ends the query state: the contents are then empty, which is not the same
    // as asking for the list.
    d->ids = ids;
    d->query = false;
}
void insBeaconListWriter_t::writeInsContents(std::ostream &os) const
{
    if (d->query) {
        os << readCommand;
        return;
    }
    // Ids 3 and 7 give "3,7". The cast keeps them from being streamed as characters.
    for (std::size_t i = 0; i < d->ids.size(); ++i)
        os << (i ? "," : "") << static_cast<unsigned>(d->ids[i]);
}

const std::string &insBeaconTypeWriter_t::commandString() const
{
    return insBeaconTypeMsg_t::command;
}
void insBeaconTypeWriter_t::setType(const std::string &type)
{
    type_ = type;
    typeSet_ = true;
}
void insBeaconTypeWriter_t::writeInsContents(std::ostream &os) const
{
    os << (typeSet_ ? type_ : readCommand);
}

// Lever arms.

insDatumToAcousticLAWriter_t::insDatumToAcousticLAWriter_t() : insValueListWriter_t(3, false) {}
const std::string &insDatumToAcousticLAWriter_t::commandString() const
{
    return insDatumToAcousticLAMsg_t::command;
}
// Slots 0 to 2 fix the order forward, starboard, up. The base class was built with angles off, so
// the numbers are printed without conversion.
void insDatumToAcousticLAWriter_t::setForward(double value)
{
    setValue(0, value);
}
void insDatumToAcousticLAWriter_t::setStarboard(double value)
{
    setValue(1, value);
}
void insDatumToAcousticLAWriter_t::setUp(double value)
{
    setValue(2, value);
}

// Three lever-arm values and two uncertainties. If only forward is set, to 1.5, the contents are
// "1.5,,,,": the four empty slots still get their commas.
insDatumToDeviceLAWriter_t::insDatumToDeviceLAWriter_t() : insValueListWriter_t(5, false) {}
const std::string &insDatumToDeviceLAWriter_t::commandString() const
{
    return insDatumToDeviceLAMsg_t::command;
}
void insDatumToDeviceLAWriter_t::setForward(double value)
{
    setValue(0, value);
}
void insDatumToDeviceLAWriter_t::setStarboard(double value)
{
    setValue(1, value);
}
void insDatumToDeviceLAWriter_t::setUp(double value)
{
    setValue(2, value);
}
void insDatumToDeviceLAWriter_t::setHorizontalUncertainty(double value)
{
    setValue(3, value);
}
void insDatumToDeviceLAWriter_t::setVerticalUncertainty(double value)
{
    setValue(4, value);
}

const std::string &insDatumToGpsCalcLAWriter_t::commandString() const
{
    return insDatumToGpsCalcLAMsg_t::command;
}
void insDatumToGpsCalcLAWriter_t::setGpsNumber(unsigned number)
{
    number_ = number;
    numberSet_ = true;
}
void insDatumToGpsCalcLAWriter_t::writeInsContents(std::ostream &os) const
{
    // Calculated values can only be read, so readCommand is always printed. With GPS number 2 it
    // is followed by ",2"; without a number it stands alone.
    os << readCommand;
    if (numberSet_)
        os << ',' << number_;
}

const std::string &insDatumToGpsLAWriter_t::commandString() const
{
    return insDatumToGpsLAMsg_t::command;
}
void insDatumToGpsLAWriter_t::setQuery(bool query)
{
    // Changes only the form of the command; the number and values set so far keep their marks.
    query_ = query;
}
void insDatumToGpsLAWriter_t::setGpsNumber(unsigned number)
{
    number_ = number;
    // Each setter of this writer ORs in its own bit, so the setters can be called in any order and
    // a value of zero still counts as set.
    set_ |= numberBit;
}
void insDatumToGpsLAWriter_t::setForward(double value)
{
    forward_ = value;
    set_ |= forwardBit;
}
void insDatumToGpsLAWriter_t::setStarboard(double value)
{
    starboard_ = value;
    set_ |= starboardBit;
}
void insDatumToGpsLAWriter_t::setUp(double value)
{
    up_ = value;
    set_ |= upBit;
}
void insDatumToGpsLAWriter_t::setHorizontalUncertainty(double value)
{
    horizontal_ = value;
    set_ |= horizontalBit;
}
void insDatumToGpsLAWriter_t::setVerticalUncertainty(double value)
{
    vertical_ = value;
    set_ |= verticalBit;
}
void insDatumToGpsLAWriter_t::writeInsContents(std::ostream &os) const
{
    // Passes each value together with its mark, in the order of the reply: number, lever arm,
    // uncertainties. Reordering the pairs would put values into the wrong fields. The test set_ !=
    // 0 includes the number's bit, so it is true even if the number is all that was set.
    writeNumberedList(os, query_, isSet(set_, numberBit), number_, set_ != 0,
                      {{isSet(set_, forwardBit), forward_},
                       {isSet(set_, starboardBit), starboard_},
                       {isSet(set_, upBit), up_},
                       {isSet(set_, horizontalBit), horizontal_},
                       {isSet(set_, verticalBit), vertical_}});
}

const std::string &insDatumToOutputLAWriter_t::commandString() const
{
    return insDatumToOutputLAMsg_t::command;
}
void insDatumToOutputLAWriter_t::setQuery(bool query)
{
    query_ = query;
}
void insDatumToOutputLAWriter_t::setOutputNumber(unsigned number)
{
    number_ = number;
    set_ |= numberBit;
}
void insDatumToOutputLAWriter_t::setForward(double value)
{
    forward_ = value;
    set_ |= forwardBit;
}
void insDatumToOutputLAWriter_t::setStarboard(double value)
{
    starboard_ = value;
    set_ |= starboardBit;
}
void insDatumToOutputLAWriter_t::setUp(double value)
{
    up_ = value;
    set_ |= upBit;
}
void insDatumToOutputLAWriter_t::writeInsContents(std::ostream &os) const
{
    // The same call as for the GPS lever arm, but with three pairs, as an output has no
    // uncertainties.
    writeNumberedList(os, query_, isSet(set_, numberBit), number_, set_ != 0,
                      {{isSet(set_, forwardBit), forward_},
                       {isSet(set_, starboardBit), starboard_},
                       {isSet(set_, upBit), up_}});
}

// Ports.

void insPortWriter_t::setQuery(bool query)
{
    // Leaves set_ alone, so a channel number set before or after this call is used by the query.
    query_ = query;
}
void insPortWriter_t::setChannelNumber(unsigned channel)
{
    channel_ = channel;
    set_ |= channelBit;
}
void insPortWriter_t::setPort(uint16_t port)
{
    port_ = port;
    set_ |= portBit;
}
void insPortWriter_t::setProtocol(const std::string &protocol)
{
    protocol_ = protocol;
    set_ |= protocolBit;
}
void insPortWriter_t::setAddress(uint32_t address)
{
    // Address 0 is marked as set too. What it means is left to the derived writer: the input port
    // omits it, the output port prints it.
    address_ = address;
    set_ |= addressBit;
}
// Prints the query if one is wanted and tells the caller by true that the contents are finished.
// Only the channel can narrow a query, so port, protocol and address are ignored here; channel 3
// gives readCommand followed by ",3".
bool insPortWriter_t::writeQueryForm(std::ostream &os) const
{
    if (!query_)
        return false;
    os << readCommand;
    if (isSet(channelBit))
        os << ',' << channel_;
    return true;
}
const std::string &insInputPortWriter_t::commandString() const
{
    return insInputPortMsg_t::command;
}
void insInputPortWriter_t::writeInsContents(std::ostream &os) const
{
    // The order of the two tests matters. writeQueryForm prints as a side effect and must run
    // first, or a query with no channel set would come out empty. When it returns false and
    // nothing is set, the contents stay empty.
    if (writeQueryForm(os) || set_ == 0)
        return;
    // Channel, port and protocol have fixed places, so both commas are printed in any case:
    // channel 1 and port 5000 without a protocol give "1,5000,".
    if (isSet(channelBit))
        os << channel_;
    os << ',';
    if (isSet(portBit))
        os << port_;
    os << ',';
    if (isSet(protocolBit))
        os << protocol_;
    // An input port without a peer address listens to anyone.
    if (isSet(addressBit) && address_ != 0) {
        os << ',';
        writeAddress(os, address_);
    }
}

const std::string &insOutputPortWriter_t::commandString() const
{
    return insOutputPortMsg_t::command;
}
void insOutputPortWriter_t::setEnabled(bool enabled)
{
    enabled_ = enabled;
    set_ |= enabledBit;
}
void insOutputPortWriter_t::writeInsContents(std::ostream &os) const
{
    // Tests in the same order as the input port, for the same reason.
    if (writeQueryForm(os) || set_ == 0)
        return;
    // The enabled flag stands between the port and the protocol.
    if (isSet(channelBit))
        os << channel_;
    os << ',';
    if (isSet(portBit))
        os << port_;
    os << ',';
    if (isSet(enabledBit))
        os << (enabled_ ? deviceNmeaMsg_t::yesString : deviceNmeaMsg_t::noString);
    os << ',';
    if (isSet(protocolBit))
        os << protocol_;
    // Unlike the input port, this comma is always printed and address 0 is not dropped, so the
    // contents always have five fields. With only channel 2 set they are "2,,,,".
    os << ',';
    if (isSet(addressBit))
        writeAddress(os, address_);
}

const std::string &insOutputPortSentenceWriter_t::commandString() const
{
    return insOutputPortSentenceMsg_t::command;
}
void insOutputPortSentenceWriter_t::setQuery(bool query)
{
    query_ = query;
    // Happens for false as well as for true, so setRate must be called after setQuery or its rate
    // is lost. Channel and sentence survive the call.
    set_ &= ~rateBit;
}
void insOutputPortSentenceWriter_t::setChannelNumber(unsigned channel)
{
    channel_ = channel;
    set_ |= channelBit;
}
void insOutputPortSentenceWriter_t::setSentence(const std::string &sentence)
{
    sentence_ = sentence;
    set_ |= sentenceBit;
}
void insOutputPortSentenceWriter_t::setRate(double rate)
{
    rate_ = rate;
    set_ |= rateBit;
}
void insOutputPortSentenceWriter_t::writeInsContents(std::ostream &os) const
{
    // A query puts readCommand in front and then goes on with the same channel and sentence
    // fields, so channel 1 and sentence "GGA" add ",1,GGA". With nothing set it ends early, before
    // a trailing comma.
    if (query_) {
        os << readCommand;
        if (set_ == 0)
            return;
        os << ',';
    }
    if (isSet(set_, channelBit))
        os << channel_;
    // A rate needs this comma even without a sentence, because the sentence field must then stay
    // as an empty place. Channel 1 with rate 10 and no sentence starts as "1,,10".
    if (isSet(set_, sentenceBit) || isSet(set_, rateBit))
        os << ',';
    if (isSet(set_, sentenceBit))
        os << sentence_;
    if (!isSet(set_, rateBit))
        return;
    os << ',';
    // The markers are tested before the number is printed. Exact comparison works because setRate
    // stores the double unchanged. Off goes out as a word, but on goes out as the digit 1, and
    // both are followed by the rate type like a real rate.
    if (rate_ == insOutputPortSentenceMsg_t::rateOff) {
        os << insOutputPortSentenceMsg_t::off;
    } else if (rate_ == insOutputPortSentenceMsg_t::rateOn) {
        os << '1';
    } else {
        // A rate reads best in general notation ("10", "0.5").
        os.unsetf(std::ios_base::floatfield);
        os << rate_;
    }
    os << ',' << insOutputPortSentenceMsg_t::rateTypeHz;
}

const std::string &insOutputSenIdWriter_t::commandString() const
{
    return insOutputSenIdMsg_t::command;
}
void insOutputSenIdWriter_t::setQuery(bool query)
{
    query_ = query;
    // A query carries no prefix, so an earlier one is dropped and will not reappear after
    // setQuery(false). Passing false leaves the prefix as it is.
    if (query)
        prefixSet_ = false;
}
void insOutputSenIdWriter_t::setSentence(const std::string &sentence)
{
    sentence_ = sentence;
    sentenceSet_ = true;
}
void insOutputSenIdWriter_t::setAllSentences()
{
    // The word for all sentences travels in the ordinary sentence field, so it replaces a sentence
    // set earlier and is replaced by one set later.
    setSentence(insOutputPortSentenceMsg_t::all);
}
void insOutputSenIdWriter_t::setPrefix(const std::string &prefix)
{
    prefix_ = prefix;
    prefixSet_ = true;
}
void insOutputSenIdWriter_t::writeInsContents(std::ostream &os) const
{
    if (query_) {
        os << readCommand;
        if (sentenceSet_)
            os << ',' << sentence_;
        return;
    }
    // Sentence "GGA" with prefix "GP" gives "GGA,GP". A prefix alone keeps its comma and so its
    // place as the second field.
    if (sentenceSet_)
        os << sentence_;
    if (prefixSet_)
        os << ',' << prefix_;
}

// Position, mode and network.

const std::string insLatitudeWriter_t::command = "LATITUDE";
// This keyword and that of insModeWriter_t belong to the writers themselves, since insmsgs.h has
// no reply class for them.
const std::string &insLatitudeWriter_t::commandString() const
{
    return command;
}
void insLatitudeWriter_t::setLatitude(double radians)
{
    latitude_ = radians;
    latitudeSet_ = true;
}
void insLatitudeWriter_t::writeInsContents(std::ostream &os) const
{
    // There is no query form here: without a latitude the contents stay empty.
    if (!latitudeSet_)
        return;
    // The sign moves into the letter, so the number itself is never negative: -pi/4 gives
    // "45,S,D". Zero counts as north.
    os << std::fabs(toDegrees(latitude_)) << ',' << (latitude_ >= 0.0 ? 'N' : 'S') << ",D";
}

const std::string insModeWriter_t::command = "INSMODE";
const std::string insModeWriter_t::restartCommand = "RESTART";
const std::string &insModeWriter_t::commandString() const
{
    return command;
}
void insModeWriter_t::setRestart()
{
    restart_ = true;
}
void insModeWriter_t::writeInsContents(std::ostream &os) const
{
    // Restart is the only mode this writer can send; until setRestart is called it prints nothing.
    if (restart_)
        os << restartCommand;
}

const std::string insNetworkWriter_t::addressKeyword = "IPADDR";
const std::string insNetworkWriter_t::netmaskKeyword = "NETMASK";
const std::string insNetworkWriter_t::gatewayKeyword = "GATEWAY";
const std::string insNetworkWriter_t::macKeyword = "MAC";

const std::string &insNetworkWriter_t::commandString() const
{
    return insNetworkMsg_t::command;
}
void insNetworkWriter_t::setAddress(uint32_t address)
{
    // All setters share one item_ and one value_, so the last call wins and a command carries a
    // single item. To change both address and netmask, write the command once after each setter.
    item_ = item_t::address;
    value_ = address;
}
void insNetworkWriter_t::setNetmask(uint32_t netmask)
{
    item_ = item_t::netmask;
    value_ = netmask;
}
void insNetworkWriter_t::setGateway(uint32_t gateway)
{
    item_ = item_t::gateway;
    value_ = gateway;
}
void insNetworkWriter_t::setMac(uint32_t mac)
{
    // Only the low 24 bits are sent, although the whole number is stored.
    item_ = item_t::mac;
    value_ = mac;
}
void insNetworkWriter_t::setQuery()
{
    item_ = item_t::none;
}
void insNetworkWriter_t::writeInsContents(std::ostream &os) const
{
    // There is no default branch, so a new item_t value needs its own case here, or its command
    // would have empty contents.
    switch (item_) {
    case item_t::none:
        os << readCommand;
        break;
    case item_t::address:
        os << addressKeyword << ',';
        writeAddress(os, value_);
        break;
    case item_t::netmask:
        os << netmaskKeyword << ',';
        writeAddress(os, value_);
        break;
    case item_t::gateway:
        os << gatewayKeyword << ',';
        writeAddress(os, value_);
        break;
    case item_t::mac: {
        // The base, case and fill go back afterwards, so that numbers the
        // caller writes next on the same stream stay decimal.
        const std::ios_base::fmtflags flags = os.flags();
        const char fill = os.fill();
        // The width holds only for the next item written, so setw has to come after the keyword
        // and comma, directly before the number. The mask keeps the result at exactly six digits:
        // 0xFF0012AB is cut to 0x0012AB and printed as "0012AB".
        os << macKeyword << ',' << std::hex << std::uppercase << std::setfill('0') << std::setw(6)
           << (value_ & 0xFFFFFFu);
        os.flags(flags);
        os.fill(fill);
        break;
    }
    }
}

// Tray and velocity.

insTrayMisalignmentsWriter_t::insTrayMisalignmentsWriter_t() : insValueListWriter_t(3, true) {}
const std::string &insTrayMisalignmentsWriter_t::commandString() const
{
    return insTrayMisalignmentsMsg_t::command;
}
// The slots fix the order pitch, roll, yaw, and the base class converts the radians to degrees.
void insTrayMisalignmentsWriter_t::setPitch(double radians)
{
    setValue(0, radians);
}
void insTrayMisalignmentsWriter_t::setRoll(double radians)
{
    setValue(1, radians);
}
void insTrayMisalignmentsWriter_t::setYaw(double radians)
{
    setValue(2, radians);
}

const std::string &insTrayOrientationWriter_t::commandString() const
{
    return insTrayOrientationMsg_t::command;
}
void insTrayOrientationWriter_t::setOrientation(const std::string &orientation)
{
    orientation_ = orientation;
    orientationSet_ = true;
}
void insTrayOrientationWriter_t::setQuery()
{
    // The old word stays stored, but without the flag it is not printed.
    orientationSet_ = false;
}
void insTrayOrientationWriter_t::writeInsContents(std::ostream &os) const
{
    // The word is sent exactly as it was given to setOrientation, so it should be one of the four
    // strings of insTrayOrientationMsg_t.
    os << (orientationSet_ ? orientation_ : readCommand);
}

const std::string &insVelocityWriter_t::commandString() const
{
    return insVelocityMsg_t::command;
}
void insVelocityWriter_t::setVelocity(double velocity)
{
    velocity_ = velocity;
    velocitySet_ = true;
}
void insVelocityWriter_t::setQuery()
{
    velocitySet_ = false;
}
void insVelocityWriter_t::writeInsContents(std::ostream &os) const
{
    // The flag decides, not the number, so a velocity of 0 is sent as a value and not taken for a
    // query. No unit conversion is made.
    if (velocitySet_)
        os << velocity_;
    else
        os << readCommand;
}

} // namespace tobrin
