/*
 * Turns sentence texts into typed message objects and checks what their decoders give for good,
 * damaged, empty and cut-short fields. A body gets its checksum, becomes an nmeaFormat_t, goes
 * through nmeaMsg_t::create and is cast to the class whose decoders are under test. Decoders
 * return a bool and write through a reference, so the tests check both the result and, in many
 * cases, that a refusal left the variable alone. GSV sentences go one step further, into a
 * gsvSet_t, where the order of the calls matters. The tests share the helpers but no state.
 */
#include "decoding/framework/ggamsg.h"
#include "decoding/framework/gsvmsg.h"
#include "decoding/framework/gsvset.h"
#include "decoding/framework/headingmsgs.h"
#include "decoding/framework/marinemsgs.h"
#include "decoding/framework/navmsgs.h"
#include "decoding/framework/psimmsgs.h"
#include "decoding/framework/qualitymsgs.h"
#include "decoding/framework/tests/nmeatestutil.h"
#include "decoding/framework/zdamsg.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace quelt;
using quelt_test::withChecksum;

namespace
{

constexpr double pi = 3.141592653589793;
// Factor from degrees to radians, so 180 * deg is pi. Expected angles are written as the degrees
// in the sentence times this factor, since the decoders of angles return radians except where a
// test says otherwise.
constexpr double deg = pi / 180;

// One checked sentence and the typed object made from it; the object points
// into the format, so both live here together and never move.
class sentence_t
{
public:
    explicit sentence_t(const std::string &body)
        : text_(withChecksum(body)), format_(text_.data(), unsigned(text_.size())),
          msg_(nmeaMsg_t::create(format_))
    {
    }
    // A copy of text_ would have its own buffer while the copied format still pointed into the old
    // one. Declaring the copy constructor also keeps the compiler from making a move constructor,
    // which would have the same trouble with short strings that are stored inside the string
    // object.
    sentence_t(const sentence_t &) = delete;

