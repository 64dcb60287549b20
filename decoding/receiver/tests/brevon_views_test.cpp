/*
 * Frames sample messages, opens them through brevon's typed views and compares what the getters
 * return. A test builds a text or binary frame, lets framedMessage_t or framedBinary_t hold it as
 * a message, and constructs a view on that message. Most getters of text views return a bool and
 * write their result through a reference, so several outputs start at a value that makes a wrong
 * write visible. Angles are compared in radians, though the texts carry degrees. One test changes
 * the global locale and has to put it back for the tests that follow.
 */
#include "decoding/receiver/binarymessages_upload.h"
#include "decoding/receiver/msg_a2da.h"
#include "decoding/receiver/msg_pvt1b.h"
#include "decoding/receiver/msg_sfstatus1b.h"
#include "decoding/receiver/tests/testutil.h"
#include "decoding/receiver/testsupport/bytewriter.h"
#include "decoding/receiver/textmessages.h"

#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <stdexcept>
#include <string>

using namespace brevon;
using namespace yorra_test;

namespace
{

constexpr double DEG = msg_t::PI / 180.0;

// SFSTATUS1B: one correction satellite, read by message version.

std::string sfStatusPayload(std::uint32_t firstWord, std::size_t length)
{
    // The writer appends in wire order, so offsets follow from the sizes: the word at 0, the two
    // bytes at 4 and 5, the floats at 6, 14 and 18, the counter at 22 and zeros between. Changing
    // one item moves everything after it, including the flag byte at 30.
    byteWriter_t payload;
    payload.u32(firstWord).u8(7).u8(3).f32(180.0f).zeros(4).f32(97.5f).f32(1.5f).u32(42).zeros(4);
    // Byte 30: SF enabled, GPS hub 5, GNSS hub 6.
    payload.u8(0x01 | (5 << 2) | (6 << 5));
    // Filler bytes encode their own offset, so a test can tell which byte a getter read: byte 35
    // holds 0x40 + 35 = 99.
    while (payload.size() < length)
        payload.u8(static_cast<std::uint8_t>(0x40 + payload.size()));
    // The cut serves callers that ask for fewer than the 31 bytes written so far, such as the
    // refused payload of 30.
    return payload.data().substr(0, length);
}

TEST(brevonSfStatus, satelliteIdFollowsTheMessageVersion)
{
    // Version 1 takes the whole word as the id and needs no flag. From version 2 the id is the top
    // ten bits and bit 21 says whether it is valid: 600 << 22 yields 600 but invalid, and in the
    // last row the 21 low bits are set without making 1023 valid.
    struct {
        std::uint8_t version;
        std::uint32_t word;
        std::uint32_t satId;
        bool valid;
    } const cases[] = {
        {1, 0x00000235, 0x235, true},
        {2, (600u << 22) | (1u << 21), 600, true},
        {2, 600u << 22, 600, false},
        {3, (1023u << 22) | 0x1FFFFF, 1023, false},
    };
    for (const auto &c : cases) {
        const framedBinary_t frame("SFSTATUS1B", sfStatusPayload(c.word, 31), {2300, 1000, 2, c.version});
        const msg_sfstatus1b_t view(frame.msg());
        ASSERT_TRUE(view.is_valid());
        EXPECT_EQ(view.sat_id_word(), c.word);
        // The cast prints the version as a number; a std::uint8_t would be streamed as a
        // character.
        EXPECT_EQ(view.sat_id(), c.satId) << int(c.version);
        EXPECT_EQ(view.sat_id_valid(), c.valid) << int(c.version);
    }
}

TEST(brevonSfStatus, readsTheChannelFields)
{
    const framedBinary_t frame("SFSTATUS1B", sfStatusPayload(1, 36), {2300, 1000, 2, 2});
    const msg_sfstatus1b_t view(frame.msg());
    ASSERT_TRUE(view.is_valid());
    EXPECT_EQ(view.beam(), 7);
    EXPECT_EQ(view.tracking_status(), 3);
    // The payload holds 180.0 and the view returns a quarter of it, 45.0.
    EXPECT_FLOAT_EQ(view.signal_strength(), 45.0f);
    EXPECT_FLOAT_EQ(view.good_percent(), 97.5f);
    EXPECT_FLOAT_EQ(view.idle_percent(), 1.5f);
    EXPECT_EQ(view.resync_count(), 42u);
    // The flag byte is 0x01 | 0x14 | 0xC0 = 0xD5: bit 0 is the switch, bits 2 to 4 give 5 and bits
    // 5 to 7 give 6.
    EXPECT_TRUE(view.sf_enabled());
    EXPECT_EQ(view.gps_hub_id(), 5);
    EXPECT_EQ(view.gnss_hub_id(), 6);
    // The external hub id sits in byte 35, so it takes the full 36 bytes requested here.
    ASSERT_TRUE(view.extern_hub_id_valid());
    EXPECT_EQ(view.extern_hub_id(), 0x40 + 35);
}

TEST(brevonSfStatus, shortPayloadsAreRefused)
{
    // Thirty bytes end just before the flag byte, which makes the whole view invalid. Thirty-five
    // bytes satisfy the view but lack byte 35, so just the external hub id is reported as absent.
    const framedBinary_t shortFrame("SFSTATUS1B", sfStatusPayload(1, 30));
    EXPECT_FALSE(msg_sfstatus1b_t(shortFrame.msg()).is_valid());
    const framedBinary_t noHub("SFSTATUS1B", sfStatusPayload(1, 35));
    EXPECT_TRUE(msg_sfstatus1b_t(noHub.msg()).is_valid());
    EXPECT_FALSE(msg_sfstatus1b_t(noHub.msg()).extern_hub_id_valid());
}

// NEWSFALMREADY: a text report in any case.

TEST(brevonNewSfAlmReady, comparesTheReadyAndInUseSets)
{
    // Two set numbers are compared: 4 against 3 is ready, 3 against 3 is not, and a ready set with
    // none in use counts as ready. The pending report is understood and means not ready, while an
    // unknown text fails.
    struct {
        const char *body;
        bool result;
        bool ready;
    } const cases[] = {
        {"New StarFire Almanac Ready - Set Number: 4. In-Use - Set Number: 3.", true, true},
        {"NEW STARFIRE ALMANAC READY - SET NUMBER: 3. IN-USE - SET NUMBER: 3.", true, false},
        {"NEW STARFIRE ALMANAC READY - SET NUMBER: 3.", true, true},
        {"No OTA StarFire Almanac Pending", true, false},
        {"Almanac status unknown", false, true},
    };
    for (const auto &c : cases) {
        const framedMessage_t frame(textFrame("NEWSFALMREADY", c.body));
        ASSERT_TRUE(frame.msg().valid()) << c.body;
        // Starting from true shows that an unknown report leaves the argument alone, while the
        // equal sets and the pending report write false.
        bool ready = true;
        EXPECT_EQ(msg_new_sf_alm_ready_t(frame.msg()).get_new_alm_ready(ready), c.result) << c.body;
        EXPECT_EQ(ready, c.ready) << c.body;
    }
}

// Text views that differ from yorra's.

TEST(brevonTextViews, selfSurveyStatusInDecimalDegrees)
{
    const framedMessage_t frame(textFrame("SELFSURVEYSTATUS1A", "345600.5,-36.5,174.25,73.25,120,600,480"));
    const msg_self_survey_status_1a_t view(frame.msg());
    double latitude = 0;
    double longitude = 0;
    double height = 0;
    unsigned samples = 0;
    unsigned duration = 0;
    unsigned elapsed = 0;
    ASSERT_TRUE(view.get_latitude(latitude));
    ASSERT_TRUE(view.get_longitude(longitude));
    ASSERT_TRUE(view.get_height(height));
    ASSERT_TRUE(view.get_num_samples(samples));
    ASSERT_TRUE(view.get_duration(duration));
    ASSERT_TRUE(view.get_elapsed(elapsed));
    // The text has decimal degrees in one field per angle, so the conversion is a single
    // multiplication, unlike the three fields per angle of SETPOSITION.
    EXPECT_DOUBLE_EQ(latitude, -36.5 * DEG);
    EXPECT_DOUBLE_EQ(longitude, 174.25 * DEG);
    EXPECT_DOUBLE_EQ(height, 73.25);
    EXPECT_EQ(samples, 120u);
    EXPECT_EQ(duration, 600u);
    EXPECT_EQ(elapsed, 480u);
}

TEST(brevonTextViews, oneAntenna)
{
    const framedMessage_t height(textFrame("ANTENNAHEIGHT", "ON,1.5,0.25,0.125"));
    const msg_ant_height_t heightView(height.msg());
    bool state = false;
    double value = 0;
    ASSERT_TRUE(heightView.get_state(state));
    EXPECT_TRUE(state);
    // One variable serves three getters, so it must be compared before the next call overwrites
    // it.
    ASSERT_TRUE(heightView.get_height(value));
    EXPECT_DOUBLE_EQ(value, 1.5);
    ASSERT_TRUE(heightView.get_slant_range(value));
    EXPECT_DOUBLE_EQ(value, 0.25);
    ASSERT_TRUE(heightView.get_radius(value));
    EXPECT_DOUBLE_EQ(value, 0.125);

    const framedMessage_t info(textFrame("ANTENNAINFO", "SF-3050,12345,7"));
    const msg_ant_info_t infoView(info.msg());
    std::string text;
    unsigned id = 0;
    ASSERT_TRUE(infoView.get_name(text));
    EXPECT_EQ(text, "SF-3050");
    ASSERT_TRUE(infoView.get_serial(text));
    EXPECT_EQ(text, "12345");
    ASSERT_TRUE(infoView.get_setup_id(id));
    EXPECT_EQ(id, 7u);
}

TEST(brevonTextViews, ntripStatRest)
{
    // The number is read from the start of the second field, and the rest begins after the colon
    // with leading spaces dropped. Text between number and colon is ignored, as in "3 s:", and an
    // empty rest is still a success. Without a number, a colon or the field itself the call fails
    // and writes nothing.
    struct {
        const char *body;
        bool result;
        double value;
        const char *rest;
    } const cases[] = {
        {"2300,12.5:   Connected to caster", true, 12.5, "Connected to caster"},
        {"2300,7:", true, 7.0, ""},
        {"2300,3 s: waiting", true, 3.0, "waiting"},
        {"2300,no number: text", false, -1.0, "unchanged"},
        {"2300,12.5 without colon", false, -1.0, "unchanged"},
        {"2300", false, -1.0, "unchanged"},
    };
    for (const auto &c : cases) {
        const framedMessage_t frame(textFrame("NTRIPSTAT", c.body));
        const msg_ntrip_stat_t view(frame.msg());
        double value = -1.0;
        std::string rest = "unchanged";
        EXPECT_EQ(view.get_rest(value, rest), c.result) << c.body;
        EXPECT_DOUBLE_EQ(value, c.value) << c.body;
        EXPECT_EQ(rest, c.rest) << c.body;
        unsigned week = 0;
        // The week is a field of its own and reads even where the rest of the report fails.
        ASSERT_TRUE(view.get_gps_week(week));
        EXPECT_EQ(week, 2300u);
    }
}

TEST(brevonTextViews, ntripStatRestIgnoresTheProgramsLocale)
{
    std::locale german;
    try {
        // Constructing a named locale throws std::runtime_error when the system lacks it, which
        // turns into a skip instead of a failure.
        german = std::locale("de_DE.UTF-8");
    } catch (const std::runtime_error &) {
        GTEST_SKIP() << "the locale de_DE.UTF-8 is not installed";
    }
    // Setting a named global locale also sets the C locale, so both stream and strtod style
    // parsing would see the decimal comma. A locale-bound reader would stop at the point in 1234.5
    // and return 1234.
    const std::locale previous = std::locale::global(german);
    const framedMessage_t frame(textFrame("NTRIPSTAT", "2300,1234.5: ok"));
    double value = 0;
    std::string rest;
    const bool read = msg_ntrip_stat_t(frame.msg()).get_rest(value, rest);
    // The old locale is restored before the first assertion, because a failing ASSERT returns at
    // once and would leave the German one to later tests.
    std::locale::global(previous);
    ASSERT_TRUE(read);
    EXPECT_DOUBLE_EQ(value, 1234.5);
    EXPECT_EQ(rest, "ok");
}

TEST(brevonTextViews, ntripWeekSeconds)
{
    const framedMessage_t frame(textFrame("NTRIP", "2300,345600.25,Connected"));
    double seconds = 0;
    ASSERT_TRUE(msg_ntrip_t(frame.msg()).get_gps_week_sec(seconds));
    EXPECT_DOUBLE_EQ(seconds, 345600.25);
}

TEST(brevonTextViews, oscillatorTemperature)
{
    // The loop adds eleven fields to the first, which puts 1024 at index 12, counted from zero.
    // That raw reading gives 228.53 - 147.06 * 0.625 = 136.6175.
    std::string body = "1000.5";
    for (int field = 1; field < 12; ++field)
        body += ",0";
    body += ",1024,1.5";
    const framedMessage_t frame(textFrame("A2DA", body));
    double temperature = 0;
    ASSERT_TRUE(msg_a2da_t(frame.msg()).getOscillatorTemperature(temperature));
    EXPECT_DOUBLE_EQ(temperature, 228.53 - 1024 * 147.06 * 2.5 / 4096);
}

// Views of brevon's own messages.

TEST(brevonOwnViews, setPositionReadsDegreesMinutesSeconds)
{
    const framedMessage_t frame(textFrame("SETPOSITION", "-0,30,0.000000,10,15,36.000000,73.250000"));
    const msg_set_position_t view(frame.msg());
    double latitude = 0;
    double longitude = 0;
    double height = 0;
    ASSERT_TRUE(view.get_latitude(latitude));
    ASSERT_TRUE(view.get_longitude(longitude));
    ASSERT_TRUE(view.get_height(height));
    // The minus stands on a zero, so the sign has to come from the text and not from the parsed
    // integer: -(0 + 30 / 60) = -0.5 degrees. The longitude is 10 + 15 / 60 + 36 / 3600 = 10.26.
    EXPECT_NEAR(latitude, -0.5 * DEG, 1e-12);
    EXPECT_NEAR(longitude, (10.25 + 0.01) * DEG, 1e-12);
    EXPECT_DOUBLE_EQ(height, 73.25);
}

TEST(brevonOwnViews, setTimeFields)
{
    const framedMessage_t frame(textFrame("SETTIME", "2024,2,29,23,59,58,12,45"));
    const msg_set_time_t view(frame.msg());
    using getter_t = bool (msg_set_time_t::*)(unsigned &) const;
    // The getters share one signature, so member pointers can drive them in a loop. The eight
    // values differ from one another, which exposes two swapped fields.
    const struct {
        getter_t getter;
        unsigned expected;
    } fields[] = {
        // clang-format off
        {&msg_set_time_t::get_year, 2024},   {&msg_set_time_t::get_month, 2},
        {&msg_set_time_t::get_day, 29},      {&msg_set_time_t::get_hour, 23},
        {&msg_set_time_t::get_minute, 59},   {&msg_set_time_t::get_second, 58},
        {&msg_set_time_t::get_offset_hr, 12}, {&msg_set_time_t::get_offset_min, 45},
        // clang-format on
    };
    for (const auto &field : fields) {
        unsigned value = 0;
        ASSERT_TRUE((view.*field.getter)(value));
        EXPECT_EQ(value, field.expected);
    }
}

TEST(brevonOwnViews, trackingModePairs)
{
    const framedMessage_t frame(textFrame("TRACKINGMODE", "L2,ON,G1,OFF,L5"));
    const msg_tracking_mode_t view(frame.msg());
    std::string name;
    bool on = false;
    // Pair n occupies fields 2n and 2n + 1, so pair 1 is "G1,OFF".
    ASSERT_TRUE(view.get_signal(0, name, on));
    EXPECT_EQ(name, msg_tracking_mode_t::signal_l2);
    EXPECT_TRUE(on);
    ASSERT_TRUE(view.get_signal(1, name, on));
    EXPECT_EQ(name, msg_tracking_mode_t::signal_g1);
    EXPECT_FALSE(on);
    // A pair without its state, and one past the end, read nothing.
    name = "kept";
    EXPECT_FALSE(view.get_signal(2, name, on));
    EXPECT_FALSE(view.get_signal(3, name, on));
    // Doubling the largest unsigned index wraps around, so this index must be refused as well and
    // not reach some other field.
    EXPECT_FALSE(view.get_signal(~0u, name, on));
    EXPECT_EQ(name, "kept");
}

TEST(brevonOwnViews, mountPointsAndSwitches)
{
    const framedMessage_t frame(textFrame("MPAUTOCONNECT", "ON,\"MP1\",MP2"));
    const msg_mp_auto_connect_t view(frame.msg());
    bool enabled = false;
    std::string mountPoint;
    ASSERT_TRUE(view.get_enabled(enabled));
    EXPECT_TRUE(enabled);
    // Entry n lies in field n + 1, behind the switch, and a quoted neighbour does not shift the
    // count.
    ASSERT_TRUE(view.get_mount_point(1, mountPoint));
    EXPECT_EQ(mountPoint, "MP2");
    EXPECT_FALSE(view.get_mount_point(2, mountPoint));
    // Adding one to this index would wrap to field 0 and return the switch "ON" as a mount point.
    EXPECT_FALSE(view.get_mount_point(~0u, mountPoint));

    const framedMessage_t glonass(textFrame("GLONASSCORRECTION", "OFF"));
    bool state = true;
    ASSERT_TRUE(msg_glonass_correction_t(glonass.msg()).get_state(state));
    EXPECT_FALSE(state);
}

TEST(brevonOwnViews, drivesAreSplitFromTheirPaths)
{
    const framedMessage_t chkdsk(textFrame("CHKDSK", "  B: /logs/day1"));
    std::string drive;
    std::string path;
    ASSERT_TRUE(msg_chkdsk_t(chkdsk.msg()).get_state(drive, path));
    // Spaces before the drive and between the colon and the path belong to neither result.
    EXPECT_EQ(drive, "B:");
    EXPECT_EQ(path, "/logs/day1");

    const framedMessage_t empty(textFrame("CHKDSK", ""));
    EXPECT_FALSE(msg_chkdsk_t(empty.msg()).get_state(drive, path));

    const framedMessage_t logfile(textFrame("LOGFILE", "A:run1.log,run2.log"));
    const msg_logfile_t view(logfile.msg());
    // The iterator moves on by one entry with each successful call, so the order of these calls
    // matters.
    msg_logfile_t::iter_t it(view);
    ASSERT_TRUE(it.get_state(drive, path));
    EXPECT_EQ(drive, "A:");
    EXPECT_EQ(path, "run1.log");
    ASSERT_TRUE(it.get_state(drive, path));
    // An entry without a drive clears the output; it does not inherit "A:" from the entry before.
    EXPECT_EQ(drive, "");
    EXPECT_EQ(path, "run2.log");
    EXPECT_FALSE(it.get_state(drive, path));
}

// Binary views.

TEST(brevonBinaryViews, webLoadBlockHasTheFirmwareLayout)
{
    byteWriter_t block;
    // The parts before the text add up to 2 + 1 + 1 + 2 + 4 = 10 bytes, the data offset. Five data
    // bytes follow, which matches the payload length of 5 and brings the total to the 15 in the
    // first field. The explicit length keeps the zero inside the text, where error_msg stops.
    block.u16(15).u8(5).u8(0).u16(0x1234).u32(0xA0B0C0D0).bytes(std::string("ok\0x", 4)).u8(9);
    const framedMessage_t frame(blockFrame("WEBLOADB", block.data()));
    ASSERT_TRUE(frame.msg().valid());
    const msg_web_load_b_t view(frame.msg());
    ASSERT_TRUE(view.is_valid());
    EXPECT_EQ(view.count(), 0x1234u);
    EXPECT_EQ(view.address(), 0xA0B0C0D0u);
    EXPECT_EQ(view.payload_len(), 5u);
    EXPECT_EQ(view.error_msg(), "ok");
    EXPECT_EQ(msg_web_load_b_t::DATA_OFFSET, 10u);
}

TEST(brevonBinaryViews, pvtAutotracBit)
{
    // The pair isolates bit 3: 0x08 has it alone, and 0xF7 has every other bit of the byte.
    EXPECT_TRUE(msg_pvt1b_t::add_nav_autotrac_disengage(0x08));
    EXPECT_FALSE(msg_pvt1b_t::add_nav_autotrac_disengage(0xF7));
}

} // namespace
