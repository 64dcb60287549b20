#pragma once

#include "devicelink/messages/msg.h"

#include <QByteArray>
#include <string>
#include <type_traits>

namespace quelt_common_qt
{

// Builds one frame. Copies share the buffer until one of them writes.
class msgEncoder_t
{
public:
    // Contents of one message may not exceed this (L is 16 bits and counts
    // the 4 header bytes too).
    static constexpr unsigned int MaxContentsSize = 65535 - 4;

    msgEncoder_t() = default;

    // Replaces the buffer by the complete frame of the message.
    msgEncoder_t &encodeMessage(const msg_t &msg);

    // The finished frame.
    const unsigned char *data() const
    {
        return reinterpret_cast<const unsigned char *>(m_buffer.constData());
    }
    unsigned size() const { return unsigned(m_buffer.size()); }
    QByteArray frame() const { return m_buffer; }

    void encodeBlob(const void *data, unsigned len);
    // A length byte and the text; the text is cut to maxLen bytes when
    // maxLen is not 0, and to its length modulo 256 in any case.
    void encodeString(const std::string &s, unsigned maxLen);

private:
    QByteArray m_buffer;
};

msgEncoder_t &operator<<(msgEncoder_t &enc, const msg_t &msg);
msgEncoder_t &operator<<(msgEncoder_t &enc, bool value);
msgEncoder_t &operator<<(msgEncoder_t &enc, signed char value);
msgEncoder_t &operator<<(msgEncoder_t &enc, unsigned char value);
msgEncoder_t &operator<<(msgEncoder_t &enc, short value);
msgEncoder_t &operator<<(msgEncoder_t &enc, unsigned short value);
msgEncoder_t &operator<<(msgEncoder_t &enc, int value);
msgEncoder_t &operator<<(msgEncoder_t &enc, unsigned int value);
msgEncoder_t &operator<<(msgEncoder_t &enc, unsigned long long value);
msgEncoder_t &operator<<(msgEncoder_t &enc, float value);
msgEncoder_t &operator<<(msgEncoder_t &enc, double value);
msgEncoder_t &operator<<(msgEncoder_t &enc, const std::string &value);
// A C string would otherwise silently travel as a bool.
msgEncoder_t &operator<<(msgEncoder_t &enc, const char *value) = delete;

// Every enumeration travels as one byte, its low 8 bits.
template <typename E, std::enable_if_t<std::is_enum_v<E>, int> = 0>
msgEncoder_t &operator<<(msgEncoder_t &enc, E value)
{
    return enc << static_cast<unsigned char>(value);
}

} // namespace quelt_common_qt
