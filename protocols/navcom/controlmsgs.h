#pragma once

// Port, output-rate and receiver control commands: a builder per command id
// writes the frame, and the view of the same id reads the setting when the
// receiver reports it back. Views read through the bounded readers of msg_t;
// builders go through the capacity check of msg_builder_t.
#include "protocols/navcom/msg.h"
#include "protocols/navcom/msgbuilder.h"

#include <array>
#include <cstdint>
#include <vector>

namespace nct2000d
{

// Acknowledgement request: two zero bytes.
class msg_0x06_builder_t : public msg_builder_t
{
public:
    void reset() override {}

protected:
    void build_contents() override;
};

// Serial ports: one two-byte entry per port.
class msg_0x11_t : public msg_t
{
public:
    // Three-bit baud code and two-bit parity code of a port entry.
    enum baud_t : unsigned char {
        BAUD_1200 = 0,
        BAUD_2400,
        BAUD_4800,
        BAUD_9600,
        BAUD_19200,
        BAUD_38400,
        BAUD_57600,
        BAUD_115200
    };
    enum parity_t : unsigned char { PARITY_NONE = 0, PARITY_ODD = 1, PARITY_EVEN = 2 };

    msg_0x11_t() = default;
    explicit msg_0x11_t(const msg_t *m) : msg_t(m) {}
    bool store_nvram() const { return bit(6, 1); }
    bool use_acknak() const { return bit(6, 2); }
    bool use_defaults() const { return bit(6, 3); }
    unsigned num_ports() const { return count_from_length(6, 2); }
    unsigned char port_mask(unsigned i) const { return i < num_ports() ? u8(7 + 2 * i) : 0; }
    unsigned port_id(unsigned i) const { return port_mask(i) & 0x01u; }
    baud_t port_baud(unsigned i) const { return static_cast<baud_t>((port_mask(i) >> 1) & 0x07u); }
    parity_t port_parity(unsigned i) const { return static_cast<parity_t>((port_mask(i) >> 4) & 0x03u); }
};

class msg_0x11_builder_t : public msg_builder_t
{
public:
    msg_0x11_builder_t() { reset(); }
    void reset() override;
    void store_nvram(bool on) { m_control.store_nvram = on; }
    void use_defaults(bool on) { m_control.use_defaults = on; }
    void use_acknak(bool on) { m_control.use_acknak = on; }
    // Index 0 or 1; adding an index again replaces its entry, other indexes
    // are ignored.
    void add_port(unsigned index, msg_0x11_t::baud_t baud, msg_0x11_t::parity_t parity);

protected:
    void build_contents() override;

private:
    control_t m_control;
    bool m_present[2] = {false, false};
    unsigned char m_entry[2] = {0, 0};
};

// Timing pulse edge (reported only).
class msg_0x12_t : public msg_t
{
public:
    msg_0x12_t() = default;
    bool store_nvram() const { return bit(6, 1); }
    bool use_acknak() const { return bit(6, 2); }
    bool use_defaults() const { return bit(6, 3); }
    bool use_falling() const { return bit(7, 0); }
};

// Observables and tracking modes (reported only).
class msg_0x14_t : public msg_t
{
public:
    msg_0x14_t() = default;
    bool store_nvram() const { return bit(6, 1); }
    bool use_acknak() const { return bit(6, 2); }
    bool use_defaults() const { return bit(6, 3); }
    bool output_ca_code() const { return bit(8, 0); }
    bool output_p1_code() const { return bit(8, 1); }
    bool output_p2_code() const { return bit(8, 2); }
    bool output_l1_carrier() const { return bit(8, 3); }
    bool output_l2_carrier() const { return bit(8, 4); }
    bool ca_mode() const { return bit(9, 0); }
    bool ca_ext_mode() const { return bit(9, 1); }
    bool ca__p1_mode() const { return bit(9, 2); }
    bool ca_p1_p2_mode() const { return bit(9, 3); }
    bool waas_mode() const { return bit(9, 4); }
};

// Timing pulse: width and a delay split into milliseconds and C/A chips.
class msg_0x16_t : public msg_t
{
public:
    static constexpr double PULSE_WIDTH_SCALE = 0.01;
    static constexpr double MS_DELAY_SCALE = 0.001;
    static constexpr double CA_EPOCH_DELAY_SCALE = 1.0 / 1023000.0;