    const nmeaMsg_t *msg() const { return msg_.get(); }
    // Gives null both when create made no object and when the object is of another class. The
    // pointer belongs to this sentence_t and must not be used after it is gone.
    template <typename T> const T *as() const { return dynamic_cast<const T *>(msg_.get()); }

private:
    // Members are initialised in the order of declaration, not in that of the initialiser list, so
    // text_ has to stay before format_ and format_ before msg_. Destruction runs the other way
    // round, so the message goes before the format it points into.
    std::string text_;
    nmeaFormat_t format_;
    std::unique_ptr<nmeaMsg_t> msg_;
};

// A plain function for each class T, so that is<dbtMsg_t> can be stored in a table as a
// std::function. A null pointer gives false as well, which is why the table loop checks for null
// before it asks for the class.
template <typename T> bool is(const nmeaMsg_t *m)
{
    return dynamic_cast<const T *>(m) != nullptr;
}

TEST(NmeaMsgCreate, MakesTheClassOfEachType)
{
    // One row for each sentence type with a class. In this table capabilities is 2 for types with
    // a time of day and 3 for RMC and ZDA, which have a date too. A 0 does not prove that there is
    // no time: PTPSR has 0 here, yet DatesAndTimesOfDay reads 08:15:00.25 from such a sentence.
    const struct {
        const char *body;
        nmeaMsgType_t type;
        unsigned capabilities;
        std::function<bool(const nmeaMsg_t *)> isClass;
    } cases[] = {
        {"$SDDBT,1,f,2,M,3,F", DBT, 0, is<dbtMsg_t>},
        {"$SDDPT,1,0", DPT, 0, is<dptMsg_t>},
        {"$GPDTM,W84,,0,N,0,E,0,W84", DTM, 0, is<dtmMsg_t>},
        {"$GPGBS,123519,1,2,3,,,,", GBS, 2, is<gbsMsg_t>},
        {"$GNGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,", GGA, 2, is<ggaMsg_t>},
        {"$GPGLL,4807.038,N,01131.000,E,123519,A,A", GLL, 2, is<gllMsg_t>},
        {"$GPGSA,A,3,1,,,,,,,,,,,,1.0,1.0,1.0", GSA, 0, is<gsaMsg_t>},
        {"$GPGST,123519,1,2,3,4,5,6,7", GST, 2, is<gstMsg_t>},
        {"$GPGSV,1,1,00", GSV, 0, is<gsvMsg_t>},
        {"$HEHDT,1.0,T", HDT, 0, is<hdtMsg_t>},
        {"$WIMWD,1,T,2,M,3,N,4,M", MWD, 0, is<mwdMsg_t>},
        {"$WIMWV,1,R,2,M,A", MWV, 0, is<mwvMsg_t>},
        {"$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W", RMC, 3, is<rmcMsg_t>},
        {"$HEROT,1.0,A", ROT, 0, is<rotMsg_t>},
        {"$HETHS,1.0,A", THS, 0, is<thsMsg_t>},
        {"$GPVTG,1,T,2,M,3,N,4,K", VTG, 0, is<vtgMsg_t>},
        {"$GPZDA,123519,07,09,2018,00,00", ZDA, 3, is<zdaMsg_t>},
        {"$PNCTGGA,123519,4807.038,N,01131.000,E,4,08,0.9,545.4,M,46.9,M,,", PNCTGGA, 2, is<pnctGgaMsg_t>},
        {"$PNCTGST,123519,1,2,3,4,5,6,7,1", PNCTGST, 2, is<pnctGstMsg_t>},
        {"$PNCTMDE,123519,5,1,2,3,4,5,6", PNCTMDE, 2, is<pnctMdeMsg_t>},
        {"$PSIMLBP,123519,,Ve,A,C,1,2,3,4,5,6,7", PSIMLBP, 2, is<psimLbpMsg_t>},
        {"$PSIMSSB,123519,B01,A,,C,H,M,1,2,3,4,N,,", PSIMSSB, 2, is<psimSsbMsg_t>},
        {"$PTPSR,PSR,123519,A,1,1,2,3,4,5,6,7,8,9,10,11", PTPSR, 0, is<ptpsrMsg_t>},
    };
    for (const auto &c : cases) {
        const sentence_t s(c.body);
        // ASSERT leaves the whole test at once, so the lines below never dereference null. The
        // body is streamed into each message because the line number alone would not tell which
        // row failed.
        ASSERT_NE(s.msg(), nullptr) << c.body;
        EXPECT_EQ(s.msg()->type(), c.type) << c.body;
        EXPECT_EQ(s.msg()->capabilities(), c.capabilities) << c.body;
        EXPECT_TRUE(c.isClass(s.msg())) << c.body;
        EXPECT_TRUE(s.msg()->format().isValid());
        // The address field keeps its leading "$" and ends before the first comma:
        // "$SDDBT,1,f,2,M,3,F" must give "$SDDBT".
        EXPECT_EQ(s.msg()->addressField()->toString(),
                  std::string(c.body).substr(0, std::string(c.body).find(',')));
    }
    // The GGA of the receivers is not a plain GGA, and the other way round.
    EXPECT_FALSE(is<ggaMsg_t>(sentence_t("$PNCTGGA,1").msg()));
    // The temporary sentence_t lives until the end of the full expression, long enough for is() to
    // look at the pointer. Storing the result of msg() from such a temporary would leave it
    // dangling.
    EXPECT_FALSE(is<pnctGstMsg_t>(sentence_t("$GPGST,1").msg()));
}

TEST(NmeaMsgCreate, NoObjectForRefusedOrClasslessSentences)
{
    // These bodies pass through the same checksum helper as those that do get an object, so it is
    // the kind of sentence that leads to null here, and not a wrong checksum.
    for (const char *body :
         {"!AIVDM,1,1,,A,13aEOK?P00PD2wVMdLDRhgvL289?,0", "$GPALM,1,1,15,1159,00", "$GPXYZ,1"})
        EXPECT_EQ(sentence_t(body).msg(), nullptr) << body;
    // Written out by hand because withChecksum would supply a matching checksum. The XOR of the
    // characters between "$" and "*" is 4B in hexadecimal, so "*00" cannot match and create has to
    // return null.
    const std::string broken = "$GPGGA,1*00\r\n";
    EXPECT_EQ(nmeaMsg_t::create(nmeaFormat_t(broken.data(), unsigned(broken.size()))), nullptr);
    // A default-made format holds no sentence at all; create must answer with null for it too.
    EXPECT_EQ(nmeaMsg_t::create(nmeaFormat_t()), nullptr);
}

TEST(NmeaMsg, DatesAndTimesOfDay)
{
    // Date and time are judged apart: a ZDA without a year still gives its time, while 25 hours
    // and month 13 in one sentence lose both. 29 February reads in 2024 but not in 2023, which is
    // no leap year. The RMC year has two digits, and 94 is expected in the century before the
    // current one: with 2000 as the current century, 2000 - 100 + 94 is 1994.
    const struct {
        const char *body;
        bool hasDate;
        date_t date;
        bool hasTime;
        timeOfDay_t time;
    } cases[] = {
        {"$GPZDA,193913.00,07,09,2018,00,00", true, {2018, 9, 7}, true, {19, 39, 13.0}},
        {"$GPZDA,193913.00,07,09,,00,00", false, {}, true, {19, 39, 13.0}},
        {"$GPZDA,193913.00,29,02,2024,00,00", true, {2024, 2, 29}, true, {19, 39, 13.0}},
        // Dates and times that no calendar or clock has read as missing.
        {"$GPZDA,193913.00,29,02,2023,00,00", false, {}, true, {19, 39, 13.0}},
        {"$GPZDA,193913.00,00,09,2018,00,00", false, {}, true, {19, 39, 13.0}},
        {"$GPZDA,250003.50,07,13,2018,00,00", false, {}, false, {}},
        {"$GPRMC,126199,V,,,,,,,000000,,,N", false, {}, false, {}},
        {"$GPGGA,120075,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,", false, {}, false, {}},
        {"$GPRMC,123519.5,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W",
         true,
         {currentCentury() - 100 + 94, 3, 23},
         true,
         {12, 35, 19.5}},
        {"$GPGLL,4807.038,N,01131.000,E,225444,A", false, {}, true, {22, 54, 44.0}},
        {"$GPGGA,,,,,,0,,,,M,,M,,", false, {}, false, {}}, // no fix yet: empty time
        {"$PTPSR,PSR,081500.25,A", false, {}, true, {8, 15, 0.25}},
        {"$HEHDT,1.0,T", false, {}, false, {}},
    };
    for (const auto &c : cases) {
        const sentence_t s(c.body);
        ASSERT_NE(s.msg(), nullptr) << c.body;
        date_t d{};
        timeOfDay_t t{};
        // Both decoders are called on every class, also on those without a date or time such as
        // HDT, where the answer is simply false.
        EXPECT_EQ(s.msg()->decodeDate(d), c.hasDate) << c.body;
        EXPECT_EQ(s.msg()->decodeTimeOfDay(t), c.hasTime) << c.body;
        // The parts are compared only where a value is expected. What a refused call leaves in d
        // or t is not examined in this test.
        if (c.hasDate) {
            EXPECT_EQ(d.year, c.date.year) << c.body;
            EXPECT_EQ(d.month, c.date.month) << c.body;
            EXPECT_EQ(d.day, c.date.day) << c.body;
        }
        if (c.hasTime) {
            EXPECT_EQ(t.hours, c.time.hours) << c.body;
            EXPECT_EQ(t.minutes, c.time.minutes) << c.body;
            EXPECT_DOUBLE_EQ(t.seconds, c.time.seconds) << c.body;
        }
    }
}

// A ZDA names a year from the start of GPS time (1980) to 2099; a repeated
// field ("07,07,09,2018") would name year 9.
TEST(NmeaMsg, ZdaYearsOfReceivers)
{
    const struct {
        const char *fields;
        bool hasDate;
    } cases[] = {
        {"07,09,0", false},    {"07,07,09,2018", false}, {"07,09,9", false},
        {"07,09,1979", false}, {"06,01,1980", true},     {"07,09,2018", true},
        {"31,12,2099", true},  {"01,01,2100", false},    {"07,09,99999", false},
    };
    for (const auto &c : cases) {
        // The fields stand after the time as day, month and year, followed by the two local zone
        // fields. With "07,07,09,2018" everything moves one place: day 07, month 07, year 09, and
        // 2018 lands in the zone hours. The lower year limit in the range check is what catches
        // such a shift.
        const std::string body = std::string("$GPZDA,193913.00,") + c.fields + ",00,00";
        const sentence_t s(body);
        ASSERT_NE(s.msg(), nullptr) << body;
        date_t d{};
        EXPECT_EQ(s.msg()->decodeDate(d), c.hasDate) << body;
    }
}

// GGA times of day with two digits each of hours, minutes and seconds, and
// heights and DOPs that a receiver can report, beside damaged ones.
TEST(GgaMsg, TimesHeightsAndDopsOfReceivers)
{
    // Five digits are refused because it is unclear which pair lost one. Second 60 reads only at
    // 23:59 in these rows: "235960" gives 23, 59 and 60.0, while "120060" is refused. A fraction
    // is carried into the seconds, so "56.50" becomes 56.5.
    const struct {
        const char *time;
        bool hasTime;
        timeOfDay_t expected;
    } times[] = {
        {"12345", false, {}},
        {"123456", true, {12, 34, 56.0}},
        {"123456.50", true, {12, 34, 56.5}},
        {"235960", true, {23, 59, 60.0}}, // the date decides on the leap second
        {"120060", false, {}},
    };
    for (const auto &c : times) {
        const std::string body =
            std::string("$GPGGA,") + c.time + ",3650.90766,S,17445.80016,E,1,08,0.9,73.2,M,0.0,M,,";
        const sentence_t s(body);
        ASSERT_NE(s.msg(), nullptr) << body;
        timeOfDay_t t{};
        EXPECT_EQ(s.msg()->decodeTimeOfDay(t), c.hasTime) << body;
        if (c.hasTime) {
            EXPECT_EQ(t.hours, c.expected.hours) << body;
            EXPECT_EQ(t.minutes, c.expected.minutes) << body;
            EXPECT_DOUBLE_EQ(t.seconds, c.expected.seconds) << body;
        }
    }

    // The limits themselves are still valid values. An HDOP of 1000000 reads and 1000001 does not;
    // an altitude of -20000 reads, but -20000.1 and 100000001 do not; a separation reads at
    // 100000000 and -100000000 and is refused at -100000001. Each of the three fields is judged
    // alone, so a bad altitude does not take the HDOP with it.
    const struct {
        const char *hdop, *altitude, *separation;
        bool hasHdop, hasAltitude, hasSeparation;
    } values[] = {
        {"0.9", "73.2", "-28.5", true, true, true},
        {"0.0", "-20000", "100000000", true, true, true},
        {"0.0", "-20000.1", "-100000000", true, false, false},
        {"-1e308", "-1e308", "-1e308", false, false, false},
        {"1e308", "1e308", "1e308", false, false, false},
        {"1000000", "73.2", "0.0", true, true, true},
        {"1000001", "73.2", "0.0", false, true, true},
        {"-0.1", "100000001", "-100000001", false, false, false},
        {"99.9", "1e9", "0.0", true, false, true},
    };
    for (const auto &c : values) {
        const std::string body = std::string("$GNGGA,123456.00,3650.90766,S,17445.80016,E,1,08,") + c.hdop +
                                 "," + c.altitude + ",M," + c.separation + ",M,,";
        const sentence_t s(body);
        auto *gga = dynamic_cast<const ggaMsgBase_t *>(s.msg());
        ASSERT_NE(gga, nullptr) << body;
        // No row contains -7, so finding it afterwards proves that the decoder did not write.
        double hdop = -7, altitude = -7, separation = -7;
        EXPECT_EQ(gga->decodeHdop(hdop), c.hasHdop) << body;
        EXPECT_EQ(gga->decodeGeoidalHeight(altitude), c.hasAltitude) << body;
        EXPECT_EQ(gga->decodeGeoidalSeparation(separation), c.hasSeparation) << body;
        // A refused value leaves the caller's variable as it was.
        if (!c.hasAltitude)
            EXPECT_EQ(altitude, -7) << body;
    }
}

TEST(GsaMsg, DilutionsOfPrecisionAreNotNegativeAndBelowAMillion)
{
    // A GSA has twelve satellite places, filled or empty, before PDOP, HDOP and VDOP. With 05 and
    // 12 in the first two, ten empty fields must follow, or the three values would be read from
    // the wrong places.
    const sentence_t s("$GNGSA,A,3,05,12,,,,,,,,,,,1.8,-1e308,-0.5");
    auto *gsa = dynamic_cast<const gsaMsg_t *>(s.msg());
    ASSERT_NE(gsa, nullptr);
    double dop = -7;
    EXPECT_TRUE(gsa->decodePdop(dop));
    EXPECT_DOUBLE_EQ(dop, 1.8);
    EXPECT_FALSE(gsa->decodeHdop(dop));
    EXPECT_FALSE(gsa->decodeVdop(dop));
    // Still the PDOP: the two refused calls in between were given the same variable and must not
    // have touched it.
    EXPECT_DOUBLE_EQ(dop, 1.8);

    const sentence_t large("$GNGSA,A,3,05,12,,,,,,,,,,,1e308,1000001,1000000");
    auto *big = dynamic_cast<const gsaMsg_t *>(large.msg());
    ASSERT_NE(big, nullptr);
    EXPECT_FALSE(big->decodePdop(dop));
    EXPECT_FALSE(big->decodeHdop(dop));
    // The limit is inclusive: 1000001 was refused just above as HDOP, while exactly 1000000 reads
    // as VDOP.
    EXPECT_TRUE(big->decodeVdop(dop));
    EXPECT_DOUBLE_EQ(dop, 1.0e6);
}

// Error statistics no receiver reports read as missing, in GST and $PNCTGST
// alike; $PNCTGST's unit variance (in the range RMS field) is a variance
// from 0 to a million.
TEST(QualityMsgs, GstFieldsWithinWhatAReceiverReports)
{
    // The first field is read in two ways with different limits. As a range RMS, -0.5 and 1000001
    // pass and only the 1e308 values fail; as a unit variance both are refused and 1000000 is the
    // largest that passes. Orientation reads at -360 but not at 360.1, and the axis lengths still
    // read at plus and minus 100000000.
    const struct {
        const char *fields;
        bool rms, semiMajor, semiMinor, orientation, latitude, longitude, altitude, unitVariance;
    } cases[] = {
        {"1.5,2.5,0.5,45.0,0.1,0.2,0.3", true, true, true, true, true, true, true, true},
        {"1e308,1e308,-1e308,1e308,1e9,-1e9,1e308", false, false, false, false, false, false, false, false},
        {"-1e308,100000000,-100000000,-360,0,0,0", false, true, true, true, true, true, true, false},
        {"1000001,0.012,0.008,360.1,0.01,0.01,0.02", true, true, true, false, true, true, true, false},
        {"-0.5,0.012,0.008,35.0,0.01,0.01,0.02", true, true, true, true, true, true, true, false},
        {"1000000,0.012,0.008,35.0,0.01,0.01,0.02", true, true, true, true, true, true, true, true},
    };
    for (const auto &c : cases) {
        for (const char *address : {"$GPGST,", "$PNCTGST,"}) {
            // The closing ",1" is the F-test field of $PNCTGST. On the plain GST it is one field
            // more than the seven values, and these must read the same with it there.
            const std::string body = std::string(address) + "123519," + c.fields + ",1";
            const sentence_t s(body);
            // gstFields_t is the type through which both sentences offer the common error fields,
            // so one set of checks serves both addresses.
            auto *g = dynamic_cast<const gstFields_t *>(s.msg());
            ASSERT_NE(g, nullptr) << body;
            double v = -7;
            EXPECT_EQ(g->decodeRangeRms(v), c.rms) << body;
            EXPECT_EQ(g->decodeSemiMajor(v), c.semiMajor) << body;
            EXPECT_EQ(g->decodeSemiMinor(v), c.semiMinor) << body;
            EXPECT_EQ(g->decodeOrientation(v), c.orientation) << body;
            EXPECT_EQ(g->decodeLatitudeError(v), c.latitude) << body;
            EXPECT_EQ(g->decodeLongitudeError(v), c.longitude) << body;
            EXPECT_EQ(g->decodeAltitudeError(v), c.altitude) << body;
            // The cast gives null for the plain GST, so the unit variance is checked on $PNCTGST
            // alone. v has to be set back to -7 first, because the reads above may have changed
            // it.
            if (auto *p = dynamic_cast<const pnctGstMsg_t *>(g)) {
                v = -7;
                EXPECT_EQ(p->decodeUnitVariance(v), c.unitVariance) << body;
                if (!c.unitVariance) {
                    EXPECT_EQ(v, -7) << "a refused value leaves the variable alone";
                }
            }
        }
    }
}

// A decoder of one double of the sentence class M, for a table of fields of
// several classes.
template <typename M> std::function<bool(const nmeaMsg_t &, double &)> reader(bool (M::*read)(double &) const)
{
    // The member pointer is captured by value and called on the cast message. Casting to a
    // reference throws std::bad_cast when the sentence is of another class, so a row with the
    // wrong decoder fails loudly instead of reading as missing. M is deduced from the pointer, so
    // it is the class that declares the method, which may be a base of the one named in the table.
    return [read](const nmeaMsg_t &m, double &v) { return (dynamic_cast<const M &>(m).*read)(v); };
}

// The other fields that a damaged sentence fills with an absurd number read
// as missing: the GGA's age of corrections (0 to a day), the GBS errors,
// bias and noise and the $PNCTMDE minimal detectable errors (metres within
// 100,000 km), the $PNCTMDE statistic (within a million) and a GSV SNR
// (within 200 dB-Hz). A refused value leaves the variable alone.
TEST(QualityMsgs, AbsurdNumbersOfOtherFieldsReadAsMissing)
{
    using decoder_t = std::function<bool(const nmeaMsg_t &, double &)>;
    // decodeSatSnr also needs a satellite index, which does not fit the common signature, so the
    // lambda fixes it to 0, the only satellite in that row's sentence.
    const decoder_t snr = [](const nmeaMsg_t &m, double &v) {
        return dynamic_cast<const gsvMsg_t &>(m).decodeSatSnr(0, v);
    };
    // The text under test goes between before and after, so the number of commas in before decides
    // which field is filled. For "W-statistic" the value follows "12,2," and is therefore the
    // fourth field after the address. Rows with an empty bad list rely on the values that the loop
    // adds for every row.
    const struct {
        const char *what;
        std::string before, after; // the sentence around the field
        decoder_t read;
        std::vector<const char *> good, bad;
    } cases[] = {
        {"GGA age",
         "$GPGGA,120001.00,3650.90766,S,17445.80016,E,2,08,0.9,73.2,M,0.0,M,",
         ",0100",
         reader(&ggaMsgBase_t::decodeDiffAge),
         {"2.0", "0", "86400"},
         {"86400.1", "-0.5"}},
        {"GBS latitude error",
         "$GPGBS,120001.00,",
         ",0.1,0.2,19,0.0012,0.1,0.03",
         reader(&gbsMsg_t::decodeLatitudeError),
         {"0.011", "-100000000"},
         {"100000001"}},
        {"GBS longitude error",
         "$GPGBS,120001.00,0.1,",
         ",0.2,19,0.0012,0.1,0.03",
         reader(&gbsMsg_t::decodeLongitudeError),
         {"0.009"},
         {}},
        {"GBS altitude error",
         "$GPGBS,120001.00,0.1,0.1,",
         ",19,0.0012,0.1,0.03",
         reader(&gbsMsg_t::decodeAltitudeError),
         {"0.02"},
         {}},
        {"GBS bias",
         "$GPGBS,120001.00,0.1,0.1,0.2,19,0.0012,",
         ",0.03",
         reader(&gbsMsg_t::decodeFailedSatBias),
         {"-0.354"},
         {}},
        {"GBS noise",
         "$GPGBS,120001.00,0.1,0.1,0.2,19,0.0012,0.1,",
         "",
         reader(&gbsMsg_t::decodeBiasStdDev),
         {"6.972"},
         {}},
        {"W-statistic",
         "$PNCTMDE,120001.00,12,2,",
         ",0.25,0.1,0.2,0.3",
         reader(&pnctMdeMsg_t::decodeNoncentrality),
         {"3.5", "-1000000", "1000000"},
         {"1000000.1"}},
        {"MDE",
         "$PNCTMDE,120001.00,12,2,3.5,",
         ",0.1,0.2,0.3",
         reader(&pnctMdeMsg_t::decodeMde),
         {"0.25"},
         {}},
        {"Lat MDE",
         "$PNCTMDE,120001.00,12,2,3.5,0.25,",
         ",0.2,0.3",
         reader(&pnctMdeMsg_t::decodeLatitudeError),
         {"0.1"},
         {}},
        {"Lon MDE",
         "$PNCTMDE,120001.00,12,2,3.5,0.25,0.1,",
         ",0.3",
         reader(&pnctMdeMsg_t::decodeLongitudeError),
         {"0.2"},
         {}},
        {"Hgt MDE",
         "$PNCTMDE,120001.00,12,2,3.5,0.25,0.1,0.2,",
         "",
         reader(&pnctMdeMsg_t::decodeAltitudeError),
         {"0.3"},
         {}},
        {"GSV SNR", "$GPGSV,1,1,01,01,40,083,", "", snr, {"46", "0", "200"}, {"200.5"}},
    };
    for (const auto &c : cases) {
        // The table is const, so the row's own limits are copied before the common refusals are
        // added. The GBS noise row has none of its own and is still tried with all five, including
        // the words "inf" and "nan", which strtod would accept as numbers.
        std::vector<const char *> bad = c.bad;
        bad.insert(bad.end(), {"1e308", "-1e25", "1e30", "inf", "nan"});
        for (const bool good : {true, false}) {
            for (const char *field : good ? c.good : bad) {
                const std::string body = c.before + field + c.after;
                const sentence_t s(body);
                ASSERT_NE(s.msg(), nullptr) << body;
                double v = -7;
                EXPECT_EQ(c.read(*s.msg(), v), good) << c.what << ": " << body;
                // The comparison is exact, so the decoder must give the same double as strtod for
                // the same text. That works only because none of these fields is converted to
                // another unit.
                if (good)
                    EXPECT_EQ(v, std::strtod(field, nullptr)) << c.what << ": " << body;
                else
                    EXPECT_EQ(v, -7) << c.what << ": " << body;
            }
        }
    }
}

TEST(GgaMsg, ReadsPositionAndQuality)
{
    const sentence_t s("$GPGGA,123519,4807.038,S,01131.000,W,4,08,0.9,545.4,M,46.9,M,1.5,0123");
    const ggaMsgBase_t *gga = s.as<ggaMsgBase_t>();
    ASSERT_NE(gga, nullptr);
    double v = 0;
    unsigned u = 0;
    ASSERT_TRUE(gga->decodeLatitude(v));
    // The field holds two digits of degrees followed by minutes: 4807.038 is 48 + 7.038 / 60 =
    // 48.1173 degrees. South makes it negative, about -0.8398 in radians. Longitude has three
    // digits of degrees, and west is its negative side.
    EXPECT_NEAR(v, -(48 + 7.038 / 60) * deg, 1e-12);
    ASSERT_TRUE(gga->decodeLongitude(v));
    EXPECT_NEAR(v, -(11 + 31.0 / 60) * deg, 1e-12);
    EXPECT_TRUE(gga->decodeQuality(u));
    EXPECT_EQ(u, 4u);
    EXPECT_TRUE(gga->decodeSatCount(u));
    EXPECT_EQ(u, 8u);
    EXPECT_TRUE(gga->decodeHdop(v));
    EXPECT_EQ(v, 0.9);
    EXPECT_TRUE(gga->decodeGeoidalHeight(v));
    EXPECT_EQ(v, 545.4);
    EXPECT_TRUE(gga->decodeGeoidalSeparation(v));
    EXPECT_EQ(v, 46.9);
    EXPECT_TRUE(gga->decodeDiffAge(v));
    EXPECT_EQ(v, 1.5);
    EXPECT_TRUE(gga->decodeRefStationId(u));
    // The leading zero of "0123" is only padding. The number is read as decimal 123, not as octal,
    // which would give 83.
    EXPECT_EQ(u, 123u);

    // Empty fields, a missing hemisphere and a sentence cut short all give false and keep the value.
    const sentence_t empty("$GPGGA,123519,,N,01131.000,,1");
    const ggaMsgBase_t *e = empty.as<ggaMsgBase_t>();
    ASSERT_NE(e, nullptr);
    v = 7;
    // Three ways to lack a value: the latitude is empty although its N is there, the longitude has
    // digits but no E or W to settle its sign, and the sentence ends at the quality field, before
    // the HDOP.
    EXPECT_FALSE(e->decodeLatitude(v));
    EXPECT_FALSE(e->decodeLongitude(v));
    EXPECT_FALSE(e->decodeHdop(v));
    EXPECT_EQ(v, 7);
}

TEST(NavMsgs, RmcVtgGllAndDtm)
{
    double v = 0;
    char c = 0;
    const sentence_t rmc("$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W,D");
    const rmcMsg_t *r = rmc.as<rmcMsg_t>();
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->decodeValidity(c));
    EXPECT_EQ(c, 'A');
    EXPECT_TRUE(r->decodeSpeedOverGround(v));
    // Speeds come out in metres per second, here 22.4 knots * 0.514444, about 11.52. Course and
    // magnetic variation become radians, and a variation to the west is negative.
    EXPECT_DOUBLE_EQ(v, 22.4 * 0.514444);
    EXPECT_TRUE(r->decodeCourseOverGround(v));
    EXPECT_DOUBLE_EQ(v, 84.4 * deg);
    EXPECT_TRUE(r->decodeMagneticVariation(v));
    EXPECT_DOUBLE_EQ(v, -3.1 * deg);
    EXPECT_TRUE(r->decodeFixMode(c));
    EXPECT_EQ(c, 'D');
    EXPECT_TRUE(r->decodeLatitude(v));
    EXPECT_GT(v, 0);

