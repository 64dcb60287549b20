/*
 * Checks that the sentence views turn raw NMEA fields into typed values. A test usually wraps
 * sentence text in the fixture, builds a view on the decoder it hands out, and checks both the
 * accessor's success flag and the value it wrote. Angles are expected in radians, speeds in metres
 * per second and distances in metres, whatever unit the sentence used. Outputs are often preset to
 * an unlikely value such as 7, which shows that a failed read clears them instead of leaving them
 * alone. Two tests depend on state beyond one sentence: one carries the decoder's notion of the
 * current day across sentences, the other changes the locale of the whole process.
 */
#include "protocols/nmea/aisviews.h"
#include "protocols/nmea/alarmviews.h"
#include "protocols/nmea/decoder.h"
#include "protocols/nmea/marineviews.h"
#include "protocols/nmea/positionviews.h"
#include "protocols/nmea/tests/sentencefixture.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <string>

using namespace zorvnmea;
using zorvnmea_test::sentence_t;

namespace
{

// Pi / 180, to turn the degrees in a sentence into the radians that the views return.
constexpr double DEG = 0.017453292519943295;
// Unix seconds at 00:00 UTC: 8847 days of 86400 seconds after the start of 1970.
constexpr double MIDNIGHT_1994_03_23 = 764380800;
// Likewise 11872 days of 86400 seconds. Expected timestamps are built as such a midnight plus the
// seconds of the day.
constexpr double MIDNIGHT_2002_07_04 = 1025740800;

} // namespace

// Covers what the views inherit from their base: forwarding to the decoder, behaviour without one,
// and passing a decoder from view to view.
TEST(NmeaViews, BaseForwardsToTheDecoder)
{
    const sentence_t s("$GPZDA,201530.00,04,07,2002,00,00*60\r\n");
    const nmea_t view(s.get());
    EXPECT_EQ(view.type(), NMEA_ZDA);
    EXPECT_EQ(view.address(), "$GPZDA");
    // The length counts the whole line: 33 characters up to the last field, 3 for "*60" and 2 for
    // the line end.
    EXPECT_EQ(view.sentence_length(), 38u);
    EXPECT_EQ(std::string(view.sentence(), 6), "$GPZDA");
    // 20:15:30 is 20 * 3600 + 15 * 60 + 30 = 72930 seconds into the day.
    EXPECT_DOUBLE_EQ(view.decoder_tstamp(), MIDNIGHT_2002_07_04 + 72930);

    // A view without decoder answers every read with false.
    const zda_t empty;
    EXPECT_EQ(empty.type(), NMEA_INVALID);
    EXPECT_EQ(empty.address(), "");
    EXPECT_EQ(empty.sentence(), nullptr);
    // -1 stands for no time, because 0 would be a valid timestamp.
    EXPECT_EQ(empty.decoder_tstamp(), -1.0);
    double d = 0;
    EXPECT_FALSE(empty.tstamp(d));
    EXPECT_FALSE(empty.timeofday(d));
    ttm_t noTarget;
    std::string name;
    // The name is the exception among these reads: it succeeds even without a decoder and supplies
    // a placeholder, so callers cannot use its flag to detect a missing name.
    EXPECT_TRUE(noTarget.name(name));
    EXPECT_EQ(name, "UNKNOWN");

    // A view can be built from another view and then reads the same decoder; no new decoding takes
    // place.
    zda_t zda(view);
    unsigned day = 0;
    EXPECT_TRUE(zda.day(day));
    EXPECT_EQ(day, 4u);
    zda_t copy(zda);
    nmea_t other;
    other.init(copy);
    EXPECT_EQ(other.type(), NMEA_ZDA);
    // Initialising with a null decoder detaches the view again, so one object can be reused and
    // ends in the same state as an empty one.
    other.init(static_cast<const decoder_t *>(nullptr));
    EXPECT_EQ(other.type(), NMEA_INVALID);
}

TEST(NmeaViews, Gga)
{
    const sentence_t s("$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,2.5,0123*47");
    const gga_t gga(s.get());
    double d = 0;
    unsigned u = 0;
    gga_t::quality_t quality = gga_t::INVALID;
    EXPECT_TRUE(gga.timeofday(d));
    // 12:35:19 is 43200 + 2100 + 19 seconds.
    EXPECT_EQ(d, 45319);
    EXPECT_TRUE(gga.latitude(d));
    // Latitude is written as degrees and minutes run together: 4807.038 means 48 degrees and 7.038
    // minutes, not 4807 hundredths. The longitude has three digits of degrees instead of two.
    EXPECT_DOUBLE_EQ(d, (48 + 7.038 / 60) * DEG);
    EXPECT_TRUE(gga.longitude(d));
    EXPECT_DOUBLE_EQ(d, (11 + 31.0 / 60) * DEG);
    EXPECT_TRUE(gga.quality(quality));
    EXPECT_EQ(quality, gga_t::GPS_FIX);
    EXPECT_TRUE(gga.satellites_used(u));
    EXPECT_EQ(u, 8u);
    EXPECT_TRUE(gga.hdop(d));
    EXPECT_EQ(d, 0.9);
    EXPECT_TRUE(gga.altitude(d));
    EXPECT_EQ(d, 545.4);
    EXPECT_TRUE(gga.geoidal_separation(d));
    EXPECT_EQ(d, 46.9);
    EXPECT_TRUE(gga.geoidal_height(d));
    EXPECT_DOUBLE_EQ(d, 545.4 + 46.9);
    EXPECT_TRUE(gga.differential_age(d));
    EXPECT_EQ(d, 2.5);
    EXPECT_TRUE(gga.differential_station_id(u));
    // The leading zero does not make the field octal: 0123 is 123, not 83.
    EXPECT_EQ(u, 123u);
    // No day known yet.
    EXPECT_FALSE(gga.tstamp(d));
}

