/*
 * Decodes fields on demand: the message classes store nothing of their own and add accessors with
 * fixed byte offsets to the frame reached through msg_t. Offsets count from the start of the
 * frame, and the first field after the header is at byte 6. Where a list has a count, it comes
 * from the message length or from a count byte, and the index is checked against it before an
 * offset is computed. Optional parts depend on msg_len, so length limits and offsets must change
 * together. Fixed-width texts come with a length that is 0 when the pointer is null.
 */
#pragma once

// Views of what the receiver reports about itself and about the commands it
// received: acknowledgements, self tests, identity, L-band state, alerts,
// satellite selection settings and small replies. All reads are bounded by
// the frame (see msg_t).
#include "protocols/navcom/msg.h"

#include <cstdint>

namespace nct2000d
{

using engine_t = unsigned char;
using asic_t = unsigned char;
using rtcm_base_t = unsigned char;
using link_selection_t = unsigned char;
using test_id_t = unsigned char;
using motion_status_t = unsigned char;

// Acknowledgement.
class msg_0x06_t : public msg_t
{
public:
    msg_0x06_t() = default;
    explicit msg_0x06_t(const msg_t *m) : msg_t(m) {}
    unsigned char echo_cmd() const { return u8(6); }
    unsigned char port() const { return u8(7); }
};

// Refusal with an error list; the port follows the list.
class msg_0x15_t : public msg_t
{
public:
    msg_0x15_t() = default;
    explicit msg_0x15_t(const msg_t *m) : msg_t(m) {}
    unsigned char echo_cmd() const { return u8(6); }
    // The frame carries no error count. It is worked out from the message length, with 6 for the
    // fixed part and 2 bytes for each error.
    unsigned num_errors() const { return count_from_length(6, 2); }
    // The index check keeps the port out of the list: with two errors, index 2 would read byte 11,
    // which is the port.
    unsigned char error_id(unsigned i) const { return i < num_errors() ? u8(7 + 2 * i) : 0; }
    unsigned char error_desc(unsigned i) const { return i < num_errors() ? u8(8 + 2 * i) : 0; }
    // Moves with the list: no errors puts the port at byte 7, two errors put it at byte 11.
    unsigned char port() const { return u8(7 + 2 * num_errors()); }
};

// Acknowledgement or refusal.
class msg_0xD7_t : public msg_t
{
public:
    msg_0xD7_t() = default;
    explicit msg_0xD7_t(const msg_t *m) : msg_t(m) {}
    unsigned char echo_cmd() const { return u8(6); }
    unsigned char port() const { return u8(7); }
    unsigned num_errors() const { return count_from_length(6, 2); }
    // The port comes before the list here, unlike in 0x15, so it stays at byte 7 and the pairs
    // start at byte 8.
    unsigned char error_id(unsigned i) const { return i < num_errors() ? u8(8 + 2 * i) : 0; }
    unsigned char error_desc(unsigned i) const { return i < num_errors() ? u8(9 + 2 * i) : 0; }
    // No field states the outcome. The error count alone decides it, so exactly one of is_ack and
    // is_nak is true.
    bool is_ack() const { return num_errors() == 0; }
    bool is_nak() const { return num_errors() > 0; }
};

// Test command echo.
class msg_0x1C_t : public msg_t
{
public:
    msg_0x1C_t() = default;
    bool use_acknak() const { return bit(6, 2); }
    test_id_t test_id() const { return u8(7); }
    unsigned char test_arg() const { return u8(8); }
};

// Built-in self test.
class msg_0x80_t : public msg_t
{
public:
    msg_0x80_t() = default;
    explicit msg_0x80_t(const msg_t *m) : msg_t(m) {}
    // The next three tests each pick one bit of the channel's group. A group of 5 means that CA
    // and P2CA failed and P1 did not. Channels from 20 up read as not failed, because group()
    // returns 0 for them.
    bool baseband_ca_fail(unsigned channel) const { return group(channel) & 1u; }
    bool baseband_p1_fail(unsigned channel) const { return group(channel) & 2u; }
    bool baseband_p2ca_fail(unsigned channel) const { return group(channel) & 4u; }
    bool baseband_waas_fail(unsigned channel) const
    {
        // Ten groups of three use bits 0 to 29 of the second word, which leaves bits 30 and 31 for
        // these two channels. The range check also keeps the shift below 32.
        return channel < 2 && ((u32(10) >> (30 + channel)) & 1u);
    }
    // The two channel words cover bytes 6 to 13, so the single-bit results start at byte 14.
    bool bist_sram_fail() const { return bit(14, 0); }
    bool bist_nvram_fail() const { return bit(14, 1); }
    bool bist_rtc_fail() const { return bit(14, 2); }
    bool bist_rom_fail() const { return bit(14, 3); }
    bool bist_antenna_min_current_fail() const { return bit(15, 0); }
    bool bist_antenna_max_current_fail() const { return bit(15, 1); }
    bool bist_rf_pll_fail() const { return bit(15, 4); }
    bool bist_if_pll_fail() const { return bit(15, 5); }
    bool bist_ext_osc_pll_fail() const { return bit(15, 6); }
    bool bist_osc_temp_sensor_fail() const { return bit(15, 7); }

private:
    // Gives the three failure bits of a channel as a value from 0 to 7, or 0 when the channel is
    // 20 or more.
    unsigned group(unsigned channel) const;
};

// Hardware and software versions; the input/output processor part is only
// in longer frames.
class msg_0xAE_t : public msg_t
{
public:
    msg_0xAE_t() = default;
    explicit msg_0xAE_t(const msg_t *m) : msg_t(m) {}
    engine_t engine() const { return u8(6); }
    asic_t asic() const { return u8(7); }
    unsigned char nct2000d_version_major() const { return u8(8); }
    unsigned char nct2000d_version_minor() const { return u8(9); }
    std::uint16_t digital_card_serial() const { return u16(10); }
    unsigned char digital_card_class() const { return u8(12); }
    std::uint16_t rf_card_serial() const { return u16(13); }
    unsigned char rf_card_class() const { return u8(15); }
    const char *nct2000d_time_mark() const { return text(16, 16); }
    // The text has no terminator added, so it must be read with this length, which is 0 when the
    // frame does not hold the text.
    unsigned nct2000d_time_mark_len() const { return nct2000d_time_mark() ? 16 : 0; }
    const char *boot_string() const { return text(32, 16); }
    unsigned boot_string_len() const { return boot_string() ? 16 : 0; }
    // A 0 can also mean that the frame lacks this part. A null iop_time_mark() tells the two cases
    // apart.
    unsigned char iop_version_major() const { return has_iop() ? u8(56) : 0; }
    unsigned char iop_version_minor() const { return has_iop() ? u8(57) : 0; }
    const char *iop_time_mark() const { return has_iop() ? text(58, 16) : nullptr; }
    unsigned iop_time_mark_len() const { return iop_time_mark() ? 16 : 0; }
    unsigned char pic_version() const { return has_iop() ? u8(74) : 0; }
    // This byte and the next lie beyond the part that has_iop() covers, so they need the longer
    // length of 75, whose last field byte is 76.
    unsigned char starlight_build_version() const { return msg_len() >= 75 ? u8(75) : 0; }
    unsigned char iop_build_version() const { return msg_len() >= 75 ? u8(76) : 0; }
    // Tests for one exact length, while the accessors above accept longer frames and do not
    // consult this result.
    bool iop_valid() const { return msg_len() == 75; }

private:
    // The length does not count four of the frame's bytes, so the last field byte is at length +
    // 1. Length 73 therefore just reaches pic_version at byte 74.
    bool has_iop() const { return msg_len() >= 73; }
    const char *text(unsigned offset, unsigned width) const
    {
        return reinterpret_cast<const char *>(block(offset, width));
    }
};

// Receiver identity.
class msg_0xD0_t : public msg_t
{
public:
    msg_0xD0_t() = default;
    explicit msg_0xD0_t(const msg_t *m) : msg_t(m) {}
    unsigned char sw_version_major() const { return u8(6); }
    unsigned char sw_version_minor() const { return u8(7); }
    std::uint32_t serial_num() const { return u32(8); }
    std::uint16_t hardware_config() const { return u16(12); }
    const char *build_id() const
    {
        // Length 44 puts the last field byte at 45, the end of boot_version. The build id ends at
        // byte 41 but uses the same limit, so both texts are present or absent together.
        return msg_len() >= 44 ? reinterpret_cast<const char *>(block(20, 22)) : nullptr;
    }
    unsigned build_id_len() const { return build_id() ? 22 : 0; }
    const char *boot_version() const
    {
        return msg_len() >= 44 ? reinterpret_cast<const char *>(block(42, 4)) : nullptr;
    }
    unsigned boot_version_len() const { return boot_version() ? 4 : 0; }
};

// Receiver options and serial number.
class msg_0x30_t : public msg_t
{
public:
    msg_0x30_t() = default;
    explicit msg_0x30_t(const msg_t *m) : msg_t(m) {}
    unsigned char block_format() const { return u8(6); }
    std::uint16_t serial_num_main() const { return u16(7); }
    unsigned char serial_num_modifier() const { return u8(9); }
    unsigned char nav_rate() const { return u8(10); }
    // Translates the code in byte 11: codes 2, 3, 4 and 5 give 5, 10, 25 and 50. A result of 0
    // means that the code is not in the table.
    unsigned data_rate() const;
    bool l1_only() const { return u8(12) != 0; }
    bool waas_enabled() const { return u8(13) != 0; }
    rtcm_base_t rtcm_base() const { return u8(14); }
    bool rtcm_rover_enabled() const { return u8(15) != 0; }
    bool rtk_base_enabled() const { return u8(16) != 0; }
    bool rtk_rover_enabled() const { return u8(17) != 0; }
    unsigned char radio_power() const { return u8(19); }
    // Reduces the byte to 0 or 1, so a raw value of 7 is reported as 1.
    unsigned radio_hopping_pattern() const { return u8(20) != 0 ? 1 : 0; }
};

// Radio and power status.
class msg_0xAD_t : public msg_t
{
public:
    msg_0xAD_t() = default;
    explicit msg_0xAD_t(const msg_t *m) : msg_t(m) {}
    std::uint16_t ghost_id() const { return u16(6); }
    bool master_radio() const { return bit(8, 0); }
    bool rtk_base() const { return bit(8, 1); }
    bool external_power() const { return bit(8, 2); }
    bool battery1_low() const { return bit(8, 3); }
    bool battery2_low() const { return bit(8, 4); }
    // The bit is inverted: clear means true. The inside() check is needed so that a frame without
    // byte 8 does not report a micro radio.
    bool micro_radio() const { return inside(8, 1) && !bit(8, 5); }
    bool memory_low() const { return bit(8, 6); }
};

// Radio network identifiers; its control byte has its own layout.
class msg_0x2C_t : public msg_t
{
public:
    msg_0x2C_t() = default;
    // The three flags are at bits 5 to 7 here, so the bit numbers of the other command messages
    // cannot be reused.
    bool store_nvram() const { return bit(6, 5); }
    bool use_acknak() const { return bit(6, 6); }
    bool use_defaults() const { return bit(6, 7); }
    std::uint16_t ghost_id() const { return u16(8); }
    std::uint16_t network_id() const { return u16(10); }
};

// Station information with fixed-width texts.
class msg_0x96_t : public msg_t
{
public:
    msg_0x96_t() = default;
    explicit msg_0x96_t(const msg_t *m) : msg_t(m) {}
    unsigned char station_id() const { return u8(6); }
    bool low_battery() const { return bit(7, 2); }
    bool low_memory() const { return bit(7, 3); }
    motion_status_t motion_status() const { return u8(7) >> 3; }
    // The three texts lie end to end, at bytes 8 to 15, 16 to 31 and 32 to 81, so changing one
    // width moves the offsets after it. A shorter frame can hold the first text and lack the last.
    const char *short_station_name() const { return text(8, 8); }
    unsigned short_station_name_len() const { return short_station_name() ? 8 : 0; }
    const char *cogo_code() const { return text(16, 16); }
    unsigned cogo_code_len() const { return cogo_code() ? 16 : 0; }
    const char *long_station_name() const { return text(32, 50); }
    unsigned long_station_name_len() const { return long_station_name() ? 50 : 0; }

private:
    const char *text(unsigned offset, unsigned width) const
    {
        return reinterpret_cast<const char *>(block(offset, width));
    }
};

// L-band demodulator status.
class msg_0xD3_t : public msg_t
{
public:
    static constexpr double SF_CHANNEL_SEPARATION_FREQUENCY = 0.0005;
    static constexpr double SF_CHANNEL_BASE_FREQUENCY = 1525.0;
    static constexpr double VOLTAGE_SCALE = 0.1;
    msg_0xD3_t() = default;
    explicit msg_0xD3_t(const msg_t *m) : msg_t(m) {}
    std::uint16_t dsp_status() const { return u16(6); }
    std::int32_t sf_channel() const { return s32(8); }
    double sf_frequency() const
    {
        // Channel 60000 gives 60000 * 0.0005 + 1525 = 1555. The channel is signed, so a negative
        // one gives a frequency below the base.
        return sf_channel() * SF_CHANNEL_SEPARATION_FREQUENCY + SF_CHANNEL_BASE_FREQUENCY;
    }
    std::uint16_t sf_signal_quality() const { return u16(12); }
    double expected_baseband_frequency() const { return s16(14); }
    double tracked_baseband_frequency() const { return f64(16); }
    double sf_snr() const { return f64(24); }
    double oscillator_frequency_error() const { return f64(32); }
    std::uint16_t sf_buffer_input_pointer() const { return u16(40); }
    std::uint16_t sf_buffer_output_pointer() const { return u16(42); }
    unsigned char dsp_sw_major_version() const { return u8(44); }
    unsigned char dsp_sw_minor_version() const { return u8(45); }
    bool sf_receive_valid_packet() const { return u8(46) != 0; }
    bool dsp_downlink_locked() const { return u8(47) != 0; }
    std::uint16_t sf_frame_sync_count() const { return u16(48); }
    bool sf_channel_override() const { return u8(51) != 0; }
    unsigned char sf_idle_percentage() const { return u8(52); }
    unsigned char sf_bad_percentage() const { return u8(53); }
    // The voltages are sent as whole tenths: a raw 123 reads as about 12.3.
    double ignition_input_voltage() const { return u16(54) * VOLTAGE_SCALE; }
    double dsp_tuning_voltage_1() const { return u16(56) * VOLTAGE_SCALE; }
    double dsp_tuning_voltage_2() const { return u16(58) * VOLTAGE_SCALE; }
    double dsp_lock_detect_voltage_1() const { return u16(60) * VOLTAGE_SCALE; }
    double dsp_lock_detect_voltage_2() const { return u16(62) * VOLTAGE_SCALE; }
    std::uint16_t sf_buffer_lost_count() const { return u16(64); }
    float sf_doppler() const { return f32(66); }
};

// Alert text.
class msg_alert_t : public msg_t
{
public:
    msg_alert_t() = default;
    explicit msg_alert_t(const msg_t *m) : msg_t(m) {}
    unsigned alert_msg_len() const
    {
        // An invalid message counts as length 0. The comparison below keeps the unsigned
        // subtraction from wrapping for short frames; a length of 20 gives 12 characters.
        const unsigned length = valid() ? msg_len() : 0;
        return length >= 8 ? length - 8 : 0;
    }
    const char *alert_msg() const { return reinterpret_cast<const char *>(block(6, alert_msg_len())); }
};

// Inherits all its reading from msg_alert_t, so a change to the alert layout there applies here
// and to 0xD6 as well.
class msg_0xA0_t : public msg_alert_t
{
public:
    msg_0xA0_t() = default;
    explicit msg_0xA0_t(const msg_t *m) : msg_alert_t(m) {}
};

class msg_0xD6_t : public msg_alert_t
{
public:
    msg_0xD6_t() = default;
    explicit msg_0xD6_t(const msg_t *m) : msg_alert_t(m) {}
};

// Satellite assignment.
class msg_0x47_t : public msg_t
{
public:
    msg_0x47_t() = default;
    // These flags use bits 1 to 3 of byte 6, as they do in 0x48, 0x3F, 0x4A and 0xCC.
    bool store_nvram() const { return bit(6, 1); }
    bool use_acknak() const { return bit(6, 2); }
    bool use_defaults() const { return bit(6, 3); }
    unsigned char elevation_mask() const { return u8(7); }
    // Numbers run from 1 to 8 and map to bits 0 to 7, so 3 tests bit 2. Rejecting 0 keeps n - 1
    // from wrapping.
    bool reserved_prn(unsigned n) const { return n >= 1 && n <= 8 && bit(9, n - 1); }
    // There is no count to check against. The limit on i only keeps 13 + i from wrapping:
    // 0xFFFFFFF9 would otherwise land on byte 6.
    unsigned char assigned_prn(unsigned i) const { return i < 0x80000000u ? u8(13 + i) : 0; }
};

// Satellite health overrides.
class msg_0x48_t : public msg_t
{
public:
    msg_0x48_t() = default;
    bool store_nvram() const { return bit(6, 1); }
    bool use_acknak() const { return bit(6, 2); }
    bool use_defaults() const { return bit(6, 3); }
    unsigned num_overrides() const { return count_from_length(6, 2); }
    // The low six bits of an entry hold the number, bit 6 says that the health is forced, and bit
    // 7 holds the health itself. Entry 0x45 is number 5, forced, healthy.
    unsigned override_prn(unsigned i) const { return entry(i) & 0x3F; }
    bool override_use_forced_health(unsigned i) const { return entry(i) & 0x40; }
    bool override_forced_health(unsigned i) const
    {
        // Bit 7 is inverted: clear means healthy. An absent entry reads as 0 and would pass for
        // healthy, so the index and the frame bounds are checked first.
        return i < num_overrides() && inside(8 + 2 * i, 2) && !(entry(i) & 0x80);
    }

private:
    std::uint16_t entry(unsigned i) const { return i < num_overrides() ? u16(8 + 2 * i) : 0; }
};

// Radio link settings.
class msg_0x3F_t : public msg_t
{
public:
    msg_0x3F_t() = default;
    bool store_nvram() const { return bit(6, 1); }
    bool use_acknak() const { return bit(6, 2); }
    bool use_defaults() const { return bit(6, 3); }
    bool use_factory_nvram() const { return bit(6, 6); }
    unsigned char generation() const { return u8(7); }
    link_selection_t link_selection() const { return u8(8); }
    unsigned char battery_test_duration() const { return u8(9); }
};

// Dynamics limit.
class msg_0x4A_t : public msg_t
{
public:
    msg_0x4A_t() = default;
    bool store_nvram() const { return bit(6, 1); }
    bool use_acknak() const { return bit(6, 2); }
    bool use_defaults() const { return bit(6, 3); }
    unsigned char max_g() const { return u8(7); }
};

// Position report.
class msg_0xCC_t : public msg_t
{
public:
    static constexpr double LATITUDE_SCALE = 1.0 / 2048.0;
    static constexpr double LONGITUDE_SCALE = 1.0 / 2048.0;
    msg_0xCC_t() = default;
    bool store_nvram() const { return bit(6, 1); }
    bool use_acknak() const { return bit(6, 2); }
    bool use_defaults() const { return bit(6, 3); }
    bool use_factory_nvram() const { return bit(6, 6); }
    unsigned char port() const { return u8(7); }
    std::uint16_t gps_week() const { return u16(8); }
    std::uint32_t gps_week_seconds() const { return u32(10); }
    double latitude() const { return s32(14) * LATITUDE_SCALE * D2R; }
    double longitude() const { return s32(18) * LONGITUDE_SCALE * D2R; }
};

// Block count reply.
class msg_0xD2_t : public msg_t
{
public:
    msg_0xD2_t() = default;
    explicit msg_0xD2_t(const msg_t *m) : msg_t(m) {}
    unsigned char num_blocks() const { return u8(6); }
    unsigned char reserved1() const { return u8(7); }
};

// Satellite list of six-byte blocks.
class msg_0xDB_t : public msg_t
{
public:
    // Reader of one satellite block; its fields are not decoded.
    struct sat_t {
        // Points at the six bytes of a block and stays null until get_sat() succeeds. It does not
        // own them.
        const unsigned char *data = nullptr;
    };