    // A receiver with a week-rollover fault writes "-1" as the year: the
    // date is missing, the rest of the sentence still reads.
    const sentence_t rollover("$GPRMC,101530.000,A,5130.1234,N,00007.5678,W,0.10,90.00,1503-1,,,A");
    ASSERT_NE(rollover.as<rmcMsg_t>(), nullptr);
    date_t date{};
    // The date field "1503-1" still has six characters, so a check of the length alone would let
    // it through; the year pair "-1" has to be refused as not being two digits.
    EXPECT_FALSE(rollover.as<rmcMsg_t>()->decodeDate(date));
    EXPECT_TRUE(rollover.as<rmcMsg_t>()->decodeLatitude(v));
    EXPECT_DOUBLE_EQ(v, (51 + 30.1234 / 60) * deg);

    const sentence_t vtgKnots("$GPVTG,054.7,T,034.4,M,005.5,N,010.2,K,A");
    const sentence_t vtgKmh("$GPVTG,054.7,T,,M,,N,010.2,K");
    const sentence_t vtgNone("$GPVTG,,T,,M,,N,,K,N");
    ASSERT_NE(vtgKnots.as<vtgMsg_t>(), nullptr);
    EXPECT_TRUE(vtgKnots.as<vtgMsg_t>()->decodeSpeedOverGround(v));
    // The knots win over km/h when both are given. 5.5 knots are 2.829 m/s and 10.2 km/h are 2.833
    // m/s, so the comparison can tell which of the two was used. The km/h count only when the
    // knots are empty, as in the next sentence.
    EXPECT_DOUBLE_EQ(v, 5.5 * 0.514444);
    EXPECT_TRUE(vtgKnots.as<vtgMsg_t>()->decodeMagneticCourseOverGround(v));
    EXPECT_DOUBLE_EQ(v, 34.4 * deg);
    EXPECT_TRUE(vtgKnots.as<vtgMsg_t>()->hasFixMode());
    EXPECT_TRUE(vtgKmh.as<vtgMsg_t>()->decodeSpeedOverGround(v));
    EXPECT_DOUBLE_EQ(v, 10.2 / 3.6);
    // This sentence ends after the K, with no mode field at all. hasFixMode lets a caller tell
    // that layout from the one with the mode at the end.
    EXPECT_FALSE(vtgKmh.as<vtgMsg_t>()->hasFixMode());
    EXPECT_FALSE(vtgNone.as<vtgMsg_t>()->decodeSpeedOverGround(v));
    EXPECT_FALSE(vtgNone.as<vtgMsg_t>()->decodeTrueCourseOverGround(v));

