// Feeds arbitrary bytes through the caller's unit loop; every diagnostic
// frame goes to the view of its id with every getter, every sentence through
// the sentence check and the reply factory with every getter.
#include "decoding/framework/nmeaformat.h"
#include "protocols/starfire/msg.h"
#include "protocols/starfire/msg0x01.h"
#include "protocols/starfire/msg0x02.h"
#include "protocols/starfire/msg0x03.h"
#include "protocols/starfire/msg0x04.h"
#include "protocols/starfire/msg0x05.h"
#include "protocols/starfire/msg0x09.h"
#include "protocols/starfire/pnctrmsgfactory.h"
#include "protocols/starfire/pnctrmsgs.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

namespace
{

using namespace starfire;

// Writes to a volatile are observable, so the compiler cannot drop the stored results and the
// reads that produce them.
volatile double sink;

// Integers, flags and codes all convert to double, so this one overload serves every numeric
// getter.
void use(double value)
{
    sink = value;
}

// A null text, which read_text returns when the field does not fit in the body, is skipped.
void use(const char *text, unsigned length)
{
    // The text fields carry no NUL: read exactly their length.
    if (text)
        for (unsigned i = 0; i < length; ++i)
            sink = text[i];
}

// Picks the view by the id byte alone; the length is not compared with what that view expects. A
// short frame with a known id therefore still goes through all the getters listed for it, which
// exercises the bounds check behind the typed readers.
void exercise_frame(const msg_t &unit)
{
    // msg_id() is 0 for a unit too short to hold an id, and that falls to the default branch.
    switch (diag_msg_t(&unit).msg_id()) {
    case 0x01: {
        const msg_0x01_t v(&unit);
        use(v.dsp_status()), use(v.sf_channel()), use(v.sf_freq()), use(v.sf_signal_quality());
        use(v.expected_baseband_freq()), use(v.tracked_baseband_freq()), use(v.sf_signal_snr());
        use(v.oscillator_freq_error()), use(v.sflink_buffer_input_pointer());
        use(v.sflink_buffer_output_pointer()), use(v.dsp_major_version()), use(v.dsp_minor_version());
        use(v.sf_packets_valid()), use(v.dsp_locked()), use(v.sf_packet_resynch_count());
        use(v.sf_freq_override()), use(v.sf_idle_pct()), use(v.sf_bad_pct()), use(v.ignition_input_voltage());
        use(v.dsp_tuning_voltage_1()), use(v.dsp_tuning_voltage_2()), use(v.dsp_lock_detect_voltage_1());
        use(v.dsp_lock_detect_voltage_2()), use(v.sflink_buffer_drop_count()), use(v.sf_doppler());
        use(v.sf_packet_count()), use(v.waas_allowed()), use(v.sim_mode());
        break;
    }
    case 0x02: {
        const msg_0x02_t v(&unit);
        use(v.utc_week()), use(v.utc_week_seconds()), use(v.utc_year()), use(v.utc_month()), use(v.utc_day());
        use(v.utc_hour()), use(v.utc_minute()), use(v.utc_second()), use(v.nav_mode());
        // GPS satellites are numbered 1 to 32, so 0 and 33 try the values just outside on both
        // sides.
        for (unsigned prn = 0; prn <= 33; ++prn)
            use(v.sat_used(prn));
        use(v.latitude()), use(v.longitude()), use(v.ellipsoidal_height()), use(v.altitude_re_msl());
        use(v.num_sats_used()), use(v.gps_quality()), use(v.gps2sf_buffer_input_pointer());
        use(v.gps2sf_buffer_output_pointer()), use(v.sf2gps_buffer_input_pointer());
        use(v.sf2gps_buffer_output_pointer()), use(v.diff_correction_age()), use(v.nav_gdop()),
            use(v.nav_pdop());
        use(v.nav_hdop()), use(v.nav_vdop()), use(v.nav_tdop()), use(v.sf2gps_buffer_drop_count());
        use(v.gps2sf_buffer_drop_count()), use(v.almanac_collection_status()), use(v.gps_receiver_type());
        use(v.elevation_mask()), use(v.sog()), use(v.cog()), use(v.diff_type()), use(v.utc_hsecond());
        use(v.nav_pfom()), use(v.utc_tstamp());
        break;
    }
    case 0x03: {
        const msg_0x03_t v(&unit);
        use(v.wct_corr_utc_week()), use(v.wct_corr_utc_week_seconds()), use(v.wct_corr_zcount());
        use(v.utc_week()), use(v.utc_week_seconds()), use(v.l1_snr()), use(v.wct_corr_valid());
        use(v.l1_track_status()), use(v.l2_track_status()), use(v.wct_corr_iode()), use(v.wct_corr_prc());
        use(v.wct_corr_rrc()), use(v.wct_corr_atm()), use(v.elevation()), use(v.azimuth()), use(v.prn());
        use(v.l2_snr()), use(v.wct_corr_utc_tstamp()), use(v.utc_tstamp());
        break;
    }
    case 0x04: {
        const msg_0x04_t v(&unit);
        use(v.sf_sw_version_major()), use(v.sf_sw_version_minor()), use(v.hobbs_counter());
        use(v.sf_buffer_input_diago()), use(v.sf_buffer_output_diago()), use(v.sf_buffer_drop_count_diago());
        use(v.sf_buffer_input_diagi()), use(v.sf_buffer_output_diagi()), use(v.sf_buffer_drop_count_diagi());
        // Tries the ten single-bit masks from 0x001 to 0x200; the same value is cast to each of
        // the three id types in turn.
        for (unsigned bit = 1; bit <= 0x200; bit <<= 1) {
            use(v.diag_msg_enabled(diag_msg_id_t(bit)));
            use(v.debug_msg_enabled(debug_msg_id_t(bit)));
            use(v.nmea_msg_enabled(nmea_msg_id_t(bit)));
        }
        use(v.nav_rate()), use(v.sf_receive_count()), use(v.sf_idle_count()), use(v.sf_bad_count());
        use(v.sf_serial_num()), use(v.sf_hw_version()), use(v.can_bus_type()), use(v.sflink_encrypted());
        use(v.nct_gps_sw_version_major()), use(v.nct_gps_sw_version_minor()), use(v.nct_gps_serial_num());
        use(v.nct_rf_serial_num());
        // Text fields are passed with the view's own length constant, because the pointer leads
        // into the frame and no terminator marks the end.
        use(v.nct_gps_sw_timestamp(), msg_0x04_t::NCT_GPS_SW_TIMESTAMP_LENGTH);
        use(v.nct_gps_boot_block_version(), msg_0x04_t::NCT_GPS_BOOT_BLOCK_VERSION_LENGTH);
        use(v.nct_gps_hw_version()), use(v.nct_rf_hw_version()), use(v.nct_gps_sw_download_status());
        break;
    }
    case 0x05: {
        const msg_0x05_t v(&unit);
        use(v.sub_frame()), use(v.page_number()), use(v.week_number()), use(v.leap_seconds());
        use(v.wnls_future()), use(v.dnls_future()), use(v.ls_future());
        break;
    }
    case 0x09: {
        const msg_0x09_t v(&unit);
        use(v.utc_week()), use(v.utc_week_seconds());
        // As for id 0x02, the range goes one past the satellite numbers at either end.
        for (unsigned prn = 0; prn <= 33; ++prn)
            use(v.sat_used(prn));
        use(v.latitude()), use(v.longitude()), use(v.altitude_re_msl()), use(v.nav_mode()),
            use(v.gps_quality());
        use(v.diff_correction_age()), use(v.sog()), use(v.cog()), use(v.nav_pdop()),
            use(v.sf_signal_quality());
        use(v.sf_signal_snr()), use(v.sf_receive_count()), use(v.sf_idle_count()), use(v.sf_bad_count());
        use(v.num_sats_used()), use(v.dsp_locked()), use(v.sf_sw_version_major()),
            use(v.sf_sw_version_minor());
        use(v.sf_serial_num()), use(v.sf_hw_version()), use(v.gps_receiver_type()), use(v.nav_rate());
        use(v.elevation_mask()), use(v.utc_hsecond()), use(v.hobbs_counter()), use(v.utc_tstamp());
        break;
    }
    // Frames with other ids have no view here and are passed over.
    default:
        break;
    }
}

// Finds the concrete reply class with dynamic_cast and calls its decoders. Their results are
// ignored, since any outcome is acceptable as long as the calls behave; a reply of a class not
// tested for here does nothing.
void exercise_reply(const pnctrMsg_t &reply)
{
    // Scratch targets shared by the decoders, initialised so that they hold a defined value
    // whatever a decoder does.
    unsigned u = 0;
    double d = 0;
    float f = 0;
    std::string text;
    if (auto *m = dynamic_cast<const pnctrNavMsg_t *>(&reply)) {
        m->decodeElevationMask(u), m->decodeVertMode(text), m->decode2DHeight(d), m->decodeDopThreshold(f);
        m->decodeMaxDiffAge(u), m->decodeNavRate(u), m->decodeSolutionMode(text);
    }
    if (auto *m = dynamic_cast<const pnctrNmeaMsg_t *>(&reply)) {
        // Starts at 0 because the result of decodeMsgIdCount is not checked before the loop uses
        // the count.
        unsigned count = 0;
        m->decodeMsgIdCount(count);
        // The bound is inclusive on purpose of reach: with a count of 2 the indices 0, 1 and 2 are
        // asked for, the last one beyond the count.
        for (unsigned i = 0; i <= count; ++i)
            m->decodeMsgId(i, text);
    }
    if (auto *m = dynamic_cast<const pnctrRtcmMsg_t *>(&reply))
        m->decodeMode(text);
    if (auto *m = dynamic_cast<const pnctrRtgMsg_t *>(&reply))
        m->decodeMode(text);
    // The comma makes both calls one statement, so both depend on the cast; the same holds for the
    // WAAS reply below.
    if (auto *m = dynamic_cast<const pnctrSfchMsg_t *>(&reply))
        m->decodeFreq(d), use(m->isDefault());
    if (auto *m = dynamic_cast<const pnctrWaasMsg_t *>(&reply))
        m->decodeMode(text), use(double(m->decodePrns().size()));
    if (auto *m = dynamic_cast<const pnctrWctMsg_t *>(&reply))
        m->decodeMode(text);
}

// The format is built from pointer and size, so the sentence needs no terminating NUL to mark its
// end.
void exercise_sentence(const msg_t &unit)
{
    const quelt::nmeaFormat_t format(reinterpret_cast<const char *>(unit.data()), unit.size());
    // The unique_ptr takes over the created reply and frees it on return; a null result means
    // there is nothing to exercise.
    const std::unique_ptr<pnctrMsg_t> reply(pnctrMsgFactory_t::instance().createMsg(format));
    if (reply)
        exercise_reply(*reply);
}

} // namespace

// libFuzzer's entry point, called once for each input. The return value 0 is the normal result;
// problems show up as crashes or sanitizer reports instead.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The caller's loop: cut units until more bytes are needed.
    size_t at = 0;
    // at stays below size here, so data + at lies inside the input and the remaining length is at
    // least 1.
    while (at < size) {
        // A fresh unit for each pass, so nothing carries over from the one before.
        msg_t unit;
        // The result is the number of bytes to move on by, and 0 means the rest is too short to
        // decide.
        const unsigned n = unit.decode(data + at, static_cast<unsigned>(size - at));
        if (n == 0)
            break;
        // Only valid units are examined, and each goes to the path for its type.
        if (unit.valid() && unit.msg_type() == DIAG_MSG)
            exercise_frame(unit);
        else if (unit.valid() && unit.msg_type() == NMEA_MSG)
            exercise_sentence(unit);
        // Runs for invalid units and other types too. As n is not 0 here, every pass moves forward
        // and the loop ends.
        at += n;
    }
    return 0;
}