    msg_0x16_t() = default;
    explicit msg_0x16_t(const msg_t *m) : msg_t(m) {}
    bool store_nvram() const { return bit(6, 1); }
    bool use_acknak() const { return bit(6, 2); }
    bool use_defaults() const { return bit(6, 3); }
    bool use_falling() const { return bit(7, 0); }
    double pulse_width() const { return u8(8) * PULSE_WIDTH_SCALE; }
    double signal_delay() const { return s16(9) * MS_DELAY_SCALE; }
    double ca_delay() const { return s16(11) * CA_EPOCH_DELAY_SCALE; }
    double delay() const { return signal_delay() + ca_delay(); }
};

class msg_0x16_builder_t : public msg_builder_t
{
public:
    msg_0x16_builder_t() { reset(); }
    void reset() override;
    void store_nvram(bool on) { m_control.store_nvram = on; }
    void use_acknack(bool on) { m_control.use_acknak = on; }
    void use_defaults(bool on) { m_control.use_defaults = on; }
    void use_falling(bool on) { m_useFalling = on; }
    void pulse_width(double seconds) { m_pulseWidth = seconds; }
    void delay(double seconds) { m_delay = seconds; }

protected:
    void build_contents() override;

private:
    control_t m_control;
    bool m_useFalling = false;
    double m_pulseWidth = 0.0;
    double m_delay = 0.0;
};

// Reset and power. The power argument's pairing is open: the builder sends
// 0xFFFF for a shutdown and 0 for a power cycle, while the view reports
// 0xFFFF as a cycle and 0 as a shutdown. Nothing known about the receiver
// settles which side is right, so both are kept as they are.
class msg_0x19_t : public msg_t
{
public:
    msg_0x19_t() = default;
    bool use_acknak() const { return bit(6, 2); }
    bool clear_user_nvram() const { return bit(7, 0); }
    bool hw_reset() const { return bit(7, 1); }
    bool keep_time() const { return bit(7, 3); }
    bool keep_position() const { return bit(7, 4); }
    bool clear_factory_nvram() const { return bit(7, 0) && bit(7, 6); }
    bool cycle() const { return power_argument_is(0xFFFF); }
    bool shutdown() const { return power_argument_is(0); }
    unsigned timed_shutdown() const { return has_power_argument() && !cycle() && !shutdown() ? u16(8) : 0; }

private:
    bool has_power_argument() const { return bit(7, 7) && inside(8, 2); }
    bool power_argument_is(unsigned value) const { return has_power_argument() && u16(8) == value; }
};

class msg_0x19_builder_t : public msg_builder_t
{
public:
    msg_0x19_builder_t() { reset(); }
    void reset() override;
    void use_acknack(bool on) { m_useAcknak = on; }
    void clear_nvram(bool on) { m_clearNvram = on; }
    void reset_hardware(bool on) { m_resetHardware = on; }
    void use_last_time(bool on) { m_useLastTime = on; }
    void use_current_pos(bool on) { m_useCurrentPos = on; }
    void clear_factory_nvram(bool on) { m_clearFactoryNvram = on; }
    void set_shutdown() { set_power(0xFFFF); }
    void set_cycle_power() { set_power(0); }

protected:
    void build_contents() override;

private:
    void set_power(unsigned argument)
    {
        m_powerCommand = true;
        m_powerArgument = static_cast<std::uint16_t>(argument);
    }

    bool m_useAcknak = false;
    bool m_clearNvram = false;
    bool m_resetHardware = false;
    bool m_useLastTime = false;
    bool m_useCurrentPos = false;
    bool m_clearFactoryNvram = false;
    bool m_powerCommand = false;
    std::uint16_t m_powerArgument = 0;
};

// Logging ports: a 16-bit word of log-port bits per hardware port.
class msg_0x1A_t : public msg_t
{
public:
    enum hw_port_t : unsigned char { HW_PORT_0 = 0, HW_PORT_1 = 1, HW_PORT_2 = 2, HW_PORT_3 = 3 };
    // Bits of a hardware port's word; several may be combined.
    using log_port_t = std::uint16_t;

