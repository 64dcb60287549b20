/*
 * Turns the settings held by each builder into one command frame. Setters and reset only change
 * members. build_contents then opens the frame with init and the command id, writes the fields in
 * wire order and closes it with fini. The view classes count offsets from the start of the frame,
 * so the first byte encoded after init is their byte 6, and reordering or resizing a field here
 * breaks the matching accessors. The output-list builders gather blocks in a shared base, which
 * writes them out through encode_blocks.
 */
#include "protocols/navcom/controlmsgs.h"

#include <algorithm>

namespace nct2000d
{

void msg_0x06_builder_t::build_contents()
{
    init(0x06);
    encode_u16(0);
    fini();
}

void msg_0x11_builder_t::reset()
{
    m_control = control_t{};
    // Acknowledgement is on after a reset, so a caller who does not want it has to turn it off.
    m_control.use_acknak = true;
    m_present[0] = m_present[1] = false;
    m_entry[0] = m_entry[1] = 0;
}

void msg_0x11_builder_t::add_port(unsigned index, msg_0x11_t::baud_t baud, msg_0x11_t::parity_t parity)
{
    if (index > 1)
        return;
    m_present[index] = true;
    // Bit 0 is the port, bits 1 to 3 the baud code and bits 4 to 5 the parity, as the view unpacks
    // them. Port 1 at BAUD_115200 (7) with PARITY_EVEN (2) gives 0x20 | 0x0E | 0x01 = 0x2F.
    m_entry[index] = static_cast<unsigned char>(((parity << 4) & 0x30) | ((baud << 1) & 0x0E) | (index & 1));
}

void msg_0x11_builder_t::build_contents()
{
    init(0x11);
    encode_u8(m_control.byte());
    // Port 0 goes out before port 1 whatever the order of the add_port calls, and a port that was
    // not added takes no bytes.
    for (unsigned index = 0; index < 2; ++index) {
        if (m_present[index]) {
            encode_u8(m_entry[index]);
            encode_u8(0);
        }
    }
    encode_u8(0);
    fini();
}

void msg_0x16_builder_t::reset()
{
    m_control = control_t{};
    m_useFalling = false;
    m_pulseWidth = 0.0;
    m_delay = 0.0;
}

void msg_0x16_builder_t::build_contents()
{
    init(0x16);
    encode_u8(m_control.byte());
    encode_u8(m_useFalling ? 1 : 0);
    encode_u8(static_cast<unsigned>(rounded(m_pulseWidth, msg_0x16_t::PULSE_WIDTH_SCALE)));
    // Whole milliseconds are cut off, not rounded, so the remainder keeps the sign of the delay
    // and stays under one millisecond, or 1023 chips. A delay of 0.00225 s gives 2 ms and a rest
    // of 0.00025 s, which is 255.75 chips and is sent as 256. The view adds the two parts back
    // together.
    const std::int64_t ms = truncated(m_delay, msg_0x16_t::MS_DELAY_SCALE);
    encode_u16(static_cast<unsigned>(ms));
    const double rest = m_delay - static_cast<double>(ms) * msg_0x16_t::MS_DELAY_SCALE;
    encode_u16(static_cast<unsigned>(rounded(rest, msg_0x16_t::CA_EPOCH_DELAY_SCALE)));
    encode_u8(0);
    fini();
}

void msg_0x19_builder_t::reset()
{
    m_useAcknak = m_clearNvram = m_resetHardware = m_useLastTime = m_useCurrentPos = false;
    m_clearFactoryNvram = m_powerCommand = false;
    m_powerArgument = 0;
}

void msg_0x19_builder_t::build_contents()
{
    init(0x19);
    encode_u8(m_useAcknak ? 0x04 : 0);
    unsigned action = 0;
    action |= m_clearNvram ? 0x01 : 0;
    action |= m_resetHardware ? 0x02 : 0;
    action |= m_useLastTime ? 0x08 : 0;
    action |= m_useCurrentPos ? 0x10 : 0;
    // Sets bit 0 as well as bit 6, because the view reports a factory clear only when both are
    // set. Such a frame therefore also reads as a user NVRAM clear.
    action |= m_clearFactoryNvram ? 0x41 : 0;
    action |= m_powerCommand ? 0x80 : 0;
    encode_u8(action);
    // The argument is present only together with bit 7 of the action byte; otherwise the frame
    // ends after that byte.
    if (m_powerCommand)
        encode_u16(m_powerArgument);
    fini();
}

void msg_0x1A_builder_t::reset()
{
    m_control = control_t{};
    // The frame carries complete port words, not changes, so log ports not enabled since the last
    // reset are sent as off.
    m_ports.fill(0);
}

void msg_0x1A_builder_t::log_port_enable(msg_0x1A_t::hw_port_t hw, msg_0x1A_t::log_port_t mask, bool on)
{
    if (hw > msg_0x1A_t::HW_PORT_3)
        return;
    if (on)
        m_ports[hw] |= mask;
    else
        m_ports[hw] &= static_cast<std::uint16_t>(~mask);
}

void msg_0x1A_builder_t::build_contents()
{
    init(0x1A);
    encode_u8(m_control.byte());
    encode_u16(m_ports[0]);
    encode_u16(m_ports[1]);
    // Port 2 is always sent as 0, whatever was enabled for it; the reason is
    // not known, so it is kept.
    encode_u16(0);
    encode_u16(m_ports[3]);
    encode_u8(0);
    fini();
}

void msg_block_list_builder_t::encode_blocks()
{
    for (const output_block_t &b : m_blocks) {
        encode_u8(b.id);
        encode_u8(b.extra);
        encode_u16(b.data);
    }
}

unsigned msg_0x20_t::num_blocks() const
{
    // A non-zero byte 7 is taken as the block count. The builder writes 0 there, so its frames are
    // counted by size: 18 bytes give (18 - 10) / 4 = 2 blocks.
    if (u8(7) != 0)
        return u8(7);
    return valid() && size() >= 10 ? (size() - 10) / 4 : 0;
}

bool msg_0x20_t::block_data_is_basic_rate(unsigned i) const
{
    // Word 0 is a valid basic code (RATE_ONCE), so a block outside the frame must be excluded by
    // position, not by value.
    if (!inside(10 + 4 * i, 2))
        return false;
    const std::uint16_t data = block_data(i);
    return data <= 5 || data == 10 || data == 0x2000 || data == 0x4000;
}

void msg_0x20_builder_t::reset()
{
    reset_list();
}

void msg_0x20_builder_t::add_block_basic_rate(unsigned char block, unsigned char log_ports,
                                              msg_0x20_t::block_data_rate_t rate)
{
    add_block(block, log_ports, static_cast<std::uint16_t>(rate));
}

void msg_0x20_builder_t::add_block_extended_rate(unsigned char block, unsigned char log_ports, double hz)
{
    // The interval is 10 / hz: 0.3 Hz gives 33, which reads back as about 0.303 Hz. An interval of
    // 10 or less falls outside the view's extended range; 1 Hz gives 10, the same word as
    // RATE_CODE_10.
    add_block(block, log_ports, static_cast<std::uint16_t>(truncated(10.0, hz)));
}

void msg_0x20_builder_t::add_block_sat_id(unsigned char block, unsigned char log_ports, unsigned sat)
{
    // Satellite 12 becomes 0x800C. The view requires a high byte of 0x80 and returns the low byte,
    // so only ids up to 255 read back.
    add_block(block, log_ports, static_cast<std::uint16_t>(sat + 0x8000u));
}

void msg_0x20_builder_t::build_contents()
{
    init(0x20);
    encode_u8(m_control.byte());
    encode_u8(0);
    encode_blocks();
    fini();
}

void msg_0xC8_builder_t::reset()
{
    reset_list();
}

void msg_0xC8_builder_t::add_block_basic_rate(unsigned char command, msg_0xC8_t::block_data_rate_t rate)
{
    add_block(command, 0, static_cast<std::uint16_t>(rate));
}

void msg_0xC8_builder_t::add_block_extended_rate(unsigned char command, double hz)
{
    // Here the view accepts extended words from 1 up, so truncation shows at high rates: 4 Hz is
    // stored as 2 and reads back as 5 Hz.
    add_block(command, 0, static_cast<std::uint16_t>(truncated(10.0, hz)));
}

void msg_0xC8_builder_t::build_contents()
{
    init(0xC8);
    encode_u8(m_control.byte());
    // The view never uses this byte as a count; it derives the number of blocks from the frame
    // size.
    encode_u8(0xFF);
    encode_blocks();
    fini();
}

const char *msg_0x21_t::nmea_msg_str(unsigned id)
{
    // Indexed directly by message id; the null first entry keeps ALM at 1 and makes id 0 unknown.
    static const char *const names[] = {nullptr, "ALM", "GGA", "GLL", "GSA",     "GSV",     "RMC", "VTG",
                                        "ZDA",   "GST", "SET", "GBS", "PNCTMDE", "PNCTGST", "GRS"};
    return id < sizeof names / sizeof names[0] ? names[id] : nullptr;
}

void msg_0x21_builder_t::reset()
{
    reset_list();
    m_localHours = 0;
    m_localMinutes = 0;
}

void msg_0x21_builder_t::add_block_rate(unsigned char nmea_id, msg_0x21_t::rate_type_t type,
                                        unsigned short user_rate, unsigned char sv)
{
    std::uint16_t rate = 0;
    switch (type) {
    case msg_0x21_t::RATE_USER:
        rate = user_rate;
        break;
    case msg_0x21_t::RATE_TRIGGER:
        rate = 0x2000;
        break;
    case msg_0x21_t::RATE_NAV_RATE:
        rate = 0x4000;
        break;
    case msg_0x21_t::RATE_ALL_SVS:
        rate = 0x8000;
        break;
    case msg_0x21_t::RATE_PER_SV:
        // Satellite 7 gives 0x8007. A satellite number of 0 gives 0x8000, the same word as
        // RATE_ALL_SVS.
        rate = static_cast<std::uint16_t>(0x8000 + sv);
        break;
    default:
        rate = 0;
        break;
    }
    add_block(nmea_id, 0, rate);
}

void msg_0x21_builder_t::build_contents()
{
    init(0x21);
    encode_u8(m_control.byte());
    // Only a flag is sent, although the view reads hours and minutes from
    // this byte: how the receiver wants them encoded is not known.
    encode_u8(m_localHours != 0 || (m_localMinutes & 0x03) != 0 ? 1 : 0);
    encode_blocks();
    fini();
}

void msg_0x22_builder_t::reset()
{
    reset_list();
    m_cmrPlus = false;
}

void msg_0x22_builder_t::add_cmr_msg(unsigned char cmr_id, msg_0x22_t::rate_type_t type, unsigned short rate)
{
    // Any type other than off or user yields the on-change word 0x4000. A user rate of 0 cannot be
    // told apart from off.
    const std::uint16_t word = type == msg_0x22_t::RATE_OFF    ? 0
                               : type == msg_0x22_t::RATE_USER ? rate
                                                               : 0x4000;
    add_block(cmr_id, 0, word);
}

void msg_0x22_builder_t::build_contents()
{
    init(0x22);
    encode_u8(m_control.byte());
    encode_u8(0);
    encode_blocks();
    // Written straight to the frame and not added to the block list, so repeated builds do not
    // pile up copies and clear_blocks does not remove it.
    if (m_cmrPlus) {
        encode_u8(5);
        encode_u8(0);
        encode_u16(1);
    }
    fini();
}

void msg_0x5F_builder_t::reset()
{
    m_useAcknak = false;
    m_type = 0;
    m_dataPort = m_diagPort = m_controlPort = false;
}

void msg_0x5F_builder_t::build_contents()
{
    init(0x5F);
    encode_u8(m_useAcknak ? 0x04 : 0);
    encode_u8(m_type);
    encode_u8((m_dataPort ? 0x01 : 0) | (m_diagPort ? 0x02 : 0) | (m_controlPort ? 0x04 : 0));
    fini();
}

void msg_flag_and_byte_builder_t::build_contents()
{
    init(m_id);
    // The mask comes from the derived class: 0x02 stores the setting for 0x32, 0x04 requests
    // acknowledgement for 0x7B.
    encode_u8(m_flag ? m_flagMask : 0);
    encode_u8(m_value);
    fini();
}

void msg_0x71_builder_t::reset()
{
    m_action = 0;
    m_data.fill(0);
}

void msg_0x71_builder_t::cmd_data(const unsigned char *data, unsigned n)
{
    // Cleared first so that shorter data leaves no bytes from an earlier call; null data leaves
    // all zeros.
    m_data.fill(0);
    if (data != nullptr)
        std::copy(data, data + std::min(n, DATA_SIZE), m_data.begin());
}

void msg_0x71_builder_t::build_contents()
{
    init(0x71);
    encode_u8(m_action);
    encode(m_data.data(), DATA_SIZE);
    fini();
}

void msg_0x6F_builder_t::reset()
{
    m_length = 0;
    m_copy.clear();
}

void msg_0x6F_builder_t::m_msg(const unsigned char *bytes, unsigned n)
{
    if (bytes == nullptr)
        m_copy.clear();
    else
        m_copy.assign(bytes, bytes + n);
}

void msg_0x6F_builder_t::build_contents()
{
    init(0x6F);
    // Never past the copy: a copy shorter than the length is sent with zeros.
    const unsigned fromCopy = std::min<std::size_t>(m_length, m_copy.size());
    // With length 10 and a 6-byte copy, 6 bytes and 4 zeros are sent; with length 4, only the
    // first 4 bytes. The length is set separately, so a copy without msg_length sends no message
    // bytes.
    encode(m_copy.data(), fromCopy);
    encode_zeros(m_length - fromCopy);
    fini();
}

} // namespace nct2000d