// A field is only accepted with the unit or code the view expects, and one bad field must not
// spoil its neighbours.
TEST(NmeaViews, GgaUnitsAndQuality)
{
    const sentence_t feet("$GPGGA,123519,4807.038,N,01131.000,E,9,08,0.9,545.4,M,46.9,F,,");
    const gga_t gga(feet.get());
    double d = 7;
    EXPECT_TRUE(gga.altitude(d));
    EXPECT_EQ(d, 545.4);
    // The separation is marked F instead of M. It is refused rather than converted, while the
    // altitude with its own M still reads.
    EXPECT_FALSE(gga.geoidal_separation(d));
    EXPECT_EQ(d, 0);
    d = 7;
    // The height needs both parts, so the refused separation makes it fail too, and the good
    // altitude must not leak out as a partial result.
    EXPECT_FALSE(gga.geoidal_height(d));
    EXPECT_EQ(d, 0);
    gga_t::quality_t quality = gga_t::RTK_FIXED;
    EXPECT_FALSE(gga.quality(quality));
    // For an enum the cleared value is INVALID. The preset RTK_FIXED shows that the code 9 really
    // overwrites it.
    EXPECT_EQ(quality, gga_t::INVALID);
    EXPECT_FALSE(gga.differential_age(d));

    // All fields are present but empty. Empty must count as missing and not as 0, or the receiver
    // would appear to sit at latitude 0 at midnight.
    const sentence_t empty("$GPGGA,,,,,,,,,,,,,,");
    const gga_t none(empty.get());
    quality = gga_t::RTK_FIXED;
    EXPECT_FALSE(none.quality(quality));
    EXPECT_EQ(quality, gga_t::INVALID);
    EXPECT_FALSE(none.altitude(d));
    EXPECT_FALSE(none.latitude(d));
    EXPECT_FALSE(none.timeofday(d));
}

// Heights and DOPs that a receiver can report, beside damaged ones: no
// altitude or geoidal separation beyond 100,000 km (nor a sum of them), no
// negative DOP nor one above a million, nothing that is not finite.
TEST(NmeaViews, GgaAndGsaHeightsAndDopsOfReceivers)
{
    // The limits are inclusive and the rows sit on them and just past them: an altitude of -20000
    // passes and -20000.1 fails, a DOP of 1000000 passes and 1000001 fails. The height has a limit
    // of its own on top: -20000 + 100000000 = 99980000 passes, whereas 100000000 + 100000000 fails
    // although both parts are fine.
    const struct {
        const char *hdop, *altitude, *separation;
        bool hasHdop, hasAltitude, hasSeparation, hasHeight;
    } cases[] = {
        {"0.9", "73.2", "-28.5", true, true, true, true},
        {"0.0", "-20000", "100000000", true, true, true, true},
        {"0.0", "-20000.1", "-100000000", true, false, false, false}, // deeper than 20 km
        {"0.9", "100000000", "100000000", true, true, true, false},   // the sum is beyond
        {"-1e308", "-1e308", "-1e308", false, false, false, false},
        {"1e308", "1e308", "1e308", false, false, false, false},
        {"1000000", "73.2", "0.0", true, true, true, true},
        {"1000001", "73.2", "0.0", false, true, true, true},
        {"-0.1", "100000001", "-100000001", false, false, false, false},
        {"inf", "nan", "-inf", false, false, false, false},
    };
    for (const auto &c : cases) {
        const std::string text = std::string("$GNGGA,123456.00,3650.90766,S,17445.80016,E,1,08,") + c.hdop +
                                 "," + c.altitude + ",M," + c.separation + ",M,,";
        const sentence_t s(text);
        const gga_t gga(s.get());
        double d = 7;
        EXPECT_EQ(gga.hdop(d), c.hasHdop) << text;
        EXPECT_EQ(gga.altitude(d), c.hasAltitude) << text;
        EXPECT_EQ(gga.geoidal_separation(d), c.hasSeparation) << text;
        EXPECT_EQ(gga.geoidal_height(d), c.hasHeight) << text;
        // geoidal_height ran last, so d holds its output here. After a failure it must be 0, not
        // the out-of-range sum or one of its parts.
        if (!c.hasHeight)
            EXPECT_EQ(d, 0) << text;
    }

    // After the two mode fields come twelve satellite slots, then PDOP, HDOP and VDOP. The empty
    // slots have to be kept, or the DOPs would move into satellite positions.
    const sentence_t gsaText("$GNGSA,A,3,05,12,,,,,,,,,,,1.8,-1e308,-0.5");
    const gsa_t gsa(gsaText.get());
    double dop = 7;
    EXPECT_TRUE(gsa.pdop(dop));
    EXPECT_DOUBLE_EQ(dop, 1.8);
    EXPECT_FALSE(gsa.hdop(dop));
    // The previous read left 1.8 in the variable, so the 0 shows that the refused value was
    // cleared.
    EXPECT_EQ(dop, 0);
    EXPECT_FALSE(gsa.vdop(dop));

    // Upper limit of the DOPs, checked per field: 1000001 is refused and 1000000 beside it is
    // accepted.
    const sentence_t largeText("$GNGSA,A,3,05,12,,,,,,,,,,,1e308,1000001,1000000");
    const gsa_t large(largeText.get());
    EXPECT_FALSE(large.pdop(dop));
    EXPECT_FALSE(large.hdop(dop));
    EXPECT_TRUE(large.vdop(dop));
    EXPECT_DOUBLE_EQ(dop, 1.0e6);
}

// The GGA's age of corrections from 0 to a day; an absurd one is 0 and false.
TEST(NmeaViews, GgaAgeOfCorrectionsOfReceivers)
{
    // Both ends of the range count as valid: 0 and 86400 seconds pass, while 86400.1 and -0.5 do
    // not.
    const struct {
        const char *age;
        bool ok;
    } cases[] = {
        {"2.0", true},    {"0", true},      {"86400", true}, {"86400.1", false}, {"-0.5", false},
        {"1e308", false}, {"-1e25", false}, {"1e30", false}, {"inf", false},     {"nan", false},
    };
    for (const auto &c : cases) {
        const std::string text =
            std::string("$GNGGA,123456.00,3650.90766,S,17445.80016,E,2,08,0.9,73.2,M,0.0,M,") + c.age +
            ",0100";
        const sentence_t s(text);
        const gga_t gga(s.get());
        double age = 7;
        EXPECT_EQ(gga.differential_age(age), c.ok) << text;
        // The expected number is parsed from the same text as the field, so an accepted age has to
        // come through unchanged. A refused one has to replace the preset 7 by 0.
        EXPECT_EQ(age, c.ok ? std::strtod(c.age, nullptr) : 0.0) << text;
    }
}

