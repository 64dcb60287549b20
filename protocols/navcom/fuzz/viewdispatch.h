#pragma once

// Hands a decoded frame to the view of its command id and calls every
// accessor, so that fuzzing and the truncation tests reach every read.
// Returns a sum of what was read so nothing is optimised away.
#include "protocols/navcom/measmsgs.h"
#include "protocols/navcom/msg.h"
#include "protocols/navcom/navmsgs.h"
#include "protocols/navcom/statusmsgs.h"

#include <cstring>

namespace nct2000d::fuzz
{

struct sink_t
{
    double sum = 0;
    void operator()(double v) { sum += v == v ? v : 0.0; }
    void operator()(const void* p) { sum += p != nullptr ? 1.0 : 0.0; }
    void bytes(const void* p, unsigned n)
    {
        if (p != nullptr)
            for (unsigned i = 0; i < n; ++i)
                sum += static_cast<const unsigned char*>(p)[i];
    }
};

template <class View>
View filled(const msg_t& m)
{
    View v;
    static_cast<msg_t&>(v) = m;
    return v;
}

inline void touch_navigation(const msg_t& m, sink_t& use)
{
    switch (m.command()) {
    case 0xB1: {
        const msg_0xB1_t v(&m);
        use(v.gps_week()); use(v.gps_week_seconds()); use(v.latitude()); use(v.longitude());
        for (unsigned prn = 0; prn <= 33; ++prn) {
            use(v.sat_used(prn)); use(v.l2_synth(prn)); use(v.l1pnav_sat_used(prn));
        }
        use(v.nav_valid()); use(v.nav_3d()); use(v.used_topo()); use(v.clock_stable()); use(v.pps_valid());
        use(v.dual_freq()); use(v.nav_valid_mode()); use(v.nav_failure_code()); use(v.ellipsoidal_height());
        use(v.altitude()); use(v.velocity_north()); use(v.velocity_east()); use(v.velocity_up());
        use(v.position_fom()); use(v.gdop()); use(v.pdop()); use(v.hdop()); use(v.vdop()); use(v.tdop());
        use(v.time_fom()); use(v.max_corr_age()); use(v.dgps_ignore_rtcm()); use(v.dgps_ignore_rtcm_rtk());
        use(v.dgps_ignore_wct()); use(v.dgps_ignore_rtg()); use(v.dgps_ignore_waas()); use(v.dgps_ignore_cmr());
        use(v.dgps_ignore_rtk()); use(v.ext_nav_mode()); use(v.antenna_height()); use(v.use_antenna_height());
        use(v.rtg_backing()); use(v.slow_nav_sigma()); use(v.l1pnav_sigma()); use(v.set_delta_north());
        use(v.set_delta_east()); use(v.set_delta_up()); use(v.l1pnav_failure_code());
        break;
    }
    case 0xB5: {
        const msg_0xB5_t v(&m);
        use(v.gps_week()); use(v.gps_week_seconds()); use(v.nav_range_rms()); use(v.stddev_semi_major_error());
        use(v.stddev_semi_minor_error()); use(v.semi_major_orient()); use(v.stddev_lat_error());
        use(v.stddev_lon_error()); use(v.stddev_alt_error());
        break;
    }
    case 0x9D: {
        const msg_0x9D_t v(&m);
        use(v.gps_week()); use(v.gps_week_seconds()); use(v.unit_variance()); use(v.stddev_semimajor_error());
        use(v.stddev_semiminor_error()); use(v.orient_semimajor_error()); use(v.stddev_latitude_error());
        use(v.stddev_longitude_error()); use(v.stddev_geodetic_height_error()); use(v.fisher_test());
        msg_0x9D_t::gbs_t g;
        msg_0x9D_t::mde_t d;
        msg_0x9D_t::slownav_t s;
        for (unsigned i = 0; i <= v.gbs_block_count(); ++i)
            if (v.get_gbs_block(i, g))
                use.bytes(g.data, msg_0x9D_t::GBS_BLOCK_SIZE);
        for (unsigned i = 0; i <= v.mde_block_count(); ++i)
            if (v.get_mde_block(i, d))
                use.bytes(d.data, msg_0x9D_t::MDE_BLOCK_SIZE);
        for (unsigned i = 0; i <= v.slownav_block_count(); ++i)
            if (v.get_slownav_block(i, s))
                use.bytes(s.data, msg_0x9D_t::SLOWNAV_BLOCK_SIZE);
        break;
    }
    case 0x84: {
        const msg_0x84_t v(&m);
        use(v.gps_week()); use(v.gps_week_seconds()); use(v.valid_at_1pps()); use(v.time_fom());
        break;
    }
    case 0xB4: {
        const msg_0xB4_t v(&m);
        use(v.gps_week()); use(v.gps_week_seconds()); use(v.primary_event_latch());
        use(v.secondary_event_latch()); use(v.time_fom());
        break;
    }
    case 0xEF: {
        const msg_0xEF_t v(&m);
        use(v.gps_week()); use(v.gps_week_seconds()); use(v.osc_temperature()); use(v.nav_status());
        use(v.nav_clock_offset()); use(v.nav_clock_drift()); use(v.osc_filter_drift_est());
        use(v.accum_time_slew_value());
        break;
    }
    case 0x86: {
        const msg_0x86_t v(&m);
        use(v.gps_week()); use(v.gps_week_seconds()); use(v.engine_status()); use(v.almanac_valid());
        use(v.time_status()); use(v.position_status()); use(v.solution_valid()); use(v.clock_stable());
        use(v.dgps_position()); use(v.solved_height()); use(v.solution_invalid_reason());
        use(v.num_sats_visible()); use(v.num_sats_tracked()); use(v.num_sats_used()); use(v.pdop());
        for (unsigned i = 0; i <= v.num_sat_blocks(); ++i) {
            use(v.sat_id(i)); use(v.sat_channel_track_status(i)); use(v.sat_ca_tracking_status(i));
            use(v.sat_p1_tracking_status(i)); use(v.sat_p2_tracking_status(i)); use(v.sat_ca_bit_sync(i));
            use(v.sat_ca_frame_sync(i)); use(v.sat_channel(i)); use(v.sat_sa_enabled(i));
            use(v.sat_as_enabled(i)); use(v.sat_iodc(i)); use(v.sat_elevation(i)); use(v.sat_azimuth(i));
            use(v.sat_ca_cno(i)); use(v.sat_p2_cno(i)); use(v.sat_dgps_age(i)); use(v.sat_hw_channel(i));
            use(v.sat_hw_channel_type(i));
        }
        break;
    }
    case 0xB2: {
        const msg_0xB2_t v(&m);
        use(v.sats_visible()); use(v.sats_eligible()); use(v.sats_selected()); use(v.almanac_sat_prn());
        for (unsigned i = 0; i <= v.sats_visible(); ++i) {
            use(v.visible_sat_prn(i)); use(v.visible_sat_elev(i)); use(v.visible_sat_azimuth(i));
        }
        break;
    }
    case 0x9C: {
        const msg_0x9C_t v(&m);
        use(v.station_id()); use(v.ecef_x()); use(v.ecef_y()); use(v.ecef_z());
        break;
    }
    case 0x78: {
        const msg_0x78_t container(&m);
        if (container.sub_id() == 1) {
            const msg_0x78_0x01_t v(&m);
            use(v.gps_week()); use(v.gps_week_seconds()); use(v.num_units());
            for (unsigned i = 0; i <= v.num_units(); ++i) {
                use(v.unit_id(i)); use(v.unit_config(i));
            }
        } else if (container.sub_id() == 2) {
            const msg_0x78_0x02_t v(&m);
            use(v.gps_week()); use(v.gps_week_seconds()); use(v.station_id()); use(v.ecef_x());
            use(v.ecef_y()); use(v.ecef_z());
        }
        break;
    }
    default:
        break;
    }
}

inline void touch_measurements(const msg_t& m, sink_t& use)
{
    switch (m.command()) {
    case 0xB0: {
        const msg_0xB0_t v(&m);
        use(v.gps_week()); use(v.gps_week_seconds()); use(v.time_slew_accumulator());
        use(v.navigation_valid()); use(v.clock_stable()); use(v.num_sats());
        for (unsigned i = 0; i <= v.num_sats(); ++i) {
            use(v.sat_id(i)); use(v.sat_ca_l1_valid(i)); use(v.sat_p1_valid(i)); use(v.sat_p2_l2_valid(i));
            use(v.sat_channel(i)); use(v.sat_ca_cno(i)); use(v.sat_ca_pseudorange(i));
            use(v.sat_ca_pseudorange_cycle(i)); use(v.sat_l1_cycle_slip_counter(i));
            use(v.sat_l1_carrier_phase(i)); use(v.sat_l1_carrier_phase_cycle(i));
            use(v.sat_p1_ca_pseudorange(i)); use(v.sat_p2_ca_pseudorange(i));
            use(v.sat_p2_ca_pseudorange_cycle(i)); use(v.sat_l2_cycle_slip_counter(i));
            use(v.sat_l2_carrier_phase(i)); use(v.sat_l2_carrier_phase_cycle(i));
        }
        break;
    }
    case 0x81: {
        const msg_0x81_t v(&m);
        use(v.sat_id()); use(v.gps_week()); use(v.gps_week_seconds()); use(v.iodc());
        for (unsigned sf = 0; sf <= 4; ++sf)
            for (unsigned w = 2; w <= 11; ++w)
                use.bytes(v.word(sf, w), 3);
        use(v.sub1_l2_codes()); use(v.sub1_ca_on_l2()); use(v.sub1_p_on_l2()); use(v.sub1_ura_index());
        use(v.sub1_ura()); use(v.sub1_sv_health()); use(v.sub1_iodc()); use(v.sub1_iode());
        use(v.sub1_l2_pdata_flag()); use(v.sub1_tgd()); use(v.sub1_toc()); use(v.sub1_af2());
        use(v.sub1_af1()); use(v.sub1_af0()); use(v.sub2_iode()); use(v.sub2_crs()); use(v.sub2_deltan());
        use(v.sub2_m0()); use(v.sub2_cuc()); use(v.sub2_e()); use(v.sub2_cus()); use(v.sub2_roota());
        use(v.sub2_toe()); use(v.sub2_fit_interval_flag()); use(v.sub3_cic()); use(v.sub3_omega0());
        use(v.sub3_cis()); use(v.sub3_i0()); use(v.sub3_crc()); use(v.sub3_omega()); use(v.sub3_omegadot());
        use(v.sub3_iode()); use(v.sub3_idot());
        break;
    }
    case 0x82: {
        const msg_0x82_t v(&m);
        for (unsigned i = 0; i <= v.num_sats(); ++i) {
            use(v.sat_id(i)); use(v.sat_iodc(i));
        }
        break;
    }
    case 0x83: {
        const msg_0x83_t v(&m);
        use(v.gps_week()); use(v.gps_week_seconds()); use(v.alpha0()); use(v.alpha1()); use(v.alpha2());
        use(v.alpha3()); use(v.beta0()); use(v.beta1()); use(v.beta2()); use(v.beta3()); use(v.a0());
        use(v.a1()); use(v.utc_reference_time()); use(v.utc_reference_week()); use(v.time_difference_dTLS());
        use(v.week_of_leap_seconds()); use(v.day_of_leap_seconds()); use(v.time_difference_dTLSF());
        break;
    }
    case 0x44: {
        const msg_0x44_t v(&m);
        use(v.store_nvram()); use(v.use_acknak()); use(v.use_factory_nvram()); use(v.gps_week());
        use(v.gps_week_seconds()); use(v.almanac_week()); use(v.almanac_week_seconds());
        use(v.almanac_health()); use(v.almanac_source_sv()); use(v.data_page()); use(v.data_is_subframe5());
        use.bytes(v.data_msg(), 24);
        if (const auto alm = v.get_alm()) {
            use(alm->data_id()); use(alm->sv_id()); use(alm->e()); use(alm->toa()); use(alm->i0());
            use(alm->omegadot()); use(alm->sv_health()); use(alm->roota()); use(alm->omega0());
            use(alm->omega()); use(alm->m0()); use(alm->af0()); use(alm->af1());
        }
        break;
    }
    case 0x8C: {
        const msg_0x8C_t v(&m);
        use(v.gps_week()); use(v.gps_week_seconds()); use(v.ref_station_id()); use(v.ref_station_health());
        use(v.wgs84_latitude()); use(v.wgs84_longitude()); use(v.wgs84_ellipsoidal_height());
        break;
    }
    case 0x8D: {
        const msg_0x8D_t v(&m);
        use(v.gps_week()); use(v.gps_week_seconds()); use.bytes(v.rtcm_msg(), v.rtcm_msg_len());
        break;
    }
    case 0x8E: {
        const msg_0x8E_t v(&m);
        use(v.correction_source());
        for (unsigned i = 0; i <= v.num_sats(); ++i) {
            use(v.sat_id(i)); use(v.sat_iode(i)); use(v.sat_correction(i)); use(v.sat_correction_udre(i));
            use(v.sat_correction_rate(i)); use(v.sat_correction_rate_udre(i));
        }
        break;
    }
    case 0xAB: {
        const msg_0xAB_t v(&m);
        use(v.gps_week()); use(v.gps_week_seconds()); use.bytes(v.waas_data(), v.waas_data_len());
        use(v.waas_sat_id()); use(v.waas_msg_type()); use(v.waas_cno()); use(v.waas_channel());
        break;
    }
    case 0xB6: {
        const msg_0xB6_t v(&m);
        use(v.gps_week()); use(v.gps_week_seconds()); use(v.corr_count()); use(v.corr_format());
        for (unsigned i = 0; i <= v.corr_count(); ++i) {
            use(v.sat_num(i)); use(v.smooth_count(i)); use(v.meas_iono(i)); use(v.gps_iono(i));
            use(v.waas_iono(i));
        }
        break;
    }
    case 0xEC: {
        const msg_0xEC_t v(&m);
        use(v.site_id()); use(v.reference_type()); use(v.time_between_0x5e_msgs());
        use(v.time_between_0x5c_msgs()); use(v.num_l1_prns()); use(v.num_l2_prns());
        use(v.time_between_0x5b_msgs()); use(v.time_between_rtcm_2_33_msgs());
        use(v.time_between_rtcm_18_19_msgs()); use(v.time_between_rtcm_20_21_msgs());
        use(v.time_between_cmr_0_msgs()); use(v.time_between_cmr_1_msgs());
        break;
    }
    case 0x6D: {
        const msg_0x6D_t v(&m);
        use.bytes(v.cmr_msg(), v.cmr_msg_len());
        break;
    }
    case 0x6E: {
        const msg_0x6E_t v(&m);
        use.bytes(v.nmea_msg(), v.nmea_msg_len());
        break;
    }
    case 0x6F: {
        const msg_0x6F_t v(&m);
        use.bytes(v.rtcm_msg(), v.rtcm_msg_len());
        break;
    }
    default:
        break;
    }
}

inline void touch_status(const msg_t& m, sink_t& use)
{
    switch (m.command()) {
    case 0x06: {
        const msg_0x06_t v(&m);
        use(v.echo_cmd()); use(v.port());
        break;
    }
    case 0x15: {
        const msg_0x15_t v(&m);
        use(v.echo_cmd()); use(v.port());
        for (unsigned i = 0; i <= v.num_errors(); ++i) {
            use(v.error_id(i)); use(v.error_desc(i));
        }
        break;
    }
    case 0xD7: {
        const msg_0xD7_t v(&m);
        use(v.echo_cmd()); use(v.port()); use(v.is_ack()); use(v.is_nak());
        for (unsigned i = 0; i <= v.num_errors(); ++i) {
            use(v.error_id(i)); use(v.error_desc(i));
        }
        break;
    }
    case 0x1C: {
        const auto v = filled<msg_0x1C_t>(m);
        use(v.use_acknak()); use(v.test_id()); use(v.test_arg());
        break;
    }
    case 0x80: {
        const msg_0x80_t v(&m);
        for (unsigned c = 0; c <= 20; ++c) {
            use(v.baseband_ca_fail(c)); use(v.baseband_p1_fail(c)); use(v.baseband_p2ca_fail(c));
            use(v.baseband_waas_fail(c));
        }
        use(v.bist_sram_fail()); use(v.bist_nvram_fail()); use(v.bist_rtc_fail()); use(v.bist_rom_fail());
        use(v.bist_antenna_min_current_fail()); use(v.bist_antenna_max_current_fail());
        use(v.bist_rf_pll_fail()); use(v.bist_if_pll_fail()); use(v.bist_ext_osc_pll_fail());
        use(v.bist_osc_temp_sensor_fail());
        break;
    }
    case 0xAE: {
        const msg_0xAE_t v(&m);
        use(v.engine()); use(v.asic()); use(v.nct2000d_version_major()); use(v.nct2000d_version_minor());
        use(v.digital_card_serial()); use(v.digital_card_class()); use(v.rf_card_serial());
        use(v.rf_card_class()); use.bytes(v.nct2000d_time_mark(), v.nct2000d_time_mark_len());
        use.bytes(v.boot_string(), v.boot_string_len()); use(v.iop_version_major());
        use(v.iop_version_minor()); use.bytes(v.iop_time_mark(), v.iop_time_mark_len());
        use(v.pic_version()); use(v.starlight_build_version()); use(v.iop_build_version()); use(v.iop_valid());
        break;
    }
    case 0xD0: {
        const msg_0xD0_t v(&m);
        use(v.sw_version_major()); use(v.sw_version_minor()); use(v.serial_num()); use(v.hardware_config());
        use.bytes(v.build_id(), v.build_id_len()); use.bytes(v.boot_version(), v.boot_version_len());
        break;
    }
    case 0x30: {
        const msg_0x30_t v(&m);
        use(v.block_format()); use(v.serial_num_main()); use(v.serial_num_modifier()); use(v.nav_rate());
        use(v.data_rate()); use(v.l1_only()); use(v.waas_enabled()); use(v.rtcm_base());
        use(v.rtcm_rover_enabled()); use(v.rtk_base_enabled()); use(v.rtk_rover_enabled());
        use(v.radio_power()); use(v.radio_hopping_pattern());
        break;
    }
    case 0xAD: {
        const msg_0xAD_t v(&m);
        use(v.ghost_id()); use(v.master_radio()); use(v.rtk_base()); use(v.external_power());
        use(v.battery1_low()); use(v.battery2_low()); use(v.micro_radio()); use(v.memory_low());
        break;
    }
    case 0x2C: {
        const auto v = filled<msg_0x2C_t>(m);
        use(v.store_nvram()); use(v.use_acknak()); use(v.use_defaults()); use(v.ghost_id()); use(v.network_id());
        break;
    }
    case 0x96: {
        const msg_0x96_t v(&m);
        use(v.station_id()); use(v.low_battery()); use(v.low_memory()); use(v.motion_status());
        use.bytes(v.short_station_name(), v.short_station_name_len());
        use.bytes(v.cogo_code(), v.cogo_code_len());
        use.bytes(v.long_station_name(), v.long_station_name_len());
        break;
    }
    case 0xD3: {
        const msg_0xD3_t v(&m);
        use(v.dsp_status()); use(v.sf_channel()); use(v.sf_frequency()); use(v.sf_signal_quality());
        use(v.expected_baseband_frequency()); use(v.tracked_baseband_frequency()); use(v.sf_snr());
        use(v.oscillator_frequency_error()); use(v.sf_buffer_input_pointer()); use(v.sf_buffer_output_pointer());
        use(v.dsp_sw_major_version()); use(v.dsp_sw_minor_version()); use(v.sf_receive_valid_packet());
        use(v.dsp_downlink_locked()); use(v.sf_frame_sync_count()); use(v.sf_channel_override());
        use(v.sf_idle_percentage()); use(v.sf_bad_percentage()); use(v.ignition_input_voltage());
        use(v.dsp_tuning_voltage_1()); use(v.dsp_tuning_voltage_2()); use(v.dsp_lock_detect_voltage_1());
        use(v.dsp_lock_detect_voltage_2()); use(v.sf_buffer_lost_count()); use(v.sf_doppler());
        break;
    }
    case 0xA0:
    case 0xD6: {
        const msg_alert_t v(&m);
        use.bytes(v.alert_msg(), v.alert_msg_len());
        break;
    }
    case 0x47: {
        const auto v = filled<msg_0x47_t>(m);
        use(v.store_nvram()); use(v.use_acknak()); use(v.use_defaults()); use(v.elevation_mask());
        for (unsigned n = 0; n <= 9; ++n)
            use(v.reserved_prn(n));
        for (unsigned i = 0; i < 40; ++i)
            use(v.assigned_prn(i));
        break;
    }
    case 0x48: {
        const auto v = filled<msg_0x48_t>(m);
        use(v.store_nvram()); use(v.use_acknak()); use(v.use_defaults());
        for (unsigned i = 0; i <= v.num_overrides(); ++i) {
            use(v.override_prn(i)); use(v.override_use_forced_health(i)); use(v.override_forced_health(i));
        }
        break;
    }
    case 0x3F: {
        const auto v = filled<msg_0x3F_t>(m);
        use(v.store_nvram()); use(v.use_acknak()); use(v.use_defaults()); use(v.use_factory_nvram());
        use(v.generation()); use(v.link_selection()); use(v.battery_test_duration());
        break;
    }
    case 0x4A: {
        const auto v = filled<msg_0x4A_t>(m);
        use(v.store_nvram()); use(v.use_acknak()); use(v.use_defaults()); use(v.max_g());
        break;
    }
    case 0xCC: {
        const auto v = filled<msg_0xCC_t>(m);
        use(v.store_nvram()); use(v.use_acknak()); use(v.use_defaults()); use(v.use_factory_nvram());
        use(v.port()); use(v.gps_week()); use(v.gps_week_seconds()); use(v.latitude()); use(v.longitude());
        break;
    }
    case 0xD2: {
        const msg_0xD2_t v(&m);
        use(v.num_blocks()); use(v.reserved1());
        break;
    }
    case 0xDB: {
        const msg_0xDB_t v(&m);
        use(v.num_sats()); use(v.manual());
        msg_0xDB_t::sat_t sat;
        for (unsigned i = 0; i <= v.num_sats(); ++i)
            if (v.get_sat(i, sat))
                use.bytes(sat.data, 6);
        break;
    }
    case 0x7B: {
        const msg_0x7B_t v(&m);
        use(v.ping_mode()); use(v.error_code());
        break;
    }
    case 0x71: {
        const msg_0x71_t v(&m);
        use(v.cmd()); use(v.data());
        break;
    }
    default:
        break;
    }
}

inline double touch_view(const msg_t& m)
{
    sink_t use;
    use(m.stx()); use(m.preamble1()); use(m.preamble2()); use(m.msg_len()); use(m.cksum()); use(m.etx());
    touch_navigation(m, use);
    touch_measurements(m, use);
    touch_status(m, use);
    return use.sum;
}

} // namespace nct2000d::fuzz