    const sentence_t gll("$GPGLL,4916.45,N,12311.12,W,225444,A,D");
    ASSERT_NE(gll.as<gllMsg_t>(), nullptr);
    EXPECT_TRUE(gll.as<gllMsg_t>()->decodeLongitude(v));
    EXPECT_NEAR(v, -(123 + 11.12 / 60) * deg, 1e-12);
    EXPECT_TRUE(gll.as<gllMsg_t>()->decodeFixMode(c));
    EXPECT_EQ(c, 'D');

    const sentence_t dtm("$GPDTM,999,CH,0.08,S,0.07,E,-2.8,W84");
    const dtmMsg_t *d = dtm.as<dtmMsg_t>();
    ASSERT_NE(d, nullptr);
    std::string text;
    EXPECT_TRUE(d->decodeLocalDatum(text));
    EXPECT_EQ(text, "999");
    EXPECT_TRUE(d->decodeLocalDatumSubdivision(text));
    EXPECT_EQ(text, "CH");
    EXPECT_TRUE(d->decodeLatitudeOffset(v));
    // Datum offsets are sent in minutes of arc, not degrees, with the direction in the next field:
    // 0.08 S is -0.08 / 60 degrees, about -2.33e-5 radians. The altitude offset has its own sign
    // and is passed on unchanged.
    EXPECT_DOUBLE_EQ(v, -0.08 / 60 * deg);
    EXPECT_TRUE(d->decodeLongitudeOffset(v));
    EXPECT_DOUBLE_EQ(v, 0.07 / 60 * deg);
    EXPECT_TRUE(d->decodeAltitudeOffset(v));
    EXPECT_EQ(v, -2.8);
    EXPECT_TRUE(d->decodeReferenceDatum(text));
    EXPECT_EQ(text, "W84");
}

