/*
 * Writes a message as one complete frame. encodeMessage() lays down STX, a gap for L and the
 * header, calls the message's encodeContents() to append its fields through operator<<, then adds
 * CRC and ETX and fills in L. The field writers end in encodeBlob(), which appends to m_buffer,
 * and their byte layout mirrors what msgDecoder_t reads.
 */
#include "devicelink/messages/msgencoder.h"

#include <QtEndian>
#include <QtGlobal>
#include <cstring>

namespace quelt_common_qt
{

namespace
{

template <typename T> msgEncoder_t &appendLittleEndian(msgEncoder_t &enc, T value)
{
    unsigned char bytes[sizeof(T)];
    qToLittleEndian(value, bytes);
    enc.encodeBlob(bytes, sizeof(T));
    return enc;
}

} // namespace

msgEncoder_t &msgEncoder_t::encodeMessage(const msg_t &msg)
{
    // Starting afresh means that a message streamed into this same encoder from inside another's
    // encodeContents() would erase the outer frame.
    m_buffer.clear();
    m_buffer.append(char(msg_t::STX));
    m_buffer.append(2, '\0'); // L, written last
    // The masks keep an oversized value out of its neighbours' bits: port id 0x1FF is sent as
    // 0xFF.
    const quint32 header = (quint32(msg.category() & 0xFF) << 24) | (quint32(msg.portId() & 0xFF) << 16) |
                           quint32(msg.type() & 0xFFFF);
    *this << header;
    msg.encodeContents(*this);

    // Taken before the CRC is appended, so it covers header and contents only: 4 for a message
    // without contents.
    const unsigned crcLength = unsigned(m_buffer.size()) - msg_t::ENVELOPE_PREFIX_SIZE;
    if (crcLength - 4 > MaxContentsSize)
        qWarning("quelt_common_qt::msgEncoder_t::encodeMessage: contents of %u bytes do not fit a frame",
                 crcLength - 4);
    *this << msg_t::calcChecksum(data() + msg_t::ENVELOPE_PREFIX_SIZE, crcLength);
    m_buffer.append(char(msg_t::ETX));
    qToLittleEndian(quint16(m_buffer.size() - msg_t::ENVELOPE_SIZE), m_buffer.data() + 1);
    return *this;
}

void msgEncoder_t::encodeBlob(const void *data, unsigned len)
{
    m_buffer.append(static_cast<const char *>(data), qsizetype(len));
}

void msgEncoder_t::encodeString(const std::string &s, unsigned maxLen)
{
    // The length byte must match the bytes that follow. A 20-byte text with maxLen 8 sends the
    // length 8 and 8 bytes; 300 bytes without a limit send 44.
    unsigned n = unsigned(s.size() % 256);
    if (maxLen != 0 && maxLen < n)
        n = maxLen;
    *this << static_cast<unsigned char>(n);
    encodeBlob(s.data(), n);
}

msgEncoder_t &operator<<(msgEncoder_t &enc, const msg_t &msg)
{
    return enc.encodeMessage(msg);
}

msgEncoder_t &operator<<(msgEncoder_t &enc, bool value)
{
    return enc << static_cast<unsigned char>(value ? 1 : 0);
}

msgEncoder_t &operator<<(msgEncoder_t &enc, signed char value)
{
    return enc << static_cast<unsigned char>(value);
}

msgEncoder_t &operator<<(msgEncoder_t &enc, unsigned char value)
{
    enc.encodeBlob(&value, 1);
    return enc;
}

msgEncoder_t &operator<<(msgEncoder_t &enc, short value)
{
    return appendLittleEndian(enc, qint16(value));
}

msgEncoder_t &operator<<(msgEncoder_t &enc, unsigned short value)
{
    return appendLittleEndian(enc, quint16(value));
}

msgEncoder_t &operator<<(msgEncoder_t &enc, int value)
{
    return appendLittleEndian(enc, qint32(value));
}

msgEncoder_t &operator<<(msgEncoder_t &enc, unsigned int value)
{
    return appendLittleEndian(enc, quint32(value));
}

msgEncoder_t &operator<<(msgEncoder_t &enc, unsigned long long value)
{
    return appendLittleEndian(enc, quint64(value));
}

msgEncoder_t &operator<<(msgEncoder_t &enc, float value)
{
    quint32 bits;
    // Copies the bit pattern, where a cast would convert the number: 1.0f becomes 0x3F800000 and
    // travels as 00 00 80 3F.
    std::memcpy(&bits, &value, sizeof bits);
    return appendLittleEndian(enc, bits);
}

msgEncoder_t &operator<<(msgEncoder_t &enc, double value)
{
    quint64 bits;
    std::memcpy(&bits, &value, sizeof bits);
    return appendLittleEndian(enc, bits);
}

msgEncoder_t &operator<<(msgEncoder_t &enc, const std::string &value)
{
    enc.encodeString(value, 0);
    return enc;
}

} // namespace quelt_common_qt
