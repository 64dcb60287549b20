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

constexpr double DEG = msg_t::PI / 180.0;

// Reads a frame back through the view of its message.
using readBack_t = std::function<void(const msg_t &)>;

// One command: the builder with its setters applied, the message name and the
// contents between "]" and CR LF, and what the message's view must read.
struct commandCase_t {
    std::string label;
    std::shared_ptr<msg_builder_t> builder;
    std::string name;
    std::string contents;
    std::vector<readBack_t> reads;
};

std::ostream &operator<<(std::ostream &os, const commandCase_t &c)
{
    return os << c.label;
}

// A builder of type B after the given setters.
template <typename B, typename F>
std::shared_ptr<msg_builder_t> made(F setters)
{
    auto builder = std::make_shared<B>();
    setters(*builder);
    return builder;
}

template <typename B>
std::shared_ptr<msg_builder_t> fresh()
{
    return std::make_shared<B>();
}

// The view's getter must succeed with the expected value.
template <typename View, typename T, typename U>
readBack_t reads(bool (View::*getter)(T &) const, U expected)
{
    return [getter, expected](const msg_t &msg) {
        const View view(msg);
        T value{};
        ASSERT_TRUE((view.*getter)(value));
        EXPECT_EQ(value, T(expected));
    };
}

// The view's getter must fail: the field is left empty.
template <typename View, typename T>
readBack_t fails(bool (View::*getter)(T &) const)
{
    return [getter](const msg_t &msg) {
        const View view(msg);
        T value{};
        EXPECT_FALSE((view.*getter)(value));
    };
}

