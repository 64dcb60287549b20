// "$PNCTR" replies through the process-wide factory: which sentences make
// which reply, and every getter on present, missing and unreadable fields.
#include "protocols/starfire/pnctrmsgfactory.h"
#include "protocols/starfire/pnctrmsgs.h"

#include "decoding/framework/tests/nmeatestutil.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace starfire;

namespace
{

// The parsed sentence and the message made from it stay together for as long as a test holds the
// reply. msg is null when the factory makes nothing. Members are destroyed in reverse order, so
// msg goes before format.
struct reply_t {
    quelt::nmeaFormat_t format;
    std::unique_ptr<pnctrMsg_t> msg;
};

// The factory's reply to a sentence given without checksum and line end.
std::unique_ptr<reply_t> reply(const std::string &body)
{
    // The reply is built on the heap so that format keeps its address: createMsg() sees it where
    // it stays, and returning moves only the owning pointer.
    auto r = std::make_unique<reply_t>();
    const std::string text = quelt_test::withChecksum(body);
    r->format.init(text.data(), unsigned(text.size()));
    // The factory returns a plain pointer, and reset() makes the reply its owner.
    r->msg.reset(pnctrMsgFactory_t::instance().createMsg(r->format));
    return r;
}

// The cast gives null both for a reply without a message and for a message of another class, so a
// test's ASSERT_NE against nullptr checks both at once. The pointer is borrowed and ends with the
// reply.
template <typename msg_t> const msg_t *as(const reply_t &r)
{
    return dynamic_cast<const msg_t *>(r.msg.get());
}

TEST(StarfireReplies, FactoryKnowsTheSevenKeywords)
{
    // In the rows with made false, pnctrNav is a filler that is not compared. "nav" is refused
    // although "NAV" is known, so the case of the keyword counts.
    const struct {
        const char *sentence;
        bool made;
        pnctrMsgType_t type;
    } cases[] = {
        {"$PNCTR,NAV,10,AUTO,,,,1,DUAL", true, pnctrNav},
        {"$PNCTR,NMEA", true, pnctrNmea},
        {"$PNCTR,RTCM,OFF", true, pnctrRtcm},
        {"$PNCTR,RTG,ON", true, pnctrRtg},
        {"$PNCTR,SFCH,DFLT", true, pnctrSfch},
        {"$PNCTR,WAAS,ON,,", true, pnctrWaas},
        {"$PNCTR,WCT,OFF", true, pnctrWct},
        {"$PNCTR,nav", false, pnctrNav},
        {"$PNCTS,NAV", false, pnctrNav},
        {"$PNCTR,BAUD,9600", false, pnctrNav},
        {"$PNCTR", false, pnctrNav},
        {"$PNCTRX,NAV", false, pnctrNav},
        {"$GPGGA,NAV", false, pnctrNav},
    };
    for (const auto &c : cases) {
        const auto r = reply(c.sentence);
        // The framework must accept the sentence first. Otherwise a null message could come from a
        // refused sentence and would say nothing about the factory's choice.
        ASSERT_TRUE(r->format.isValid()) << c.sentence;
        EXPECT_EQ(r->msg != nullptr, c.made) << c.sentence;
        // Both conditions are needed: msg may be null, and type has a meaning only in rows where a
        // message is expected.
        if (r->msg && c.made) {
            EXPECT_EQ(r->msg->pnctrMsgType(), c.type) << c.sentence;
        }
    }
    EXPECT_EQ(&pnctrMsgFactory_t::instance(), &pnctrMsgFactory_t::instance());

    // A sentence the framework refused (bad checksum) makes nothing.
    quelt::nmeaFormat_t refused;
    // The XOR of the characters between "$" and "*" is 1B here, so 00 cannot match.
    const std::string bad = "$PNCTR,RTG,ON*00\r\n";
    refused.init(bad.data(), unsigned(bad.size()));
    EXPECT_EQ(pnctrMsgFactory_t::instance().createMsg(refused), nullptr);
    EXPECT_EQ(pnctrMsgFactory_t::instance().createMsg(quelt::nmeaFormat_t()), nullptr);
}

TEST(StarfireReplies, Nav)
{
    const auto r = reply("$PNCTR,NAV,10,AUTO,12.5,4.5,30,5,DUAL");
    const auto *nav = as<pnctrNavMsg_t>(*r);
    ASSERT_NE(nav, nullptr);
    unsigned u = 0;
    std::string text;
    double d = 0;
    float f = 0;
    EXPECT_TRUE(nav->decodeElevationMask(u));
    EXPECT_EQ(u, 10u);
    EXPECT_TRUE(nav->decodeVertMode(text));
    EXPECT_EQ(text, pnctrNavMsg_t::vertModeAUTO);
    EXPECT_TRUE(nav->decode2DHeight(d));
    // 12.5 and 4.5 have exact binary forms, so plain equality is enough for the double here and
    // the float below.
    EXPECT_EQ(d, 12.5);
    EXPECT_TRUE(nav->decodeDopThreshold(f));
    EXPECT_EQ(f, 4.5f);
    EXPECT_TRUE(nav->decodeMaxDiffAge(u));
    EXPECT_EQ(u, 30u);
    EXPECT_TRUE(nav->decodeNavRate(u));
    EXPECT_EQ(u, 5u);
    EXPECT_TRUE(nav->decodeSolutionMode(text));
    EXPECT_EQ(text, pnctrNavMsg_t::solutionModeDUAL);

    // Empty, unreadable and missing fields.
    const auto sparse = reply("$PNCTR,NAV,x10,3D,,");
    const auto *s = as<pnctrNavMsg_t>(*sparse);
    ASSERT_NE(s, nullptr);
    // "x10" contains digits but is not a number as a whole, so the getter refuses it.
    EXPECT_FALSE(s->decodeElevationMask(u));
    EXPECT_TRUE(s->decodeVertMode(text));
    EXPECT_EQ(text, pnctrNavMsg_t::vertMode3D);
    // The height and DOP threshold fields are there but empty. The two getters after them ask for
    // fields past the end of the sentence. All four report false.
    EXPECT_FALSE(s->decode2DHeight(d));
    EXPECT_FALSE(s->decodeDopThreshold(f));
    EXPECT_FALSE(s->decodeMaxDiffAge(u));
    EXPECT_FALSE(s->decodeSolutionMode(text));

    // A copy reads the same sentence.
    const pnctrNavMsg_t copy(*nav);
    EXPECT_TRUE(copy.decodeElevationMask(u));
    EXPECT_EQ(u, 10u);
}

TEST(StarfireReplies, NmeaMessageIds)
{
    const struct {
        const char *sentence;
        std::vector<std::string> ids;
    } cases[] = {
        {"$PNCTR,NMEA", {}},
        {"$PNCTR,NMEA,GGA,ZDA", {"GGA", "ZDA"}},
        {"$PNCTR,NMEA,ALL", {"ALL"}},
        {"$PNCTR,NMEA,,NONE", {"", "NONE"}},
    };
    for (const auto &c : cases) {
        const auto r = reply(c.sentence);
        const auto *nmea = as<pnctrNmeaMsg_t>(*r);
        ASSERT_NE(nmea, nullptr) << c.sentence;
        // Starting from 99 shows that the getter really writes 0 for "$PNCTR,NMEA", where no id
        // follows the keyword.
        unsigned count = 99;
        EXPECT_TRUE(nmea->decodeMsgIdCount(count));
        ASSERT_EQ(count, c.ids.size()) << c.sentence;
        std::string id;
        for (unsigned i = 0; i < count; ++i) {
            // An empty field counts as an id and is read with success: ",,NONE" gives a count of 2
            // with "" at index 0.
            EXPECT_TRUE(nmea->decodeMsgId(i, id));
            EXPECT_EQ(id, c.ids[i]);
        }
        EXPECT_FALSE(nmea->decodeMsgId(count, id));
        // This index is 2 below the point where unsigned wraps. Adding 2 for the two fields in
        // front of the ids would give 0, so a bounds check made after such a sum would let it
        // pass.
        EXPECT_FALSE(nmea->decodeMsgId(~0u - 1, id));
    }
}

TEST(StarfireReplies, ModesAndFrequency)
{
    std::string mode;
    const auto rtcm = reply("$PNCTR,RTCM,IN");
    ASSERT_NE(as<pnctrRtcmMsg_t>(*rtcm), nullptr);
    EXPECT_TRUE(as<pnctrRtcmMsg_t>(*rtcm)->decodeMode(mode));
    EXPECT_EQ(mode, pnctrRtcmMsg_t::modeIN);
    const auto rtg = reply("$PNCTR,RTG,OFF");
    ASSERT_NE(as<pnctrRtgMsg_t>(*rtg), nullptr);
    EXPECT_TRUE(as<pnctrRtgMsg_t>(*rtg)->decodeMode(mode));
    EXPECT_EQ(mode, pnctrRtgMsg_t::modeOFF);
    const auto wct = reply("$PNCTR,WCT");
    ASSERT_NE(as<pnctrWctMsg_t>(*wct), nullptr);
    // A sentence that ends at its keyword still makes a message; the missing mode shows up only in
    // the getter's result.
    EXPECT_FALSE(as<pnctrWctMsg_t>(*wct)->decodeMode(mode));

    // DFLT counts only behind the frequency and in capitals. In "$PNCTR,SFCH,DFLT" it stands in
    // the frequency's place, so no frequency is read and isDefault() is false too.
    const struct {
        const char *sentence;
        bool freqRead;
        double freq;
        bool isDefault;
    } cases[] = {
        {"$PNCTR,SFCH,1551.4890,DFLT", true, 1551.489, true},
        {"$PNCTR,SFCH,1545.5000", true, 1545.5, false},
        {"$PNCTR,SFCH,1545.5000,dflt", true, 1545.5, false},
        {"$PNCTR,SFCH,DFLT", false, 0, false},
        {"$PNCTR,SFCH", false, 0, false},
    };
    for (const auto &c : cases) {
        const auto r = reply(c.sentence);
        const auto *sfch = as<pnctrSfchMsg_t>(*r);
        ASSERT_NE(sfch, nullptr) << c.sentence;
        double freq = 0;
        EXPECT_EQ(sfch->decodeFreq(freq), c.freqRead) << c.sentence;
        if (c.freqRead) {
            // 1551.489 has no exact binary form, so the comparison allows a few units in the last
            // place.
            EXPECT_DOUBLE_EQ(freq, c.freq) << c.sentence;
        }
        EXPECT_EQ(sfch->isDefault(), c.isDefault) << c.sentence;
    }
}

TEST(StarfireReplies, WaasPrns)
{
    // A field that is not a whole number without sign is left out and does not end the list:
    // "122,x,135" gives 122 and 135, and "-3,138,12.5" gives 138. Empty fields add nothing.
    const struct {
        const char *sentence;
        const char *mode;
        std::vector<unsigned> prns;
    } cases[] = {
        {"$PNCTR,WAAS,ON,122,x,135", "ON", {122, 135}},
        {"$PNCTR,WAAS,OFF,,", "OFF", {}},
        {"$PNCTR,WAAS,ON", "ON", {}},
        {"$PNCTR,WAAS,ON,-3,138,12.5", "ON", {138}},
    };
    for (const auto &c : cases) {
        const auto r = reply(c.sentence);
        const auto *waas = as<pnctrWaasMsg_t>(*r);
        ASSERT_NE(waas, nullptr) << c.sentence;
        std::string mode;
        EXPECT_TRUE(waas->decodeMode(mode));
        EXPECT_EQ(mode, c.mode);
        EXPECT_EQ(waas->decodePrns(), c.prns) << c.sentence;
    }
}

} // namespace