TEST(MarineMsgs, DepthAndWindInSiUnits)
{
    // This is the US survey foot, 0.3048006 m, and not the international foot of 0.3048 m. The
    // difference is small, 32.8 feet being 9.99746 m against 9.99744 m, but EXPECT_DOUBLE_EQ
    // notices it. A fathom counts as six of these feet, so 2.0 fathoms are about 3.6576 m.
    const double foot = 1200.0 / 3937.0;
    const struct {
        const char *body;
        bool ok;
        double value;
    } depths[] = {
        {"$SDDBT,,f,10.0,M,,F", true, 10.0},
        {"$SDDBT,32.8,f,,M,,F", true, 32.8 * foot},
        {"$SDDBT,,f,,M,2.0,F", true, 2.0 * 6 * foot},
        {"$SDDBT,32.8,x,10.0,m,2,f", false, 0}, // no pair has its unit
        {"$SDDBT", false, 0},
    };
    // The first three rows fill just one of the three pairs, so the value can only come from that
    // pair. Unit letters must match in case too: "m" and a small "f" for fathoms are refused.
    for (const auto &c : depths) {
        const sentence_t s(c.body);
        ASSERT_NE(s.as<dbtMsg_t>(), nullptr);
        double v = -1;
        EXPECT_EQ(s.as<dbtMsg_t>()->decodeDepth(v), c.ok) << c.body;
        if (c.ok) {
            EXPECT_DOUBLE_EQ(v, c.value) << c.body;
        }
    }

    // MWV names its unit in one letter: 36 K is 36 / 3.6 = 10 m/s, 10 N is 5.14444 and 10 S,
    // statute miles per hour, is 4.4704. MWD sends the speed twice, and the knots are taken first:
    // "10,N,5,M" gives 5.14444, not 5. The "12,M" before it is the magnetic direction and no
    // speed.
    const struct {
        const char *body;
        bool ok;
        double value;
    } winds[] = {
        {"$WIMWV,214.8,R,36,K,A", true, 10.0},    {"$WIMWV,214.8,R,10,M,A", true, 10.0},
        {"$WIMWV,214.8,R,10,N,A", true, 5.14444}, {"$WIMWV,214.8,R,10,S,A", true, 4.4704},
        {"$WIMWV,214.8,R,10,X,A", false, 0},      {"$WIMWD,10,T,12,M,10,N,5,M", true, 5.14444},
        {"$WIMWD,10,T,12,M,,N,5,M", true, 5.0},   {"$WIMWD,10,T,12,M,10,K,5,X", false, 0},
    };
    for (const auto &c : winds) {
        const sentence_t s(c.body);
        double v = -1;
        // The table mixes both wind sentences, and the cast decides which decoder runs. A new row
        // must be an MWV or an MWD, since anything else would end in a call through a null
        // pointer.
        const bool ok =
            s.as<mwvMsg_t>() ? s.as<mwvMsg_t>()->decodeWindSpeed(v) : s.as<mwdMsg_t>()->decodeWindSpeed(v);
        EXPECT_EQ(ok, c.ok) << c.body;
        if (c.ok) {
            EXPECT_NEAR(v, c.value, 1e-12) << c.body;
        }
    }

    const sentence_t mwv("$WIMWV,214.8,R,36,K,A");
    double v = 0;
    char c = 0;
    EXPECT_TRUE(mwv.as<mwvMsg_t>()->decodeWindDirection(v));
    EXPECT_DOUBLE_EQ(v, 214.8 * deg);
    EXPECT_TRUE(mwv.as<mwvMsg_t>()->decodeReference(c));
    EXPECT_EQ(c, 'R');
    EXPECT_TRUE(mwv.as<mwvMsg_t>()->decodeValidity(c));
    EXPECT_EQ(c, 'A');
    const sentence_t mwd("$WIMWD,10,T,12,M,10,N,5,M");
    EXPECT_TRUE(mwd.as<mwdMsg_t>()->decodeMagneticWindDirection(v));
    EXPECT_DOUBLE_EQ(v, 12 * deg);
    const sentence_t dpt("$SDDPT,12.5,0.5");
    // The second DPT field, 0.5, is not added: the result is the depth as sent, 12.5 and not 13.
    EXPECT_TRUE(dpt.as<dptMsg_t>()->decodeDepth(v));
    EXPECT_EQ(v, 12.5);
}

TEST(ZdaMsg, LocalOffsetKeepsTheSignOfTheHours)
{
    // The offset in minutes is hours * 60 plus minutes, with the sign of the hours on both: -05
    // and 30 give -(300 + 30) = -330. The sign has to come from the text, because "-00" as an
    // integer is 0 and would turn -30 into 30. Hours read from -13 to 13 and minutes below 60
    // without a sign. For 99999999 the product would not fit a 32-bit int, so it must be refused
    // before it is computed.
    const struct {
        const char *hours;
        const char *minutes;
        bool ok;
        int offset;
    } cases[] = {
        // clang-format off
        {"-05", "30", true, -330}, {"05", "30", true, 330},  {"+05", "45", true, 345},
        {"00", "00", true, 0},     {"-00", "30", true, -30}, // a zone half an hour west of UTC
        {"00", "30", true, 30},    {"02", "60", false, 0},   {"02", "-1", false, 0},
        {"", "00", false, 0},      {"x", "00", false, 0},
        {"13", "00", true, 780},   {"-13", "45", true, -825}, // the widest zones in use
        {"14", "00", false, 0},    {"-14", "00", false, 0},   {"99999999", "30", false, 0},
        {"-99999999", "30", false, 0},
        // clang-format on
    };
    for (const auto &c : cases) {
        const sentence_t s(std::string("$GPZDA,193913.00,07,09,2018,") + c.hours + "," + c.minutes);
        ASSERT_NE(s.as<zdaMsg_t>(), nullptr);
        // No accepted field pair can give 999, as 13 hours and 59 minutes make 839, so finding it
        // again means that the refused call wrote nothing.
        int offset = 999;
        EXPECT_EQ(s.as<zdaMsg_t>()->decodeLocalOffset(offset), c.ok) << c.hours << "," << c.minutes;
        EXPECT_EQ(offset, c.ok ? c.offset : 999) << c.hours << "," << c.minutes;
    }
}

