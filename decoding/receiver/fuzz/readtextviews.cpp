/*
 * Runs the getters of the text views on one message: the id picks the view type, the view is laid
 * over the message and its getters are called in turn. The results land in a few shared variables,
 * where a later getter overwrites an earlier one, and their sum goes to sink at the end. Return
 * values are ignored and no validity check comes first, so the getters themselves have to cope
 * with missing or malformed fields. Build switches fit the cases to the views of the receiver
 * model, and on Brevon the remaining ids go to readBrevonTextView().
 */
#include "decoding/receiver/fuzz/readviews.h"

#include "decoding/receiver/textmessages.h"

#include <string>

namespace yorra_fuzz
{

using namespace yorra;

// Calls every getter of the text view of the message's id, with indexes up
// to one past the last field where a getter takes one.
void readTextView(const msg_t &msg)
{
    // The start values are needed: no case fills all six variables and a getter may fail without
    // storing anything, yet the sum at the end reads every one of them.
    std::string s;
    int i = 0;
    unsigned u = 0;
    float f = 0;
    double d = 0;
    bool b = false;
    switch (msg.msg_id()) {
    case MSG_ID_ANTALIGN: {
        const msg_ant_align_t view(msg);
        view.get_axis(s);
        view.get_user_angle(f);
        break;
    }
#if !QUELT_RECEIVER_MODEL_BREVON_ONLY
    case MSG_ID_DUALANTENNAMODE: {
        const msg_ant_dual_mode_t view(msg);
        view.get_mode(s);
        break;
    }
#endif
#if !QUELT_RECEIVER_MODEL_BREVON_ONLY
    // The getters take a flag for the antenna here. Brevon's view of the same id has getters
    // without that flag, so there this case is compiled out and the message reaches
    // readBrevonTextView() through the default branch.
    case MSG_ID_ANTENNAHEIGHT: {
        const msg_ant_height_t view(msg);
        // Both values of the flag are tried whatever the message holds, so the getters are also
        // asked about a second antenna that the message may not describe.
        for (bool second : {false, true}) {
            view.get_state(second, b);
            view.get_height(second, d);
            view.get_slant_range(second, d);
            view.get_radius(second, d);
        }
        break;
    }
    // Compiled out on Brevon for the same reason as the antenna height: the getters of its view
    // take no flag.
    case MSG_ID_ANTENNAINFO: {
        const msg_ant_info_t view(msg);
        for (bool second : {false, true}) {
            view.get_name(second, s);
            view.get_serial(second, s);
            view.get_setup_id(second, u);
        }
        break;
    }
#endif
    case MSG_ID_ANTREMOTE: {
        const msg_ant_remote_t view(msg);
        view.get_mode(s);
        view.get_name(s);
        break;
    }
    case MSG_ID_BTSET: {
        const msg_btset_t view(msg);
        view.get_state(b);
        view.get_pin(s);
        view.get_address(s);
        break;
    }
    case MSG_ID_ETHCONFIG: {
        const msg_ethconfig_t view(msg);
        view.get_mode(s);
        // The address getters fill an unsigned, so an address arrives as one number and not as
        // dotted text. The mode before it is a word.
        view.get_ip_address(u);
        view.get_netmask(u);
        view.get_gateway(u);
        view.get_dns1(u);
        view.get_dns2(u);
        break;
    }
    case MSG_ID_ETHVCOM: {
        const msg_ethvcom_t view(msg);
        view.get_enabled(b);
        view.get_remote_ip_address(u);
        view.get_remote_port(u);
        view.get_mode(s);
        view.get_local_port(u);
        // The virtual port is read as text, while the local and remote ports are numbers. An
        // output argument has to match the type of the getter exactly, so these variables cannot
        // be swapped.
        view.get_virtual_port(s);
        break;
    }
#if QUELT_RECEIVER_MODEL_YORRA_FAMILY
    // This case and the next hang on the switch for the Yorra family, not on the absence of
    // Brevon. A build with neither switch set has the WiFi cases further down but not these two.
    case MSG_ID_IRDMSTAT: {
        const msg_irdmstat_t view(msg);
        view.get_imei(s);
        view.get_provisioning_status(s);
        view.get_modem_status(s);
        break;
    }
    case MSG_ID_LTEMODEM: {
        const msg_lte_modem_t view(msg);
        view.get_modem_status(s);
        view.get_network_status(s);
        view.get_rssi(s);
        break;
    }
#endif
    case MSG_ID_PING: {
        const msg_ping_t view(msg);
        view.get_port(s);
        break;
    }
    case MSG_ID_PIOPING: {
        const msg_pio_ping_t view(msg);
        view.get_port(s);
        break;
    }
    case MSG_ID_PORT: {
        const msg_port_t view(msg);
        view.get_port(u);
        view.get_baud(u);
        view.get_data_bits(u);
        view.get_stop_bits(u);
        view.get_parity(s);
        break;
    }
    case MSG_ID_SERIALMODE: {
        const msg_serial_mode_t view(msg);
        view.get_mode(s);
#if !QUELT_RECEIVER_MODEL_BREVON_ONLY
        // The id and get_mode() are common to all models, so the guard covers just this call and
        // not the whole case.
        view.get_port(u);
#endif
        break;
    }
    case MSG_ID_TXRXINFOA: {
        const msg_txrx_info_a_t view(msg);
        // The bound is inclusive: with 4 fields n runs from 0 to 4, and index 4 asks for a field
        // past the end. Both getters have to refuse such an index without reading there.
        for (unsigned n = 0; n <= view.field_count(); ++n) {
            view.get_overflow(n, u);
            view.get_percent(n, f);
        }
        break;
    }
    case MSG_ID_USBMODE: {
        const msg_usb_mode_t view(msg);
        view.get_mode(s);
        view.get_submode(s);
        break;
    }
    case MSG_ID_WEBCONTROL: {
        const msg_web_control_t view(msg);
        view.get_enabled(b);
        view.get_source(s);
        break;
    }
    case MSG_ID_WEBUSERS: {
        const msg_web_users_t view(msg);
        view.get_username(s);
        view.get_password(s);
        view.get_level(s);
        break;
    }
#if !QUELT_RECEIVER_MODEL_BREVON_ONLY
    // The five WiFi ids from here on share one guard. In a Brevon build they have no case of their
    // own.
    case MSG_ID_WIFICLIENT: {
        const msg_wifi_client_t view(msg);
        view.get_response(s);
        break;
    }
    case MSG_ID_WIFICONFIG: {
        const msg_wifi_config_t view(msg);
        view.get_mode(s);
        view.get_ip_address(u);
        view.get_netmask(u);
        view.get_gateway(u);
        view.get_dns1(u);
        view.get_dns2(u);
        break;
    }
    case MSG_ID_WIFICONTROL: {
        const msg_wifi_control_t view(msg);
        // The state is a word here, while get_state() of BTSET fills a bool. Getters of the same
        // name differ in type from view to view, so look at the view before copying a case.
        view.get_state(s);
        view.get_role(s);
        view.get_band(s);
        break;
    }
    case MSG_ID_WIFIPASSKEY: {
        const msg_wifi_passkey_t view(msg);
        view.get_type(s);
        view.get_passkey(s);
        break;
    }
    case MSG_ID_WIFIVERSION: {
        const msg_wifi_version_t view(msg);
        view.get_version(s);
        break;
    }
#endif
    case MSG_ID_NTRIP: {
        const msg_ntrip_t view(msg);
        view.get_gps_week(u);
#if QUELT_RECEIVER_MODEL_BREVON_ONLY
        // The getter has another name on Brevon. Both forms fill a double, so the rest of the case
        // can be shared.
        view.get_gps_week_sec(d);
#else
        view.get_gps_week_seconds(d);
#endif
        view.get_message(s);
        break;
    }
    case MSG_ID_NTRIPCLIENT: {
        const msg_ntrip_client_t view(msg);
        view.get_state(s);
        break;
    }
    case MSG_ID_NTRIPCONFIG: {
        const msg_ntrip_config_t view(msg);
        view.get_host(s);
        view.get_port(u);
        view.get_mount_point(s);
        view.get_username(s);
        view.get_password(s);
        view.get_gga_required(b);
        // Auto connect is read as a word, although the flag before it is a bool.
        view.get_auto_connect(s);
        view.get_device(s);
        view.get_authentication(s);
        break;
    }
    case MSG_ID_NTRIPSERVER: {
        const msg_ntrip_server_t view(msg);
        view.get_state(s);
        break;
    }
#if !QUELT_RECEIVER_MODEL_BREVON_ONLY
    // Brevon's view of this id has get_rest(), which fills a double and a string in one call, so
    // its messages are left to readBrevonTextView().
    case MSG_ID_NTRIPSTAT: {
        const msg_ntrip_stat_t view(msg);
        view.get_gps_week(u);
        view.get_gps_week_seconds(d);
        view.get_message(s);
        break;
    }
#endif
    case MSG_ID_3RDPARTYRTKGLONASS: {
        const msg_3rd_party_rtk_glonass_t view(msg);
        view.get_state(s);
        view.get_type(s);
        // The bias is a float, like the angle of ANTALIGN, the percentage of TXRXINFOA and the
        // frequency of DEFINESFSAT. The double used for lengths and positions would not bind to
        // the getter's reference.
        view.get_bias(f);
        break;
    }
    case MSG_ID_3RDPARTYRTKX: {
        const msg_3rd_party_rtk_x_t view(msg);
        view.get_state(b);
        break;
    }
    case MSG_ID_AUTOSCHEDULEDTM: {
        const msg_auto_schedule_dtm_t view(msg);
        view.get_state(b);
        break;
    }
    case MSG_ID_EXTRAPBASE: {
        const msg_extrap_base_t view(msg);
        view.get_state(b);
        break;
    }
    case MSG_ID_FIXBASELINE: {
        const msg_fix_baseline_t view(msg);
        view.get_state(b);
        view.get_length(d);
        view.get_tolerance(d);
        break;
    }
    case MSG_ID_REFNAME: {
        const msg_ref_name_t view(msg);
        view.get_name(s);
        break;
    }
    case MSG_ID_REFSTNPOS: {
        const msg_ref_stn_pos_t view(msg);
        view.get_height(d);
        view.get_lat(d);
        view.get_lon(d);
        break;
    }
    case MSG_ID_RTKFIXMODE: {
        const msg_rtk_fix_mode_t view(msg);
        view.get_mode(s);
        break;
    }
    case MSG_ID_RTKFLOATTIMEOUT: {
        const msg_rtk_float_timeout_t view(msg);
        view.get_timeout(u);
        break;
    }
    case MSG_ID_RTKMODE: {
        const msg_rtk_mode_t view(msg);
        view.get_mode(s);
        view.get_rover_type(s);
        view.get_id(u);
        view.get_port(s);
        view.get_dynamic(s);
        view.get_auto_schedule(s);
        break;
    }
    case MSG_ID_RTKMULTIPATH: {
        const msg_rtk_multipath_t view(msg);
        view.get_mode(s);
        break;
    }
    case MSG_ID_RTKTIMEOUT: {
        const msg_rtk_timeout_t view(msg);
        view.get_timeout(d);
        break;
    }
    case MSG_ID_SELFSURVEY: {
        const msg_self_survey_t view(msg);
        view.get_operation(s);
        view.get_slot(u);
        view.get_seconds(u);
        break;
    }
    case MSG_ID_SELFSURVEYSTATUS1A: {
        const msg_self_survey_status_1a_t view(msg);
        // Four getters share d and three share u, so when all succeed just the longitude and the
        // elapsed time reach the sum. That is enough, because the aim is to run the getters and
        // not to keep their results.
        view.get_gps_week_sec(d);
        view.get_height(d);
        view.get_num_samples(u);
        view.get_duration(u);
        view.get_elapsed(u);
        view.get_latitude(d);
        view.get_longitude(d);
        break;
    }
    case MSG_ID_SETL1RTK: {
        const msg_set_l1_rtk_t view(msg);
        view.get_state(b);
        break;
    }
    case MSG_ID_WRAPPEDRTK: {
        const msg_wrapped_rtk_t view(msg);
        view.get_state(s);
        view.get_port(s);
        break;
    }
    case MSG_ID_1PPS: {
        const msg_1pps_t view(msg);
        view.get_width(u);
        view.get_interval(u);
        view.get_delay_ms(u);
        view.get_delay_ns(u);
        view.get_positive(b);
        break;
    }
    case MSG_ID_2DNAVMODE: {
        const msg_2dnavmode_t view(msg);
        view.get_mode(s);
        view.get_height(d);
        break;
    }
    case MSG_ID_DATUM: {
        const msg_datum_t view(msg);
        view.get_datum(s);
        view.get_translation_scale(d);
        view.get_rotation_rate_scale(d);
        // These four take results that nobody reads, so they can do without a start value. Anyone
        // who adds them to the sum at the end must move them out of this block and give them one,
        // since a getter may fail without storing anything.
        int code;
        double x, y, z;
        // The ellipsoid getter wants a double, an int and a double in this order, so x and y are
        // borrowed for it before the vector getters below reuse them with z.
        view.get_ellipsoid(x, code, y);
        view.get_translation(x, y, z);
        view.get_rotation(x, y, z);
        view.get_translation_rate(x, y, z);
        view.get_rotation_rate(x, y, z);
        break;
    }
    case MSG_ID_DYNAMICS: {
        const msg_dynamics_t view(msg);
        view.get_overall_mode(s);
        view.get_rtk_mode(s);
        view.get_rtg_mode(s);
        view.get_vel_smooth(b);
        break;
    }
    case MSG_ID_ENABLEGEOFENCE: {
        const msg_enable_geofence_t view(msg);
        view.get_state(b);
        break;
    }
    case MSG_ID_ENABLERTCM2_3: {
        const msg_enable_rtcm23_t view(msg);
        view.get_enabled(b);
        break;
    }
    case MSG_ID_GEOIDALMODEL: {
        const msg_geoidal_model_t view(msg);
        view.get_model(s);
        view.get_operation(s);
        break;
    }
    case MSG_ID_INCLINECONSTR: {
        const msg_incline_constr_t view(msg);
        view.get_state(b);
        view.get_angle(d);
        break;
    }
#if QUELT_RECEIVER_MODEL_YORRA_FAMILY
    // Tied to the Yorra family switch, like the modem cases above, so other builds send this id to
    // the default branch.
    case MSG_ID_LEAPSECONDS: {
        const msg_leap_second_t view(msg);
        view.get_current_leapseconds(u);
        view.get_future_leapseconds(u);
        view.get_gps_week(u);
        view.get_gps_day_of_week(u);
        break;
    }
#endif
    case MSG_ID_NAVELEVMASK: {
        const msg_nav_elev_mask_t view(msg);
        view.get_mask(d);
        break;
    }
    case MSG_ID_NAVMEASUSE: {
        const msg_nav_meas_use_t view(msg);
        // The number of fields is an upper bound for the number of items. Should an item take more
        // than one field, the loop just goes further past the last item, and get_meas() has to
        // refuse those indexes too.
        for (unsigned n = 0; n <= view.field_count(); ++n)
            view.get_meas(n, s, b);
        break;
    }
    case MSG_ID_PDOPLIMIT: {
        const msg_pdop_limit_t view(msg);
        view.get_limit(d);
        break;
    }
    case MSG_ID_PRDGPSMODE: {
        const msg_pr_dgps_mode_t view(msg);
        view.get_name(s);
        view.get_enabled(b);
        view.get_sf_source(s);
        break;
    }
    case MSG_ID_PRDGPSTIMEOUT: {
        const msg_pr_dgps_timeout_t view(msg);
        view.get_name(s);
        view.get_timeout(u);
        break;
    }
    case MSG_ID_RAPIDRECOVERY: {
        const msg_rapid_recovery_t view(msg);
        view.get_enabled(b);
        view.get_fom(u);
        break;
    }
    case MSG_ID_SBASLIST: {
        const msg_sbas_list_t view(msg);
        view.get_mode(s);
        // The output comes first and the index second here, the other way round than in
        // get_meas(). Both are unsigned, so a swapped call would compile, overwrite the loop
        // counter and could keep the loop from ending.
        for (unsigned n = 0; n <= view.field_count(); ++n)
            view.get_id(u, n);
        break;
    }
    case MSG_ID_SOLIDEARTHTIDE: {
        const msg_solid_earth_tide_t view(msg);
        view.get_state(b);
        break;
    }
    case MSG_ID_STDDEVMODE: {
        const msg_std_dev_mode_t view(msg);
        view.get_mode(s);
        break;
    }
    case MSG_ID_DEFINESFSAT: {
        const msg_define_sf_sat_t view(msg);
        view.get_sat_id(u);
        view.get_frequency(f);
        view.get_defined(b);
        break;
    }
    case MSG_ID_SETSFALMSWITCHMODE: {
        const msg_set_sf_alm_switch_mode_t view(msg);
        view.get_mode(s);
        view.get_hours(u);
        view.get_minutes(u);
        break;
    }
#if !QUELT_RECEIVER_MODEL_BREVON_ONLY
    // Absent from Brevon builds, while the other StarFire cases around it are compiled for all
    // models.
    case MSG_ID_SFCORRSELECT: {
        const msg_sf_corr_select_t view(msg);
        view.get_selection(s);
        break;
    }
#endif
    case MSG_ID_SFNETPRIORITY: {
        const msg_sf_net_priority_t view(msg);
        view.get_priority(s);
        break;
    }
    case MSG_ID_STARFIREALTSAT: {
        const msg_starfire_alt_sat_t view(msg);
        view.get_state(b);
        // This satellite id is signed and goes into i, whereas the getter of the same name in
        // DEFINESFSAT fills an unsigned.
        view.get_sat_id(i);
#if !QUELT_RECEIVER_MODEL_BREVON_ONLY
        view.get_mode(s);
#endif
        break;
    }
    case MSG_ID_STARFIREMODE: {
        const msg_starfire_mode_t view(msg);
        view.get_mode(s);
        break;
    }
    case MSG_ID_FORCETALKERID: {
        const msg_force_talker_id_t view(msg);
        view.get_mode(s);
        break;
    }
    case MSG_ID_GGAMODE: {
        const msg_gga_mode_t view(msg);
        view.get_mode(s);
        view.get_quality(s);
#if QUELT_RECEIVER_MODEL_YORRA_FAMILY
        // Compiled for the Yorra family alone; the mode and the quality are read on every model.
        view.get_scaling(s);
#endif
        break;
    }
    case MSG_ID_GREETING: {
        const msg_greeting_t view(msg);
        view.get_state(b);
        break;
    }
    case MSG_ID_MSGSTANDARD: {
        const msg_msg_standard_t view(msg);
        view.get_standard(s);
        view.get_version(u);
        break;
    }
    case MSG_ID_OUTPUT: {
        const msg_output_t view(msg);
        view.get_msg_name(s);
        view.get_method(s);
        view.get_interval(d);
        view.get_port(s);
        break;
    }
    case MSG_ID_BOOTLOADA: {
        const msg_bootload_a_t view(msg);
        view.get_command(s);
        view.get_target(s);
        view.get_action(s);
        break;
    }
    case MSG_ID_NAK: {
        const msg_nak_t view(msg);
        view.get_id(s);
        view.get_text(s);
        break;
    }
    case MSG_ID_OK: {
        const msg_ok_t view(msg);
        view.get_id(s);
        break;
    }
    case MSG_ID_PRODUCTINFO: {
        const msg_product_info_t view(msg);
        view.get_model(s);
        view.get_serial(s);
        break;
    }
    case MSG_ID_PROFILE: {
        const msg_profile_t view(msg);
        view.get_name(s);
        // The numbers of a profile entry are ints, so they go through i and not through u as most
        // numbers above do. Each overwrites the one before, and the second is what remains.
        view.get_reserved1(i);
        view.get_year(i);
        view.get_month(i);
        view.get_day(i);
        view.get_hour(i);
        view.get_minute(i);
        view.get_second(i);
        break;
    }
    // The same eight getters as for PROFILE, but on a view type of its own, so a getter added to
    // one of the two cases has to be added to the other by hand.
    case MSG_ID_PROFILE_BEGIN: {
        const msg_profile_begin_t view(msg);
        view.get_name(s);
        view.get_reserved1(i);
        view.get_year(i);
        view.get_month(i);
        view.get_day(i);
        view.get_hour(i);
        view.get_minute(i);
        view.get_second(i);
        break;
    }
    case MSG_ID_USEPROFILE: {
        const msg_use_profile_t view(msg);
        view.get_name(s);
        break;
    }
    case MSG_ID_VERSION: {
        const msg_version_t view(msg);
        view.get_component(s);
        view.get_version(s);
        break;
    }
    // An id without a case is not an error. Outside Brevon nothing is read for it, the variables
    // keep their start values and the sum is 0.
    default:
#if QUELT_RECEIVER_MODEL_BREVON_ONLY
        // This function writes its own sum to sink. The variables here are not touched by it, so
        // the statement after the switch then stores 0 over that sum.
        readBrevonTextView(msg);
#endif
        break;
    }
    // The terms are added from left to right: the int joins a size_t first, so a negative i wraps
    // to a large unsigned value, which is well defined, and f and d then turn the sum into
    // floating point. The total has no meaning of its own; it serves to make use of every
    // variable.
    sink = s.size() + i + u + f + d + b;
}

} // namespace yorra_fuzz
