/*
 * Turns raw fields of a receiver status frame into plain numbers. Each getter fetches one field at
 * a fixed offset on every call and keeps no state, so the calls may come in any order. Scaled
 * fields are multiplied here, and the rest pass through as read. Since a field missing from a
 * short frame reads 0, a getter that adds a base, such as sf_freq(), returns that base instead.
 */
#include "protocols/starfire/msg0x01.h"

namespace starfire
{

unsigned msg_0x01_t::dsp_status() const
{
    return read_u16(DSP_STATUS_OFFSET);
}

unsigned msg_0x01_t::sf_channel() const
{
    return read_u32(SF_CHANNEL_OFFSET);
}

// Channels are 0.0005 MHz apart above a base of 1525 MHz: channel 20000 gives 1525 + 10 = 1535
// MHz. It reads the same field as sf_channel(), and a missing field gives 1525, not 0.
double msg_0x01_t::sf_freq() const
{
    return 1525.0 + 0.0005 * read_u32(SF_CHANNEL_OFFSET);
}

unsigned msg_0x01_t::sf_signal_quality() const
{
    return read_u16(SF_SIGNAL_QUALITY_OFFSET);
}

double msg_0x01_t::expected_baseband_freq() const
{
    // The raw value counts half units, so 3 gives 1.5.
    return read_u16(EXPECTED_BASEBAND_FREQ_OFFSET) * 0.5;
}

double msg_0x01_t::tracked_baseband_freq() const
{
    return read_f64(TRACKED_BASEBAND_FREQ_OFFSET);
}

double msg_0x01_t::sf_signal_snr() const
{
    return read_f64(SF_SIGNAL_SNR_OFFSET);
}

double msg_0x01_t::oscillator_freq_error() const
{
    return read_f64(OSCILLATOR_FREQ_ERROR_OFFSET);
}

unsigned msg_0x01_t::sflink_buffer_input_pointer() const
{
    return read_u16(SFLINK_BUFFER_INPUT_PTR_OFFSET);
}

unsigned msg_0x01_t::sflink_buffer_output_pointer() const
{
    return read_u16(SFLINK_BUFFER_OUTPUT_PTR_OFFSET);
}

unsigned msg_0x01_t::dsp_major_version() const
{
    return read_u8(DSP_MAJOR_VERSION_OFFSET);
}

unsigned msg_0x01_t::dsp_minor_version() const
{
    return read_u8(DSP_MINOR_VERSION_OFFSET);
}

bool msg_0x01_t::sf_packets_valid() const
{
    return read_flag(SF_PACKETS_VALID_OFFSET);
}

bool msg_0x01_t::dsp_locked() const
{
    return read_flag(DSP_LOCKED_OFFSET);
}

// The field has 16 bits, so the count cannot exceed 65535.
unsigned msg_0x01_t::sf_packet_resynch_count() const
{
    return read_u16(SF_PACKET_RESYNCH_COUNT_OFFSET);
}

bool msg_0x01_t::sf_freq_override() const
{
    return read_flag(SF_FREQ_OVERRIDE_OFFSET);
}

unsigned msg_0x01_t::sf_idle_pct() const
{
    return read_u16(SF_IDLE_PCT_OFFSET);
}

unsigned msg_0x01_t::sf_bad_pct() const
{
    return read_u16(SF_BAD_PCT_OFFSET);
}

double msg_0x01_t::ignition_input_voltage() const
{
    // Sent in tenths of a volt: raw 138 gives 13.8. The tuning and lock detect voltages below use
    // the same scale.
    return read_u16(IGNITION_INPUT_VOLTAGE_OFFSET) * 0.1;
}

double msg_0x01_t::dsp_tuning_voltage_1() const
{
    return read_u16(DSP_TUNING_VOLTAGE_1_OFFSET) * 0.1;
}

double msg_0x01_t::dsp_tuning_voltage_2() const
{
    return read_u16(DSP_TUNING_VOLTAGE_2_OFFSET) * 0.1;
}

double msg_0x01_t::dsp_lock_detect_voltage_1() const
{
    return read_u16(DSP_LOCK_DETECT_VOLTAGE_1_OFFSET) * 0.1;
}

double msg_0x01_t::dsp_lock_detect_voltage_2() const
{
    return read_u16(DSP_LOCK_DETECT_VOLTAGE_2_OFFSET) * 0.1;
}

unsigned msg_0x01_t::sflink_buffer_drop_count() const
{
    return read_u16(SFLINK_BUFFER_DROP_COUNT_OFFSET);
}

double msg_0x01_t::sf_doppler() const
{
    // A single-precision field widened to double; the frequency fields read with read_f64 carry
    // full double precision.
    return read_f32(SF_DOPPLER_OFFSET);
}

unsigned msg_0x01_t::sf_packet_count() const
{
    return read_u32(SF_PACKET_COUNT_OFFSET);
}

bool msg_0x01_t::waas_allowed() const
{
    return read_flag(WAAS_ALLOWED_OFFSET);
}

bool msg_0x01_t::sim_mode() const
{
    return read_flag(SIM_MODE_OFFSET);
}

} // namespace starfire
