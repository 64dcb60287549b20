// The views of the diagnostic frames: every field at its offset with its
// scale, the word order of floating-point values, the week time in any time
// zone, and frames too short for their view.
#include "protocols/starfire/msg.h"
#include "protocols/starfire/msg0x01.h"
#include "protocols/starfire/msg0x02.h"
#include "protocols/starfire/msg0x03.h"
#include "protocols/starfire/msg0x04.h"
#include "protocols/starfire/msg0x05.h"
#include "protocols/starfire/msg0x09.h"
#include "protocols/starfire/tests/diagframe.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

using namespace starfire;
using namespace starfire_test;

namespace
{

constexpr double pi = 3.141592653589793;
constexpr double deg = pi / 180.0;

// A valid unit over `bytes`, as the stream decoder hands it out.
msg_t unitOf(const bytes_t &bytes)
{
    // The unit refers to the caller's vector and does not own it: the configuration test finds a
    // text pointer inside its own frame. The bytes must therefore outlive the unit and its views,
    // so the tests keep each frame in a named variable. A temporary would compile here and leave
    // the unit pointing at freed memory.
    msg_t unit;
    // The length returned must be the whole frame, so trouble with the framing is reported here
    // and not just as wrong field values. These are EXPECT checks: the unit is returned even when
    // one fails, and the field checks still run.
    EXPECT_EQ(unit.decode(bytes.data(), unsigned(bytes.size())), bytes.size());
    EXPECT_TRUE(unit.valid());
    EXPECT_EQ(unit.msg_type(), DIAG_MSG);
    return unit;
}

// One row per getter. `get` returns double so that integers, flags and floating-point results fit
// the same table; a 32-bit value such as 0xDEADBEEF is exact in a double. Flags compare as 0 or 1.
template <typename view_t> struct fieldCase_t {
    const char *name;
    std::function<double(const view_t &)> get;
    double expected;
};

template <typename view_t>
void expectFields(const view_t &view, const std::vector<fieldCase_t<view_t>> &cases)
{
    // EXPECT_DOUBLE_EQ allows four units in the last place, enough for the rounding of scaled
    // values such as 124 read as 12.4. A failure names its row and the loop goes on to the rest.
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(c.get(view), c.expected) << c.name;
}

TEST(StarfireViews, LBandStatus0x01)
{
    // The last byte set here, 77, is the one just before the CRC of an 82-byte frame. Neighbouring
    // fields of one kind get different numbers, such as 10 and 11 for the two pointers and 33 to
    // 36 for the voltages, so a getter that reads its neighbour's offset gives a wrong result.
    const bytes_t frame = diagFrame_t(0x01, 82)
                              .u16(6, 0x1234)
                              .u32(8, 70000)
                              .u16(12, 77)
                              .u16(14, 3001)
                              .f64(16, -12.25)
                              .f64(24, 41.5)
                              .f64(32, 1e-7)
                              .u16(40, 10)
                              .u16(42, 11)
                              .u8(44, 3)
                              .u8(45, 14)
                              .u8(46, 1)
                              .u8(47, 0)
                              .u16(48, 999)
                              .u8(50, 0xFF) // not interpreted
                              .u8(51, 2)
                              .u16(52, 5)
                              .u16(54, 6)
                              .u16(56, 124)
                              .u16(58, 33)
                              .u16(60, 34)
                              .u16(62, 35)
                              .u16(64, 36)
                              .u16(66, 65535)
                              .f32(68, -1.5f)
                              .u32(72, 0xDEADBEEF)
                              .u8(76, 1)
                              .u8(77, 1)
                              .bytes();
    const msg_t unit = unitOf(frame);
    const msg_0x01_t view(&unit);
    EXPECT_EQ(view.msg_id(), 1u);
    EXPECT_EQ(view.sf_channel(), 70000u);
    EXPECT_DOUBLE_EQ(view.sf_freq(), 1560.0);
    // Several stored integers are scaled: 3001 gives 1500.5, half the number, and 124, 33, 34, 35
    // and 36 are read as tenths. The tracked baseband value is a signed double and comes back as
    // stored. The override byte holds 2 but is expected as 1, since the getter gives a flag.
    expectFields<msg_0x01_t>(
        view, {
                  {"dsp_status", [](auto &v) { return v.dsp_status(); }, 0x1234},
                  {"signal quality", [](auto &v) { return v.sf_signal_quality(); }, 77},
                  {"expected baseband", [](auto &v) { return v.expected_baseband_freq(); }, 1500.5},
                  {"tracked baseband", [](auto &v) { return v.tracked_baseband_freq(); }, -12.25},
                  {"snr", [](auto &v) { return v.sf_signal_snr(); }, 41.5},
                  {"oscillator", [](auto &v) { return v.oscillator_freq_error(); }, 1e-7},
                  {"input ptr", [](auto &v) { return v.sflink_buffer_input_pointer(); }, 10},
                  {"output ptr", [](auto &v) { return v.sflink_buffer_output_pointer(); }, 11},
                  {"dsp major", [](auto &v) { return v.dsp_major_version(); }, 3},
                  {"dsp minor", [](auto &v) { return v.dsp_minor_version(); }, 14},
                  {"packets valid", [](auto &v) { return v.sf_packets_valid(); }, 1},
                  {"dsp locked", [](auto &v) { return v.dsp_locked(); }, 0},
                  {"resynch", [](auto &v) { return v.sf_packet_resynch_count(); }, 999},
                  {"freq override", [](auto &v) { return v.sf_freq_override(); }, 1},
                  {"idle pct", [](auto &v) { return v.sf_idle_pct(); }, 5},
                  {"bad pct", [](auto &v) { return v.sf_bad_pct(); }, 6},
                  {"ignition", [](auto &v) { return v.ignition_input_voltage(); }, 12.4},
                  {"tuning 1", [](auto &v) { return v.dsp_tuning_voltage_1(); }, 3.3},
                  {"tuning 2", [](auto &v) { return v.dsp_tuning_voltage_2(); }, 3.4},
                  {"lock 1", [](auto &v) { return v.dsp_lock_detect_voltage_1(); }, 3.5},
                  {"lock 2", [](auto &v) { return v.dsp_lock_detect_voltage_2(); }, 3.6},
                  {"drops", [](auto &v) { return v.sflink_buffer_drop_count(); }, 65535},
                  {"doppler", [](auto &v) { return v.sf_doppler(); }, -1.5},
                  {"packets", [](auto &v) { return v.sf_packet_count(); }, 0xDEADBEEFu},
                  {"waas allowed", [](auto &v) { return v.waas_allowed(); }, 1},
                  {"sim mode", [](auto &v) { return v.sim_mode(); }, 1},
              });
}

TEST(StarfireViews, FloatingPointWordOrder)
{
    // 45 degrees as the receiver sends it: the words 0x4046, 0x8000, 0, 0.
    bytes_t frame = diagFrame_t(0x02, 103).bytes();
    // Written by hand instead of through f64(), so that helper and view cannot agree on a wrong
    // word order unnoticed. 45.0 is 0x4046800000000000; its words go out highest first, but inside
    // each word the low byte comes first, hence 46 40 00 80 and four zero bytes.
    const unsigned char latitude[] = {0x46, 0x40, 0x00, 0x80, 0x00, 0x00, 0x00, 0x00};
    std::memcpy(frame.data() + 24, latitude, sizeof latitude);
    // The body changed after bytes() had computed the CRC, so it must be computed again, over all
    // but the last four bytes (CRC, CR, LF). In this 103-byte frame that is bytes 0 to 98, with
    // the result at 99 and 100; without this step the CRC would not match the body.
    const unsigned crc = bitwiseCrc(frame.data(), frame.size() - 4);
    frame[frame.size() - 4] = crc & 0xFF;
    frame[frame.size() - 3] = crc >> 8;
    const msg_t unit = unitOf(frame);
    EXPECT_DOUBLE_EQ(msg_0x02_t(&unit).latitude(), pi / 4);

    // 1.0f is 0x3F800000: bytes 80 3F 00 00.
    const bytes_t doppler = diagFrame_t(0x01, 82).f32(68, 1.0f).bytes();
    EXPECT_EQ(doppler[68], 0x80);
    EXPECT_EQ(doppler[69], 0x3F);
    const msg_t dopplerUnit = unitOf(doppler);
    EXPECT_DOUBLE_EQ(msg_0x01_t(&dopplerUnit).sf_doppler(), 1.0);
}

TEST(StarfireViews, CourseIsNinetyDegreesLessTheValue)
{
    // The getter returns 90 degrees minus the stored value, in radians, without bringing it back
    // into one turn: 270 gives -180 degrees, that is -pi, and 360 gives -270 degrees, that is -1.5
    // pi. A change that normalised the result to within half a turn would fail on the last row.
    const struct {
        float course;
        double expected;
    } cases[] = {{90.0f, 0.0}, {0.0f, pi / 2}, {270.0f, -pi}, {45.0f, pi / 4}, {360.0f, -1.5 * pi}};
    for (const auto &c : cases) {
        // The course lies at offset 92 in frame 0x02 and at 48 in frame 0x09; both views must
        // convert it in the same way.
        const bytes_t f2 = diagFrame_t(0x02, 103).f32(92, c.course).bytes();
        const bytes_t f9 = diagFrame_t(0x09, 100).f32(48, c.course).bytes();
        const msg_t u2 = unitOf(f2);
        const msg_t u9 = unitOf(f9);
        // An absolute tolerance, because the first expected value is zero, where a comparison in
        // units of the last place would allow almost no rounding error.
        EXPECT_NEAR(msg_0x02_t(&u2).cog(), c.expected, 1e-12) << c.course;
        EXPECT_NEAR(msg_0x09_t(&u9).cog(), c.expected, 1e-12) << c.course;
    }
}

TEST(StarfireViews, SatellitesUsed)
{
    // Satellite n belongs to bit n - 1, so PRN 11 is bit 10: 0x400 has just that bit and
    // 0xFFFFFBFF all the others. The bit number wraps at 32, as the rows for 33 (bit 0) and 0 (bit
    // 31) show, so a number outside 1 to 32 is answered from the bit it wraps to.
    const struct {
        uint32_t mask;
        unsigned prn;
        bool used;
    } cases[] = {
        {0x00000001, 1, true},  {0x00000001, 2, false}, {0x80000000, 32, true}, {0x7FFFFFFF, 32, false},
        {0x00000001, 33, true}, {0x80000000, 0, true},  {0x00000400, 11, true}, {0xFFFFFBFF, 11, false},
    };
    for (const auto &c : cases) {
        // The mask is at offset 20 in frame 0x02 and at 12 in frame 0x09, low word first like the
        // other 32-bit integers and unlike the floating-point fields.
        const bytes_t f2 = diagFrame_t(0x02, 103).u32(20, c.mask).bytes();
        const bytes_t f9 = diagFrame_t(0x09, 100).u32(12, c.mask).bytes();
        const msg_t u2 = unitOf(f2);
        const msg_t u9 = unitOf(f9);
        EXPECT_EQ(msg_0x02_t(&u2).sat_used(c.prn), c.used)
            << std::hex << c.mask << " prn " << std::dec << c.prn;
        EXPECT_EQ(msg_0x09_t(&u9).sat_used(c.prn), c.used)
            << std::hex << c.mask << " prn " << std::dec << c.prn;
    }
}

TEST(StarfireViews, NavigationSolution0x02)
{
    // The calendar bytes at 12 to 18 and the week fields at 6 and 8 describe moments decades
    // apart. The two sets are read independently, so a time stamp taken from the calendar would be
    // caught. The satellite mask at 20 and the course at 92 stay zero here, as they have their own
    // tests.
    const bytes_t frame = diagFrame_t(0x02, 103)
                              .u16(6, 0)
                              .u32(8, 100)
                              .u16(12, 2024)
                              .u8(14, 7)
                              .u8(15, 31)
                              .u8(16, 23)
                              .u8(17, 59)
                              .u8(18, 58)
                              .u8(19, 4)
                              .f64(24, -36.5)
                              .f64(32, 174.75)
                              .f64(40, 101.25)
                              .f64(48, 73.5)
                              .u8(56, 9)
                              .u8(57, 2)
                              .u16(60, 1)
                              .u16(62, 2)
                              .u16(64, 3)
                              .u16(66, 4)
                              .u16(68, 55)
                              .u16(70, 21)
                              .u16(72, 18)
                              .u16(74, 9)
                              .u16(76, 15)
                              .u16(78, 11)
                              .u16(80, 7)
                              .u16(82, 8)
                              .u16(84, 0xABCD)
                              .u8(86, 6)
                              .u8(87, 10)
                              .f32(88, 2.5f)
                              .u8(96, 3)
                              .u8(97, 50)
                              .u8(98, 25)
                              .bytes();
    const msg_t unit = unitOf(frame);
    const msg_0x02_t v(&unit);
    // Week 0, 100 s and 50 hundredths, whatever the process time zone (tests run in Pacific/Auckland).
    EXPECT_DOUBLE_EQ(v.utc_tstamp(), 315964900.5);
    EXPECT_EQ(v.nav_mode(), msg_0x02_t::nav_mode_t(4));
    EXPECT_EQ(v.gps_quality(), msg_0x02_t::gps_quality_t(2));
    EXPECT_EQ(v.gps_receiver_type(), msg_0x02_t::gps_receiver_type_t(6));
    EXPECT_EQ(v.diff_type(), msg_0x02_t::diff_type_t(3));
    // Scales differ by field: the correction age 55 and the DOP values are tenths, so 21 is 2.1,
    // and byte 98 with 25 gives 2.5. Latitude, longitude and elevation mask are stored in degrees
    // and returned in radians, while heights and speed come back as stored. Counts, pointers and
    // the almanac status are plain integers.
    expectFields<msg_0x02_t>(v,
                             {
                                 {"week", [](auto &m) { return m.utc_week(); }, 0},
                                 {"seconds", [](auto &m) { return m.utc_week_seconds(); }, 100},
                                 {"year", [](auto &m) { return m.utc_year(); }, 2024},
                                 {"month", [](auto &m) { return m.utc_month(); }, 7},
                                 {"day", [](auto &m) { return m.utc_day(); }, 31},
                                 {"hour", [](auto &m) { return m.utc_hour(); }, 23},
                                 {"minute", [](auto &m) { return m.utc_minute(); }, 59},
                                 {"second", [](auto &m) { return m.utc_second(); }, 58},
                                 {"latitude", [](auto &m) { return m.latitude(); }, -36.5 * deg},
                                 {"longitude", [](auto &m) { return m.longitude(); }, 174.75 * deg},
                                 {"ellipsoidal", [](auto &m) { return m.ellipsoidal_height(); }, 101.25},
                                 {"msl", [](auto &m) { return m.altitude_re_msl(); }, 73.5},
                                 {"sats", [](auto &m) { return m.num_sats_used(); }, 9},
                                 {"g2s in", [](auto &m) { return m.gps2sf_buffer_input_pointer(); }, 1},
                                 {"g2s out", [](auto &m) { return m.gps2sf_buffer_output_pointer(); }, 2},
                                 {"s2g in", [](auto &m) { return m.sf2gps_buffer_input_pointer(); }, 3},
                                 {"s2g out", [](auto &m) { return m.sf2gps_buffer_output_pointer(); }, 4},
                                 {"age", [](auto &m) { return m.diff_correction_age(); }, 5.5},
                                 {"gdop", [](auto &m) { return m.nav_gdop(); }, 2.1},
                                 {"pdop", [](auto &m) { return m.nav_pdop(); }, 1.8},
                                 {"hdop", [](auto &m) { return m.nav_hdop(); }, 0.9},
                                 {"vdop", [](auto &m) { return m.nav_vdop(); }, 1.5},
                                 {"tdop", [](auto &m) { return m.nav_tdop(); }, 1.1},
                                 {"s2g drops", [](auto &m) { return m.sf2gps_buffer_drop_count(); }, 7},
                                 {"g2s drops", [](auto &m) { return m.gps2sf_buffer_drop_count(); }, 8},
                                 {"almanac", [](auto &m) { return m.almanac_collection_status(); }, 0xABCD},
                                 {"mask", [](auto &m) { return m.elevation_mask(); }, 10 * deg},
                                 {"sog", [](auto &m) { return m.sog(); }, 2.5},
                                 {"hsecond", [](auto &m) { return m.utc_hsecond(); }, 50},
                                 {"pfom", [](auto &m) { return m.nav_pfom(); }, 2.5},
                             });

    // Week 1 with no seconds isolates the week term. 315964800 is the start of GPS week 0 in Unix
    // seconds, 604800 is the length of a week, and 25 hundredths add 0.25. The other fields stay
    // zero.
    const bytes_t later = diagFrame_t(0x02, 103).u16(6, 1).u8(97, 25).bytes();
    const msg_t laterUnit = unitOf(later);
    EXPECT_DOUBLE_EQ(msg_0x02_t(&laterUnit).utc_tstamp(), 315964800.0 + 604800.0 + 0.25);
}

TEST(StarfireViews, SatelliteTracking0x03)
{
    // Two times stand side by side: week 2300 with 86400 seconds for the correction and week 2301
    // with 7 seconds for the frame itself. Different numbers in both parts make a mix-up visible.
    // The last byte set, 45, is the final body byte of this 50-byte frame.
    const bytes_t frame = diagFrame_t(0x03, 50)
                              .u16(6, 2300)
                              .u32(8, 86400)
                              .u16(12, 4321)
                              .u16(14, 2301)
                              .u32(16, 7)
                              .u8(20, 45)
                              .u8(21, 1)
                              .u8(22, 0xA3)
                              .u8(23, 200)
                              .f32(24, -3.5f)
                              .f32(28, 0.125f)
                              .f32(32, 2.0f)
                              .f32(36, 30.0f)
                              .f32(40, 270.0f)
                              .u8(44, 17)
                              .u8(45, 38)
                              .bytes();
    const msg_t unit = unitOf(frame);
    const msg_0x03_t v(&unit);
    // One byte carries both states: of 0xA3 at offset 22, the low four bits, 3, are for L1 and the
    // high four, 0xA, for L2.
    EXPECT_EQ(v.l1_track_status(), msg_0x03_t::track_status_t(0x3));
    EXPECT_EQ(v.l2_track_status(), msg_0x03_t::track_status_t(0xA));
    // Elevation and azimuth come back in radians. The azimuth is not subtracted from 90 degrees
    // like the course in other frames: 270 degrees stays 1.5 pi. Both time stamps are whole
    // seconds: the epoch, plus weeks times 604800, plus the seconds.
    expectFields<msg_0x03_t>(
        v, {
               {"corr week", [](auto &m) { return m.wct_corr_utc_week(); }, 2300},
               {"corr seconds", [](auto &m) { return m.wct_corr_utc_week_seconds(); }, 86400},
               {"zcount", [](auto &m) { return m.wct_corr_zcount(); }, 4321},
               {"week", [](auto &m) { return m.utc_week(); }, 2301},
               {"seconds", [](auto &m) { return m.utc_week_seconds(); }, 7},
               {"l1 snr", [](auto &m) { return m.l1_snr(); }, 45},
               {"valid", [](auto &m) { return m.wct_corr_valid(); }, 1},
               {"iode", [](auto &m) { return m.wct_corr_iode(); }, 200},
               {"prc", [](auto &m) { return m.wct_corr_prc(); }, -3.5},
               {"rrc", [](auto &m) { return m.wct_corr_rrc(); }, 0.125},
               {"atm", [](auto &m) { return m.wct_corr_atm(); }, 2.0},
               {"elevation", [](auto &m) { return m.elevation(); }, 30 * deg},
               {"azimuth", [](auto &m) { return m.azimuth(); }, 270 * deg},
               {"prn", [](auto &m) { return m.prn(); }, 17},
               {"l2 snr", [](auto &m) { return m.l2_snr(); }, 38},
               {"corr time", [](auto &m) { return m.wct_corr_utc_tstamp(); },
                315964800.0 + 2300 * 604800.0 + 86400},
               {"time", [](auto &m) { return m.utc_tstamp(); }, 315964800.0 + 2301 * 604800.0 + 7},
           });
}

TEST(StarfireViews, Configuration0x04)
{
    // The three masks are 32-bit values at 24, 28 and 32, each with its own set of bits. The time
    // text fills offsets 94 to 109 with 16 characters and has no NUL; the boot text starts right
    // behind it at 110 and is ended by the zero bytes the helper leaves in the body.
    const bytes_t frame = diagFrame_t(0x04, 134)
                              .u8(6, 2)
                              .u8(7, 31)
                              .u32(8, 123456)
                              .u16(12, 1)
                              .u16(14, 2)
                              .u16(16, 3)
                              .u16(18, 4)
                              .u16(20, 5)
                              .u16(22, 6)
                              .u32(24, DIAG_GPS | DIAG_SL_PANIC)
                              .u32(28, DEBUG_GSD)
                              .u32(32, NMEA_GGA | NMEA_GST)
                              .u8(36, 5)
                              .u32(40, 1000)
                              .u32(44, 2000)
                              .u32(48, 3000)
                              .u32(52, 987654)
                              .u16(56, 0x0102)
                              .u8(62, 1)
                              .u8(63, 1)
                              .u8(88, 4)
                              .u8(89, 12)
                              .u16(90, 4242)
                              .u16(92, 4343)
                              .text(94, "2005-06-07 08:09")
                              .text(110, "BOOT 1.23")
                              .u8(126, 7)
                              .u8(127, 8)
                              .u8(129, 9)
                              .bytes();
    const msg_t unit = unitOf(frame);
    const msg_0x04_t v(&unit);
    // Each mask is asked for a bit that is set and for one that is not, so a getter that merely
    // tests the mask for non-zero fails.
    EXPECT_TRUE(v.diag_msg_enabled(DIAG_GPS));
    EXPECT_TRUE(v.diag_msg_enabled(DIAG_SL_PANIC));
    EXPECT_FALSE(v.diag_msg_enabled(DIAG_SF));
    EXPECT_TRUE(v.debug_msg_enabled(DEBUG_GSD));
    EXPECT_FALSE(v.debug_msg_enabled(DEBUG_SYS));
    EXPECT_TRUE(v.nmea_msg_enabled(NMEA_GST));
    EXPECT_FALSE(v.nmea_msg_enabled(NMEA_ZDA));
    EXPECT_EQ(v.can_bus_type(), msg_0x04_t::can_bus_type_t(1));
    ASSERT_NE(v.nct_gps_sw_timestamp(), nullptr);
    // Read with an explicit length: taken as a C string, it would run on into the boot text.
    EXPECT_EQ(std::string(v.nct_gps_sw_timestamp(), msg_0x04_t::NCT_GPS_SW_TIMESTAMP_LENGTH),
              "2005-06-07 08:09");
    // The getter returns the address inside the frame, not a copy, so the pointer is good only as
    // long as the frame's bytes are.
    EXPECT_EQ(v.nct_gps_sw_timestamp(), reinterpret_cast<const char *>(frame.data() + 94));
    ASSERT_NE(v.nct_gps_boot_block_version(), nullptr);
    EXPECT_EQ(std::string(v.nct_gps_boot_block_version()), "BOOT 1.23");
    // Six neighbouring 16-bit fields from offset 12 on hold 1 to 6 in order, so a swapped pair
    // between the two buffers shows. The hardware number 0x0102 has two different bytes, which
    // reveals a wrong byte order. Nothing in this table is scaled.
    expectFields<msg_0x04_t>(v, {
                                    {"sw major", [](auto &m) { return m.sf_sw_version_major(); }, 2},
                                    {"sw minor", [](auto &m) { return m.sf_sw_version_minor(); }, 31},
                                    {"hobbs", [](auto &m) { return m.hobbs_counter(); }, 123456},
                                    {"in o", [](auto &m) { return m.sf_buffer_input_diago(); }, 1},
                                    {"out o", [](auto &m) { return m.sf_buffer_output_diago(); }, 2},
                                    {"drop o", [](auto &m) { return m.sf_buffer_drop_count_diago(); }, 3},
                                    {"in i", [](auto &m) { return m.sf_buffer_input_diagi(); }, 4},
                                    {"out i", [](auto &m) { return m.sf_buffer_output_diagi(); }, 5},
                                    {"drop i", [](auto &m) { return m.sf_buffer_drop_count_diagi(); }, 6},
                                    {"rate", [](auto &m) { return m.nav_rate(); }, 5},
                                    {"receive", [](auto &m) { return m.sf_receive_count(); }, 1000},
                                    {"idle", [](auto &m) { return m.sf_idle_count(); }, 2000},
                                    {"bad", [](auto &m) { return m.sf_bad_count(); }, 3000},
                                    {"serial", [](auto &m) { return m.sf_serial_num(); }, 987654},
                                    {"hw", [](auto &m) { return m.sf_hw_version(); }, 0x0102},
                                    {"encrypted", [](auto &m) { return m.sflink_encrypted(); }, 1},
                                    {"gps major", [](auto &m) { return m.nct_gps_sw_version_major(); }, 4},
                                    {"gps minor", [](auto &m) { return m.nct_gps_sw_version_minor(); }, 12},
                                    {"gps serial", [](auto &m) { return m.nct_gps_serial_num(); }, 4242},
                                    {"rf serial", [](auto &m) { return m.nct_rf_serial_num(); }, 4343},
                                    {"gps hw", [](auto &m) { return m.nct_gps_hw_version(); }, 7},
                                    {"rf hw", [](auto &m) { return m.nct_rf_hw_version(); }, 8},
                                    {"download", [](auto &m) { return m.nct_gps_sw_download_status(); }, 9},
                                });
}

TEST(StarfireViews, TimeParameters0x05)
{
    // Bytes 8 to 24 stay zero; no row below reads them. The last field, at 29, ends the body of
    // the 34-byte frame. The week numbers 200 and 201 need an unsigned byte; a signed reading
    // would give -56 for 200.
    const bytes_t frame = diagFrame_t(0x05, 34)
                              .u8(6, 4)
                              .u8(7, 18)
                              .u8(25, 200)
                              .u8(26, 18)
                              .u8(27, 201)
                              .u8(28, 7)
                              .u8(29, 19)
                              .bytes();
    const msg_t unit = unitOf(frame);
    expectFields<msg_0x05_t>(msg_0x05_t(&unit), {
                                                    {"sub frame", [](auto &m) { return m.sub_frame(); }, 4},
                                                    {"page", [](auto &m) { return m.page_number(); }, 18},
                                                    {"week", [](auto &m) { return m.week_number(); }, 200},
                                                    {"leap", [](auto &m) { return m.leap_seconds(); }, 18},
                                                    {"wnls", [](auto &m) { return m.wnls_future(); }, 201},
                                                    {"dnls", [](auto &m) { return m.dnls_future(); }, 7},
                                                    {"ls", [](auto &m) { return m.ls_future(); }, 19},
                                                });
}

TEST(StarfireViews, CompactStatus0x09)
{
    // Many fields also exist in frame 0x02 but at other offsets: latitude is at 16 here and at 24
    // there, and PDOP at 52 instead of 72. The satellite mask at 12 and the course at 48 stay
    // zero, as their own tests cover them. The last value, at 92 to 95, ends the body of the
    // 100-byte frame.
    const bytes_t frame = diagFrame_t(0x09, 100)
                              .u16(6, 2200)
                              .u32(8, 3600)
                              .f64(16, 45.0)
                              .f64(24, -90.0)
                              .f64(32, 12.5)
                              .u8(40, 3)
                              .u8(41, 5)
                              .u16(42, 31)
                              .f32(44, 0.75f)
                              .u16(52, 14)
                              .u16(54, 600)
                              .f32(56, 48.5f)
                              .u32(60, 11)
                              .u32(64, 12)
                              .u32(68, 13)
                              .u8(76, 8)
                              .u8(77, 1)
                              .u8(78, 3)
                              .u8(79, 4)
                              .u32(80, 55555)
                              .u16(84, 66)
                              .u8(86, 2)
                              .u8(87, 5)
                              .u8(88, 15)
                              .u8(89, 99)
                              .u32(92, 424242)
                              .bytes();
    const msg_t unit = unitOf(frame);
    const msg_0x09_t v(&unit);
    EXPECT_EQ(v.nav_mode(), msg_0x09_t::nav_mode_t(3));
    EXPECT_EQ(v.gps_quality(), msg_0x09_t::gps_quality_t(5));
    EXPECT_EQ(v.gps_receiver_type(), msg_0x09_t::gps_receiver_type_t(2));
    // Age 31 and PDOP 14 are tenths, giving 3.1 and 1.4, whereas signal quality 600 is not scaled.
    // Angles turn from degrees into radians. The time stamp adds the hundredths byte to week and
    // seconds, 3600 + 99 / 100 = 3600.99, so it needs byte 89 as well.
    expectFields<msg_0x09_t>(
        v, {
               {"week", [](auto &m) { return m.utc_week(); }, 2200},
               {"seconds", [](auto &m) { return m.utc_week_seconds(); }, 3600},
               {"latitude", [](auto &m) { return m.latitude(); }, pi / 4},
               {"longitude", [](auto &m) { return m.longitude(); }, -pi / 2},
               {"msl", [](auto &m) { return m.altitude_re_msl(); }, 12.5},
               {"age", [](auto &m) { return m.diff_correction_age(); }, 3.1},
               {"sog", [](auto &m) { return m.sog(); }, 0.75},
               {"pdop", [](auto &m) { return m.nav_pdop(); }, 1.4},
               {"quality", [](auto &m) { return m.sf_signal_quality(); }, 600},
               {"snr", [](auto &m) { return m.sf_signal_snr(); }, 48.5},
               {"receive", [](auto &m) { return m.sf_receive_count(); }, 11},
               {"idle", [](auto &m) { return m.sf_idle_count(); }, 12},
               {"bad", [](auto &m) { return m.sf_bad_count(); }, 13},
               {"sats", [](auto &m) { return m.num_sats_used(); }, 8},
               {"locked", [](auto &m) { return m.dsp_locked(); }, 1},
               {"sw major", [](auto &m) { return m.sf_sw_version_major(); }, 3},
               {"sw minor", [](auto &m) { return m.sf_sw_version_minor(); }, 4},
               {"serial", [](auto &m) { return m.sf_serial_num(); }, 55555},
               {"hw", [](auto &m) { return m.sf_hw_version(); }, 66},
               {"rate", [](auto &m) { return m.nav_rate(); }, 5},
               {"mask", [](auto &m) { return m.elevation_mask(); }, 15 * deg},
               {"hsecond", [](auto &m) { return m.utc_hsecond(); }, 99},
               {"hobbs", [](auto &m) { return m.hobbs_counter(); }, 424242},
               {"time", [](auto &m) { return m.utc_tstamp(); }, 315964800.0 + 2200 * 604800.0 + 3600.99},
           });
}

TEST(StarfireViews, FieldsOutsideTheFrameReadZero)
{
    // A 0x01 frame cut short after the channel: its body ends at offset 12,
    // and the fields from there on lie past it (or over its CRC).
    const bytes_t shortFrame = diagFrame_t(0x01, 16).u32(8, 70000).u8(6, 0xFF).bytes();
    // The short frame is still a valid unit: decoding checks the framing, not the length that a
    // view expects, so the bounds are a matter for the getters.
    const msg_t unit = unitOf(shortFrame);
    const msg_0x01_t v(&unit);
    EXPECT_EQ(v.sf_channel(), 70000u);
    EXPECT_EQ(v.dsp_status(), 0xFFu);
    // Signal quality is at 12, where this frame holds its CRC. The bytes exist but must not be
    // taken for a field, so zero is expected. The baseband value at 16 lies past the end of the
    // vector altogether.
    EXPECT_EQ(v.sf_signal_quality(), 0u);
    EXPECT_EQ(v.tracked_baseband_freq(), 0.0);
    EXPECT_FALSE(v.sim_mode());

    // The smallest frame has no body at all; a view of another id and of
    // nothing reads zero as well.
    const bytes_t empty = diagFrame_t(0x04, 10).bytes();
    const msg_t emptyUnit = unitOf(empty);
    const msg_0x04_t config(&emptyUnit);
    // Without a body the text getter returns null instead of an empty string, so callers must test
    // the pointer; numbers read 0 and flags false.
    EXPECT_EQ(config.nct_gps_sw_timestamp(), nullptr);
    EXPECT_EQ(config.sf_sw_version_major(), 0u);
    EXPECT_FALSE(config.nmea_msg_enabled(NMEA_GGA));
    const msg_0x02_t wrongView(&emptyUnit);
    EXPECT_EQ(wrongView.latitude(), 0.0);
    EXPECT_FALSE(wrongView.sat_used(1));
    // A view may also be made from a null unit pointer. The getters tried here, msg_id() included,
    // return 0 with no unit to read.
    const msg_0x09_t nothing(nullptr);
    EXPECT_EQ(nothing.utc_week(), 0u);
    EXPECT_EQ(nothing.msg_id(), 0u);

    // Exactly long enough: the last field just before the CRC.
    const bytes_t exact = diagFrame_t(0x04, 134).u8(129, 42).bytes();
    const msg_t exactUnit = unitOf(exact);
    EXPECT_EQ(msg_0x04_t(&exactUnit).nct_gps_sw_download_status(), 42u);
    // One byte less moves the end of the body to offset 128, so byte 129 now holds the low half of
    // the CRC. The getter must return 0 there and not that byte. 134 is therefore the shortest
    // 0x04 frame in which the download status can be read.
    const bytes_t oneShort = diagFrame_t(0x04, 133).u8(128, 42).bytes();
    const msg_t oneShortUnit = unitOf(oneShort);
    EXPECT_EQ(msg_0x04_t(&oneShortUnit).nct_gps_sw_download_status(), 0u);
}

} // namespace
