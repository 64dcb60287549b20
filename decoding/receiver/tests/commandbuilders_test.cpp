/*
 * Builds receiver commands, compares the exact text sent and reads it back through the matching
 * message views. Three tables of commandCase_t feed one parameterised test, which builds a command
 * without and then with its checksum, decodes the second frame and runs the case's readers on it.
 * The tables pin down which setters replace earlier ones, which empty fields keep their commas and
 * which values are held back until another is set. Separate tests cover copies of builders,
 * refused text and a buffer that is too small. Angles are set in radians and travel as degrees,
 * minutes and seconds.
 */
#include "decoding/receiver/commandbuilders.h"
#include "decoding/receiver/tests/testutil.h"
#include "decoding/receiver/textmessages.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

using namespace yorra;
using namespace yorra_test;

namespace
{

// Radians in one degree, because the position setters and getters work in radians.
constexpr double DEG = msg_t::PI / 180.0;

// Reads a frame back through the view of its message.
using readBack_t = std::function<void(const msg_t &)>;

// One command: the builder with its setters applied, the message name and the
// contents between "]" and CR LF, and what the message's view must read.
struct commandCase_t {
    // Shown by the stream operator when a case fails, so it should tell the case apart from others
    // of the same command.
    std::string label;
    // Copying a case copies the pointer and not the builder, so copies of a case share one builder
    // and the test must leave its checksum setting as it found it.
    std::shared_ptr<msg_builder_t> builder;
    std::string name;
    // Compared character by character, so it also fixes the number of commas and the six decimals
    // of floating-point fields.
    std::string contents;
    // May be empty, in which case just the text, the decoded id and the body are checked.
    std::vector<readBack_t> reads;
};

// GoogleTest finds this operator through the type's namespace when it prints a parameter; without
// it the failure would show raw bytes of the structure.
std::ostream &operator<<(std::ostream &os, const commandCase_t &c)
{
    return os << c.label;
}

// A builder of type B after the given setters.
template <typename B, typename F> std::shared_ptr<msg_builder_t> made(F setters)
{
    // The setters run on the concrete type, since functions such as set_width belong to B and
    // cannot be reached through the base pointer returned here. The pointer converts to the base
    // type on return. The generic lambdas in the tables take their parameter type from this call.
    auto builder = std::make_shared<B>();
    setters(*builder);
    return builder;
}

template <typename B> std::shared_ptr<msg_builder_t> fresh()
{
    // A builder on which no setter has been called. Such cases fix what a command looks like when
    // nothing was chosen, which for the fresh cases below is a frame without any commas.
    return std::make_shared<B>();
}

// The view's getter must succeed with the expected value.
template <typename View, typename T, typename U> readBack_t reads(bool (View::*getter)(T &) const, U expected)
{
    // Getter and expected value are captured by copy, because the reader runs long after this
    // function has returned. T comes from the getter and U from the table, so a literal such as
    // "ALWAYS" can be given for a getter that fills a string.
    return [getter, expected](const msg_t &msg) {
        const View view(msg);
        T value{};
        // ASSERT needs a function returning void and leaves just this lambda, so the case's
        // remaining readers still run after a failure here.
        ASSERT_TRUE((view.*getter)(value));
        // The expected value is converted to the getter's type before comparing. Exact equality
        // holds for the floating-point entries because their values survive six decimals, for
        // example 12.5 written as 12.500000.
        EXPECT_EQ(value, T(expected));
    };
}

// The view's getter must fail: the field is left empty.
template <typename View, typename T> readBack_t fails(bool (View::*getter)(T &) const)
{
    // Checks the return value alone and says nothing about what a failing getter leaves in its
    // output. It suits number and switch fields; an empty text field can read successfully as an
    // empty string, as the GGAMODE case shows.
    return [getter](const msg_t &msg) {
        const View view(msg);
        T value{};
        EXPECT_FALSE((view.*getter)(value));
    };
}

// A getter of an angle in radians, which the text carries to six decimals of a second.
template <typename View> readBack_t readsAngle(bool (View::*getter)(double &) const, double expected)
{
    return [getter, expected](const msg_t &msg) {
        const View view(msg);
        double value = 0;
        ASSERT_TRUE((view.*getter)(value));
        // The tolerance is one millionth of an arc second, about 4.8e-12 radians. Rounding the
        // seconds to six decimals loses at most half of that, which leaves the other half for
        // arithmetic error.
        EXPECT_NEAR(value, expected, 1e-6 / 3600 * DEG);
    };
}

class commandBuilderTest : public ::testing::TestWithParam<commandCase_t>
{
};

TEST_P(commandBuilderTest, writesItsContentsAndReadsBack)
{
    const commandCase_t &c = GetParam();
    builderClient_t client;
    // The filler is not zero, so a returned length that is too long brings visible stray bytes
    // into the comparison and does not pass as padding.
    std::vector<unsigned char> buffer(512, 0xA5);
    const unsigned length = c.builder->build(buffer.data(), static_cast<unsigned>(buffer.size()));
    // Without a checksum the frame is exactly the bracketed name, the contents and CR LF. The
    // string is cut by the returned length, so a terminating zero counted in that length would
    // fail the comparison.
    EXPECT_EQ(std::string(buffer.begin(), buffer.begin() + length), "[" + c.name + "]" + c.contents + "\r\n");

    // With its CRC the frame passes the decoder as the named message, and the
    // view reads the values that were set.
    c.builder->use_checksum(true);
    const unsigned withCrc = c.builder->build(buffer.data(), static_cast<unsigned>(buffer.size()));
    // Switched off before the assertions, because a failure there would return early and leave the
    // shared builder altered. If the tests are repeated in one process, the first build above
    // relies on the setting being off again.
    c.builder->use_checksum(false);
    // The checksum makes the frame five bytes longer and changes nothing else in its length, so
    // the contents must have been built the same way twice.
    ASSERT_EQ(withCrc, length + 5);
    msg_t msg;
    // Decoding has to consume the frame to its last byte; a smaller result would mean that the
    // decoder stopped early or did not accept it.
    ASSERT_EQ(msg.decode(buffer.data(), withCrc, 0, nullptr), withCrc);
    EXPECT_EQ(msg.msg_id(), msg_t::name_to_id(c.name));
    // The body must equal the contents alone, so neither the checksum nor the line end may leak
    // into it. The length is passed explicitly because the body is a pointer into bytes.
    EXPECT_EQ(std::string(reinterpret_cast<const char *>(msg.body()), msg.body_len()), c.contents);
    for (const readBack_t &read : c.reads)
        read(msg);
}

std::string userDatumZeros()
{
    // The first three zeros are the ellipsoid, whose middle value is an integer and so has no
    // decimals. The loop adds fourteen more: three each for translation, rotation, translation
    // rate and rotation rate, and one for each of the two scales.
    std::string text = "USERDATUM,0.000000,0,0.000000";
    for (int i = 0; i < 14; ++i)
        text += ",0.000000";
    return text;
}

// Commands 1PPS to FORCETALKERID.
const commandCase_t firstCommands[] = {
    {"1PPS fresh", fresh<build_1pps_t>(), "1PPS", "", {}},
    {"1PPS nanosecond delay alone",
     made<build_1pps_t>([](auto &b) { b.set_delay_ns(5); }),
     "1PPS",
     ",,,,5",
     {reads(&msg_1pps_t::get_delay_ns, 5u), fails(&msg_1pps_t::get_width)}},
    {"1PPS polarity alone",
     made<build_1pps_t>([](auto &b) { b.set_positive(false); }),
     "1PPS",
     "NEGATIVE,,,,",
     {reads(&msg_1pps_t::get_positive, false)}},
    {"1PPS everything",
     made<build_1pps_t>([](auto &b) {
         // The five setters follow the order of the fields. A value set alone keeps its place
         // through the commas in front of it, so a nanosecond delay of 5 becomes ",,,,5" and the
         // width stays unreadable.
         b.set_positive(true);
         b.set_width(100);
         b.set_interval(1000);
         b.set_delay_ms(2);
         b.set_delay_ns(5);
     }),
     "1PPS",
     "POSITIVE,100,1000,2,5",
     {reads(&msg_1pps_t::get_positive, true), reads(&msg_1pps_t::get_width, 100u),
      reads(&msg_1pps_t::get_interval, 1000u), reads(&msg_1pps_t::get_delay_ms, 2u)}},
    {"1PPS query after values",
     made<build_1pps_t>([](auto &b) {
         // A query throws away what was set before and sends no commas at all. Were the width
         // kept, the receiver would get ",100,,," and take it as a setting.
         b.set_width(100);
         b.set_query();
     }),
     "1PPS",
     "",
     {}},
    {"2DNAVMODE mode and height",
     made<build_2dnavmode_t>([](auto &b) {
         // The height is the second field, so with a mode it follows one comma and without one the
         // comma leads: ",-2.250000".
         b.set_mode(msg_2dnavmode_t::mode_always);
         b.set_height(10.5);
     }),
     "2DNAVMODE",
     "ALWAYS,10.500000",
     {reads(&msg_2dnavmode_t::get_mode, "ALWAYS"), reads(&msg_2dnavmode_t::get_height, 10.5)}},
    {"2DNAVMODE height alone",
     made<build_2dnavmode_t>([](auto &b) { b.set_height(-2.25); }),
     "2DNAVMODE",
     ",-2.250000",
     {reads(&msg_2dnavmode_t::get_height, -2.25)}},
    {"3RDPARTYRTKGLONASS state alone",
     made<build_3rd_party_rtk_glonass_t>(
         [](auto &b) { b.set_state(msg_3rd_party_rtk_glonass_t::state_auto); }),
     "3RDPARTYRTKGLONASS",
     "AUTO,",
     {reads(&msg_3rd_party_rtk_glonass_t::get_state, "AUTO")}},
    {"3RDPARTYRTKGLONASS bias alone",
     made<build_3rd_party_rtk_glonass_t>([](auto &b) { b.set_bias(2.0f); }),
     "3RDPARTYRTKGLONASS",
     ",,2.000000",
     {reads(&msg_3rd_party_rtk_glonass_t::get_bias, 2.0f)}},
    {"3RDPARTYRTKGLONASS everything",
     made<build_3rd_party_rtk_glonass_t>([](auto &b) {
         // The comma after the state is written even when nothing follows, as in "AUTO,", whereas
         // the comma before the bias appears just when a bias is set. With all three there are two
         // commas, and -1.25 is exact in a float, so it reads back equal.
         b.set_state(msg_3rd_party_rtk_glonass_t::state_auto);
         b.set_type(msg_3rd_party_rtk_glonass_t::type_tri);
         b.set_bias(-1.25f);
     }),
     "3RDPARTYRTKGLONASS",
     "AUTO,TRI,-1.250000",
     {reads(&msg_3rd_party_rtk_glonass_t::get_type, "TRI"),
      reads(&msg_3rd_party_rtk_glonass_t::get_bias, -1.25f)}},
    {"3RDPARTYRTKX",
     made<build_3rd_party_rtk_x_t>([](auto &b) { b.set_state(true); }),
     "3RDPARTYRTKX",
     "ON",
     {reads(&msg_3rd_party_rtk_x_t::get_state, true)}},
    {"ANTALIGN angle alone",
     made<build_ant_align_t>([](auto &b) { b.set_user_angle(12.5f); }),
     "ANTALIGN",
     ",12.500000",
     {reads(&msg_ant_align_t::get_user_angle, 12.5f)}},
    {"ANTALIGN axis and angle",
     made<build_ant_align_t>([](auto &b) {
         // The angle alone gives ",12.500000". The leading comma keeps it from being read as the
         // axis.
         b.set_axis(msg_ant_align_t::axis_user);
         b.set_user_angle(12.5f);
     }),
     "ANTALIGN",
     "USER,12.500000",
     {reads(&msg_ant_align_t::get_axis, "USER")}},
    {"DUALANTENNAMODE",
     made<build_ant_dual_mode_t>([](auto &b) { b.set_mode(msg_ant_dual_mode_t::mode_sfonly); }),
     "DUALANTENNAMODE",
     "SFONLY",
     {reads(&msg_ant_dual_mode_t::get_mode, "SFONLY")}},
    {"DUALANTENNAMODE query",
     made<build_ant_dual_mode_t>([](auto &b) {
         // The query comes last and discards the mode, so the frame asks for the setting and does
         // not change it.
         b.set_mode(msg_ant_dual_mode_t::mode_sfonly);
         b.set_query();
     }),
     "DUALANTENNAMODE",
     "",
     {}},
    // The height position carries the height that was set, and stays empty
    // without one, so the receiver never reads a height of zero.
    {"ANTENNAHEIGHT first state and slant range",
     made<build_ant_height_t>([](auto &b) {
         // The first argument selects the antenna, false for the first and true for the second.
         // Each antenna has four fields, state, height, slant range and radius, so these two calls
         // fill fields 0 and 2 of eight, and seven commas are written.
         b.set_state(false, true);
         b.set_slant_range(false, 1.5);
     }),
     "ANTENNAHEIGHT",
     "ON,,1.500000,,,,,",
     {[](const msg_t &msg) {
         const msg_ant_height_t view(msg);
         bool state = false;
         double value = 0;
         EXPECT_TRUE(view.get_state(false, state));
         EXPECT_TRUE(state);
         EXPECT_TRUE(view.get_slant_range(false, value));
         EXPECT_EQ(value, 1.5);
         // Height is field 1 for the first antenna and field 5 for the second, and both are empty
         // here. The variable still holds the slant range at this point, so just the results are
         // tested.
         EXPECT_FALSE(view.get_height(false, value));
         EXPECT_FALSE(view.get_height(true, value));
     }}},
    {"ANTENNAHEIGHT both antennas",
     made<build_ant_height_t>([](auto &b) {
         // Fields 1 and 3 belong to the first antenna, fields 4 and 5 to the second. The unset
         // state of the first leaves the text starting with a comma.
         b.set_height(false, 1.75);
         b.set_radius(false, 0.125);
         b.set_state(true, false);
         b.set_height(true, 2.25);
     }),
     "ANTENNAHEIGHT",
     ",1.750000,,0.125000,OFF,2.250000,,",
     {[](const msg_t &msg) {
         const msg_ant_height_t view(msg);
         double first = 0, second = 0, radius = 0;
         // Starts true so that the OFF of the second antenna has to be written to pass; the two
         // heights differ so that mixing up the antennas shows.
         bool state = true;
         EXPECT_TRUE(view.get_height(false, first));
         EXPECT_TRUE(view.get_height(true, second));
         EXPECT_TRUE(view.get_radius(false, radius));
         EXPECT_TRUE(view.get_state(true, state));
         EXPECT_EQ(first, 1.75);
         EXPECT_EQ(second, 2.25);
         EXPECT_EQ(radius, 0.125);
         EXPECT_FALSE(state);
     }}},
    {"ANTENNAINFO",
     made<build_ant_info_t>([](auto &b) {
         // Three fields per antenna: name, serial number and setup id. Names and serials go out in
         // quotes, ids without, and the second antenna's id lands in field 5 behind two empty
         // fields.
         b.set_name(false, "ANT A");
         b.set_serial(false, "123");
         b.set_setup_id(false, 4);
         b.set_setup_id(true, 7);
     }),
     "ANTENNAINFO",
     "\"ANT A\",\"123\",4,,,7",
     {[](const msg_t &msg) {
         const msg_ant_info_t view(msg);
         std::string name, serial;
         unsigned id = 0;
         // The view returns the text without its quotes, so the space inside "ANT A" is kept and
         // the quotes are not.
         EXPECT_TRUE(view.get_name(false, name));
         EXPECT_TRUE(view.get_serial(false, serial));
         EXPECT_TRUE(view.get_setup_id(true, id));
         EXPECT_EQ(name, "ANT A");
         EXPECT_EQ(serial, "123");
         EXPECT_EQ(id, 7u);
     }}},
    {"ANTLIST", fresh<build_ant_list_t>(), "ANTLIST", "", {}},
    {"ANTREMOTE fresh", fresh<build_ant_remote_t>(), "ANTREMOTE", "", {}},
    {"ANTREMOTE manual",
     made<build_ant_remote_t>([](auto &b) { b.set_manual("ZEPHYR 2"); }),
     "ANTREMOTE",
     "MANUAL,\"ZEPHYR 2\"",
     {reads(&msg_ant_remote_t::get_mode, "MANUAL"), reads(&msg_ant_remote_t::get_name, "ZEPHYR 2")}},
    {"ANTREMOTE manual then auto",
     made<build_ant_remote_t>([](auto &b) {
         // Switching to automatic has to drop the name as well as the mode. A name left behind
         // would give "AUTO" followed by a quoted field, and get_name would succeed.
         b.set_manual("ZEPHYR 2");
         b.set_auto();
     }),
     "ANTREMOTE",
     "AUTO",
     {reads(&msg_ant_remote_t::get_mode, "AUTO"), fails(&msg_ant_remote_t::get_name)}},
    {"AUTOSCHEDULEDTM",
     made<build_auto_schedule_dtm_t>([](auto &b) { b.set_state(false); }),
     "AUTOSCHEDULEDTM",
     "OFF",
     {reads(&msg_auto_schedule_dtm_t::get_state, false)}},
    {"BOOTLOADA command and action",
     made<build_bootload_a_t>([](auto &b) {
         // The two setters fill the outer fields and the middle one stays empty, which keeps the
         // action in third place: "PING,,NAV".
         b.set_command(msg_bootload_a_t::command_ping);
         b.set_action(msg_bootload_a_t::action_nav);
     }),
     "BOOTLOADA",
     "PING,,NAV",
     {reads(&msg_bootload_a_t::get_command, "PING"), reads(&msg_bootload_a_t::get_action, "NAV")}},
    {"BOOTLOADA cleared",
     made<build_bootload_a_t>([](auto &b) {
         // Clearing returns the builder to its fresh form, so the target set just before leaves
         // neither text nor commas.
         b.set_target(msg_bootload_a_t::target_boot2);
         b.clear();
     }),
     "BOOTLOADA",
     "",
     {}},
    {"BTSET fresh", fresh<build_btset_t>(), "BTSET", "", {}},
    {"BTSET last setter wins",
     made<build_btset_t>([](auto &b) {
         // This builder holds one request at a time. Setting the state replaces the pending pin
         // change, so "SETPIN" and the pin are gone and just "ON" is sent.
         b.set_pin("1234");
         b.set_state(true);
     }),
     "BTSET",
     "ON",
     {reads(&msg_btset_t::get_state, true)}},
    {"BTSET new pin",
     made<build_btset_t>([](auto &b) { b.set_pin("1234"); }),
     "BTSET",
     "SETPIN,\"1234\"",
     {}},
    {"BTSET pin query", made<build_btset_t>([](auto &b) { b.set_query_pin(); }), "BTSET", "PIN", {}},
    {"BTSET address query", made<build_btset_t>([](auto &b) { b.set_query_addr(); }), "BTSET", "ADDR", {}},
    {"BTSET keyword",
     made<build_btset_t>([](auto &b) { b.set_command(msg_btset_t::cmd_disconnect); }),
     "BTSET",
     "DISCONNECT",
     {}},
    {"BTSET back to the state query",
     made<build_btset_t>([](auto &b) {
         // Asking for the state is the bare frame, the same as a fresh builder, while the pin and
         // address queries each have a keyword of their own.
         b.set_state(false);
         b.set_query_state();
     }),
     "BTSET",
     "",
     {}},
    {"COLDSTART", fresh<build_cold_start_t>(), "COLDSTART", "", {}},
    {"COLDSTART default almanac",
     made<build_cold_start_t>([](auto &b) { b.set_default_alm(true); }),
     "COLDSTART",
     "DEFAULTALM",
     {}},
    {"DATUM fresh", fresh<build_datum_t>(), "DATUM", "", {}},
    {"DATUM WGS84",
     made<build_datum_t>([](auto &b) { b.set_datum(msg_datum_t::datum_wgs84); }),
     "DATUM",
     "WGS84",
     {reads(&msg_datum_t::get_datum, "WGS84"), fails(&msg_datum_t::get_translation_scale)}},
    {"DATUM user datum unset values",
     made<build_datum_t>([](auto &b) { b.set_datum(msg_datum_t::datum_user); }),
     "DATUM",
     userDatumZeros(),
     {reads(&msg_datum_t::get_rotation_rate_scale, 0.0)}},
    {"DATUM user datum in lower case",
     made<build_datum_t>([](auto &b) { b.set_datum("userdatum"); }),
     "DATUM",
     "userdatum",
     {}},
    {"DATUM user datum values",
     made<build_datum_t>(
         [](auto &b) {
             // The values are set before the datum is chosen and still go out, so the builder
             // remembers them whatever datum is selected at the time. In the frame they follow a
             // fixed order: ellipsoid, translation, rotation, scale, the two rates and the rate
             // scale. The ellipsoid's code is an integer and prints as "3".
             b.set_ellipsoid(6378137.0, 3, 298.25);
             b.set_translation(1.5, -2.25, 3);
             b.set_rotation(0.5, 0.25, 0.125);
             b.set_translation_scale(1.5);
             b.set_translation_rate(0.001, 0.002, 0.003);
             b.set_rotation_rate(-0.5, -0.25, -0.125);
             b.set_rotation_rate_scale(2);
             b.set_datum(msg_datum_t::datum_user);
         }),
     "DATUM",
     "USERDATUM,6378137.000000,3,298.250000,1.500000,-2.250000,3.000000,0.500000,0.250000,0.125000,1.500000,"
     "0.001000,0.002000,0.003000,-0.500000,-0.250000,-0.125000,2.000000",
     {reads(&msg_datum_t::get_translation_scale, 1.5), reads(&msg_datum_t::get_rotation_rate_scale, 2.0),
      [](const msg_t &msg) {
          const msg_datum_t view(msg);
          // The three coordinates are reused by each call below. A different component is checked
          // each time, and its expected value is found nowhere else in the text, which ties the
          // getter to its own fields.
          double a = 0, f = 0, x = 0, y = 0, z = 0;
          int code = 0;
          EXPECT_TRUE(view.get_ellipsoid(a, code, f));
          EXPECT_EQ(a, 6378137.0);
          EXPECT_EQ(code, 3);
          EXPECT_EQ(f, 298.25);
          EXPECT_TRUE(view.get_translation(x, y, z));
          EXPECT_EQ(y, -2.25);
          EXPECT_TRUE(view.get_translation_rate(x, y, z));
          EXPECT_EQ(x, 0.001);
          EXPECT_TRUE(view.get_rotation_rate(x, y, z));
          EXPECT_EQ(z, -0.125);
      }}},
    {"DATUM user datum then WGS84",
     made<build_datum_t>(
         [](auto &b) {
             // The translation is given while the user datum is selected, but the final choice of
             // WGS84 decides the form. Its parameters are then left out altogether and not sent as
             // empty fields.
             b.set_datum(msg_datum_t::datum_user);
             b.set_translation(1, 2, 3);
             b.set_datum(msg_datum_t::datum_wgs84);
         }),
     "DATUM",
     "WGS84",
     {}},
    {"DEFINESFSAT",
     made<build_define_sf_sat_t>(
         [](auto &b) {
             // Operation, satellite and frequency make three fields. With the satellite alone both
             // commas remain, ",643,", so the number is not mistaken for an operation.
             b.set_operation(msg_define_sf_sat_t::op_define);
             b.set_sat_id(643);
             b.set_frequency(1545.5f);
         }),
     "DEFINESFSAT",
     "DEFINE,643,1545.500000",
     {reads(&msg_define_sf_sat_t::get_defined, true), reads(&msg_define_sf_sat_t::get_sat_id, 643u),
      reads(&msg_define_sf_sat_t::get_frequency, 1545.5f)}},
    {"DEFINESFSAT satellite alone",
     made<build_define_sf_sat_t>([](auto &b) { b.set_sat_id(643); }),
     "DEFINESFSAT",
     ",643,",
     {}},
    {"DYNAMICS overall",
     made<build_dynamics_t>([](auto &b) { b.set_overall(msg_dynamics_t::mode_high); }),
     "DYNAMICS",
     "HIGH",
     {reads(&msg_dynamics_t::get_overall_mode, "HIGH"), fails(&msg_dynamics_t::get_vel_smooth)}},
    {"DYNAMICS user",
     made<build_dynamics_t>([](auto &b) { b.set_user("RTGA", "RTKB", true); }),
     "DYNAMICS",
     "USER,RTGA,RTKB,ON",
     {reads(&msg_dynamics_t::get_overall_mode, "USER"), reads(&msg_dynamics_t::get_vel_smooth, true)}},
    {"DYNAMICS user then overall",
     made<build_dynamics_t>(
         [](auto &b) {
             // An overall mode replaces the user selection together with its two modes and the
             // smoothing switch. Otherwise "STATIC" would be followed by fields that belong to
             // "USER".
             b.set_user("RTGA", "RTKB", true);
             b.set_overall(msg_dynamics_t::mode_static);
         }),
     "DYNAMICS",
     "STATIC",
     {}},
    {"ENABLEGEOFENCE",
     made<build_enable_geofence_t>([](auto &b) { b.set_state(true); }),
     "ENABLEGEOFENCE",
     "ON",
     {reads(&msg_enable_geofence_t::get_state, true)}},
    {"ENABLERTCM2.3",
     made<build_enable_rtcm23_t>([](auto &b) { b.set_enabled(false); }),
     "ENABLERTCM2.3",
     "OFF",
     {reads(&msg_enable_rtcm23_t::get_enabled, false)}},
    {"ETHCONFIG fresh", fresh<build_ethconfig_t>(), "ETHCONFIG", "", {}},
    {"ETHCONFIG automatic",
     made<build_ethconfig_t>([](auto &b) { b.set_auto(); }),
     "ETHCONFIG",
     "AUTO",
     {reads(&msg_ethconfig_t::get_mode, "AUTO")}},
    {"ETHCONFIG manual",
     made<build_ethconfig_t>(
         [](auto &b) { b.set_manual("192.168.1.10", "255.255.255.0", "192.168.1.1", "8.8.8.8", "8.8.4.4"); }),
     "ETHCONFIG",
     "MANUAL,192.168.1.10,255.255.255.0,192.168.1.1,8.8.8.8,8.8.4.4",
     {reads(&msg_ethconfig_t::get_mode, "MANUAL"), reads(&msg_ethconfig_t::get_ip_address, 0xC0A8010Au),
      reads(&msg_ethconfig_t::get_netmask, 0xFFFFFF00u), reads(&msg_ethconfig_t::get_dns2, 0x08080404u)}},
    {"ETHCONFIG manual then query",
     made<build_ethconfig_t>(
         [](auto &b) {
             // The query drops the mode and the five addresses and sends empty contents. This
             // differs from ETHVCOM, whose query keeps its commas.
             b.set_manual("192.168.1.10", "255.255.255.0", "192.168.1.1", "8.8.8.8", "8.8.4.4");
             b.set_query();
         }),
     "ETHCONFIG",
     "",
     {}},
    {"ETHVCOM query",
     made<build_ethvcom_t>(
         [](auto &b) {
             // This command's query keeps its six empty fields, so five commas remain after the
             // port and the mode have been dropped.
             b.set_remote_port(5017);
             b.set_mode(msg_ethvcom_t::mode_udp1);
             b.set_query();
         }),
     "ETHVCOM",
     ",,,,,",
     {}},
    {"ETHVCOM everything",
     made<build_ethvcom_t>(
         [](auto &b) {
             // Six fields in the order of these calls. The view packs a dotted address into one
             // integer with its first number in the highest byte, which is why 0x0A000002 is
             // expected for a text starting with 10.
             b.set_enabled(true);
             b.set_remote_ip_address("10.0.0.2");
             b.set_remote_port(5017);
             b.set_mode(msg_ethvcom_t::mode_tcp1);
             b.set_local_port(5018);
             b.set_virtual_port("1");
         }),
     "ETHVCOM",
     "ON,10.0.0.2,5017,TCP1,5018,1",
     {reads(&msg_ethvcom_t::get_enabled, true), reads(&msg_ethvcom_t::get_remote_ip_address, 0x0A000002u),
      reads(&msg_ethvcom_t::get_remote_port, 5017u), reads(&msg_ethvcom_t::get_mode, "TCP1"),
      reads(&msg_ethvcom_t::get_local_port, 5018u), reads(&msg_ethvcom_t::get_virtual_port, "1")}},
    {"EXTRAPBASE",
     made<build_extrap_base_t>([](auto &b) { b.set_state(true); }),
     "EXTRAPBASE",
     "ON",
     {reads(&msg_extrap_base_t::get_state, true)}},
    {"FIXBASELINE state and length",
     made<build_fix_baseline_t>(
         [](auto &b) {
             // The tolerance was not set, yet its comma is written, so the text ends in one. The
             // view then finds an empty field and its getter fails, while the length reads
             // normally.
             b.set_state(true);
             b.set_length(1.25);
         }),
     "FIXBASELINE",
     "ON,1.250000,",
     {reads(&msg_fix_baseline_t::get_length, 1.25), fails(&msg_fix_baseline_t::get_tolerance)}},
    {"FORCETALKERID",
     made<build_force_talker_id_t>([](auto &b) { b.set_mode(msg_force_talker_id_t::mode_gl); }),
     "FORCETALKERID",
     "GL",
     {reads(&msg_force_talker_id_t::get_mode, "GL")}},
};

// By default GoogleTest names the cases by their position in the array, so inserting an entry
// renumbers those behind it. The prefix keeps the names of this table apart from the other two.
INSTANTIATE_TEST_SUITE_P(firstCommands, commandBuilderTest, ::testing::ValuesIn(firstCommands));

// Commands GEOIDALMODEL to PROFILE.
const commandCase_t middleCommands[] = {
    {"GEOIDALMODEL operation alone",
     made<build_geoidal_model_t>([](auto &b) { b.set_operation(msg_geoidal_model_t::op_delete); }),
     "GEOIDALMODEL",
     ",DELETE",
     {reads(&msg_geoidal_model_t::get_operation, "DELETE")}},
    {"GEOIDALMODEL model",
     made<build_geoidal_model_t>([](auto &b) { b.set_model(msg_geoidal_model_t::model_egm2008); }),
     "GEOIDALMODEL",
     "EGM2008",
     {reads(&msg_geoidal_model_t::get_model, "EGM2008")}},
    {"GGAMODE mode and scaling",
     made<build_gga_mode_t>([](auto &b) {
         // Quality is left out between mode and scaling and becomes an empty field. Reading it
         // back succeeds with an empty string, so for this text field a true result does not mean
         // that a value was given.
         b.set_mode(msg_gga_mode_t::mode_hp);
         b.set_scaling(msg_gga_mode_t::no_scale);
     }),
     "GGAMODE",
     "HP,,NOSCALE",
     {reads(&msg_gga_mode_t::get_mode, "HP"), reads(&msg_gga_mode_t::get_quality, ""),
      reads(&msg_gga_mode_t::get_scaling, "NOSCALE")}},
    {"GREETING",
     made<build_greeting_t>([](auto &b) { b.set_state(false); }),
     "GREETING",
     "OFF",
     {reads(&msg_greeting_t::get_state, false)}},
    {"INCLINECONSTR angle alone",
     made<build_incline_constr_t>([](auto &b) { b.set_angle(5); }),
     "INCLINECONSTR",
     ",5.000000",
     {reads(&msg_incline_constr_t::get_angle, 5.0), fails(&msg_incline_constr_t::get_state)}},
    {"IRDMSTAT", fresh<build_irdmstat_t>(), "IRDMSTAT", "", {}},
    {"LEAPSECONDS", fresh<build_leap_second_t>(), "LEAPSECONDS", "", {}},
    {"LTEMODEM one character", made<build_lte_modem_t>([](auto &b) { b.set_mode("X"); }), "LTEMODEM", "", {}},
    {"LTEMODEM two characters",
     made<build_lte_modem_t>([](auto &b) { b.set_mode("ON"); }),
     "LTEMODEM",
     "ON",
     {reads(&msg_lte_modem_t::get_modem_status, "ON")}},
    {"MSGSTANDARD standard and version",
     made<build_msg_standard_t>([](auto &b) { b.set_standard(msg_msg_standard_t::standard_iec61162, 4); }),
     "MSGSTANDARD",
     "IEC61162,4",
     {reads(&msg_msg_standard_t::get_standard, "IEC61162"), reads(&msg_msg_standard_t::get_version, 4u)}},
    {"MSGSTANDARD default after a standard",
     made<build_msg_standard_t>([](auto &b) {
         // Falling back to the default must also drop the version. If the 4 stayed, the frame
         // would read "DEFAULT,4" and get_version would succeed.
         b.set_standard(msg_msg_standard_t::standard_iec61162, 4);
         b.set_default();
     }),
     "MSGSTANDARD",
     "DEFAULT",
     {fails(&msg_msg_standard_t::get_version)}},
    {"NAVELEVMASK",
     made<build_nav_elev_mask_t>([](auto &b) { b.set_mask(7.5); }),
     "NAVELEVMASK",
     "7.500000",
     {reads(&msg_nav_elev_mask_t::get_mask, 7.5)}},
    {"NAVMEASUSE empty", fresh<build_nav_meas_use_t>(), "NAVMEASUSE", "", {}},
    {"NAVMEASUSE entries in order, repeats kept",
     made<build_nav_meas_use_t>([](auto &b) {
         // Entries are appended and not merged by name, so L1 appears twice with opposite switches
         // and the order of the calls is the order on the wire.
         b.add_block(msg_nav_meas_use_t::meas_l1, true);
         b.add_block(msg_nav_meas_use_t::meas_l2, false);
         b.add_block(msg_nav_meas_use_t::meas_l1, false);
     }),
     "NAVMEASUSE",
     "L1,ON,L2,OFF,L1,OFF",
     {[](const msg_t &msg) {
         const msg_nav_meas_use_t view(msg);
         std::string name;
         bool used = true;
         // Index 1 is the second pair, fields 2 and 3. The switch starts as true, so the OFF has
         // to be written to pass.
         EXPECT_TRUE(view.get_meas(1, name, used));
         EXPECT_EQ(name, "L2");
         EXPECT_FALSE(used);
     }}},
    {"NAVMEASUSE query",
     made<build_nav_meas_use_t>([](auto &b) {
         // The query empties the list, which leaves the same text as a builder that never had
         // entries.
         b.add_block(msg_nav_meas_use_t::meas_all, true);
         b.set_query();
     }),
     "NAVMEASUSE",
     "",
     {}},
    {"NTRIPCLIENT",
     made<build_ntrip_client_t>([](auto &b) { b.set_cmd(msg_ntrip_client_t::cmd_connect); }),
     "NTRIPCLIENT",
     "CONNECT",
     {reads(&msg_ntrip_client_t::get_state, "CONNECT")}},
    {"NTRIPCONFIG port alone",
     made<build_ntrip_config_t>([](auto &b) { b.set_port(2101); }),
     "NTRIPCONFIG",
     ",2101,,,,,,,",
     {reads(&msg_ntrip_config_t::get_port, 2101u), reads(&msg_ntrip_config_t::get_host, "")}},
    {"NTRIPCONFIG empty mount point",
     made<build_ntrip_config_t>([](auto &b) { b.set_mount_point(""); }),
     "NTRIPCONFIG",
     ",,\" \",,,,,,",
     {reads(&msg_ntrip_config_t::get_mount_point, " ")}},
    {"NTRIPCONFIG everything",
     made<build_ntrip_config_t>([](auto &b) {
         // Nine fields in the order of these calls. Host, mount point, user name and password are
         // quoted; port, switch, automatic connection, device and authentication are not. An empty
         // mount point goes out as a quoted blank, which keeps it different from one that was
         // never set.
         b.set_host("caster.example.com");
         b.set_port(2101);
         b.set_mount_point("MNT1");
         b.set_username("user");
         // The comma is inside the quotes and must not split the field. If it did, the fields
         // behind it would shift and the switch would no longer read as ON.
         b.set_password("pass, word");
         b.set_gga_required(true);
         b.set_auto_connect("1");
         b.set_device(msg_ntrip_config_t::device_eth);
         b.set_authentication(msg_ntrip_config_t::auth_basic);
     }),
     "NTRIPCONFIG",
     "\"caster.example.com\",2101,\"MNT1\",\"user\",\"pass, word\",ON,1,ETH,BASIC",
     {reads(&msg_ntrip_config_t::get_host, "caster.example.com"),
      reads(&msg_ntrip_config_t::get_mount_point, "MNT1"), reads(&msg_ntrip_config_t::get_username, "user"),
      reads(&msg_ntrip_config_t::get_password, "pass, word"),
      reads(&msg_ntrip_config_t::get_gga_required, true), reads(&msg_ntrip_config_t::get_auto_connect, "1"),
      reads(&msg_ntrip_config_t::get_device, "ETH"),
      reads(&msg_ntrip_config_t::get_authentication, "BASIC")}},
    {"NTRIPSERVER",
     made<build_ntrip_server_t>([](auto &b) { b.set_cmd(msg_ntrip_server_t::cmd_reconnect); }),
     "NTRIPSERVER",
     "RECONNECT",
     {reads(&msg_ntrip_server_t::get_state, "RECONNECT")}},
    {"OUTPUT query",
     made<build_output_t>([](auto &b) {
         // The query drops the message and the interval but keeps the four empty fields, three
         // commas in all.
         b.set_msg(msg_output_t::nmea_gga);
         b.set_interval(1);
         b.set_query();
     }),
     "OUTPUT",
     ",,,",
     {}},
    {"OUTPUT none on a port",
     made<build_output_t>([](auto &b) {
         // Selecting no message discards the method and the interval set before it. The port is
         // set afterwards and remains, three commas behind "NONE", so the command still applies to
         // one port.
         b.set_method(msg_output_t::method_ontime);
         b.set_interval(1);
         b.set_none();
         b.set_port(msg_t::port_name_com1);
     }),
     "OUTPUT",
     "NONE,,,1",
     {reads(&msg_output_t::get_msg_name, "NONE"), fails(&msg_output_t::get_interval),
      reads(&msg_output_t::get_port, "1")}},
    {"OUTPUT everything",
     made<build_output_t>([](auto &b) {
         // Message, method, interval and port fill the four fields. The interval of 0.5 is printed
         // with six decimals and reads back exactly, because it is a binary fraction.
         b.set_msg(msg_output_t::nmea_pnctgst);
         b.set_method(msg_output_t::method_ontime);
         b.set_interval(0.5);
         b.set_port(msg_t::port_name_eth1);
     }),
     "OUTPUT",
     "NMEAPNCTGST,ONTIME,0.500000,ETH1",
     {reads(&msg_output_t::get_msg_name, "NMEAPNCTGST"), reads(&msg_output_t::get_method, "ONTIME"),
      reads(&msg_output_t::get_interval, 0.5), reads(&msg_output_t::get_port, "ETH1")}},
    {"OUTPUT interval cleared",
     made<build_output_t>([](auto &b) {
         b.set_msg(msg_output_t::nmea_gga);
         b.set_method(msg_output_t::method_onchange);
         b.set_interval(0.5);
         // Empties the interval alone. The message and the method stay, and the commas around the
         // interval remain so that a port would still be in fourth place.
         b.clear_interval();
     }),
     "OUTPUT",
     "NMEAGGA,ONCHANGE,,",
     {}},
    {"PDOPLIMIT",
     made<build_pdop_limit_t>([](auto &b) { b.set_limit(10); }),
     "PDOPLIMIT",
     "10.000000",
     {reads(&msg_pdop_limit_t::get_limit, 10.0)}},
    {"PING", fresh<build_ping_t>(), "PING", "", {}},
    {"PIOPING", fresh<build_pio_ping_t>(), "PIOPING", "", {}},
    {"PORT everything",
     made<build_port_t>([](auto &b) {
         // Five fields, the numbers as plain integers and the parity as a word. A baud rate set
         // alone keeps its place between one leading and three trailing commas, and the port then
         // fails to read and does not become 0.
         b.set_port(2);
         b.set_baud(115200);
         b.set_data_bits(8);
         b.set_stop_bits(1);
         b.set_parity(msg_port_t::parity_none);
     }),
     "PORT",
     "2,115200,8,1,NONE",
     {reads(&msg_port_t::get_port, 2u), reads(&msg_port_t::get_baud, 115200u),
      reads(&msg_port_t::get_data_bits, 8u), reads(&msg_port_t::get_stop_bits, 1u),
      reads(&msg_port_t::get_parity, "NONE")}},
    {"PORT baud alone",
     made<build_port_t>([](auto &b) { b.set_baud(9600); }),
     "PORT",
     ",9600,,,",
     {reads(&msg_port_t::get_baud, 9600u), fails(&msg_port_t::get_port)}},
    {"PRDGPSMODE source alone",
     made<build_pr_dgps_mode_t>([](auto &b) { b.set_sf_source(msg_pr_dgps_mode_t::sf_src_internal); }),
     "PRDGPSMODE",
     "",
     {}},
    {"PRDGPSMODE name, state and source",
     made<build_pr_dgps_mode_t>([](auto &b) {
         // The source depends on the name: set alone it gives empty contents, and with a name and
         // a switch it becomes the third field. A caller who sets just the source therefore sends
         // a plain query.
         b.set_enabled(msg_t::corr_name_rtcm1, false);
         b.set_sf_source(msg_pr_dgps_mode_t::sf_src_internal);
     }),
     "PRDGPSMODE",
     "RTCM1,OFF,INTERNAL",
     {reads(&msg_pr_dgps_mode_t::get_name, "RTCM1"), reads(&msg_pr_dgps_mode_t::get_enabled, false),
      reads(&msg_pr_dgps_mode_t::get_sf_source, "INTERNAL")}},
    {"PRDGPSMODE query of a source",
     made<build_pr_dgps_mode_t>([](auto &b) {
         // The query replaces the name and drops the switch. Had the switch been kept, "SF,ON"
         // would change the setting instead of asking for it.
         b.set_enabled(msg_t::corr_name_rtcm1, true);
         b.set_query(msg_t::corr_name_sf);
     }),
     "PRDGPSMODE",
     "SF",
     {reads(&msg_pr_dgps_mode_t::get_name, "SF"), fails(&msg_pr_dgps_mode_t::get_enabled)}},
    {"PRDGPSTIMEOUT",
     made<build_pr_dgps_timeout_t>([](auto &b) { b.set_timeout(msg_t::corr_name_waas_egnos, 30); }),
     "PRDGPSTIMEOUT",
     "WAASEGNOS,30",
     {reads(&msg_pr_dgps_timeout_t::get_name, "WAASEGNOS"), reads(&msg_pr_dgps_timeout_t::get_timeout, 30u)}},
    {"PRDGPSTIMEOUT query of a source",
     made<build_pr_dgps_timeout_t>([](auto &b) {
         // The earlier source and its 30 must both go. A leftover number would turn the question
         // into a new timeout for RTCM1.
         b.set_timeout(msg_t::corr_name_waas_egnos, 30);
         b.set_query(msg_t::corr_name_rtcm1);
     }),
     "PRDGPSTIMEOUT",
     "RTCM1",
     {fails(&msg_pr_dgps_timeout_t::get_timeout)}},
    {"PRODUCTINFO", fresh<build_product_info_t>(), "PRODUCTINFO", "", {}},
    {"PROFILE fresh", fresh<build_profile_t>(), "PROFILE", "", {}},
    {"PROFILE save as without a name",
     made<build_profile_t>([](auto &b) { b.set_save_as(""); }),
     "PROFILE",
     "SAVEAS",
     {}},
    {"PROFILE save as",
     made<build_profile_t>([](auto &b) { b.set_save_as("Site 4"); }),
     "PROFILE",
     "SAVEAS,\"Site 4\"",
     {}},
    {"PROFILE list after a delete",
     made<build_profile_t>(
         [](auto &b) {
             // The listing takes no profile name, so the one given for the deletion has to
             // disappear along with the word DELETE.
             b.set_delete("old");
             b.set_list_all();
         }),
     "PROFILE",
     "LISTALL",
     {}},
    {"PROFILE delete",
     made<build_profile_t>([](auto &b) { b.set_delete("old"); }),
     "PROFILE",
     "DELETE,\"old\"",
     {}},
    {"PROFILE output",
     made<build_profile_t>([](auto &b) { b.set_output("Site 4"); }),
     "PROFILE",
     "OUTPUT,\"Site 4\"",
     {}},
    {"PROFILE others",
     made<build_profile_t>(
         [](auto &b) {
             // As with the listing, the last request wins and the quoted name of the earlier one
             // is not carried over. The commands that do take a name add it in quotes, and
             // "SAVEAS" without a name is sent as the bare word.
             b.set_output("Site 4");
             b.set_num_cmds();
         }),
     "PROFILE",
     "NUMCMDS",
     {}},
    {"PROFILE query",
     made<build_profile_t>(
         [](auto &b) {
             // A pending save is withdrawn by the query, so the frame has no contents and stores
             // nothing.
             b.set_save();
             b.set_query();
         }),
     "PROFILE",
     "",
     {}},
};

// ValuesIn copies the array into the test parameters; the copies still point to the builders
// created for the table.
INSTANTIATE_TEST_SUITE_P(middleCommands, commandBuilderTest, ::testing::ValuesIn(middleCommands));

// Commands RAPIDRECOVERY to WRAPPEDRTK.
const commandCase_t lastCommands[] = {
    {"RAPIDRECOVERY",
     made<build_rapid_recovery_t>([](auto &b) {
         // This command spells its switch as ENABLE and DISABLE, not ON and OFF, and its getter
         // still returns a plain bool. The figure alone keeps its leading comma, ",3".
         b.set_enabled(false);
         b.set_fom(3);
     }),
     "RAPIDRECOVERY",
     "DISABLE,3",
     {reads(&msg_rapid_recovery_t::get_enabled, false), reads(&msg_rapid_recovery_t::get_fom, 3u)}},
    {"RAPIDRECOVERY figure of merit alone",
     made<build_rapid_recovery_t>([](auto &b) { b.set_fom(3); }),
     "RAPIDRECOVERY",
     ",3",
     {reads(&msg_rapid_recovery_t::get_fom, 3u)}},
    {"REFNAME",
     made<build_ref_name_t>([](auto &b) { b.set_name("Base 1"); }),
     "REFNAME",
     "\"Base 1\"",
     {reads(&msg_ref_name_t::get_name, "Base 1")}},
    {"REFSTNPOS fresh", fresh<build_ref_stn_pos_t>(), "REFSTNPOS", "", {}},
    {"REFSTNPOS height alone",
     made<build_ref_stn_pos_t>([](auto &b) { b.set_height(10); }),
     "REFSTNPOS",
     ",,,,,,10.000000",
     {reads(&msg_ref_stn_pos_t::get_height, 10.0), fails(&msg_ref_stn_pos_t::get_lat)}},
    {"REFSTNPOS zero latitude has no sign",
     made<build_ref_stn_pos_t>([](auto &b) { b.set_lat(0.0); }),
     "REFSTNPOS",
     "0,0,0.000000,,,,",
     {readsAngle(&msg_ref_stn_pos_t::get_lat, 0.0)}},
    {"REFSTNPOS half a degree south",
     made<build_ref_stn_pos_t>([](auto &b) { b.set_lat(-0.5 * DEG); }),
     "REFSTNPOS",
     "-0,30,0.000000,,,,",
     {readsAngle(&msg_ref_stn_pos_t::get_lat, -0.5 * DEG)}},
    // Angles a hair below a whole minute: the seconds would print as 60.
    {"REFSTNPOS seconds carry into the minutes",
     made<build_ref_stn_pos_t>([](auto &b) { b.set_lat(10.25 * msg_t::PI / 180); }),
     "REFSTNPOS",
     "10,15,0.000000,,,,",
     {readsAngle(&msg_ref_stn_pos_t::get_lat, 10.25 * DEG)}},
    {"REFSTNPOS a third of a degree",
     made<build_ref_stn_pos_t>([](auto &b) { b.set_lon((1.0 / 3) * msg_t::PI / 180); }),
     "REFSTNPOS",
     ",,,0,20,0.000000,",
     {readsAngle(&msg_ref_stn_pos_t::get_lon, (1.0 / 3) * DEG)}},
    {"REFSTNPOS minutes carry into the degrees",
     made<build_ref_stn_pos_t>([](auto &b) { b.set_lon(-(45.0 - 1e-12) * DEG); }),
     "REFSTNPOS",
     ",,,-45,0,0.000000,",
     {readsAngle(&msg_ref_stn_pos_t::get_lon, -45.0 * DEG)}},
    {"REFSTNPOS everything",
     made<build_ref_stn_pos_t>([](auto &b) {
         // The minus covers the whole angle but appears on the degrees alone. The size is split
         // downwards: 36.841736 degrees leave 0.841736 * 60 = 50.504167 minutes, and the rest
         // times 60 gives 30.25 seconds. For half a degree south the degrees are zero, so the text
         // has to be "-0" to keep the sign.
         b.set_lat(-(36.0 + 50.0 / 60 + 30.25 / 3600) * DEG);
         // The longitude takes fields 3 to 5 and the height field 6. When an angle is not set, its
         // three fields stay empty and keep their commas, so a height alone follows six of them.
         b.set_lon((174.0 + 45.0 / 60 + 48.0 / 3600) * DEG);
         b.set_height(73.25);
     }),
     "REFSTNPOS",
     "-36,50,30.250000,174,45,48.000000,73.250000",
     {readsAngle(&msg_ref_stn_pos_t::get_lat, -(36.0 + 50.0 / 60 + 30.25 / 3600) * DEG),
      readsAngle(&msg_ref_stn_pos_t::get_lon, (174.0 + 45.0 / 60 + 48.0 / 3600) * DEG),
      reads(&msg_ref_stn_pos_t::get_height, 73.25)}},
    {"RTKFIXMODE",
     made<build_rtk_fix_mode_t>([](auto &b) { b.set_mode(msg_rtk_fix_mode_t::mode_fixed); }),
     "RTKFIXMODE",
     "FIXED",
     {reads(&msg_rtk_fix_mode_t::get_mode, "FIXED")}},
    {"RTKFLOATTIMEOUT",
     made<build_rtk_float_timeout_t>([](auto &b) { b.set_timeout(600); }),
     "RTKFLOATTIMEOUT",
     "600",
     {reads(&msg_rtk_float_timeout_t::get_timeout, 600u)}},
    {"RTKMODE rover",
     made<build_rtk_mode_t>([](auto &b) { b.set_rover(msg_rtk_mode_t::rover_rtcmv3); }),
     "RTKMODE",
     "ROVER,RTCMV3,,,,",
     {reads(&msg_rtk_mode_t::get_mode, "ROVER"), reads(&msg_rtk_mode_t::get_rover_type, "RTCMV3")}},
    {"RTKMODE rover then base",
     made<build_rtk_mode_t>([](auto &b) {
         // Becoming a base clears the rover type but keeps the field, so five commas remain. The
         // view then reads the type as an empty string and reports success.
         b.set_rover(msg_rtk_mode_t::rover_rtcmv3);
         b.set_base(msg_rtk_mode_t::mode_base_rtcm1004);
     }),
     "RTKMODE",
     "BASERTCM1004,,,,,",
     {reads(&msg_rtk_mode_t::get_mode, "BASERTCM1004"), reads(&msg_rtk_mode_t::get_rover_type, "")}},
    {"RTKMODE everything",
     made<build_rtk_mode_t>([](auto &b) {
         // Six fields in the order of these calls. The rover setter writes two of them at once,
         // the word "ROVER" and the type.
         b.set_rover(msg_rtk_mode_t::rover_cmr_plus);
         b.set_id(12);
         b.set_port(msg_t::port_name_eth2);
         b.set_dynamic(msg_rtk_mode_t::base_static);
         b.set_auto_schedule(msg_rtk_mode_t::base_auto);
     }),
     "RTKMODE",
     "ROVER,CMR+,12,ETH2,STATIC,AUTO",
     {reads(&msg_rtk_mode_t::get_rover_type, "CMR+"), reads(&msg_rtk_mode_t::get_id, 12u),
      reads(&msg_rtk_mode_t::get_port, "ETH2"), reads(&msg_rtk_mode_t::get_dynamic, "STATIC"),
      reads(&msg_rtk_mode_t::get_auto_schedule, "AUTO")}},
    {"RTKMULTIPATH",
     made<build_rtk_multipath_t>([](auto &b) { b.set_mode(msg_rtk_multipath_t::mode_urban); }),
     "RTKMULTIPATH",
     "URBANCANYON",
     {reads(&msg_rtk_multipath_t::get_mode, "URBANCANYON")}},
    {"RTKTIMEOUT",
     made<build_rtk_timeout_t>([](auto &b) { b.set_timeout(20); }),
     "RTKTIMEOUT",
     "20.000000",
     {reads(&msg_rtk_timeout_t::get_timeout, 20.0)}},
    {"SBASLIST one id",
     made<build_sbas_list_t>([](auto &b) { b.set_id(120, 2); }),
     "SBASLIST",
     ",,,120,",
     {reads(&msg_sbas_list_t::get_mode, ""),
      [](const msg_t &msg) {
          // Index 2 is the third id, which lies in field 3 because the mode comes first, hence
          // ",,,120,". The four ids have indexes 0 to 3; setting index 4 is ignored and leaves the
          // command empty.
          unsigned id = 0;
          EXPECT_TRUE(msg_sbas_list_t(msg).get_id(id, 2));
          EXPECT_EQ(id, 120u);
      }}},
    {"SBASLIST index out of range",
     made<build_sbas_list_t>([](auto &b) { b.set_id(120, 4); }),
     "SBASLIST",
     "",
     {}},
    {"SBASLIST user list",
     made<build_sbas_list_t>([](auto &b) {
         // False selects the user list. The two ids fill the first two places, and the other two
         // stay as empty fields behind them.
         b.set_default_mode(false);
         b.set_id(129, 0);
         b.set_id(133, 1);
     }),
     "SBASLIST",
     "USER,129,133,,",
     {reads(&msg_sbas_list_t::get_mode, "USER")}},
    {"SELFSURVEY fresh", fresh<build_self_survey_t>(), "SELFSURVEY", "", {}},
    {"SELFSURVEY start",
     made<build_self_survey_t>([](auto &b) { b.set_start(1, 3600); }),
     "SELFSURVEY",
     "START,1,3600",
     {reads(&msg_self_survey_t::get_operation, "START"), reads(&msg_self_survey_t::get_slot, 1u),
      reads(&msg_self_survey_t::get_seconds, 3600u)}},
    {"SELFSURVEY start then stop",
     made<build_self_survey_t>([](auto &b) {
         // Stopping drops the slot and the duration of the start, so a receiver cannot take the
         // old 1 and 3600 as arguments of "STOP".
         b.set_start(1, 3600);
         b.set_stop();
     }),
     "SELFSURVEY",
     "STOP",
     {fails(&msg_self_survey_t::get_slot)}},
    {"SELFSURVEY quick start",
     made<build_self_survey_t>([](auto &b) { b.set_quick_start(); }),
     "SELFSURVEY",
     "QUICK-START",
     {}},
    {"SELFSURVEY cancel",
     made<build_self_survey_t>([](auto &b) { b.set_cancel(); }),
     "SELFSURVEY",
     "CANCEL",
     {}},
    {"SERIALMODE",
     made<build_serial_mode_t>([](auto &b) {
         // The mode is sent first and the port second.
         b.set_mode(msg_serial_mode_t::mode_rs422);
         b.set_port(2);
     }),
     "SERIALMODE",
     "RS422,2",
     {reads(&msg_serial_mode_t::get_mode, "RS422"), reads(&msg_serial_mode_t::get_port, 2u)}},
    {"SETL1RTK",
     made<build_set_l1_rtk_t>([](auto &b) { b.set_state(true); }),
     "SETL1RTK",
     "ON",
     {reads(&msg_set_l1_rtk_t::get_state, true)}},
    {"SETSFALMSWITCHMODE minutes without hours",
     made<build_set_sf_alm_switch_mode_t>(
         [](auto &b) {
             // Minutes are held back until hours are set, because "MANUAL,30" would be read as
             // thirty hours. No empty field marks the gap.
             b.set_mode(msg_set_sf_alm_switch_mode_t::mode_manual);
             b.set_minutes(30);
         }),
     "SETSFALMSWITCHMODE",
     "MANUAL",
     {fails(&msg_set_sf_alm_switch_mode_t::get_hours)}},
    {"SETSFALMSWITCHMODE everything",
     made<build_set_sf_alm_switch_mode_t>(
         [](auto &b) {
             // With hours present both numbers follow the mode, and the minutes take their place
             // in the third field.
             b.set_mode(msg_set_sf_alm_switch_mode_t::mode_manual);
             b.set_hours(3);
             b.set_minutes(30);
         }),
     "SETSFALMSWITCHMODE",
     "MANUAL,3,30",
     {reads(&msg_set_sf_alm_switch_mode_t::get_hours, 3u),
      reads(&msg_set_sf_alm_switch_mode_t::get_minutes, 30u)}},
    {"SFALMENABLENEW", fresh<build_sf_alm_enable_new_t>(), "SFALMENABLENEW", "", {}},
    {"SFCORRSELECT",
     made<build_sf_corr_select_t>(
         [](auto &b) { b.set_selection(msg_sf_corr_select_t::selection_secondary); }),
     "SFCORRSELECT",
     "SECONDARY",
     {reads(&msg_sf_corr_select_t::get_selection, "SECONDARY")}},
    {"SFNETPRIORITY",
     made<build_sf_net_priority_t>([](auto &b) { b.set_priority(msg_sf_net_priority_t::priority_net2); }),
     "SFNETPRIORITY",
     "NET2",
     {reads(&msg_sf_net_priority_t::get_priority, "NET2")}},
    {"SHUTDOWN fresh", fresh<build_shutdown_t>(), "SHUTDOWN", "", {}},
    {"SHUTDOWN reboot with a delay",
     made<build_shutdown_t>(
         [](auto &b) {
             // The delay is the second field and does not depend on the command: set alone it is
             // sent as ",5".
             b.set_command(msg_shutdown_t::cmd_reboot);
             b.set_delay(5);
         }),
     "SHUTDOWN",
     "REBOOT,5",
     {}},
    {"SHUTDOWN delay alone", made<build_shutdown_t>([](auto &b) { b.set_delay(5); }), "SHUTDOWN", ",5", {}},
    {"SOLIDEARTHTIDE",
     made<build_solid_earth_tide_t>([](auto &b) { b.set_state(false); }),
     "SOLIDEARTHTIDE",
     "OFF",
     {reads(&msg_solid_earth_tide_t::get_state, false)}},
    {"STARFIREALTSAT mode alone",
     made<build_starfire_alt_sat_t>([](auto &b) { b.set_mode(msg_starfire_alt_sat_t::mode_auto); }),
     "STARFIREALTSAT",
     "",
     {}},
    {"STARFIREALTSAT on with a mode",
     made<build_starfire_alt_sat_t>(
         [](auto &b) {
             // Switching on takes the satellite id, which is signed, so -3 must come back as it
             // is. The mode is the third field and is sent after a state; set alone it gives empty
             // contents.
             b.set_on(-3);
             b.set_mode(msg_starfire_alt_sat_t::mode_manual);
         }),
     "STARFIREALTSAT",
     "ON,-3,MANUAL",
     {reads(&msg_starfire_alt_sat_t::get_state, true), reads(&msg_starfire_alt_sat_t::get_sat_id, -3),
      reads(&msg_starfire_alt_sat_t::get_mode, "MANUAL")}},
    {"STARFIREALTSAT off",
     made<build_starfire_alt_sat_t>(
         [](auto &b) {
             // Switching off discards the satellite id, which leaves the bare word without commas.
             b.set_on(643);
             b.set_off();
         }),
     "STARFIREALTSAT",
     "OFF",
     {reads(&msg_starfire_alt_sat_t::get_state, false)}},
    {"STARFIREMODE",
     made<build_starfire_mode_t>([](auto &b) { b.set_mode(msg_starfire_mode_t::mode_gnss); }),
     "STARFIREMODE",
     "GNSS",
     {reads(&msg_starfire_mode_t::get_mode, "GNSS")}},
    {"STDDEVMODE",
     made<build_std_dev_mode_t>([](auto &b) { b.set_mode(msg_std_dev_mode_t::mode_smooth); }),
     "STDDEVMODE",
     "SMOOTH",
     {reads(&msg_std_dev_mode_t::get_mode, "SMOOTH")}},
    {"UPTIME fresh", fresh<build_uptime_t>(), "UPTIME", "", {}},
    {"UPTIME reset", made<build_uptime_t>([](auto &b) { b.set_reset(); }), "UPTIME", "RESET", {}},
    {"USBMODE submode alone",
     made<build_usb_mode_t>([](auto &b) { b.set_submode(msg_usb_mode_t::submode_mass_storage); }),
     "USBMODE",
     ",MASSSTORAGE",
     {reads(&msg_usb_mode_t::get_submode, "MASSSTORAGE")}},
    {"USBMODE mode and submode",
     made<build_usb_mode_t>(
         [](auto &b) {
             // The mode precedes the submode. A submode alone is sent behind a comma, so that it
             // is not taken for a mode.
             b.set_mode(msg_usb_mode_t::mode_device);
             b.set_submode(msg_usb_mode_t::submode_com_port);
         }),
     "USBMODE",
     "DEVICE,COMPORT",
     {reads(&msg_usb_mode_t::get_mode, "DEVICE"), reads(&msg_usb_mode_t::get_submode, "COMPORT")}},
    {"USBMODE query",
     made<build_usb_mode_t>(
         [](auto &b) {
             // The query removes the mode chosen before it and leaves no commas.
             b.set_mode(msg_usb_mode_t::mode_host);
             b.set_query();
         }),
     "USBMODE",
     "",
     {}},
    {"USEPROFILE",
     made<build_use_profile_t>([](auto &b) { b.set_name(msg_use_profile_t::name_all); }),
     "USEPROFILE",
     "\"ALL\"",
     {reads(&msg_use_profile_t::get_name, "ALL")}},
    {"VERSION",
     made<build_version_t>([](auto &b) { b.set_component(msg_version_t::component_nav); }),
     "VERSION",
     "NAV",
     {reads(&msg_version_t::get_component, "NAV")}},
    {"WARMSTART", fresh<build_warm_start_t>(), "WARMSTART", "", {}},
    {"WEBCONTROL fresh", fresh<build_web_control_t>(), "WEBCONTROL", "", {}},
    {"WEBCONTROL disabled",
     made<build_web_control_t>([](auto &b) { b.set_enabled(false); }),
     "WEBCONTROL",
     "DISABLE",
     {reads(&msg_web_control_t::get_enabled, false)}},
    {"WEBCONTROL source alone",
     made<build_web_control_t>([](auto &b) { b.set_source(msg_web_control_t::source_oem); }),
     "WEBCONTROL",
     ",OEM",
     {reads(&msg_web_control_t::get_source, "OEM")}},
    {"WEBCONTROL query",
     made<build_web_control_t>(
         [](auto &b) {
             // The query withdraws the switch, but a source set after it still goes out in second
             // place. The order matters here: what is asked about is chosen after the query is
             // requested.
             b.set_enabled(false);
             b.set_query();
             b.set_source(msg_web_control_t::source_nct);
         }),
     "WEBCONTROL",
     ",NCT",
     {}},
    {"WEBCONTROL enabled with a source",
     made<build_web_control_t>(
         [](auto &b) {
             // With a state given, the source follows it after one comma. The word is ENABLE, the
             // counterpart of the DISABLE sent when the switch is false.
             b.set_enabled(true);
             b.set_source(msg_web_control_t::source_nct);
         }),
     "WEBCONTROL",
     "ENABLE,NCT",
     {reads(&msg_web_control_t::get_enabled, true), reads(&msg_web_control_t::get_source, "NCT")}},
    {"WEBUSERS without a function",
     made<build_web_users_t>([](auto &b) { b.set_username("bob"); }),
     "WEBUSERS",
     "",
     {}},
    {"WEBUSERS everything",
     made<build_web_users_t>(
         [](auto &b) {
             // The function comes first and the rest depends on it: a user name without one gives
             // empty contents. User name and password are quoted, while the function and the level
             // are bare words.
             b.set_function(msg_web_users_t::function_add);
             b.set_username("bob");
             b.set_password("secret");
             b.set_level(msg_web_users_t::level_tech);
         }),
     "WEBUSERS",
     "ADD,\"bob\",\"secret\",TECH",
     {}},
    {"WEBUSERS function and user name",
     made<build_web_users_t>(
         [](auto &b) {
             // The missing password leaves an empty field, but the comma of the level is not
             // written, so the text ends after the second comma.
             b.set_function(msg_web_users_t::function_remove);
             b.set_username("bob");
         }),
     "WEBUSERS",
     "REMOVE,\"bob\",",
     {}},
    {"WIFICLIENT everything",
     made<build_wifi_client_t>(
         [](auto &b) {
             // The action is read back with get_response, which returns the first field. The
             // passkey adds its comma just when it is set, so a network name alone ends with its
             // closing quote.
             b.set_action(msg_wifi_client_t::action_add);
             b.set_ssid("Home Net");
             b.set_passkey("pw");
         }),
     "WIFICLIENT",
     "ADD,\"Home Net\",\"pw\"",
     {reads(&msg_wifi_client_t::get_response, "ADD")}},
    {"WIFICLIENT network name alone",
     made<build_wifi_client_t>([](auto &b) { b.set_ssid("Home Net"); }),
     "WIFICLIENT",
     ",\"Home Net\"",
     {}},
    {"WIFICONFIG automatic",
     made<build_wifi_config_t>([](auto &b) { b.set_auto(); }),
     "WIFICONFIG",
     "AUTO",
     {reads(&msg_wifi_config_t::get_mode, "AUTO")}},
    {"WIFICONFIG manual",
     made<build_wifi_config_t>(
         [](auto &b) { b.set_manual("10.1.1.5", "255.0.0.0", "10.0.0.1", "1.1.1.1", ""); }),
     "WIFICONFIG",
     "MANUAL,10.1.1.5,255.0.0.0,10.0.0.1,1.1.1.1,",
     {reads(&msg_wifi_config_t::get_ip_address, 0x0A010105u),
      reads(&msg_wifi_config_t::get_gateway, 0x0A000001u), reads(&msg_wifi_config_t::get_dns1, 0x01010101u)}},
    {"WIFICONTROL disabled with a role",
     made<build_wifi_control_t>(
         [](auto &b) {
             // A role has no place in a disabled state and is dropped, although it was set last.
             // The getter of the role then fails and does not return an empty text.
             b.set_state(msg_wifi_control_t::state_disable);
             b.set_role(msg_wifi_control_t::role_client);
         }),
     "WIFICONTROL",
     "DISABLE",
     {reads(&msg_wifi_control_t::get_state, "DISABLE"), fails(&msg_wifi_control_t::get_role)}},
    {"WIFICONTROL enabled with a band",
     made<build_wifi_control_t>(
         [](auto &b) {
             // The band is third, so the unset role leaves an empty field between the two commas,
             // "ENABLE,,5.0". The band is text, not a number.
             b.set_state(msg_wifi_control_t::state_enable);
             b.set_band(msg_wifi_control_t::band_5);
         }),
     "WIFICONTROL",
     "ENABLE,,5.0",
     {reads(&msg_wifi_control_t::get_band, "5.0")}},
    {"WIFICONTROL everything",
     made<build_wifi_control_t>(
         [](auto &b) {
             // With the state enabled, both the role and the band are sent. Without any state the
             // role is withheld and the contents are empty.
             b.set_state(msg_wifi_control_t::state_enable);
             b.set_role(msg_wifi_control_t::role_ap);
             b.set_band(msg_wifi_control_t::band_2_4);
         }),
     "WIFICONTROL",
     "ENABLE,ACCESSPOINT,2.4",
     {reads(&msg_wifi_control_t::get_state, "ENABLE"), reads(&msg_wifi_control_t::get_role, "ACCESSPOINT"),
      reads(&msg_wifi_control_t::get_band, "2.4")}},
    {"WIFICONTROL role without a state",
     made<build_wifi_control_t>([](auto &b) { b.set_role(msg_wifi_control_t::role_ap); }),
     "WIFICONTROL",
     "",
     {}},
    {"WIFIPASSKEY",
     made<build_wifi_passkey_t>(
         [](auto &b) {
             // The type is a bare word and the passkey is quoted, which keeps the space in it.
             // Without a type the comma still stands before the passkey.
             b.set_type(msg_t::wifi_security_wpa2);
             b.set_passkey("pass word");
         }),
     "WIFIPASSKEY",
     "WPA2,\"pass word\"",
     {reads(&msg_wifi_passkey_t::get_type, "WPA2"), reads(&msg_wifi_passkey_t::get_passkey, "pass word")}},
    {"WIFIPASSKEY passkey alone",
     made<build_wifi_passkey_t>([](auto &b) { b.set_passkey("pw"); }),
     "WIFIPASSKEY",
     ",\"pw\"",
     {}},
    {"WIFIVERSION", fresh<build_wifi_version_t>(), "WIFIVERSION", "", {}},
    {"WRAPPEDRTK port alone",
     made<build_wrapped_rtk_t>([](auto &b) { b.set_port(msg_t::port_name_com2); }),
     "WRAPPEDRTK",
     "",
     {}},
    {"WRAPPEDRTK state and port",
     made<build_wrapped_rtk_t>(
         [](auto &b) {
             // The port is sent just after a state and is dropped without one. Its constant goes
             // out as "2", so the text carries the bare digit.
             b.set_state(msg_wrapped_rtk_t::state_set);
             b.set_port(msg_t::port_name_com2);
         }),
     "WRAPPEDRTK",
     "SET,2",
     {reads(&msg_wrapped_rtk_t::get_state, "SET"), reads(&msg_wrapped_rtk_t::get_port, "2")}},
};

// A case added to this table needs no other registration; the parameterised test picks it up by
// its place in the array.
INSTANTIATE_TEST_SUITE_P(lastCommands, commandBuilderTest, ::testing::ValuesIn(lastCommands));

// Builds into a buffer of its own and returns the frame as text. A failed build has length zero
// and gives an empty string, so the tests below can compare refusals and frames alike. The 256
// bytes have to hold the longest frame they expect.
std::string built(msg_builder_t &builder)
{
    std::vector<unsigned char> buffer(256, 0xA5);
    const unsigned length = builder.build(buffer.data(), static_cast<unsigned>(buffer.size()));
    return std::string(buffer.begin(), buffer.begin() + length);
}

TEST(commandBuilderCopies, listCopyKeepsItsOwnEntries)
{
    // Held by pointer so that the original can be destroyed while the copy is still in use.
    auto original = std::make_unique<build_nav_meas_use_t>();
    original->add_block(msg_nav_meas_use_t::meas_l1, true);
    original->add_block(msg_nav_meas_use_t::meas_l5, false);
    build_nav_meas_use_t copy(*original);

    // Emptying the original's list must not reach the copy, which still sends its two entries. If
    // both used the same storage, this call would empty them both.
    original->set_query();
    EXPECT_EQ(built(*original), "[NAVMEASUSE]\r\n");
    EXPECT_EQ(built(copy), "[NAVMEASUSE]L1,ON,L5,OFF\r\n");

    original->add_block(msg_nav_meas_use_t::meas_glonass, true);
    // The original goes away with an entry that the copy never had. Appending to the copy
    // afterwards shows that its list is its own: GLONASS is absent and E1B follows the two copied
    // entries.
    original.reset();
    copy.add_block(msg_nav_meas_use_t::meas_e1b, true);
    EXPECT_EQ(built(copy), "[NAVMEASUSE]L1,ON,L5,OFF,E1B,ON\r\n");
}

TEST(commandBuilderCopies, copyAndAssignmentTakeTheValues)
{
    build_ntrip_config_t original;
    original.set_host("caster");
    original.set_port(2101);
    // The checksum setting is part of what a copy has to take over, because the frames compared
    // below include it.
    original.use_checksum(true);
    const std::string frame = built(original);
    // Without this check two failed builds would count as equal, since both give an empty text.
    ASSERT_FALSE(frame.empty());

    build_ntrip_config_t copy(original);
    build_ntrip_config_t assigned;
    // Gives the target a value that the source lacks. The assignment has to clear it, or the
    // device would show up in the frame.
    assigned.set_device(msg_ntrip_config_t::device_wifi);
    assigned = original;
    // Changing the original after both copies were made proves that neither depends on it any
    // more.
    original.set_query();
    EXPECT_EQ(built(copy), frame);
    EXPECT_EQ(built(assigned), frame);
}

// Texts go out as given, but a value that would end the command or its
// quoted field early is refused rather than sent.
TEST(commandBuilderTexts, refusesTextThatWouldBreakTheCommand)
{
    // Declared before the builders that receive its address, so it is destroyed after them.
    builderClient_t client;
    build_ref_name_t name(&client);
    // This text is sent in quotes, so an inner quote would close the field early. The build then
    // returns no bytes at all and not a shortened text.
    name.set_name("say \"hi\"");
    EXPECT_EQ(built(name), "");
    build_output_t output(&client);
    // A line end inside the value would finish the command, and the rest would arrive as a second
    // command.
    output.set_msg("NMEAGGA\r\n[RESET]");
    EXPECT_EQ(built(output), "");
    // Each refusal reports one event, and the comparison also fixes their order and that nothing
    // else was reported.
    EXPECT_EQ(client.events, (std::vector<std::string>{"invalid_text 82", "invalid_text 64"}));

    build_wifi_passkey_t passkey(&client);
    passkey.set_passkey("a,b");
    // A comma is accepted in a quoted value because the quotes hold the field together, just as in
    // the NTRIPCONFIG password.
    EXPECT_EQ(built(passkey), "[WIFIPASSKEY],\"a,b\"\r\n");
}

TEST(commandBuilderTexts, contentsThatDoNotFitFail)
{
    builderClient_t client;
    build_datum_t datum(&client);
    datum.set_datum(msg_datum_t::datum_user);
    // The contents alone take 155 characters: 29 up to the ellipsoid and 14 times 9 for the rest.
    // With the name in brackets and the line end the frame needs 164 bytes, far more than these
    // 64.
    std::vector<unsigned char> buffer(64, 0xA5);
    // A frame that does not fit gives length zero and one event, so a caller is not handed part of
    // a command as if it were complete.
    EXPECT_EQ(datum.build(buffer.data(), static_cast<unsigned>(buffer.size())), 0u);
    EXPECT_EQ(client.events, std::vector<std::string>{"buffer_too_small 24"});
}

} // namespace
