// Getters of the attitude, NMEA option, RTK, differential and RTCM 3 replies.
#include "protocols/hemisphere/jattmsgs.h"
#include "protocols/hemisphere/jdiffxmsgs.h"
#include "protocols/hemisphere/jnmeamsgs.h"
#include "protocols/hemisphere/jrtcm3msgs.h"
#include "protocols/hemisphere/jrtkmsgs.h"
#include "protocols/hemisphere/tests/replytestutil.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace hemisphere;
using hemisphere_test::reply;

namespace
{

// Checks that each reply class reads its own fields and converts them properly. A helper turns a
// sentence into a reply, which is then asked for as a certain class, and its decode methods return
// whether the field could be read and hand the value out by reference. Angles arrive in degrees
// and leave in radians, while lengths and numbers pass unchanged. Where a getter refuses a field,
// only its return value is checked. A reply used more than once is kept in a variable, because the
// class pointer points into it.
constexpr double degree = 3.141592653589793 / 180.0;

// Subcommands that share a meaning share a getter: one for the time constants, one for the
// switches, one for the angle biases and one for the separations. The subcommand word itself can
// be read back with decodeCommand.
TEST(attitudeReplies, sharedGettersOfTheSubcommands)
{
    double value = 0.0;
    bool flag = false;
    std::string command;
    const auto htau = reply("$>JATT,HTAU,10.5");
    // Stops the test before the pointer is used, in case the factory chose another class.
    ASSERT_NE(htau->as<jattHTauMsg_t>(), nullptr);
    EXPECT_TRUE(htau->as<jattHTauMsg_t>()->decodeCommand(command));
    EXPECT_EQ(command, jattMsg_t::cmdHTAU);
    EXPECT_TRUE(htau->as<jattHTauMsg_t>()->decodeSmoothingInterval(value));
    EXPECT_DOUBLE_EQ(value, 10.5);

    EXPECT_TRUE(reply("$>JATT,EXACT,YES")->as<jattExactMsg_t>()->decodeFlag(flag));
    EXPECT_TRUE(flag);
    // Switch words are compared with their case: only YES in capitals turns this into a read
    // value. A missing field, as in the next line, is refused in the same way.
    EXPECT_FALSE(reply("$>JATT,EXACT,yes")->as<jattExactMsg_t>()->decodeFlag(flag));
    EXPECT_FALSE(reply("$>JATT,EXACT")->as<jattExactMsg_t>()->decodeFlag(flag));

    EXPECT_TRUE(reply("$>JATT,HBIAS,90")->as<jattHBiasMsg_t>()->decodeAngleBias(value));
    // 90 degrees are pi / 2. The separations further down are lengths and are not converted.
    EXPECT_DOUBLE_EQ(value, 1.5707963267948966);
    EXPECT_TRUE(reply("$>JATT,PBIAS,-2.5")->as<jattPBiasMsg_t>()->decodeAngleBias(value));
    EXPECT_DOUBLE_EQ(value, -2.5 * degree);
    EXPECT_TRUE(reply("$>JATT,MSEP,0.75")->as<jattMsepMsg_t>()->decodeAntennaSeparation(value));
    EXPECT_DOUBLE_EQ(value, 0.75);
    // A field that holds no number makes the getter return false.
    EXPECT_FALSE(reply("$>JATT,CSEP,far")->as<jattCsepMsg_t>()->decodeAntennaSeparation(value));
}

// Offset and precision are read as unsigned numbers, the GGA option as a YES or NO switch.
TEST(nmeaOptionReplies, fields)
{
    unsigned number = 0;
    bool flag = false;
    EXPECT_TRUE(reply("$>JNMEA,BDSOFFSET,14")->as<jnmeaBdsOffsetMsg_t>()->decodeBdsOffset(number));
    EXPECT_EQ(number, 14u);
    EXPECT_TRUE(reply("$>JNMEA,GGAALLGNSS,NO")->as<jnmeaGgaAllGnssMsg_t>()->decodeGgaAllGnss(flag));
    EXPECT_FALSE(flag);
    EXPECT_TRUE(reply("$>JNMEA,PRECISION,8")->as<jnmeaPrecisionMsg_t>()->decodePrecision(number));
    EXPECT_EQ(number, 8u);
}

TEST(rtkReplies, positionsAndVector)
{
    double value = 0.0;
    const auto base = reply("$>JRTK,17,45.5,-75.25,100.125");
    const auto *r17 = base->as<jrtk17Msg_t>();
    ASSERT_NE(r17, nullptr);
    EXPECT_TRUE(r17->decodeBaseLatitude(value));
    EXPECT_DOUBLE_EQ(value, 45.5 * degree);
    EXPECT_TRUE(r17->decodeBaseLongitude(value));
    EXPECT_DOUBLE_EQ(value, -75.25 * degree);
    EXPECT_TRUE(r17->decodeBaseHeight(value));
    EXPECT_DOUBLE_EQ(value, 100.125);

    // Each field is decoded for itself: with the height missing, the longitude before it can still
    // be read.
    const auto ref = reply("$>JRTK,1,10,20");
    EXPECT_TRUE(ref->as<jrtk1Msg_t>()->decodeRefLongitude(value));
    EXPECT_DOUBLE_EQ(value, 20 * degree);
    EXPECT_FALSE(ref->as<jrtk1Msg_t>()->decodeRefHeight(value));

    // Field 2 serves as bearing (to radians) and as range (as sent).
    const auto vec = reply("$>JRTK,18,12.5,1.5,-2.5,0.25");
    const auto *r18 = vec->as<jrtk18Msg_t>();
    ASSERT_NE(r18, nullptr);
    EXPECT_TRUE(r18->decodeBearing(value));
    EXPECT_DOUBLE_EQ(value, 12.5 * degree);
    EXPECT_TRUE(r18->decodeRange(value));
    EXPECT_DOUBLE_EQ(value, 12.5);
    EXPECT_TRUE(r18->decodeDeltaNorth(value));
    EXPECT_DOUBLE_EQ(value, 1.5);
    EXPECT_TRUE(r18->decodeDeltaEast(value));
    EXPECT_DOUBLE_EQ(value, -2.5);
    EXPECT_TRUE(r18->decodeDeltaUp(value));
    EXPECT_DOUBLE_EQ(value, 0.25);

    unsigned number = 0;
    // Fields 2, 3 and 4 have different values, so a getter that took the wrong one would be
    // noticed.
    const auto r6 = reply("$>JRTK,6,30,3,1");
    EXPECT_TRUE(r6->as<jrtk6Msg_t>()->decodeSecondsUntilTransmit(number));
    EXPECT_EQ(number, 30u);
    EXPECT_TRUE(r6->as<jrtk6Msg_t>()->decodePortsReadyMask(number));
    EXPECT_EQ(number, 3u);
    EXPECT_TRUE(r6->as<jrtk6Msg_t>()->decodePortsTransmittingMask(number));
    EXPECT_EQ(number, 1u);
    EXPECT_TRUE(reply("$>JRTK,28,1001")->as<jrtk28Msg_t>()->decodeBaseStationId(number));
    EXPECT_EQ(number, 1001u);
    EXPECT_TRUE(reply("$>JRTK,28,1001")->as<jrtk28Msg_t>()->decodeCommand(number));
    // In this family the command is a number, field 1 of the sentence, where the attitude replies
    // give a word.
    EXPECT_EQ(number, 28u);
}

// A message is read only if field 2 is exactly FAILED and a further field follows. Coordinates in
// field 2, FAILED alone and lower-case "failed" are all refused.
TEST(rtkReplies, errorMessage)
{
    const struct {
        const char *sentence;
        bool read;
        const char *message;
    } cases[] = {
        {"$>JRTK,1,FAILED,Position not valid", true, "Position not valid"},
        {"$>JRTK,1,FAILED", false, ""},
        {"$>JRTK,1,45.0,-75.0", false, ""},
        {"$>JRTK,1,failed,x", false, ""},
    };
    for (const auto &c : cases) {
        const auto r = reply(c.sentence);
        ASSERT_NE(r->as<jrtkMsg_t>(), nullptr) << c.sentence;
        std::string message;
        EXPECT_EQ(r->as<jrtkMsg_t>()->decodeErrorMessage(message), c.read) << c.sentence;
        // After a refusal the content of the string isn't looked at; only the return value counts.
        if (c.read) {
            EXPECT_EQ(message, c.message) << c.sentence;
        }
    }
}

// The field is judged as a number and not as text, so "01" counts as 1. Any other number, a word
// or an empty field is refused, not taken for false.
TEST(rtkReplies, transmitEnabledIsOneOrZero)
{
    const struct {
        const char *field2;
        bool read;
        bool value;
    } cases[] = {
        {"0", true, false},    {"1", true, true},    {"01", true, true}, {"2", false, false},
        {"YES", false, false}, {"-1", false, false}, {"", false, false},
    };
    for (const auto &c : cases) {
        const auto r = reply(std::string("$>JRTK,5,") + c.field2);
        // Starts from the opposite of the expected value; a getter that returned true without
        // storing anything would fail.
        bool value = !c.value;
        EXPECT_EQ(r->as<jrtk5Msg_t>()->decodeTransmitEnabled(value), c.read) << c.field2;
        if (c.read) {
            EXPECT_EQ(value, c.value) << c.field2;
        }
    }
}

TEST(differentialReplies, typesAndConstellations)
{
    // No types after the subcommand is a proper answer and gives an empty list, not an error.
    EXPECT_TRUE(reply("$>JDIFFX,INCLUDE")->as<jdiffxIncludeMsg_t>()->decodeTypes().empty());
    EXPECT_EQ(reply("$>JDIFFX,AVAILABLE,RTCM3,CMR")->as<jdiffxAvailableMsg_t>()->decodeTypes(),
              (std::vector<std::string>{"RTCM3", "CMR"}));
    EXPECT_EQ(reply("$>JDIFFX,EXCLUDE,ROX")->as<jdiffxExcludeMsg_t>()->decodeTypes(),
              (std::vector<std::string>{"ROX"}));

    std::string text;
    bool enabled = false;
    // The subcommand has two forms: one constellation followed by YES or NO, or a plain list of
    // constellations. The class is the same for both, so the caller has to pick the getters that
    // suit the form.
    const auto one = reply("$>JDIFFX,GNSSOUT,GLONASS,YES");
    const auto *gnss = one->as<jdiffxGnssOutMsg_t>();
    EXPECT_TRUE(gnss->decodeSingleConstellation(text));
    EXPECT_EQ(text, jdiffxMsg_t::constelGLONASS);
    EXPECT_TRUE(gnss->decodeEnabled(enabled));
    EXPECT_TRUE(enabled);
    const auto all = reply("$>JDIFFX,GNSSOUT,GPS,GLONASS,BEIDOU");
    EXPECT_EQ(all->as<jdiffxGnssOutMsg_t>()->decodeAllConstellations(),
              (std::vector<std::string>{"GPS", "GLONASS", "BEIDOU"}));
    // In the list form the place of the switch holds GLONASS, which is neither YES nor NO; that is
    // how the two forms can be told apart.
    EXPECT_FALSE(all->as<jdiffxGnssOutMsg_t>()->decodeEnabled(enabled));

    EXPECT_TRUE(reply("$>JDIFFX,SOURCE,PORTB")->as<jdiffxSourceMsg_t>()->decodeSource(text));
    EXPECT_EQ(text, "PORTB");
    EXPECT_TRUE(reply("$>JDIFFX,TYPE,DFX")->as<jdiffxTypeMsg_t>()->decodeType(text));
    EXPECT_EQ(text, "DFX");
}

// A name may contain a space, since only commas separate fields. The message types are returned in
// the order sent, and none at all gives an empty list.
TEST(rtcm3Replies, antennaAndMessageTypes)
{
    std::string name;
    EXPECT_TRUE(reply("$>JRTCM3,ANTNAME,HEMA45 NONE")->as<jrtcm3AntNameMsg_t>()->decodeAntennaName(name));
    EXPECT_EQ(name, "HEMA45 NONE");
    EXPECT_EQ(reply("$>JRTCM3,INCLUDE,1004,MSM4")->as<jrtcm3IncludeMsg_t>()->msgTypes(),
              (std::vector<std::string>{jrtcm3Msg_t::msg1004, jrtcm3Msg_t::msgMSM4}));
    EXPECT_TRUE(reply("$>JRTCM3,EXCLUDE")->as<jrtcm3ExcludeMsg_t>()->msgTypes().empty());
}

} // namespace