TEST(HeadingMsgs, HeadingRateAndAttitude)
{
    double v = 0;
    char c = 0;
    unsigned short n = 0;
    const sentence_t rot("$HEROT,-30.0,A");
    EXPECT_TRUE(rot.as<rotMsg_t>()->decodeRateOfTurn(v));
    EXPECT_DOUBLE_EQ(v, -0.5 * deg); // 30 degrees per minute is half a degree per second
    EXPECT_TRUE(rot.as<rotMsg_t>()->decodeValidity(c));
    EXPECT_EQ(c, 'A');
    const sentence_t ths("$HETHS,359.5,V");
    // The V does not keep the heading from being read. Callers that care about validity have to
    // ask decodeValidity themselves.
    EXPECT_TRUE(ths.as<thsMsg_t>()->decodeHeading(v));
    EXPECT_DOUBLE_EQ(v, 359.5 * deg);
    EXPECT_TRUE(ths.as<thsMsg_t>()->decodeValidity(c));
    EXPECT_EQ(c, 'V');
    const sentence_t hdt("$HEHDT,,T");
    EXPECT_FALSE(hdt.as<hdtMsg_t>()->decodeHeading(v));

    const sentence_t ptpsr("$PTPSR,PSR,081500.25,A,1,120.5,2.5,3.25,0.5,90,180,9,8,7,6,5");
    const ptpsrMsg_t *p = ptpsr.as<ptpsrMsg_t>();
    ASSERT_NE(p, nullptr);
    std::string text;
    EXPECT_TRUE(p->decodeSentenceFormatter(text));
    EXPECT_EQ(text, "PSR");
    EXPECT_TRUE(p->decodeAttitudeAvailability(c));
    EXPECT_EQ(c, 'A');
    EXPECT_TRUE(p->decodePOSAntennaPositionType(c));
    EXPECT_EQ(c, '1');
    // Unlike the heading of THS, this one stays in degrees, and so does the heading RMS below.
    // Inclination RMS and azimuth offset of the same sentence are converted: 90 becomes pi / 2 and
    // 180 becomes pi. Code that mixes these values must mind the unit of each.
    EXPECT_TRUE(p->decodeHeading(v));
    EXPECT_EQ(v, 120.5); // as sent
    EXPECT_TRUE(p->decodeHeadingRMS(v));
    EXPECT_EQ(v, 0.5);
    EXPECT_TRUE(p->decodeInclinationRMS(v));
    EXPECT_DOUBLE_EQ(v, pi / 2);
    EXPECT_TRUE(p->decodeAzimuthOffset(v));
    EXPECT_DOUBLE_EQ(v, pi);
    // The five counts at the end are all different, 9 to 5, so a decoder that is one field off
    // gives a wrong number. GPS is the first of them and the other satellites are the last.
    EXPECT_TRUE(p->decodeNumGPSSatellites(n));
    EXPECT_EQ(n, 9);
    EXPECT_TRUE(p->decodeNumOtherSatellites(n));
    EXPECT_EQ(n, 5);
}

TEST(QualityMsgs, GstMdeAndGbs)
{
    double v = 0;
    unsigned u = 0;
    const sentence_t gst("$PNCTGST,123519,1.5,2.5,0.5,45.0,0.1,0.2,0.3,1");
    const pnctGstMsg_t *g = gst.as<pnctGstMsg_t>();
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(g->decodeRangeRms(v));
    EXPECT_EQ(v, 1.5);
    EXPECT_TRUE(g->decodeSemiMinor(v));
    EXPECT_EQ(v, 0.5);
    EXPECT_TRUE(g->decodeOrientation(v));
    // 45 degrees are pi / 4. The orientation is the only converted value here; the error fields
    // around it are compared exactly as sent.
    EXPECT_DOUBLE_EQ(v, pi / 4);
    EXPECT_TRUE(g->decodeAltitudeError(v));
    EXPECT_EQ(v, 0.3);
    EXPECT_TRUE(g->decodeFtest(u));
    EXPECT_EQ(u, 1u);

    const sentence_t mde("$PNCTMDE,123519,12,2,3.5,0.25,0.1,0.2,0.3");
    const pnctMdeMsg_t *m = mde.as<pnctMdeMsg_t>();
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->decodePrn(u));
    EXPECT_EQ(u, 12u);
    EXPECT_TRUE(m->decodeMeasType(u));
    EXPECT_EQ(u, 2u);
    EXPECT_TRUE(m->decodeMde(v));
    EXPECT_EQ(v, 0.25);

    // The three errors differ from each other and from the bias and the noise, so a decoder that
    // reads a neighbouring field cannot pass by accident.
    const sentence_t gbs("$GPGBS,015509.00,-0.031,-0.186,0.219,19,0.000,-0.354,6.972");
    const gbsMsg_t *b = gbs.as<gbsMsg_t>();
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->decodeLongitudeError(v));
    EXPECT_EQ(v, -0.186);
    EXPECT_TRUE(b->decodeFailedSatId(u));
    EXPECT_EQ(u, 19u);
    EXPECT_TRUE(b->decodeBiasStdDev(v));
    EXPECT_EQ(v, 6.972);
}

TEST(GsaMsg, SatelliteIdsAreAppended)
{
    // decodeSatIds adds to the caller's list and never clears it. Empty places are skipped, so
    // "04,05,,09" adds 4, 5 and 9. After a false the list may still have grown: "x5" in the second
    // place leaves the 4 behind, whereas a sentence without all its places adds nothing. A caller
    // that wants all or nothing has to restore the list itself.
    const struct {
        const char *body;
        bool ok;
        std::vector<unsigned> ids; // after the 99 already in the list
    } cases[] = {
        {"$GPGSA,A,3,04,05,,09,12,,,24,,,,,2.5,1.3,2.1", true, {99, 4, 5, 9, 12, 24}},
        {"$GNGSA,A,3,,,,,,,,,,,,,2.5,1.3,2.1,1", true, {99}},
        {"$GPGSA,A,3,04,x5,09,,,,,,,,,,2.5,1.3,2.1", false, {99, 4}}, // what came before stays
        {"$GPGSA,A,3,04,05,09", false, {99}},                         // cut short
    };
    for (const auto &c : cases) {
        const sentence_t s(c.body);
        ASSERT_NE(s.as<gsaMsg_t>(), nullptr);
        std::vector<unsigned> ids{99};
        EXPECT_EQ(s.as<gsaMsg_t>()->decodeSatIds(ids), c.ok) << c.body;
        EXPECT_EQ(ids, c.ids) << c.body;
    }
    const sentence_t gsa("$GNGSA,M,2,,,,,,,,,,,,,2.5,1.3,2.1,4");
    unsigned u = 0;
    double v = 0;
    char c = 0;
    EXPECT_TRUE(gsa.as<gsaMsg_t>()->decodeManualMode(c));
    EXPECT_EQ(c, 'M');
    EXPECT_TRUE(gsa.as<gsaMsg_t>()->decodeFixMode(u));
    EXPECT_EQ(u, 2u);
    EXPECT_TRUE(gsa.as<gsaMsg_t>()->decodeVdop(v));
    EXPECT_EQ(v, 2.1);
    // The signal id is the one field after the VDOP.
    EXPECT_TRUE(gsa.as<gsaMsg_t>()->decodeSignalId(u));
    EXPECT_EQ(u, 4u);
}

// Builds a GSV body from the number of sentences in the cycle, the number of this one, the
// satellites in view and the satellite fields. sats is either empty or starts with its own comma:
// (2, 2, 5, ",15,90,000,30") gives "$GPGSV,2,2,5,15,90,000,30". Nothing is checked, so tests can
// also build cycles that contradict themselves.
std::string gsvBody(unsigned count, unsigned number, unsigned total, const std::string &sats)
{
    return "$GPGSV," + std::to_string(count) + "," + std::to_string(number) + "," + std::to_string(total) +
           sats;
}

