/*
 * Reads a binary message through the view that fits its id, so that the getters run on whatever
 * bytes the message holds. readBinaryView() picks the view, and the helpers above it handle the
 * views with many getters or a shared layout. A view is asked whether it is valid, or for its
 * constellation, before its fields are read, and the results are added up into sink so that they
 * are used. For data of variable length the first and last bytes are touched, which tests both
 * ends of the reported range.
 */
#include "decoding/receiver/binarymessages.h"
#include "decoding/receiver/binarymessages_corrections.h"
#include "decoding/receiver/binarymessages_upload.h"
#include "decoding/receiver/fuzz/readviews.h"
#include "decoding/receiver/msg_ephem1b.h"
#include "decoding/receiver/msg_mbrtk1b.h"

namespace yorra_fuzz
{

using namespace yorra;

namespace
{

void readEphemeris(const msg_t &msg)
{
    const msg_ephem1b_t ephem(msg);
    constel_t constellation;
    // Without a constellation there is nothing to choose a view by, so the message is left alone.
    // Afterwards the value is not looked at again: every view below is built and its own
    // is_valid() decides.
    if (!ephem.get_constellation(constellation))
        return;
    const msg_ephem1b_t::gps_ephem_t gps(ephem);
    if (gps.is_valid()) {
        // GPS ephemeris data sits in subframes 1 to 3 of ten words each, so these bounds go
        // outside it on purpose: 5 * 12 = 60 pairs are asked for. word() answers null for a pair
        // it does not have, and a pointer it does return must have three readable bytes.
        for (unsigned sf = 0; sf <= 4; ++sf)
            for (unsigned w = 0; w <= 11; ++w)
                if (const unsigned char *word = gps.word(sf, w))
                    sink = word[0] + word[2];
        sink = gps.prn() + gps.len() + gps.sub1_l2_codes() + gps.sub1_ca_on_l2() + gps.sub1_p_on_l2() +
               gps.sub1_ura_index() + gps.sub1_ura() + gps.sub1_sv_health() + gps.sub1_iodc() +
               gps.sub1_iode() + gps.sub1_l2_pdata_flag() + gps.sub1_tgd() + gps.sub1_toc() + gps.sub1_af2() +
               gps.sub1_af1() + gps.sub1_af0() + gps.sub2_iode() + gps.sub2_crs() + gps.sub2_delta_n() +
               gps.sub2_m0() + gps.sub2_cuc() + gps.sub2_e() + gps.sub2_cus() + gps.sub2_sqroot_a() +
               gps.sub2_toe() + gps.sub2_fit_interval_flag() + gps.sub3_cic() + gps.sub3_omega0() +
               gps.sub3_cis() + gps.sub3_i0() + gps.sub3_crc() + gps.sub3_omega() + gps.sub3_omega_dot() +
               gps.sub3_iode() + gps.sub3_i_dot();
    }
    const msg_ephem1b_t::glonass_ephem_t glonass(ephem);
    // The index len() - 1 is the last byte of the ephemeris. It needs a length of at least one, so
    // a valid view must not report zero; the views below rely on the same rule.
    if (glonass.is_valid())
        sink = glonass.prn() + glonass.buf()[glonass.len() - 1];
#if !QUELT_RECEIVER_MODEL_BREVON_ONLY
    const msg_ephem1b_t::galileo_ephem_t galileo(ephem);
    if (galileo.is_valid())
        sink = galileo.prn() + galileo.buf()[galileo.len() - 1];
    const msg_ephem1b_t::beidou_ephem_t beidou(ephem);
    if (beidou.is_valid())
        sink = beidou.prn() + beidou.buf()[beidou.len() - 1];
#endif
    const msg_ephem1b_t::sbas_ephem_t sbas(ephem);
    if (sbas.is_valid())
        sink = sbas.prn() + sbas.buf()[sbas.len() - 1];
}

void readMovingBase(const msg_t &msg)
{
    const msg_mbrtk1b_t rtk(msg);
    // The getters below run only on a message that the view accepts, as they have no way to report
    // a field that is not there.
    if (!rtk.is_valid())
        return;
    sink = rtk.tow() + rtk.station_id() + rtk.status() + rtk.is_mbrtk_valid() + rtk.is_3d() +
           rtk.mbrtk_mode() + rtk.nav_mode() + rtk.is_fixed() + rtk.heading() + rtk.heading_rms() +
           rtk.baseline_north() + rtk.baseline_east() + rtk.baseline_up() + rtk.baseline_rms_north() +
           rtk.baseline_rms_east() + rtk.baseline_rms_up() + rtk.baseline_vel_north() +
           rtk.baseline_vel_east() + rtk.baseline_vel_up() + rtk.rtk_latency() + rtk.base_delta_pos_latency();
}

// The last byte of a data range, when there is one.
void readRange(const unsigned char *data, unsigned len)
{
    // With a length of 0 the index len - 1 would wrap to the largest unsigned value, and data may
    // then be null. A length of 1 reads the same byte twice.
    if (len > 0)
        sink = data[0] + data[len - 1];
}

void readBootload(const bootload_block_t &block)
{
    if (!block.is_valid())
        return;
    sink = block.type() + block.pass() + block.count() + block.address();
    readRange(block.payload(), block.payload_len());
}

} // namespace

void readBinaryView(const msg_t &msg)
{
    switch (msg.msg_id()) {
    case MSG_ID_EPHEM1B:
        readEphemeris(msg);
        break;
    case MSG_ID_MBRTK1B:
        readMovingBase(msg);
        break;
    // The case has braces because it declares a view: C++ does not let a jump to a later label
    // pass over an initialisation in the same scope.
    case MSG_ID_ECHODGPSB: {
        const msg_echo_dgps_b_t echo(msg);
        if (echo.is_valid()) {
            sink = echo.corr_type();
            readRange(echo.corr_body(), echo.corr_body_len());
        }
        break;
    }
    case MSG_ID_PACKB: {
        const msg_packb_t pack(msg);
        if (pack.is_valid()) {
            sink = pack.corr_type() + pack.port();
            readRange(pack.payload(), pack.payload_len());
        }
        break;
    }
    case MSG_ID_MEAS1B:
#if !QUELT_RECEIVER_MODEL_BREVON_ONLY
    case MSG_ID_MEAS3B:
#endif
    {
        // Both measurement ids share this block and one view type. The guarded label stands before
        // the brace, so Brevon loses the second id and keeps the block.
        const meas_msg_t meas(msg);
        if (meas.is_valid())
            sink = meas.num_sat_blocks();
        break;
    }
#if !QUELT_RECEIVER_MODEL_BREVON_ONLY
    case MSG_ID_NEWSFALMREADYB: {
        const msg_new_sf_alm_ready_b_t notice(msg);
        bool ready = false;
        // The getter has to succeed before ready is read, and && keeps it from running on an
        // invalid message.
        if (notice.is_valid() && notice.get_new_alm_ready(ready))
            sink = ready + notice.new_almanac_received() + notice.new_almanac_set_number() +
                   notice.new_almanac_number_of_entries() + notice.current_almanac_set_number() +
                   notice.current_almanac_number_of_entries();
        break;
    }
#endif
    case MSG_ID_POINTRADIUSDATAB: {
        const msg_point_radius_data_b_t points(msg);
        if (points.is_valid())
            sink = points.num_blocks() + points.reserved1();
        break;
    }
    case MSG_ID_STARFIREALM1B: {
        const msg_starfire_alm1b_t almanac(msg);
        if (almanac.is_valid())
            sink = almanac.set_number();
        break;
    }
    case MSG_ID_BOOTLOADB:
        // The temporary view lives until the call returns, so the reference that readBootload()
        // takes stays good. Both bootload ids can share that helper because it works on their
        // common block type.
        readBootload(msg_bootload_b_t(msg));
        break;
    case MSG_ID_BOOTLOADPIOB:
        readBootload(msg_bootload_pio_b_t(msg));
        break;
    case MSG_ID_WEBLOADB: {
        const msg_web_load_b_t block(msg);
        if (block.is_valid()) {
            sink = block.type() + block.pass() + block.count() + block.address() + block.error_msg().size();
            readRange(block.payload(), block.payload_len());
        }
        break;
    }
    default:
        break;
    }
}

} // namespace yorra_fuzz