    msg_0x1A_t() = default;
    explicit msg_0x1A_t(const msg_t *m) : msg_t(m) {}
    bool store_nvram() const { return bit(6, 1); }
    bool use_defaults() const { return bit(6, 3); }
    bool use_factory_nvram() const { return bit(6, 6); }
    std::uint16_t hw_port_flags(hw_port_t hw) const { return hw <= HW_PORT_3 ? u16(7 + 2 * hw) : 0; }
    bool log_port_enabled(hw_port_t hw, log_port_t mask) const { return (hw_port_flags(hw) & mask) != 0; }
};

class msg_0x1A_builder_t : public msg_builder_t
{
public:
    msg_0x1A_builder_t() { reset(); }
    void reset() override;
    void store_nvram(bool on) { m_control.store_nvram = on; }
    void use_defaults(bool on) { m_control.use_defaults = on; }
    void use_factory_nvram(bool on) { m_control.use_factory_nvram = on; }
    // Sets or clears the mask bits of a hardware port (0 to 3; others are
    // ignored).
    void log_port_enable(msg_0x1A_t::hw_port_t hw, msg_0x1A_t::log_port_t mask, bool on);

protected:
    void build_contents() override;

private:
    control_t m_control;
    std::array<std::uint16_t, 4> m_ports{};
};

// One block of an output list: an id, a byte beside it and a 16-bit word.
struct output_block_t {
    unsigned char id = 0;
    unsigned char extra = 0;
    std::uint16_t data = 0;
};

// Base of the output-list builders (0x20, 0x21, 0x22, 0xC8): the control
// flags and the blocks, written in insertion order.
class msg_block_list_builder_t : public msg_builder_t
{
public:
    void clear_blocks() { m_blocks.clear(); }

protected:
    void reset_list()
    {
        m_control = control_t{};
        m_blocks.clear();
    }
    void add_block(unsigned char id, unsigned char extra, std::uint16_t data)
    {
        m_blocks.push_back({id, extra, data});
    }
    // Each block as u8 id, u8 extra, u16 data.
    void encode_blocks();

    control_t m_control;

private:
    std::vector<output_block_t> m_blocks;
};

// Data output blocks and their rates.
class msg_0x20_t : public msg_t
{
public:
    // Basic rate codes; other words are extended rates (tenths of a second)
    // or satellite ids.
    enum block_data_rate_t : std::uint16_t {
        RATE_ONCE = 0,
        RATE_CODE_1 = 1,
        RATE_CODE_2 = 2,
        RATE_CODE_3 = 3,
        RATE_CODE_4 = 4,
        RATE_CODE_5 = 5,
        RATE_CODE_10 = 10,
        RATE_TRIGGER = 0x2000,
        RATE_NAV_RATE = 0x4000
    };

    msg_0x20_t() = default;
    explicit msg_0x20_t(const msg_t *m) : msg_t(m) {}
    bool store_nvram() const { return bit(6, 1); }
    bool use_defaults() const { return bit(6, 3); }
    bool clear_output() const { return bit(6, 4); }
    bool use_factory_nvram() const { return bit(6, 6); }
    unsigned num_blocks() const;
    unsigned char block_id(unsigned i) const { return u8(8 + 4 * i); }
    unsigned char block_log_ports(unsigned i) const { return u8(9 + 4 * i); }
    std::uint16_t block_data(unsigned i) const { return block_data_rate(i); }
    std::uint16_t block_data_rate(unsigned i) const { return u16(10 + 4 * i); }
    bool block_data_is_basic_rate(unsigned i) const;
    unsigned block_data_basic_rate(unsigned i) const
    {
        return block_data_is_basic_rate(i) ? block_data(i) : 0;
    }
    bool block_data_is_extended_rate(unsigned i) const
    {
        return block_data(i) >= 11 && block_data(i) <= 8190;
    }
    double block_data_extended_rate(unsigned i) const
    {
        return block_data_is_extended_rate(i) ? 10.0 / block_data(i) : 0.0;
    }
    bool block_data_is_sat_id(unsigned i) const
    {
        return inside(10 + 4 * i, 2) && (block_data(i) >> 8) == 0x80;
    }
    unsigned char block_data_sat_id(unsigned i) const
    {
        return block_data_is_sat_id(i) ? block_data(i) & 0xFF : 0;
    }
};

class msg_0x20_builder_t : public msg_block_list_builder_t
{
public:
    msg_0x20_builder_t() { reset(); }
    void reset() override;
    void store_nvram(bool on) { m_control.store_nvram = on; }
    void use_defaults(bool on) { m_control.use_defaults = on; }
    void clear_output(bool on) { m_control.clear_output = on; }
    void use_factory_nvram(bool on) { m_control.use_factory_nvram = on; }
    // Sets the 0x04 bit of the control byte, whose meaning is not known.
    void mystery(bool on) { m_control.use_acknak = on; }
    void add_block_basic_rate(unsigned char block, unsigned char log_ports,
                              msg_0x20_t::block_data_rate_t rate);
    // Stored as the output interval in tenths of a second, truncated.
    void add_block_extended_rate(unsigned char block, unsigned char log_ports, double hz);
    void add_block_sat_id(unsigned char block, unsigned char log_ports, unsigned sat);

protected:
    void build_contents() override;
};

// Command (reply) output blocks and their rates.
class msg_0xC8_t : public msg_t
{
public:
    enum block_data_rate_t : std::uint16_t { RATE_ONCE = 0, RATE_NAV_RATE = 0x4000 };

