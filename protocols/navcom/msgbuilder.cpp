/*
 * Assembles a command frame in a private vector and copies it out once it is complete and known to
 * fit. build() clears the previous state and calls the derived build_contents(), which must call
 * init() first, then the encode functions in field order, then fini(). An append that would pass
 * the size limit sets m_overflow; later appends then do nothing and build() returns 0.
 */
#include "protocols/navcom/msgbuilder.h"

#include <cmath>
#include <cstring>

namespace nct2000d
{

namespace
{

std::int64_t clamped(double value)
{
    // Inside these bounds the conversion is exact and defined.
    constexpr double limit = 9.2e18;
    // NaN compares false with both limits, so without this test it would reach the cast.
    // Infinities are caught by the limits.
    if (std::isnan(value))
        return 0;
    if (value >= limit)
        return static_cast<std::int64_t>(limit);
    if (value <= -limit)
        return -static_cast<std::int64_t>(limit);
    return static_cast<std::int64_t>(value);
}

} // namespace

msg_builder_t::~msg_builder_t() = default;

unsigned char msg_builder_t::control_t::byte() const
{
    // Each flag owns one bit, so they combine freely: store_nvram with use_acknak gives 0x06. Bits
    // 0, 5 and 7 stay clear.
    return static_cast<unsigned char>((store_nvram ? 0x02 : 0) | (use_acknak ? 0x04 : 0) |
                                      (use_defaults ? 0x08 : 0) | (clear_output ? 0x10 : 0) |
                                      (use_factory_nvram ? 0x40 : 0));
}

unsigned msg_builder_t::build(void *buffer, unsigned capacity)
{
    m_length = 0;
    m_capacity = capacity;
    m_out = static_cast<unsigned char *>(buffer);
    m_frame.clear();
    m_overflow = false;
    build_contents();
    const unsigned frameSize = static_cast<unsigned>(m_frame.size());
    // The MAX_FRAME_SIZE test is still needed after the checks in encode(), because fini() appends
    // two bytes without a check of its own.
    if (m_overflow || m_out == nullptr || frameSize > capacity || frameSize > MAX_FRAME_SIZE) {
        m_length = 0;
        m_frame.clear();
        return 0;
    }
    if (frameSize > 0)
        std::memcpy(m_out, m_frame.data(), frameSize);
    m_length = static_cast<std::uint16_t>(frameSize);
    return frameSize;
}

void msg_builder_t::init(unsigned char id)
{
    // Bytes 4 and 5 hold the place of L until fini() knows the size. The assignment discards
    // anything encoded earlier.
    m_frame.assign({0x02, 0x99, 0x66, id, 0x00, 0x00});
    m_length = 6;
}

void msg_builder_t::encode(const void *src, unsigned n)
{
    // Checked before growing, so an absurd length never allocates.
    if (m_overflow || n > MAX_FRAME_SIZE - m_frame.size()) {
        m_overflow = true;
        return;
    }
    const auto *bytes = static_cast<const unsigned char *>(src);
    m_frame.insert(m_frame.end(), bytes, bytes + n);
    m_length = static_cast<std::uint16_t>(m_frame.size());
}

void msg_builder_t::encode_u8(unsigned value)
{
    const unsigned char byte = static_cast<unsigned char>(value);
    encode(&byte, 1);
}

void msg_builder_t::encode_u16(unsigned value)
{
    const unsigned char bytes[2] = {static_cast<unsigned char>(value),
                                    static_cast<unsigned char>(value >> 8)};
    encode(bytes, 2);
}

void msg_builder_t::encode_u32(std::uint32_t value)
{
    const unsigned char bytes[4] = {static_cast<unsigned char>(value), static_cast<unsigned char>(value >> 8),
                                    static_cast<unsigned char>(value >> 16),
                                    static_cast<unsigned char>(value >> 24)};
    encode(bytes, 4);
}

void msg_builder_t::encode_f32(double value)
{
    const float narrow = static_cast<float>(value);
    std::uint32_t raw;
    std::memcpy(&raw, &narrow, sizeof raw);
    encode_u32(raw);
}

void msg_builder_t::encode_f64(double value)
{
    std::uint64_t raw;
    std::memcpy(&raw, &value, sizeof raw);
    // The low word goes first, which with encode_u32() yields eight little-endian bytes, the
    // layout msg_t::f64() reads.
    encode_u32(static_cast<std::uint32_t>(raw));
    encode_u32(static_cast<std::uint32_t>(raw >> 32));
}

void msg_builder_t::encode_zeros(unsigned n)
{
    if (m_overflow || n > MAX_FRAME_SIZE - m_frame.size()) {
        m_overflow = true;
        return;
    }
    m_frame.insert(m_frame.end(), n, 0);
    m_length = static_cast<std::uint16_t>(m_frame.size());
}

void msg_builder_t::encode_fixed(const void *src, unsigned n, unsigned width)
{
    // Capping at width keeps the subtraction below from wrapping: 3 bytes in a width of 8 get 5
    // zeros, while 10 bytes are cut to 8 with no zero after them.
    const unsigned used = src == nullptr ? 0 : (n < width ? n : width);
    encode(src, used);
    encode_zeros(width - used);
}

void msg_builder_t::encode_even_text(const std::string &text)
{
    // Tested before the cast below, which could cut a very large size down to a small one.
    if (text.size() > MAX_FRAME_SIZE) {
        m_overflow = true;
        return;
    }
    encode(text.data(), static_cast<unsigned>(text.size()));
    encode_zeros(text.size() % 2 == 0 ? 2 : 1);
}

std::int64_t msg_builder_t::rounded(double value, double scale)
{
    // The added half absorbs a quotient that lands just under a whole number, such as 1233.9999
    // for 1234. A zero scale gives an infinity or NaN, which clamped() handles.
    return clamped(value / scale + 0.5);
}

std::int64_t msg_builder_t::truncated(double value, double scale)
{
    return clamped(value / scale);
}

void msg_builder_t::fini()
{
    if (m_overflow)
        return;
    m_frame.push_back(0x00);
    m_frame.push_back(0x03);
    const std::size_t frameSize = m_frame.size();
    // Without init() the frame may be too short to have bytes 4 and 5, which are written next.
    if (frameSize < 6) {
        m_length = static_cast<std::uint16_t>(frameSize);
        return;
    }
    const std::size_t lengthField = frameSize - 4;
    m_frame[4] = static_cast<unsigned char>(lengthField & 0xFFu);
    m_frame[5] = static_cast<unsigned char>((lengthField >> 8) & 0xFFu);
    unsigned char sum = 0;
    // L must already be in place because the sum covers it. For id 0x1D without payload L is 4 and
    // the checksum is 0x1D ^ 0x04 = 0x19.
    for (std::size_t i = 3; i + 2 < frameSize; ++i)
        sum ^= m_frame[i];
    m_frame[frameSize - 2] = sum;
    m_length = static_cast<std::uint16_t>(frameSize);
}

} // namespace nct2000d
