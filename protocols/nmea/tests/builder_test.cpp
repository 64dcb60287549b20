/*
 * Checks the NMEA sentence builders by the text they write and by what the views read back from
 * it. Most sentences go through built(), which validates them; sentence_t then decodes the text
 * and a view is made from its decoder. Tests that expect an empty result call build() directly,
 * because a builder without a talker or with an unwritable value gives no text. Angles are in
 * radians and times in seconds. Two tests change the time zone or the numeric locale of the whole
 * process and put it back, as later tests would otherwise run with it.
 */
#include "protocols/nmea/aisviews.h"
#include "protocols/nmea/builders.h"
#include "protocols/nmea/tests/sentencefixture.h"
#include "protocols/nmea/validator.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <string>
#include <vector>

using namespace zorvnmea;
using zorvnmea_test::sentence_t;

namespace
{

// Radians per degree, pi / 180.
constexpr double DEG = 0.017453292519943295;
// 2024-01-15 00:00:00 and 2024-07-15 00:00:00 UTC.
constexpr double MIDNIGHT_2024_01_15 = 1705276800;
// Both midnights are whole multiples of 86400, so adding a time of day gives a timestamp on that
// date.
constexpr double MIDNIGHT_2024_07_15 = 1721001600;

// The sentence, checked by the validator; its fields are then read through
// the views.
std::string built(nmeaBuilder_t &builder)
{
    // The builder needs a talker and writable values before this call. The checks are EXPECTs, so
    // a sentence that fails validation is still returned and the calling test goes on to its own
    // comparisons.
    const std::string text = builder.build();
    validator_t validator;
    EXPECT_TRUE(validator.validate(text.data(), static_cast<unsigned>(text.size())))
        << text << ": " << validator.valid_str();
    EXPECT_GE(text.size(), 2u);
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    return text;
}

// Runs a block with the process in another time zone, then restores it.
class timeZone_t
{
public:
    explicit timeZone_t(const char *zone)
    {
        // The value is copied into a string because setenv may invalidate the pointer that getenv
        // returned.
        const char *previous = std::getenv("TZ");
        m_hadPrevious = previous != nullptr;
        if (previous)
            m_previous = previous;
        setenv("TZ", zone, 1);
        // Makes the C library read the changed TZ.
        tzset();
    }
    // A variable that was not set before is removed again, since an empty TZ is not the same as
    // none. Nested objects are destroyed in reverse order, so each puts back the zone it found.
    ~timeZone_t()
    {
        if (m_hadPrevious)
            setenv("TZ", m_previous.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::string m_previous;
    // Tells a TZ that was set but empty from one that was not set.
    bool m_hadPrevious = false;
};

} // namespace

TEST(NmeaBuilders, GgaWithOnlyTheTimeOfDay)
{
    ggaBuilder_t gga;
    // 12 * 3600 + 34 * 60 + 56.5 = 45296.5, written as 123456.50.
    gga.setTimeOfDay(45296.5);
    // No talker, no sentence.
    EXPECT_EQ(gga.build(), "");
    gga.talker("GP");
    // The unit tokens of altitude and geoidal separation stay empty too while those values are not
    // set.
    EXPECT_EQ(gga.build(), "$GPGGA,123456.50,,,,,,,,,,,,,*7A\r\n");
    // After reset every token is empty; the field count stays.
    gga.reset();
    // The talker survives reset. The 21 characters are "$GPGGA", 14 commas and the star, one comma
    // for each token.
    EXPECT_EQ(built(gga).substr(0, 21), "$GPGGA,,,,,,,,,,,,,,*");
}

TEST(NmeaBuilders, NumberFormats)
{
    struct case_t {
        const char *name;
        double latitude;
        double longitude;
        double timeOfDay;
        const char *fields; // tokens 1 to 5 of a GLL
    };
    // The sign goes into the letter and zero counts as N or E. -0.5 radians is 28.647890 degrees
    // south, so 28 degrees and 0.647890 * 60 = 38.873385 minutes. In the carry cases the rounded
    // part would reach 60: 59.999 seconds becomes 60.00 and must be written as 000100.00, not
    // 000060.00.
    const std::vector<case_t> cases = {
        {"the example", (49 + 16.45 / 60) * DEG, (123 + 11.12 / 60) * DEG, 45296.5,
         "4916.450000,N,12311.120000,E,123456.50"},
        {"south and west", -0.5, -(7 + 0.5 / 60) * DEG, 0, "2838.873385,S,00700.500000,W,000000.00"},
        {"minutes that round up carry into the degrees", (50 - 1e-9 / 60) * DEG, 0, 59.999,
         "5000.000000,N,00000.000000,E,000100.00"},
        {"seconds that round up carry into the minutes", 0, 0, 3599.996,
         "0000.000000,N,00000.000000,E,010000.00"},
    };
    for (const case_t &c : cases) {
        gllBuilder_t gll;
        gll.talker("GP");
        gll.latitude(c.latitude);
        gll.longitude(c.longitude);
        gll.timeofday(c.timeOfDay);
        const std::string text = built(gll);
        // Skips the 7 characters of "$GPGLL," and stops at the first empty token, which is the
        // status, as it is never set here.
        EXPECT_EQ(text.substr(7, text.find(",,") - 7), c.fields) << c.name;
    }

    // The day of a ZDA is written as a plain number.
    zdaBuilder_t zda;
    zda.talker("GP");
    zda.setDay(5);
    // No leading zero: day 5 is "5", not "05".
    EXPECT_EQ(built(zda).substr(0, 14), "$GPZDA,,5,,,,*");
}

TEST(NmeaBuilders, UnwritableValuesGiveNoSentence)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct case_t {
        const char *name;
        double depth;
        bool written;
    };
    // Numbers carry six decimals and may take 15 characters: 99999999.000000 has 8 + 1 + 6 = 15
    // and one more digit is too many. The minus sign counts, so the negative range is a digit
    // shorter.
    for (const case_t &c :
         {case_t{"largest of 15 characters", 99999999.0, true}, case_t{"100 million", 100000000.0, false},
          case_t{"most negative of 15 characters", -9999999.0, true},
          case_t{"minus 10 million", -10000000.0, false}, case_t{"not a number", nan, false},
          case_t{"infinite", inf, false}}) {
        dptBuilder_t dpt;
        dpt.talker("SD");
        dpt.depth(c.depth);
        EXPECT_EQ(!dpt.build().empty(), c.written) << c.name;
    }