    msg_0xC8_t() = default;
    explicit msg_0xC8_t(const msg_t *m) : msg_t(m) {}
    bool store_nvram() const { return bit(6, 1); }
    bool use_acknak() const { return bit(6, 2); }
    bool use_defaults() const { return bit(6, 3); }
    bool clear_output() const { return bit(6, 4); }
    bool use_factory_nvram() const { return bit(6, 6); }
    unsigned num_blocks() const { return valid() && size() >= 10 ? (size() - 10) / 4 : 0; }
    unsigned char command_id(unsigned i) const { return u8(8 + 4 * i); }
    std::uint16_t block_data_rate(unsigned i) const { return u16(10 + 4 * i); }
    bool block_data_is_basic_rate(unsigned i) const
    {
        return inside(10 + 4 * i, 2) &&
               (block_data_rate(i) == RATE_ONCE || block_data_rate(i) == RATE_NAV_RATE);
    }
    unsigned block_data_basic_rate(unsigned i) const
    {
        return block_data_is_basic_rate(i) ? block_data_rate(i) : 0;
    }
    bool block_data_is_extended_rate(unsigned i) const
    {
        return block_data_rate(i) >= 1 && block_data_rate(i) <= 8190;
    }
    double block_data_extended_rate(unsigned i) const
    {
        return block_data_is_extended_rate(i) ? 10.0 / block_data_rate(i) : 0.0;
    }
};

class msg_0xC8_builder_t : public msg_block_list_builder_t
{
public:
    msg_0xC8_builder_t() { reset(); }
    void reset() override;
    void store_nvram(bool on) { m_control.store_nvram = on; }
    void use_acknak(bool on) { m_control.use_acknak = on; }
    void use_defaults(bool on) { m_control.use_defaults = on; }
    void clear_output(bool on) { m_control.clear_output = on; }
    void use_factory_nvram(bool on) { m_control.use_factory_nvram = on; }
    void add_block_basic_rate(unsigned char command, msg_0xC8_t::block_data_rate_t rate);
    void add_block_extended_rate(unsigned char command, double hz);

protected:
    void build_contents() override;
};

// NMEA output rates.
class msg_0x21_t : public msg_t
{
public:
    // How add_block_rate chooses the rate word; any other value asks for
    // one output (rate 0).
    enum rate_type_t : unsigned char {
        RATE_USER = 1,
        RATE_TRIGGER = 2,
        RATE_NAV_RATE = 3,
        RATE_ALL_SVS = 4,
        RATE_PER_SV = 5
    };

