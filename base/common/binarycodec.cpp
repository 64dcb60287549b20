/*
 * Builds and reads flat binary records of numbers, raw blocks and strings with a 16-bit length in
 * front. Encoder writes go through place(), which checks the end, grows the buffer and updates the
 * size before the bytes are stored. After a failure further writes do nothing until clear() or an
 * assignment resets the state. The decoder owns no memory and checks its bounds before it touches
 * the caller's bytes.
 */
#include "base/common/binarycodec.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace zorvcommon
{

encoder_t::encoder_t() = default;

encoder_t::encoder_t(unsigned reserve)
{
    if (reserve > 0)
        this->reserve(reserve);
}

encoder_t::encoder_t(const encoder_t &other)
{
    *this = other;
}

encoder_t &encoder_t::operator=(const encoder_t &other)
{
    if (this == &other)
        return *this;
    std::free(m_data);
    m_data = nullptr;
    m_capacity = 0;
    m_size = 0;
    m_valid = true;
    if (other.m_capacity > 0) {
        m_data = static_cast<unsigned char *>(std::malloc(other.m_capacity));
        if (!m_data) {
            m_valid = false;
            return *this;
        }
        // The whole capacity is copied, not just the size, so that the tail of the copy is zero as
        // well.
        std::memcpy(m_data, other.m_data, other.m_capacity);
        m_capacity = other.m_capacity;
    }
    m_size = other.m_size;
    m_valid = other.m_valid;
    return *this;
}

encoder_t::~encoder_t()
{
    std::free(m_data);
}

bool encoder_t::reserve(unsigned bytes)
{
    if (!m_valid)
        return false;
    if (bytes <= m_capacity)
        return true;
    // realloc may move the bytes, so a pointer taken from data() earlier must not be used after a
    // write or reserve().
    auto *grown = static_cast<unsigned char *>(std::realloc(m_data, bytes));
    if (!grown) {
        // The old buffer stays ours, for clear() to reuse.
        m_valid = false;
        return false;
    }
    // Everything past the size is kept zero, so skipped bytes read as zero.
    std::memset(grown + m_capacity, 0, bytes - m_capacity);
    m_data = grown;
    m_capacity = bytes;
    return true;
}

void encoder_t::clear()
{
    m_valid = true;
    m_size = 0;
    if (m_data)
        std::memset(m_data, 0, m_capacity);
}

unsigned char *encoder_t::place(unsigned pos, std::uint64_t width)
{
    if (!m_valid)
        return nullptr;
    // Summed in 64 bits: position 4294967290 with width 10 gives 4294967300, where 32 bits would
    // wrap to 4.
    const std::uint64_t end = std::uint64_t(pos) + width;
    // An end beyond 32 bits cannot be described by the size; growing to the
    // wrapped sum would write outside the buffer.
    if (end > std::numeric_limits<unsigned>::max()) {
        m_valid = false;
        return nullptr;
    }
    if (!reserve(static_cast<unsigned>(end)))
        return nullptr;
    // Overwriting an earlier field must not shrink the record, so the size only moves up.
    m_size = std::max(m_size, static_cast<unsigned>(end));
    return m_data + pos;
}

// The data must not lie in this encoder's own buffer, because place() may move that buffer before
// the copy.
void encoder_t::encodeBlock(unsigned pos, const void *data, unsigned len)
{
    if (!data || len == 0)
        return;
    if (unsigned char *out = place(pos, len))
        std::memcpy(out, data, len);
}

unsigned encoder_t::encodeString(unsigned pos, const std::string &value, bool bigEndian)
{
    // The two extra bytes hold the length: "abc" in big-endian form is 00 03 61 62 63 and takes 5.
    const std::uint64_t width = std::uint64_t(value.size()) + 2;
    const unsigned reported =
        static_cast<unsigned>(std::min<std::uint64_t>(width, std::numeric_limits<unsigned>::max()));
    if (value.size() > byteorder::maxStringLength) {
        // A cut length field would make the rest of the record unreadable.
        m_valid = false;
        return reported;
    }
    if (unsigned char *out = place(pos, width)) {
        const auto length = static_cast<std::uint16_t>(value.size());
        if (bigEndian)
            byteorder::writeBigEndian(out, length);
        else
            byteorder::writeLittleEndian(out, length);
        if (!value.empty())
            std::memcpy(out + 2, value.data(), value.size());
    }
    return reported;
}

decoder_t::~decoder_t() = default;

void decoder_t::init(const unsigned char *data, unsigned size)
{
    m_data = data;
    m_size = size;
}

// Looks at the length field only; the text itself may still run past the end, which readString()
// checks.
unsigned decoder_t::stringSize(unsigned pos, bool bigEndian) const
{
    std::uint16_t length = 0;
    if (!read(pos, length, bigEndian))
        return 0;
    return unsigned(length) + 2;
}

unsigned decoder_t::readString(unsigned pos, std::string &out, bool bigEndian) const
{
    const unsigned width = stringSize(pos, bigEndian);
    // With the bytes 00 05 61 62 the width is 7 but only 4 are there, so 0 is returned and `out`
    // is kept. An empty string returns 2, which tells it apart from a failure.
    if (width == 0 || !holds(pos, width))
        return 0;
    out.assign(reinterpret_cast<const char *>(m_data + pos + 2), width - 2);
    return width;
}

} // namespace zorvcommon