// A getter of an angle in radians, which the text carries to six decimals of a second.
template <typename View>
readBack_t readsAngle(bool (View::*getter)(double &) const, double expected)
{
    return [getter, expected](const msg_t &msg) {
        const View view(msg);
        double value = 0;
        ASSERT_TRUE((view.*getter)(value));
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
    std::vector<unsigned char> buffer(512, 0xA5);
    const unsigned length = c.builder->build(buffer.data(), static_cast<unsigned>(buffer.size()));
    EXPECT_EQ(std::string(buffer.begin(), buffer.begin() + length), "[" + c.name + "]" + c.contents + "\r\n");

    // With its CRC the frame passes the decoder as the named message, and the
    // view reads the values that were set.
    c.builder->use_checksum(true);
    const unsigned withCrc = c.builder->build(buffer.data(), static_cast<unsigned>(buffer.size()));
    c.builder->use_checksum(false);
    ASSERT_EQ(withCrc, length + 5);
    msg_t msg;
    ASSERT_EQ(msg.decode(buffer.data(), withCrc, 0, nullptr), withCrc);
    EXPECT_EQ(msg.msg_id(), msg_t::name_to_id(c.name));
    EXPECT_EQ(std::string(reinterpret_cast<const char *>(msg.body()), msg.body_len()), c.contents);
    for (const readBack_t &read : c.reads)
        read(msg);
}

std::string userDatumZeros()
{
    std::string text = "USERDATUM,0.000000,0,0.000000";
    for (int i = 0; i < 14; ++i)
        text += ",0.000000";
    return text;
}

// Commands 1PPS to FORCETALKERID.
const commandCase_t firstCommands[] = {
    {"1PPS fresh", fresh<build_1pps_t>(), "1PPS", "", {}},
    {"1PPS nanosecond delay alone", made<build_1pps_t>([](auto &b) { b.set_delay_ns(5); }), "1PPS", ",,,,5",
     {reads(&msg_1pps_t::get_delay_ns, 5u), fails(&msg_1pps_t::get_width)}},
    {"1PPS polarity alone", made<build_1pps_t>([](auto &b) { b.set_positive(false); }), "1PPS", "NEGATIVE,,,,",
     {reads(&msg_1pps_t::get_positive, false)}},
    {"1PPS everything",
     made<build_1pps_t>([](auto &b) {
         b.set_positive(true);
         b.set_width(100);
         b.set_interval(1000);
         b.set_delay_ms(2);
         b.set_delay_ns(5);
     }),
     "1PPS", "POSITIVE,100,1000,2,5",
     {reads(&msg_1pps_t::get_positive, true), reads(&msg_1pps_t::get_width, 100u),
      reads(&msg_1pps_t::get_interval, 1000u), reads(&msg_1pps_t::get_delay_ms, 2u)}},
    {"1PPS query after values",
     made<build_1pps_t>([](auto &b) {
         b.set_width(100);
         b.set_query();
     }),
     "1PPS", "", {}},
    {"2DNAVMODE mode and height",
     made<build_2dnavmode_t>([](auto &b) {
         b.set_mode(msg_2dnavmode_t::mode_always);
         b.set_height(10.5);
     }),
     "2DNAVMODE", "ALWAYS,10.500000",
     {reads(&msg_2dnavmode_t::get_mode, "ALWAYS"), reads(&msg_2dnavmode_t::get_height, 10.5)}},
    {"2DNAVMODE height alone", made<build_2dnavmode_t>([](auto &b) { b.set_height(-2.25); }), "2DNAVMODE",
     ",-2.250000", {reads(&msg_2dnavmode_t::get_height, -2.25)}},
    {"3RDPARTYRTKGLONASS state alone",
     made<build_3rd_party_rtk_glonass_t>([](auto &b) { b.set_state(msg_3rd_party_rtk_glonass_t::state_auto); }),
     "3RDPARTYRTKGLONASS", "AUTO,", {reads(&msg_3rd_party_rtk_glonass_t::get_state, "AUTO")}},
    {"3RDPARTYRTKGLONASS bias alone", made<build_3rd_party_rtk_glonass_t>([](auto &b) { b.set_bias(2.0f); }),
     "3RDPARTYRTKGLONASS", ",,2.000000", {reads(&msg_3rd_party_rtk_glonass_t::get_bias, 2.0f)}},
    {"3RDPARTYRTKGLONASS everything",
     made<build_3rd_party_rtk_glonass_t>([](auto &b) {
         b.set_state(msg_3rd_party_rtk_glonass_t::state_auto);
         b.set_type(msg_3rd_party_rtk_glonass_t::type_tri);
         b.set_bias(-1.25f);
     }),
     "3RDPARTYRTKGLONASS", "AUTO,TRI,-1.250000",
     {reads(&msg_3rd_party_rtk_glonass_t::get_type, "TRI"), reads(&msg_3rd_party_rtk_glonass_t::get_bias, -1.25f)}},
    {"3RDPARTYRTKX", made<build_3rd_party_rtk_x_t>([](auto &b) { b.set_state(true); }), "3RDPARTYRTKX", "ON",
     {reads(&msg_3rd_party_rtk_x_t::get_state, true)}},
    {"ANTALIGN angle alone", made<build_ant_align_t>([](auto &b) { b.set_user_angle(12.5f); }), "ANTALIGN",
     ",12.500000", {reads(&msg_ant_align_t::get_user_angle, 12.5f)}},
    {"ANTALIGN axis and angle",
     made<build_ant_align_t>([](auto &b) {
         b.set_axis(msg_ant_align_t::axis_user);
         b.set_user_angle(12.5f);
     }),
     "ANTALIGN", "USER,12.500000", {reads(&msg_ant_align_t::get_axis, "USER")}},
    {"DUALANTENNAMODE", made<build_ant_dual_mode_t>([](auto &b) { b.set_mode(msg_ant_dual_mode_t::mode_sfonly); }),
     "DUALANTENNAMODE", "SFONLY", {reads(&msg_ant_dual_mode_t::get_mode, "SFONLY")}},
    {"DUALANTENNAMODE query",
     made<build_ant_dual_mode_t>([](auto &b) {
         b.set_mode(msg_ant_dual_mode_t::mode_sfonly);
         b.set_query();
     }),
     "DUALANTENNAMODE", "", {}},
    // The height position carries the height that was set, and stays empty
    // without one, so the receiver never reads a height of zero.
    {"ANTENNAHEIGHT first state and slant range",
     made<build_ant_height_t>([](auto &b) {
         b.set_state(false, true);
         b.set_slant_range(false, 1.5);
     }),
     "ANTENNAHEIGHT", "ON,,1.500000,,,,,",
     {[](const msg_t &msg) {
         const msg_ant_height_t view(msg);
         bool state = false;
         double value = 0;
         EXPECT_TRUE(view.get_state(false, state));
         EXPECT_TRUE(state);
         EXPECT_TRUE(view.get_slant_range(false, value));
         EXPECT_EQ(value, 1.5);
         EXPECT_FALSE(view.get_height(false, value));
         EXPECT_FALSE(view.get_height(true, value));
     }}},
    {"ANTENNAHEIGHT both antennas",
     made<build_ant_height_t>([](auto &b) {
         b.set_height(false, 1.75);
         b.set_radius(false, 0.125);
         b.set_state(true, false);
         b.set_height(true, 2.25);
     }),
     "ANTENNAHEIGHT", ",1.750000,,0.125000,OFF,2.250000,,",
     {[](const msg_t &msg) {
         const msg_ant_height_t view(msg);
         double first = 0, second = 0, radius = 0;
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
         b.set_name(false, "ANT A");
         b.set_serial(false, "123");
         b.set_setup_id(false, 4);
         b.set_setup_id(true, 7);
     }),
     "ANTENNAINFO", "\"ANT A\",\"123\",4,,,7",
     {[](const msg_t &msg) {
         const msg_ant_info_t view(msg);
         std::string name, serial;
         unsigned id = 0;
         EXPECT_TRUE(view.get_name(false, name));
         EXPECT_TRUE(view.get_serial(false, serial));
         EXPECT_TRUE(view.get_setup_id(true, id));
         EXPECT_EQ(name, "ANT A");
         EXPECT_EQ(serial, "123");
         EXPECT_EQ(id, 7u);
     }}},
    {"ANTLIST", fresh<build_ant_list_t>(), "ANTLIST", "", {}},
    {"ANTREMOTE fresh", fresh<build_ant_remote_t>(), "ANTREMOTE", "", {}},
    {"ANTREMOTE manual", made<build_ant_remote_t>([](auto &b) { b.set_manual("ZEPHYR 2"); }), "ANTREMOTE",
     "MANUAL,\"ZEPHYR 2\"",
     {reads(&msg_ant_remote_t::get_mode, "MANUAL"), reads(&msg_ant_remote_t::get_name, "ZEPHYR 2")}},
    {"ANTREMOTE manual then auto",
     made<build_ant_remote_t>([](auto &b) {
         b.set_manual("ZEPHYR 2");
         b.set_auto();
     }),
     "ANTREMOTE", "AUTO", {reads(&msg_ant_remote_t::get_mode, "AUTO"), fails(&msg_ant_remote_t::get_name)}},
    {"AUTOSCHEDULEDTM", made<build_auto_schedule_dtm_t>([](auto &b) { b.set_state(false); }), "AUTOSCHEDULEDTM",
     "OFF", {reads(&msg_auto_schedule_dtm_t::get_state, false)}},
    {"BOOTLOADA command and action",
     made<build_bootload_a_t>([](auto &b) {
         b.set_command(msg_bootload_a_t::command_ping);
         b.set_action(msg_bootload_a_t::action_nav);
     }),
     "BOOTLOADA", "PING,,NAV",
     {reads(&msg_bootload_a_t::get_command, "PING"), reads(&msg_bootload_a_t::get_action, "NAV")}},
    {"BOOTLOADA cleared",
     made<build_bootload_a_t>([](auto &b) {
         b.set_target(msg_bootload_a_t::target_boot2);
         b.clear();
     }),
     "BOOTLOADA", "", {}},
    {"BTSET fresh", fresh<build_btset_t>(), "BTSET", "", {}},
    {"BTSET last setter wins",
     made<build_btset_t>([](auto &b) {
         b.set_pin("1234");
         b.set_state(true);
     }),
     "BTSET", "ON", {reads(&msg_btset_t::get_state, true)}},
    {"BTSET new pin", made<build_btset_t>([](auto &b) { b.set_pin("1234"); }), "BTSET", "SETPIN,\"1234\"", {}},
    {"BTSET pin query", made<build_btset_t>([](auto &b) { b.set_query_pin(); }), "BTSET", "PIN", {}},
    {"BTSET address query", made<build_btset_t>([](auto &b) { b.set_query_addr(); }), "BTSET", "ADDR", {}},
    {"BTSET keyword", made<build_btset_t>([](auto &b) { b.set_command(msg_btset_t::cmd_disconnect); }), "BTSET",
     "DISCONNECT", {}},
    {"BTSET back to the state query",
     made<build_btset_t>([](auto &b) {
         b.set_state(false);
         b.set_query_state();
     }),
     "BTSET", "", {}},
    {"COLDSTART", fresh<build_cold_start_t>(), "COLDSTART", "", {}},
    {"COLDSTART default almanac", made<build_cold_start_t>([](auto &b) { b.set_default_alm(true); }), "COLDSTART",
     "DEFAULTALM", {}},
    {"DATUM fresh", fresh<build_datum_t>(), "DATUM", "", {}},
    {"DATUM WGS84", made<build_datum_t>([](auto &b) { b.set_datum(msg_datum_t::datum_wgs84); }), "DATUM", "WGS84",
     {reads(&msg_datum_t::get_datum, "WGS84"), fails(&msg_datum_t::get_translation_scale)}},
    {"DATUM user datum unset values", made<build_datum_t>([](auto &b) { b.set_datum(msg_datum_t::datum_user); }),
     "DATUM", userDatumZeros(), {reads(&msg_datum_t::get_rotation_rate_scale, 0.0)}},
    {"DATUM user datum in lower case", made<build_datum_t>([](auto &b) { b.set_datum("userdatum"); }), "DATUM",
     "userdatum", {}},
    {"DATUM user datum values",
     made<build_datum_t>([](auto &b) {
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
     made<build_datum_t>([](auto &b) {
         b.set_datum(msg_datum_t::datum_user);
         b.set_translation(1, 2, 3);
         b.set_datum(msg_datum_t::datum_wgs84);
     }),
     "DATUM", "WGS84", {}},
    {"DEFINESFSAT",
     made<build_define_sf_sat_t>([](auto &b) {
         b.set_operation(msg_define_sf_sat_t::op_define);
         b.set_sat_id(643);
         b.set_frequency(1545.5f);
     }),
     "DEFINESFSAT", "DEFINE,643,1545.500000",
     {reads(&msg_define_sf_sat_t::get_defined, true), reads(&msg_define_sf_sat_t::get_sat_id, 643u),
      reads(&msg_define_sf_sat_t::get_frequency, 1545.5f)}},
    {"DEFINESFSAT satellite alone", made<build_define_sf_sat_t>([](auto &b) { b.set_sat_id(643); }),
     "DEFINESFSAT", ",643,", {}},
    {"DYNAMICS overall", made<build_dynamics_t>([](auto &b) { b.set_overall(msg_dynamics_t::mode_high); }),
     "DYNAMICS", "HIGH", {reads(&msg_dynamics_t::get_overall_mode, "HIGH"), fails(&msg_dynamics_t::get_vel_smooth)}},
    {"DYNAMICS user", made<build_dynamics_t>([](auto &b) { b.set_user("RTGA", "RTKB", true); }), "DYNAMICS",
     "USER,RTGA,RTKB,ON",
     {reads(&msg_dynamics_t::get_overall_mode, "USER"), reads(&msg_dynamics_t::get_vel_smooth, true)}},
    {"DYNAMICS user then overall",
     made<build_dynamics_t>([](auto &b) {
         b.set_user("RTGA", "RTKB", true);
         b.set_overall(msg_dynamics_t::mode_static);
     }),
     "DYNAMICS", "STATIC", {}},
    {"ENABLEGEOFENCE", made<build_enable_geofence_t>([](auto &b) { b.set_state(true); }), "ENABLEGEOFENCE", "ON",
     {reads(&msg_enable_geofence_t::get_state, true)}},
    {"ENABLERTCM2.3", made<build_enable_rtcm23_t>([](auto &b) { b.set_enabled(false); }), "ENABLERTCM2.3", "OFF",
     {reads(&msg_enable_rtcm23_t::get_enabled, false)}},
    {"ETHCONFIG fresh", fresh<build_ethconfig_t>(), "ETHCONFIG", "", {}},
    {"ETHCONFIG automatic", made<build_ethconfig_t>([](auto &b) { b.set_auto(); }), "ETHCONFIG", "AUTO",
     {reads(&msg_ethconfig_t::get_mode, "AUTO")}},
    {"ETHCONFIG manual",
     made<build_ethconfig_t>(
         [](auto &b) { b.set_manual("192.168.1.10", "255.255.255.0", "192.168.1.1", "8.8.8.8", "8.8.4.4"); }),
     "ETHCONFIG", "MANUAL,192.168.1.10,255.255.255.0,192.168.1.1,8.8.8.8,8.8.4.4",
     {reads(&msg_ethconfig_t::get_mode, "MANUAL"), reads(&msg_ethconfig_t::get_ip_address, 0xC0A8010Au),
      reads(&msg_ethconfig_t::get_netmask, 0xFFFFFF00u), reads(&msg_ethconfig_t::get_dns2, 0x08080404u)}},
    {"ETHCONFIG manual then query",
     made<build_ethconfig_t>([](auto &b) {
         b.set_manual("192.168.1.10", "255.255.255.0", "192.168.1.1", "8.8.8.8", "8.8.4.4");
         b.set_query();
     }),
     "ETHCONFIG", "", {}},
    {"ETHVCOM query",
     made<build_ethvcom_t>([](auto &b) {
         b.set_remote_port(5017);
         b.set_mode(msg_ethvcom_t::mode_udp1);
         b.set_query();
     }),
     "ETHVCOM", ",,,,,", {}},
    {"ETHVCOM everything",
     made<build_ethvcom_t>([](auto &b) {
         b.set_enabled(true);
         b.set_remote_ip_address("10.0.0.2");
         b.set_remote_port(5017);
         b.set_mode(msg_ethvcom_t::mode_tcp1);
         b.set_local_port(5018);
         b.set_virtual_port("1");
     }),
     "ETHVCOM", "ON,10.0.0.2,5017,TCP1,5018,1",
     {reads(&msg_ethvcom_t::get_enabled, true), reads(&msg_ethvcom_t::get_remote_ip_address, 0x0A000002u),
      reads(&msg_ethvcom_t::get_remote_port, 5017u), reads(&msg_ethvcom_t::get_mode, "TCP1"),
      reads(&msg_ethvcom_t::get_local_port, 5018u), reads(&msg_ethvcom_t::get_virtual_port, "1")}},
    {"EXTRAPBASE", made<build_extrap_base_t>([](auto &b) { b.set_state(true); }), "EXTRAPBASE", "ON",
     {reads(&msg_extrap_base_t::get_state, true)}},
    {"FIXBASELINE state and length",
     made<build_fix_baseline_t>([](auto &b) {
         b.set_state(true);
         b.set_length(1.25);
     }),
     "FIXBASELINE", "ON,1.250000,",
     {reads(&msg_fix_baseline_t::get_length, 1.25), fails(&msg_fix_baseline_t::get_tolerance)}},
    {"FORCETALKERID", made<build_force_talker_id_t>([](auto &b) { b.set_mode(msg_force_talker_id_t::mode_gl); }),
     "FORCETALKERID", "GL", {reads(&msg_force_talker_id_t::get_mode, "GL")}},
};

INSTANTIATE_TEST_SUITE_P(firstCommands, commandBuilderTest, ::testing::ValuesIn(firstCommands));

} // namespace
