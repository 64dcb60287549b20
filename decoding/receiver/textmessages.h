#pragma once

#include "decoding/receiver/asciimsg.h"
#include "decoding/receiver/msgdecl.h"

namespace yorra {

// The text messages that are read through the field getters of ascii_msg_t.

class msg_1pps_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_1pps_t, ascii_msg_t)
};

class msg_2dnavmode_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_2dnavmode_t, ascii_msg_t)
};

class msg_3rd_party_rtk_glonass_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_3rd_party_rtk_glonass_t, ascii_msg_t)
};

class msg_3rd_party_rtk_x_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_3rd_party_rtk_x_t, ascii_msg_t)
};

class msg_ant_align_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_ant_align_t, ascii_msg_t)
};

class msg_ant_dual_mode_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_ant_dual_mode_t, ascii_msg_t)
};

class msg_ant_height_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_ant_height_t, ascii_msg_t)
};

class msg_ant_info_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_ant_info_t, ascii_msg_t)
};

class msg_ant_remote_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_ant_remote_t, ascii_msg_t)
};

class msg_auto_schedule_dtm_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_auto_schedule_dtm_t, ascii_msg_t)
};

class msg_bootload_a_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_bootload_a_t, ascii_msg_t)
};

class msg_btset_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_btset_t, ascii_msg_t)
};

class msg_cold_start_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_cold_start_t, ascii_msg_t)
};

class msg_datum_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_datum_t, ascii_msg_t)
};

class msg_dba_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_dba_t, ascii_msg_t)
};

class msg_define_sf_sat_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_define_sf_sat_t, ascii_msg_t)
};

class msg_dynamics_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_dynamics_t, ascii_msg_t)
};

class msg_enable_geofence_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_enable_geofence_t, ascii_msg_t)
};

class msg_enable_rtcm23_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_enable_rtcm23_t, ascii_msg_t)
};

class msg_ethconfig_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_ethconfig_t, ascii_msg_t)
};

class msg_ethvcom_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_ethvcom_t, ascii_msg_t)
};

class msg_extrap_base_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_extrap_base_t, ascii_msg_t)
};

class msg_fix_baseline_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_fix_baseline_t, ascii_msg_t)
};

class msg_force_talker_id_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_force_talker_id_t, ascii_msg_t)
};

class msg_geoidal_model_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_geoidal_model_t, ascii_msg_t)
};

class msg_gga_mode_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_gga_mode_t, ascii_msg_t)
};

class msg_greeting_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_greeting_t, ascii_msg_t)
};

class msg_incline_constr_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_incline_constr_t, ascii_msg_t)
};

class msg_irdmstat_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_irdmstat_t, ascii_msg_t)
};

class msg_leap_second_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_leap_second_t, ascii_msg_t)
};

class msg_lte_modem_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_lte_modem_t, ascii_msg_t)
};

class msg_msg_standard_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_msg_standard_t, ascii_msg_t)
};

class msg_nak_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_nak_t, ascii_msg_t)
};

class msg_nav_elev_mask_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_nav_elev_mask_t, ascii_msg_t)
};

class msg_nav_meas_use_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_nav_meas_use_t, ascii_msg_t)
};

class msg_nav_status_a_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_nav_status_a_t, ascii_msg_t)
};

class msg_ntrip_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_ntrip_t, ascii_msg_t)
};

class msg_ntrip_client_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_ntrip_client_t, ascii_msg_t)
};

class msg_ntrip_config_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_ntrip_config_t, ascii_msg_t)
};

class msg_ntrip_server_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_ntrip_server_t, ascii_msg_t)
};

class msg_ntrip_stat_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_ntrip_stat_t, ascii_msg_t)
};

class msg_ok_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_ok_t, ascii_msg_t)
};

class msg_output_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_output_t, ascii_msg_t)
};

class msg_panica_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_panica_t, ascii_msg_t)
};

class msg_pdop_limit_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_pdop_limit_t, ascii_msg_t)
};

