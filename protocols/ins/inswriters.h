#pragma once

#include "decoding/framework/fieldmask.h"
#include "protocols/ins/msgwriter.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tobrin
{

// The device's configuration commands, one writer each. A writer starts with
// nothing set; a setter stores its value and marks it set. Angles are given
// in radians and written in degrees; addresses are IPv4 values with the
// first octet in the high byte. Writers check no ranges and never fail.

// Commands that only read: their contents are always "READ".
class insReadOnlyWriter_t : public insMsgWriter_t
{
private:
    void writeInsContents(std::ostream &os) const override;
};

class insAcousticCalStatusWriter_t : public insReadOnlyWriter_t
{
public:
    const std::string &commandString() const override;
};

class insBeaconAcceptWriter_t : public insReadOnlyWriter_t
{
public:
    const std::string &commandString() const override;
};

class insBeaconRejectWriter_t : public insReadOnlyWriter_t
{
public:
    const std::string &commandString() const override;
};

class insDeviceModelWriter_t : public insReadOnlyWriter_t
{
public:
    const std::string &commandString() const override;
};

class insDeviceSerialNoWriter_t : public insReadOnlyWriter_t
{
public:
    const std::string &commandString() const override;
};

class insHwPnWriter_t : public insReadOnlyWriter_t
{
public:
    const std::string &commandString() const override;
};

class insPowerStatusWriter_t : public insReadOnlyWriter_t
{
public:
    const std::string &commandString() const override;
};

class insSwPnWriter_t : public insReadOnlyWriter_t
{
public:
    const std::string &commandString() const override;
};

// "READ" until a value is set; then the values in order, an unset one
// leaving its place empty.
// Commands whose contents are a fixed list of optional numbers: "READ" until
// a value is set, then every place in order, an unset one left empty.
class insValueListWriter_t : public insMsgWriter_t
{
public:
    // Clears every value: back to the reading form.
    void setQuery();

protected:
    // `angles`: the values are radians, written in degrees.
    insValueListWriter_t(unsigned count, bool angles);
    void setValue(unsigned index, double value);

private:
    void writeInsContents(std::ostream &os) const override;
    static constexpr unsigned maxValues = 5;
    unsigned count_;
    bool angles_;
    unsigned set_ = 0;
    double values_[maxValues] = {};
};

class insAcousticErrorsWriter_t : public insValueListWriter_t
{
public:
    insAcousticErrorsWriter_t();
    const std::string &commandString() const override;
    void setAlignmentAttitudeError(double radians);
    void setInstabilityError(double radians);
};

class insBeaconCalibratedWriter_t : public insMsgWriter_t
{
public:
    const std::string &commandString() const override;
    // The reading form (the default).
    void setQuery();
    // Asks the device to forget its calibrated beacons.
    void setReset();

private:
    void writeInsContents(std::ostream &os) const override;
    bool reset_ = false;
};

class insBeaconInfoWriter_t : public insMsgWriter_t
{
public:
    const std::string &commandString() const override;
    void setId(uint8_t id);

private:
    void writeInsContents(std::ostream &os) const override;
    bool idSet_ = false;
    uint8_t id_ = 0;
};

class insBeaconListWriter_t : public insMsgWriter_t
{
public:
    insBeaconListWriter_t();
    insBeaconListWriter_t(const insBeaconListWriter_t &other);
    insBeaconListWriter_t &operator=(const insBeaconListWriter_t &other);
    ~insBeaconListWriter_t() override;

    const std::string &commandString() const override;
    // The reading form (the default); a list already set is kept.
    void setQuery();
    // Copies the list and leaves the reading form.
    void setIds(const std::vector<uint8_t> &ids);

private:
    void writeInsContents(std::ostream &os) const override;
    struct private_t;
    std::unique_ptr<private_t> d;
};

class insBeaconTypeWriter_t : public insMsgWriter_t
{
public:
    const std::string &commandString() const override;
    // Normally insBeaconTypeMsg_t::typeBEACON or typeSHIP.
    void setType(const std::string &type);

private:
    void writeInsContents(std::ostream &os) const override;
    bool typeSet_ = false;
    std::string type_;
};

class insDatumToAcousticLAWriter_t : public insValueListWriter_t
{
public:
    insDatumToAcousticLAWriter_t();
    const std::string &commandString() const override;
    void setForward(double value);
    void setStarboard(double value);
    void setUp(double value);
};

class insDatumToDeviceLAWriter_t : public insValueListWriter_t
{
public:
    insDatumToDeviceLAWriter_t();
    const std::string &commandString() const override;
    void setForward(double value);
    void setStarboard(double value);
    void setUp(double value);
    void setHorizontalUncertainty(double value);
    void setVerticalUncertainty(double value);
};

class insDatumToGpsCalcLAWriter_t : public insMsgWriter_t
{
public:
    const std::string &commandString() const override;
    void setGpsNumber(unsigned number);

private:
    void writeInsContents(std::ostream &os) const override;
    bool numberSet_ = false;
    unsigned number_ = 0;
};

class insDatumToGpsLAWriter_t : public insMsgWriter_t
{
public:
    const std::string &commandString() const override;
    // Selects the reading form; the setting form is the default.
    void setQuery(bool query);
    void setGpsNumber(unsigned number);
    void setForward(double value);
    void setStarboard(double value);
    void setUp(double value);
    void setHorizontalUncertainty(double value);
    void setVerticalUncertainty(double value);

private:
    void writeInsContents(std::ostream &os) const override;
    enum : unsigned {
        numberBit = 1,
        forwardBit = 2,
        starboardBit = 4,
        upBit = 8,
        horizontalBit = 16,
        verticalBit = 32
    };
    bool query_ = false;
    unsigned set_ = 0;
    unsigned number_ = 0;
    double forward_ = 0.0;
    double starboard_ = 0.0;
    double up_ = 0.0;
    double horizontal_ = 0.0;
    double vertical_ = 0.0;
};

class insDatumToOutputLAWriter_t : public insMsgWriter_t
{
public:
    const std::string &commandString() const override;
    void setQuery(bool query);
    void setOutputNumber(unsigned number);
    void setForward(double value);
    void setStarboard(double value);
    void setUp(double value);

private:
    void writeInsContents(std::ostream &os) const override;
    enum : unsigned { numberBit = 1, forwardBit = 2, starboardBit = 4, upBit = 8 };
    bool query_ = false;
    unsigned set_ = 0;
    unsigned number_ = 0;
    double forward_ = 0.0;
    double starboard_ = 0.0;
    double up_ = 0.0;
};

// The input and output port commands share their values and their reading
// form ("READ", then the channel when set).
class insPortWriter_t : public insMsgWriter_t
{
public:
    void setQuery(bool query);
    void setChannelNumber(unsigned channel);
    void setPort(uint16_t port);
    void setProtocol(const std::string &protocol);
    void setAddress(uint32_t address);

protected:
    enum : unsigned { channelBit = 1, portBit = 2, protocolBit = 4, addressBit = 8, enabledBit = 16 };
    // Writes the reading form and returns true when the query flag is set.
    bool writeQueryForm(std::ostream &os) const;
    bool isSet(unsigned bit) const { return quelt::isSet(set_, bit); }

    bool query_ = false;
    unsigned set_ = 0;
    unsigned channel_ = 0;
    uint16_t port_ = 0;
    std::string protocol_;
    uint32_t address_ = 0;
};

// The address is written only when set and not 0.
class insInputPortWriter_t : public insPortWriter_t
{
public:
    const std::string &commandString() const override;

private:
    void writeInsContents(std::ostream &os) const override;
};

class insLatitudeWriter_t : public insMsgWriter_t
{
public:
    static const std::string command;
    const std::string &commandString() const override;
    void setLatitude(double radians);

private:
    void writeInsContents(std::ostream &os) const override;
    bool latitudeSet_ = false;
    double latitude_ = 0.0;
};

class insModeWriter_t : public insMsgWriter_t
{
public:
    static const std::string command;
    static const std::string restartCommand;
    const std::string &commandString() const override;
    void setRestart();

private:
    void writeInsContents(std::ostream &os) const override;
    bool restart_ = false;
};

class insNetworkWriter_t : public insMsgWriter_t
{
public:
    static const std::string addressKeyword;
    static const std::string netmaskKeyword;
    static const std::string gatewayKeyword;
    static const std::string macKeyword;

    const std::string &commandString() const override;
    // Each setter replaces the previous choice: one item per command.
    void setAddress(uint32_t address);
    void setNetmask(uint32_t netmask);
    void setGateway(uint32_t gateway);
    // The low 24 bits, as six upper-case hexadecimal digits.
    void setMac(uint32_t mac);
    void setQuery();

private:
    void writeInsContents(std::ostream &os) const override;
    enum class item_t { none, address, netmask, gateway, mac };
    item_t item_ = item_t::none;
    uint32_t value_ = 0;
};

class insOutputPortSentenceWriter_t : public insMsgWriter_t
{
public:
    const std::string &commandString() const override;
    // Also drops a rate already set.
    void setQuery(bool query);
    void setChannelNumber(unsigned channel);
    void setSentence(const std::string &sentence);
    // Hz, or insOutputPortSentenceMsg_t::rateOff / rateOn.
    void setRate(double rate);

private:
    void writeInsContents(std::ostream &os) const override;
    enum : unsigned { channelBit = 1, sentenceBit = 2, rateBit = 4 };
    bool query_ = false;
    unsigned set_ = 0;
    unsigned channel_ = 0;
    std::string sentence_;
    double rate_ = 0.0;
};

// The address is written also when it is 0.
class insOutputPortWriter_t : public insPortWriter_t
{
public:
    const std::string &commandString() const override;
    void setEnabled(bool enabled);

private:
    void writeInsContents(std::ostream &os) const override;
    bool enabled_ = false;
};

class insOutputSenIdWriter_t : public insMsgWriter_t
{
public:
    const std::string &commandString() const override;
    // true selects the reading form and drops a prefix already set; false
    // leaves the reading form.
    void setQuery(bool query);
    void setSentence(const std::string &sentence);
    // The sentence "ALL".
    void setAllSentences();
    void setPrefix(const std::string &prefix);

private:
    void writeInsContents(std::ostream &os) const override;
    bool query_ = false;
    bool sentenceSet_ = false;
    bool prefixSet_ = false;
    std::string sentence_;
    std::string prefix_;
};

class insTrayMisalignmentsWriter_t : public insValueListWriter_t
{
public:
    insTrayMisalignmentsWriter_t();
    const std::string &commandString() const override;
    void setPitch(double radians);
    void setRoll(double radians);
    void setYaw(double radians);
};

class insTrayOrientationWriter_t : public insMsgWriter_t
{
public:
    const std::string &commandString() const override;
    // Normally one of the insTrayOrientationMsg_t constants.
    void setOrientation(const std::string &orientation);
    void setQuery();

private:
    void writeInsContents(std::ostream &os) const override;
    bool orientationSet_ = false;
    std::string orientation_;
};

class insVelocityWriter_t : public insMsgWriter_t
{
public:
    const std::string &commandString() const override;
    void setVelocity(double velocity);
    void setQuery();

private:
    void writeInsContents(std::ostream &os) const override;
    bool velocitySet_ = false;
    double velocity_ = 0.0;
};

} // namespace tobrin
