#pragma once

#include "base/common/byteorder.h"

#include <QByteArray>

#include <string>
#include <type_traits>

namespace zorvcommon_qt
{

// Builds a binary record in a QByteArray: numbers, strings (16-bit length,
// then the bytes) and byte arrays (32-bit length, then the bytes), appended
// or overwritten in place, big-endian or little-endian. Failures throw
// std::out_of_range and leave the array as it was. Copies share the array
// until one of them writes.
class encoder_t
{
public:
    encoder_t();
    explicit encoder_t(unsigned reserve);
    encoder_t(const encoder_t &other) = default;
    encoder_t &operator=(const encoder_t &other) = default;
    virtual ~encoder_t();

    QByteArray buffer() const { return m_data; }
    unsigned size() const { return static_cast<unsigned>(m_data.size()); }
    void clear() { m_data.clear(); }

    // Each returns the bytes written: a string's length + 2, a byte array's
    // length + 4. A string over 65535 bytes is refused.
    template <typename T> unsigned encode(const T &value) { return write(value, size(), true, true); }
    template <typename T> unsigned encodeLE(const T &value) { return write(value, size(), false, true); }
    // Overwrites at `pos`; the whole value must lie inside the current size.
    template <typename T> unsigned reencode(const T &value, unsigned pos)
    {
        return write(value, pos, true, false);
    }
    template <typename T> unsigned reencodeLE(const T &value, unsigned pos)
    {
        return write(value, pos, false, false);
    }

    unsigned encodeBlock(const void *data, unsigned len);
    unsigned reencodeBlock(const void *data, unsigned len, unsigned pos);

private:
    // Room for `width` bytes at `pos`: appended, or checked to lie inside.
    char *place(unsigned pos, qint64 width, bool append);
    template <typename T> unsigned write(const T &value, unsigned pos, bool bigEndian, bool append);
    template <typename Length>
    unsigned writePrefixed(const char *bytes, Length length, unsigned pos, bool bigEndian, bool append);
    unsigned writeString(const std::string &value, unsigned pos, bool bigEndian, bool append);
    unsigned writeBytes(const QByteArray &value, unsigned pos, bool bigEndian, bool append);

    QByteArray m_data;
};

template <typename T> unsigned encoder_t::write(const T &value, unsigned pos, bool bigEndian, bool append)
{
    if constexpr (std::is_same_v<T, std::string>) {
        return writeString(value, pos, bigEndian, append);
    } else if constexpr (std::is_same_v<T, QByteArray>) {
        return writeBytes(value, pos, bigEndian, append);
    } else {
        auto *out = reinterpret_cast<unsigned char *>(place(pos, sizeof(T), append));
        if (bigEndian)
            zorvcommon::byteorder::writeBigEndian(out, value);
        else
            zorvcommon::byteorder::writeLittleEndian(out, value);
        return sizeof(T);
    }
}

// Reads a record back with a read position that advances. The value forms
// throw std::out_of_range ("Decode past end of buffer") when too few bytes
// remain; the forms with an output report false instead. A failed decode
// leaves the position where it was.
class decoder_t
{
public:
    decoder_t();
    explicit decoder_t(const QByteArray &data);
    decoder_t(const decoder_t &other) = default;
    decoder_t &operator=(const decoder_t &other) = default;
    virtual ~decoder_t();

    // Reads `data` from its start.
    void init(const QByteArray &data);
    QByteArray buffer() const { return m_data; }
    unsigned bytesRemaining() const { return static_cast<unsigned>(m_data.size() - m_pos); }

    template <typename T> T decode();
    template <typename T> T decodeLE();
    template <typename U> bool decode(U &out) { return read(out, true); }
    template <typename U> bool decodeLE(U &out) { return read(out, false); }

private:
    template <typename T> bool read(T &out, bool bigEndian);
    template <typename Length> const char *readPrefixed(bool bigEndian, qsizetype &length);
    bool readString(std::string &out, bool bigEndian);
    bool readBytes(QByteArray &out, bool bigEndian);
    [[noreturn]] static void throwPastEnd();

    QByteArray m_data;
    qsizetype m_pos = 0;
};

template <typename T> bool decoder_t::read(T &out, bool bigEndian)
{
    if constexpr (std::is_same_v<T, std::string>) {
        return readString(out, bigEndian);
    } else if constexpr (std::is_same_v<T, QByteArray>) {
        return readBytes(out, bigEndian);
    } else {
        if (m_data.size() - m_pos < qsizetype(sizeof(T)))
            return false;
        const auto *in = reinterpret_cast<const unsigned char *>(m_data.constData() + m_pos);
        out = bigEndian ? zorvcommon::byteorder::readBigEndian<T>(in)
                        : zorvcommon::byteorder::readLittleEndian<T>(in);
        m_pos += sizeof(T);
        return true;
    }
}

template <typename T> T decoder_t::decode()
{
    T value{};
    if (!read(value, true))
        throwPastEnd();
    return value;
}

template <typename T> T decoder_t::decodeLE()
{
    T value{};
    if (!read(value, false))
        throwPastEnd();
    return value;
}

} // namespace zorvcommon_qt