// GST error statistics that a receiver can report: errors within 100,000 km
// and an orientation of at most a turn either way; 0 and false otherwise.
TEST(NmeaViews, GstErrorsOfReceivers)
{
    // Limits are inclusive and symmetric: the third row passes with errors of plus and minus
    // 100000000 metres and a turn of -360 degrees, the fourth fails at 360.1 degrees. Every column
    // has its own flag because a refused field leaves the others readable.
    const struct {
        const char *fields;
        bool rms, semiMajor, semiMinor, orientation, latitude, longitude, altitude;
    } cases[] = {
        {"1.5,2.5,0.5,45.0,0.1,0.2,0.3", true, true, true, true, true, true, true},
        {"1e308,1e308,-1e308,1e308,1e9,-1e9,1e308", false, false, false, false, false, false, false},
        {"-1e308,100000000,-100000000,-360,0,0,0", false, true, true, true, true, true, true},
        {"0.5,0.012,0.008,360.1,inf,nan,0.02", true, true, true, false, false, false, true},
    };
    for (const auto &c : cases) {
        const std::string text = std::string("$GPGST,123519.00,") + c.fields;
        const sentence_t s(text);
        const gst_t gst(s.get());
        double d = 7;
        EXPECT_EQ(gst.rms_dev(d), c.rms) << text;
        EXPECT_EQ(gst.semi_major_dev(d), c.semiMajor) << text;
        EXPECT_EQ(gst.semi_minor_dev(d), c.semiMinor) << text;
        EXPECT_EQ(gst.semi_major_orientation(d), c.orientation) << text;
        // Has to stand before the next accessor, which overwrites d. Only the orientation's
        // cleared output is checked in this loop.
        if (!c.orientation) {
            EXPECT_EQ(d, 0) << text;
        }
        EXPECT_EQ(gst.latitude_error_dev(d), c.latitude) << text;
        EXPECT_EQ(gst.longitude_error_dev(d), c.longitude) << text;
        EXPECT_EQ(gst.altitude_error_dev(d), c.altitude) << text;
    }
}

// GLL, RMC and VTG end in the same kind of mode letter, so one table drives all three views.
TEST(NmeaViews, GllAndRmcLetters)
{
    struct letterCase_t {
        const char *letter;
        bool modeOk;
        int mode;
    };
    // The numbers are the enum values that all three views must agree on. The field has to be
    // exactly one known letter: "AD" fails although it starts with a valid one, and so does an
    // empty field.
    const letterCase_t cases[] = {
        {"A", true, 0}, {"D", true, 1},   {"E", true, 2},    {"M", true, 3},  {"S", true, 4},
        {"N", true, 5}, {"X", false, -1}, {"AD", false, -1}, {"", false, -1},
    };
    for (const letterCase_t &c : cases) {
        const sentence_t gllText(std::string("$GPGLL,4916.45,N,12311.12,W,225444,A,") + c.letter);
        const sentence_t rmcText(
            std::string("$GPRMC,225446,A,4916.45,N,12311.12,W,000.5,054.7,191194,020.3,E,") + c.letter);
        const sentence_t vtgText(std::string("$GPVTG,054.7,T,034.4,M,005.5,N,010.2,K,") + c.letter);
        // -1 is no mode from the table, so finding it after a failed read shows that no real mode
        // was reported.
        gll_t::mode_t gllMode = gll_t::mode_t(-1);
        rmc_t::mode_t rmcMode = rmc_t::mode_t(-1);
        vtg_t::mode_t vtgMode = vtg_t::mode_t(-1);
        EXPECT_EQ(gll_t(gllText.get()).mode(gllMode), c.modeOk) << c.letter;
        EXPECT_EQ(rmc_t(rmcText.get()).mode(rmcMode), c.modeOk) << c.letter;
        EXPECT_EQ(static_cast<int>(gllMode), c.mode) << c.letter;
        EXPECT_EQ(static_cast<int>(rmcMode), c.mode) << c.letter;
        // VTG knows only A, D and E.
        const bool vtgOk = c.modeOk && c.mode <= 2;
        // The letter M, for example, is mode 3: GLL and RMC accept it, VTG must refuse it and its
        // output must still be -1.
        EXPECT_EQ(vtg_t(vtgText.get()).mode(vtgMode), vtgOk) << c.letter;
        EXPECT_EQ(static_cast<int>(vtgMode), vtgOk ? c.mode : -1) << c.letter;
    }

    // Status V marks the data as doubtful, but it does not block the other accessors: position and
    // time still read. Callers have to check the status themselves.
    const sentence_t gllText("$GPGLL,4916.45,N,12311.12,W,225444,V,N");
    gll_t::status_t status = gll_t::ACTIVE;
    EXPECT_TRUE(gll_t(gllText.get()).status(status));
    EXPECT_EQ(status, gll_t::WARNING);
    double d = 0;
    EXPECT_TRUE(gll_t(gllText.get()).latitude(d));
    EXPECT_DOUBLE_EQ(d, (49 + 16.45 / 60) * DEG);
    EXPECT_TRUE(gll_t(gllText.get()).longitude(d));
    // West and south are negative, so 12311.12,W becomes -(123 + 11.12 / 60) degrees.
    EXPECT_DOUBLE_EQ(d, -(123 + 11.12 / 60) * DEG);
    EXPECT_TRUE(gll_t(gllText.get()).timeofday(d));
    EXPECT_EQ(d, 22 * 3600 + 54 * 60 + 44);
}

TEST(NmeaViews, Rmc)
{
    const sentence_t s("$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6A");
    const rmc_t rmc(s.get());
    double d = 0;
    unsigned day = 0, month = 0, year = 0;
    rmc_t::status_t status = rmc_t::status_t::WARNING;
    EXPECT_TRUE(rmc.status(status));
    // The RMC status is compared with the GLL enumerator, so ACTIVE must keep the same value in
    // both views.
    EXPECT_EQ(status, gll_t::ACTIVE);
    EXPECT_TRUE(rmc.timeofday(d));
    EXPECT_EQ(d, 45319);
    EXPECT_TRUE(rmc.tstamp(d));
    // RMC carries its own date, so one sentence is enough for a full timestamp: 764380800 + 45319
    // = 764426119.
    EXPECT_EQ(d, MIDNIGHT_1994_03_23 + 45319);
    EXPECT_TRUE(rmc.sog(d));
    // A knot is 1852 metres per hour, so 22.4 knots are about 11.52 metres per second.
    EXPECT_DOUBLE_EQ(d, 22.4 * 1852 / 3600);
    EXPECT_TRUE(rmc.cog(d));
    EXPECT_DOUBLE_EQ(d, 84.4 * DEG);
    EXPECT_TRUE(rmc.date(day, month, year));
    // Packs the parts back into the digits of the field: 23 * 10000 + 3 * 100 + 94. The remainder
    // drops the century, which the midnight check below covers.
    EXPECT_EQ(day * 10000 + month * 100 + year % 100, 230394u);
    EXPECT_TRUE(rmc.midnight(d));
    EXPECT_EQ(d, MIDNIGHT_1994_03_23);
    EXPECT_TRUE(rmc.magnetic_variation(d));
    // A westerly variation is negative, which lets it be added to a heading without looking at the
    // letter again.
    EXPECT_DOUBLE_EQ(d, -3.1 * DEG);
    rmc_t::mode_t mode = rmc_t::mode_t::AUTONOMOUS;
    // The sentence ends before a mode field. That counts as missing and does not default to
    // autonomous.
    EXPECT_FALSE(rmc.mode(mode));
}

