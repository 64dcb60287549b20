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
    m_data.reserve(static_cast<qsizetype>(reserve));
}

encoder_t::~encoder_t() = default;

char *encoder_t::place(unsigned pos, qint64 width, bool append)
{
    if (append) {
        const qsizetype start = m_data.size();
        m_data.resize(start + static_cast<qsizetype>(width));
        return m_data.data() + start;
    }
    // Computed in 64 bits: a position near the top of the range must not
    // wrap around into the array.
    if (qint64(pos) + width > qint64(m_data.size()))
        throw std::out_of_range("Encode offset past available size");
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
    if (!data || len == 0)
        return 0;
    std::memcpy(place(pos, len, false), data, len);
    return len;
}

// The length field and the bytes are placed as one block, so a value that
// does not fit changes nothing.
unsigned encoder_t::writeString(const std::string &value, unsigned pos, bool bigEndian, bool append)
{
    if (value.size() > byteorder::maxStringLength)
        throw std::out_of_range("String longer than 65535 bytes");
    const auto length = static_cast<std::uint16_t>(value.size());
    auto *out = reinterpret_cast<unsigned char *>(place(pos, 2 + qint64(length), append));
    if (bigEndian)
        byteorder::writeBigEndian(out, length);
    else
        byteorder::writeLittleEndian(out, length);
    if (length > 0)
        std::memcpy(out + 2, value.data(), length);
    return 2u + length;
}

unsigned encoder_t::writeBytes(const QByteArray &value, unsigned pos, bool bigEndian, bool append)
{
    if (quint64(value.size()) > std::numeric_limits<std::uint32_t>::max() - 4u)
        throw std::out_of_range("Byte array longer than a 32-bit length can describe");
    const auto length = static_cast<std::uint32_t>(value.size());
    auto *out = reinterpret_cast<unsigned char *>(place(pos, 4 + qint64(length), append));
    if (bigEndian)
        byteorder::writeBigEndian(out, length);
    else
        byteorder::writeLittleEndian(out, length);
    if (length > 0)
        std::memcpy(out + 4, value.constData(), length);
    return 4u + length;
}

decoder_t::decoder_t() = default;

decoder_t::decoder_t(const QByteArray &data) : m_data(data)
{
}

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

bool decoder_t::readString(std::string &out, bool bigEndian)
{
    const qsizetype start = m_pos;
    std::uint16_t length = 0;
    if (!read(length, bigEndian))
        return false;
    if (m_data.size() - m_pos < length) {
        m_pos = start;
        return false;
    }
    out.assign(m_data.constData() + m_pos, length);
    m_pos += length;
    return true;
}

bool decoder_t::readBytes(QByteArray &out, bool bigEndian)
{
    const qsizetype start = m_pos;
    std::uint32_t length = 0;
    if (!read(length, bigEndian))
        return false;
    if (m_data.size() - m_pos < qsizetype(length)) {
        m_pos = start;
        return false;
    }
    out.clear();
    out.append(m_data.constData() + m_pos, static_cast<qsizetype>(length));
    m_pos += length;
    return true;
}

} // namespace zorvcommon_qt