TEST(GsvMsg, SatelliteCountFollowsTheFieldCount)
{
    // Address and header take 4 fields, each satellite 4 more, and a signal id at the end one. 17
    // fields are 4 + 3 * 4 + 1, so three satellites and a signal id; 20 are 4 + 4 * 4 with none.
    // With 18 or 19, two or three fields are left over and both decoders refuse. The total of 11
    // in the header plays no part in this count.
    const struct {
        std::string sats;
        unsigned fields;
        bool ok;
        unsigned count;
        bool hasSignalId;
    } cases[] = {
        {",01,40,083,46,02,17,308,41,12,07,344,39,1", 17, true, 3, true},
        {",01,40,083,46,02,17,308,41,12,07,344,39,14,22,228,", 20, true, 4, false}, // empty last SNR kept
        {",01,40,083,46,02,17,308,41,12,07,344,39,14,22", 18, false, 0, false},
        {",01,40,083,46,02,17,308,41,12,07,344,39,14,22,228", 19, false, 0, false},
        {"", 4, true, 0, false},
        {",1", 5, true, 0, true},
    };
    for (const auto &c : cases) {
        const sentence_t s(gsvBody(3, 1, 11, c.sats));
        const gsvMsg_t *g = s.as<gsvMsg_t>();
        ASSERT_NE(g, nullptr);
        ASSERT_EQ(s.msg()->format().fieldCount(), c.fields);
        unsigned n = 99;
        EXPECT_EQ(g->decodeSatCount(n), c.ok) << c.fields;
        if (c.ok) {
            EXPECT_EQ(n, c.count) << c.fields;
        }
        EXPECT_EQ(g->decodeSignalId(n), c.hasSignalId) << c.fields;
    }

    const sentence_t s(gsvBody(3, 1, 11, ",01,40,083,46,02,17,308,,12,07,344,39,1"));
    const gsvMsg_t *g = s.as<gsvMsg_t>();
    unsigned prn = 0;
    double v = 0;
    // Satellite indexes start at 0, so 1 is the second group, "02,17,308," with an empty SNR. Its
    // other fields still read.
    EXPECT_TRUE(g->decodeSatPrn(1, prn));
    EXPECT_EQ(prn, 2u);
    EXPECT_TRUE(g->decodeSatElevation(1, v));
    EXPECT_DOUBLE_EQ(v, 17 * deg);
    EXPECT_TRUE(g->decodeSatAzimuth(1, v));
    EXPECT_DOUBLE_EQ(v, 308 * deg);
    EXPECT_FALSE(g->decodeSatSnr(1, v));
    EXPECT_FALSE(g->decodeSatPrn(4, prn)); // past the end
}

TEST(GsvSet, AssemblesOneCycle)
{
    // Five satellites are announced, four in the first sentence and one in the second, so the set
    // is complete only after both. The sentences must be decoded in this order.
    gsvSet_t set;
    const sentence_t first(gsvBody(2, 1, 5, ",01,40,083,46,02,17,308,,12,07,344,39,14,22,228,45"));
    const sentence_t second(gsvBody(2, 2, 5, ",15,90,000,30"));
    EXPECT_FALSE(set.isComplete());
    ASSERT_TRUE(set.decode(*first.as<gsvMsg_t>()));
    EXPECT_FALSE(set.isComplete());
    ASSERT_TRUE(set.decode(*second.as<gsvMsg_t>()));
    EXPECT_TRUE(set.isComplete());

    const auto &sats = set.sats();
    ASSERT_EQ(sats.size(), 5u);
    EXPECT_DOUBLE_EQ(sats.at(1).elevation, 40 * deg);
    EXPECT_DOUBLE_EQ(sats.at(1).azimuth, 83 * deg);
    EXPECT_TRUE(sats.at(1).snrValid);
    EXPECT_EQ(sats.at(1).snr, 46);
    // Satellite 2 has an empty SNR. It is kept with snrValid false and counts towards the five, so
    // a missing SNR does not hold up completeness.
    EXPECT_FALSE(sats.at(2).snrValid);
    EXPECT_DOUBLE_EQ(sats.at(15).elevation, pi / 2); // the zenith is inside the range

    set.resetState();
    EXPECT_FALSE(set.isComplete());
    EXPECT_TRUE(set.sats().empty());
}

TEST(GsvSet, RefusesSentencesThatDoNotContinueTheCycle)
{
    gsvSet_t set;
    const sentence_t one(gsvBody(3, 1, 2, ",01,40,083,46"));
    const sentence_t three(gsvBody(3, 3, 2, ",02,40,083,46"));
    const sentence_t otherTotal(gsvBody(3, 2, 9, ",02,40,083,46"));
    const sentence_t otherCount(gsvBody(4, 2, 2, ",02,40,083,46"));
    const sentence_t badLayout(gsvBody(3, 2, 2, ",02,40"));
    ASSERT_TRUE(set.decode(*one.as<gsvMsg_t>()));
    // After number 1 of 3 the set waits for number 2 with the same count and total. The four
    // sentences break one rule each: number 2 is skipped, the total is 9 instead of 2, the count
    // is 4 instead of 3, and two fields are left over after the header. Since a refusal changes
    // nothing, all four can be tried on the same set.
    for (const sentence_t *s : {&three, &otherTotal, &otherCount, &badLayout})
        EXPECT_FALSE(set.decode(*s->as<gsvMsg_t>()));
    EXPECT_EQ(set.sats().size(), 1u); // nothing changed
    EXPECT_FALSE(set.isComplete());

    // A new number 1 restarts the cycle.
    const sentence_t restart(gsvBody(1, 1, 1, ",07,10,100,20"));
    ASSERT_TRUE(set.decode(*restart.as<gsvMsg_t>()));
    EXPECT_TRUE(set.isComplete());
    // Only satellite 7 is there: satellite 1 of the abandoned cycle was dropped when the new one
    // began. The map is keyed by satellite number.
    ASSERT_EQ(set.sats().size(), 1u);
    EXPECT_EQ(set.sats().begin()->first, 7u);
}

TEST(GsvSet, UnusableSatellitesAreLeftOutAndTheCycleStaysIncomplete)
{
    gsvSet_t set;
    // elevation 95, empty azimuth, azimuth 361, negative elevation: all four left out
    const sentence_t s(gsvBody(2, 1, 6, ",01,95,083,46,02,17,,41,03,10,361,40,04,-5,100,30"));
    const sentence_t last(gsvBody(2, 2, 6, ",05,10,360,30,06,0,0,"));
    ASSERT_TRUE(set.decode(*s.as<gsvMsg_t>()));
    ASSERT_TRUE(set.decode(*last.as<gsvMsg_t>()));
    EXPECT_EQ(set.sats().size(), 2u);
    EXPECT_EQ(set.sats().count(5), 1u); // 360 degrees is inside the range
    // Elevation 0 and azimuth 0 are valid values, not missing ones, and the empty SNR does not
    // matter either.
    EXPECT_EQ(set.sats().count(6), 1u);
    // Both sentences of the cycle were accepted, but only 2 of the 6 announced satellites are in
    // the set. Waiting for isComplete alone would therefore never end for such a cycle.
    EXPECT_FALSE(set.isComplete());
}