// A GGA has only a time of day, so its timestamp relies on the day the decoder remembers, while an
// RMC must go by the date it carries. Times on both sides of midnight tell the two apart.
TEST(NmeaViews, RmcTakesItsOwnDateUnlikeGga)
{
    sentence_t rmcText("$GPRMC,235959,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W");
    const decoder_t &decoder = rmcText.decoder();
    // Read the GGA that follows through the same decoder: its time lies on
    // the next day.
    const std::string ggaText = "$GPGGA,000001,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,";
    // The copy takes over the time remembered from the RMC, and decoding the next sentence with it
    // leaves the fixture's own decoder unchanged.
    decoder_t next(decoder);
    // Stops the test on failure, since the reads below would not be about this sentence.
    ASSERT_TRUE(next.decode(ggaText.data(), static_cast<unsigned>(ggaText.size())));
    double d = 0;
    EXPECT_TRUE(gga_t(&next).tstamp(d));
    // 00:00:01 directly after 23:59:59 has to land on the following day: 86400 + 1 seconds after
    // the old midnight, not 1.
    EXPECT_EQ(d, MIDNIGHT_1994_03_23 + 86401);

    // An RMC just after midnight of the new day, read while the hint lies
    // late on the old day, keeps its own date.
    const std::string late = "$GPRMC,000001,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W";
    ASSERT_TRUE(next.decode(late.data(), static_cast<unsigned>(late.size())));
    EXPECT_TRUE(rmc_t(&next).tstamp(d));
    // The same time of day as the GGA above, but the date field says the 23rd, so the result is
    // one second after that midnight and the remembered time does not shift it by a day.
    EXPECT_EQ(d, MIDNIGHT_1994_03_23 + 1);

    // With the date empty the time alone is not enough: the read fails instead of giving seconds
    // since 1970.
    const sentence_t noDate("$GPRMC,000001,A,4807.038,N,01131.000,E,022.4,084.4,,003.1,W");
    d = 7;
    EXPECT_FALSE(rmc_t(noDate.get()).tstamp(d));
    EXPECT_EQ(d, 0);
}

// The twelve satellite slots may have gaps, and an accessor index names the slot, not the n-th
// satellite present.
TEST(NmeaViews, GsaSatellites)
{
    const sentence_t s("$GPGSA,A,3,04,05,,09,12,,,24,,,,32,2.5,1.3,2.1*39");
    const gsa_t gsa(s.get());
    gsa_t::setting_mode_t setting = gsa_t::MANUAL;
    EXPECT_TRUE(gsa.setting_mode(setting));
    EXPECT_EQ(setting, gsa_t::AUTOMATIC);
    // The enumerators are the character codes of the letters, 65 being "A", so renumbering them
    // would break the mapping.
    EXPECT_EQ(static_cast<unsigned>(setting), 65u);
    gsa_t::status_mode_t fix = gsa_t::NO_FIX;
    EXPECT_TRUE(gsa.status_mode(fix));
    EXPECT_EQ(fix, gsa_t::FIX_3D);
    unsigned id = 7;
    // Slots count from 1, so 0 is out of range.
    EXPECT_FALSE(gsa.sv_id(id, 0));
    EXPECT_TRUE(gsa.sv_id(id, 1));
    EXPECT_EQ(id, 4u);
    // Slot 3 is empty in the sentence. It fails without shifting the later ones: slot 12 still
    // gives 32.
    EXPECT_FALSE(gsa.sv_id(id, 3));
    EXPECT_TRUE(gsa.sv_id(id, 12));
    EXPECT_EQ(id, 32u);
    // A thirteenth slot would be the PDOP field, 2.5, which must not be taken for a satellite.
    EXPECT_FALSE(gsa.sv_id(id, 13));
    double d = 0;
    EXPECT_TRUE(gsa.pdop(d));
    EXPECT_EQ(d, 2.5);
    EXPECT_TRUE(gsa.hdop(d));
    EXPECT_EQ(d, 1.3);
    EXPECT_TRUE(gsa.vdop(d));
    EXPECT_EQ(d, 2.1);
}

// Each satellite takes four fields after the three header fields: ID, elevation, azimuth and SNR.
// Slots count from 0 here, whereas GSA counts from 1.
TEST(NmeaViews, GsvSatellites)
{
    const sentence_t s("$GPGSV,2,1,08,01,40,083,46,02,17,308,41,12,07,344,39,14,22,228,45*75");
    const gsv_t gsv(s.get());
    unsigned u = 0;
    double d = 0;
    EXPECT_TRUE(gsv.num_messages(u));
    EXPECT_EQ(u, 2u);
    EXPECT_TRUE(gsv.message_num(u));
    EXPECT_EQ(u, 1u);
    EXPECT_TRUE(gsv.sats_in_view(u));
    EXPECT_EQ(u, 8u);
    const unsigned ids[] = {1, 2, 12, 14};
    const double elevations[] = {40, 17, 7, 22};
    const double azimuths[] = {83, 308, 344, 228};
    const unsigned snrs[] = {46, 41, 39, 45};
    for (unsigned n = 0; n < 4; ++n) {
        EXPECT_TRUE(gsv.sv_id(u, n));
        EXPECT_EQ(u, ids[n]);
        EXPECT_TRUE(gsv.elevation(d, n));
        // Elevation and azimuth are converted to radians; ID and SNR stay plain numbers.
        EXPECT_DOUBLE_EQ(d, elevations[n] * DEG);
        EXPECT_TRUE(gsv.azimuth(d, n));
        EXPECT_DOUBLE_EQ(d, azimuths[n] * DEG);
        EXPECT_TRUE(gsv.snr(u, n));
        EXPECT_EQ(u, snrs[n]);
    }
    // A sentence holds at most four satellites, so the index 4 fails for each of the four fields.
    EXPECT_FALSE(gsv.sv_id(u, 4));
    EXPECT_FALSE(gsv.elevation(d, 4));
    EXPECT_FALSE(gsv.azimuth(d, 4));
    EXPECT_FALSE(gsv.snr(u, 4));
}

