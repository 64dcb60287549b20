/*
 * Validates "$x" frames and reads their fields. decode checks markers, length, line end and CRC on
 * a raw buffer; the readers work on the stored unit, and those for body fields go through field(),
 * which does the bounds check.
 */
#include "protocols/starfire/diagmsg.h"

#include "base/common/gpsepoch.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace starfire
{

namespace
{
using crc_table_t = std::array<uint16_t, 256>;

// Entry i is the CRC remainder of byte i, which lets calc_crc take a whole byte per step.
crc_table_t make_crc_table()
{
    crc_table_t table{};
    for (unsigned byte = 0; byte < 256; ++byte) {
        uint16_t crc = static_cast<uint16_t>(byte << 8);
        for (int bit = 0; bit < 8; ++bit)
            crc = static_cast<uint16_t>((crc & 0x8000) ? (crc << 1) ^ 0x1021 : crc << 1);
        table[byte] = crc;
    }
    return table;
}

const crc_table_t crc_table = make_crc_table();

// Bytes 34 12 (hex) give 0x1234.
unsigned word_le(const unsigned char *p)
{
    return unsigned(p[0]) | unsigned(p[1]) << 8;
}
} // namespace

// Markers and length are checked before waiting for more bytes, so a bad front is rejected once 10
// bytes are there.
int diag_msg_t::decode(const unsigned char *buf, unsigned len)
{
    if (!buf || len < ENVELOPE_SIZE)
        return 0;
    if (buf[STX_1_OFFSET] != STX_1 || buf[STX_4_OFFSET] != STX_4 || buf[STX_5_OFFSET] != STX_5)
        return -1;
    const unsigned length = buf[MSG_LEN_OFFSET];
    if (length < ENVELOPE_SIZE)
        return -1;
    if (len < length)
        return 0;
    if (buf[length - 2] != '\r' || buf[length - 1] != '\n')
        return -1;
    // For length 10 the CRC covers bytes 0 to 5 and is stored in bytes 6 and 7.
    if (calc_crc(buf, length - 4) != word_le(buf + length - 4))
        return -1;
    return static_cast<int>(length);
}

unsigned diag_msg_t::calc_crc(const unsigned char *bytes, unsigned count)
{
    uint16_t crc = 0xFFFF;
    for (unsigned i = 0; i < count; ++i)
        crc = static_cast<uint16_t>((crc << 8) ^ crc_table[((crc >> 8) ^ bytes[i]) & 0xFF]);
    return crc;
}

unsigned diag_msg_t::msg_id() const
{
    return msg_.size() > MSG_ID_OFFSET ? msg_.data()[MSG_ID_OFFSET] : 0;
}

unsigned diag_msg_t::msg_len() const
{
    return msg_.size() > MSG_LEN_OFFSET ? msg_.data()[MSG_LEN_OFFSET] : 0;
}

unsigned diag_msg_t::crc() const
{
    if (msg_.size() < ENVELOPE_SIZE)
        return 0;
    return word_le(msg_.data() + msg_.size() - 4);
}

double diag_msg_t::tstamp(unsigned week, double seconds)
{
    return double(zorvcommon::GpsEpochUnix) + double(zorvcommon::SecondsPerGpsWeek) * week + seconds;
}

// Returns null unless the whole field ends before the CRC.
const unsigned char *diag_msg_t::field(unsigned offset, unsigned width) const
{
    const unsigned size = msg_.size();
    if (!msg_.data() || size < ENVELOPE_SIZE)
        return nullptr;
    const unsigned body_end = size - 4; // the CRC follows the body
    // Subtracting after the first test cannot wrap, whereas offset + width could. For size 10 the
    // body ends at 6, so offset 4 with width 4 fails as 4 > 2.
    if (offset > body_end || width > body_end - offset)
        return nullptr;
    return msg_.data() + offset;
}

unsigned diag_msg_t::read_u8(unsigned offset) const
{
    const unsigned char *p = field(offset, 1);
    return p ? p[0] : 0;
}

bool diag_msg_t::read_flag(unsigned offset) const
{
    return read_u8(offset) != 0;
}

unsigned diag_msg_t::read_u16(unsigned offset) const
{
    const unsigned char *p = field(offset, 2);
    return p ? word_le(p) : 0;
}

unsigned diag_msg_t::read_u32(unsigned offset) const
{
    const unsigned char *p = field(offset, 4);
    return p ? word_le(p) | word_le(p + 2) << 16 : 0;
}

double diag_msg_t::read_f32(unsigned offset) const
{
    const unsigned char *p = field(offset, 4);
    if (!p)
        return 0.0;
    // 1.0 is 0x3F800000 and arrives as 80 3F 00 00. memcpy reinterprets the bits without breaking
    // aliasing rules.
    const uint32_t bits = uint32_t(word_le(p)) << 16 | uint32_t(word_le(p + 2));
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

double diag_msg_t::read_f64(unsigned offset) const
{
    const unsigned char *p = field(offset, 8);
    if (!p)
        return 0.0;
    // Each pass shifts the earlier words up, so the first word ends in the top 16 bits.
    uint64_t bits = 0;
    for (unsigned word = 0; word < 4; ++word)
        bits = bits << 16 | word_le(p + 2 * word);
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

const char *diag_msg_t::read_text(unsigned offset, unsigned length) const
{
    return reinterpret_cast<const char *>(field(offset, length));
}

} // namespace starfire
