/*
 * Declares a typed view over a status frame that was already cut from the stream. The view is
 * built from a decoded msg_t, and its getters then fetch fields through the read helpers of the
 * base class, using the private offsets as the only description of the layout. No decoded value is
 * stored, so a getter's result depends on the bytes still being there when it is called.
 */
#pragma once

#include "protocols/starfire/diagmsg.h"

namespace starfire
{

// Diagnostic frame 0x01, L-band receiver status: each getter reads its field
// in place. Frames of at least 82 bytes hold every field; in a shorter one the
// fields past its body read 0. The caller picks the view by msg_id().
class msg_0x01_t : public diag_msg_t
{
public:
    msg_0x01_t() = default;
    // Accepts a unit of any kind at compile time, so check msg_type() and msg_id() before building
    // this view. The caller's buffer must outlive it, because msg_t holds only a pointer.
    explicit msg_0x01_t(const msg_t *msg) : diag_msg_t(msg) {}

    unsigned dsp_status() const;
    // Raw channel number.
    unsigned sf_channel() const;
    // The channel frequency in MHz.
    double sf_freq() const;
    unsigned sf_signal_quality() const;
    // Resolution is 0.5, since the field is a 16-bit count of half units.
    double expected_baseband_freq() const;
    double tracked_baseband_freq() const;
    double sf_signal_snr() const;
    double oscillator_freq_error() const;
    unsigned sflink_buffer_input_pointer() const;
    unsigned sflink_buffer_output_pointer() const;
    unsigned dsp_major_version() const;
    unsigned dsp_minor_version() const;
    // Flags are one byte each in the frame, not bits of a shared mask.
    bool sf_packets_valid() const;
    bool dsp_locked() const;
    unsigned sf_packet_resynch_count() const;
    bool sf_freq_override() const;
    // Percent.
    unsigned sf_idle_pct() const;
    // Percent.
    unsigned sf_bad_pct() const;
    // Volts.
    double ignition_input_voltage() const;
    // Volts.
    double dsp_tuning_voltage_1() const;
    // Volts.
    double dsp_tuning_voltage_2() const;
    // Volts.
    double dsp_lock_detect_voltage_1() const;
    // Volts.
    double dsp_lock_detect_voltage_2() const;
    unsigned sflink_buffer_drop_count() const;
    double sf_doppler() const;
    unsigned sf_packet_count() const;
    bool waas_allowed() const;
    bool sim_mode() const;

private:
    // Body fields start at byte 6. An offset must agree with the width its getter reads: this one
    // is read as 16 bits, so it covers bytes 6 and 7 and the channel follows at 8.
    static constexpr unsigned DSP_STATUS_OFFSET = 6;
    static constexpr unsigned SF_CHANNEL_OFFSET = 8;
    static constexpr unsigned SF_SIGNAL_QUALITY_OFFSET = 12;
    static constexpr unsigned EXPECTED_BASEBAND_FREQ_OFFSET = 14;
    // The three read_f64 fields take eight bytes each: 16 to 23, 24 to 31 and 32 to 39.
    static constexpr unsigned TRACKED_BASEBAND_FREQ_OFFSET = 16;
    static constexpr unsigned SF_SIGNAL_SNR_OFFSET = 24;
    static constexpr unsigned OSCILLATOR_FREQ_ERROR_OFFSET = 32;
    static constexpr unsigned SFLINK_BUFFER_INPUT_PTR_OFFSET = 40;
    static constexpr unsigned SFLINK_BUFFER_OUTPUT_PTR_OFFSET = 42;
    static constexpr unsigned DSP_MAJOR_VERSION_OFFSET = 44;
    static constexpr unsigned DSP_MINOR_VERSION_OFFSET = 45;
    static constexpr unsigned SF_PACKETS_VALID_OFFSET = 46;
    static constexpr unsigned DSP_LOCKED_OFFSET = 47;
    static constexpr unsigned SF_PACKET_RESYNCH_COUNT_OFFSET = 48;
    // Byte 50 is skipped: the resynch count ends at 49 and no getter reads the byte between.
    static constexpr unsigned SF_FREQ_OVERRIDE_OFFSET = 51;
    static constexpr unsigned SF_IDLE_PCT_OFFSET = 52;
    static constexpr unsigned SF_BAD_PCT_OFFSET = 54;
    static constexpr unsigned IGNITION_INPUT_VOLTAGE_OFFSET = 56;
    static constexpr unsigned DSP_TUNING_VOLTAGE_1_OFFSET = 58;
    static constexpr unsigned DSP_TUNING_VOLTAGE_2_OFFSET = 60;
    static constexpr unsigned DSP_LOCK_DETECT_VOLTAGE_1_OFFSET = 62;
    static constexpr unsigned DSP_LOCK_DETECT_VOLTAGE_2_OFFSET = 64;
    static constexpr unsigned SFLINK_BUFFER_DROP_COUNT_OFFSET = 66;
    static constexpr unsigned SF_DOPPLER_OFFSET = 68;
    static constexpr unsigned SF_PACKET_COUNT_OFFSET = 72;
    static constexpr unsigned WAAS_ALLOWED_OFFSET = 76;
    // The last field, ending the body at 78 bytes; the 82-byte minimum leaves four more after it.
    static constexpr unsigned SIM_MODE_OFFSET = 77;
};

} // namespace starfire