// A lone field after the satellites must not be read as the ID of one more satellite. Only
// complete groups of four fields count.
TEST(NmeaViews, GsvSignalIdIsNoSatellite)
{
    struct gsvCase_t {
        const char *sentence;
        unsigned satellites; // how many satellites read
        bool lastSnr;        // whether the last satellite has an SNR
    };
    // The first row shows the rule: 33,62,034 and an empty SNR form one group, and the 2 left over
    // is the signal ID. In the third row nothing but the signal ID follows the header, so there
    // are no satellites at all.
    const gsvCase_t cases[] = {
        // NMEA 4.10: a signal ID after the last satellite.
        {"$GAGSV,3,3,09,33,62,034,,2", 1, false},
        {"$GPGSV,3,1,09,01,40,083,46,02,17,308,41,12,07,344,39,1", 3, true},
        {"$GPGSV,1,1,00,1", 0, false},
        // Without the signal ID, and with an empty SNR.
        {"$GAGSV,3,3,09,33,62,034,", 1, false},
        {"$GPGSV,2,2,08,01,40,083,46,02,17,308,41,12,07,344,39,14,22,228,45,1", 4, true},
    };
    for (const gsvCase_t &c : cases) {
        const sentence_t s(c.sentence);
        const gsv_t gsv(s.get());
        for (unsigned n = 0; n < 4; ++n) {
            unsigned u = 7;
            double d = 7;
            const bool present = n < c.satellites;
            EXPECT_EQ(gsv.sv_id(u, n), present) << c.sentence << " " << n;
            EXPECT_EQ(gsv.elevation(d, n), present) << c.sentence << " " << n;
            EXPECT_EQ(gsv.azimuth(d, n), present) << c.sentence << " " << n;
            // All satellites before the last one have an SNR in these rows; for the last one the
            // table decides. In the first row n = 0 is the last, and its empty SNR must fail while
            // the ID, elevation and azimuth succeed.
            EXPECT_EQ(gsv.snr(u, n), present && (n + 1 < c.satellites || c.lastSnr))
                << c.sentence << " " << n;
        }
    }
    // The loop checks presence only, so this makes sure that the ID is the satellite's 33 and not
    // the signal's 2.
    const sentence_t s("$GAGSV,3,3,09,33,62,034,,2");
    unsigned id = 0;
    EXPECT_TRUE(gsv_t(s.get()).sv_id(id, 0));
    EXPECT_EQ(id, 33u);
}

// Plain values well within the limits. The errors pass through as metres; only the orientation is
// an angle and is converted.
TEST(NmeaViews, Gst)
{
    const sentence_t s("$GPGST,172814.0,0.006,0.023,0.020,273.6,0.023,0.020,0.031*6A");
    const gst_t gst(s.get());
    double d = 0;
    EXPECT_TRUE(gst.timeofday(d));
    EXPECT_EQ(d, 17 * 3600 + 28 * 60 + 14);
    EXPECT_TRUE(gst.rms_dev(d));
    EXPECT_EQ(d, 0.006);
    EXPECT_TRUE(gst.semi_major_dev(d));
    EXPECT_EQ(d, 0.023);
    EXPECT_TRUE(gst.semi_minor_dev(d));
    EXPECT_EQ(d, 0.020);
    EXPECT_TRUE(gst.semi_major_orientation(d));
    EXPECT_DOUBLE_EQ(d, 273.6 * DEG);
    EXPECT_TRUE(gst.latitude_error_dev(d));
    EXPECT_EQ(d, 0.023);
    EXPECT_TRUE(gst.longitude_error_dev(d));
    EXPECT_EQ(d, 0.020);
    EXPECT_TRUE(gst.altitude_error_dev(d));
    EXPECT_EQ(d, 0.031);
}

// Course and speed each appear twice in a VTG, and each accessor reads its own field instead of
// converting the other: 5.5 knots give 2.829 and 10.2 km/h give 2.833 metres per second.
TEST(NmeaViews, Vtg)
{
    const sentence_t s("$GPVTG,054.7,T,034.4,M,005.5,N,010.2,K*48");
    const vtg_t vtg(s.get());
    double d = 0;
    EXPECT_TRUE(vtg.cog_true(d));
    EXPECT_DOUBLE_EQ(d, 54.7 * DEG);
    EXPECT_TRUE(vtg.cog_magnetic(d));
    EXPECT_DOUBLE_EQ(d, 34.4 * DEG);
    EXPECT_TRUE(vtg.sog_from_knots(d));
    EXPECT_DOUBLE_EQ(d, 5.5 * 1852 / 3600);
    EXPECT_TRUE(vtg.sog_from_kph(d));
    EXPECT_DOUBLE_EQ(d, 10.2 / 3.6);

    // The same numbers with the unit letters swapped. An accessor must insist on the letter behind
    // its number, or a magnetic course would pass for a true one and knots for km/h.
    const sentence_t wrongUnits("$GPVTG,054.7,M,034.4,T,005.5,K,010.2,N,M");
    const vtg_t wrong(wrongUnits.get());
    EXPECT_FALSE(wrong.cog_true(d));
    EXPECT_FALSE(wrong.cog_magnetic(d));
    EXPECT_FALSE(wrong.sog_from_knots(d));
    EXPECT_FALSE(wrong.sog_from_kph(d));
    vtg_t::mode_t mode = vtg_t::AUTONOMOUS;
    EXPECT_FALSE(wrong.mode(mode));
}

TEST(NmeaViews, Zda)
{
    const sentence_t s("$GPZDA,201530.00,04,07,2002,-05,30*60");
    const zda_t zda(s.get());
    double d = 0;
    unsigned u = 0;
    int i = 0;
    EXPECT_TRUE(zda.timeofday(d));
    EXPECT_EQ(d, 72930);
    EXPECT_TRUE(zda.day(u));
    EXPECT_EQ(u, 4u);
    EXPECT_TRUE(zda.month(u));
    EXPECT_EQ(u, 7u);
    EXPECT_TRUE(zda.year(u));
    EXPECT_EQ(u, 2002u);
    EXPECT_TRUE(zda.local_zone_hours(i));
    // The sign belongs to the hours alone: the minutes read as plain 30, so a caller who wants the
    // whole offset has to apply the sign to them as well.
    EXPECT_EQ(i, -5);
    EXPECT_TRUE(zda.local_zone_minutes(i));
    EXPECT_EQ(i, 30);
    EXPECT_TRUE(zda.midnight(d));
    EXPECT_EQ(d, MIDNIGHT_2002_07_04);
    EXPECT_TRUE(zda.tstamp(d));
    // The local zone does not enter the timestamp. Despite the -05,30 the result is the midnight
    // of the date plus 72930 seconds, as the time field is UTC already.
    EXPECT_EQ(d, MIDNIGHT_2002_07_04 + 72930);

    // A complete date without a time gives no timestamp; falling back to midnight would invent a
    // time.
    const sentence_t noTime("$GPZDA,,04,07,2002,00,00");
    d = 7;
    EXPECT_FALSE(zda_t(noTime.get()).tstamp(d));
    EXPECT_EQ(d, 0);
}

