/*
 * Finds one checksummed frame at the head of a byte stream and gives bounded little-endian access
 * to its fields. A caller passes its unread bytes to decode(), drops as many as it returns and
 * calls again. On success the object keeps a pointer into that buffer, not a copy, so the bytes
 * must stay in place while fields are read. Views copy that pointer, and inside() turns a field
 * read on an invalid message, or past the payload, into 0.
 */
#include "protocols/navcom/msg.h"

#include "base/common/angleunits.h"
#include "base/common/gpsepoch.h"
#include "protocols/navcom/configmsgs.h"
#include "protocols/navcom/statusmsgs.h"

#include <cmath>
#include <cstring>

namespace nct2000d
{

decode_failures_handler_t::~decode_failures_handler_t() = default;

const double msg_t::D2R = zorvcommon::RadiansPerDegree;
const double msg_t::POW2N10 = std::ldexp(1.0, -10);
const double msg_t::POW2N11 = std::ldexp(1.0, -11);
const double msg_t::POW2N15 = std::ldexp(1.0, -15);
const double msg_t::POW2N19 = std::ldexp(1.0, -19);
const double msg_t::POW2N20 = std::ldexp(1.0, -20);
const double msg_t::POW2N21 = std::ldexp(1.0, -21);
const double msg_t::POW2N23 = std::ldexp(1.0, -23);
const double msg_t::POW2N29 = std::ldexp(1.0, -29);
const double msg_t::POW2N31 = std::ldexp(1.0, -31);
const double msg_t::POW2N33 = std::ldexp(1.0, -33);
const double msg_t::POW2N38 = std::ldexp(1.0, -38);
const double msg_t::POW2N43 = std::ldexp(1.0, -43);
const double msg_t::POW2N55 = std::ldexp(1.0, -55);
const double msg_t::PI2N19 = M_PI * std::ldexp(1.0, -19);
const double msg_t::PI2N23 = M_PI * std::ldexp(1.0, -23);
const double msg_t::PI2N31 = M_PI * std::ldexp(1.0, -31);
const double msg_t::PI2N38 = M_PI * std::ldexp(1.0, -38);
const double msg_t::PI2N43 = M_PI * std::ldexp(1.0, -43);

namespace
{

using check_fn = bool (*)(const unsigned char *frame, unsigned length);

struct acceptance_t {
    std::uint32_t lengthBound = 0; // L must stay strictly below; 0 = none
    check_fn check = nullptr;
};

struct acceptance_table_t {
    acceptance_t entries[256];
    acceptance_table_t()
    {
        // The bound is exclusive: for id 0x1F an L of 19 passes and 20 is rejected. Ids without an
        // entry accept an L of any size here.
        entries[0x1D].lengthBound = 60;
        entries[0x1E].lengthBound = 60;
        entries[0x1F].lengthBound = 20;
        entries[0xC3].check = msg_0xC3_t::check_length;
        entries[0xDB].check = msg_0xDB_t::check_length;
    }
};

const acceptance_table_t &acceptance()
{
    static const acceptance_table_t table;
    return table;
}

unsigned resync(const unsigned char *p, unsigned n)
{
    // Starts at 1 so that a rejected 0x02 at the front is dropped too and the caller makes
    // progress on each rejection.
    for (unsigned i = 1; i < n; ++i)
        if (p[i] == 0x02)
            return i;
    return n;
}

} // namespace

msg_t::msg_t(const msg_t *other)
{
    // The handler is not copied, and a null source leaves an invalid message whose fields read 0.
    // Later decode() calls on the source do not change this copy.
    if (other != nullptr) {
        m_valid = other->m_valid;
        m_size = other->m_size;
        m_data = other->m_data;
    }
}

unsigned msg_t::decode(const unsigned char *p, unsigned n)
{
    m_valid = false;
    if (n == 0 || p == nullptr)
        return 0;
    if (p[0] != 0x02)
        return resync(p, n);
    if (n < 7)
        return 0;
    if (p[1] != 0x99 || p[2] != 0x66)
        return resync(p, n);

    const unsigned char id = p[3];
    const unsigned length = p[4] + 256u * p[5];
    const acceptance_t &rule = acceptance().entries[id];
    // Checked before waiting for the body, because a corrupt L could otherwise stall the stream
    // until as many as 65539 bytes had arrived.
    if (rule.lengthBound != 0 && length >= rule.lengthBound) {
        if (m_handler != nullptr)
            m_handler->length_error(id, length);
        return resync(p, n);
    }
    // A length below 4 cannot hold id, length and checksum: the bytes it
    // would name overlap the header, so it is garbage.
    if (length < 4)
        return resync(p, n);
    // L counts id, its own two bytes, payload and checksum; the three lead bytes and the final 03
    // make up the other 4. An empty payload has L = 4 and a frame of 8 bytes.
    const unsigned frameSize = length + 4;
    if (n < frameSize)
        return 0;

    m_size = frameSize;
    if (p[length + 3] != 0x03)
        return resync(p, n);

    unsigned char sum = 0;
    // The XOR runs from the id to the last payload byte. With L = 4 that is bytes 3 to 5, with the
    // checksum at 6 and ETX at 7.
    for (unsigned i = 3; i <= length + 1; ++i)
        sum ^= p[i];
    if (sum != p[length + 2]) {
        if (m_handler != nullptr)
            m_handler->checksum_error(sum, p[length + 2]);
        return resync(p, n);
    }
    if (rule.check != nullptr && !rule.check(p, length)) {
        if (m_handler != nullptr)
            m_handler->content_error(id, length);
        return resync(p, n);
    }
    m_data = p;
    m_valid = true;
    return frameSize;
}

bool msg_t::inside(unsigned offset, unsigned width) const
{
    if (!m_valid || m_data == nullptr || m_size < 2)
        return false;
    const unsigned end = m_size - 2; // checksum and ETX are no field
    // Subtracting instead of adding offset and width keeps a huge offset from wrapping back into
    // range. In an 8-byte frame end is 6, so u16(4) is read and u8(6) gives 0.
    return offset <= end && width <= end - offset;
}

unsigned char msg_t::trailer(unsigned fromEnd) const
{
    // Counts from the end of the frame and bypasses inside(), which excludes these last two bytes.
    return m_valid && m_data != nullptr && m_size >= fromEnd ? m_data[m_size - fromEnd] : 0;
}

std::uint8_t msg_t::u8(unsigned offset) const
{
    return inside(offset, 1) ? m_data[offset] : 0;
}

std::uint16_t msg_t::u16(unsigned offset) const
{
    if (!inside(offset, 2))
        return 0;
    return static_cast<std::uint16_t>(m_data[offset] | (m_data[offset + 1] << 8));
}

std::int16_t msg_t::s16(unsigned offset) const
{
    return static_cast<std::int16_t>(u16(offset));
}

std::uint32_t msg_t::u24(unsigned offset) const
{
    if (!inside(offset, 3))
        return 0;
    return std::uint32_t(m_data[offset]) | (std::uint32_t(m_data[offset + 1]) << 8) |
           (std::uint32_t(m_data[offset + 2]) << 16);
}

std::int32_t msg_t::s24(unsigned offset) const
{
    const std::uint32_t raw = u24(offset);
    // Extends the sign from bit 23: FF FF FF is 16777215, and less 16777216 that is -1.
    return (raw & 0x800000u) ? static_cast<std::int32_t>(raw) - 0x1000000 : static_cast<std::int32_t>(raw);
}

std::uint32_t msg_t::u32(unsigned offset) const
{
    if (!inside(offset, 4))
        return 0;
    return std::uint32_t(m_data[offset]) | (std::uint32_t(m_data[offset + 1]) << 8) |
           (std::uint32_t(m_data[offset + 2]) << 16) | (std::uint32_t(m_data[offset + 3]) << 24);
}

std::int32_t msg_t::s32(unsigned offset) const
{
    return static_cast<std::int32_t>(u32(offset));
}

float msg_t::f32(unsigned offset) const
{
    const std::uint32_t raw = u32(offset);
    float value;
    // Copying the bits of an assembled integer avoids both misaligned access and a dependence on
    // host byte order.
    std::memcpy(&value, &raw, sizeof value);
    return value;
}

double msg_t::f64(unsigned offset) const
{
    if (!inside(offset, 8))
        return 0.0;
    std::uint64_t raw = 0;
    for (unsigned i = 0; i < 8; ++i)
        raw |= std::uint64_t(m_data[offset + i]) << (8 * i);
    double value;
    std::memcpy(&value, &raw, sizeof value);
    return value;
}

const unsigned char *msg_t::block(unsigned offset, unsigned width) const
{
    return inside(offset, width) ? m_data + offset : nullptr;
}

unsigned msg_t::count_from_length(unsigned head, unsigned blockSize) const
{
    const unsigned length = msg_len();
    if (!m_valid || length < head || blockSize == 0)
        return 0;
    // A partial block at the end is not counted: L = 20 with head 6 and blocks of 4 gives 3.
    return (length - head) / blockSize;
}

unsigned msg_t::length_from(unsigned offset) const
{
    if (!m_valid || m_size < 2 || offset > m_size - 2)
        return 0;
    return m_size - 2 - offset;
}

double gps_time(unsigned week, double seconds)
{
    // The week is used as given, so a week number that has rolled over must be extended by the
    // caller.
    return double(zorvcommon::GpsEpochUnix) + double(zorvcommon::SecondsPerGpsWeek) * week + seconds;
}

} // namespace nct2000d
