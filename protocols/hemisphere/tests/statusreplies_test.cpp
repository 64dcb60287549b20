// Getters of the configuration ("$>JSHOW") and status ("$PSAT") replies.
#include "protocols/hemisphere/jshowmsgs.h"
#include "protocols/hemisphere/psatmsgs.h"
#include "protocols/hemisphere/tests/replytestutil.h"

#include <gtest/gtest.h>

#include <string>

using namespace hemisphere;
using hemisphere_test::reply;

namespace
{

// Checks the getters of the configuration and status replies on literal sentences that the factory
// turns into typed messages. Most fields have a fixed position; the RTK status report is the
// exception, because its three bracketed groups vary in length and the fields behind them have to
// be located first. Its tests therefore cover complete groups, absent brackets and the place where
// the search begins. The others go through time, flags, units and numbers field by field. As in
// other reply tests, the reply object owns the sentence and must outlive the message pointer taken
// from it.
constexpr double degree = 3.141592653589793 / 180.0;

// Fields 2 to 6 of an RTK status report; the groups follow from field 7.
const std::string rtkStatHead = "$PSAT,RTKSTAT,FIX,RTCM3,2,,1.5";

// Index i selects the same signal in the three groups: entry 0 is L1 with 10 satellites and
// quality GOOD, entry 1 is L2 with 9 and FAIR.
TEST(rtkStatus, groupsAndTheFieldsAfterThem)
{
    // With the head in fields 0 to 6, "(" is field 7, the signals are 8 and 9, ")(" is 10, the
    // counts are 11 and 12, ")(" is 13, the qualities are 14 and 15, and ")" is 16. The rover slip
    // flag is then field 17; one more signal would move it to 20.
    const auto r = reply(rtkStatHead + ",(,L1,L2,)(,10,9,)(,GOOD,FAIR,),0,1,0.25,1F,2");
    const auto *stat = r->as<psatRtkStatMsg_t>();
    ASSERT_NE(stat, nullptr);
    std::string text;
    unsigned number = 0;
    bool flag = false;
    double value = 0.0;
    const char *signals[] = {"L1", "L2"};
    const unsigned counts[] = {10, 9};
    const char *qualities[] = {"GOOD", "FAIR"};
    for (unsigned i = 0; i < 2; ++i) {
        EXPECT_TRUE(stat->decodeSignalId(i, text));
        EXPECT_EQ(text, signals[i]);
        EXPECT_TRUE(stat->decodeSignalSatCount(i, number));
        EXPECT_EQ(number, counts[i]);
        EXPECT_TRUE(stat->decodeSignalQuality(i, text));
        EXPECT_EQ(text, qualities[i]);
    }
    // Two entries make 2 the first index past the end, which is refused in all three groups, so a
    // caller can count up until a read fails.
    EXPECT_FALSE(stat->decodeSignalId(2, text));
    EXPECT_FALSE(stat->decodeSignalSatCount(2, number));
    EXPECT_FALSE(stat->decodeSignalQuality(2, text));
    EXPECT_TRUE(stat->decodeRoverSlipFlag(flag));
    EXPECT_FALSE(flag);
    EXPECT_TRUE(stat->decodeBaseSlipFlag(flag));
    EXPECT_TRUE(flag);
    EXPECT_TRUE(stat->decodeHorizontalAccuracy(value));
    EXPECT_DOUBLE_EQ(value, 0.25);
    // The mask is hexadecimal: 1F is 31.
    EXPECT_TRUE(stat->decodeAccuracyStatusMask(number));
    EXPECT_EQ(number, 0x1Fu);
    EXPECT_TRUE(stat->decodeScintillation(number));
    EXPECT_EQ(number, 2u);

    EXPECT_TRUE(stat->decodeFixMode(text));
    EXPECT_EQ(text, psatRtkStatMsg_t::modeFIX);
    EXPECT_TRUE(stat->decodeDiffType(text));
    EXPECT_EQ(text, "RTCM3");
    EXPECT_TRUE(stat->decodeDiffAge(number));
    EXPECT_EQ(number, 2u);
    // The sentence gives 1.5 and the getter 1500, a factor of 1000 between the unit sent and the
    // unit returned.
    EXPECT_TRUE(stat->decodeDistanceToBase(value));
    EXPECT_DOUBLE_EQ(value, 1500.0);

    // A copy keeps the located groups.
    const psatRtkStatMsg_t copy(*stat);
    EXPECT_TRUE(copy.decodeSignalQuality(1, text));
    EXPECT_EQ(text, "FAIR");
    EXPECT_TRUE(copy.decodeScintillation(number));
}

// A group counts only when both its markers are found, and the fields behind the groups can be
// read only when the last ")" is there.
TEST(rtkStatus, missingMarkers)
{
    // The numbers are how many entries each group should yield; after tells whether the rover slip
    // flag can be read. In the first row GOOD and FAIR are present, yet without the closing ")"
    // the quality group yields nothing. Three empty groups are valid, so that row has no entries
    // but its flag is read.
    const struct {
        const char *groups; // from field 7 on
        unsigned signals, counts, qualities;
        bool after;
    } cases[] = {
        {",(,L1,L2,)(,10,9,)(,GOOD,FAIR,0,1,0.25,1F,2", 2, 2, 0, false}, // no closing ")"
        {",(,L1,L2,)(,10,9", 2, 0, 0, false},
        {",(,L1,L2", 0, 0, 0, false},
        {",L1,)(,10,)(,GOOD,)", 0, 0, 0, false},
        {",(,)(,)(,),1,0", 0, 0, 0, true},
        {"", 0, 0, 0, false},
    };
    for (const auto &c : cases) {
        const std::string sentence = rtkStatHead + c.groups;
        const auto r = reply(sentence);
        const auto *stat = r->as<psatRtkStatMsg_t>();
        ASSERT_NE(stat, nullptr) << sentence;
        std::string text;
        unsigned number = 0;
        bool flag = false;
        // No row has more than two entries, so the third index also tests the end of a full group.
        for (unsigned i = 0; i < 3; ++i) {
            EXPECT_EQ(stat->decodeSignalId(i, text), i < c.signals) << sentence << " entry " << i;
            EXPECT_EQ(stat->decodeSignalSatCount(i, number), i < c.counts) << sentence << " entry " << i;
            EXPECT_EQ(stat->decodeSignalQuality(i, text), i < c.qualities) << sentence << " entry " << i;
        }
        EXPECT_EQ(stat->decodeRoverSlipFlag(flag), c.after) << sentence;
        double accuracy = 0.0;
        // False in every row: either the groups were not located or, with the empty ones, the
        // sentence ends after the two slip flags.
        EXPECT_FALSE(stat->decodeHorizontalAccuracy(accuracy)) << sentence;
    }
}

TEST(rtkStatus, searchStartsAtField7)
{
    // A "(" in field 6 does not open the groups; the one in field 8 does.
    const auto r = reply("$PSAT,RTKSTAT,FIX,RTCM3,2,,(,X,(,L1,)(,10,)(,OK,),1,1,0.5,0,0");
    const auto *stat = r->as<psatRtkStatMsg_t>();
    std::string text;
    double value = 0.0;
    EXPECT_TRUE(stat->decodeSignalId(0, text));
    EXPECT_EQ(text, "L1");
    EXPECT_FALSE(stat->decodeSignalId(1, text));
    EXPECT_FALSE(stat->decodeDistanceToBase(value));
}

TEST(statusReports, gbsTimeOfDayAndFields)
{
    // The time is field 2, packed as hhmmss: 123456.50 splits into 12 hours, 34 minutes and 56.5
    // seconds.
    const auto r = reply("$PSAT,GBS,123456.50,1.5,2.5,3.5,17,0.1,0.2,0.3,1,2,3");
    const auto *gbs = r->as<psatGbsMsg_t>();
    ASSERT_NE(gbs, nullptr);
    // Nonzero here, while the progress and mask replies at the end of the test report 0;
    // decodeTimeOfDay succeeds for this report.
    EXPECT_EQ(gbs->capabilities(), 2u);
    quelt::timeOfDay_t time{};
    ASSERT_TRUE(r->msg->decodeTimeOfDay(time));
    EXPECT_EQ(time.hours, 12u);
    EXPECT_EQ(time.minutes, 34u);
    EXPECT_DOUBLE_EQ(time.seconds, 56.5);
    // These getters fill a float, hence the comparison with float tolerance: 0.1 as float is not
    // equal to 0.1 as double.
    float error = 0.0f;
    unsigned number = 0;
    EXPECT_TRUE(gbs->decodeLatitudeError(error));
    EXPECT_FLOAT_EQ(error, 1.5f);
    EXPECT_TRUE(gbs->decodeLongitudeError(error));
    EXPECT_FLOAT_EQ(error, 2.5f);
    EXPECT_TRUE(gbs->decodeAltitudeError(error));
    EXPECT_FLOAT_EQ(error, 3.5f);
    EXPECT_TRUE(gbs->decodePrn(number));
    EXPECT_EQ(number, 17u);
    EXPECT_TRUE(gbs->decodeHprFaultProbability(error));
    EXPECT_FLOAT_EQ(error, 0.1f);
    EXPECT_TRUE(gbs->decodeRangeBiasEstimate(error));
    EXPECT_FLOAT_EQ(error, 0.2f);
    EXPECT_TRUE(gbs->decodeStdDevRangeBiasEstimate(error));
    EXPECT_FLOAT_EQ(error, 0.3f);
    EXPECT_TRUE(gbs->decodeHorizontalStatus(number));
    EXPECT_EQ(number, 1u);
    EXPECT_TRUE(gbs->decodeSystemId(number));
    EXPECT_EQ(number, 2u);
    EXPECT_TRUE(gbs->decodeSignalId(number));
    EXPECT_EQ(number, 3u);

    // "12" is too short to hold hours, minutes and seconds, so the whole time is refused and not
    // filled in part.
    EXPECT_FALSE(reply("$PSAT,GBS,12")->msg->decodeTimeOfDay(time));
    EXPECT_EQ(reply("$PSAT,RTKPROG,1,0")->msg->capabilities(), 0u);
    EXPECT_EQ(reply("$>JSHOW,MASK,5")->msg->capabilities(), 0u);
}

TEST(statusReports, progressAndSmartBase)
{
    bool flag = false;
    unsigned number = 0;
    double value = 0.0;
    // The flags are the digits 1 and 0. The two read here differ, so the second check fails if its
    // getter leaves the variable as it was.
    const auto prog = reply("$PSAT,RTKPROG,1,0,8,1.5,2.5,3.5,7");
    const auto *p = prog->as<psatRtkProgMsg_t>();
    EXPECT_TRUE(p->decodeFixReady(flag));
    EXPECT_TRUE(flag);
    EXPECT_TRUE(p->decodeFixRunning(flag));
    EXPECT_FALSE(flag);
    EXPECT_TRUE(p->decodeSatCount(number));
    EXPECT_EQ(number, 8u);
    EXPECT_TRUE(p->decodeSum3(value));
    EXPECT_DOUBLE_EQ(value, 3.5);
    EXPECT_TRUE(p->decodeBaseConstellationMask(number));
    EXPECT_EQ(number, 7u);
    // A flag field accepts no other number: 2 is refused, not taken as true.
    EXPECT_FALSE(reply("$PSAT,RTKPROG,2")->as<psatRtkProgMsg_t>()->decodeFixReady(flag));

    // Latitude and longitude are converted from degrees to radians and keep their sign; the height
    // is passed on as sent.
    const auto base = reply("$PSAT,SMARTBASE,1000.5,1,1,0.5,0.2,600,45.5,-75.5,100.25,0");
    const auto *s = base->as<psatSmartBaseMsg_t>();
    EXPECT_TRUE(s->decodeGpsWeekSeconds(value));
    EXPECT_DOUBLE_EQ(value, 1000.5);
    EXPECT_TRUE(s->decodeConverged(flag));
    EXPECT_TRUE(flag);
    EXPECT_TRUE(s->decodeLatitude(value));
    EXPECT_DOUBLE_EQ(value, 45.5 * degree);
    EXPECT_TRUE(s->decodeLongitude(value));
    EXPECT_DOUBLE_EQ(value, -75.5 * degree);
    EXPECT_TRUE(s->decodeHeight(value));
    EXPECT_DOUBLE_EQ(value, 100.25);
    EXPECT_TRUE(s->decodeTransmitting(flag));
    EXPECT_FALSE(flag);
}

// AUTO is found after the frequency and bit rate or directly in field 2, and must be in upper
// case. The getter returns the mode itself, so an absent word simply reads as false.
TEST(configurationReplies, frequencyAutoMode)
{
    const struct {
        const char *sentence;
        bool autoMode;
    } cases[] = {
        {"$>JSHOW,FREQ,1545.9850,1200,AUTO", true},
        {"$>JSHOW,FREQ,AUTO", true},
        {"$>JSHOW,FREQ,1545.9850,1200", false},
        {"$>JSHOW,FREQ,1545.9850,1200,auto", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(reply(c.sentence)->as<jshowFreqMsg_t>()->decodeAutoMode(), c.autoMode) << c.sentence;

    double value = 0.0;
    unsigned rate = 0;
    const auto freq = reply("$>JSHOW,FREQ,1545.9850,1200,AUTO");
    EXPECT_TRUE(freq->as<jshowFreqMsg_t>()->decodeFrequency(value));
    EXPECT_DOUBLE_EQ(value, 1545.985);
    EXPECT_TRUE(freq->as<jshowFreqMsg_t>()->decodeBitRate(rate));
    EXPECT_EQ(rate, 1200u);
}

TEST(configurationReplies, settings)
{
    std::string text;
    unsigned number = 0;
    double value = 0.0;
    // The sentence holds AUTO in field 6 and NORM in field 7; the air mode is the latter, so an
    // index off by one shows up at once.
    const auto conf = reply("$>JSHOW,CONF,N,0.0,10.5,5,AUTO,NORM,60,SBAS");
    const auto *c = conf->as<jshowConfMsg_t>();
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->decodeAltIndicator(text));
    EXPECT_EQ(text, "N");
    EXPECT_TRUE(c->decodeResidualLimit(value));
    EXPECT_DOUBLE_EQ(value, 10.5);
    EXPECT_TRUE(c->decodeElevationMask(number));
    EXPECT_EQ(number, 5u);
    EXPECT_TRUE(c->decodeAirMode(text));
    EXPECT_EQ(text, "NORM");
    EXPECT_TRUE(c->decodeMaxDiffAge(number));
    EXPECT_EQ(number, 60u);
    EXPECT_TRUE(c->decodeDiffMode(text));
    EXPECT_EQ(text, "SBAS");

    // Field 3 of the altitude reply means what the mode says.
    const auto alt = reply("$>JSHOW,ALT,FIXED,12");
    EXPECT_TRUE(alt->as<jshowAltMsg_t>()->decodeFixedHeight(value));
    EXPECT_DOUBLE_EQ(value, 12.0);
    EXPECT_TRUE(alt->as<jshowAltMsg_t>()->decodeSatCount(number));
    EXPECT_EQ(number, 12u);

    // The message is a name in the ASC reply and a number in the BIN reply, so the two getters
    // differ in type: "GPGGA" against 209.
    const auto asc = reply("$>JSHOW,ASC,GPGGA,0.2,PORTA");
    EXPECT_TRUE(asc->as<jshowAscMsg_t>()->decodeMessage(text));
    EXPECT_EQ(text, "GPGGA");
    EXPECT_TRUE(asc->as<jshowAscMsg_t>()->decodeRate(value));
    EXPECT_DOUBLE_EQ(value, 0.2);
    const auto bin = reply("$>JSHOW,BIN,209,1,PORTB");
    EXPECT_TRUE(bin->as<jshowBinMsg_t>()->decodeMessage(number));
    EXPECT_EQ(number, 209u);
    EXPECT_TRUE(bin->as<jshowBinMsg_t>()->decodePort(text));
    EXPECT_EQ(text, "PORTB");

    // Whole degrees without a decimal point are accepted, and 45 is returned in radians.
    const auto pos = reply("$>JSHOW,POS,45,-75");
    EXPECT_TRUE(pos->as<jshowPosMsg_t>()->decodeLatitude(value));
    EXPECT_DOUBLE_EQ(value, 45 * degree);
    EXPECT_TRUE(reply("$>JSHOW,THISPORT,PORTC")->as<jshowThisPortMsg_t>()->decodePort(text));
    EXPECT_EQ(text, commandMsg_t::tokenPORTC);
    // A word in a numeric field is refused, so the elevation mask is reported as unread and not as
    // 0.
    EXPECT_FALSE(reply("$>JSHOW,MASK,low")->as<jshowMaskMsg_t>()->decodeElevationMask(number));
}

} // namespace