// The magnetic heading is the sensor heading plus the deviation, and the true heading adds the
// variation to that, with west counted as negative.
TEST(NmeaViews, HeadingsAndCorrections)
{
    struct hdgCase_t {
        const char *fields;
        bool magneticOk;
        double magneticDegrees;
        bool trueOk;
        double trueDegrees;
    };
    // Results wrap into one turn: 1.0 - 3.0 = -2 becomes 358, adding 2.5 gives 0.5, and 359.0 +
    // 3.0 = 362 becomes 2. A missing or unreadable deviation is not taken as 0: it fails the
    // magnetic heading and with it the true one, even where a variation is given, as in the fourth
    // row.
    const hdgCase_t cases[] = {
        {"1.0,3.0,W,,", true, 358, false, 0},      {"1.0,3.0,W,2.5,E", true, 358, true, 0.5},
        {"359.0,3.0,E,1.0,E", true, 2, true, 3},   {"229.8,,,1.3,E", false, 0, false, 0},
        {"100.0,3.0,X,1.0,E", false, 0, false, 0}, {",3.0,E,1.0,E", false, 0, false, 0},
    };
    for (const hdgCase_t &c : cases) {
        const sentence_t s(std::string("$HCHDG,") + c.fields);
        const hdg_t hdg(s.get());
        double magnetic = 7, trueHeading = 7;
        EXPECT_EQ(hdg.magnetic_heading(magnetic), c.magneticOk) << c.fields;
        // A tolerance is used because adding and wrapping leave rounding errors. Failed rows
        // expect 0, which the preset 7 would miss.
        EXPECT_NEAR(magnetic, c.magneticDegrees * DEG, 1e-12) << c.fields;
        EXPECT_EQ(hdg.true_heading(trueHeading), c.trueOk) << c.fields;
        EXPECT_NEAR(trueHeading, c.trueDegrees * DEG, 1e-12) << c.fields;
    }

    const sentence_t s("$HCHDG,1.0,3.0,W,,");
    const hdg_t hdg(s.get());
    double d = 0;
    EXPECT_TRUE(hdg.sensor_heading(d));
    EXPECT_DOUBLE_EQ(d, 1.0 * DEG);
    EXPECT_TRUE(hdg.deviation(d));
    // 3.0,W becomes -3.0 degrees.
    EXPECT_DOUBLE_EQ(d, -3.0 * DEG);
    d = 7;
    EXPECT_FALSE(hdg.variation(d));
    EXPECT_EQ(d, 0);

    const sentence_t noSensor("$HCHDG,,3.0,W,,");
    d = 7;
    EXPECT_FALSE(hdg_t(noSensor.get()).sensor_heading(d));
    EXPECT_EQ(d, 0);
}

TEST(NmeaViews, HeadingModesAndReferences)
{
    struct headingCase_t {
        const char *sentence;
        bool ok;
        double degrees;
    };
    // The letter decides whether the number counts as a true heading: HDT needs the reference T,
    // and THS needs the mode A, so an estimated or invalid heading is refused.
    const headingCase_t cases[] = {
        {"$HEHDT,123.4,T", true, 123.4}, {"$HEHDT,123.4,M", false, 0}, {"$HEHDT,123.4,", false, 0},
        {"$HETHS,123.4,A", true, 123.4}, {"$HETHS,123.4,E", false, 0}, {"$HETHS,123.4,V", false, 0},
    };
    for (const headingCase_t &c : cases) {
        const sentence_t s(c.sentence);
        double d = 7;
        // The first six characters, "$" and the address, are enough to find the type and so the
        // matching view.
        const bool ok = nmea_type(std::string(c.sentence, 6)) == NMEA_HDT ? hdt_t(s.get()).heading(d)
                                                                          : ths_t(s.get()).heading(d);
        EXPECT_EQ(ok, c.ok) << c.sentence;
        EXPECT_DOUBLE_EQ(d, c.degrees * DEG) << c.sentence;
    }

    const sentence_t rot("$TIROT,-6.0,A");
    double d = 0;
    EXPECT_TRUE(rot_t(rot.get()).rot(d));
    // The field is in degrees per minute and the result in radians per second: -6 degrees per
    // minute are -0.1 degrees per second.
    EXPECT_DOUBLE_EQ(d, -6.0 * DEG / 60);
    // The status V makes the read itself fail here, unlike in GLL, where it is only reported.
    const sentence_t badRot("$TIROT,-6.0,V");
    d = 7;
    EXPECT_FALSE(rot_t(badRot.get()).rot(d));
    EXPECT_EQ(d, 0);
}