class msg_ping_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_ping_t, ascii_msg_t)
};

class msg_pio_ping_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_pio_ping_t, ascii_msg_t)
};

class msg_port_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_port_t, ascii_msg_t)
};

class msg_pr_dgps_mode_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_pr_dgps_mode_t, ascii_msg_t)
};

class msg_pr_dgps_timeout_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_pr_dgps_timeout_t, ascii_msg_t)
};

class msg_product_info_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_product_info_t, ascii_msg_t)
};

class msg_profile_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_profile_t, ascii_msg_t)
};

class msg_profile_begin_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_profile_begin_t, ascii_msg_t)
};

class msg_profile_end_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_profile_end_t, ascii_msg_t)
};

class msg_rapid_recovery_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_rapid_recovery_t, ascii_msg_t)
};

class msg_ref_name_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_ref_name_t, ascii_msg_t)
};

class msg_ref_stn_pos_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_ref_stn_pos_t, ascii_msg_t)
};

class msg_rtk_fix_mode_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_rtk_fix_mode_t, ascii_msg_t)
};

class msg_rtk_float_timeout_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_rtk_float_timeout_t, ascii_msg_t)
};

class msg_rtk_mode_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_rtk_mode_t, ascii_msg_t)
};

class msg_rtk_multipath_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_rtk_multipath_t, ascii_msg_t)
};

class msg_rtk_timeout_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_rtk_timeout_t, ascii_msg_t)
};

class msg_sbas_list_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_sbas_list_t, ascii_msg_t)
};

class msg_self_survey_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_self_survey_t, ascii_msg_t)
};

class msg_self_survey_status_1a_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_self_survey_status_1a_t, ascii_msg_t)
};

class msg_serial_mode_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_serial_mode_t, ascii_msg_t)
};

class msg_set_l1_rtk_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_set_l1_rtk_t, ascii_msg_t)
};

class msg_set_sf_alm_switch_mode_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_set_sf_alm_switch_mode_t, ascii_msg_t)
};

class msg_sf_alm_enable_new_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_sf_alm_enable_new_t, ascii_msg_t)
};

class msg_sf_corr_select_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_sf_corr_select_t, ascii_msg_t)
};

class msg_sf_net_priority_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_sf_net_priority_t, ascii_msg_t)
};

class msg_solid_earth_tide_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_solid_earth_tide_t, ascii_msg_t)
};

class msg_shutdown_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_shutdown_t, ascii_msg_t)
};

class msg_stack_info_a_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_stack_info_a_t, ascii_msg_t)
};

class msg_starfire_alt_sat_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_starfire_alt_sat_t, ascii_msg_t)
};

class msg_starfire_mode_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_starfire_mode_t, ascii_msg_t)
};

class msg_std_dev_mode_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_std_dev_mode_t, ascii_msg_t)
};

class msg_stat1000_a_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_stat1000_a_t, ascii_msg_t)
};

class msg_txrx_info_a_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_txrx_info_a_t, ascii_msg_t)
};

class msg_uptime_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_uptime_t, ascii_msg_t)
};

class msg_usb_mode_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_usb_mode_t, ascii_msg_t)
};

class msg_use_profile_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_use_profile_t, ascii_msg_t)
};

class msg_version_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_version_t, ascii_msg_t)
};

class msg_warm_start_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_warm_start_t, ascii_msg_t)
};

class msg_web_control_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_web_control_t, ascii_msg_t)
};

class msg_web_users_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_web_users_t, ascii_msg_t)
};

class msg_wifi_client_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_wifi_client_t, ascii_msg_t)
};

class msg_wifi_config_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_wifi_config_t, ascii_msg_t)
};

class msg_wifi_control_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_wifi_control_t, ascii_msg_t)
};

class msg_wifi_passkey_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_wifi_passkey_t, ascii_msg_t)
};

class msg_wifi_version_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_wifi_version_t, ascii_msg_t)
};

class msg_wrapped_rtk_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_wrapped_rtk_t, ascii_msg_t)
};

} // namespace yorra
