// Command writers of the inertial/acoustic device: the exact texts, the
// stream left usable afterwards, and setting commands that read back through
// the reply classes.
#include "decoding/framework/nmeaformat.h"
#include "decoding/framework/tests/nmeatestutil.h"
#include "protocols/ins/devicenmeamsgfactory.h"
#include "protocols/ins/insmsgs.h"
#include "protocols/ins/inswriters.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>

using namespace tobrin;

namespace
{

// Angles are given to the writers in radians and appear in the text in degrees, so pi / 2 comes
// out as 90.000000 and pi / 180 as 1.000000.
constexpr double pi = 3.141592653589793;

// Streams the writer into a string stream of its own, so the text depends on the writer alone and
// not on format flags left by an earlier one. A leak between writers therefore can't show here;
// macLeavesTheStreamDecimal covers that case with one shared stream.
std::string written(const msgWriter_t &writer)
{
    std::ostringstream os;
    os << writer;
    return os.str();
}

// One row of the exactTexts table: how to make the text, and the text it must equal.
struct writerCase_t {
    const char *name;
    // A callable rather than a finished string, so writers of unrelated types fit in one table and
    // are built when the loop reaches their row.
    std::function<std::string()> write;
    const char *expected;
};

// Makes a row's callable from a setup step. The writer type has to be named at the call, since it
// can't be deduced from a generic lambda passed as std::function.
template <typename writer_t> std::function<std::string()> with(std::function<void(writer_t &)> setup)
{
    // The setup is captured by copy because the parameter is gone by the time the table runs the
    // callable. A new writer is made per call, so no state passes from one row to another.
    return [setup] {
        writer_t writer;
        setup(writer);
        return written(writer);
    };
}

// Makes a callable for a writer on which no setter was called, which pins down the default text.
// That default differs by command: velocity gives READ, while latitude and mode end in an empty
// field.
template <typename writer_t> std::function<std::string()> fresh()
{
    return [] { return written(writer_t()); };
}

// Compares by table with EXPECT, so a failing row is reported under its name and the remaining
// rows still run. The rows cover defaults, omitted fields, setters that replace one another, and
// queries.
TEST(insWriters, exactTexts)
{
    // Fields that were not set stay empty but keep their commas: pitch alone gives "90.000000,,".
    // The sign of a latitude moves into the letter, so -0.5 rad is 28.647890,S, and zero counts as
    // north.
    const writerCase_t cases[] = {
        {"fresh velocity", fresh<insVelocityWriter_t>(), "$TEINS,VELOCITY,READ"},
        {"velocity", with<insVelocityWriter_t>([](auto &w) { w.setVelocity(1.5); }),
         "$TEINS,VELOCITY,1.500000"},
        {"velocity back to query", with<insVelocityWriter_t>([](auto &w) {
             // The query must win over the value set before it: the text returns to READ and
             // 1.500000 is gone.
             w.setVelocity(1.5);
             w.setQuery();
         }),
         "$TEINS,VELOCITY,READ"},
        {"tray pitch only", with<insTrayMisalignmentsWriter_t>([](auto &w) { w.setPitch(pi / 2); }),
         "$TEINS,TRAYMISALIGNMENTS,90.000000,,"},
        {"latitude south", with<insLatitudeWriter_t>([](auto &w) { w.setLatitude(-0.5); }),
         "$TEINS,LATITUDE,28.647890,S,D"},
        {"latitude equator", with<insLatitudeWriter_t>([](auto &w) { w.setLatitude(0.0); }),
         "$TEINS,LATITUDE,0.000000,N,D"},
        {"fresh latitude", fresh<insLatitudeWriter_t>(), "$TEINS,LATITUDE,"},
        {"fresh mode", fresh<insModeWriter_t>(), "$TEINS,INSMODE,"},
        {"restart", with<insModeWriter_t>([](auto &w) { w.setRestart(); }), "$TEINS,INSMODE,RESTART"},
        {"mac", with<insNetworkWriter_t>([](auto &w) { w.setMac(0x12ABCDEF); }), "$TEINS,NETWORK,MAC,ABCDEF"},
        {"short mac", with<insNetworkWriter_t>([](auto &w) { w.setMac(10); }), "$TEINS,NETWORK,MAC,00000A"},
        {"address replaces mac", with<insNetworkWriter_t>([](auto &w) {
             // One network command carries one setting, so the later setter replaces the earlier.
             // The address is read from the top byte down: C0, A8, 01, 14 gives 192.168.1.20.
             w.setMac(10);
             w.setAddress(0xC0A80114);
         }),
         "$TEINS,NETWORK,IPADDR,192.168.1.20"},
        {"netmask", with<insNetworkWriter_t>([](auto &w) { w.setNetmask(0xFFFFFF00); }),
         "$TEINS,NETWORK,NETMASK,255.255.255.0"},
        {"gateway", with<insNetworkWriter_t>([](auto &w) { w.setGateway(0x0A000001); }),
         "$TEINS,NETWORK,GATEWAY,10.0.0.1"},
        {"network query", with<insNetworkWriter_t>([](auto &w) {
             // A query also replaces a pending gateway, leaving no trace of the address 0.0.0.1.
             w.setGateway(1);
             w.setQuery();
         }),
         "$TEINS,NETWORK,READ"},
        {"input port without address", with<insInputPortWriter_t>([](auto &w) {
             // For an input port, address 0 means no address: the field and its comma are left out
             // and the text ends with the protocol. The output port row below treats 0
             // differently.
             w.setChannelNumber(1);
             w.setPort(8000);
             w.setProtocol("UDPReceiver");
             w.setAddress(0);
         }),
         "$TEINS,INPUTPORT,1,8000,UDPReceiver"},
        {"input port query", with<insInputPortWriter_t>([](auto &w) {
             // In a query the channel number moves behind READ, and port, protocol and address are
             // absent.
             w.setChannelNumber(3);
             w.setQuery(true);
         }),
         "$TEINS,INPUTPORT,READ,3"},
        {"output port address 0", with<insOutputPortWriter_t>([](auto &w) {
             w.setChannelNumber(1);
             w.setPort(8000);
             w.setEnabled(true);
             w.setProtocol("UDPReceiver");
             w.setAddress(0);
         }),
         "$TEINS,OUTPUTPORT,1,8000,YES,UDPReceiver,0.0.0.0"},
        {"all sentences with prefix", with<insOutputSenIdWriter_t>([](auto &w) {
             // ALL takes the place of a sentence name, and the prefix follows as a field of its
             // own.
             w.setAllSentences();
             w.setPrefix("GP");
         }),
         "$TEINS,OUTPUTSENID,ALL,GP"},
        {"sentence id query drops prefix", with<insOutputSenIdWriter_t>([](auto &w) {
             // Switching the query on discards the prefix, and switching it off again doesn't
             // bring it back. The sentence name survives both steps, hence GGA without GP.
             w.setSentence("GGA");
             w.setPrefix("GP");
             w.setQuery(true);
             w.setQuery(false);
         }),
         "$TEINS,OUTPUTSENID,GGA"},
        {"beacon list", with<insBeaconListWriter_t>([](auto &w) {
             // The ids are written in the order given, with a comma between them and none after
             // the last.
             w.setIds({1, 2, 30});
         }),
         "$TEINS,BEACONLIST,1,2,30"},
        {"beacon list back to query", with<insBeaconListWriter_t>([](auto &w) {
             // The query hides the whole list, so none of the three ids may follow READ.
             w.setIds({1, 2, 30});
             w.setQuery();
         }),
         "$TEINS,BEACONLIST,READ"},
        {"empty beacon list", with<insBeaconListWriter_t>([](auto &w) { w.setIds({}); }),
         "$TEINS,BEACONLIST,"},
        {"beacons reset", with<insBeaconCalibratedWriter_t>([](auto &w) { w.setReset(); }),
         "$TEINS,BEACONCALIBRATED,RESET"},
        {"beacon info", with<insBeaconInfoWriter_t>([](auto &w) { w.setId(200); }),
         "$TEINS,BEACONINFO,READ,200"},
        {"sentence rate", with<insOutputPortSentenceWriter_t>([](auto &w) {
             // A rate is written without padding decimals, 10 and not 10.000000, and the unit
             // follows as a separate field.
             w.setChannelNumber(2);
             w.setSentence("GGA");
             w.setRate(10);
         }),
         "$TEINS,OUTPUTPORTSENTENCE,2,GGA,10,Hz"},
        {"sentence off", with<insOutputPortSentenceWriter_t>([](auto &w) {
             // rateOff becomes the word OFF in place of a number, and the unit field still follows
             // it.
             w.setChannelNumber(2);
             w.setSentence("HDT");
             w.setRate(insOutputPortSentenceMsg_t::rateOff);
         }),
         "$TEINS,OUTPUTPORTSENTENCE,2,HDT,OFF,Hz"},
        {"sentence on", with<insOutputPortSentenceWriter_t>([](auto &w) {
             // rateOn has no word of its own and is written as the number 1.
             w.setChannelNumber(2);
             w.setSentence("HDT");
             w.setRate(insOutputPortSentenceMsg_t::rateOn);
         }),
         "$TEINS,OUTPUTPORTSENTENCE,2,HDT,1,Hz"},
        {"sentence query", with<insOutputPortSentenceWriter_t>([](auto &w) {
             // A query keeps the channel number and drops the rate that was set before it.
             w.setChannelNumber(2);
             w.setRate(5);
             w.setQuery(true);
         }),
         "$TEINS,OUTPUTPORTSENTENCE,READ,2"},
        {"acoustic lever arm up only", with<insDatumToAcousticLAWriter_t>([](auto &w) { w.setUp(-2.5); }),
         "$TEINS,DATUMTOACOUSTICLA,,,-2.500000"},
        {"gps lever arm query", with<insDatumToGpsLAWriter_t>([](auto &w) {
             // The GPS number says which lever arm is asked for, so it stays in the query while
             // the forward offset is dropped.
             w.setGpsNumber(2);
             w.setForward(1);
             w.setQuery(true);
         }),
         "$TEINS,DATUMTOGPSLA,READ,2"},
        {"gps calc lever arm", with<insDatumToGpsCalcLAWriter_t>([](auto &w) { w.setGpsNumber(1); }),
         "$TEINS,DATUMTOGPSCALCLA,READ,1"},
        {"acoustic errors", with<insAcousticErrorsWriter_t>([](auto &w) { w.setInstabilityError(pi / 180); }),
         "$TEINS,ACOUSTICERRORS,,1.000000"},
        {"beacon type", with<insBeaconTypeWriter_t>([](auto &w) { w.setType(insBeaconTypeMsg_t::typeSHIP); }),
         "$TEINS,BEACONTYPE,SHIP"},
        {"tray orientation", with<insTrayOrientationWriter_t>([](auto &w) { w.setOrientation("AFT"); }),
         "$TEINS,TRAYORIENTATION,AFT"},
        {"fresh orientation", fresh<insTrayOrientationWriter_t>(), "$TEINS,TRAYORIENTATION,READ"},
        {"calibration status", fresh<insAcousticCalStatusWriter_t>(), "$TEINS,ACOUSTICCALSTATUS,READ"},
        {"beacon accept", fresh<insBeaconAcceptWriter_t>(), "$TEINS,BEACONACCEPT,READ"},
        {"beacon reject", fresh<insBeaconRejectWriter_t>(), "$TEINS,BEACONREJECT,READ"},
        {"model", fresh<insDeviceModelWriter_t>(), "$TEINS,DEVICEMODEL,READ"},
        {"serial number", fresh<insDeviceSerialNoWriter_t>(), "$TEINS,DEVICESERIALNO,READ"},
        {"hardware part", fresh<insHwPnWriter_t>(), "$TEINS,DEVICEHWPN,READ"},
        {"software part", fresh<insSwPnWriter_t>(), "$TEINS,DEVICESWPN,READ"},
        {"power", fresh<insPowerStatusWriter_t>(), "$TEINS,POWERSTATUS,READ"},
    };
    // The expected text is a char pointer compared with a std::string, so contents are compared
    // and not addresses.
    for (const writerCase_t &c : cases)
        EXPECT_EQ(c.write(), c.expected) << c.name;
}

// The MAC is written in hexadecimal. If that setting stayed on the stream, the numbers after it
// would change: 10 to A, 8000 to 1F40 and 255 to FF.
TEST(insWriters, macLeavesTheStreamDecimal)
{
    insNetworkWriter_t mac;
    // Six digits are written, so the top byte 0x12 doesn't appear and ABCDEF remains.
    mac.setMac(0x12ABCDEF);
    insInputPortWriter_t port;
    port.setChannelNumber(10);
    port.setPort(8000);
    port.setProtocol("UDPReceiver");
    port.setAddress(0xC0A80114);
    std::ostringstream os;
    // Both writers and the plain number have to share one stream, as written() would hide leftover
    // flags. The final 255 checks the state after the last writer too.
    os << mac << ' ' << port << ' ' << 255;
    EXPECT_EQ(os.str(), "$TEINS,NETWORK,MAC,ABCDEF $TEINS,INPUTPORT,10,8000,UDPReceiver,192.168.1.20 255");
}

// Covers copy construction and copy assignment: changing the source afterwards must not alter the
// text of the copy.
TEST(insWriters, beaconListCopiesOwnTheirIds)
{
    insBeaconListWriter_t original;
    original.setIds({1, 2});
    insBeaconListWriter_t copy(original);
    // With a list shared between the two objects, the copy would now write 9 instead of 1,2.
    original.setIds({9});
    EXPECT_EQ(written(copy), "$TEINS,BEACONLIST,1,2");
    insBeaconListWriter_t assigned;
    assigned = copy;
    // The source is changed after the assignment, so the check on the assigned writer would fail
    // if both still used one list.
    copy.setQuery();
    EXPECT_EQ(written(assigned), "$TEINS,BEACONLIST,1,2");
    EXPECT_EQ(written(copy), "$TEINS,BEACONLIST,READ");
}

// A setting command sent back as the device's reply: "$PHINS" in place of
// "$TEINS", a checksum and CR LF.
struct echo_t {
    // Declared before the reply, so it is destroyed after the message that was made from it.
    quelt::nmeaFormat_t format;
    std::unique_ptr<deviceNmeaMsg_t> reply;
};

// Turns a command into a parsed reply: swap the prefix, add the checksum, parse, then let the
// factory choose the message class. The result is held by pointer, so the format stays at the same
// address when ownership passes to the caller.
std::unique_ptr<echo_t> echoed(const msgWriter_t &writer)
{
    std::string text = written(writer);
    // Replaces as many characters as the command prefix has, so the text must begin with that
    // prefix. The fields behind it stay as the writer made them.
    text.replace(0, insMsgWriter_t::prefix.size(), insMsg_t::prefix);
    const std::string sentence = quelt_test::withChecksum(text);
    auto echo = std::make_unique<echo_t>();
    // EXPECT is used because ASSERT needs a function returning void. A sentence that fails to
    // parse is reported with its text and the function goes on.
    EXPECT_TRUE(echo->format.init(sentence.data(), static_cast<unsigned>(sentence.size()))) << text;
    echo->reply.reset(deviceNmeaMsgFactory_t::instance().createMsg(echo->format));
    return echo;
}

// The reference points into the echo, which must outlive it. That is why the blocks below keep the
// echo in a named variable; the velocity check can use a temporary because it is finished within
// one expression.
template <typename reply_t> const reply_t &replyOf(const echo_t &echo)
{
    const auto *reply = dynamic_cast<const reply_t *>(echo.reply.get());
    // The cast gives null both when the echo holds no message and when it holds another class, so
    // one check covers both before the dereference.
    if (!reply)
        throw std::runtime_error("the echoed command made no reply of the expected class");
    return *reply;
}

// Six decimals are written, so values come back within half a millionth
// (of a degree, for angles).
constexpr double writtenTolerance = 0.5e-6;
// Angles are decoded to radians, so half a millionth of a degree becomes about 8.7e-9 rad.
constexpr double angleTolerance = 0.5e-6 * pi / 180;

// Each block sets a writer, echoes it and compares the decoded values with what was set. ASSERT
// guards the decoding, so a failed decode ends the test before old values are compared.
TEST(insWriters, settingCommandsReadBackThroughTheReplies)
{
    // These are reused from block to block and keep the previous results until a decode overwrites
    // them.
    double a = 0, b = 0, c = 0, d = 0, e = 0;
    unsigned u = 0;
    uint16_t port = 0;
    std::string text;
    bool flag = false;

    insVelocityWriter_t velocity;
    // Seven decimals on purpose: 2.3456789 is written as 2.345679, so the value read back differs
    // by 1e-7 and needs the tolerance.
    velocity.setVelocity(2.3456789);
    ASSERT_TRUE(replyOf<insVelocityMsg_t>(*echoed(velocity)).decodeVelocity(a));
    EXPECT_NEAR(a, 2.3456789, writtenTolerance);

    insDatumToAcousticLAWriter_t acoustic;
    acoustic.setForward(1.25);
    acoustic.setStarboard(-0.5);
    acoustic.setUp(3.1234567);
    {
        const auto echo = echoed(acoustic);
        const auto &reply = replyOf<insDatumToAcousticLAMsg_t>(*echo);
        ASSERT_TRUE(reply.decodeForward(a) && reply.decodeStarboard(b) && reply.decodeUp(c));
        EXPECT_NEAR(a, 1.25, writtenTolerance);
        EXPECT_NEAR(b, -0.5, writtenTolerance);
        EXPECT_NEAR(c, 3.1234567, writtenTolerance);
    }

    insDatumToDeviceLAWriter_t device;
    device.setForward(1);
    device.setStarboard(2);
    device.setUp(3);
    device.setHorizontalUncertainty(0.01);
    device.setVerticalUncertainty(0.02);
    {
        const auto echo = echoed(device);
        const auto &reply = replyOf<insDatumToDeviceLAMsg_t>(*echo);
        ASSERT_TRUE(reply.decodeForward(a) && reply.decodeStarboard(b) && reply.decodeUp(c) &&
                    reply.decodeHorizontalUncertainty(d) && reply.decodeVerticalUncertainty(e));
        // Exact equality works here because these values need no more than six decimals: 0.01 is
        // written as 0.010000 and parses to the same double. Distinct values also expose swapped
        // fields.
        EXPECT_EQ(std::vector<double>({a, b, c, d, e}), std::vector<double>({1, 2, 3, 0.01, 0.02}));
    }

    insDatumToGpsLAWriter_t gps;
    gps.setGpsNumber(2);
    gps.setForward(0.5);
    gps.setStarboard(0.25);
    gps.setUp(-1.5);
    gps.setHorizontalUncertainty(0.1);
    gps.setVerticalUncertainty(0.2);
    {
        const auto echo = echoed(gps);
        const auto &reply = replyOf<insDatumToGpsLAMsg_t>(*echo);
        ASSERT_TRUE(reply.decodeGpsNumber(u) && reply.decodeForward(a) && reply.decodeStarboard(b) &&
                    reply.decodeUp(c) && reply.decodeHorizontalUncertainty(d) &&
                    reply.decodeVerticalUncertainty(e));
        // The GPS number is a field before the offsets; checking it apart from them shows that the
        // two are not shifted against each other.
        EXPECT_EQ(u, 2u);
        EXPECT_EQ(std::vector<double>({a, b, c, d, e}), std::vector<double>({0.5, 0.25, -1.5, 0.1, 0.2}));
    }

    insDatumToOutputLAWriter_t output;
    output.setOutputNumber(3);
    output.setForward(4.5);
    output.setStarboard(5.5);
    output.setUp(6.5);
    {
        const auto echo = echoed(output);
        const auto &reply = replyOf<insDatumToOutputLAMsg_t>(*echo);
        ASSERT_TRUE(reply.decodeOutputNumber(u) && reply.decodeForward(a) && reply.decodeStarboard(b) &&
                    reply.decodeUp(c));
        EXPECT_EQ(u, 3u);
        EXPECT_EQ(std::vector<double>({a, b, c}), std::vector<double>({4.5, 5.5, 6.5}));
    }

    insTrayMisalignmentsWriter_t tray;
    tray.setPitch(0.1);
    // The angles pass through degrees in the text, 3.0 rad as 171.887339, so the comparison needs
    // the angle tolerance.
    tray.setRoll(-0.2);
    tray.setYaw(3.0);
    {
        const auto echo = echoed(tray);
        const auto &reply = replyOf<insTrayMisalignmentsMsg_t>(*echo);
        ASSERT_TRUE(reply.decodePitch(a) && reply.decodeRoll(b) && reply.decodeYaw(c));
        EXPECT_NEAR(a, 0.1, angleTolerance);
        EXPECT_NEAR(b, -0.2, angleTolerance);
        EXPECT_NEAR(c, 3.0, angleTolerance);
    }

    insInputPortWriter_t input;
    input.setChannelNumber(4);
    input.setPort(8001);
    input.setProtocol(insInputPortMsg_t::protoTcpServer);
    input.setAddress(0x0A000102);
    {
        const auto echo = echoed(input);
        const auto &reply = replyOf<insInputPortMsg_t>(*echo);
        unsigned channel = 0, address = 0;
        ASSERT_TRUE(reply.decodeChannelNumber(channel) && reply.decodePort(port) &&
                    reply.decodeProtocol(text) && reply.decodeAddress(address));
        EXPECT_EQ(channel, 4u);
        EXPECT_EQ(address, 0x0A000102u);
        EXPECT_EQ(port, 8001);
        EXPECT_EQ(text, "TCPServer");
    }

    insOutputPortWriter_t outputPort;
    outputPort.setChannelNumber(5);
    // The largest value a 16-bit port can hold.
    outputPort.setPort(65535);
    outputPort.setEnabled(false);
    outputPort.setProtocol(insOutputPortMsg_t::protoUdpSender);
    outputPort.setAddress(0xC0A80114);
    {
        const auto echo = echoed(outputPort);
        const auto &reply = replyOf<insOutputPortMsg_t>(*echo);
        unsigned channel = 0, address = 0;
        // Preset to the opposite of the expected value, so the later check proves that
        // decodeEnabled wrote to it.
        flag = true;
        ASSERT_TRUE(reply.decodeChannelNumber(channel) && reply.decodePort(port) &&
                    reply.decodeEnabled(flag) && reply.decodeProtocol(text) && reply.decodeAddress(address));
        EXPECT_EQ(channel, 5u);
        EXPECT_EQ(port, 65535);
        EXPECT_FALSE(flag);
        EXPECT_EQ(text, "UDPSender");
        EXPECT_EQ(address, 0xC0A80114u);
    }

    insOutputPortSentenceWriter_t sentence;
    sentence.setChannelNumber(2);
    sentence.setSentence("GGA");
    // A fractional rate, to show that the writer doesn't cut it down to a whole number.
    sentence.setRate(0.5);
    {
        const auto echo = echoed(sentence);
        const auto &reply = replyOf<insOutputPortSentenceMsg_t>(*echo);
        ASSERT_TRUE(reply.decodeChannelNumber(u));
        EXPECT_EQ(u, 2u);
        const auto infos = reply.decodeSentenceInfo();
        // ASSERT, since an empty list would make the access to its first element invalid.
        ASSERT_EQ(infos.size(), 1u);
        EXPECT_EQ(infos[0].sentence, "GGA");
        EXPECT_DOUBLE_EQ(infos[0].rate, 0.5);
    }
}

} // namespace
