/*
 * Drives the message views with one decoded frame and adds up what they return. touch_view() reads
 * the frame's own fields, then passes the frame through six functions, each of which switches on
 * the command id and leaves ids it does not list alone. A single sink_t travels by reference
 * through these calls and holds the running sum. Flags read from a view do not decide which other
 * accessors are called, and loops bounded by a count from the frame go one index past it, so the
 * accessors themselves must cope with short frames and bad indexes.
 */
#pragma once

// Hands a decoded frame to the view of its command id and calls every
// accessor, so that fuzzing and the truncation tests reach every read.
// Returns a sum of what was read so nothing is optimised away.
#include "protocols/navcom/configmsgs.h"
#include "protocols/navcom/controlmsgs.h"
#include "protocols/navcom/filesystemmsgs.h"
#include "protocols/navcom/firmwaremsgs.h"
#include "protocols/navcom/measmsgs.h"
#include "protocols/navcom/msg.h"
#include "protocols/navcom/navmsgs.h"
#include "protocols/navcom/statusmsgs.h"

#include <cstdlib>
#include <cstring>

namespace nct2000d::fuzz
{

// Collects the results of the accessors in one number. Overload resolution picks the treatment:
// integers, flags and plain enums convert to double and are added, while pointers of any object
// type go to the void overload and are only tested for null. Memory behind a pointer is read by
// bytes() alone.
struct sink_t {
    double sum = 0;
    // A NaN is the one value that differs from itself, so it is added as 0. Without this test one
    // NaN field would turn the whole sum into NaN, and later values would no longer change it.
    void operator()(double v) { sum += v == v ? v : 0.0; }
    void operator()(const void *p) { sum += p != nullptr ? 1.0 : 0.0; }
    // Reads n bytes one by one, so a block that reaches outside the frame is really accessed here
    // and a memory checker can notice it. A null pointer is accepted with any n, because callers
    // fetch pointer and length from separate accessors and the length may be nonzero when the
    // pointer is null.
    void bytes(const void *p, unsigned n)
    {
        if (p != nullptr)
            for (unsigned i = 0; i < n; ++i)
                sum += static_cast<const unsigned char *>(p)[i];
    }
};

// Builds a view by default construction followed by assignment of its msg_t part, for the cases
// that do not use the constructor taking a msg_t pointer. View must derive from msg_t and be
// default constructible.
template <class View> View filled(const msg_t &m)
{
    View v;
    // The cast selects the assignment operator of msg_t, which accepts a plain msg_t as its
    // source. Members that View might add to its base are not touched and keep their default
    // values.
    static_cast<msg_t &>(v) = m;
    return v;
}

// Handles the position, time and satellite status ids. Each case makes a view over m that lives
// only until the end of the case, and the results stay behind in use.
inline void touch_navigation(const msg_t &m, sink_t &use)
{
    switch (m.command()) {
    case 0xB1: {
        const msg_0xB1_t v(&m);
        use(v.gps_week());
        use(v.gps_week_seconds());
        use(v.latitude());
        use(v.longitude());
        // GPS satellites are numbered 1 to 32, so 0 and 33 ask for one number below and one above
        // that range. The three accessors have to answer for both without reading a wrong bit or
        // byte.
        for (unsigned prn = 0; prn <= 33; ++prn) {
            use(v.sat_used(prn));
            use(v.l2_synth(prn));
            use(v.l1pnav_sat_used(prn));
        }
        use(v.nav_valid());
        use(v.nav_3d());
        use(v.used_topo());
        use(v.clock_stable());
        use(v.pps_valid());
        use(v.dual_freq());
        use(v.nav_valid_mode());
        use(v.nav_failure_code());
        use(v.ellipsoidal_height());
        use(v.altitude());
        use(v.velocity_north());
        use(v.velocity_east());
        use(v.velocity_up());
        use(v.position_fom());
        use(v.gdop());
        use(v.pdop());
        use(v.hdop());
        use(v.vdop());
        use(v.tdop());
        use(v.time_fom());
        use(v.max_corr_age());
        use(v.dgps_ignore_rtcm());
        use(v.dgps_ignore_rtcm_rtk());
        use(v.dgps_ignore_wct());
        use(v.dgps_ignore_rtg());
        use(v.dgps_ignore_waas());
        use(v.dgps_ignore_cmr());
        use(v.dgps_ignore_rtk());
        use(v.ext_nav_mode());
        use(v.antenna_height());
        use(v.use_antenna_height());
        use(v.rtg_backing());
        use(v.slow_nav_sigma());
        use(v.l1pnav_sigma());
        use(v.set_delta_north());
        use(v.set_delta_east());
        use(v.set_delta_up());
        use(v.l1pnav_failure_code());
        break;
    }
    case 0xB5: {
        const msg_0xB5_t v(&m);
        use(v.gps_week());
        use(v.gps_week_seconds());
        use(v.nav_range_rms());
        use(v.stddev_semi_major_error());
        use(v.stddev_semi_minor_error());
        use(v.semi_major_orient());
        use(v.stddev_lat_error());
        use(v.stddev_lon_error());
        use(v.stddev_alt_error());
        break;
    }
    case 0x9D: {
        const msg_0x9D_t v(&m);
        use(v.gps_week());
        use(v.gps_week_seconds());
        use(v.unit_variance());
        use(v.stddev_semimajor_error());
        use(v.stddev_semiminor_error());
        use(v.orient_semimajor_error());
        use(v.stddev_latitude_error());
        use(v.stddev_longitude_error());
        use(v.stddev_geodetic_height_error());
        use(v.fisher_test());
        // These three are filled by the get functions below and reused from pass to pass. Their
        // contents are read only after the matching call has returned true.
        msg_0x9D_t::gbs_t g;
        msg_0x9D_t::mde_t d;
        msg_0x9D_t::slownav_t s;
        // With 3 blocks the index runs from 0 to 3, and with none there is still one call, for
        // index 0. The last call asks for a block beyond the count, and the return value decides
        // whether its bytes are read. The two loops below work the same way.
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
        use(v.gps_week());
        use(v.gps_week_seconds());
        use(v.valid_at_1pps());
        use(v.time_fom());
        break;
    }
    case 0xB4: {
        const msg_0xB4_t v(&m);
        use(v.gps_week());
        use(v.gps_week_seconds());
        use(v.primary_event_latch());
        use(v.secondary_event_latch());
        use(v.time_fom());
        break;
    }
    case 0xEF: {
        const msg_0xEF_t v(&m);
        use(v.gps_week());
        use(v.gps_week_seconds());
        use(v.osc_temperature());
        use(v.nav_status());
        use(v.nav_clock_offset());
        use(v.nav_clock_drift());
        use(v.osc_filter_drift_est());
        use(v.accum_time_slew_value());
        break;
    }
    case 0x86: {
        const msg_0x86_t v(&m);
        use(v.gps_week());
        use(v.gps_week_seconds());
        use(v.engine_status());
        use(v.almanac_valid());
        use(v.time_status());
        use(v.position_status());
        use(v.solution_valid());
        use(v.clock_stable());
        use(v.dgps_position());
        use(v.solved_height());
        use(v.solution_invalid_reason());
        use(v.num_sats_visible());
        use(v.num_sats_tracked());
        use(v.num_sats_used());
        use(v.pdop());
        // Bounded by num_sat_blocks() and not by the visible, tracked or used numbers read above,
        // which are only added to the sum. The accessors in the body return their values directly,
        // without a success flag, so each must have an answer for the index past the end.
        for (unsigned i = 0; i <= v.num_sat_blocks(); ++i) {
            use(v.sat_id(i));
            use(v.sat_channel_track_status(i));
            use(v.sat_ca_tracking_status(i));
            use(v.sat_p1_tracking_status(i));
            use(v.sat_p2_tracking_status(i));
            use(v.sat_ca_bit_sync(i));
            use(v.sat_ca_frame_sync(i));
            use(v.sat_channel(i));
            use(v.sat_sa_enabled(i));
            use(v.sat_as_enabled(i));
            use(v.sat_iodc(i));
            use(v.sat_elevation(i));
            use(v.sat_azimuth(i));
            use(v.sat_ca_cno(i));
            use(v.sat_p2_cno(i));
            use(v.sat_dgps_age(i));
            use(v.sat_hw_channel(i));
            use(v.sat_hw_channel_type(i));
        }
        break;
    }
    case 0xB2: {
        const msg_0xB2_t v(&m);
        use(v.sats_visible());
        use(v.sats_eligible());
        use(v.sats_selected());
        use(v.almanac_sat_prn());
        // sats_visible() is both a reported value and the bound here. With 12 satellites, the body
        // runs 13 times and the last pass asks for index 12.
        for (unsigned i = 0; i <= v.sats_visible(); ++i) {
            use(v.visible_sat_prn(i));
            use(v.visible_sat_elev(i));
            use(v.visible_sat_azimuth(i));
        }
        break;
    }
    case 0x9C: {
        const msg_0x9C_t v(&m);
        use(v.station_id());
        use(v.ecef_x());
        use(v.ecef_y());
        use(v.ecef_z());
        break;
    }
    case 0x78: {
        // This id carries a second id that selects the layout. The container view is used only to
        // read it, and the view of the chosen layout is then made from the same frame. Sub-ids
        // other than 1 and 2 add nothing to the sum here.
        const msg_0x78_t container(&m);
        if (container.sub_id() == 1) {
            const msg_0x78_0x01_t v(&m);
            use(v.gps_week());
            use(v.gps_week_seconds());
            use(v.num_units());
            // num_units() is evaluated again for each pass, directly from the view, so the loop
            // relies on it returning the same value while the frame is unchanged.
            for (unsigned i = 0; i <= v.num_units(); ++i) {
                use(v.unit_id(i));
                use(v.unit_config(i));
            }
        } else if (container.sub_id() == 2) {
            const msg_0x78_0x02_t v(&m);
            use(v.gps_week());
            use(v.gps_week_seconds());
            use(v.station_id());
            use(v.ecef_x());
            use(v.ecef_y());
            use(v.ecef_z());
        }
        break;
    }
    // An id from another group ends up here and is no error: touch_view() offers the same frame to
    // the remaining functions.
    default:
        break;
    }
}

// Handles raw measurements, satellite orbit data and correction messages, with the same switch on
// the command id as touch_navigation(). Several cases here carry a block of foreign data, which is
// read through bytes() with the length the view reports.
inline void touch_measurements(const msg_t &m, sink_t &use)
{
    switch (m.command()) {
    case 0xB0: {
        const msg_0xB0_t v(&m);
        use(v.gps_week());
        use(v.gps_week_seconds());
        use(v.time_slew_accumulator());
        use(v.navigation_valid());
        use(v.clock_stable());
        use(v.num_sats());
        // Runs num_sats() + 1 times, so a frame that announces no satellites still has each
        // accessor called once, with index 0. Validity flags such as sat_p1_valid() are recorded
        // but do not skip the related measurements.
        for (unsigned i = 0; i <= v.num_sats(); ++i) {
            use(v.sat_id(i));
            use(v.sat_ca_l1_valid(i));
            use(v.sat_p1_valid(i));
            use(v.sat_p2_l2_valid(i));
            use(v.sat_channel(i));
            use(v.sat_ca_cno(i));
            use(v.sat_ca_pseudorange(i));
            use(v.sat_ca_pseudorange_cycle(i));
            use(v.sat_l1_cycle_slip_counter(i));
            use(v.sat_l1_carrier_phase(i));
            use(v.sat_l1_carrier_phase_cycle(i));
            use(v.sat_p1_ca_pseudorange(i));
            use(v.sat_p2_ca_pseudorange(i));
            use(v.sat_p2_ca_pseudorange_cycle(i));
            use(v.sat_l2_cycle_slip_counter(i));
            use(v.sat_l2_carrier_phase(i));
            use(v.sat_l2_carrier_phase_cycle(i));
        }
        break;
    }
    case 0x81: {
        const msg_0x81_t v(&m);
        use(v.sat_id());
        use(v.gps_week());
        use(v.gps_week_seconds());
        use(v.iodc());
        // Calls word() for 5 subframe numbers and 10 word numbers, 50 calls in all. The ephemeris
        // accessors below cover subframes 1 to 3, and in a GPS subframe the words after the two
        // leading ones are 3 to 10, so 0, 4, 2 and 11 lie just outside. Each word has 24 data
        // bits, hence 3 bytes, and bytes() skips a null result.
        for (unsigned sf = 0; sf <= 4; ++sf)
            for (unsigned w = 2; w <= 11; ++w)
                use.bytes(v.word(sf, w), 3);
        use(v.sub1_l2_codes());
        use(v.sub1_ca_on_l2());
        use(v.sub1_p_on_l2());
        use(v.sub1_ura_index());
        use(v.sub1_ura());
        use(v.sub1_sv_health());
        use(v.sub1_iodc());
        use(v.sub1_iode());
        use(v.sub1_l2_pdata_flag());
        use(v.sub1_tgd());
        use(v.sub1_toc());
        use(v.sub1_af2());
        use(v.sub1_af1());
        use(v.sub1_af0());
        use(v.sub2_iode());
        use(v.sub2_crs());
        use(v.sub2_deltan());
        use(v.sub2_m0());
        use(v.sub2_cuc());
        use(v.sub2_e());
        use(v.sub2_cus());
        use(v.sub2_roota());
        use(v.sub2_toe());
        use(v.sub2_fit_interval_flag());
        use(v.sub3_cic());
        use(v.sub3_omega0());
        use(v.sub3_cis());
        use(v.sub3_i0());
        use(v.sub3_crc());
        use(v.sub3_omega());
        use(v.sub3_omegadot());
        use(v.sub3_iode());
        use(v.sub3_idot());
        break;
    }
    case 0x82: {
        const msg_0x82_t v(&m);
        // The count is used only as the bound and is not added to the sum itself. The index equal
        // to the count is included, as in the other satellite loops.
        for (unsigned i = 0; i <= v.num_sats(); ++i) {
            use(v.sat_id(i));
            use(v.sat_iodc(i));
        }
        break;
    }
    case 0x83: {
        const msg_0x83_t v(&m);
        use(v.gps_week());
        use(v.gps_week_seconds());
        use(v.alpha0());
        use(v.alpha1());
        use(v.alpha2());
        use(v.alpha3());
        use(v.beta0());
        use(v.beta1());
        use(v.beta2());
        use(v.beta3());
        use(v.a0());
        use(v.a1());
        use(v.utc_reference_time());
        use(v.utc_reference_week());
        use(v.time_difference_dTLS());
        use(v.week_of_leap_seconds());
        use(v.day_of_leap_seconds());
        use(v.time_difference_dTLSF());
        break;
    }
    case 0x44: {
        const msg_0x44_t v(&m);
        use(v.store_nvram());
        use(v.use_acknak());
        use(v.use_factory_nvram());
        use(v.gps_week());
        use(v.gps_week_seconds());
        use(v.almanac_week());
        use(v.almanac_week_seconds());
        use(v.almanac_health());
        use(v.almanac_source_sv());
        use(v.data_page());
        use(v.data_is_subframe5());
        // The length is fixed at 24 and does not come from the frame. The view can therefore
        // refuse a short frame only by returning null, and any other pointer must have 24 readable
        // bytes behind it.
        use.bytes(v.data_msg(), 24);
        // The result is tested before use, and the almanac accessors are called only when it holds
        // something. alm exists only inside this block, so it cannot be used after the test has
        // failed.
        if (const auto alm = v.get_alm()) {
            use(alm->data_id());
            use(alm->sv_id());
            use(alm->e());
            use(alm->toa());
            use(alm->i0());
            use(alm->omegadot());
            use(alm->sv_health());
            use(alm->roota());
            use(alm->omega0());
            use(alm->omega());
            use(alm->m0());
            use(alm->af0());
            use(alm->af1());
        }
        break;
    }
    case 0x8C: {
        const msg_0x8C_t v(&m);
        use(v.gps_week());
        use(v.gps_week_seconds());
        use(v.ref_station_id());
        use(v.ref_station_health());
        use(v.wgs84_latitude());
        use(v.wgs84_longitude());
        use(v.wgs84_ellipsoidal_height());
        break;
    }
    case 0x8D: {
        const msg_0x8D_t v(&m);
        use(v.gps_week());
        use(v.gps_week_seconds());
        // The number of bytes read is the one the view reports. If that length came from a field
        // in the message without a check against the frame, this call would read beyond the input,
        // which is what it is here to show.
        use.bytes(v.rtcm_msg(), v.rtcm_msg_len());
        break;
    }
    case 0x8E: {
        const msg_0x8E_t v(&m);
        use(v.correction_source());
        // Corrections and their rates are read for each index up to and including num_sats(),
        // whatever correction_source() returned.
        for (unsigned i = 0; i <= v.num_sats(); ++i) {
            use(v.sat_id(i));
            use(v.sat_iode(i));
            use(v.sat_correction(i));
            use(v.sat_correction_udre(i));
            use(v.sat_correction_rate(i));
            use(v.sat_correction_rate_udre(i));
        }
        break;
    }
    case 0xAB: {
        const msg_0xAB_t v(&m);
        use(v.gps_week());
        use(v.gps_week_seconds());
        // Pointer and length are separate calls, so the view has to keep them consistent: a
        // pointer that is not null must be good for waas_data_len() bytes.
        use.bytes(v.waas_data(), v.waas_data_len());
        use(v.waas_sat_id());
        use(v.waas_msg_type());
        use(v.waas_cno());
        use(v.waas_channel());
        break;
    }
    case 0xB6: {
        const msg_0xB6_t v(&m);
        use(v.gps_week());
        use(v.gps_week_seconds());
        use(v.corr_count());
        use(v.corr_format());
        // corr_count() sets the number of passes, and corr_format() has no influence on which of
        // the per-satellite accessors are called.
        for (unsigned i = 0; i <= v.corr_count(); ++i) {
            use(v.sat_num(i));
            use(v.smooth_count(i));
            use(v.meas_iono(i));
            use(v.gps_iono(i));
            use(v.waas_iono(i));
        }
        break;
    }
    case 0xEC: {
        const msg_0xEC_t v(&m);
        use(v.site_id());
        use(v.reference_type());
        use(v.time_between_0x5e_msgs());
        use(v.time_between_0x5c_msgs());
        use(v.num_l1_prns());
        use(v.num_l2_prns());
        use(v.time_between_0x5b_msgs());
        use(v.time_between_rtcm_2_33_msgs());
        use(v.time_between_rtcm_18_19_msgs());
        use(v.time_between_rtcm_20_21_msgs());
        use(v.time_between_cmr_0_msgs());
        use(v.time_between_cmr_1_msgs());
        break;
    }
    case 0x6D: {
        const msg_0x6D_t v(&m);
        // The enclosed message is read as plain bytes and is not parsed. The cases for 0x6E and
        // 0x6F do the same with their payloads, so only the bounds of the block matter here, not
        // its contents.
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

// Handles acknowledgements, identification, self-test, radio and station status, and some settings
// that are reported back. Some cases build their view with filled() and others with the pointer
// constructor, and the accessors are then used in the same way.
inline void touch_status(const msg_t &m, sink_t &use)
{
    switch (m.command()) {
    case 0x06: {
        const msg_0x06_t v(&m);
        use(v.echo_cmd());
        use(v.port());
        break;
    }
    case 0x15: {
        const msg_0x15_t v(&m);
        use(v.echo_cmd());
        use(v.port());
        // An index equal to num_errors() is asked for on purpose. A frame that reports no errors
        // therefore still calls error_id() and error_desc() once.
        for (unsigned i = 0; i <= v.num_errors(); ++i) {
            use(v.error_id(i));
            use(v.error_desc(i));
        }
        break;
    }
    case 0xD7: {
        const msg_0xD7_t v(&m);
        use(v.echo_cmd());
        use(v.port());
        use(v.is_ack());
        use(v.is_nak());
        // The loop runs whether is_ack() or is_nak() holds, so the error accessors are called for
        // an acknowledgement as well and must give an answer there.
        for (unsigned i = 0; i <= v.num_errors(); ++i) {
            use(v.error_id(i));
            use(v.error_desc(i));
        }
        break;
    }
    case 0x1C: {
        // filled() yields a view by value, so v is a separate object and m is left as it was. The
        // view is const and only its reading accessors can be used.
        const auto v = filled<msg_0x1C_t>(m);
        use(v.use_acknak());
        use(v.test_id());
        use(v.test_arg());
        break;
    }
    case 0x80: {
        const msg_0x80_t v(&m);
        // The range is fixed and does not depend on the frame, so a short frame gets the same 21
        // channel numbers as a full one. The accessors have to check both the channel and the
        // frame size.
        for (unsigned c = 0; c <= 20; ++c) {
            use(v.baseband_ca_fail(c));
            use(v.baseband_p1_fail(c));
            use(v.baseband_p2ca_fail(c));
            use(v.baseband_waas_fail(c));
        }
        use(v.bist_sram_fail());
        use(v.bist_nvram_fail());
        use(v.bist_rtc_fail());
        use(v.bist_rom_fail());
        use(v.bist_antenna_min_current_fail());
        use(v.bist_antenna_max_current_fail());
        use(v.bist_rf_pll_fail());
        use(v.bist_if_pll_fail());
        use(v.bist_ext_osc_pll_fail());
        use(v.bist_osc_temp_sensor_fail());
        break;
    }
    case 0xAE: {
        const msg_0xAE_t v(&m);
        use(v.engine());
        use(v.asic());
        use(v.nct2000d_version_major());
        use(v.nct2000d_version_minor());
        use(v.digital_card_serial());
        use(v.digital_card_class());
        use(v.rf_card_serial());
        use(v.rf_card_class());
        // Each text comes with its own length accessor and is read by count, so no terminator is
        // needed in the frame. The same holds for the two other texts of this message, and a
        // length of 0 reads nothing.
        use.bytes(v.nct2000d_time_mark(), v.nct2000d_time_mark_len());
        use.bytes(v.boot_string(), v.boot_string_len());
        use(v.iop_version_major());
        use(v.iop_version_minor());
        use.bytes(v.iop_time_mark(), v.iop_time_mark_len());
        use(v.pic_version());
        use(v.starlight_build_version());
        use(v.iop_build_version());
        use(v.iop_valid());
        break;
    }
    case 0xD0: {
        const msg_0xD0_t v(&m);
        use(v.sw_version_major());
        use(v.sw_version_minor());
        use(v.serial_num());
        use(v.hardware_config());
        use.bytes(v.build_id(), v.build_id_len());
        use.bytes(v.boot_version(), v.boot_version_len());
        break;
    }
    case 0x30: {
        const msg_0x30_t v(&m);
        use(v.block_format());
        use(v.serial_num_main());
        use(v.serial_num_modifier());
        use(v.nav_rate());
        use(v.data_rate());
        use(v.l1_only());
        use(v.waas_enabled());
        use(v.rtcm_base());
        use(v.rtcm_rover_enabled());
        use(v.rtk_base_enabled());
        use(v.rtk_rover_enabled());
        use(v.radio_power());
        use(v.radio_hopping_pattern());
        break;
    }
    case 0xAD: {
        const msg_0xAD_t v(&m);
        use(v.ghost_id());
        use(v.master_radio());
        use(v.rtk_base());
        use(v.external_power());
        use(v.battery1_low());
        use(v.battery2_low());
        use(v.micro_radio());
        use(v.memory_low());
        break;
    }
    case 0x2C: {
        const auto v = filled<msg_0x2C_t>(m);
        use(v.store_nvram());
        use(v.use_acknak());
        use(v.use_defaults());
        use(v.ghost_id());
        use(v.network_id());
        break;
    }
    case 0x96: {
        const msg_0x96_t v(&m);
        use(v.station_id());
        use(v.low_battery());
        use(v.low_memory());
        use(v.motion_status());
        // Three texts follow each other in this message, each with its own reported length. All
        // three are read in full, so a wrong length in one of them shows even when the others are
        // right.
        use.bytes(v.short_station_name(), v.short_station_name_len());
        use.bytes(v.cogo_code(), v.cogo_code_len());
        use.bytes(v.long_station_name(), v.long_station_name_len());
        break;
    }
    case 0xD3: {
        const msg_0xD3_t v(&m);
        use(v.dsp_status());
        use(v.sf_channel());
        use(v.sf_frequency());
        use(v.sf_signal_quality());
        use(v.expected_baseband_frequency());
        use(v.tracked_baseband_frequency());
        use(v.sf_snr());
        use(v.oscillator_frequency_error());
        use(v.sf_buffer_input_pointer());
        use(v.sf_buffer_output_pointer());
        use(v.dsp_sw_major_version());
        use(v.dsp_sw_minor_version());
        use(v.sf_receive_valid_packet());
        use(v.dsp_downlink_locked());
        use(v.sf_frame_sync_count());
        use(v.sf_channel_override());
        use(v.sf_idle_percentage());
        use(v.sf_bad_percentage());
        use(v.ignition_input_voltage());
        use(v.dsp_tuning_voltage_1());
        use(v.dsp_tuning_voltage_2());
        use(v.dsp_lock_detect_voltage_1());
        use(v.dsp_lock_detect_voltage_2());
        use(v.sf_buffer_lost_count());
        use(v.sf_doppler());
        break;
    }
    // Two ids share one layout and one view. The id itself plays no further part after the switch,
    // so both take exactly the same path.
    case 0xA0:
    case 0xD6: {
        const msg_alert_t v(&m);
        use.bytes(v.alert_msg(), v.alert_msg_len());
        break;
    }
    case 0x47: {
        const auto v = filled<msg_0x47_t>(m);
        use(v.store_nvram());
        use(v.use_acknak());
        use(v.use_defaults());
        use(v.elevation_mask());
        // Both ranges are constants: 0 to 9 here and 0 to 39 in the next loop. They are
        // independent of what the frame holds, so the bounds checks of the two accessors are all
        // that keeps a short frame from being read past its end.
        for (unsigned n = 0; n <= 9; ++n)
            use(v.reserved_prn(n));
        for (unsigned i = 0; i < 40; ++i)
            use(v.assigned_prn(i));
        break;
    }
    case 0x48: {
        const auto v = filled<msg_0x48_t>(m);
        use(v.store_nvram());
        use(v.use_acknak());
        use(v.use_defaults());
        // The forced health is read even where override_use_forced_health() is false, so it has to
        // be readable for each index and not only for active overrides.
        for (unsigned i = 0; i <= v.num_overrides(); ++i) {
            use(v.override_prn(i));
            use(v.override_use_forced_health(i));
            use(v.override_forced_health(i));
        }
        break;
    }
    case 0x3F: {
        const auto v = filled<msg_0x3F_t>(m);
        use(v.store_nvram());
        use(v.use_acknak());
        use(v.use_defaults());
        use(v.use_factory_nvram());
        use(v.generation());
        use(v.link_selection());
        use(v.battery_test_duration());
        break;
    }
    case 0x4A: {
        const auto v = filled<msg_0x4A_t>(m);
        use(v.store_nvram());
        use(v.use_acknak());
        use(v.use_defaults());
        use(v.max_g());
        break;
    }
    case 0xCC: {
        const auto v = filled<msg_0xCC_t>(m);
        use(v.store_nvram());
        use(v.use_acknak());
        use(v.use_defaults());
        use(v.use_factory_nvram());
        use(v.port());
        use(v.gps_week());
        use(v.gps_week_seconds());
        use(v.latitude());
        use(v.longitude());
        break;
    }
    case 0xD2: {
        // num_blocks() is only added to the sum. No accessor for single blocks is called in this
        // case, so there is no loop to bound with it.
        const msg_0xD2_t v(&m);
        use(v.num_blocks());
        use(v.reserved1());
        break;
    }
    case 0xDB: {
        const msg_0xDB_t v(&m);
        use(v.num_sats());
        use(v.manual());
        // Filled by get_sat() and reused for each index. When the call returns false, as it must
        // for an index without data, the previous contents are not read again. On success data has
        // to provide at least 6 bytes.
        msg_0xDB_t::sat_t sat;
        for (unsigned i = 0; i <= v.num_sats(); ++i)
            if (v.get_sat(i, sat))
                use.bytes(sat.data, 6);
        break;
    }
    case 0x7B: {
        const msg_0x7B_t v(&m);
        use(v.ping_mode());
        use(v.error_code());
        break;
    }
    case 0x71: {
        const msg_0x71_t v(&m);
        use(v.cmd());
        use(v.data());
        break;
    }
    default:
        break;
    }
}

// Handles port setup, output scheduling, pulse and reset messages. The repeated blocks here hold
// rates with several encodings, and each decoding accessor is called on each block.
inline void touch_control(const msg_t &m, sink_t &use)
{
    switch (m.command()) {
    case 0x11: {
        const msg_0x11_t v(&m);
        use(v.store_nvram());
        use(v.use_acknak());
        use(v.use_defaults());
        // num_ports() bounds the loop and the index one past the last port is included, so a frame
        // with 2 ports is asked for ports 0, 1 and 2.
        for (unsigned i = 0; i <= v.num_ports(); ++i) {
            use(v.port_mask(i));
            use(v.port_id(i));
            use(v.port_baud(i));
            use(v.port_parity(i));
        }
        break;
    }
    case 0x12: {
        const auto v = filled<msg_0x12_t>(m);
        use(v.store_nvram());
        use(v.use_acknak());
        use(v.use_defaults());
        use(v.use_falling());
        break;
    }
    case 0x14: {
        const auto v = filled<msg_0x14_t>(m);
        use(v.store_nvram());
        use(v.use_acknak());
        use(v.use_defaults());
        use(v.output_ca_code());
        use(v.output_p1_code());
        use(v.output_p2_code());
        use(v.output_l1_carrier());
        use(v.output_l2_carrier());
        use(v.ca_mode());
        use(v.ca_ext_mode());
        use(v.ca__p1_mode());
        use(v.ca_p1_p2_mode());
        use(v.waas_mode());
        break;
    }
    case 0x16: {
        const msg_0x16_t v(&m);
        use(v.store_nvram());
        use(v.use_acknak());
        use(v.use_defaults());
        use(v.use_falling());
        use(v.pulse_width());
        use(v.signal_delay());
        use(v.ca_delay());
        use(v.delay());
        break;
    }
    case 0x19: {
        const auto v = filled<msg_0x19_t>(m);
        use(v.use_acknak());
        use(v.clear_user_nvram());
        use(v.hw_reset());
        use(v.keep_time());
        use(v.keep_position());
        use(v.clear_factory_nvram());
        use(v.cycle());
        use(v.shutdown());
        use(v.timed_shutdown());
        break;
    }
    case 0x1A: {
        const msg_0x1A_t v(&m);
        use(v.store_nvram());
        use(v.use_defaults());
        use(v.use_factory_nvram());
        // Counts in unsigned because an enum has no increment, and casts at each call. The
        // accessors receive the values 0 to 4 whether or not each has a name in hw_port_t, so they
        // must not assume that only named ports arrive.
        for (unsigned hw = 0; hw <= 4; ++hw) {
            use(v.hw_port_flags(static_cast<msg_0x1A_t::hw_port_t>(hw)));
            use(v.log_port_enabled(static_cast<msg_0x1A_t::hw_port_t>(hw), 0x0101));
        }
        break;
    }
    case 0x20: {
        const msg_0x20_t v(&m);
        use(v.store_nvram());
        use(v.use_defaults());
        use(v.clear_output());
        use(v.use_factory_nvram());
        // Rate and satellite accessors are called without regard to the matching block_data_is_
        // tests. A block holding a basic rate is therefore also read as an extended rate and as a
        // satellite id, and each reading must at least stay inside the frame.
        for (unsigned i = 0; i <= v.num_blocks(); ++i) {
            use(v.block_id(i));
            use(v.block_log_ports(i));
            use(v.block_data(i));
            use(v.block_data_rate(i));
            use(v.block_data_is_basic_rate(i));
            use(v.block_data_basic_rate(i));
            use(v.block_data_is_extended_rate(i));
            use(v.block_data_extended_rate(i));
            use(v.block_data_is_sat_id(i));
            use(v.block_data_sat_id(i));
        }
        break;
    }
    case 0xC8: {
        const msg_0xC8_t v(&m);
        use(v.store_nvram());
        use(v.use_acknak());
        use(v.use_defaults());
        use(v.clear_output());
        use(v.use_factory_nvram());
        // Follows the loop of 0x20 but with command_id() and without the port and satellite
        // accessors. Here too the basic and the extended reading are both taken from the same
        // block.
        for (unsigned i = 0; i <= v.num_blocks(); ++i) {
            use(v.command_id(i));
            use(v.block_data_rate(i));
            use(v.block_data_is_basic_rate(i));
            use(v.block_data_basic_rate(i));
            use(v.block_data_is_extended_rate(i));
            use(v.block_data_extended_rate(i));
        }
        break;
    }
    case 0x21: {
        const msg_0x21_t v(&m);
        use(v.store_nvram());
        use(v.use_defaults());
        use(v.clear_output());
        use(v.use_factory_nvram());
        use(v.use_local_time_adj());
        use(v.local_time_adj_min());
        use(v.local_time_adj_hrs());
        // The rate_is_ tests classify the same block_rate() in different ways, and user_rate() and
        // rate_sv_num() are read even when their tests are false. None of these calls may depend
        // on another having returned true.
        for (unsigned i = 0; i <= v.num_blocks(); ++i) {
            use(v.nmea_msg(i));
            use(v.reserved(i));
            use(v.block_rate(i));
            use(v.rate_is_user(i));
            use(v.user_rate(i));
            use(v.rate_is_trigger(i));
            use(v.rate_is_nav_rate(i));
            use(v.rate_is_all_svs(i));
            use(v.rate_is_per_sv(i));
            use(v.rate_sv_num(i));
            use(v.rate_is_once(i));
            // The id comes straight from the frame, or from the answer for the index past the end,
            // so the lookup is called with unknown ids too and must give a result for them.
            use(msg_0x21_t::nmea_msg_str(v.nmea_msg(i)));
        }
        break;
    }
    case 0x22: {
        const msg_0x22_t v(&m);
        use(v.store_nvram());
        use(v.use_acknak());
        use(v.use_defaults());
        use(v.clear_output());
        use(v.reserved());
        // Same pattern as for 0x21: user_rate() is read for each block, including those for which
        // rate_is_off() or rate_is_change() holds.
        for (unsigned i = 0; i <= v.num_blocks(); ++i) {
            use(v.cmr_msg(i));
            use(v.block_reserved(i));
            use(v.block_rate(i));
            use(v.rate_is_off(i));
            use(v.rate_is_user(i));
            use(v.user_rate(i));
            use(v.rate_is_change(i));
        }
        break;
    }
    case 0x5F: {
        const msg_0x5F_t v(&m);
        use(v.use_acknak());
        use(v.type());
        use(v.data_port());
        use(v.diag_port());
        use(v.control_port());
        break;
    }
    case 0x32: {
        const msg_0x32_t v(&m);
        use(v.store_nvram());
        use(v.power_mode());
        break;
    }
    default:
        break;
    }
}

// Handles the navigation, antenna, base station and correction settings. The cases are mostly flat
// lists of reads at fixed places, so the interesting input for them is a frame that ends before
// the last field.
inline void touch_configuration(const msg_t &m, sink_t &use)
{
    switch (m.command()) {
    case 0x49: {
        const msg_0x49_t v(&m);
        use(v.store_nvram());
        use(v.use_acknak());
        use(v.use_defaults());
        use(v.observables());
        use(v.min_sv());
        use(v.max_pdop());
        use(v.elevation_mask());
        use(v.constrain_height());
        use(v.use_iono_corrections());
        use(v.use_tropo_corrections());
        use(v.use_dgps_tropo_corrections());
        use(v.force_2d());
        use(v.use_manual_height());
        use(v.use_set());
        use(v.use_height_bias());
        use(v.constrained_height());
        use(v.diff_flags());
        use(v.use_dgps());
        use(v.require_dgps());
        use(v.ignore_tgd());
        use(v.invert_rtk_observable_phase());
        use(v.no_rtk_navigation());
        use(v.no_rcp_navigation());
        use(v.use_dual_frequency());
        use(v.ignore_rtcm_1_9());
        use(v.ignore_rtcm_rtk());
        use(v.ignore_wct());
        use(v.ignore_rtg());
        use(v.ignore_waas());
        use(v.ignore_cmr());
        use(v.ignore_nct_rtk());
        use(v.ignore_rtg_backing());
        use(v.max_differential_age());
        use(v.dgps_station_id());
        use(v.navigation_rate());
        use(v.all_nmea_options());
        use(v.nct_gga_ref_stat());
        use(v.reserved());
        break;
    }
    case 0x46: {
        const msg_0x46_t v(&m);
        use(v.use_acknak());
        use(v.use_time());
        use(v.use_position());
        use(v.gps_week());
        use(v.gps_week_seconds());
        use(v.latitude());
        use(v.longitude());
        use(v.ellipsoidal_height());
        break;
    }
    case 0x4B: {
        const msg_0x4B_t v(&m);
        use(v.store_nvram());
        use(v.use_acknak());
        use(v.use_defaults());
        use(v.phase_center_adjustment());
        use(v.antenna_slant_range());
        use(v.antenna_radius());
        break;
    }
    case 0x50: {
        const msg_0x50_t v(&m);
        use(v.store_nvram());
        use(v.use_acknak());
        use(v.use_defaults());
        use(v.elevation_mask());
        use(v.min_p1p2());
        use(v.site_id());
        break;
    }
    case 0x51: {
        const msg_0x51_t v(&m);
        use(v.store_nvram());
        use(v.use_acknak());
        use(v.mode());
        use(v.seconds_averaged());
        use(v.latitude());
        use(v.longitude());
        use(v.ellipsoidal_height());
        break;
    }
    case 0x52: {
        const msg_0x52_t v(&m);
        use(v.rtk_output_active());
        use(v.dynamic_rtcm_mode());
        use(v.reference_position());
        use(v.rtcm_request());
        use(v.rtcm_active());
        use(v.ctrl_type_1_or_9());
        use(v.ctrl_correct_tgd());
        use(v.ctrl_invert_rtk_phase());
        use(v.ctrl_dynamic_rtcm());
        use(v.ctrl_extended_ref_pos());
        use(v.ctrl_output_rtk());
        use(v.ctrl_rtk_type_18_19());
        use(v.ctrl_output_code_corr());
        use(v.station_id());
        use(v.max_bit_rate());
        use(v.code_correction_rate());
        use(v.type_3_22_msg_rate());
        use(v.type_16_msg_rate());
        use(v.rtk_correction_rate());
        break;
    }
    case 0x53: {
        const msg_0x53_t v(&m);
        use(v.store_nvram());
        use(v.use_ack());
        use(v.use_defaults());
        // The two parameter sets are tried one after the other on the same frame, and neither
        // outcome affects the other attempt. The accessors of rtk, and of ultra below, are called
        // only after the get call has reported success, since before that the objects hold nothing
        // from the frame.
        msg_0x53_t::rtk_t rtk;
        if (v.get_rtk(rtk)) {
            use(rtk.min_elev_search());
            use(rtk.min_elev_nav());
            use(rtk.min_elev_code());
            use(rtk.min_elev_p1p2());
            use(rtk.min_p1p2_smooth());
            use(rtk.max_rtk_age());
        }
        msg_0x53_t::ultra_t ultra;
        if (v.get_ultra(ultra)) {
            use(ultra.pos_model());
            use(ultra.multipath());
            use(ultra.time_sync());
            use(ultra.rtk_enable());
            use(ultra.cutoff());
            use(ultra.cutoff_ambig());
            use(ultra.max_data_age());
            use(ultra.max_data_age_ambig());
        }
        break;
    }
    case 0x55: {
        const msg_0x55_t v(&m);
        use(v.store_nvram());
        use(v.use_acknak());
        use(v.use_defaults());
        use(v.sbas_prn_1());
        use(v.sbas_prn_2());
        use(v.reserved());
        break;
    }
    case 0x56: {
        const msg_0x56_t v(&m);
        use(v.store_nvram());
        use(v.use_defaults());
        // The two short texts have constant sizes, so a null pointer is the only way for the view
        // to report that the frame is too short for them. The long description uses a length
        // reported by the view instead, which may differ from frame to frame.
        use.bytes(v.short_station_id(), msg_0x56_t::SHORT_STATION_ID_SIZE);
        use.bytes(v.cogo_code(), msg_0x56_t::COGO_CODE_SIZE);
        use.bytes(v.long_station_desc(), v.long_station_desc_len());
        break;
    }
    case 0x5A: {
        const msg_0x5A_t v(&m);
        use(v.store_nvram());
        use(v.use_acknak());
        use(v.use_defaults());
        use(v.site_id());
        break;
    }
    case 0x5D: {
        const msg_0x5D_t v(&m);
        use(v.store_nvram());
        use(v.use_acknak());
        use(v.use_defaults());
        use(v.dgps_source());
        use(v.delta_x());
        use(v.delta_y());
        use(v.delta_z());
        use(v.accrued_runtime());
        use(v.gps_tow_time());
        use(v.crc());
        // is_valid() is recorded like any other value. The position deltas and the time fields
        // above are read before it and without regard to it, so they must not rely on a valid
        // message.
        use(v.is_valid());
        use(v.reserved());
        break;
    }
    case 0xC3: {
        const msg_0xC3_t v(&m);
        use(v.store_nvram());
        use(v.use_defaults());
        use(v.factory_nvram());
        use(v.action());
        use(v.port());
        use(v.enter_flag());
        use(v.sat_id());
        use(v.frequency());
        break;
    }
    case 0xCD: {
        const msg_0xCD_t v(&m);
        use(v.store_nvram());
        use(v.use_acknak());
        use(v.use_defaults());
        use(v.responded_port());
        use(v.use_alt_chan());
        use(v.alt_chan());
        break;
    }
    default:
        break;
    }
}

// Walks the directory entries of a file system reply and checks the iterator itself, not only the
// values it gives. A position outside the allowed range aborts the process, so it ends the run at
// once and cannot be lost in the sum.
inline void touch_directory(const msg_0x7E_t &v, sink_t &use)
{
    // The walk must stay inside the frame and end: every step moves on by
    // at least 16 bytes.
    const int limit = static_cast<int>(v.size()) - 3;
    // The loop has no limit on the number of steps. It ends only because the iterator moves
    // forward until it equals end(), so a change that lets it stay in place at an allowed offset
    // would hang here and not abort.
    for (auto it = v.begin(); it != v.end(); ++it) {
        // When size() is 100 the limit is 97, so offsets 16 to 97 pass while 15 and 98 abort. The
        // limit is worked out in int, so a size below 3 makes it negative and any entry at all
        // aborts, where unsigned arithmetic would wrap to a huge limit.
        if (it.offset() < 16 || it.offset() > limit)
            std::abort();
        use(it.ctime());
        use(it.mtime());
        use(it.attrs());
        use(it.reserved());
        use(it.size());
        use(it.name());
        // The line above only notes whether there is a name; this reads its text. strlen() goes on
        // until it meets a zero byte, so name() must return null unless the terminator lies inside
        // the frame.
        if (const char *name = it.name())
            use.bytes(name, static_cast<unsigned>(std::strlen(name)));
    }
}

// Handles the firmware-loading commands and the file system message. Both 0x1F and 0x7E have
// sub-commands with different layouts, but all accessors are called for each frame, so those of
// the other sub-commands must recognise that they do not apply.
inline void touch_loading_and_files(const msg_t &m, sink_t &use)
{
    switch (m.command()) {
    case 0x1D:
    case 0x1E: {
        // One view of the shared base class serves both ids, because the two derived views add
        // nothing but their constructors.
        const msg_memory_program_t v(&m);
        // The byte is cast to the enum without a check, so values with no name, such as 7, arrive
        // here as well and are simply added as numbers.
        use(v.function_id());
        use(v.data_len());
        use(v.reserved1());
        use(v.reserved2());
        use(v.address());
        // data_len() can announce up to 255 bytes that the frame does not hold. data() is null in
        // that case, and bytes() then ignores the length.
        use.bytes(v.data(), v.data_len());
        break;
    }
    case 0x1F: {
        const msg_0x1F_t v(&m);
        use(v.sub_id());
        // From here on, accessors of other sub-commands give -1 or all ones. A frame with
        // sub-command 'B' and argument 8 yields 9600 from baud(), -1 from ack_cmd() and 4294967295
        // from erase_flags(), and all of these go into the sum.
        use(v.ack_cmd());
        use(v.nak_cmd());
        use(v.nak_type());
        use(v.baud());
        use(v.cmd_rcvd());
        // data_size() is -1 unless the sub-command is 'd', and as unsigned that would be
        // 4294967295. The test on data() replaces it with 0, so the huge count is never passed
        // along with a null pointer.
        use.bytes(v.data(), v.data() != nullptr ? static_cast<unsigned>(v.data_size()) : 0);
        use(v.data_hdr_size());
        use(v.erase_flags());
        use(v.frame_error_code());
        use(v.prog_dest_addr());
        use(v.prog_src_offset());
        use(v.prog_src_len());
        use(v.prog_data_chk());
        break;
    }
    case 0x7E: {
        // The accessors come in families by prefix, one for each kind of reply, and all families
        // are read whatever sub_id() returns. Fields of different kinds overlap in the frame, so a
        // reply that is short for its own kind is also probed with the offsets of the others.
        const msg_0x7E_t v(&m);
        use(v.sub_id());
        use(v.response());
        use(v.status_time());
        use(v.status_result());
        use(v.status_ok());
        use(v.status_open_read());
        use(v.status_open_log());
        use(v.status_reserved());
        use(v.status_total_mem());
        use(v.status_free_mem());
        use(v.dir_time());
        use(v.dir_result());
        use(v.dir_ok());
        use(v.dir_is_last_page());
        use(v.dir_num_entries());
        use(v.dir_page());
        // Called for each 0x7E frame and not only for directory replies. begin() and end() must
        // therefore give an empty walk, or one that keeps to the allowed offsets, for the other
        // kinds of reply too.
        touch_directory(v, use);
        use(v.del_current_time());
        use(v.del_num_files());
        use(v.del_result());
        use(v.del_ok());
        use(v.del_reserved());
        use(v.del_arg_time());
        use(v.del_name_filename());
        use(v.format_reserved());
        use(v.format_result());
        use(v.format_ok());
        use(v.format_spare());
        use(v.format_label());
        use(v.open_log_result());
        use(v.open_log_ok());
        use(v.open_log_reserved1());
        use(v.open_log_reserved2());
        use(v.open_log_filename());
        use(v.open_read_result());
        use(v.open_read_ok());
        use(v.open_read_spare());
        use(v.open_read_reserved());
        use(v.open_read_file_handle());
        use(v.open_read_num_sectors());
        use(v.open_read_num_bytes());
        use(v.open_read_ctime());
        use(v.open_read_mtime());
        use(v.open_read_attrs());
        use(v.open_read_atime());
        use(v.open_read_name());
        use(v.read_result());
        use(v.read_ok());
        use(v.read_spare());
        use(v.read_file_handle());
        use(v.read_sector());
        use(v.read_data_size());
        // A null pointer sets the length to 0. Otherwise read_data_size() bytes are read, so the
        // view may return a pointer only when that many bytes are present.
        use.bytes(v.read_data(), v.read_data() ? v.read_data_size() : 0);
        use(v.close_reserved());
        use(v.close_control());
        use(v.close_read());
        use(v.close_log());
        use(v.close_result());
        use(v.close_ok());
        // The texts are terminated inside the frame, so strlen stays in it.
        for (const char *text :
             {v.del_name_filename(), v.format_label(), v.open_log_filename(), v.open_read_name()})
            if (text != nullptr)
                use.bytes(text, static_cast<unsigned>(std::strlen(text)));
        break;
    }
    default:
        break;
    }
}

// Entry point for callers, to be given a frame that decode() has accepted, as the fuzz loop does
// by testing valid() first. The sum starts at 0 on each call, so the result depends on this frame
// alone. A known id is listed in exactly one of the six functions: 0x7E, for example, falls
// through five default branches and is handled by the last. A new view needs a case in one of
// them, otherwise only the frame's own fields are read for its id.
inline double touch_view(const msg_t &m)
{
    sink_t use;
    // These six belong to the frame and not to a layout, so they are read for unknown ids as well.
    use(m.stx());
    use(m.preamble1());
    use(m.preamble2());
    use(m.msg_len());
    use(m.cksum());
    use(m.etx());
    touch_navigation(m, use);
    touch_measurements(m, use);
    touch_status(m, use);
    touch_control(m, use);
    touch_configuration(m, use);
    touch_loading_and_files(m, use);
    // The caller has to make use of this value, as the fuzz target does by storing it in a
    // volatile. If it were dropped, a compiler could remove reads whose results are not needed,
    // and they would no longer be tested.
    return use.sum;
}

} // namespace nct2000d::fuzz