TEST(NmeaViews, WindSpeedsAndDirections)
{
    struct mwvCase_t {
        const char *unit;
        bool ok;
        double mps;
    };
    // One speed in four units: 36 km/h are 10 m/s, M passes unchanged, 36 knots are about 18.52
    // and 36 miles per hour about 16.09. The wind views use the rounded knot factor 0.514444, not
    // the 1852 / 3600 of RMC and VTG, and the comparison is strict enough to tell them apart.
    const mwvCase_t cases[] = {
        {"K", true, 10.0},
        {"M", true, 36.0},
        {"N", true, 36.0 * 0.514444},
        {"S", true, 36.0 * 0.44704},
        {"X", false, 0},
        {"KN", false, 0},
        {"", false, 0},
    };
    for (const mwvCase_t &c : cases) {
        const sentence_t s(std::string("$WIMWV,57.5,R,36.0,") + c.unit + ",A");
        double d = 7;
        EXPECT_EQ(mwv_t(s.get()).windSpeed(d), c.ok) << c.unit;
        EXPECT_DOUBLE_EQ(d, c.mps) << c.unit;
    }

    const sentence_t relative("$WIMWV,57.5,R,13.0,N,A*26");
    const mwv_t mwv(relative.get());
    double d = 0;
    mwv_t::reference_t reference = mwv_t::THEORETICAL;
    EXPECT_TRUE(mwv.windAngle(d));
    EXPECT_DOUBLE_EQ(d, 57.5 * DEG);
    EXPECT_TRUE(mwv.reference(reference));
    EXPECT_EQ(reference, mwv_t::RELATIVE);
    EXPECT_TRUE(mwv.valid());
    // V is reported through valid() only; the reference still reads, so callers have to ask for
    // the validity.
    const sentence_t trueWind("$WIMWV,96.6,T,11.2,N,V");
    EXPECT_TRUE(mwv_t(trueWind.get()).reference(reference));
    EXPECT_EQ(reference, mwv_t::THEORETICAL);
    EXPECT_FALSE(mwv_t(trueWind.get()).valid());

    const sentence_t mwdText("$WIMWD,328.2,T,326.8,M,11.2,N,5.8,M*61");
    const mwd_t mwd(mwdText.get());
    EXPECT_TRUE(mwd.windDirectionTrue(d));
    EXPECT_DOUBLE_EQ(d, 328.2 * DEG);
    EXPECT_TRUE(mwd.windDirectionMagnetic(d));
    EXPECT_DOUBLE_EQ(d, 326.8 * DEG);
    EXPECT_TRUE(mwd.windSpeedFromKnots(d));
    // Knots and metres per second are separate fields: this gives about 5.76 while the sentence
    // says 5.8, so neither is derived from the other.
    EXPECT_DOUBLE_EQ(d, 11.2 * 0.514444);
    EXPECT_TRUE(mwd.windSpeedFromMps(d));
    EXPECT_EQ(d, 5.8);
    // Again each number is tied to its letter; swapped letters make all four reads fail.
    const sentence_t swapped("$WIMWD,328.2,M,326.8,T,11.2,M,5.8,N");
    const mwd_t bad(swapped.get());
    EXPECT_FALSE(bad.windDirectionTrue(d));
    EXPECT_FALSE(bad.windDirectionMagnetic(d));
    EXPECT_FALSE(bad.windSpeedFromKnots(d));
    EXPECT_FALSE(bad.windSpeedFromMps(d));
}

TEST(NmeaViews, DepthAndEngine)
{
    const sentence_t dptText("$SDDPT,5.3,0.4,*79");
    const dpt_t dpt(dptText.get());
    double d = 0;
    EXPECT_TRUE(dpt.depth(d));
    EXPECT_EQ(d, 5.3);
    EXPECT_TRUE(dpt.offset(d));
    EXPECT_EQ(d, 0.4);
    // The range scale is present but empty, which counts as not given.
    EXPECT_FALSE(dpt.rangeScale(d));

    const sentence_t rpmText("$IIRPM,S,2,1200.5,-12.5,A");
    const rpm_t rpm(rpmText.get());
    rpm_t::source_t source = rpm_t::ENGINE;
    unsigned u = 0;
    rpm_t::status_t status = rpm_t::WARNING;
    EXPECT_TRUE(rpm.source(source));
    EXPECT_EQ(source, rpm_t::SHAFT);
    EXPECT_TRUE(rpm.sourceNumber(u));
    EXPECT_EQ(u, 2u);
    EXPECT_TRUE(rpm.speed(d));
    EXPECT_EQ(d, 1200.5);
    EXPECT_TRUE(rpm.pitch(d));
    // A negative pitch is a valid reading and keeps its sign.
    EXPECT_EQ(d, -12.5);
    EXPECT_TRUE(rpm.status(status));
    EXPECT_EQ(status, rpm_t::ACTIVE);
    // Unknown letters fail and are not mapped to a default source or status.
    const sentence_t badRpm("$IIRPM,X,2,1200.5,-12.5,Q");
    EXPECT_FALSE(rpm_t(badRpm.get()).source(source));
    EXPECT_FALSE(rpm_t(badRpm.get()).status(status));
}

// One unit letter late in the sentence applies to the distance, the speed and the closest distance
// alike, and a reference letter after each angle says whether it is relative or true.
TEST(NmeaViews, TrackedTarget)
{
    const sentence_t s("$RATTM,11,1.5,045.0,R,10.0,090.0,T,0.5,12.5,N,,T,R,123519,A");
    const ttm_t ttm(s.get());
    double d = 0;
    unsigned u = 0;
    std::string name;
    EXPECT_TRUE(ttm.number(u));
    EXPECT_EQ(u, 11u);
    EXPECT_TRUE(ttm.distance(d));
    // 1.5 nautical miles of 1852 metres.
    EXPECT_DOUBLE_EQ(d, 2778);
    EXPECT_TRUE(ttm.relativeBearing(d));
    EXPECT_DOUBLE_EQ(d, 45 * DEG);
    // The bearing is marked R and the course T, so exactly one accessor of each pair succeeds. The
    // views do not convert between them, as that would take the own ship's heading.
    EXPECT_FALSE(ttm.trueBearing(d));
    EXPECT_TRUE(ttm.speed(d));
    EXPECT_DOUBLE_EQ(d, 10 * 0.514444);
    EXPECT_FALSE(ttm.relativeCourse(d));
    EXPECT_TRUE(ttm.trueCourse(d));
    EXPECT_DOUBLE_EQ(d, 90 * DEG);
    EXPECT_TRUE(ttm.closestTargetDistance(d));
    EXPECT_DOUBLE_EQ(d, 926);
    EXPECT_TRUE(ttm.closestTargetTime(d));
    // The time to the closest approach is given in minutes and returned in seconds: 12.5 * 60.
    EXPECT_DOUBLE_EQ(d, 750);
    EXPECT_TRUE(ttm.name(name));
    // An empty name field is a success with a placeholder, the same answer as from a view without
    // a decoder.
    EXPECT_EQ(name, "UNKNOWN");
    ttm_t::targetStatus_t status = ttm_t::LOST;
    EXPECT_TRUE(ttm.status(status));
    EXPECT_EQ(status, ttm_t::TRACKING);
    bool reference = false;
    EXPECT_TRUE(ttm.referenceTarget(reference));
    EXPECT_TRUE(reference);
    EXPECT_TRUE(ttm.timeofday(d));
    EXPECT_EQ(d, 45319);
    ttm_t::acquisitionType_t acquisition = ttm_t::MANUAL;
    EXPECT_TRUE(ttm.acquisitionType(acquisition));
    EXPECT_EQ(acquisition, ttm_t::AUTOMATIC);

    struct unitCase_t {
        const char *unit;
        bool ok;
        double metres;
        double mps;
    };
    // With K the values are kilometres and km/h, with S statute miles and miles per hour: 1.5 *
    // 1609.34 = 2414.01 metres. An unknown or empty letter fails both reads, because the numbers
    // mean nothing without a unit.
    const unitCase_t units[] = {
        {"K", true, 1500, 10 / 3.6},
        {"N", true, 2778, 10 * 0.514444},
        {"S", true, 1.5 * 1609.34, 10 * 0.44704},
        {"X", false, 0, 0},
        {"", false, 0, 0},
    };
    for (const unitCase_t &c : units) {
        const sentence_t t(std::string("$RATTM,11,1.5,045.0,R,10.0,090.0,T,0.5,12.5,") + c.unit +
                           ",BUOY 7,Q,,123519,M");
        const ttm_t target(t.get());
        double distance = 7, speed = 7;
        EXPECT_EQ(target.distance(distance), c.ok) << c.unit;
        EXPECT_DOUBLE_EQ(distance, c.metres) << c.unit;
        EXPECT_EQ(target.speed(speed), c.ok) << c.unit;
        EXPECT_DOUBLE_EQ(speed, c.mps) << c.unit;
        EXPECT_TRUE(target.name(name));
        EXPECT_EQ(name, "BUOY 7");
        // Preset to true, so that the false below must have been written by the accessor.
        reference = true;
        // An empty reference field is a proper answer, namely that this is no reference target; it
        // is not a missing value.
        EXPECT_TRUE(target.referenceTarget(reference));
        EXPECT_FALSE(reference);
    }
}