    msg_0x21_t() = default;
    explicit msg_0x21_t(const msg_t *m) : msg_t(m) {}
    bool store_nvram() const { return bit(6, 1); }
    bool use_defaults() const { return bit(6, 3); }
    bool clear_output() const { return bit(6, 4); }
    bool use_factory_nvram() const { return bit(6, 6); }
    bool use_local_time_adj() const { return bit(7, 0); }
    int local_time_adj_min() const { return (s8(7) >> 1) & 7; }
    int local_time_adj_hrs() const { return s8(7) >> 3; }
    unsigned num_blocks() const { return count_from_length(6, 4); }
    unsigned char nmea_msg(unsigned i) const { return u8(8 + 4 * i); }
    unsigned char reserved(unsigned i) const { return u8(9 + 4 * i); }
    std::uint16_t block_rate(unsigned i) const { return u16(10 + 4 * i); }
    bool rate_is_user(unsigned i) const { return block_rate(i) >= 1 && block_rate(i) <= 6000; }
    unsigned user_rate(unsigned i) const { return rate_is_user(i) ? block_rate(i) : 0; }
    bool rate_is_trigger(unsigned i) const { return block_rate(i) == 0x2000; }
    bool rate_is_nav_rate(unsigned i) const { return block_rate(i) == 0x4000; }
    bool rate_is_all_svs(unsigned i) const { return block_rate(i) == 0x8000; }
    bool rate_is_per_sv(unsigned i) const { return block_rate(i) > 0x8000; }
    unsigned char rate_sv_num(unsigned i) const { return rate_is_per_sv(i) ? block_rate(i) & 0xFF : 0; }
    bool rate_is_once(unsigned i) const { return inside(10 + 4 * i, 2) && block_rate(i) == 0; }
    // Three-letter (or longer) name of an NMEA message id; null when unknown.
    static const char *nmea_msg_str(unsigned id);
};

class msg_0x21_builder_t : public msg_block_list_builder_t
{
public:
    msg_0x21_builder_t() { reset(); }
    void reset() override;
    void store_nvram(bool on) { m_control.store_nvram = on; }
    void use_defaults(bool on) { m_control.use_defaults = on; }
    void clear_output(bool on) { m_control.clear_output = on; }
    void use_factory_nvram(bool on) { m_control.use_factory_nvram = on; }
    void local_time_adj_hrs(signed char hours) { m_localHours = hours; }
    void local_time_adj_min(unsigned char minutes)
    {
        m_localMinutes = static_cast<unsigned char>(minutes >> 2);
    }
    void add_block_rate(unsigned char nmea_id, msg_0x21_t::rate_type_t type, unsigned short user_rate,
                        unsigned char sv);

protected:
    void build_contents() override;

private:
    signed char m_localHours = 0;
    unsigned char m_localMinutes = 0;
};

// CMR correction output.
class msg_0x22_t : public msg_t
{
public:
    enum rate_type_t : unsigned char { RATE_OFF = 0, RATE_USER = 1, RATE_CHANGE = 2 };