TEST(PsimMsgs, CoordinatesFollowTheirType)
{
    // north and east tell which of the two coordinate fields holds each part: x is the first,
    // 10.5, and y the second, 20.5. For C the north comes first, for L the same fields are read
    // the other way round, and U and E do the same for UTM. R has no such pair, and the unlisted
    // letter Q gives no type.
    const struct {
        const char *kind;
        psimLbpMsg_t::coords_t::coordType_t type;
        const char *north;
        const char *east;
    } lbp[] = {
        {"C", psimLbpMsg_t::coords_t::cartesianNE, "x", "y"},
        {"L", psimLbpMsg_t::coords_t::cartesianEN, "y", "x"},
        {"U", psimLbpMsg_t::coords_t::utmNE, "x", "y"},
        {"E", psimLbpMsg_t::coords_t::utmEN, "y", "x"},
        {"R", psimLbpMsg_t::coords_t::latLon, nullptr, nullptr},
        {"Q", psimLbpMsg_t::coords_t::none, nullptr, nullptr},
    };
    for (const auto &c : lbp) {
        const sentence_t s(std::string("$PSIMLBP,123519,,Ve,A,") + c.kind + ",10.5,20.5,30,1,2,45,0.5");
        const psimLbpMsg_t *m = s.as<psimLbpMsg_t>();
        ASSERT_NE(m, nullptr);
        const psimLbpMsg_t::coords_t coords(*m);
        EXPECT_EQ(coords.coordType(), c.type) << c.kind;
        const bool cartesian =
            c.type == psimLbpMsg_t::coords_t::cartesianNE || c.type == psimLbpMsg_t::coords_t::cartesianEN;
        const bool utm = c.type == psimLbpMsg_t::coords_t::utmNE || c.type == psimLbpMsg_t::coords_t::utmEN;
        double n = 0, e = 0;
        // The && means that a kind passes only if both halves of the pair read. Offsets belong to
        // the Cartesian kinds, the UTM readers to the UTM kinds and latitude with longitude to R;
        // for Q no pair reads.
        EXPECT_EQ(coords.decodeNorthOffset(n) && coords.decodeEastOffset(e), cartesian) << c.kind;
        if (!cartesian) {
            EXPECT_EQ(coords.decodeUtmNorthing(n) && coords.decodeUtmEasting(e), utm) << c.kind;
        }
        if (c.north) {
            EXPECT_EQ(n, *c.north == 'x' ? 10.5 : 20.5) << c.kind;
            EXPECT_EQ(e, *c.east == 'x' ? 10.5 : 20.5) << c.kind;
        }
        double lat = 0, lon = 0;
        EXPECT_EQ(coords.decodeLatitude(lat) && coords.decodeLongitude(lon),
                  c.type == psimLbpMsg_t::coords_t::latLon)
            << c.kind;
    }

    const sentence_t ssbPolar("$PSIMSSB,123519,B12,A,,P,H,M,25.0,90.0,10,0.5,I,2.0,-3.0");
    const psimSsbMsg_t *ssb = ssbPolar.as<psimSsbMsg_t>();
    ASSERT_NE(ssb, nullptr);
    // The type follows from two letters, P for the kind and H for the orientation. The first
    // coordinate is then the range, left as sent, and the second the bearing, converted to
    // radians, while the north offset is refused.
    const psimSsbMsg_t::coords_t polar(*ssb);
    EXPECT_EQ(polar.coordType(), psimSsbMsg_t::coords_t::polar);
    double v = 0;
    EXPECT_TRUE(polar.decodeRange(v));
    EXPECT_EQ(v, 25.0);
    EXPECT_TRUE(polar.decodeBearing(v));
    EXPECT_DOUBLE_EQ(v, pi / 2);
    EXPECT_FALSE(polar.decodeNorthOffset(v));
    const psimSsbMsg_t::addInfo_t info(*ssb);
    EXPECT_EQ(info.infoType(), psimSsbMsg_t::addInfo_t::inclinometer);
    EXPECT_TRUE(info.decodeRoll(v));
    EXPECT_DOUBLE_EQ(v, 2.0 * deg);
    EXPECT_TRUE(info.decodePitch(v));
    EXPECT_DOUBLE_EQ(v, -3.0 * deg);
    EXPECT_FALSE(info.decodeDepth(v));
    unsigned number = 0;
    EXPECT_TRUE(ssb->decodeBeaconNumber(number));
    // The number is what follows the B: "B12" gives 12. A bare "B" has no digits and is refused
    // further down.
    EXPECT_EQ(number, 12u);

    // The kind alone does not settle the type. C is known with H, N and E and U with N and E, but
    // R with E and P with N give none, although R with N and P with H are valid.
    const struct {
        const char *kind;
        const char *orientation;
        psimSsbMsg_t::coords_t::coordType_t type;
    } ssbKinds[] = {
        {"C", "H", psimSsbMsg_t::coords_t::cartesianHead}, {"C", "N", psimSsbMsg_t::coords_t::cartesianNorth},
        {"C", "E", psimSsbMsg_t::coords_t::cartesianEast}, {"U", "N", psimSsbMsg_t::coords_t::utmNorth},
        {"U", "E", psimSsbMsg_t::coords_t::utmEast},       {"R", "N", psimSsbMsg_t::coords_t::latLon},
        {"P", "N", psimSsbMsg_t::coords_t::none},          {"R", "E", psimSsbMsg_t::coords_t::none},
    };
    for (const auto &c : ssbKinds) {
        const sentence_t s(std::string("$PSIMSSB,123519,B1,A,,") + c.kind + "," + c.orientation +
                           ",F,1.5,2.5,10,0.5,D,7.5,");
        const psimSsbMsg_t::coords_t coords(*s.as<psimSsbMsg_t>());
        EXPECT_EQ(coords.coordType(), c.type) << c.kind << c.orientation;
        double a = 0, b = 0;
        // With orientation E the first field is the east part, so 1.5 goes to b and 2.5 to a. With
        // N, as in the UTM case below, the first field is the north part and stays in a.
        if (c.type == psimSsbMsg_t::coords_t::cartesianEast) {
            EXPECT_TRUE(coords.decodeNorthOffset(a) && coords.decodeEastOffset(b));
            EXPECT_EQ(a, 2.5);
            EXPECT_EQ(b, 1.5);
        }
        if (c.type == psimSsbMsg_t::coords_t::utmNorth) {
            EXPECT_TRUE(coords.decodeUtmNorthing(a) && coords.decodeUtmEasting(b));
            EXPECT_EQ(a, 1.5);
            EXPECT_EQ(b, 2.5);
        }
        // The additional information does not depend on the coordinates: the depth of 7.5 reads in
        // each row, also where the coordinate type is none.
        const psimSsbMsg_t::addInfo_t depth(*s.as<psimSsbMsg_t>());
        EXPECT_TRUE(depth.decodeDepth(a));
        EXPECT_EQ(a, 7.5);
    }

    const sentence_t noDigits("$PSIMSSB,123519,B,A");
    EXPECT_FALSE(noDigits.as<psimSsbMsg_t>()->decodeBeaconNumber(number));
    // This sentence stops before the fields that name the kind of coordinates and of additional
    // information. Both helpers can still be built from it and report none.
    EXPECT_EQ(psimSsbMsg_t::addInfo_t(*noDigits.as<psimSsbMsg_t>()).infoType(),
              psimSsbMsg_t::addInfo_t::none);
    EXPECT_EQ(psimSsbMsg_t::coords_t(*noDigits.as<psimSsbMsg_t>()).coordType(), psimSsbMsg_t::coords_t::none);
}

// The protected field access that derived reply classes of other libraries use.
class replyMsg_t : public nmeaMsg_t
{
public:
    // The using declarations below make the two protected methods public so that the test can call
    // them. unknown is passed as the type because no sentence class belongs to $PXYZ.
    explicit replyMsg_t(const nmeaFormat_t &format) : nmeaMsg_t(unknown, format) {}
    using nmeaMsg_t::findField;
    using nmeaMsg_t::getFields;
};

TEST(NmeaMsg, ProtectedFieldAccessForDerivedReplies)
{
    const std::string text = withChecksum("$PXYZ,A,B,A,C");
    const nmeaFormat_t format(text.data(), unsigned(text.size()));
    const replyMsg_t reply(format);
    // Index 0 is the address, so the first A is field 1. The second argument is where the search
    // begins: from 2 it passes B and finds the A in field 3. A text that is not there and a start
    // beyond the last field both give -1.
    EXPECT_EQ(reply.findField("A", 0), 1);
    EXPECT_EQ(reply.findField("A", 2), 3);
    EXPECT_EQ(reply.findField("Z", 0), -1);
    EXPECT_EQ(reply.findField("A", 9), -1);
    // The arguments are the first field and how many to take. The sentence has fields 0 to 4, so
    // ten from field 3 are cut down to the two that exist, leaving out the count takes all to the
    // end, and starting at 5 gives an empty list. The last field comes without the checksum.
    EXPECT_EQ(reply.getFields(2, 2), (std::vector<std::string>{"B", "A"}));
    EXPECT_EQ(reply.getFields(3, 10), (std::vector<std::string>{"A", "C"}));
    EXPECT_EQ(reply.getFields(3), (std::vector<std::string>{"A", "C"}));
    EXPECT_TRUE(reply.getFields(5).empty());
    const replyMsg_t copy(reply);
    // A copied message refers to the very same format object and does not make its own. The
    // format, and the text it points into, must therefore outlive every copy.
    EXPECT_EQ(&copy.format(), &format);
    EXPECT_EQ(copy.capabilities(), 0u);
}

} // namespace