TEST(NmeaViews, AlarmsAndAis)
{
    const sentence_t alrText("$IIALR,123519,007,A,V,Depth alarm");
    const alr_t alr(alrText.get());
    double d = 0;
    unsigned u = 0;
    std::string text;
    EXPECT_TRUE(alr.timeofday(d));
    EXPECT_EQ(d, 45319);
    EXPECT_TRUE(alr.alarmNumber(u));
    EXPECT_EQ(u, 7u);
    alr_t::alrCondition_t condition = alr_t::NOT_EXCEEDED;
    alr_t::alrAck_t ack = alr_t::ACKNOWLEDGED;
    EXPECT_TRUE(alr.condition(condition));
    // In an ALR the A and V mean different things in the two fields: A in the first is an exceeded
    // threshold, V in the second an alarm that nobody has acknowledged.
    EXPECT_EQ(condition, alr_t::THRESHOLD_EXCEEDED);
    EXPECT_TRUE(alr.acknowledged(ack));
    EXPECT_EQ(ack, alr_t::UNACKNOWLEDGED);
    EXPECT_TRUE(alr.description(text));
    EXPECT_EQ(text, "Depth alarm");

    // Alarm numbers are unsigned. A negative one has to fail and give 0 instead of wrapping round
    // to a huge number.
    const sentence_t ackText("$IIACK,-3");
    u = 7;
    EXPECT_FALSE(ack_t(ackText.get()).alarmNumber(u));
    EXPECT_EQ(u, 0u);
    const sentence_t ackGood("$IIACK,12");
    EXPECT_TRUE(ack_t(ackGood.get()).alarmNumber(u));
    EXPECT_EQ(u, 12u);

    const sentence_t vdmText("!AIVDM,2,1,3,B,55P5TL01VIaAL@7WKO@mBplU@<PDhh000000001S;AJ::4A80?4i@E53,0*3E");
    const vdm_t vdm(vdmText.get());
    char channel = 0;
    EXPECT_TRUE(vdm.num_messages(u));
    EXPECT_EQ(u, 2u);
    EXPECT_TRUE(vdm.message_num(u));
    EXPECT_EQ(u, 1u);
    EXPECT_TRUE(vdm.sequence_num(u));
    EXPECT_EQ(u, 3u);
    EXPECT_TRUE(vdm.ais_channel(channel));
    EXPECT_EQ(channel, 'B');
    EXPECT_TRUE(vdm.encapsulated_ais(text));
    // The payload is passed on as it stands, punctuation included; decoding its six-bit characters
    // is not the view's task.
    EXPECT_EQ(text, "55P5TL01VIaAL@7WKO@mBplU@<PDhh000000001S;AJ::4A80?4i@E53");
    EXPECT_TRUE(vdm.fill_bits(u));
    EXPECT_EQ(u, 0u);

    // Out-of-range or empty values field by field: no message 0 of 0, a sequence number of one
    // digit only, and at most 5 fill bits, since a payload character carries six. Only the empty
    // payload reads successfully, as an empty string.
    const sentence_t odd("!AIVDO,0,0,10,,,6");
    const vdm_t vdo(odd.get());
    EXPECT_FALSE(vdo.num_messages(u));
    EXPECT_FALSE(vdo.message_num(u));
    EXPECT_FALSE(vdo.sequence_num(u));
    EXPECT_FALSE(vdo.ais_channel(channel));
    EXPECT_TRUE(vdo.encapsulated_ais(text));
    EXPECT_EQ(text, "");
    EXPECT_FALSE(vdo.fill_bits(u));
}

// Numbers in sentences use "." whatever the user's locale says.
TEST(NmeaViews, IgnoreTheProcessLocale)
{
    // The German locale writes decimals with a comma, so a parser that follows the locale would
    // stop at the point and read 545.4 as 545.
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        GTEST_SKIP() << "locale de_DE.UTF-8 is not available (scripts/test generates it)";
    // The sentences are built after the switch, so decoding runs under the foreign locale too and
    // not just the accessors.
    const sentence_t gga("$GPGGA,123519.5,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47");
    const sentence_t mwv("$WIMWV,57.5,R,36.0,K,A");
    double altitude = 0, latitude = 0, time = 0, speed = 0;
    const bool ok = gga_t(gga.get()).altitude(altitude) && gga_t(gga.get()).latitude(latitude) &&
                    gga_t(gga.get()).timeofday(time) && mwv_t(mwv.get()).windSpeed(speed);
    // The locale belongs to the whole process, so it is set back before anything is checked. The
    // results were collected in plain variables for that purpose; otherwise later tests that parse
    // with strtod would inherit the comma.
    std::setlocale(LC_NUMERIC, "C");
    EXPECT_TRUE(ok);
    EXPECT_EQ(altitude, 545.4);
    EXPECT_DOUBLE_EQ(latitude, (48 + 7.038 / 60) * DEG);
    // Half a second survives as .5, which a parser expecting a comma would have dropped.
    EXPECT_EQ(time, 45319.5);
    EXPECT_DOUBLE_EQ(speed, 10.0);
}
