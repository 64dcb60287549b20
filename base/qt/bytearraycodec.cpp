/*
 * Writes values into a byte array and reads them back. In the encoder, place supplies the
 * destination for every write, either by growing the array or by checking the range, before any
 * byte is copied. In the decoder, all reads advance one position, and strings and byte arrays
 * share a helper that puts it back when the data is too short. The length type chosen by the
 * caller, 16 or 32 bits, is the only layout difference between the two.
 */
#include "base/qt/bytearraycodec.h"

#include <cstdint>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace zorvcommon_qt
{

namespace byteorder = zorvcommon::byteorder;

encoder_t::encoder_t() = default;

encoder_t::encoder_t(unsigned reserve)
{
    // Sets aside capacity only; the size stays 0, so the first append still starts at offset 0.
    m_data.reserve(static_cast<qsizetype>(reserve));
}

encoder_t::~encoder_t() = default;

// When appending, pos is ignored. The pointer holds only until the array is next changed. Taking
// it through data() detaches the array from its shared copies, so a write does not reach a
// QByteArray handed out earlier by buffer().
char *encoder_t::place(unsigned pos, qint64 width, bool append)
{
    if (append) {
        const qsizetype start = m_data.size();
        // The new bytes have no set value until the caller fills them.
        m_data.resize(start + static_cast<qsizetype>(width));
        return m_data.data() + start;
    }
    // Computed in 64 bits: a position near the top of the range must not
    // wrap around into the array.
    if (qint64(pos) + width > qint64(m_data.size()))
        throw std::out_of_range("Encode offset past available size");
    // With 10 bytes present, a width of 2 fits at position 8 but throws at position 9.
    return m_data.data() + pos;
}

unsigned encoder_t::encodeBlock(const void *data, unsigned len)
{
    if (!data || len == 0)
        return 0;
    std::memcpy(place(0, len, true), data, len);
    return len;
}

unsigned encoder_t::reencodeBlock(const void *data, unsigned len, unsigned pos)
{
    // Nothing to write returns 0 before the position is looked at, so even a position past the end
    // does not throw here.
    if (!data || len == 0)
        return 0;
    std::memcpy(place(pos, len, false), data, len);
    return len;
}

// The length field and the bytes are placed as one block, so a value that
// does not fit changes nothing.
template <typename Length>
unsigned encoder_t::writePrefixed(const char *bytes, Length length, unsigned pos, bool bigEndian, bool append)
{
    // The sum is made in 64 bits, as a 32-bit length plus its 4-byte field could wrap.
    auto *out = reinterpret_cast<unsigned char *>(place(pos, qint64(sizeof(Length)) + length, append));
    if (bigEndian)
        byteorder::writeBigEndian(out, length);
    else
        byteorder::writeLittleEndian(out, length);
    if (length > 0)
        std::memcpy(out + sizeof(Length), bytes, length);
    return static_cast<unsigned>(sizeof(Length) + length);
}

unsigned encoder_t::writeString(const std::string &value, unsigned pos, bool bigEndian, bool append)
{
    // Must come before the cast to 16 bits, which would turn a size of 65536 into a length of 0.
    if (value.size() > byteorder::maxStringLength)
        throw std::out_of_range("String longer than 65535 bytes");
    return writePrefixed(value.data(), static_cast<std::uint16_t>(value.size()), pos, bigEndian, append);
}

unsigned encoder_t::writeBytes(const QByteArray &value, unsigned pos, bool bigEndian, bool append)
{
    // The 4 taken off leaves room for the length field, so the returned total still fits in 32
    // bits.
    if (quint64(value.size()) > std::numeric_limits<std::uint32_t>::max() - 4u)
        throw std::out_of_range("Byte array longer than a 32-bit length can describe");
    return writePrefixed(value.constData(), static_cast<std::uint32_t>(value.size()), pos, bigEndian, append);
}

decoder_t::decoder_t() = default;

decoder_t::decoder_t(const QByteArray &data) : m_data(data) {}

decoder_t::~decoder_t() = default;

void decoder_t::init(const QByteArray &data)
{
    m_data = data;
    m_pos = 0;
}

void decoder_t::throwPastEnd()
{
    throw std::out_of_range("Decode past end of buffer");
}

// The bytes behind a length field of type Length, or null (with the position
// back where it was) when the field or its bytes are not all there.
template <typename Length> const char *decoder_t::readPrefixed(bool bigEndian, qsizetype &length)
{
    // Reading the length field already moves the position, so the old one is kept to undo that if
    // the bytes behind it are missing.
    const qsizetype start = m_pos;
    Length field = 0;
    if (!read(field, bigEndian))
        return nullptr;
    if (m_data.size() - m_pos < qsizetype(field)) {
        m_pos = start;
        return nullptr;
    }
    // Points into m_data, so callers copy the bytes out before the buffer can change.
    const char *bytes = m_data.constData() + m_pos;
    length = qsizetype(field);
    m_pos += length;
    return bytes;
}

bool decoder_t::readString(std::string &out, bool bigEndian)
{
    qsizetype length = 0;
    // Null means failure only. A length of 0 still gives a pointer, so an empty string decodes
    // successfully.
    const char *bytes = readPrefixed<std::uint16_t>(bigEndian, length);
    if (!bytes)
        return false;
    out.assign(bytes, static_cast<std::size_t>(length));
    return true;
}

bool decoder_t::readBytes(QByteArray &out, bool bigEndian)
{
    qsizetype length = 0;
    const char *bytes = readPrefixed<std::uint32_t>(bigEndian, length);
    if (!bytes)
        return false;
    // This constructor makes a copy of the bytes, so the result does not depend on the decoder's
    // buffer.
    out = QByteArray(bytes, length);
    return true;
}

} // namespace zorvcommon_qt
