// Replies of the inertial/acoustic device: the factory's choice of class and
// the getters over sentences built with their checksums here.
#include "decoding/framework/nmeafield.h"
#include "decoding/framework/nmeaformat.h"
#include "decoding/framework/tests/nmeatestutil.h"
#include "protocols/ins/devicenmeamsgfactory.h"
#include "protocols/ins/insmsgs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>

using namespace tobrin;

namespace
{

// One degree in radians. The sentences carry angles in degrees while the getters return radians,
// so expected angles are written as a number times this.
constexpr double degree = 3.141592653589793 / 180.0;

// A checked sentence and the reply the factory made of it.
struct parsed_t {
    // Declared before the reply and therefore destroyed after it, since members go in reverse
    // order of declaration.
    quelt::nmeaFormat_t format;
    std::unique_ptr<deviceNmeaMsg_t> reply;
};

// Takes the sentence without its checksum. A refused sentence is recorded with ADD_FAILURE, which
// marks the test failed but goes on, because the ASSERT macros cannot be used in a function that
// returns a value. The factory is still asked afterwards, so a caller must be ready for a null
// reply.
std::unique_ptr<parsed_t> parse(const std::string &body)
{
    auto parsed = std::make_unique<parsed_t>();
    const std::string sentence = quelt_test::withChecksum(body);
    if (!parsed->format.init(sentence.data(), static_cast<unsigned>(sentence.size())))
        ADD_FAILURE() << "the test sentence was refused: " << body;
    // createMsg returns a raw pointer that is owned here from now on; it is null when the factory
    // has no reply for the sentence.
    parsed->reply.reset(deviceNmeaMsgFactory_t::instance().createMsg(parsed->format));
    return parsed;
}

// Gives null both when there is no reply and when the reply is of another class, so one ASSERT_NE
// on the result covers both. The pointer belongs to parsed and must not be used after parsed is
// replaced or destroyed.
template <typename reply_t> const reply_t *as(const parsed_t &parsed)
{
    return dynamic_cast<const reply_t *>(parsed.reply.get());
}

struct kindCase_t {
    const char *sentence;
    int type; // 0: no reply
};

// GoogleTest finds this function by argument-dependent lookup, so it has to stay in the namespace
// of kindCase_t. Without it a failing case would be shown as raw bytes instead of its sentence.
void PrintTo(const kindCase_t &c, std::ostream *os)
{
    *os << c.sentence;
}

class replyKind : public ::testing::TestWithParam<kindCase_t>
{
};

TEST_P(replyKind, factoryMakesTheReplyOfTheKeyword)
{
    const auto parsed = parse(GetParam().sentence);
    if (GetParam().type == 0) {
        EXPECT_EQ(parsed->reply, nullptr);
        return;
    }
    ASSERT_NE(parsed->reply, nullptr);
    EXPECT_EQ(static_cast<int>(parsed->reply->deviceNmeaMsgType()), GetParam().type);
    // The general sentence type stays unknown for these replies; only deviceNmeaMsgType tells them
    // apart.
    EXPECT_EQ(parsed->reply->type(), quelt::unknown);
}

// The plain numbers pin the values of the reply type enumeration, so renumbering it fails here.
// Keywords are case-sensitive ("velocity" gives no reply), and a bare header, the keyword LATITUDE
// or a known keyword behind "$GPGGA" gives none either. The status reply goes by the end of the
// header instead: "$PHINSSTS", "$PIXSTS" and "$XXSTS" all give type 1, whatever follows.
INSTANTIATE_TEST_SUITE_P(
    sentences, replyKind,
    ::testing::Values(kindCase_t{"$PHINS,VELOCITY,1.25", 30}, kindCase_t{"$PHINS,velocity,1.25", 0},
                      kindCase_t{"$PHINS", 0}, kindCase_t{"$PHINS,LATITUDE,1", 0},
                      kindCase_t{"$GPGGA,VELOCITY,1", 0}, kindCase_t{"$PHINSSTS,INS,2", 1},
                      kindCase_t{"$PIXSTS,anything", 1}, kindCase_t{"$XXSTS", 1},
                      kindCase_t{"$PHINS,ACOUSTICCALSTATUS,1", 2}, kindCase_t{"$PHINS,ACOUSTICERRORS,1,2", 3},
                      kindCase_t{"$PHINS,BEACONACCEPT,1", 4}, kindCase_t{"$PHINS,BEACONCALIBRATED,1", 5},
                      kindCase_t{"$PHINS,BEACONINFO,1", 6}, kindCase_t{"$PHINS,BEACONLIST,1", 7},
                      kindCase_t{"$PHINS,BEACONREJECT,1", 8}, kindCase_t{"$PHINS,BEACONTYPE,SHIP", 9},
                      kindCase_t{"$PHINS,DATUMTOACOUSTICLA,1,2,3", 10},
                      kindCase_t{"$PHINS,DATUMTODEVICELA,1,2,3", 11},
                      kindCase_t{"$PHINS,DATUMTOGPSCALCLA,1", 12}, kindCase_t{"$PHINS,DATUMTOGPSLA,1", 13},
                      kindCase_t{"$PHINS,DATUMTOOUTPUTLA,1", 14}, kindCase_t{"$PHINS,DEVICEMODEL,X", 15},
                      kindCase_t{"$PHINS,DEVICESERIALNO,12", 16}, kindCase_t{"$PHINS,DEVICEHWPN,A", 17},
                      kindCase_t{"$PHINS,INPUTPORT,1", 18}, kindCase_t{"$PHINS,NETWORK,1", 22},
                      kindCase_t{"$PHINS,OUTPUTPORT,1", 23}, kindCase_t{"$PHINS,OUTPUTPORTSENTENCE,1", 24},
                      kindCase_t{"$PHINS,OUTPUTSENID,GGA", 25}, kindCase_t{"$PHINS,POWERSTATUS,PRIMARY", 26},
                      kindCase_t{"$PHINS,DEVICESWPN,B", 27}, kindCase_t{"$PHINS,TRAYMISALIGNMENTS,1", 28},
                      kindCase_t{"$PHINS,TRAYORIENTATION,AFT", 29}));

TEST(insReplies, invalidSentenceGivesNoReply)
{
    quelt::nmeaFormat_t format; // never initialised: not valid
    EXPECT_EQ(deviceNmeaMsgFactory_t::instance().createMsg(format), nullptr);
    // The checksum is written by hand because parse would append a matching one. Once init has
    // refused the sentence, the same format object must still give no reply.
    const std::string badChecksum = "$PHINS,VELOCITY,1.25*00\r\n";
    EXPECT_FALSE(format.init(badChecksum.data(), static_cast<unsigned>(badChecksum.size())));
    EXPECT_EQ(deviceNmeaMsgFactory_t::instance().createMsg(format), nullptr);
}

TEST(insReplies, velocityAndCopies)
{
    const auto parsed = parse("$PHINS,VELOCITY,1.25");
    const auto *reply = as<insVelocityMsg_t>(*parsed);
    ASSERT_NE(reply, nullptr);
    double velocity = 0;
    ASSERT_TRUE(reply->decodeVelocity(velocity));
    EXPECT_DOUBLE_EQ(velocity, 1.25);
    // The copy has to keep the reply type and be able to read the field itself, not just hold a
    // value decoded earlier.
    const insVelocityMsg_t copy(*reply);
    EXPECT_EQ(copy.deviceNmeaMsgType(), VELOCITY);
    EXPECT_TRUE(copy.decodeVelocity(velocity));
}

TEST(insReplies, statusSentenceFieldCounts)
{
    // Eight fields: no acoustic status, the flags in field 7.
    auto parsed = parse("$PHINSSTS,INS,2,0.5,1,2,3,OK-SCR1-NOPPS2");
    auto *sts = as<stsMsg_t>(*parsed);
    ASSERT_NE(sts, nullptr);
    unsigned value = 0;
    EXPECT_FALSE(sts->decodeAcousticStatus(value));
    // A std::set is sorted, so the order of the flags in the sentence plays no part in the
    // comparison.
    EXPECT_EQ(sts->decodeStatusFlags(), (std::set<std::string>{"NOPPS2", "OK", "SCR1"}));
    std::string mode;
    ASSERT_TRUE(sts->decodeDeviceMode(mode));
    EXPECT_EQ(mode, stsMsg_t::deviceModeINS);
    double variance = 0;
    ASSERT_TRUE(sts->decodeHeadingVariance(variance));
    EXPECT_NEAR(variance, 0.5 * degree, 1e-15);
    ASSERT_TRUE(sts->decodeEmLogQuality(value));
    EXPECT_EQ(value, 3u);

    // Nine fields: acoustic status in field 7, flags in 8 (empty pieces and repeats dropped).
    parsed = parse("$PHINSSTS,INS,2,0.5,1,2,3,4,ALG--ALG-SEC-");
    sts = as<stsMsg_t>(*parsed);
    ASSERT_NE(sts, nullptr);
    ASSERT_TRUE(sts->decodeAcousticStatus(value));
    EXPECT_EQ(value, 4u);
    EXPECT_EQ(sts->decodeStatusFlags(), (std::set<std::string>{"ALG", "SEC"}));

    // Seven fields: no flags at all.
    parsed = parse("$PHINSSTS,INS,2,0.5,1,2,3");
    sts = as<stsMsg_t>(*parsed);
    ASSERT_NE(sts, nullptr);
    EXPECT_TRUE(sts->decodeStatusFlags().empty());
    EXPECT_FALSE(sts->decodeAcousticStatus(value));
}

// The four keywords share one base class for their id lists. Reading ends at the first bad field
// and keeps what came before it: "3,17,x,5" gives 3 and 17, and an empty first field gives nothing
// even though a 1 follows. Ids are cut to eight bits without an error, so 300 becomes 300 - 256 =
// 44.
TEST(insReplies, beaconIdsStopAtTheFirstUnreadableField)
{
    struct {
        const char *sentence;
        std::vector<uint8_t> ids;
    } cases[] = {
        {"$PHINS,BEACONLIST,3,17,x,5", {3, 17}},
        {"$PHINS,BEACONACCEPT,300", {44}},
        {"$PHINS,BEACONREJECT", {}},
        {"$PHINS,BEACONCALIBRATED,,1", {}},
    };
    for (const auto &c : cases) {
        const auto parsed = parse(c.sentence);
        const auto *reply = as<insBeaconIdsMsg_t>(*parsed);
        ASSERT_NE(reply, nullptr) << c.sentence;
        EXPECT_EQ(reply->decodeIds(), c.ids) << c.sentence;
    }
}

TEST(insReplies, portsAndYesNo)
{
    // Ports are range-checked, unlike beacon ids: 65535 is the largest accepted, while 65536 and
    // -1 fail instead of wrapping. The enabled flag is read independently, so "NO" still decodes
    // next to a bad port. Only upper-case "YES" and "NO" count.
    struct {
        const char *sentence;
        bool portOk;
        uint16_t port;
        bool enabledOk;
        bool enabled;
    } cases[] = {
        {"$PHINS,OUTPUTPORT,1,65535,YES,UDPSender,10.0.0.1", true, 65535, true, true},
        {"$PHINS,OUTPUTPORT,1,65536,NO,UDPSender,10.0.0.1", false, 0, true, false},
        {"$PHINS,OUTPUTPORT,1,80,yes,UDPSender,10.0.0.1", true, 80, false, false},
        {"$PHINS,OUTPUTPORT,1,-1,", false, 0, false, false},
    };
    for (const auto &c : cases) {
        const auto parsed = parse(c.sentence);
        const auto *reply = as<insOutputPortMsg_t>(*parsed);
        ASSERT_NE(reply, nullptr);
        uint16_t port = 0;
        EXPECT_EQ(reply->decodePort(port), c.portOk) << c.sentence;
        if (c.portOk) {
            EXPECT_EQ(port, c.port);
        }
        bool enabled = false;
        EXPECT_EQ(reply->decodeEnabled(enabled), c.enabledOk) << c.sentence;
        if (c.enabledOk) {
            EXPECT_EQ(enabled, c.enabled);
        }
    }
    const auto parsed = parse("$PHINS,OUTPUTPORT,2,8000,YES,UDPSender,192.168.1.20");
    unsigned address = 0;
    ASSERT_TRUE(as<insOutputPortMsg_t>(*parsed)->decodeAddress(address));
    // The first octet goes into the high byte: 192, 168, 1, 20 are C0, A8, 01, 14 in hexadecimal.
    EXPECT_EQ(address, 0xC0A80114u);
}

// The shared readers of the reply base take the field itself, so that a
// reply can hand them any field it has found.
class fieldReader_t : public deviceNmeaMsg_t
{
public:
    // The type passed to the base only satisfies its constructor. The using declarations below
    // make the two readers callable from the tests.
    explicit fieldReader_t(const quelt::nmeaFormat_t &format) : deviceNmeaMsg_t(STS, format) {}
    using deviceNmeaMsg_t::decodeOptions;
    using deviceNmeaMsg_t::decodeYesNo;
};

TEST(insReplies, yesNoReadsTheGivenField)
{
    // An uninitialised format is enough, because the reader looks only at the field passed to it.
    const quelt::nmeaFormat_t format;
    const fieldReader_t reader(format);
    struct {
        const char *text;
        bool ok;
        bool value;
    } cases[] = {
        {"YES", true, true},    {"NO", true, false}, {"yes", false, false},
        {"YESS", false, false}, {"", false, false},  {"N", false, false},
    };
    for (const auto &c : cases) {
        // Both starting values are needed: a reader that wrote false on failure would go unnoticed
        // if the flag were false beforehand.
        for (bool before : {false, true}) {
            bool value = before;
            EXPECT_EQ(reader.decodeYesNo(quelt::nmeaField_t(std::string(c.text)), value), c.ok) << c.text;
            // A field that fails leaves the flag as it was.
            EXPECT_EQ(value, c.ok ? c.value : before) << c.text;
        }
    }
}

TEST(insReplies, optionsSplitTheGivenField)
{
    const quelt::nmeaFormat_t format;
    const fieldReader_t reader(format);
    // Leading, doubled and trailing separators produce no empty option, and repeats collapse in
    // the set. Only the given separator splits, so with a space "A B-C" gives "A" and "B-C".
    struct {
        const char *text;
        char separator;
        std::set<std::string> options;
    } cases[] = {
        {"OK-SCR1-NOPPS2", '-', {"NOPPS2", "OK", "SCR1"}},
        {"-ALG--ALG-SEC-", '-', {"ALG", "SEC"}},
        {"", '-', {}},
        {"---", '-', {}},
        {"A B-C", ' ', {"A", "B-C"}},
        {"NOINIT", '-', {"NOINIT"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(reader.decodeOptions(quelt::nmeaField_t(std::string(c.text)), c.separator), c.options)
            << c.text;
}

TEST(insReplies, macAddressNeedsTwelveHexDigits)
{
    // Exactly twelve digits in either case are accepted; ten or thirteen fail. The entry with a
    // leading space is also twelve characters long, so a length check alone, or a number parser
    // that skips blanks, would wrongly let it through.
    struct {
        const char *mac;
        bool ok;
        uint64_t value;
    } cases[] = {
        {"0012AB34CD56", true, 0x0012AB34CD56ull},
        {"0012ab34cd56", true, 0x0012AB34CD56ull},
        {"12AB34CD56", false, 0},
        {"0012AB34CD5G", false, 0},
        {" 012AB34CD56", false, 0},
        {"0012AB34CD567", false, 0},
    };
    for (const auto &c : cases) {
        const auto parsed = parse(std::string("$PHINS,NETWORK,10.0.0.2,255.255.255.0,10.0.0.1,") + c.mac);
        const auto *reply = as<insNetworkMsg_t>(*parsed);
        ASSERT_NE(reply, nullptr);
        uint64_t mac = 0;
        EXPECT_EQ(reply->decodeMac(mac), c.ok) << c.mac;
        if (c.ok) {
            EXPECT_EQ(mac, c.value) << c.mac;
        }
    }
    // With the last field absent the MAC fails, yet the fields before it still decode.
    const auto parsed = parse("$PHINS,NETWORK,10.0.0.2,255.255.255.0,10.0.0.1");
    uint64_t mac = 0;
    unsigned netmask = 0;
    EXPECT_FALSE(as<insNetworkMsg_t>(*parsed)->decodeMac(mac));
    ASSERT_TRUE(as<insNetworkMsg_t>(*parsed)->decodeNetmask(netmask));
    EXPECT_EQ(netmask, 0xFFFFFF00u);
}

TEST(insReplies, outputPortSentenceLists)
{
    using info_t = insOutputPortSentenceMsg_t::sentenceInfo_t;
    struct {
        const char *sentence;
        std::vector<info_t> expected;
    } cases[] = {
        {"$PHINS,OUTPUTPORTSENTENCE,1,GGA@1Hz HDT@OFF  ZDA@ON VTG@5",
         {{"GGA", 1.0}, {"HDT", 0.0}, {"ZDA", -1.0}}},
        {"$PHINS,OUTPUTPORTSENTENCE,1,GGA,10,Hz", {{"GGA", 10.0}}},
        {"$PHINS,OUTPUTPORTSENTENCE,1,GGA,10", {}},
        {"$PHINS,OUTPUTPORTSENTENCE,1,GGA,10,hz", {}},
        {"$PHINS,OUTPUTPORTSENTENCE,1,HDT,OFF", {{"HDT", 0.0}}},
        {"$PHINS,OUTPUTPORTSENTENCE,1,HDT,ON", {{"HDT", -1.0}}},
        {"$PHINS,OUTPUTPORTSENTENCE,1,HDT,SOMETIMES", {}},
        {"$PHINS,OUTPUTPORTSENTENCE,1,", {}},
        {"$PHINS,OUTPUTPORTSENTENCE,1", {}},
        {"$PHINS,OUTPUTPORTSENTENCE,1,GGA@2HzHz VTG 0.5 RMC@0.5Hz", {{"RMC", 0.5}}},
    };
    for (const auto &c : cases) {
        const auto parsed = parse(c.sentence);
        const auto *reply = as<insOutputPortSentenceMsg_t>(*parsed);
        ASSERT_NE(reply, nullptr);
        const std::vector<info_t> got = reply->decodeSentenceInfo();
        // Has to stop the test on a mismatch, because the loop below indexes expected by the size
        // of got.
        ASSERT_EQ(got.size(), c.expected.size()) << c.sentence;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].sentence, c.expected[i].sentence) << c.sentence;
            EXPECT_DOUBLE_EQ(got[i].rate, c.expected[i].rate) << c.sentence;
        }
    }
}

TEST(insReplies, outputSentenceIdsAndPrefixes)
{
    auto parsed = parse("$PHINS,OUTPUTSENID,GPGGA HEHDT ZDA,GP");
    const auto *reply = as<insOutputSenIdMsg_t>(*parsed);
    ASSERT_NE(reply, nullptr);
    // The map is updated, not cleared: RMC is absent from the sentence and keeps "GN", while GGA
    // changes from "XX" to "GP". "GPGGA" splits into prefix "GP" and sentence "GGA". "ZDA" carries
    // no prefix and gets no entry, not even from the "GP" in the next field.
    std::map<std::string, std::string> prefixes{{"RMC", "GN"}, {"GGA", "XX"}};
    ASSERT_TRUE(reply->decodeAllPrefixes(prefixes));
    EXPECT_EQ(prefixes, (std::map<std::string, std::string>{{"GGA", "GP"}, {"HDT", "HE"}, {"RMC", "GN"}}));
    std::string sentence;
    EXPECT_FALSE(reply->decodeSentence(sentence)); // field 2 is not three characters

    // A plain three-character name in field 2 is the single-sentence form: decodeSentence accepts
    // it, and decodeAllPrefixes fails and adds nothing.
    parsed = parse("$PHINS,OUTPUTSENID,ZDA,GP");
    reply = as<insOutputSenIdMsg_t>(*parsed);
    ASSERT_TRUE(reply->decodeSentence(sentence));
    EXPECT_EQ(sentence, "ZDA");
    std::map<std::string, std::string> none;
    EXPECT_FALSE(reply->decodeAllPrefixes(none));
    EXPECT_TRUE(none.empty());
}

TEST(insReplies, calibrationStatusIsTextOrThreshold)
{
    // The same field holds either a word or a number, so a failed threshold is how a caller learns
    // that the device sent a status text.
    auto parsed = parse("$PHINS,ACOUSTICCALSTATUS,COMPLETE");
    const auto *reply = as<insAcousticCalStatusMsg_t>(*parsed);
    double threshold = 0;
    std::string status;
    EXPECT_FALSE(reply->decodeCalibrationThreshold(threshold));
    ASSERT_TRUE(reply->decodeStatus(status));
    EXPECT_EQ(status, insAcousticCalStatusMsg_t::completeStatus);

    parsed = parse("$PHINS,ACOUSTICCALSTATUS,0.25");
    ASSERT_TRUE(as<insAcousticCalStatusMsg_t>(*parsed)->decodeCalibrationThreshold(threshold));
    EXPECT_DOUBLE_EQ(threshold, 0.25);
}

TEST(insReplies, beaconInfoFieldsInOrder)
{
    // The depth and uncertainty values all differ, so a getter reading a neighbouring field would
    // show up. The id wraps to eight bits: 257 - 256 = 1.
    const auto parsed = parse("$PHINS,BEACONINFO,257,45.5,-120.25,30.5,1.5,0.5,0.75,0.25,COMPLETE");
    const auto *reply = as<insBeaconInfoMsg_t>(*parsed);
    ASSERT_NE(reply, nullptr);
    uint8_t id = 0;
    double lat = 0, lon = 0, depth = 0, total = 0, x = 0, y = 0, z = 0;
    std::string status;
    ASSERT_TRUE(reply->decodeId(id) && reply->decodeLatitude(lat) && reply->decodeLongitude(lon) &&
                reply->decodeDepth(depth) && reply->decodeTotalUncertainty(total) &&
                reply->decodeUncertaintyX(x) && reply->decodeUncertaintyY(y) &&
                reply->decodeUncertaintyZ(z) && reply->decodeStatus(status));
    EXPECT_EQ(id, 1);
    EXPECT_NEAR(lat, 45.5 * degree, 1e-15);
    EXPECT_NEAR(lon, -120.25 * degree, 1e-15);
    // Exact comparison works here because these decimals are all exactly representable in binary;
    // the angles above need a tolerance because of the conversion to radians.
    EXPECT_EQ(std::vector<double>({depth, total, x, y, z}),
              std::vector<double>({30.5, 1.5, 0.5, 0.75, 0.25}));
    EXPECT_EQ(status, insBeaconInfoMsg_t::statusComplete);
}

TEST(insReplies, missingFieldsFail)
{
    // The sentence ends after the forward distance. A short reply is still made, and each getter
    // fails only for its own missing field, both just past the end (starboard) and further on
    // (vertical uncertainty).
    const auto parsed = parse("$PHINS,DATUMTOGPSLA,2,1.5");
    const auto *reply = as<insDatumToGpsLAMsg_t>(*parsed);
    ASSERT_NE(reply, nullptr);
    unsigned number = 0;
    double forward = 0, starboard = 0;
    ASSERT_TRUE(reply->decodeGpsNumber(number));
    EXPECT_EQ(number, 2u);
    ASSERT_TRUE(reply->decodeForward(forward));
    EXPECT_DOUBLE_EQ(forward, 1.5);
    EXPECT_FALSE(reply->decodeStarboard(starboard));
    EXPECT_FALSE(reply->decodeVerticalUncertainty(starboard));
}

} // namespace
