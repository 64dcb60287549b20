/*
 * Runs command builders and compares the bytes they write with the expected frame. Most cases are
 * rows of two tables: each row holds a function that creates a builder and applies its setters
 * when the test runs, so no state passes from one case to the next. The tests after the tables
 * cover refused texts, copies of builders that hold lists, a position read back through its view,
 * and the binary WEBLOADB block. builtFrame() turns a builder into its frame and gives an empty
 * string for a refused command.
 */
#include "decoding/receiver/commandbuilders.h"
#include "decoding/receiver/tests/modeltestutil.h"
#include "decoding/receiver/tests/testutil.h"
#include "decoding/receiver/textmessages.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

using namespace brevon;
using namespace yorra_test;

namespace
{

// Radians in one degree; the position setters take radians, while the command is written in
// degrees, minutes and seconds.
constexpr double DEG = msg_t::PI / 180.0;

// One command: a builder after its setters, the name and the contents it writes.
struct brevonCommand_t {
    std::string label;
    // Makes a new builder on each call and returns it by its base type, so that one table can hold
    // builders of different classes.
    std::function<std::shared_ptr<msg_builder_t>()> make;
    std::string name;
    // Only what follows the bracketed name; the test adds the name and the line end.
    std::string contents;
};

std::ostream &operator<<(std::ostream &os, const brevonCommand_t &c)
{
    return os << c.label;
}

// Wraps a setter lambda into a make function for builder B. B must be named by the caller, while F
// is deduced from the lambda.
template <typename B, typename F> std::function<std::shared_ptr<msg_builder_t>()> after(F setters)
{
    // Captured by value, because the returned function lives on after this call.
    return [setters] {
        auto builder = std::make_shared<B>();
        // Runs while the builder still has its concrete type; the setters are called on B, not on
        // the base class.
        setters(*builder);
        return std::shared_ptr<msg_builder_t>(builder);
    };
}

// For a command written with no setter called; the rows that use it expect empty contents.
template <typename B> std::function<std::shared_ptr<msg_builder_t>()> fresh()
{
    return [] { return std::shared_ptr<msg_builder_t>(std::make_shared<B>()); };
}

class brevonCommandTest : public ::testing::TestWithParam<brevonCommand_t>
{
};

TEST_P(brevonCommandTest, writesItsContents)
{
    const brevonCommand_t &c = GetParam();
    auto builder = c.make();
    EXPECT_EQ(builtFrame(*builder), "[" + c.name + "]" + c.contents + "\r\n");
}

const brevonCommand_t addedCommands[] = {
    {"chkdsk device", after<build_chkdsk_t>([](auto &b) { b.set_device("A:"); }), "CHKDSK", "A:"},
    {"chkdsk create", after<build_chkdsk_t>([](auto &b) {
         // A missing last parameter leaves no comma behind ("A:"), but a missing first one keeps
         // its place, as in ",CREATE" in the next row.
         b.set_device("B:");
         b.set_cmd(build_chkdsk_t::cmd_create);
     }),
     "CHKDSK", "B:,CREATE"},
    {"chkdsk command without device", after<build_chkdsk_t>([](auto &b) { b.set_cmd("CREATE"); }), "CHKDSK",
     ",CREATE"},
    {"fsdrive query", fresh<build_fs_drive_t>(), "FSDRIVE", ""},
    {"fsdrive", after<build_fs_drive_t>([](auto &b) { b.set_drive("B:"); }), "FSDRIVE", "B:"},
    {"fsformat", after<build_fs_format_t>([](auto &b) {
         b.set_drive("A:");
         b.set_format(build_fs_format_t::fs_fat32);
     }),
     "FSFORMAT", "A:,FAT32"},
    {"fsformat format only", after<build_fs_format_t>([](auto &b) { b.set_format("FAT"); }), "FSFORMAT",
     ",FAT"},
    {"glonass correction", after<build_glonass_correction_t>([](auto &b) { b.set_state(true); }),
     "GLONASSCORRECTION", "ON"},
    {"l1 fallback", after<build_l1_fallback_t>([](auto &b) { b.set_state(false); }), "L1FALLBACK", "OFF"},
    {"l1 fallback query", fresh<build_l1_fallback_t>(), "L1FALLBACK", ""},
    {"logfile", after<build_logfile_t>([](auto &b) {
         b.set_device("A:");
         b.set_cmd(build_logfile_t::cmd_force_start);
     }),
     "LOGFILE", "A:,FORCESTART"},
    {"logfile query", after<build_logfile_t>([](auto &b) {
         // set_query() after the setters drops both parameters, which leaves the bare name.
         b.set_device("A:");
         b.set_cmd("STOP");
         b.set_query();
     }),
     "LOGFILE", ""},
    {"logfile autostart", after<build_logfile_auto_start_t>([](auto &b) { b.set_enabled(true); }),
     "LOGFILEAUTOSTART", "ON"},
    {"mp autoconnect not enabled", after<build_mp_auto_connect_t>([](auto &b) {
         // Mount points alone write nothing: without set_enabled() the contents stay empty.
         b.add_mount_point("MP1");
         b.add_mount_point("MP2");
     }),
     "MPAUTOCONNECT", ""},
    {"mp autoconnect", after<build_mp_auto_connect_t>([](auto &b) {
         // The state comes first in the contents even though it is set between the two names,
         // which keep the order they were added in.
         b.add_mount_point("MP1");
         b.set_enabled(true);
         b.add_mount_point("MP2");
     }),
     "MPAUTOCONNECT", "ON,\"MP1\",\"MP2\""},
    {"mp autoconnect off alone", after<build_mp_auto_connect_t>([](auto &b) { b.set_enabled(false); }),
     "MPAUTOCONNECT", "OFF"},
    {"mp autoconnect query", after<build_mp_auto_connect_t>([](auto &b) {
         b.set_enabled(true);
         b.add_mount_point("MP1");
         b.set_query();
     }),
     "MPAUTOCONNECT", ""},
    {"setposition half a degree south", after<build_set_position_t>([](auto &b) { b.set_lat(-0.5 * DEG); }),
     "SETPOSITION", "-0,30,0.000000,,,,"},
    {"setposition seconds carried", after<build_set_position_t>([](auto &b) {
         // Turning radians back into degrees can land just below 10.25, which would read as 14
         // minutes and almost 60 seconds. The rounding has to carry over to 10,15,0.000000.
         b.set_lat(10.25 * msg_t::PI / 180.0);
         // Only the degrees carry the sign; minutes and seconds stay positive. That is why the row
         // above expects "-0,30" for half a degree south, where the zero must keep its minus.
         b.set_lon(-(174.0 + 45.0 / 60.0 + 48.0096 / 3600.0) * DEG);
         b.set_height(73.25);
     }),
     "SETPOSITION", "10,15,0.000000,-174,45,48.009600,73.250000"},
    {"setposition height alone", after<build_set_position_t>([](auto &b) { b.set_height(12.5); }),
     "SETPOSITION", ",,,,,,12.500000"},
    {"setposition far beyond any coordinate", after<build_set_position_t>([](auto &b) { b.set_lat(1e300); }),
     "SETPOSITION", ",,,,,,"},
    {"settime month alone", after<build_set_time_t>([](auto &b) { b.set_month(5); }), "SETTIME", ""},
    {"settime year alone", after<build_set_time_t>([](auto &b) { b.set_year(2024); }), "SETTIME",
     "2024,0,0,0,0,0,0,0"},
    {"settime all", after<build_set_time_t>([](auto &b) {
         // Called out of order on purpose: the offset minutes are set first but written last. The
         // two rows before show that a month without a year writes nothing, while a year alone
         // fills the other places with 0.
         b.set_offset_min(30);
         b.set_year(2024);
         b.set_month(2);
         b.set_day(29);
         b.set_hour(23);
         b.set_minute(59);
         b.set_second(58);
         b.set_offset_hr(12);
     }),
     "SETTIME", "2024,2,29,23,59,58,12,30"},
    {"trackingmode", after<build_tracking_mode_t>([](auto &b) {
         // Each signal is written as a name and state pair, in the order of the calls.
         b.add_signal(msg_tracking_mode_t::signal_l2, true);
         b.add_signal(msg_tracking_mode_t::signal_g1, false);
     }),
     "TRACKINGMODE", "L2,ON,G1,OFF"},
    {"trackingmode query", fresh<build_tracking_mode_t>(), "TRACKINGMODE", ""},
    {"webpages", after<build_webpages_t>([](auto &b) { b.set_function(msg_webpages_t::function_install); }),
     "WEBPAGES", "INSTALL"},
};

INSTANTIATE_TEST_SUITE_P(added, brevonCommandTest, ::testing::ValuesIn(addedCommands));

const brevonCommand_t changedCommands[] = {
    {"3rd party glonass state alone", after<build_3rd_party_rtk_glonass_t>([](auto &b) {
         b.set_state(msg_3rd_party_rtk_glonass_t::state_auto);
     }),
     "3RDPARTYRTKGLONASS", "AUTO"},
    {"3rd party glonass state and bias", after<build_3rd_party_rtk_glonass_t>([](auto &b) {
         // The type was not set, so its place stays empty between the commas; with the state
         // alone, as in the row above, no commas follow.
         b.set_state("AUTO");
         b.set_bias(1.5f);
     }),
     "3RDPARTYRTKGLONASS", "AUTO,,1.500000"},
    {"3rd party glonass state and type", after<build_3rd_party_rtk_glonass_t>([](auto &b) {
         b.set_state("MANUAL");
         b.set_type("NOV");
     }),
     "3RDPARTYRTKGLONASS", "MANUAL,NOV"},
    {"3rd party glonass all", after<build_3rd_party_rtk_glonass_t>([](auto &b) {
         b.set_state("MANUAL");
         b.set_type("NOV");
         b.set_bias(-2.0f);
     }),
     "3RDPARTYRTKGLONASS", "MANUAL,NOV,-2.000000"},
    {"antenna height", after<build_ant_height_t>([](auto &b) {
         // The radius is the fourth parameter, so the two unset ones between it and the state show
         // up as empty places.
         b.set_state(true);
         b.set_radius(0.125);
     }),
     "ANTENNAHEIGHT", "ON,,,0.125000"},
    {"antenna info", after<build_ant_info_t>([](auto &b) {
         // Texts are written in quotes and numbers without; the unset second place stays empty.
         b.set_name("SF-3050");
         b.set_setup_id(7);
     }),
     "ANTENNAINFO", "\"SF-3050\",,7"},
    {"antlist", fresh<build_ant_list_t>(), "ANTLIST", ""},
    {"antlist last200", after<build_ant_list_t>([](auto &b) { b.set_last200(); }), "ANTLIST", "LAST200"},
    {"ggamode quality", after<build_gga_mode_t>([](auto &b) { b.set_quality("RTK"); }), "GGAMODE", ",RTK"},
    {"ntripconfig empty mount point", after<build_ntrip_config_t>([](auto &b) {
         // An empty name that was set is written as "", unlike a parameter never set, which leaves
         // nothing between its commas. This command writes all nine places, even the unset ones at
         // the end.
         b.set_host("caster");
         b.set_port(2101);
         b.set_mount_point("");
     }),
     "NTRIPCONFIG", "\"caster\",2101,\"\",,,,,,"},
    {"profile list", after<build_profile_t>([](auto &b) { b.set_list(); }), "PROFILE", "LISTALL"},
    {"profile save", after<build_profile_t>([](auto &b) { b.set_save("FIELD"); }), "PROFILE",
     "SAVEAS,\"FIELD\""},
    {"profile query does nothing", after<build_profile_t>([](auto &b) {
         // Unlike in the logfile rows, set_query() has no effect here and the delete command
         // remains.
         b.set_delete("OLD");
         b.set_query();
     }),
     "PROFILE", "DELETE,\"OLD\""},
    {"self survey lower case", after<build_self_survey_t>([](auto &b) { b.set_quick_start(); }), "SELFSURVEY",
     "quick-start"},
    {"serialmode", after<build_serial_mode_t>([](auto &b) { b.set_mode("RS422"); }), "SERIALMODE", "RS422"},
    {"serialmode query", after<build_serial_mode_t>([](auto &b) {
         // In this builder set_query() does drop the mode set before it.
         b.set_mode("RS422");
         b.set_query();
     }),
     "SERIALMODE", ""},
    {"starfire alt sat on", after<build_starfire_alt_sat_t>([](auto &b) { b.set_on(-3); }), "STARFIREALTSAT",
     "ON,-3"},
    {"starfire alt sat off", after<build_starfire_alt_sat_t>([](auto &b) { b.set_off(); }), "STARFIREALTSAT",
     "OFF"},
};

INSTANTIATE_TEST_SUITE_P(changed, brevonCommandTest, ::testing::ValuesIn(changedCommands));

// A text that contains a quote or a line end must give no frame at all, and each refusal is
// reported to the client.
TEST(brevonBuilders, textsThatWouldBreakTheFrameAreRefused)
{
    builderClient_t client;
    build_mp_auto_connect_t builder(&client);
    builder.set_enabled(true);
    // The quote inside the name would end the quoted text early.
    builder.add_mount_point("MP\"1");
    EXPECT_EQ(builtFrame(builder), "");
    build_logfile_t logfile(&client);
    // The line end would close this command, and a second one, [RESET], would follow it.
    logfile.set_device("A:\r\n[RESET]");
    EXPECT_EQ(builtFrame(logfile), "");
    // One event for each of the two refused builders.
    EXPECT_EQ(client.events.size(), 2u);
}

TEST(brevonBuilders, listCopiesKeepTheirOwnEntries)
{
    build_tracking_mode_t original;
    original.add_signal("L2", true);
    build_tracking_mode_t copy(original);
    // Clears the original after the copy was made; the copy must still write its signal, so the
    // two can't share one list.
    original.set_query();
    EXPECT_EQ(builtFrame(copy), "[TRACKINGMODE]L2,ON\r\n");
    build_mp_auto_connect_t mountPoints;
    mountPoints.set_enabled(true);
    mountPoints.add_mount_point("MP1");
    build_mp_auto_connect_t mountCopy(mountPoints);
    // The same check the other way round: an entry added to the original later must not appear in
    // the copy.
    mountPoints.add_mount_point("MP2");
    EXPECT_EQ(builtFrame(mountCopy), "[MPAUTOCONNECT]ON,\"MP1\"\r\n");
}

TEST(brevonBuilders, setPositionReadsBackThroughItsView)
{
    build_set_position_t builder;
    // The minus stands outside the sum, so that degrees, minutes and seconds all count southwards.
    const double latitude = -(36.0 + 50.0 / 60.0 + 54.4596 / 3600.0) * DEG;
    const double longitude = (174.0 + 45.0 / 60.0 + 48.0096 / 3600.0) * DEG;
    builder.set_lat(latitude);
    builder.set_lon(longitude);
    builder.set_height(73.25);
    const framedMessage_t frame(builtFrame(builder));
    ASSERT_TRUE(frame.msg().valid());
    const msg_set_position_t view(frame.msg());
    double value = 0;
    ASSERT_TRUE(view.get_latitude(value));
    // Seconds are written with six decimals, so the text can be off by half a millionth of an arc
    // second. The tolerance is one millionth, converted to radians.
    EXPECT_NEAR(value, latitude, 1e-6 / 3600 * DEG);
    ASSERT_TRUE(view.get_longitude(value));
    EXPECT_NEAR(value, longitude, 1e-6 / 3600 * DEG);
    ASSERT_TRUE(view.get_height(value));
    EXPECT_DOUBLE_EQ(value, 73.25);
}

// WEBLOADB: a 16-bit value at offset 4, four zero bytes, then the data.
std::string webLoadBlock(msg_builder_t &builder)
{
    const std::string frame = builtFrame(builder);
    const std::string head = "[WEBLOADB]";
    // Returns an empty string for a wrong name or too short a frame, so the comparison fails
    // plainly. At least 9 bytes after the name also keep the length worked out below from wrapping
    // around.
    if (frame.compare(0, head.size(), head) != 0 || frame.size() < head.size() + 9)
        return std::string();
    // Cuts off the name in front and the 7 bytes that follow the block.
    return frame.substr(head.size(), frame.size() - head.size() - 7);
}

TEST(brevonBuilders, webLoadBlockCarriesASixteenBitValue)
{
    build_web_load_b_t setup;
    setup.set_setup(0x1234, "ab");
    // The block starts with its own length: 10 bytes before the data plus "ab" and a zero byte
    // make 13, or 0x0D. 0x1234 is stored low byte first. The literal is split because a and b
    // would otherwise be read as part of the hex escape.
    EXPECT_EQ(webLoadBlock(setup), std::string("\x0D\x00\x03\x00\x34\x12\x00\x00\x00\x00"
                                               "ab\x00",
                                               13));
    build_web_load_b_t ping;
    ping.set_ping_cmd();
    // Without data the block is just the 10 leading bytes. The explicit length is needed because
    // the bytes include zeros.
    EXPECT_EQ(webLoadBlock(ping), std::string("\x0A\x00\x01\x00\x00\x00\x00\x00\x00\x00", 10));
    const unsigned char data[] = {7, 8, 9};
    build_web_load_b_t load;
    // The 3 is both the number of bytes taken from data and the value stored at offset 4, so data
    // must hold at least that many.
    load.set_load(3, data);
    EXPECT_EQ(webLoadBlock(load), std::string("\x0D\x00\x05\x00\x03\x00\x00\x00\x00\x00\x07\x08\x09", 13));
    // Counted from the start of the frame: 10 characters of name and 10 bytes of block before the
    // data, so 20.
    EXPECT_EQ(build_web_load_b_t::load_data_offset(), std::string("[WEBLOADB]").size() + 10);
}

} // namespace