    msg_0x22_t() = default;
    explicit msg_0x22_t(const msg_t *m) : msg_t(m) {}
    bool store_nvram() const { return bit(6, 1); }
    bool use_acknak() const { return bit(6, 2); }
    bool use_defaults() const { return bit(6, 3); }
    bool clear_output() const { return bit(6, 4); }
    unsigned char reserved() const { return u8(7); }
    unsigned num_blocks() const { return count_from_length(6, 4); }
    unsigned char cmr_msg(unsigned i) const { return u8(8 + 4 * i); }
    unsigned char block_reserved(unsigned i) const { return u8(9 + 4 * i); }
    std::uint16_t block_rate(unsigned i) const { return u16(10 + 4 * i); }
    bool rate_is_off(unsigned i) const { return inside(10 + 4 * i, 2) && block_rate(i) == 0; }
    bool rate_is_user(unsigned i) const { return block_rate(i) >= 1 && block_rate(i) <= 8191; }
    unsigned user_rate(unsigned i) const { return rate_is_user(i) ? block_rate(i) : 0; }
    bool rate_is_change(unsigned i) const { return block_rate(i) == 0x4000; }
};

class msg_0x22_builder_t : public msg_block_list_builder_t
{
public:
    msg_0x22_builder_t() { reset(); }
    void reset() override;
    void store_nvram(bool on) { m_control.store_nvram = on; }
    void use_ack_nak(bool on) { m_control.use_acknak = on; }
    void use_defaults(bool on) { m_control.use_defaults = on; }
    void clear_output(bool on) { m_control.clear_output = on; }
    // Appends the CMR+ block {5, 0, 1} after the caller's blocks.
    void enable_cmrplus(bool on) { m_cmrPlus = on; }
    void add_cmr_msg(unsigned char cmr_id, msg_0x22_t::rate_type_t type, unsigned short rate);

protected:
    void build_contents() override;

private:
    bool m_cmrPlus = false;
};

// Port roles.
class msg_0x5F_t : public msg_t
{
public:
    msg_0x5F_t() = default;
    explicit msg_0x5F_t(const msg_t *m) : msg_t(m) {}
    bool use_acknak() const { return bit(6, 2); }
    unsigned char type() const { return u8(7); }
    bool data_port() const { return bit(8, 0); }
    bool diag_port() const { return bit(8, 1); }
    bool control_port() const { return bit(8, 2); }
};

class msg_0x5F_builder_t : public msg_builder_t
{
public:
    msg_0x5F_builder_t() { reset(); }
    void reset() override;
    void use_acknack(bool on) { m_useAcknak = on; }
    void type(unsigned char value) { m_type = value; }
    void data_port(bool on) { m_dataPort = on; }
    void diag_port(bool on) { m_diagPort = on; }
    void control_port(bool on) { m_controlPort = on; }

protected:
    void build_contents() override;

private:
    bool m_useAcknak = false;
    unsigned char m_type = 0;
    bool m_dataPort = false;
    bool m_diagPort = false;
    bool m_controlPort = false;
};

// Base of the commands made of one control-byte flag and one value byte.
class msg_flag_and_byte_builder_t : public msg_builder_t
{
public:
    void reset() override
    {
        m_flag = m_defaultFlag;
        m_value = 0;
    }

protected:
    msg_flag_and_byte_builder_t(unsigned char id, unsigned char flagMask, bool defaultFlag)
        : m_id(id), m_flagMask(flagMask), m_defaultFlag(defaultFlag)
    {
        reset();
    }
    void build_contents() override;
    void set_flag(bool on) { m_flag = on; }
    void set_value(unsigned char value) { m_value = value; }

private:
    unsigned char m_id;
    unsigned char m_flagMask;
    bool m_defaultFlag;
    bool m_flag = false;
    unsigned char m_value = 0;
};

// Power mode.
class msg_0x32_t : public msg_t
{
public:
    msg_0x32_t() = default;
    explicit msg_0x32_t(const msg_t *m) : msg_t(m) {}
    bool store_nvram() const { return bit(6, 1); }
    unsigned char power_mode() const { return u8(7); }
};

class msg_0x32_builder_t : public msg_flag_and_byte_builder_t
{
public:
    msg_0x32_builder_t() : msg_flag_and_byte_builder_t(0x32, 0x02, false) {}
    void store_nvram(bool on) { set_flag(on); }
    void power_mode(unsigned char mode) { set_value(mode); }
};

// Ping (the reply is msg_0x7B_t).
class msg_0x7B_builder_t : public msg_flag_and_byte_builder_t
{
public:
    msg_0x7B_builder_t() : msg_flag_and_byte_builder_t(0x7B, 0x04, true) {}
    void use_acknak(bool on) { set_flag(on); }
    void ping_mode(unsigned char mode) { set_value(mode); }
};

// Generic command with 19 data bytes (the reply is msg_0x71_t).
class msg_0x71_builder_t : public msg_builder_t
{
public:
    static constexpr unsigned DATA_SIZE = 19;

    msg_0x71_builder_t() { reset(); }
    void reset() override;
    void cmd_action(unsigned char action) { m_action = action; }
    // Keeps the first 19 bytes; fewer are followed by zeros.
    void cmd_data(const unsigned char *data, unsigned n);

protected:
    void build_contents() override;

private:
    unsigned char m_action = 0;
    std::array<unsigned char, DATA_SIZE> m_data{};
};

// RTCM pass-through (the view is msg_0x6F_t).
class msg_0x6F_builder_t : public msg_builder_t
{
public:
    msg_0x6F_builder_t() { reset(); }
    void reset() override;
    // Length of the message in the frame; bytes beyond the copy are sent as 0,
    // and a length that does not fit L makes build() return 0.
    void msg_length(unsigned n) { m_length = n; }
    // Keeps a private copy of the n message bytes.
    void m_msg(const unsigned char *bytes, unsigned n);

protected:
    void build_contents() override;

private:
    unsigned m_length = 0;
    std::vector<unsigned char> m_copy;
};

} // namespace nct2000d