    msg_0xDB_t() = default;
    explicit msg_0xDB_t(const msg_t *m) : msg_t(m) {}
    unsigned char num_sats() const { return u8(6); }
    unsigned char manual() const { return u8(7); }
    // Returns false when the index reaches the count or the block is not in the frame. The reader
    // is then left unchanged, so a reused one still points at its earlier block.
    bool get_sat(unsigned i, sat_t &reader) const;

    // The frame must hold the blocks its count announces.
    static bool check_length(const unsigned char *frame, unsigned length);
};

// Ping reply.
class msg_0x7B_t : public msg_t
{
public:
    msg_0x7B_t() = default;
    explicit msg_0x7B_t(const msg_t *m) : msg_t(m) {}
    unsigned char ping_mode() const { return u8(7); }
    unsigned char error_code() const { return u8(8); }
};

// Generic command reply.
class msg_0x71_t : public msg_t
{
public:
    msg_0x71_t() = default;
    explicit msg_0x71_t(const msg_t *m) : msg_t(m) {}
    unsigned char cmd() const { return u8(6); }
    // Asks for a block of width 0, so the pointer says nothing about how many bytes follow.
    // Callers must bound their reads by the message length.
    const unsigned char *data() const { return block(7, 0); }
};

} // namespace nct2000d
