/*
 * Checks that typed views over text messages give back the right field, angle or keyword. A table
 * row names a message, its comma-separated body, a reader and the text the reader should return;
 * the parameterised test frames the body, checks that the frame is valid, and lets the reader
 * build the view and call its getter. Readers turn values into text, so one table can hold getters
 * for strings, flags and numbers and also record what a failing getter did to its argument. Angles
 * need a tolerance and keywords need no message, so both have tests of their own.
 */
#include "decoding/receiver/msg_a2da.h"
#include "decoding/receiver/msg_ant_list.h"
#include "decoding/receiver/tests/testutil.h"
#include "decoding/receiver/testsupport/recordingwriter.h"
#include "decoding/receiver/textmessages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

using namespace yorra;
using namespace yorra_test;

namespace
{

// Text passes through unchanged, so an empty string that was read shows as an empty result and not
// as a failure. The BTSET row with the body "No Pin set" rests on this: its pin is read with
// success and is expected to be empty.
std::string show(const std::string &value)
{
    return value;
}
// The word "false" stands both for a flag that was read as false and for a read that failed. A row
// that expects "false" for a flag, such as the NEGATIVE polarity of 1PPS, accepts either outcome,
// while "true" can come only from a successful read.
std::string show(bool value)
{
    return value ? "true" : "false";
}
std::string show(int value)
{
    return std::to_string(value);
}
// Needed beside the int overload: without an exact match, an unsigned argument would convert
// equally well to bool, int, float or double, and the ambiguous call would not compile.
std::string show(unsigned value)
{
    return std::to_string(value);
}
// Ten significant digits keep the table values whole: 6378137 comes out as "6378137", where the
// six digits of a plain %g would give "6.37814e+06". Trailing zeros are dropped, so a field that
// is read as 1.0 shows as "1".
std::string show(double value)
{
    // The longest finite result is a sign, ten digits with a point, and an exponent such as e+308:
    // 1 + 11 + 5 = 17 characters, plus the closing zero.
    char text[32];
    std::snprintf(text, sizeof text, "%.10g", value);
    return text;
}
// Widening to double is exact, so the float's own rounding becomes visible: 12.5f shows as "12.5",
// but 0.1f would show as "0.1000000015". Rows for float getters therefore need values that a
// binary fraction holds exactly.
std::string show(float value)
{
    return show(static_cast<double>(value));
}

// Start values that no case expects, so that a getter that writes on failure shows.
template <class T> std::vector<T> startValues();
// The general template is declared without a body, so a reader for a new value type needs its own
// specialisation here, and a show overload as well; without the specialisation the program does
// not link. The specialisations stand ahead of the readers because each must be declared before
// its first use.
template <> std::vector<std::string> startValues()
{
    return {"unset"};
}
// One start value cannot do for a flag, since it may equal what the getter writes. With both, a
// getter that fails but writes false gives "false" when started from false and "false, wrote
// false" when started from true, and the reader reports the difference. A getter that claims
// success without writing is caught in the same way, as it would show "false" and then "true".
template <> std::vector<bool> startValues()
{
    return {false, true};
}
// A getter that fails on the x of the PROFILE body "p,x" but has already stored a zero would
// change this value and show as "false, wrote 0".
template <> std::vector<int> startValues()
{
    return {-4242};
}
// The PORT row with the body "2x" leans on this value: a getter that converted the leading 2,
// wrote it and then failed on the x would show "false, wrote 2" where "false" is expected.
template <> std::vector<unsigned> startValues()
{
    return {4242};
}
// The 2DNAVMODE row with the height "1.5m" shows what this is for: a getter that wrote 1.5 before
// it noticed the m would give "false, wrote 1.5".
template <> std::vector<double> startValues()
{
    return {-999.5};
}
template <> std::vector<float> startValues()
{
    return {-999.5f};
}

// Reads one value through a view and shows it: the value when the getter
// succeeds, "false" when it fails and leaves the value as it was, and
// "false, wrote X" when it fails but writes.
using reader_t = std::function<std::string(const msg_t &)>;

// Takes any callable that reads from a view, for getters that need more than the value: a flag
// that picks the second antenna, an index, or several values joined into one text. View and T
// cannot be deduced from a lambda, because it first has to be converted to std::function, so
// callers spell both out, as in readsWith<msg_sbas_list_t, unsigned>.
template <class View, class T> reader_t readsWith(std::function<bool(const View &, T &)> getter)
{
    // The getter is captured by copy, because the reader is stored in a table and runs long after
    // readsWith has returned; a reference to the parameter would dangle by then.
    return [getter](const msg_t &msg) {
        // Built anew for each message that is handed in, so a reader keeps nothing between calls.
        // For a flag the same view is read twice, once for each start value.
        const View view(msg);
        std::string shown;
        // Runs twice for flags and once for the other types. The temporary vector lives until the
        // loop ends, so it needs no name.
        for (const T &start : startValues<T>()) {
            // The getter works on a copy, so start is still unchanged for the comparison after the
            // call.
            T value = start;
            const bool ok = getter(view, value);
            // A success shows just the value. After a failure the value is compared with its
            // start: for LTEMODEM with the body "OFF", get_network_status returns false yet sets
            // "--", which differs from "unset" and gives "false, wrote --", whereas PORT with the
            // body "-2" keeps 4242 and gives plain "false".
            const std::string result =
                ok ? show(value) : (value == start ? "false" : "false, wrote " + show(value));
            // An empty shown marks the first pass, when there is nothing to compare with. This
            // works because only flags have a second pass and their text is never empty; with two
            // start values for strings, an empty first result would be taken for no result at all
            // and a difference would go unnoticed.
            if (!shown.empty() && result != shown)
                return std::string("depends on the start value");
            shown = result;
        }
        return shown;
    };
}

// For getters that take just the value. View and T follow from the member pointer, so a row writes
// only reads(&msg_port_t::get_baud), and the type of the getter's parameter picks the start value
// and the show overload. The getter must be a const member that returns bool and takes one
// reference; a getter with another signature goes through readsWith.
template <class View, class T> reader_t reads(bool (View::*getter)(T &) const)
{
    // Only the member pointer is captured. It is applied later to the view that readsWith creates,
    // since no view or message exists yet when the tables are built.
    return readsWith<View, T>([getter](const View &view, T &value) { return (view.*getter)(value); });
}

// Rows are filled by position, so the order of the members matters: name and body have the same
// type, and a row with the two swapped would still compile.
struct getterCase_t {
    const char *name;
    // Fields are separated by commas and counted from 0, so in "t0,1.5" field 0 is t0 and field 1
    // is 1.5.
    const char *body;
    reader_t read;
    const char *expected;
};

// gtest finds this operator through the namespace of getterCase_t and prints the row with it in a
// failure report, as in [PORT]2,115200; without it the report would show raw bytes. The getter is
// not part of the text, so rows that share a body are told apart by the number gtest adds to the
// test name.
std::ostream &operator<<(std::ostream &os, const getterCase_t &c)
{
    return os << "[" << c.name << "]" << c.body;
}

// Holds no state of its own: it only gives the test access to its row through GetParam. Both
// tables run through this one suite, under the prefixes everyGetter and ownRules.
class textViewTest : public ::testing::TestWithParam<getterCase_t>
{
};

// Each row of both tables runs as a test of its own, so a failing row does not stop the others and
// can be picked alone with a gtest filter.
TEST_P(textViewTest, readsItsField)
{
    // The named object keeps the bytes and the decoded message alive until the reader has run; a
    // msg reference taken from a temporary would dangle at the end of the statement.
    const framedMessage_t frame(textFrame(GetParam().name, GetParam().body, false));
    // With a frame that did not decode, getters could fail for that reason alone, and rows that
    // expect "false" would pass without testing their rule. ASSERT ends the test before that can
    // happen.
    ASSERT_TRUE(frame.msg().valid());
    // The reader returns a std::string, so the comparison with the const char * goes by content
    // and not by address.
    EXPECT_EQ(GetParam().read(frame.msg()), GetParam().expected);
}

// Every getter reads its own field: the body holds a different value at every
// position, so a getter that reads the wrong field shows.
const getterCase_t fieldCases[] = {
    {"ANTALIGN", "t0,1.5", reads(&msg_ant_align_t::get_axis), "t0"},
    {"ANTALIGN", "t0,1.5", reads(&msg_ant_align_t::get_user_angle), "1.5"},
    {"DUALANTENNAMODE", "t0", reads(&msg_ant_dual_mode_t::get_mode), "t0"},
    {"ANTREMOTE", "t0,t1", reads(&msg_ant_remote_t::get_mode), "t0"},
    {"ANTREMOTE", "t0,t1", reads(&msg_ant_remote_t::get_name), "t1"},
    {"BTSET", "ON", reads(&msg_btset_t::get_state), "true"},
    {"ETHCONFIG", "t0,192.168.1.10,192.168.2.10,192.168.3.10,192.168.4.10,192.168.5.10",
     reads(&msg_ethconfig_t::get_mode), "t0"},
    {"ETHCONFIG", "t0,192.168.1.10,192.168.2.10,192.168.3.10,192.168.4.10,192.168.5.10",
     reads(&msg_ethconfig_t::get_ip_address), "3232235786"},
    {"ETHCONFIG", "t0,192.168.1.10,192.168.2.10,192.168.3.10,192.168.4.10,192.168.5.10",
     reads(&msg_ethconfig_t::get_netmask), "3232236042"},
    {"ETHCONFIG", "t0,192.168.1.10,192.168.2.10,192.168.3.10,192.168.4.10,192.168.5.10",
     reads(&msg_ethconfig_t::get_gateway), "3232236298"},
    {"ETHCONFIG", "t0,192.168.1.10,192.168.2.10,192.168.3.10,192.168.4.10,192.168.5.10",
     reads(&msg_ethconfig_t::get_dns1), "3232236554"},
    {"ETHCONFIG", "t0,192.168.1.10,192.168.2.10,192.168.3.10,192.168.4.10,192.168.5.10",
     reads(&msg_ethconfig_t::get_dns2), "3232236810"},
    {"ETHVCOM", "ON,192.168.1.10,203,t3,403,t5", reads(&msg_ethvcom_t::get_enabled), "true"},
    {"ETHVCOM", "ON,192.168.1.10,203,t3,403,t5", reads(&msg_ethvcom_t::get_remote_ip_address), "3232235786"},
    {"ETHVCOM", "ON,192.168.1.10,203,t3,403,t5", reads(&msg_ethvcom_t::get_remote_port), "203"},
    {"ETHVCOM", "ON,192.168.1.10,203,t3,403,t5", reads(&msg_ethvcom_t::get_mode), "t3"},
    {"ETHVCOM", "ON,192.168.1.10,203,t3,403,t5", reads(&msg_ethvcom_t::get_local_port), "403"},
    {"ETHVCOM", "ON,192.168.1.10,203,t3,403,t5", reads(&msg_ethvcom_t::get_virtual_port), "t5"},
    {"PING", "t0", reads(&msg_ping_t::get_port), "t0"},
    {"PIOPING", "t0", reads(&msg_pio_ping_t::get_port), "t0"},
    {"PORT", "3,103,203,303,t4", reads(&msg_port_t::get_port), "3"},
    {"PORT", "3,103,203,303,t4", reads(&msg_port_t::get_baud), "103"},
    {"PORT", "3,103,203,303,t4", reads(&msg_port_t::get_data_bits), "203"},
    {"PORT", "3,103,203,303,t4", reads(&msg_port_t::get_stop_bits), "303"},
    {"PORT", "3,103,203,303,t4", reads(&msg_port_t::get_parity), "t4"},
    {"SERIALMODE", "t0,103", reads(&msg_serial_mode_t::get_mode), "t0"},
    {"SERIALMODE", "t0,103", reads(&msg_serial_mode_t::get_port), "103"},
    {"USBMODE", "t0,t1", reads(&msg_usb_mode_t::get_mode), "t0"},
    {"USBMODE", "t0,t1", reads(&msg_usb_mode_t::get_submode), "t1"},
    {"WEBCONTROL", "enable,t1", reads(&msg_web_control_t::get_enabled), "true"},
    {"WEBCONTROL", "enable,t1", reads(&msg_web_control_t::get_source), "t1"},
    {"WEBUSERS", "t0,t1,t2", reads(&msg_web_users_t::get_username), "t0"},
    {"WEBUSERS", "t0,t1,t2", reads(&msg_web_users_t::get_password), "t1"},
    {"WEBUSERS", "t0,t1,t2", reads(&msg_web_users_t::get_level), "t2"},
    {"WIFICLIENT", "t0", reads(&msg_wifi_client_t::get_response), "t0"},
    {"WIFICONFIG", "t0,192.168.1.10,192.168.2.10,192.168.3.10,192.168.4.10,192.168.5.10",
     reads(&msg_wifi_config_t::get_mode), "t0"},
    {"WIFICONFIG", "t0,192.168.1.10,192.168.2.10,192.168.3.10,192.168.4.10,192.168.5.10",
     reads(&msg_wifi_config_t::get_ip_address), "3232235786"},
    {"WIFICONFIG", "t0,192.168.1.10,192.168.2.10,192.168.3.10,192.168.4.10,192.168.5.10",
     reads(&msg_wifi_config_t::get_netmask), "3232236042"},
    {"WIFICONFIG", "t0,192.168.1.10,192.168.2.10,192.168.3.10,192.168.4.10,192.168.5.10",
     reads(&msg_wifi_config_t::get_gateway), "3232236298"},
    {"WIFICONFIG", "t0,192.168.1.10,192.168.2.10,192.168.3.10,192.168.4.10,192.168.5.10",
     reads(&msg_wifi_config_t::get_dns1), "3232236554"},
    {"WIFICONFIG", "t0,192.168.1.10,192.168.2.10,192.168.3.10,192.168.4.10,192.168.5.10",
     reads(&msg_wifi_config_t::get_dns2), "3232236810"},
    {"WIFICONTROL", "t0,t1,t2", reads(&msg_wifi_control_t::get_state), "t0"},
    {"WIFICONTROL", "t0,t1,t2", reads(&msg_wifi_control_t::get_role), "t1"},
    {"WIFICONTROL", "t0,t1,t2", reads(&msg_wifi_control_t::get_band), "t2"},
    {"WIFIPASSKEY", "t0,t1", reads(&msg_wifi_passkey_t::get_type), "t0"},
    {"WIFIPASSKEY", "t0,t1", reads(&msg_wifi_passkey_t::get_passkey), "t1"},
    {"NTRIP", "3,2.25,t2", reads(&msg_ntrip_t::get_gps_week), "3"},
    {"NTRIP", "3,2.25,t2", reads(&msg_ntrip_t::get_gps_week_seconds), "2.25"},
    {"NTRIP", "3,2.25,t2", reads(&msg_ntrip_t::get_message), "t2"},
    {"NTRIPCLIENT", "t0", reads(&msg_ntrip_client_t::get_state), "t0"},
    {"NTRIPCONFIG", "t0,103,t2,t3,t4,OFF,t6,t7,t8", reads(&msg_ntrip_config_t::get_host), "t0"},
    {"NTRIPCONFIG", "t0,103,t2,t3,t4,OFF,t6,t7,t8", reads(&msg_ntrip_config_t::get_port), "103"},
    {"NTRIPCONFIG", "t0,103,t2,t3,t4,OFF,t6,t7,t8", reads(&msg_ntrip_config_t::get_mount_point), "t2"},
    {"NTRIPCONFIG", "t0,103,t2,t3,t4,OFF,t6,t7,t8", reads(&msg_ntrip_config_t::get_username), "t3"},
    {"NTRIPCONFIG", "t0,103,t2,t3,t4,OFF,t6,t7,t8", reads(&msg_ntrip_config_t::get_password), "t4"},
    {"NTRIPCONFIG", "t0,103,t2,t3,t4,OFF,t6,t7,t8", reads(&msg_ntrip_config_t::get_gga_required), "false"},
    {"NTRIPCONFIG", "t0,103,t2,t3,t4,OFF,t6,t7,t8", reads(&msg_ntrip_config_t::get_auto_connect), "t6"},
    {"NTRIPCONFIG", "t0,103,t2,t3,t4,OFF,t6,t7,t8", reads(&msg_ntrip_config_t::get_device), "t7"},
    {"NTRIPCONFIG", "t0,103,t2,t3,t4,OFF,t6,t7,t8", reads(&msg_ntrip_config_t::get_authentication), "t8"},
    {"NTRIPSERVER", "t0", reads(&msg_ntrip_server_t::get_state), "t0"},
    {"NTRIPSTAT", "3,2.25,t2", reads(&msg_ntrip_stat_t::get_gps_week), "3"},
    {"NTRIPSTAT", "3,2.25,t2", reads(&msg_ntrip_stat_t::get_gps_week_seconds), "2.25"},
    {"NTRIPSTAT", "3,2.25,t2", reads(&msg_ntrip_stat_t::get_message), "t2"},
    {"3RDPARTYRTKGLONASS", "t0,t1,2.5", reads(&msg_3rd_party_rtk_glonass_t::get_state), "t0"},
    {"3RDPARTYRTKGLONASS", "t0,t1,2.5", reads(&msg_3rd_party_rtk_glonass_t::get_type), "t1"},
    {"3RDPARTYRTKGLONASS", "t0,t1,2.5", reads(&msg_3rd_party_rtk_glonass_t::get_bias), "2.5"},
    {"3RDPARTYRTKX", "ON", reads(&msg_3rd_party_rtk_x_t::get_state), "true"},
    {"AUTOSCHEDULEDTM", "ON", reads(&msg_auto_schedule_dtm_t::get_state), "true"},
    {"EXTRAPBASE", "ON", reads(&msg_extrap_base_t::get_state), "true"},
    {"FIXBASELINE", "ON,2.25,3.25", reads(&msg_fix_baseline_t::get_state), "true"},
    {"FIXBASELINE", "ON,2.25,3.25", reads(&msg_fix_baseline_t::get_length), "2.25"},
    {"FIXBASELINE", "ON,2.25,3.25", reads(&msg_fix_baseline_t::get_tolerance), "3.25"},
    {"REFNAME", "t0", reads(&msg_ref_name_t::get_name), "t0"},
    {"REFSTNPOS", "x0,x1,x2,x3,x4,x5,7.25", reads(&msg_ref_stn_pos_t::get_height), "7.25"},
    {"RTKFIXMODE", "t0", reads(&msg_rtk_fix_mode_t::get_mode), "t0"},
    {"RTKFLOATTIMEOUT", "3", reads(&msg_rtk_float_timeout_t::get_timeout), "3"},
    {"RTKMODE", "t0,t1,203,t3,t4,t5", reads(&msg_rtk_mode_t::get_mode), "t0"},
    {"RTKMODE", "t0,t1,203,t3,t4,t5", reads(&msg_rtk_mode_t::get_rover_type), "t1"},
    {"RTKMODE", "t0,t1,203,t3,t4,t5", reads(&msg_rtk_mode_t::get_id), "203"},
    {"RTKMODE", "t0,t1,203,t3,t4,t5", reads(&msg_rtk_mode_t::get_port), "t3"},
    {"RTKMODE", "t0,t1,203,t3,t4,t5", reads(&msg_rtk_mode_t::get_dynamic), "t4"},
    {"RTKMODE", "t0,t1,203,t3,t4,t5", reads(&msg_rtk_mode_t::get_auto_schedule), "t5"},
    {"RTKMULTIPATH", "t0", reads(&msg_rtk_multipath_t::get_mode), "t0"},
    {"RTKTIMEOUT", "1.25", reads(&msg_rtk_timeout_t::get_timeout), "1.25"},
    {"SELFSURVEY", "t0,103,203", reads(&msg_self_survey_t::get_operation), "t0"},
    {"SELFSURVEY", "t0,103,203", reads(&msg_self_survey_t::get_slot), "103"},
    {"SELFSURVEY", "t0,103,203", reads(&msg_self_survey_t::get_seconds), "203"},
    {"SELFSURVEYSTATUS1A", "1.25,x1,x2,x3,x4,x5,x6,8.25,803,903,1003",
     reads(&msg_self_survey_status_1a_t::get_gps_week_sec), "1.25"},
    {"SELFSURVEYSTATUS1A", "1.25,x1,x2,x3,x4,x5,x6,8.25,803,903,1003",
     reads(&msg_self_survey_status_1a_t::get_height), "8.25"},
    {"SELFSURVEYSTATUS1A", "1.25,x1,x2,x3,x4,x5,x6,8.25,803,903,1003",
     reads(&msg_self_survey_status_1a_t::get_num_samples), "803"},
    {"SELFSURVEYSTATUS1A", "1.25,x1,x2,x3,x4,x5,x6,8.25,803,903,1003",
     reads(&msg_self_survey_status_1a_t::get_duration), "903"},
    {"SELFSURVEYSTATUS1A", "1.25,x1,x2,x3,x4,x5,x6,8.25,803,903,1003",
     reads(&msg_self_survey_status_1a_t::get_elapsed), "1003"},
    {"SETL1RTK", "ON", reads(&msg_set_l1_rtk_t::get_state), "true"},
    {"WRAPPEDRTK", "t0,t1", reads(&msg_wrapped_rtk_t::get_state), "t0"},
    {"WRAPPEDRTK", "t0,t1", reads(&msg_wrapped_rtk_t::get_port), "t1"},
    {"1PPS", "x0,103,203,303,403", reads(&msg_1pps_t::get_width), "103"},
    {"1PPS", "x0,103,203,303,403", reads(&msg_1pps_t::get_interval), "203"},
    {"1PPS", "x0,103,203,303,403", reads(&msg_1pps_t::get_delay_ms), "303"},
    {"1PPS", "x0,103,203,303,403", reads(&msg_1pps_t::get_delay_ns), "403"},
    {"2DNAVMODE", "t0,2.25", reads(&msg_2dnavmode_t::get_mode), "t0"},
    {"2DNAVMODE", "t0,2.25", reads(&msg_2dnavmode_t::get_height), "2.25"},
    {"DATUM", "t0,x1,x2,x3,x4,x5,x6,x7,x8,x9,11.25,x11,x12,x13,x14,x15,x16,18.25",
     reads(&msg_datum_t::get_datum), "t0"},
    {"DATUM", "t0,x1,x2,x3,x4,x5,x6,x7,x8,x9,11.25,x11,x12,x13,x14,x15,x16,18.25",
     reads(&msg_datum_t::get_translation_scale), "11.25"},
    {"DATUM", "t0,x1,x2,x3,x4,x5,x6,x7,x8,x9,11.25,x11,x12,x13,x14,x15,x16,18.25",
     reads(&msg_datum_t::get_rotation_rate_scale), "18.25"},
    {"DYNAMICS", "t0,t1,t2,OFF", reads(&msg_dynamics_t::get_overall_mode), "t0"},
    {"DYNAMICS", "t0,t1,t2,OFF", reads(&msg_dynamics_t::get_rtk_mode), "t1"},
    {"DYNAMICS", "t0,t1,t2,OFF", reads(&msg_dynamics_t::get_rtg_mode), "t2"},
    {"DYNAMICS", "t0,t1,t2,OFF", reads(&msg_dynamics_t::get_vel_smooth), "false"},
    {"ENABLEGEOFENCE", "ON", reads(&msg_enable_geofence_t::get_state), "true"},
    {"ENABLERTCM2.3", "ON", reads(&msg_enable_rtcm23_t::get_enabled), "true"},
    {"GEOIDALMODEL", "t0,t1", reads(&msg_geoidal_model_t::get_model), "t0"},
    {"GEOIDALMODEL", "t0,t1", reads(&msg_geoidal_model_t::get_operation), "t1"},
    {"INCLINECONSTR", "ON,2.25", reads(&msg_incline_constr_t::get_state), "true"},
    {"INCLINECONSTR", "ON,2.25", reads(&msg_incline_constr_t::get_angle), "2.25"},
    {"NAVELEVMASK", "1.25", reads(&msg_nav_elev_mask_t::get_mask), "1.25"},
    {"PDOPLIMIT", "1.25", reads(&msg_pdop_limit_t::get_limit), "1.25"},
    {"PRDGPSMODE", "t0,OFF,t2", reads(&msg_pr_dgps_mode_t::get_name), "t0"},
    {"PRDGPSMODE", "t0,OFF,t2", reads(&msg_pr_dgps_mode_t::get_enabled), "false"},
    {"PRDGPSMODE", "t0,OFF,t2", reads(&msg_pr_dgps_mode_t::get_sf_source), "t2"},
    {"PRDGPSTIMEOUT", "t0,103", reads(&msg_pr_dgps_timeout_t::get_name), "t0"},
    {"PRDGPSTIMEOUT", "t0,103", reads(&msg_pr_dgps_timeout_t::get_timeout), "103"},
    {"RAPIDRECOVERY", "enable,103", reads(&msg_rapid_recovery_t::get_enabled), "true"},
    {"RAPIDRECOVERY", "enable,103", reads(&msg_rapid_recovery_t::get_fom), "103"},
    {"SBASLIST", "t0", reads(&msg_sbas_list_t::get_mode), "t0"},
    {"SOLIDEARTHTIDE", "ON", reads(&msg_solid_earth_tide_t::get_state), "true"},
    {"STDDEVMODE", "t0", reads(&msg_std_dev_mode_t::get_mode), "t0"},
    {"DEFINESFSAT", "x0,103,2.5", reads(&msg_define_sf_sat_t::get_sat_id), "103"},
    {"DEFINESFSAT", "x0,103,2.5", reads(&msg_define_sf_sat_t::get_frequency), "2.5"},
    {"SETSFALMSWITCHMODE", "t0,103,203", reads(&msg_set_sf_alm_switch_mode_t::get_mode), "t0"},
    {"SETSFALMSWITCHMODE", "t0,103,203", reads(&msg_set_sf_alm_switch_mode_t::get_hours), "103"},
    {"SETSFALMSWITCHMODE", "t0,103,203", reads(&msg_set_sf_alm_switch_mode_t::get_minutes), "203"},
    {"SFCORRSELECT", "t0", reads(&msg_sf_corr_select_t::get_selection), "t0"},
    {"SFNETPRIORITY", "t0", reads(&msg_sf_net_priority_t::get_priority), "t0"},
    {"STARFIREALTSAT", "ON,-17,t2", reads(&msg_starfire_alt_sat_t::get_state), "true"},
    {"STARFIREALTSAT", "ON,-17,t2", reads(&msg_starfire_alt_sat_t::get_sat_id), "-17"},
    {"STARFIREALTSAT", "ON,-17,t2", reads(&msg_starfire_alt_sat_t::get_mode), "t2"},
    {"STARFIREMODE", "t0", reads(&msg_starfire_mode_t::get_mode), "t0"},
    {"FORCETALKERID", "t0", reads(&msg_force_talker_id_t::get_mode), "t0"},
    {"GGAMODE", "t0,t1,t2", reads(&msg_gga_mode_t::get_mode), "t0"},
    {"GGAMODE", "t0,t1,t2", reads(&msg_gga_mode_t::get_quality), "t1"},
    {"GGAMODE", "t0,t1,t2", reads(&msg_gga_mode_t::get_scaling), "t2"},
    {"GREETING", "ON", reads(&msg_greeting_t::get_state), "true"},
    {"MSGSTANDARD", "t0,103", reads(&msg_msg_standard_t::get_standard), "t0"},
    {"MSGSTANDARD", "t0,103", reads(&msg_msg_standard_t::get_version), "103"},
    {"OUTPUT", "t0,t1,3.25,t3", reads(&msg_output_t::get_msg_name), "t0"},
    {"OUTPUT", "t0,t1,3.25,t3", reads(&msg_output_t::get_method), "t1"},
    {"OUTPUT", "t0,t1,3.25,t3", reads(&msg_output_t::get_interval), "3.25"},
    {"OUTPUT", "t0,t1,3.25,t3", reads(&msg_output_t::get_port), "t3"},
    {"BOOTLOADA", "t0,t1,t2", reads(&msg_bootload_a_t::get_command), "t0"},
    {"BOOTLOADA", "t0,t1,t2", reads(&msg_bootload_a_t::get_target), "t1"},
    {"BOOTLOADA", "t0,t1,t2", reads(&msg_bootload_a_t::get_action), "t2"},
    {"??", "t0,t1", reads(&msg_nak_t::get_id), "t0"},
    {"??", "t0,t1", reads(&msg_nak_t::get_text), "t1"},
    {"OK", "t0", reads(&msg_ok_t::get_id), "t0"},
    {"PRODUCTINFO", "t0,t1", reads(&msg_product_info_t::get_model), "t0"},
    {"PRODUCTINFO", "t0,t1", reads(&msg_product_info_t::get_serial), "t1"},
    {"PROFILE", "t0,-17,-27,-37,-47,-57,-67,-77", reads(&msg_profile_t::get_name), "t0"},
    {"PROFILE", "t0,-17,-27,-37,-47,-57,-67,-77", reads(&msg_profile_t::get_reserved1), "-17"},
    {"PROFILE", "t0,-17,-27,-37,-47,-57,-67,-77", reads(&msg_profile_t::get_year), "-27"},
    {"PROFILE", "t0,-17,-27,-37,-47,-57,-67,-77", reads(&msg_profile_t::get_month), "-37"},
    {"PROFILE", "t0,-17,-27,-37,-47,-57,-67,-77", reads(&msg_profile_t::get_day), "-47"},
    {"PROFILE", "t0,-17,-27,-37,-47,-57,-67,-77", reads(&msg_profile_t::get_hour), "-57"},
    {"PROFILE", "t0,-17,-27,-37,-47,-57,-67,-77", reads(&msg_profile_t::get_minute), "-67"},
    {"PROFILE", "t0,-17,-27,-37,-47,-57,-67,-77", reads(&msg_profile_t::get_second), "-77"},
    {"PROFILE_BEGIN", "t0,-17,-27,-37,-47,-57,-67,-77", reads(&msg_profile_begin_t::get_name), "t0"},
    {"PROFILE_BEGIN", "t0,-17,-27,-37,-47,-57,-67,-77", reads(&msg_profile_begin_t::get_reserved1), "-17"},
    {"PROFILE_BEGIN", "t0,-17,-27,-37,-47,-57,-67,-77", reads(&msg_profile_begin_t::get_year), "-27"},
    {"PROFILE_BEGIN", "t0,-17,-27,-37,-47,-57,-67,-77", reads(&msg_profile_begin_t::get_month), "-37"},
    {"PROFILE_BEGIN", "t0,-17,-27,-37,-47,-57,-67,-77", reads(&msg_profile_begin_t::get_day), "-47"},
    {"PROFILE_BEGIN", "t0,-17,-27,-37,-47,-57,-67,-77", reads(&msg_profile_begin_t::get_hour), "-57"},
    {"PROFILE_BEGIN", "t0,-17,-27,-37,-47,-57,-67,-77", reads(&msg_profile_begin_t::get_minute), "-67"},
    {"PROFILE_BEGIN", "t0,-17,-27,-37,-47,-57,-67,-77", reads(&msg_profile_begin_t::get_second), "-77"},
    {"USEPROFILE", "t0", reads(&msg_use_profile_t::get_name), "t0"},
    {"VERSION", "t0,t1", reads(&msg_version_t::get_component), "t0"},
    {"VERSION", "t0,t1", reads(&msg_version_t::get_version), "t1"},
};

INSTANTIATE_TEST_SUITE_P(everyGetter, textViewTest, ::testing::ValuesIn(fieldCases));

// Getters with rules of their own, and failures.
const getterCase_t ruleCases[] = {
    // Conversions that fail leave the value alone.
    {"PORT", "2,115200,8,1,NONE", reads(&msg_port_t::get_baud), "115200"},
    {"PORT", "2,115200,8,1,NONE", reads(&msg_port_t::get_parity), "NONE"},
    {"PORT", "2,115200", reads(&msg_port_t::get_parity), "false"},
    {"PORT", "-2", reads(&msg_port_t::get_port), "false"},
    {"PORT", "2x", reads(&msg_port_t::get_port), "false"},
    {"PROFILE", "p,x", reads(&msg_profile_t::get_reserved1), "false"},
    {"2DNAVMODE", "AUTO,1.5m", reads(&msg_2dnavmode_t::get_height), "false"},
    {"3RDPARTYRTKX", "on", reads(&msg_3rd_party_rtk_x_t::get_state), "false"},
    {"3RDPARTYRTKX", "", reads(&msg_3rd_party_rtk_x_t::get_state), "false"},
    {"RAPIDRECOVERY", "maybe", reads(&msg_rapid_recovery_t::get_enabled), "false"},
    {"ETHCONFIG", "AUTO,192.168.1.256", reads(&msg_ethconfig_t::get_ip_address), "false"},
    {"ETHCONFIG", "AUTO,192.168.1", reads(&msg_ethconfig_t::get_ip_address), "false"},
    {"ETHCONFIG", "AUTO,192.168.1.10", reads(&msg_ethconfig_t::get_ip_address), "3232235786"},
    // Polarity of the time pulse.
    {"1PPS", "POSITIVE,1", reads(&msg_1pps_t::get_positive), "true"},
    {"1PPS", "NEGATIVE,1", reads(&msg_1pps_t::get_positive), "false"},
    {"1PPS", "positive,1", reads(&msg_1pps_t::get_positive), "false"},
    {"1PPS", "", reads(&msg_1pps_t::get_positive), "false"},
    // Two antennas: the second one's fields follow the first one's.
    {"ANTENNAHEIGHT", "ON,1.5,2.5,3.5,OFF,4.5,5.5,6.5",
     readsWith<msg_ant_height_t, bool>(
         [](const msg_ant_height_t &v, bool &x) { return v.get_state(false, x); }),
     "true"},
    {"ANTENNAHEIGHT", "ON,1.5,2.5,3.5,OFF,4.5,5.5,6.5",
     readsWith<msg_ant_height_t, bool>(
         [](const msg_ant_height_t &v, bool &x) { return v.get_state(true, x); }),
     "false"},
    {"ANTENNAHEIGHT", "ON,1.5,2.5,3.5,OFF,4.5,5.5,6.5",
     readsWith<msg_ant_height_t, double>(
         [](const msg_ant_height_t &v, double &x) { return v.get_height(false, x); }),
     "1.5"},
    {"ANTENNAHEIGHT", "ON,1.5,2.5,3.5,OFF,4.5,5.5,6.5",
     readsWith<msg_ant_height_t, double>(
         [](const msg_ant_height_t &v, double &x) { return v.get_slant_range(true, x); }),
     "5.5"},
    {"ANTENNAHEIGHT", "ON,1.5,2.5,3.5,OFF,4.5,5.5,6.5",
     readsWith<msg_ant_height_t, double>(
         [](const msg_ant_height_t &v, double &x) { return v.get_radius(false, x); }),
     "3.5"},
    {"ANTENNAHEIGHT", "ON,1.5,2.5,3.5",
     readsWith<msg_ant_height_t, double>(
         [](const msg_ant_height_t &v, double &x) { return v.get_radius(true, x); }),
     "false"},
    {"ANTENNAINFO", "A1,S1,11,A2,S2,22",
     readsWith<msg_ant_info_t, std::string>(
         [](const msg_ant_info_t &v, std::string &x) { return v.get_name(true, x); }),
     "A2"},
    {"ANTENNAINFO", "A1,S1,11,A2,S2,22",
     readsWith<msg_ant_info_t, std::string>(
         [](const msg_ant_info_t &v, std::string &x) { return v.get_serial(false, x); }),
     "S1"},
    {"ANTENNAINFO", "A1,S1,11,A2,S2,22",
     readsWith<msg_ant_info_t, unsigned>(
         [](const msg_ant_info_t &v, unsigned &x) { return v.get_setup_id(true, x); }),
     "22"},
    // Bluetooth pin and address.
    {"BTSET", "No Pin set", reads(&msg_btset_t::get_pin), ""},
    {"BTSET", "PIN Deleted", reads(&msg_btset_t::get_pin), ""},
    {"BTSET", "BT AUTH # 1234", reads(&msg_btset_t::get_pin), "1234"},
    {"BTSET", "BT AUTH 1234", reads(&msg_btset_t::get_pin), "false"},
    {"BTSET", "", reads(&msg_btset_t::get_pin), "false"},
    {"BTSET", "BT BDADDR 00:11:22:33:44:55", reads(&msg_btset_t::get_address), "00:11:22:33:44:55"},
    {"BTSET", "BT AUTH # 1234", reads(&msg_btset_t::get_address), "false"},
    // Datum triples: all three fields or nothing.
    {"DATUM", "USERDATUM,6378137,7,0.5,1,2,3,4,5,6,1.5,7,8,9,10,11,12,2.5",
     readsWith<msg_datum_t, std::string>([](const msg_datum_t &v, std::string &x) {
         // The three fields after the datum name, 1 to 3, are two real numbers with a whole number
         // between them. The locals get no start value, so they may be read only once the getter
         // has succeeded.
         double a, f;
         int code;
         // On failure this returns before x is touched, so the reader finds "unset" still in place
         // and shows plain "false".
         if (!v.get_ellipsoid(a, code, f))
             return false;
         // Joining the three values lets one expected text check their order too: "6378137 7 0.5"
         // would come out differently if two of them were swapped.
         x = show(a) + " " + show(code) + " " + show(f);
         return true;
     }),
     "6378137 7 0.5"},
    {"DATUM", "USERDATUM,6378137,7,0.5,1,2,3,4,5,6,1.5,7,8,9,10,11,12,2.5",
     readsWith<msg_datum_t, std::string>([](const msg_datum_t &v, std::string &x) {
         // Twelve values from four calls go into one text. The body numbers them 1 to 12 in field
         // order and puts the scales 1.5 and 2.5 after the sixth and the twelfth, in fields 10 and
         // 17. A getter that started one field off would break the run of numbers with a gap, a
         // repeat or a scale.
         double a, b, c, d, e, f, g, h, i, j, k, l;
         // Translation comes from fields 4 to 6, rotation from 7 to 9, and their rates from 11 to
         // 13 and from 14 to 16. The || stops at the first call that fails, and the values are
         // used only when all four have succeeded.
         if (!v.get_translation(a, b, c) || !v.get_rotation(d, e, f) || !v.get_translation_rate(g, h, i) ||
             !v.get_rotation_rate(j, k, l))
             return false;
         // x arrives holding the start text "unset", which would otherwise stand in front of the
         // numbers, since the loop below appends.
         x.clear();
         // A space follows each number, the last one too, so the expected text must end in a
         // space.
         for (double value : {a, b, c, d, e, f, g, h, i, j, k, l})
             x += show(value) + " ";
         return true;
     }),
     "1 2 3 4 5 6 7 8 9 10 11 12 "},
    {"DATUM", "USERDATUM,6378137,7,0.5,1,2,x",
     readsWith<msg_datum_t, double>([](const msg_datum_t &v, double &x) {
         // The reader watches only x, so the other two outputs get a recognisable start value here
         // and are compared by hand.
         double y = -999.5, z = -999.5;
         // Fields 4 and 5 hold 1 and 2, but field 6 holds the letter x, so the triple must fail as
         // a whole. Had the getter stored each value as it went, y would be 2, this would return
         // true, and the reader would show "1" in place of "false".
         return v.get_translation(x, y, z) || y != -999.5 || z != -999.5;
     }),
     "false"},
    // Correction satellite definition.
    {"DEFINESFSAT", "DEFINE,12,1545.5", reads(&msg_define_sf_sat_t::get_defined), "true"},
    {"DEFINESFSAT", "DELETE,12", reads(&msg_define_sf_sat_t::get_defined), "false"},
    {"DEFINESFSAT", "", reads(&msg_define_sf_sat_t::get_defined), "false"},
    // Satellite modem: two forms of the answer.
    {"IRDMSTAT", "300234010753370,PROVISIONED", reads(&msg_irdmstat_t::get_imei), "300234010753370"},
    {"IRDMSTAT", "300234010753370,PROVISIONED", reads(&msg_irdmstat_t::get_provisioning_status),
     "PROVISIONED"},
    {"IRDMSTAT", "300234010753370,PROVISIONED", reads(&msg_irdmstat_t::get_modem_status),
     "Modem on and reponding"},
    {"IRDMSTAT", "Modem off,a,b", reads(&msg_irdmstat_t::get_imei), "false, wrote --"},
    {"IRDMSTAT", "Modem off,a,b", reads(&msg_irdmstat_t::get_provisioning_status), "false, wrote --"},
    {"IRDMSTAT", "Modem off,a,b", reads(&msg_irdmstat_t::get_modem_status), "Modem off"},
    {"IRDMSTAT", "", reads(&msg_irdmstat_t::get_modem_status), "false"},
    // Mobile modem.
    {"LTEMODEM", "ON,REGISTERED,-71", reads(&msg_lte_modem_t::get_modem_status), "ON"},
    {"LTEMODEM", "ON,REGISTERED,-71", reads(&msg_lte_modem_t::get_network_status), "REGISTERED"},
    {"LTEMODEM", "ON,REGISTERED,-71", reads(&msg_lte_modem_t::get_rssi), "-71"},
    {"LTEMODEM", "OFF", reads(&msg_lte_modem_t::get_network_status), "false, wrote --"},
    {"LTEMODEM", "OFF,a,b,c", reads(&msg_lte_modem_t::get_rssi), "false, wrote --"},
    {"LTEMODEM", "", reads(&msg_lte_modem_t::get_modem_status), "false"},
    // Leap seconds: only the four-field answer.
    {"LEAPSECONDS", "18,19,2400,3", reads(&msg_leap_second_t::get_current_leapseconds), "18"},
    {"LEAPSECONDS", "18,19,2400,3", reads(&msg_leap_second_t::get_future_leapseconds), "19"},
    {"LEAPSECONDS", "18,19,2400,3", reads(&msg_leap_second_t::get_gps_week), "2400"},
    {"LEAPSECONDS", "18,19,2400,3", reads(&msg_leap_second_t::get_gps_day_of_week), "3"},
    {"LEAPSECONDS", "18,19,2400", reads(&msg_leap_second_t::get_current_leapseconds), "false"},
    {"LEAPSECONDS", "18,19,2400,3,4", reads(&msg_leap_second_t::get_gps_week), "false"},
    // Measurement pairs: pair 1 is fields 2 and 3.
    {"NAVMEASUSE", "L1,ON,L2,OFF,L5,ON",
     readsWith<msg_nav_meas_use_t, std::string>([](const msg_nav_meas_use_t &v, std::string &x) {
         // The pairs have different names, which makes a wrong index visible: pair 1 of
         // "L1,ON,L2,OFF,L5,ON" must be L2. Getting L1 would mean that pairs are counted from 1,
         // and getting L5 that the index is one too high.
         std::string name;
         bool state;
         // Both locals are read only after success. Returning early leaves x at "unset", which the
         // reader shows as "false".
         if (!v.get_meas(1, name, state))
             return false;
         // The flag stands behind the name, so the "false" in "L2 false" is a state that was read
         // and cannot be mistaken for a failed read.
         x = name + " " + show(state);
         return true;
     }),
     "L2 false"},
    {"NAVMEASUSE", "L1,ON,L2,maybe",
     readsWith<msg_nav_meas_use_t, std::string>([](const msg_nav_meas_use_t &v, std::string &x) {
         bool state;
         // The name is read straight into x, so the row tests more than the return value. Field 2
         // holds a good name and only the state "maybe" in field 3 is refused; a getter that
         // stored the name before it looked at the state would leave L2 in x and show "false,
         // wrote L2".
         return v.get_meas(1, x, state);
     }),
     "false"},
    // SBAS list: satellite i is field i + 1.
    {"SBASLIST", "USER,120,124,126",
     readsWith<msg_sbas_list_t, unsigned>(
         [](const msg_sbas_list_t &v, unsigned &x) { return v.get_id(x, 1); }),
     "124"},
    {"SBASLIST", "USER,120", readsWith<msg_sbas_list_t, unsigned>([](const msg_sbas_list_t &v, unsigned &x) {
         // The body holds one satellite, index 0 in field 1. Index 1 would be field 2, which is
         // missing, so the getter must fail and leave the id alone. The id comes first in the
         // argument list and the index second, the reverse of get_meas.
         return v.get_id(x, 1);
     }),
     "false"},
    // Port traffic.
    {"TXRXINFOA", "17,12.5%,x", readsWith<msg_txrx_info_a_t, float>([](const msg_txrx_info_a_t &v, float &x) {
         // The percent sign after the number does not spoil the conversion, unlike the m of "1.5m"
         // in the 2DNAVMODE row above, which makes that height fail. The argument 1 reaches the
         // second field, as fields count from 0.
         return v.get_percent(1, x);
     }),
     "12.5"},
    {"TXRXINFOA", "17,12.5", readsWith<msg_txrx_info_a_t, float>([](const msg_txrx_info_a_t &v, float &x) {
         // The sign is optional: a bare 12.5 gives the same value.
         return v.get_percent(1, x);
     }),
     "12.5"},
    {"TXRXINFOA", "17,%", readsWith<msg_txrx_info_a_t, float>([](const msg_txrx_info_a_t &v, float &x) {
         // Without digits in front of the sign there is nothing to convert, which must count as a
         // failure and not as 0 percent.
         return v.get_percent(1, x);
     }),
     "false"},
    {"TXRXINFOA", "17,12.5%",
     readsWith<msg_txrx_info_a_t, unsigned>(
         [](const msg_txrx_info_a_t &v, unsigned &x) { return v.get_overflow(0, x); }),
     "17"},
    // The Wi-Fi version is the whole body, commas included.
    {"WIFIVERSION", "v1.2, build 7", reads(&msg_wifi_version_t::get_version), "v1.2, build 7"},
    {"WIFIVERSION", "", reads(&msg_wifi_version_t::get_version), ""},
    // Reference station height; self-survey counts.
    {"REFSTNPOS", "-36,50,54.4596,174,45,48.0096,73.25", reads(&msg_ref_stn_pos_t::get_height), "73.25"},
    {"SELFSURVEYSTATUS1A", "1.5,-36,50,54.5,174,45,48,73.25,600,3600,1200",
     reads(&msg_self_survey_status_1a_t::get_num_samples), "600"},
};

// Some rules these rows pin down: text after a number fails the conversion, as does a minus sign
// for an unsigned; flag words are matched by case, so "on" is not ON; an address needs four parts
// of at most 255. For IRDMSTAT and LTEMODEM, getters whose field is not in the answer return false
// but still write "--", so a caller may show the value without testing the result. LEAPSECONDS
// differs: with three or five fields instead of four it fails and leaves the value alone.
INSTANTIATE_TEST_SUITE_P(ownRules, textViewTest, ::testing::ValuesIn(ruleCases));

// Latitudes and longitudes in degrees, minutes and seconds, as radians.
struct angleCase_t {
    const char *name;
    const char *body;
    // True calls the longitude getter and false the latitude getter, so one body can serve two
    // rows.
    bool longitude;
    // The expected angle in decimal degrees, sign included. It becomes radians only at the
    // comparison, because the views return radians.
    double degrees;
};

// The minus must be taken from the text of the degrees, because -0 as an integer is just 0:
// "-0,30,0.0" has to give -0.5 degrees, and a getter that looked at the number would give +0.5.
// The sign applies to the whole sum, so minutes and seconds add to the magnitude: "-1,0,36" is -(1
// + 0 / 60 + 36 / 3600) = -1.01.
TEST(textViewAngles, signComesFromTheDegreesText)
{
    // In REFSTNPOS the latitude is in fields 0 to 2 and the longitude in 3 to 5; in
    // SELFSURVEYSTATUS1A both lie one field later, behind the leading 1.0. Several bodies give the
    // two angles opposite signs, which shows whether the sign of one leaks into the other: with
    // -36 degrees of latitude, "174,45,48" must still be +(174 + 0.75 + 0.01333) = 174.76333.
    const angleCase_t cases[] = {
        {"REFSTNPOS", "-0,30,0.0,0,0,0", false, -0.5},
        {"REFSTNPOS", "-36,50,54.4596,174,45,48.0096", false, -(36 + 50 / 60.0 + 54.4596 / 3600)},
        {"REFSTNPOS", "-36,50,54.4596,174,45,48.0096", true, 174 + 45 / 60.0 + 48.0096 / 3600},
        {"REFSTNPOS", "0,30,0.0,-1,0,36", true, -1.01},
        {"SELFSURVEYSTATUS1A", "1.0,-0,30,0.0,0,0,0", false, -0.5},
        {"SELFSURVEYSTATUS1A", "1.0,-36,50,54.5,174,45,48", true, 174.76333333333333},
        {"SELFSURVEYSTATUS1A", "1.0,-36,50,54.5,-174,45,48", true, -174.76333333333333},
    };
    for (const angleCase_t &c : cases) {
        const framedMessage_t frame(textFrame(c.name, c.body, false));
        ASSERT_TRUE(frame.msg().valid()) << c.name;
        // 99 is far outside the radians expected here, so a getter that reports success without
        // writing fails the comparison below.
        double value = 99;
        bool ok;
        // The two messages have views of different types whose getters have different names, so
        // the id decides which view to build. A message other than REFSTNPOS falls to the second
        // branch; a row for a third kind of message would need a branch of its own.
        if (frame.msg().msg_id() == MSG_ID_REFSTNPOS) {
            const msg_ref_stn_pos_t view(frame.msg());
            ok = c.longitude ? view.get_lon(value) : view.get_lat(value);
        } else {
            const msg_self_survey_status_1a_t view(frame.msg());
            ok = c.longitude ? view.get_longitude(value) : view.get_latitude(value);
        }
        // A failure here does not leave the loop, so the rows that follow are still tried.
        EXPECT_TRUE(ok) << c.body;
        // The expected sum may be rounded differently from the view's own, so the last bits can
        // differ. 1e-12 radians leaves room for that and is still only about 6 micrometres on the
        // surface of the Earth.
        EXPECT_NEAR(value, c.degrees * msg_t::D2R, 1e-12) << c.name << " " << c.body;
    }

    // Minutes that are not a whole number fail the station position.
    const framedMessage_t frame(textFrame("REFSTNPOS", "-36,50.5,54,174,45,48", false));
    // Set again to a value that can be recognised, this time to show that a failing getter leaves
    // it alone.
    double value = 99;
    // The minutes 50.5 must be refused, although seconds may carry a fraction, as 54.4596 does
    // above. A getter that stopped reading at the point would take 50 and lose half a minute, 0.5
    // / 60 = 0.0083 degrees, without a sign of it.
    EXPECT_FALSE(msg_ref_stn_pos_t(frame.msg()).get_lat(value));
    EXPECT_EQ(value, 99);
}

// Ties one keyword constant to its exact spelling. The member's name is written a second time as
// text, because C++ offers no way to get it from the pointer, and it is what identifies the row in
// a failure report.
struct keywordCase_t {
    const char *member;
    // Points at the constant itself and not at a copy, so the row also requires the member to have
    // a definition the program can link to, and its content is read when the test runs.
    const std::string *value;
    const char *expected;
};

// The comparison covers case and spaces. Several words cannot be guessed from the names of their
// members: mode_base_62 is "BASENCT62", rover_cmr_plus is "CMR+" while mode_base_cmr_plus is
// "BASECMRPLUS", and band_5 is "5.0" with its decimal. admin_username is in lower case, whereas
// level_admin is "ADMIN".
TEST(textViewKeywords, holdTheReceiversWords)
{
    // Views keep separate constants even where the word is the same: "AUTO" has a row for the
    // Ethernet mode, the Wi-Fi mode, the RTK base and others, and changing one leaves the rest as
    // they are. Spaces inside a text count as well; msg_lastResponse has two of them between TYPE
    // and 2. The table is kept by hand, so a new constant goes unchecked until it gets a row.
    const keywordCase_t cases[] = {
        {"msg_a2da_t::extAntenna", &msg_a2da_t::extAntenna, "EXT"},
        {"msg_ant_list_t::msg_firstResponse", &msg_ant_list_t::msg_firstResponse, "Antenna names:"},
        {"msg_ant_list_t::msg_lastResponse", &msg_ant_list_t::msg_lastResponse, "USER DEFINED TYPE  2"},
        {"msg_ant_align_t::axis_lat", &msg_ant_align_t::axis_lat, "LAT"},
        {"msg_ant_align_t::axis_lon", &msg_ant_align_t::axis_lon, "LON"},
        {"msg_ant_align_t::axis_user", &msg_ant_align_t::axis_user, "USER"},
        {"msg_ant_dual_mode_t::mode_default", &msg_ant_dual_mode_t::mode_default, "DEFAULT"},
        {"msg_ant_dual_mode_t::mode_sfonly", &msg_ant_dual_mode_t::mode_sfonly, "SFONLY"},
        {"msg_ant_remote_t::mode_auto", &msg_ant_remote_t::mode_auto, "AUTO"},
        {"msg_ant_remote_t::mode_manual", &msg_ant_remote_t::mode_manual, "MANUAL"},
        {"msg_btset_t::cmd_addr", &msg_btset_t::cmd_addr, "ADDR"},
        {"msg_btset_t::cmd_clearmap", &msg_btset_t::cmd_clearmap, "CLEARMAP"},
        {"msg_btset_t::cmd_delpin", &msg_btset_t::cmd_delpin, "DELPIN"},
        {"msg_btset_t::cmd_disconnect", &msg_btset_t::cmd_disconnect, "DISCONNECT"},
        {"msg_btset_t::cmd_pin", &msg_btset_t::cmd_pin, "PIN"},
        {"msg_btset_t::cmd_reset", &msg_btset_t::cmd_reset, "RESET"},
        {"msg_btset_t::cmd_setpin", &msg_btset_t::cmd_setpin, "SETPIN"},
        {"msg_ethconfig_t::mode_auto", &msg_ethconfig_t::mode_auto, "AUTO"},
        {"msg_ethconfig_t::mode_manual", &msg_ethconfig_t::mode_manual, "MANUAL"},
        {"msg_ethvcom_t::mode_udp1", &msg_ethvcom_t::mode_udp1, "UDP1"},
        {"msg_ethvcom_t::mode_udp2", &msg_ethvcom_t::mode_udp2, "UDP2"},
        {"msg_ethvcom_t::mode_tcp1", &msg_ethvcom_t::mode_tcp1, "TCP1"},
        {"msg_ethvcom_t::mode_tcp2", &msg_ethvcom_t::mode_tcp2, "TCP2"},
        {"msg_port_t::parity_even", &msg_port_t::parity_even, "EVEN"},
        {"msg_port_t::parity_odd", &msg_port_t::parity_odd, "ODD"},
        {"msg_port_t::parity_none", &msg_port_t::parity_none, "NONE"},
        {"msg_serial_mode_t::mode_rs232", &msg_serial_mode_t::mode_rs232, "RS232"},
        {"msg_serial_mode_t::mode_rs422", &msg_serial_mode_t::mode_rs422, "RS422"},
        {"msg_usb_mode_t::mode_host", &msg_usb_mode_t::mode_host, "HOST"},
        {"msg_usb_mode_t::mode_device", &msg_usb_mode_t::mode_device, "DEVICE"},
        {"msg_usb_mode_t::submode_com_port", &msg_usb_mode_t::submode_com_port, "COMPORT"},
        {"msg_usb_mode_t::submode_mass_storage", &msg_usb_mode_t::submode_mass_storage, "MASSSTORAGE"},
        {"msg_web_control_t::source_nct", &msg_web_control_t::source_nct, "NCT"},
        {"msg_web_control_t::source_oem", &msg_web_control_t::source_oem, "OEM"},
        {"msg_web_users_t::function_add", &msg_web_users_t::function_add, "ADD"},
        {"msg_web_users_t::function_remove", &msg_web_users_t::function_remove, "REMOVE"},
        {"msg_web_users_t::function_update", &msg_web_users_t::function_update, "UPDATE"},
        {"msg_web_users_t::admin_username", &msg_web_users_t::admin_username, "admin"},
        {"msg_web_users_t::level_user", &msg_web_users_t::level_user, "USER"},
        {"msg_web_users_t::level_tech", &msg_web_users_t::level_tech, "TECH"},
        {"msg_web_users_t::level_admin", &msg_web_users_t::level_admin, "ADMIN"},
        {"msg_wifi_client_t::action_scan", &msg_wifi_client_t::action_scan, "SCAN"},
        {"msg_wifi_client_t::action_connect", &msg_wifi_client_t::action_connect, "CONNECT"},
        {"msg_wifi_client_t::action_disconnect", &msg_wifi_client_t::action_disconnect, "DISCONNECT"},
        {"msg_wifi_client_t::action_add", &msg_wifi_client_t::action_add, "ADD"},
        {"msg_wifi_client_t::action_remove", &msg_wifi_client_t::action_remove, "REMOVE"},
        {"msg_wifi_client_t::action_remove_all", &msg_wifi_client_t::action_remove_all, "REMOVEALL"},
        {"msg_wifi_client_t::action_list", &msg_wifi_client_t::action_list, "LIST"},
        {"msg_wifi_client_t::scanning_start", &msg_wifi_client_t::scanning_start, "Scan Result"},
        {"msg_wifi_client_t::scanning_end", &msg_wifi_client_t::scanning_end,
         "|------------------------------------|"},
        {"msg_wifi_client_t::status_connected", &msg_wifi_client_t::status_connected, "Connected"},
        {"msg_wifi_client_t::status_disconnected", &msg_wifi_client_t::status_disconnected, "Not Connected"},
        {"msg_wifi_client_t::scanning_header_delimiter", &msg_wifi_client_t::scanning_header_delimiter,
         "|--------------+-------+------+------|"},
        {"msg_wifi_config_t::mode_auto", &msg_wifi_config_t::mode_auto, "AUTO"},
        {"msg_wifi_config_t::mode_manual", &msg_wifi_config_t::mode_manual, "MANUAL"},
        {"msg_wifi_control_t::state_enable", &msg_wifi_control_t::state_enable, "ENABLE"},
        {"msg_wifi_control_t::state_disable", &msg_wifi_control_t::state_disable, "DISABLE"},
        {"msg_wifi_control_t::state_reset", &msg_wifi_control_t::state_reset, "RESET"},
        {"msg_wifi_control_t::role_client", &msg_wifi_control_t::role_client, "CLIENT"},
        {"msg_wifi_control_t::role_ap", &msg_wifi_control_t::role_ap, "ACCESSPOINT"},
        {"msg_wifi_control_t::band_2_4", &msg_wifi_control_t::band_2_4, "2.4"},
        {"msg_wifi_control_t::band_5", &msg_wifi_control_t::band_5, "5.0"},
        {"msg_ntrip_client_t::cmd_connect", &msg_ntrip_client_t::cmd_connect, "CONNECT"},
        {"msg_ntrip_client_t::cmd_disconnect", &msg_ntrip_client_t::cmd_disconnect, "DISCONNECT"},
        {"msg_ntrip_client_t::cmd_srctbl", &msg_ntrip_client_t::cmd_srctbl, "SRCTBL"},
        {"msg_ntrip_client_t::cmd_newsrctbl", &msg_ntrip_client_t::cmd_newsrctbl, "NEWSRCTBL"},
        {"msg_ntrip_config_t::conn_client", &msg_ntrip_config_t::conn_client, "CLIENT"},
        {"msg_ntrip_config_t::conn_server", &msg_ntrip_config_t::conn_server, "SERVER"},
        {"msg_ntrip_config_t::device_eth", &msg_ntrip_config_t::device_eth, "ETH"},
        {"msg_ntrip_config_t::device_mobile", &msg_ntrip_config_t::device_mobile, "MOBILE"},
        {"msg_ntrip_config_t::device_wifi", &msg_ntrip_config_t::device_wifi, "WIFI"},
        {"msg_ntrip_config_t::auth_auto", &msg_ntrip_config_t::auth_auto, "AUTO"},
        {"msg_ntrip_config_t::auth_basic", &msg_ntrip_config_t::auth_basic, "BASIC"},
        {"msg_ntrip_config_t::auth_digest", &msg_ntrip_config_t::auth_digest, "DIGEST"},
        {"msg_ntrip_server_t::cmd_connect", &msg_ntrip_server_t::cmd_connect, "CONNECT"},
        {"msg_ntrip_server_t::cmd_disconnect", &msg_ntrip_server_t::cmd_disconnect, "DISCONNECT"},
        {"msg_ntrip_server_t::cmd_reconnect", &msg_ntrip_server_t::cmd_reconnect, "RECONNECT"},
        {"msg_3rd_party_rtk_glonass_t::state_auto", &msg_3rd_party_rtk_glonass_t::state_auto, "AUTO"},
        {"msg_3rd_party_rtk_glonass_t::type_nov", &msg_3rd_party_rtk_glonass_t::type_nov, "NOV"},
        {"msg_3rd_party_rtk_glonass_t::type_tri", &msg_3rd_party_rtk_glonass_t::type_tri, "TRI"},
        {"msg_3rd_party_rtk_glonass_t::type_jvd", &msg_3rd_party_rtk_glonass_t::type_jvd, "JVD"},
        {"msg_3rd_party_rtk_glonass_t::type_top", &msg_3rd_party_rtk_glonass_t::type_top, "TOP"},
        {"msg_3rd_party_rtk_glonass_t::type_lei", &msg_3rd_party_rtk_glonass_t::type_lei, "LEI"},
        {"msg_3rd_party_rtk_glonass_t::type_unknown", &msg_3rd_party_rtk_glonass_t::type_unknown, "UNKNOWN"},
        {"msg_3rd_party_rtk_glonass_t::type_manual", &msg_3rd_party_rtk_glonass_t::type_manual, "MANUAL"},
        {"msg_rtk_fix_mode_t::mode_fixed", &msg_rtk_fix_mode_t::mode_fixed, "FIXED"},
        {"msg_rtk_fix_mode_t::mode_float", &msg_rtk_fix_mode_t::mode_float, "FLOAT"},
        {"msg_rtk_mode_t::mode_rover", &msg_rtk_mode_t::mode_rover, "ROVER"},
        {"msg_rtk_mode_t::mode_base_cmr", &msg_rtk_mode_t::mode_base_cmr, "BASECMR"},
        {"msg_rtk_mode_t::mode_base_cmr_plus", &msg_rtk_mode_t::mode_base_cmr_plus, "BASECMRPLUS"},
        {"msg_rtk_mode_t::mode_base_msm3", &msg_rtk_mode_t::mode_base_msm3, "BASEMSM3"},
        {"msg_rtk_mode_t::mode_base_msm4", &msg_rtk_mode_t::mode_base_msm4, "BASEMSM4"},
        {"msg_rtk_mode_t::mode_base_62", &msg_rtk_mode_t::mode_base_62, "BASENCT62"},
        {"msg_rtk_mode_t::mode_base_rtcm1", &msg_rtk_mode_t::mode_base_rtcm1, "BASERTCM1"},
        {"msg_rtk_mode_t::mode_base_rtcm9", &msg_rtk_mode_t::mode_base_rtcm9, "BASERTCM9"},
        {"msg_rtk_mode_t::mode_base_rtcm1001", &msg_rtk_mode_t::mode_base_rtcm1001, "BASERTCM1001"},
        {"msg_rtk_mode_t::mode_base_rtcm1002", &msg_rtk_mode_t::mode_base_rtcm1002, "BASERTCM1002"},
        {"msg_rtk_mode_t::mode_base_rtcm1003", &msg_rtk_mode_t::mode_base_rtcm1003, "BASERTCM1003"},
        {"msg_rtk_mode_t::mode_base_rtcm1004", &msg_rtk_mode_t::mode_base_rtcm1004, "BASERTCM1004"},
        {"msg_rtk_mode_t::rover_cmr", &msg_rtk_mode_t::rover_cmr, "CMR"},
        {"msg_rtk_mode_t::rover_cmr_plus", &msg_rtk_mode_t::rover_cmr_plus, "CMR+"},
        {"msg_rtk_mode_t::rover_nct", &msg_rtk_mode_t::rover_nct, "NCT"},
        {"msg_rtk_mode_t::rover_rtcm", &msg_rtk_mode_t::rover_rtcm, "RTCM"},
        {"msg_rtk_mode_t::rover_rtcmv3", &msg_rtk_mode_t::rover_rtcmv3, "RTCMV3"},
        {"msg_rtk_mode_t::base_dynamic", &msg_rtk_mode_t::base_dynamic, "DYNAMIC"},
        {"msg_rtk_mode_t::base_static", &msg_rtk_mode_t::base_static, "STATIC"},
        {"msg_rtk_mode_t::base_auto", &msg_rtk_mode_t::base_auto, "AUTO"},
        {"msg_rtk_mode_t::base_manual", &msg_rtk_mode_t::base_manual, "MANUAL"},
        {"msg_rtk_multipath_t::mode_open_sky", &msg_rtk_multipath_t::mode_open_sky, "OPENSKY"},
        {"msg_rtk_multipath_t::mode_survey", &msg_rtk_multipath_t::mode_survey, "SURVEYENVIRON"},
        {"msg_rtk_multipath_t::mode_high", &msg_rtk_multipath_t::mode_high, "HIGHMULTIPATH"},
        {"msg_rtk_multipath_t::mode_urban", &msg_rtk_multipath_t::mode_urban, "URBANCANYON"},
        {"msg_self_survey_t::op_start", &msg_self_survey_t::op_start, "START"},
        {"msg_self_survey_t::op_stop", &msg_self_survey_t::op_stop, "STOP"},
        {"msg_self_survey_t::op_quick_start", &msg_self_survey_t::op_quick_start, "QUICK-START"},
        {"msg_self_survey_t::op_cancel", &msg_self_survey_t::op_cancel, "CANCEL"},
        {"msg_wrapped_rtk_t::state_set", &msg_wrapped_rtk_t::state_set, "SET"},
        {"msg_1pps_t::pol_positive", &msg_1pps_t::pol_positive, "POSITIVE"},
        {"msg_1pps_t::pol_negative", &msg_1pps_t::pol_negative, "NEGATIVE"},
        {"msg_2dnavmode_t::mode_never", &msg_2dnavmode_t::mode_never, "NEVER"},
        {"msg_2dnavmode_t::mode_always", &msg_2dnavmode_t::mode_always, "ALWAYS"},
        {"msg_2dnavmode_t::mode_auto", &msg_2dnavmode_t::mode_auto, "AUTO"},
        {"msg_datum_t::datum_default", &msg_datum_t::datum_default, "DEFAULT"},
        {"msg_datum_t::datum_wgs84", &msg_datum_t::datum_wgs84, "WGS84"},
        {"msg_datum_t::datum_gda94", &msg_datum_t::datum_gda94, "GDA94"},
        {"msg_datum_t::datum_user", &msg_datum_t::datum_user, "USERDATUM"},
        {"msg_dynamics_t::mode_static", &msg_dynamics_t::mode_static, "STATIC"},
        {"msg_dynamics_t::mode_low", &msg_dynamics_t::mode_low, "LOW"},
        {"msg_dynamics_t::mode_medium", &msg_dynamics_t::mode_medium, "MEDIUM"},
        {"msg_dynamics_t::mode_high", &msg_dynamics_t::mode_high, "HIGH"},
        {"msg_dynamics_t::mode_user", &msg_dynamics_t::mode_user, "USER"},
        {"msg_geoidal_model_t::model_none", &msg_geoidal_model_t::model_none, "NONE"},
        {"msg_geoidal_model_t::model_geoidal99", &msg_geoidal_model_t::model_geoidal99, "GEOIDAL99"},
        {"msg_geoidal_model_t::model_ggm02", &msg_geoidal_model_t::model_ggm02, "GGM02"},
        {"msg_geoidal_model_t::model_egm2008", &msg_geoidal_model_t::model_egm2008, "EGM2008"},
        {"msg_geoidal_model_t::model_egm96", &msg_geoidal_model_t::model_egm96, "EGM96"},
        {"msg_geoidal_model_t::model_default", &msg_geoidal_model_t::model_default, "DEFAULT"},
        {"msg_geoidal_model_t::op_delete", &msg_geoidal_model_t::op_delete, "DELETE"},
        {"msg_nav_meas_use_t::meas_l1", &msg_nav_meas_use_t::meas_l1, "L1"},
        {"msg_nav_meas_use_t::meas_l2", &msg_nav_meas_use_t::meas_l2, "L2"},
        {"msg_nav_meas_use_t::meas_l2c", &msg_nav_meas_use_t::meas_l2c, "L2C"},
        {"msg_nav_meas_use_t::meas_l5", &msg_nav_meas_use_t::meas_l5, "L5"},
        {"msg_nav_meas_use_t::meas_glonass", &msg_nav_meas_use_t::meas_glonass, "GLONASS"},
        {"msg_nav_meas_use_t::meas_all", &msg_nav_meas_use_t::meas_all, "ALL"},
        {"msg_nav_meas_use_t::meas_l2cl", &msg_nav_meas_use_t::meas_l2cl, "L2CL"},
        {"msg_nav_meas_use_t::meas_l2cx", &msg_nav_meas_use_t::meas_l2cx, "L2CX"},
        {"msg_nav_meas_use_t::meas_l5q", &msg_nav_meas_use_t::meas_l5q, "L5Q"},
        {"msg_nav_meas_use_t::meas_l5x", &msg_nav_meas_use_t::meas_l5x, "L5X"},
        {"msg_nav_meas_use_t::meas_waas_egnos", &msg_nav_meas_use_t::meas_waas_egnos, "WAASEGNOS"},
        {"msg_nav_meas_use_t::meas_g1c", &msg_nav_meas_use_t::meas_g1c, "G1C"},
        {"msg_nav_meas_use_t::meas_g1p", &msg_nav_meas_use_t::meas_g1p, "G1P"},
        {"msg_nav_meas_use_t::meas_g2c", &msg_nav_meas_use_t::meas_g2c, "G2C"},
        {"msg_nav_meas_use_t::meas_g2p", &msg_nav_meas_use_t::meas_g2p, "G2P"},
        {"msg_nav_meas_use_t::meas_e1b", &msg_nav_meas_use_t::meas_e1b, "E1B"},
        {"msg_nav_meas_use_t::meas_e1x", &msg_nav_meas_use_t::meas_e1x, "E1X"},
        {"msg_nav_meas_use_t::meas_e5ab", &msg_nav_meas_use_t::meas_e5ab, "E5AB"},
        {"msg_nav_meas_use_t::meas_e5aq", &msg_nav_meas_use_t::meas_e5aq, "E5AQ"},
        {"msg_nav_meas_use_t::meas_e5bq", &msg_nav_meas_use_t::meas_e5bq, "E5BQ"},
        {"msg_nav_meas_use_t::meas_b1cd", &msg_nav_meas_use_t::meas_b1cd, "B1CD"},
        {"msg_nav_meas_use_t::meas_b1cp", &msg_nav_meas_use_t::meas_b1cp, "B1CP"},
        {"msg_nav_meas_use_t::meas_b1i", &msg_nav_meas_use_t::meas_b1i, "B1I"},
        {"msg_nav_meas_use_t::meas_b2ai", &msg_nav_meas_use_t::meas_b2ai, "B2AI"},
        {"msg_nav_meas_use_t::meas_b2aq", &msg_nav_meas_use_t::meas_b2aq, "B2AQ"},
        {"msg_nav_meas_use_t::meas_b2i", &msg_nav_meas_use_t::meas_b2i, "B2I"},
        {"msg_nav_meas_use_t::meas_ql1ca", &msg_nav_meas_use_t::meas_ql1ca, "QL1CA"},
        {"msg_nav_meas_use_t::meas_ql2cl", &msg_nav_meas_use_t::meas_ql2cl, "QL2CL"},
        {"msg_nav_meas_use_t::meas_ql2cx", &msg_nav_meas_use_t::meas_ql2cx, "QL2CX"},
        {"msg_nav_meas_use_t::meas_ql5q", &msg_nav_meas_use_t::meas_ql5q, "QL5Q"},
        {"msg_nav_meas_use_t::meas_ql5x", &msg_nav_meas_use_t::meas_ql5x, "QL5X"},
        {"msg_pr_dgps_mode_t::sf_src_internal", &msg_pr_dgps_mode_t::sf_src_internal, "INTERNAL"},
        {"msg_pr_dgps_mode_t::sf_src_external", &msg_pr_dgps_mode_t::sf_src_external, "EXTERNAL"},
        {"msg_sbas_list_t::mode_default", &msg_sbas_list_t::mode_default, "DEFAULT"},
        {"msg_sbas_list_t::mode_user", &msg_sbas_list_t::mode_user, "USER"},
        {"msg_std_dev_mode_t::mode_fix", &msg_std_dev_mode_t::mode_fix, "FIX"},
        {"msg_std_dev_mode_t::mode_smooth", &msg_std_dev_mode_t::mode_smooth, "SMOOTH"},
        {"msg_define_sf_sat_t::op_define", &msg_define_sf_sat_t::op_define, "DEFINE"},
        {"msg_define_sf_sat_t::op_delete", &msg_define_sf_sat_t::op_delete, "DELETE"},
        {"msg_set_sf_alm_switch_mode_t::mode_auto", &msg_set_sf_alm_switch_mode_t::mode_auto, "AUTO"},
        {"msg_set_sf_alm_switch_mode_t::mode_manual", &msg_set_sf_alm_switch_mode_t::mode_manual, "MANUAL"},
        {"msg_sf_corr_select_t::selection_default", &msg_sf_corr_select_t::selection_default, "DEFAULT"},
        {"msg_sf_corr_select_t::selection_secondary", &msg_sf_corr_select_t::selection_secondary,
         "SECONDARY"},
        {"msg_sf_net_priority_t::priority_default", &msg_sf_net_priority_t::priority_default, "DEFAULT"},
        {"msg_sf_net_priority_t::priority_net1", &msg_sf_net_priority_t::priority_net1, "NET1"},
        {"msg_sf_net_priority_t::priority_net2", &msg_sf_net_priority_t::priority_net2, "NET2"},
        {"msg_starfire_alt_sat_t::mode_manual", &msg_starfire_alt_sat_t::mode_manual, "MANUAL"},
        {"msg_starfire_alt_sat_t::mode_auto", &msg_starfire_alt_sat_t::mode_auto, "AUTO"},
        {"msg_starfire_mode_t::mode_gps", &msg_starfire_mode_t::mode_gps, "GPS"},
        {"msg_starfire_mode_t::mode_gnss", &msg_starfire_mode_t::mode_gnss, "GNSS"},
        {"msg_starfire_mode_t::mode_both", &msg_starfire_mode_t::mode_both, "BOTH"},
        {"msg_force_talker_id_t::mode_gp", &msg_force_talker_id_t::mode_gp, "GP"},
        {"msg_force_talker_id_t::mode_gl", &msg_force_talker_id_t::mode_gl, "GL"},
        {"msg_gga_mode_t::mode_hp", &msg_gga_mode_t::mode_hp, "HP"},
        {"msg_gga_mode_t::mode_lp", &msg_gga_mode_t::mode_lp, "LP"},
        {"msg_gga_mode_t::qual_sf", &msg_gga_mode_t::qual_sf, "SF"},
        {"msg_gga_mode_t::qual_rtk", &msg_gga_mode_t::qual_rtk, "RTK"},
        {"msg_gga_mode_t::scale", &msg_gga_mode_t::scale, "SCALE"},
        {"msg_gga_mode_t::no_scale", &msg_gga_mode_t::no_scale, "NOSCALE"},
        {"msg_msg_standard_t::standard_iec61162", &msg_msg_standard_t::standard_iec61162, "IEC61162"},
        {"msg_msg_standard_t::default_str", &msg_msg_standard_t::default_str, "DEFAULT"},
        {"msg_output_t::msg_none", &msg_output_t::msg_none, "NONE"},
        {"msg_output_t::method_ontime", &msg_output_t::method_ontime, "ONTIME"},
        {"msg_output_t::method_onchange", &msg_output_t::method_onchange, "ONCHANGE"},
        {"msg_output_t::method_once", &msg_output_t::method_once, "ONCE"},
        {"msg_output_t::method_off", &msg_output_t::method_off, "OFF"},
        {"msg_output_t::nmea_alm", &msg_output_t::nmea_alm, "NMEAALM"},
        {"msg_output_t::nmea_dtm", &msg_output_t::nmea_dtm, "NMEADTM"},
        {"msg_output_t::nmea_gbs", &msg_output_t::nmea_gbs, "NMEAGBS"},
        {"msg_output_t::nmea_gfa", &msg_output_t::nmea_gfa, "NMEAGFA"},
        {"msg_output_t::nmea_gga", &msg_output_t::nmea_gga, "NMEAGGA"},
        {"msg_output_t::nmea_gll", &msg_output_t::nmea_gll, "NMEAGLL"},
        {"msg_output_t::nmea_gns", &msg_output_t::nmea_gns, "NMEAGNS"},
        {"msg_output_t::nmea_grs", &msg_output_t::nmea_grs, "NMEAGRS"},
        {"msg_output_t::nmea_gsa", &msg_output_t::nmea_gsa, "NMEAGSA"},
        {"msg_output_t::nmea_gst", &msg_output_t::nmea_gst, "NMEAGST"},
        {"msg_output_t::nmea_gsv", &msg_output_t::nmea_gsv, "NMEAGSV"},
        {"msg_output_t::nmea_hdt", &msg_output_t::nmea_hdt, "NMEAHDT"},
        {"msg_output_t::nmea_mla", &msg_output_t::nmea_mla, "NMEAMLA"},
        {"msg_output_t::nmea_rmc", &msg_output_t::nmea_rmc, "NMEARMC"},
        {"msg_output_t::nmea_rot", &msg_output_t::nmea_rot, "NMEAROT"},
        {"msg_output_t::nmea_rre", &msg_output_t::nmea_rre, "NMEARRE"},
        {"msg_output_t::nmea_ttm", &msg_output_t::nmea_ttm, "NMEATTM"},
        {"msg_output_t::nmea_vtg", &msg_output_t::nmea_vtg, "NMEAVTG"},
        {"msg_output_t::nmea_zda", &msg_output_t::nmea_zda, "NMEAZDA"},
        {"msg_output_t::nmea_pnctdtm", &msg_output_t::nmea_pnctdtm, "NMEAPNCTDTM"},
        {"msg_output_t::nmea_pnctgga", &msg_output_t::nmea_pnctgga, "NMEAPNCTGGA"},
        {"msg_output_t::nmea_pnctgst", &msg_output_t::nmea_pnctgst, "NMEAPNCTGST"},
        {"msg_output_t::nmea_pnctmde", &msg_output_t::nmea_pnctmde, "NMEAPNCTMDE"},
        {"msg_output_t::nmea_pnctset", &msg_output_t::nmea_pnctset, "NMEAPNCTSET"},
        {"msg_output_t::nct_bd", &msg_output_t::nct_bd, "NCTBD"},
        {"msg_output_t::nct_62", &msg_output_t::nct_62, "NCT62"},
        {"msg_bootload_a_t::command_ping", &msg_bootload_a_t::command_ping, "PING"},
        {"msg_bootload_a_t::target_boot1", &msg_bootload_a_t::target_boot1, "BOOT1"},
        {"msg_bootload_a_t::target_boot2", &msg_bootload_a_t::target_boot2, "BOOT2"},
        {"msg_bootload_a_t::target_nav_prog", &msg_bootload_a_t::target_nav_prog, "NAV_PROG"},
        {"msg_bootload_a_t::action_boot1", &msg_bootload_a_t::action_boot1, "BOOT1"},
        {"msg_bootload_a_t::action_boot2", &msg_bootload_a_t::action_boot2, "BOOT2"},
        {"msg_bootload_a_t::action_mtest", &msg_bootload_a_t::action_mtest, "MTEST"},
        {"msg_bootload_a_t::action_nav", &msg_bootload_a_t::action_nav, "NAV"},
        {"msg_bootload_a_t::action_loadserialboot1", &msg_bootload_a_t::action_loadserialboot1,
         "LOADSERIALBOOT1"},
        {"msg_bootload_a_t::action_loadserialboot2", &msg_bootload_a_t::action_loadserialboot2,
         "LOADSERIALBOOT2"},
        {"msg_cold_start_t::default_alm", &msg_cold_start_t::default_alm, "DEFAULTALM"},
        {"msg_profile_t::op_delete", &msg_profile_t::op_delete, "DELETE"},
        {"msg_profile_t::op_listall", &msg_profile_t::op_listall, "LISTALL"},
        {"msg_profile_t::op_listname", &msg_profile_t::op_listname, "LISTNAME"},
        {"msg_profile_t::op_numcmds", &msg_profile_t::op_numcmds, "NUMCMDS"},
        {"msg_profile_t::op_output", &msg_profile_t::op_output, "OUTPUT"},
        {"msg_profile_t::op_save", &msg_profile_t::op_save, "SAVE"},
        {"msg_profile_t::op_saveas", &msg_profile_t::op_saveas, "SAVEAS"},
        {"msg_shutdown_t::cmd_halt", &msg_shutdown_t::cmd_halt, "HALT"},
        {"msg_shutdown_t::cmd_reboot", &msg_shutdown_t::cmd_reboot, "REBOOT"},
        {"msg_use_profile_t::name_all", &msg_use_profile_t::name_all, "ALL"},
        {"msg_use_profile_t::name_none", &msg_use_profile_t::name_none, "NONE"},
        {"msg_version_t::component_nav", &msg_version_t::component_nav, "NAV"},
        {"msg_version_t::component_boot1", &msg_version_t::component_boot1, "BOOT1"},
        {"msg_version_t::component_boot2", &msg_version_t::component_boot2, "BOOT2"},
        {"msg_version_t::component_pioapp", &msg_version_t::component_pioapp, "PIOAPP"},
        {"msg_version_t::component_pioboot1", &msg_version_t::component_pioboot1, "PIOBOOT1"},
        {"msg_version_t::component_pioboot2", &msg_version_t::component_pioboot2, "PIOBOOT2"},
        {"msg_version_t::component_mtest", &msg_version_t::component_mtest, "MTEST"},
        {"msg_version_t::component_stm8", &msg_version_t::component_stm8, "STM8"},
        {"msg_version_t::component_piomfg", &msg_version_t::component_piomfg, "PIOMFG"},
        {"msg_version_t::component_gnssmfg", &msg_version_t::component_gnssmfg, "GNSSMFG"},
        {"msg_version_t::component_oceantide", &msg_version_t::component_oceantide, "OCEANTIDE"},
        {"msg_version_t::component_globalgeoidgrid", &msg_version_t::component_globalgeoidgrid,
         "GLOBALGEOIDGRID"},
        {"msg_version_t::component_geoid99", &msg_version_t::component_geoid99, "GEOID99"},
        {"msg_version_t::component_ggm02", &msg_version_t::component_ggm02, "GGM02"},
        {"msg_version_t::component_globalplatsboundary", &msg_version_t::component_globalplatsboundary,
         "GLOBALPLATESBOUNDARY"},
    };
    // EXPECT lets the loop go on, so one run reports each keyword that is off, by its member name.
    // The pointer is dereferenced to compare contents.
    for (const keywordCase_t &c : cases)
        EXPECT_EQ(*c.value, c.expected) << c.member;
    // The two delimiters are single characters and not strings, so they do not fit the table of
    // string pointers. This one also ties in with two texts above: scanning_end and
    // scanning_header_delimiter both begin and end with it.
    EXPECT_EQ(msg_wifi_client_t::scanning_delimiter, '|');
    // The text of status_disconnected, "Not Connected", holds this character too, so cutting a
    // status at its first delimiter would leave only "Not".
    EXPECT_EQ(msg_wifi_client_t::status_delimiter, ' ');
}

// Covers message names that have no row in the two getter tables. Their fields are read through
// the general ascii_msg_t, which takes a field number where the typed views have named getters.
TEST(textViewKeywords, viewsWithoutGettersStillFrameTheirMessages)
{
    // The body is the same for each name and carries no meaning for the message. What is asked is
    // only that the name frames to a valid message and that its fields can be reached. A message
    // that later gains getters should also get rows in fieldCases.
    for (const char *name : {"DBA", "NAVSTATUSA", "PANICA", "PROFILE_END", "SFALMENABLENEW", "STACKINFOA",
                             "STAT1000A", "UPTIME", "COLDSTART", "SHUTDOWN", "WARMSTART"}) {
        const framedMessage_t frame(textFrame(name, "a,b", false));
        // ASSERT leaves the whole test and not just this pass, so the names after an invalid frame
        // are not tried; the added text tells which name it was.
        ASSERT_TRUE(frame.msg().valid()) << name;
        std::string text;
        // Field numbers count from 0, so this is the second field. Asking for it and not for field
        // 0 shows that the body is split at the comma: left whole, "a,b" would have no field 1.
        EXPECT_TRUE(ascii_msg_t(frame.msg()).get_field(1, text));
        EXPECT_EQ(text, "b");
    }
}

} // namespace
