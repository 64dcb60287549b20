#pragma once

#include "base/common/byteorder.h"

#include <cstdint>
#include <string>
#include <type_traits>

namespace zorvcommon
{

// Writes numbers and length-prefixed strings into a growing heap buffer,
// appended or at any offset. Nothing throws: a write that cannot be made (a
// failed allocation, an end beyond 32 bits, a string over 65535 bytes) turns
// the encoder invalid, and it stays so until clear().
class encoder_t
{
public:
    encoder_t();
    explicit encoder_t(unsigned reserve);
    encoder_t(const encoder_t &other);
    encoder_t &operator=(const encoder_t &other);
    virtual ~encoder_t();

    bool isValid() const { return m_valid; }
    // Null and 0 while invalid.
    const unsigned char *data() const { return m_valid ? m_data : nullptr; }
    unsigned size() const { return m_valid ? m_size : 0; }

    // Grows the buffer to exactly `bytes` when it is smaller.
    bool reserve(unsigned bytes);
    // Valid again with size 0; the buffer is kept and zero-filled.
    void clear();

    void encodeBlock(unsigned pos, const void *data, unsigned len);
    void encodeBlock(const void *data, unsigned len) { encodeBlock(m_size, data, len); }

    // Each returns the bytes the value takes (a string its length + 2),
    // whether or not it could be written. Bytes skipped over by a write
    // beyond the size read as zero.
    template <typename T> unsigned encode(unsigned pos, T value);
    template <typename T> unsigned encodeLE(unsigned pos, T value);
    template <typename T> unsigned encode(T value) { return encode<T>(m_size, value); }
    template <typename T> unsigned encodeLE(T value) { return encodeLE<T>(m_size, value); }

private:
    // Room for `width` bytes at `pos`, or null (the encoder then is invalid).
    unsigned char *place(unsigned pos, std::uint64_t width);
    unsigned encodeString(unsigned pos, const std::string &value, bool bigEndian);

    unsigned char *m_data = nullptr;
    unsigned m_capacity = 0;
    unsigned m_size = 0;
    bool m_valid = true;
};

template <typename T> unsigned encoder_t::encode(unsigned pos, T value)
{
    if constexpr (std::is_same_v<T, std::string>) {
        return encodeString(pos, value, true);
    } else {
        if (unsigned char *out = place(pos, sizeof(T)))
            byteorder::writeBigEndian(out, value);
        return sizeof(T);
    }
}

template <typename T> unsigned encoder_t::encodeLE(unsigned pos, T value)
{
    if constexpr (std::is_same_v<T, std::string>) {
        return encodeString(pos, value, false);
    } else {
        if (unsigned char *out = place(pos, sizeof(T)))
            byteorder::writeLittleEndian(out, value);
        return sizeof(T);
    }
}

// A view of the caller's bytes (which must outlive it), read at offsets the
// caller gives. A read that would pass the end reads nothing: the value
// forms return 0 and leave `out` as it was, a string reads as empty.
class decoder_t
{
public:
    decoder_t() = default;
    decoder_t(const unsigned char *data, unsigned size) : m_data(data), m_size(size) {}
    decoder_t(const decoder_t &other) = default;
    decoder_t &operator=(const decoder_t &other) = default;
    virtual ~decoder_t();

    virtual void init(const unsigned char *data, unsigned size);

    const unsigned char *data() const { return m_data; }
    unsigned size() const { return m_size; }

    // Bytes the string at `pos` takes (its length + 2), 0 when its length
    // field lies outside the bytes.
    template <typename T> unsigned size(unsigned pos) const;
    template <typename T> unsigned sizeLE(unsigned pos) const;

    template <typename T> T decode(unsigned pos) const;
    template <typename T> T decodeLE(unsigned pos) const;

    // The bytes taken, or 0 when the value is not all there.
    template <typename T> unsigned decode(unsigned pos, T &out) const { return read(pos, out, true); }
    template <typename T> unsigned decodeLE(unsigned pos, T &out) const { return read(pos, out, false); }

private:
    bool holds(unsigned pos, std::uint64_t width) const
    {
        return m_data && std::uint64_t(pos) + width <= m_size;
    }
    template <typename T> unsigned read(unsigned pos, T &out, bool bigEndian) const;
    unsigned readString(unsigned pos, std::string &out, bool bigEndian) const;
    unsigned stringSize(unsigned pos, bool bigEndian) const;

    const unsigned char *m_data = nullptr;
    unsigned m_size = 0;
};

template <typename T> unsigned decoder_t::read(unsigned pos, T &out, bool bigEndian) const
{
    if constexpr (std::is_same_v<T, std::string>) {
        return readString(pos, out, bigEndian);
    } else {
        if (!holds(pos, sizeof(T)))
            return 0;
        out = bigEndian ? byteorder::readBigEndian<T>(m_data + pos)
                        : byteorder::readLittleEndian<T>(m_data + pos);
        return sizeof(T);
    }
}

template <typename T> unsigned decoder_t::size(unsigned pos) const
{
    static_assert(std::is_same_v<T, std::string>, "only strings have a size of their own");
    return stringSize(pos, true);
}

template <typename T> unsigned decoder_t::sizeLE(unsigned pos) const
{
    static_assert(std::is_same_v<T, std::string>, "only strings have a size of their own");
    return stringSize(pos, false);
}

template <typename T> T decoder_t::decode(unsigned pos) const
{
    T value{};
    read(pos, value, true);
    return value;
}

template <typename T> T decoder_t::decodeLE(unsigned pos) const
{
    T value{};
    read(pos, value, false);
    return value;
}

} // namespace zorvcommon