    const std::vector<double> badTimes = {-1.0, nan, inf, 1e300};
    for (double t : badTimes) {
        ggaBuilder_t gga;
        // The talker is set so that an empty result can only come from the bad time.
        gga.talker("GP");
        gga.setTimestamp(t);
        EXPECT_EQ(gga.build(), "") << t;
    }
    // 1e300 is finite, so a check for NaN and infinity alone would let it through.
    for (double angle : {nan, inf, 1e300}) {
        ggaBuilder_t position;
        position.talker("GP");
        position.setLatitude(angle);
        EXPECT_EQ(position.build(), "") << angle;
    }

    // An RPM with a source or status out of range cannot be written.
    rpmBuilder_t rpm;
    rpm.talker("II");
    rpm.status(static_cast<rpm_t::status_t>(2));
    EXPECT_EQ(rpm.build(), "");
    // Clears the bad status, so that the next check is about the source alone.
    rpm.reset();
    rpm.source(static_cast<rpm_t::source_t>(7));
    EXPECT_EQ(rpm.build(), "");
}

TEST(NmeaBuilders, EverySentenceReadsBackThroughItsView)
{
    const double t = MIDNIGHT_2024_01_15 + 45296.25; // 12:34:56.25
    // These variables are reused for all views. The EXPECT_TRUE around each read matters, since
    // after a failed read the value could be left over from an earlier one.
    double d = 0;
    unsigned u = 0;
    int i = 0;
    std::string s;

    ackBuilder_t ack;
    ack.talker("II");
    ack.alarmNumber(123);
    const sentence_t ackSentence(built(ack));
    EXPECT_EQ(ackSentence.get()->type(), NMEA_ACK);
    EXPECT_TRUE(ack_t(ackSentence.get()).alarmNumber(u));
    EXPECT_EQ(u, 123u);

    alrBuilder_t alr;
    alr.talker("II");
    alr.timestamp(t);
    alr.alarmNumber(7);
    alr.condition(alr_t::NOT_EXCEEDED);
    alr.acknowledged(alr_t::ACKNOWLEDGED);
    alr.description("BILGE HIGH");
    const sentence_t alrSentence(built(alr));
    const alr_t alrView(alrSentence.get());
    alr_t::alrCondition_t condition{};
    alr_t::alrAck_t acknowledged{};
    EXPECT_TRUE(alrView.timeofday(d));
    // Times are written to hundredths of a second, so rounding moves them by at most 0.005.
    EXPECT_NEAR(d, 45296.25, 0.005);
    EXPECT_TRUE(alrView.alarmNumber(u));
    EXPECT_EQ(u, 7u);
    EXPECT_TRUE(alrView.condition(condition));
    EXPECT_EQ(condition, alr_t::NOT_EXCEEDED);
    EXPECT_TRUE(alrView.acknowledged(acknowledged));
    EXPECT_EQ(acknowledged, alr_t::ACKNOWLEDGED);
    EXPECT_TRUE(alrView.description(s));
    EXPECT_EQ(s, "BILGE HIGH");

    dptBuilder_t dpt;
    dpt.talker("SD");
    dpt.depth(12.3456789);
    dpt.offset(-0.5);
    dpt.rangeScale(100);
    const sentence_t dptSentence(built(dpt));
    const dpt_t dptView(dptSentence.get());
    EXPECT_TRUE(dptView.depth(d));
    // The sixth decimal rounds 12.3456789 to 12.345679, an error of 1e-7; half a unit of that
    // decimal is the limit. The offset and range below are exact in six decimals and can be
    // compared for equality.
    EXPECT_NEAR(d, 12.3456789, 5e-7);
    EXPECT_TRUE(dptView.offset(d));
    EXPECT_EQ(d, -0.5);
    EXPECT_TRUE(dptView.rangeScale(d));
    EXPECT_EQ(d, 100);

    ggaBuilder_t gga;
    gga.talker("GN");
    gga.setTimestamp(t);
    gga.setLatitude(-36.84846 * DEG);
    gga.setLongitude(174.76334 * DEG);
    gga.setQuality(gga_t::RTK_FIXED);
    gga.setSatellitesUsed(17);
    gga.setHDOP(0.7);
    gga.setAltitude(73.25);
    gga.setGeoidalSeparation(-34.5);
    gga.setDifferentialAge(1.5);
    gga.setDifferentialStationId(1023);
    const sentence_t ggaSentence(built(gga));
    const gga_t ggaView(ggaSentence.get());
    gga_t::quality_t quality{};
    EXPECT_TRUE(ggaView.timeofday(d));
    EXPECT_NEAR(d, 45296.25, 0.005);
    EXPECT_TRUE(ggaView.latitude(d));
    // One millionth of a minute, the last digit written, in radians: about 2.9e-10.
    EXPECT_NEAR(d, -36.84846 * DEG, 1e-6 / 60 * DEG);
    EXPECT_TRUE(ggaView.longitude(d));
    EXPECT_NEAR(d, 174.76334 * DEG, 1e-6 / 60 * DEG);
    EXPECT_TRUE(ggaView.quality(quality));
    EXPECT_EQ(quality, gga_t::RTK_FIXED);
    EXPECT_TRUE(ggaView.satellites_used(u));
    EXPECT_EQ(u, 17u);
    EXPECT_TRUE(ggaView.hdop(d));
    EXPECT_NEAR(d, 0.7, 1e-6);
    EXPECT_TRUE(ggaView.altitude(d));
    EXPECT_NEAR(d, 73.25, 1e-6);
    EXPECT_TRUE(ggaView.geoidal_separation(d));
    EXPECT_NEAR(d, -34.5, 1e-6);
    EXPECT_TRUE(ggaView.differential_age(d));
    EXPECT_NEAR(d, 1.5, 1e-6);
    EXPECT_TRUE(ggaView.differential_station_id(u));
    EXPECT_EQ(u, 1023u);

    gllBuilder_t gll;
    gll.talker("GP");
    gll.latitude(0.5);
    gll.longitude(-2.5);
    gll.timestamp(t);
    gll.status(gll_t::ACTIVE);
    gll.mode(gll_t::DIFFERENTIAL);
    const sentence_t gllSentence(built(gll));
    const gll_t gllView(gllSentence.get());
    gll_t::status_t status{};
    gll_t::mode_t mode{};
    EXPECT_TRUE(gllView.latitude(d));
    EXPECT_NEAR(d, 0.5, 1e-6 / 60 * DEG);
    EXPECT_TRUE(gllView.longitude(d));
    EXPECT_NEAR(d, -2.5, 1e-6 / 60 * DEG);
    EXPECT_TRUE(gllView.timeofday(d));
    EXPECT_NEAR(d, 45296.25, 0.005);
    EXPECT_TRUE(gllView.status(status));
    EXPECT_EQ(status, gll_t::ACTIVE);
    EXPECT_TRUE(gllView.mode(mode));
    EXPECT_EQ(mode, gll_t::DIFFERENTIAL);

    hdgBuilder_t hdg;
    hdg.talker("HC");
    hdg.setSensorHeading(1.0 * DEG);
    hdg.setDeviation(-3.0 * DEG);
    hdg.setVariation(2.0 * DEG);
    const sentence_t hdgSentence(built(hdg));
    const hdg_t hdgView(hdgSentence.get());
    EXPECT_TRUE(hdgView.sensor_heading(d));
    // 1e-8 radians is about 5.7e-7 degrees, just over half a unit of the sixth decimal.
    EXPECT_NEAR(d, 1.0 * DEG, 1e-8);
    EXPECT_TRUE(hdgView.deviation(d));
    EXPECT_NEAR(d, -3.0 * DEG, 1e-8);
    EXPECT_TRUE(hdgView.variation(d));
    EXPECT_NEAR(d, 2.0 * DEG, 1e-8);
    EXPECT_TRUE(hdgView.true_heading(d));
    // The true heading is sensor heading plus deviation plus variation, 1 - 3 + 2 = 0 degrees, and
    // north comes out as 360 degrees, not 0.
    EXPECT_NEAR(d, 360.0 * DEG, 1e-8);

    hdtBuilder_t hdt;
    hdt.talker("HE");
    hdt.heading(3.0);
    const sentence_t hdtSentence(built(hdt));
    EXPECT_TRUE(hdt_t(hdtSentence.get()).heading(d));
    EXPECT_NEAR(d, 3.0, 1e-8);

    rmcBuilder_t rmc;
    rmc.talker("GP");
    // This one call fills both the time and the date token; the view's tstamp below needs the two
    // of them.
    rmc.timestamp(t);
    rmc.status(gll_t::ACTIVE);
    rmc.latitude(0.25);
    rmc.longitude(0.75);
    rmc.sog(5.0);
    rmc.cog(4.0);
    rmc.magnetic_variation(-0.1);
    rmc.mode(gll_t::ESTIMATED);
    const sentence_t rmcSentence(built(rmc));
    const rmc_t rmcView(rmcSentence.get());
    EXPECT_TRUE(rmcView.tstamp(d));
    EXPECT_NEAR(d, t, 0.005);
    EXPECT_TRUE(rmcView.status(status));
    EXPECT_EQ(status, gll_t::ACTIVE);
    EXPECT_TRUE(rmcView.latitude(d));
    EXPECT_NEAR(d, 0.25, 1e-6 / 60 * DEG);
    EXPECT_TRUE(rmcView.longitude(d));
    EXPECT_NEAR(d, 0.75, 1e-6 / 60 * DEG);
    EXPECT_TRUE(rmcView.sog(d));
    EXPECT_NEAR(d, 5.0, 1e-6);
    EXPECT_TRUE(rmcView.cog(d));
    EXPECT_NEAR(d, 4.0, 1e-8);
    EXPECT_TRUE(rmcView.magnetic_variation(d));
    EXPECT_NEAR(d, -0.1, 1e-8);
    EXPECT_TRUE(rmcView.mode(mode));
    EXPECT_EQ(mode, gll_t::ESTIMATED);

    rpmBuilder_t rpm;
    rpm.talker("II");
    rpm.source(rpm_t::SHAFT);
    rpm.sourceNumber(2);
    rpm.speed(1450.5);
    rpm.pitch(-12.5);
    rpm.status(rpm_t::ACTIVE);
    const sentence_t rpmSentence(built(rpm));
    const rpm_t rpmView(rpmSentence.get());
    rpm_t::source_t source{};
    rpm_t::status_t rpmStatus{};
    EXPECT_TRUE(rpmView.source(source));
    EXPECT_EQ(source, rpm_t::SHAFT);
    EXPECT_TRUE(rpmView.sourceNumber(u));
    EXPECT_EQ(u, 2u);
    EXPECT_TRUE(rpmView.speed(d));
    // 1450.5 and -12.5 are exact both in binary and in six decimals, so equality holds.
    EXPECT_EQ(d, 1450.5);
    EXPECT_TRUE(rpmView.pitch(d));
    EXPECT_EQ(d, -12.5);
    EXPECT_TRUE(rpmView.status(rpmStatus));
    EXPECT_EQ(rpmStatus, rpm_t::ACTIVE);

    thsBuilder_t ths;
    ths.talker("HE");
    ths.setHeading(1.25);
    const sentence_t thsSentence(built(ths));
    EXPECT_TRUE(ths_t(thsSentence.get()).heading(d));
    EXPECT_NEAR(d, 1.25, 1e-8);

    zdaBuilder_t zda;
    zda.talker("GP");
    zda.setTimeOfDay(45296.25);
    zda.setDay(15);
    zda.setMonth(1);
    zda.setYear(2024);
    // Hours and minutes are separate tokens with their own signs. The zone does not shift the
    // time: tstamp below still gives t.
    zda.setHourOffset(-5);
    zda.setMinuteOffset(30);
    const sentence_t zdaSentence(built(zda));
    const zda_t zdaView(zdaSentence.get());
    EXPECT_TRUE(zdaView.tstamp(d));
    EXPECT_NEAR(d, t, 0.005);
    EXPECT_TRUE(zdaView.local_zone_hours(i));
    EXPECT_EQ(i, -5);
    EXPECT_TRUE(zdaView.local_zone_minutes(i));
    EXPECT_EQ(i, 30);
}

TEST(NmeaBuilders, ZdaZoneFollowsDaylightSaving)
{
    const timeZone_t zone("Pacific/Auckland");
    struct case_t {
        double t;
        int hours;
    };
    // New Zealand daylight time in January, standard time in July.
    for (const case_t &c : {case_t{MIDNIGHT_2024_01_15 + 3600, 13}, case_t{MIDNIGHT_2024_07_15 + 3600, 12}}) {
        zdaBuilder_t zda;
        zda.talker("GP");
        // Fills time, date and zone. The offset comes from the process's zone at that instant, not
        // at the time the test runs.
        zda.setTimestamp(c.t);
        const sentence_t s(built(zda));
        const zda_t view(s.get());
        // minutes starts at -1 so that a 0 must have come from the sentence.
        int hours = 0, minutes = -1;
        double t = 0;
        EXPECT_TRUE(view.local_zone_hours(hours));
        EXPECT_EQ(hours, c.hours);
        EXPECT_TRUE(view.local_zone_minutes(minutes));
        EXPECT_EQ(minutes, 0);
        EXPECT_TRUE(view.tstamp(t));
        // Whole seconds lose nothing in the text, so equality holds.
        EXPECT_EQ(t, c.t);
    }
    // West of Greenwich the offset is negative, with its minutes.
    const timeZone_t stJohns("America/St_Johns");
    zdaBuilder_t zda;
    zda.talker("GP");
    zda.setTimestamp(MIDNIGHT_2024_01_15);
    // In winter St. John's is 3 hours 30 minutes behind UTC, and both tokens carry the minus sign.
    // Time and date stay in UTC: local time there is still 20:30 on 14 January.
    EXPECT_EQ(built(zda).substr(0, 34), "$GPZDA,000000.00,15,1,2024,-3,-30*");
}

TEST(NmeaBuilders, NumbersIgnoreTheProcessLocale)
{
    // This locale writes a decimal comma. In a sentence that comma would split 1.5 into two tokens
    // and shift all the later ones.
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        GTEST_SKIP() << "the locale de_DE.UTF-8 is not installed; skipping";
    dptBuilder_t dpt;
    dpt.talker("SD");
    dpt.depth(1.5);
    ggaBuilder_t gga;
    gga.talker("GP");
    gga.setTimeOfDay(45296.5);
    gga.setLatitude(0.5);
    const std::string depth = dpt.build();
    const std::string position = gga.build();
    // Both sentences are built before this line and compared after it, so the test's own checks
    // run in the "C" locale, which a program starts with.
    std::setlocale(LC_NUMERIC, "C");
    EXPECT_EQ(depth.substr(0, 16), "$SDDPT,1.500000,");
    EXPECT_EQ(position.substr(0, 31), "$GPGGA,123456.50,2838.873385,N,");
}
