// Getters of the replies with one sentence shape per address.
#include "protocols/hemisphere/singlereplies.h"
#include "protocols/hemisphere/tests/replytestutil.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

using namespace hemisphere;
using hemisphere_test::reply;

namespace
{

// Feeds literal sentences through the factory and checks what the typed getters of the replies
// return. A test calls reply, casts the message with as to the expected class and reads one field
// after another. Most getters return false for an absent or unreadable field and otherwise fill
// their out parameter; some, such as decodePrns, return the value itself. The message reads the
// sentence stored beside it, so the reply object must stay alive while a getter runs. Angles come
// back in radians, hence this factor.
constexpr double degree = 3.141592653589793 / 180.0;

// The variables text and number are reused throughout, so a comparison has to follow directly on
// the read it checks.
TEST(singleReplies, textAndNumberFields)
{
    // The address is field 0, which makes the serial number field 1 and the final 46 field 8. The
    // two dates in fields 5 and 6 are not read here.
    const auto ji = reply("$>JI,311126,11,7,28082007,01/01/1900,01/01/3003,5.6Aa07c,46");
    const auto *i = ji->as<jiMsg_t>();
    ASSERT_NE(i, nullptr);
    std::string text;
    unsigned number = 0;
    EXPECT_TRUE(i->decodeSerialNumber(text));
    EXPECT_EQ(text, "311126");
    EXPECT_TRUE(i->decodeFleetNumber(number));
    EXPECT_EQ(number, 11u);
    EXPECT_TRUE(i->decodeHardwareVersion(number));
    EXPECT_EQ(number, 7u);
    EXPECT_TRUE(i->decodeProductionDateCode(text));
    EXPECT_EQ(text, "28082007");
    EXPECT_TRUE(i->decodeAppSoftwareVersion(text));
    EXPECT_EQ(text, "5.6Aa07c");
    EXPECT_TRUE(i->decodeDspVersion(number));
    EXPECT_EQ(number, 46u);

    // Field 2 exists but is no number, and field 8 does not exist. Both give false, so a caller
    // cannot tell the two apart.
    const auto short1 = reply("$>JI,311126,x");
    EXPECT_FALSE(short1->as<jiMsg_t>()->decodeFleetNumber(number)); // not a number
    EXPECT_FALSE(short1->as<jiMsg_t>()->decodeDspVersion(number));  // missing

    // The minus sign is accepted in these floating point fields: -1 arrives unchanged and is not
    // held to a percent range.
    const auto raim = reply("$>JRAIM,10,5.5,-1");
    double value = 0.0;
    EXPECT_TRUE(raim->as<jraimMsg_t>()->decodeHpr(value));
    EXPECT_DOUBLE_EQ(value, 10.0);
    EXPECT_TRUE(raim->as<jraimMsg_t>()->decodeOutsideHprPercent(value));
    EXPECT_DOUBLE_EQ(value, 5.5);
    EXPECT_TRUE(raim->as<jraimMsg_t>()->decodeFalseAlarmPercent(value));
    EXPECT_DOUBLE_EQ(value, -1.0);

    const auto baud = reply("$>JBAUD,19200,PORTB");
    EXPECT_TRUE(baud->as<jbaudMsg_t>()->decodeBaudRate(number));
    EXPECT_EQ(number, 19200u);
    EXPECT_TRUE(baud->as<jbaudMsg_t>()->decodePort(text));
    EXPECT_EQ(text, commandMsg_t::tokenPORTB);

    // The space is part of the field, so "THIS PORT" is one value. With nothing after it, the type
    // is absent.
    const auto diff = reply("$>JDIFF,THIS PORT");
    EXPECT_TRUE(diff->as<jdiffMsg_t>()->decodeSource(text));
    EXPECT_EQ(text, jdiffMsg_t::sourceTHIS_PORT);
    EXPECT_FALSE(diff->as<jdiffMsg_t>()->decodeType(text));
}

// The match is exact: lower case, "Y", "1" and an empty field are refused, not read as NO.
TEST(singleReplies, yesNoIsUpperCaseOnly)
{
    const struct {
        const char *flag;
        bool read;
        bool value;
    } cases[] = {
        {"YES", true, true}, {"NO", true, false}, {"yes", false, false}, {"no", false, false},
        {"Y", false, false}, {"1", false, false}, {"", false, false},
    };
    for (const auto &c : cases) {
        const auto r = reply(std::string("$>JMODE,SBASR,") + c.flag);
        const auto *mode = r->as<jmodeMsg_t>();
        ASSERT_NE(mode, nullptr);
        // Starts as the opposite of the expected value, so a getter that returns true without
        // writing its result fails the test.
        bool value = !c.value;
        EXPECT_EQ(mode->decodeFlag(value), c.read) << c.flag;
        if (c.read) {
            EXPECT_EQ(value, c.value) << c.flag;
        }
    }
    // A missing flag field is refused like a misspelt one. The GUIDE query uses the same YES and
    // NO reading, and on starts as false so that the true seen at the end must come from the
    // getter.
    bool on = false;
    EXPECT_FALSE(reply("$>JMODE,SBASR")->as<jmodeMsg_t>()->decodeFlag(on));
    EXPECT_TRUE(reply("$JQUERY,GUIDE,YES")->as<jqueryMsg_t>()->decodeGuideStatus(on));
    EXPECT_TRUE(on);
}

TEST(singleReplies, jgeoKeysAreReadOnceInAnyCase)
{
    // Values are found by key, not by position, and "sent", "Used" and "az" show that case does
    // not matter. LON=abc makes the longitude alone unreadable; NOKEY, which has no "=", and the
    // key X leave the other values untouched.
    const auto r = reply("$>JGEO,sent=1575.4200,Used=1575.4100,PRN=135,LON=abc,EL=45,az=90,NOKEY,X=1");
    const auto *geo = r->as<jgeoMsg_t>();
    ASSERT_NE(geo, nullptr);
    double value = 0.0;
    unsigned prn = 0;
    EXPECT_TRUE(geo->decodeFreqRequested(value));
    EXPECT_DOUBLE_EQ(value, 1575.42);
    EXPECT_TRUE(geo->decodeFreqUsed(value));
    EXPECT_DOUBLE_EQ(value, 1575.41);
    EXPECT_TRUE(geo->decodePrn(prn));
    EXPECT_EQ(prn, 135u);
    EXPECT_FALSE(geo->decodeLongitude(value));
    EXPECT_TRUE(geo->decodeElevation(value));
    // Elevation and azimuth are converted, 45 degrees to about 0.785 radians, while the
    // frequencies above keep the number as sent.
    EXPECT_DOUBLE_EQ(value, 45 * degree);
    EXPECT_TRUE(geo->decodeAzimuth(value));
    EXPECT_DOUBLE_EQ(value, 90 * degree);

    // A copy keeps the parsed values; a later repeat that reads wins.
    const auto again = reply("$>JGEO,LON=-101,LON=x,lon=-100.5");
    // Of the three longitudes, -101 is read first, "x" is no number and -100.5 replaces the first.
    // The sentence has no PRN key, so the copy reports none.
    const jgeoMsg_t copy(*again->as<jgeoMsg_t>());
    EXPECT_TRUE(copy.decodeLongitude(value));
    EXPECT_DOUBLE_EQ(value, -100.5 * degree);
    EXPECT_FALSE(copy.decodePrn(prn));
}

// The result maps a constellation to its excluded satellites. Naming a constellation creates its
// entry even when NONE or nothing follows, so an empty set and a missing entry are different
// answers.
TEST(singleReplies, jprnExcludedSatellites)
{
    using excluded_t = std::map<jprnMsg_t::constel_t, std::set<unsigned>>;
    const struct {
        const char *sentence;
        excluded_t expected;
    } cases[] = {
        {"$>JPRN,EXCLUDE,GPS,5,12,GLO,NONE", {{jprnMsg_t::GPS, {5, 12}}, {jprnMsg_t::GLONASS, {}}}},
        {"$>JPRN,EXCLUDE,GLO,3,GPS,NONE,GLO,7", {{jprnMsg_t::GPS, {}}, {jprnMsg_t::GLONASS, {7}}}},
        {"$>JPRN,EXCLUDE,GPS,4,X,9", {{jprnMsg_t::GPS, {4}}}},
        {"$>JPRN,EXCLUDE,GPS", {{jprnMsg_t::GPS, {}}}},
        {"$>JPRN,EXCLUDE,NONE", {}},
        {"$>JPRN,EXCLUDE", {}},
        {"$>JPRN,INCLUDE,GPS,5,12", {}},
        {"$>JPRN", {}},
    };
    for (const auto &c : cases) {
        const auto r = reply(c.sentence);
        ASSERT_NE(r->as<jprnMsg_t>(), nullptr) << c.sentence;
        EXPECT_EQ(r->as<jprnMsg_t>()->decodeExcluded(), c.expected) << c.sentence;
    }
}

// The mode counts as automatic for upper case AUTO alone. Entries that are no number, such as
// "auto" and NONE, are skipped without ending the list, so 122 is still found.
TEST(singleReplies, jwaasprnAutoAndSatellites)
{
    const struct {
        const char *sentence;
        bool autoMode;
        std::vector<unsigned> prns;
    } cases[] = {
        {"$>JWAASPRN,AUTO,135,138", true, {135, 138}},
        {"$>JWAASPRN,138,135", false, {138, 135}},
        {"$>JWAASPRN,auto,NONE,122", false, {122}},
        {"$>JWAASPRN", false, {}},
    };
    for (const auto &c : cases) {
        const auto r = reply(c.sentence);
        const auto *waas = r->as<jwaasprnMsg_t>();
        ASSERT_NE(waas, nullptr) << c.sentence;
        EXPECT_EQ(waas->decodeAutoMode(), c.autoMode) << c.sentence;
        // The vector keeps the order of the sentence: 138,135 is not sorted.
        EXPECT_EQ(waas->decodePrns(), c.prns) << c.sentence;
    }
}

TEST(singleReplies, rd1BitErrorRates)
{
    // Field 5 holds two rates joined by "-", and either side can be read without the other: "-345"
    // gives the second, "12-" the first. Without the dash, "12" gives neither, since nothing says
    // which rate it would be.
    const struct {
        const char *field5;
        bool has1;
        unsigned ber1;
        bool has2;
        unsigned ber2;
    } cases[] = {
        {"12-345", true, 12, true, 345}, {"-345", false, 0, true, 345}, {"12-", true, 12, false, 0},
        {"12", false, 0, false, 0},      {"a-b", false, 0, false, 0},   {"", false, 0, false, 0},
    };
    for (const auto &c : cases) {
        const auto r = reply(std::string("$RD1,1.0,1900,1551.489,0,") + c.field5 + ",12");
        const rd1Msg_t::bers_t bers = r->as<rd1Msg_t>()->decodeBers();
        unsigned rate = 0;
        // The rate is compared only where a read is expected; after a refused read its content is
        // not checked.
        EXPECT_EQ(bers.ber1(rate), c.has1) << c.field5;
        if (c.has1) {
            EXPECT_EQ(rate, c.ber1) << c.field5;
        }
        EXPECT_EQ(bers.ber2(rate), c.has2) << c.field5;
        if (c.has2) {
            EXPECT_EQ(rate, c.ber2) << c.field5;
        }
    }
    // With field 5 absent, decodeBers still returns an object, and the failure shows when a rate
    // is asked for.
    unsigned rate = 0;
    EXPECT_FALSE(reply("$RD1,1.0")->as<rd1Msg_t>()->decodeBers().ber2(rate));
}

TEST(singleReplies, rd1Fields)
{
    // Twelve fields follow the address, and the two status words in fields 9 and 10 are
    // hexadecimal in either case: 3FF is 1023 and 2c is 44.
    const auto r = reply("$RD1,324096.5,1900,1551.4890,3,12-345,120,0.25,4000,3FF,2c,7,654321");
    const auto *rd1 = r->as<rd1Msg_t>();
    ASSERT_NE(rd1, nullptr);
    double value = 0.0;
    unsigned number = 0;
    EXPECT_TRUE(rd1->decodeGpsWeekSeconds(value));
    EXPECT_DOUBLE_EQ(value, 324096.5);
    EXPECT_TRUE(rd1->decodeGpsWeek(number));
    EXPECT_EQ(number, 1900u);
    EXPECT_TRUE(rd1->decodeFrequency(value));
    EXPECT_DOUBLE_EQ(value, 1551.489);
    EXPECT_TRUE(rd1->decodeDspLock(number));
    EXPECT_EQ(number, 3u);
    EXPECT_TRUE(rd1->decodeAgc(number));
    EXPECT_EQ(number, 120u);
    EXPECT_TRUE(rd1->decodeDds(value));
    EXPECT_DOUBLE_EQ(value, 0.25);
    EXPECT_TRUE(rd1->decodeDoppler(number));
    EXPECT_EQ(number, 4000u);
    EXPECT_TRUE(rd1->decodeDspStatus(number));
    EXPECT_EQ(number, 0x3FFu);
    EXPECT_TRUE(rd1->decodeArmStatus(number));
    EXPECT_EQ(number, 0x2Cu);
    EXPECT_TRUE(rd1->decodeDiffStatus(number));
    EXPECT_EQ(number, 7u);

    // Field 12 packs one count per digit, read from the right: in 654321 the tracked satellites
    // are 1 and those with differential data 6. A seventh digit does not exist, so the last count
    // is 0.
    const rd1Msg_t::navcon_t navcon = rd1->decodeNavcon();
    ASSERT_TRUE(navcon.isValid());
    const unsigned counts[] = {navcon.satTrackCount(), navcon.satEphemerisCount(), navcon.satHealthyCount(),
                               navcon.satGoodCount(),  navcon.satUnmaskedCount(),  navcon.satDiffCount(),
                               navcon.satNoDiffCount()};
    const unsigned expected[] = {1, 2, 3, 4, 5, 6, 0};
    for (unsigned i = 0; i < 7; ++i)
        EXPECT_EQ(counts[i], expected[i]) << "count " << i;

    // Here field 12 is "XYZ", and in the line after it is absent; both make the object invalid.
    // Check isValid before using the counts.
    EXPECT_FALSE(reply("$RD1,1,2,3,4,5,6,7,8,9,A,B,XYZ")->as<rd1Msg_t>()->decodeNavcon().isValid());
    EXPECT_FALSE(reply("$RD1,1")->as<rd1Msg_t>()->decodeNavcon().isValid());
}

TEST(singleReplies, jsignalList)
{
    // Filled beforehand to show that decodeSignals empties the list even when it returns false, so
    // no old entries survive.
    std::vector<std::string> signals{"stale"};
    std::string filter;
    const auto only = reply("$>JSIGNAL,INCLUDE");
    EXPECT_TRUE(only->as<jsignalMsg_t>()->decodeFilter(filter));
    EXPECT_EQ(filter, jsignalMsg_t::filterInclude);
    EXPECT_FALSE(only->as<jsignalMsg_t>()->decodeSignals(signals));
    EXPECT_TRUE(signals.empty());

    const auto some = reply("$>JSIGNAL,EXCLUDE,L2P,E5B");
    EXPECT_TRUE(some->as<jsignalMsg_t>()->decodeSignals(signals));
    // Names come out in sentence order, starting after the filter.
    EXPECT_EQ(signals, (std::vector<std::string>{"L2P", "E5B"}));
}

TEST(singleReplies, remainingFieldsByIndex)
{
    std::string text;
    double value = 0.0;
    unsigned number = 0;
    const auto air = reply("$>JAIR,MAN,HIGH");
    EXPECT_TRUE(air->as<jairMsg_t>()->decodeMode(text));
    EXPECT_EQ(text, jairMsg_t::modeMAN);
    EXPECT_TRUE(air->as<jairMsg_t>()->decodeTolerance(text));
    EXPECT_EQ(text, jairMsg_t::toleranceHIGH);
    const auto smooth = reply("$>JSMOOTH,LONG900,900");
    EXPECT_TRUE(smooth->as<jsmoothMsg_t>()->decodeConstant(text));
    EXPECT_EQ(text, jsmoothMsg_t::constantLONG);
    EXPECT_TRUE(smooth->as<jsmoothMsg_t>()->decodeSeconds(value));
    EXPECT_DOUBLE_EQ(value, 900.0);
    const auto tau = reply("$>JTAU,SPEED,0.5");
    EXPECT_TRUE(tau->as<jtauMsg_t>()->decodeCommand(text));
    EXPECT_EQ(text, jtauMsg_t::cmdSPEED);
    EXPECT_TRUE(tau->as<jtauMsg_t>()->decodeInterval(value));
    EXPECT_DOUBLE_EQ(value, 0.5);
    EXPECT_TRUE(reply("$>JSYSVER,4")->as<jsysverMsg_t>()->decodeVersion(number));
    EXPECT_EQ(number, 4u);
    // The version is unsigned, so -4 is refused and not wrapped to a large number.
    EXPECT_FALSE(reply("$>JSYSVER,-4")->as<jsysverMsg_t>()->decodeVersion(number));
    // The temporary reply lives to the end of this statement. The text can be used on the next
    // line because it is a string of its own.
    EXPECT_TRUE(reply("$>JT,DLT1")->as<jtMsg_t>()->decodeTypeCode(text));
    EXPECT_EQ(text, "DLT1");
    // The menu version is read as text, so "4.1" stays as written.
    const auto version = reply("$>JVERSION,Crescent,4.1");
    EXPECT_TRUE(version->as<jversionMsg_t>()->decodeModelName(text));
    EXPECT_EQ(text, "Crescent");
    EXPECT_TRUE(version->as<jversionMsg_t>()->decodeMenuVersion(text));
    EXPECT_EQ(text, "4.1");
    EXPECT_TRUE(reply("$JQUERY,RTKSTAT")->as<jqueryMsg_t>()->decodeCommand(text));
    EXPECT_EQ(text, jqueryMsg_t::cmdRTKSTAT);
}

// Capabilities and time are asked through the base class pointer, without a cast, as code that
// does not know the reply type would do.
TEST(singleReplies, onlyTheGbsReportHasATimeOfDay)
{
    quelt::timeOfDay_t time{};
    // The field has the shape of a time, 12:34:56, but in this reply it is not taken for one.
    const auto jt = reply("$>JT,123456.00");
    EXPECT_EQ(jt->msg->capabilities(), 0u);
    EXPECT_FALSE(jt->msg->decodeTimeOfDay(time));
    EXPECT_EQ(reply("$RD1,1")->msg->capabilities(), 0u);
}

} // namespace
