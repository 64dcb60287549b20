#pragma once

#include <cstdint>
#include <cstring>
#include <type_traits>

namespace zorvcommon
{

// The wire forms shared by the binary codecs: integers in two's complement,
// `float` and `double` as their IEEE 754 bit patterns, most significant byte
// first (big-endian) or least significant first (little-endian). Built with
// shifts, so the result does not depend on the host's byte order.
namespace byteorder
{

template <typename T> struct wireType {
    static_assert(std::is_arithmetic_v<T>, "only numbers have a fixed wire form");
    using type = std::conditional_t<
        sizeof(T) == 1, std::uint8_t,
        std::conditional_t<sizeof(T) == 2, std::uint16_t,
                           std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>>>;
};

template <typename T> inline typename wireType<T>::type toBits(T value)
{
    typename wireType<T>::type bits;
    static_assert(sizeof(bits) == sizeof(T), "no wire form of this width");
    std::memcpy(&bits, &value, sizeof(T));
    return bits;
}

template <typename T> inline T fromBits(typename wireType<T>::type bits)
{
    T value;
    std::memcpy(&value, &bits, sizeof(T));
    return value;
}

template <typename T> inline void writeBigEndian(unsigned char *out, T value)
{
    auto bits = toBits(value);
    for (unsigned i = sizeof(T); i-- > 0;) {
        out[i] = static_cast<unsigned char>(bits & 0xFFu);
        bits = static_cast<decltype(bits)>(bits >> 8);
    }
}

template <typename T> inline void writeLittleEndian(unsigned char *out, T value)
{
    auto bits = toBits(value);
    for (unsigned i = 0; i < sizeof(T); ++i) {
        out[i] = static_cast<unsigned char>(bits & 0xFFu);
        bits = static_cast<decltype(bits)>(bits >> 8);
    }
}

template <typename T> inline T readBigEndian(const unsigned char *in)
{
    typename wireType<T>::type bits = 0;
    for (unsigned i = 0; i < sizeof(T); ++i)
        bits = static_cast<decltype(bits)>((bits << 8) | in[i]);
    return fromBits<T>(bits);
}

template <typename T> inline T readLittleEndian(const unsigned char *in)
{
    typename wireType<T>::type bits = 0;
    for (unsigned i = sizeof(T); i-- > 0;)
        bits = static_cast<decltype(bits)>((bits << 8) | in[i]);
    return fromBits<T>(bits);
}

// The longest text a 16-bit length field can describe.
constexpr std::size_t maxStringLength = 0xFFFF;

} // namespace byteorder
} // namespace zorvcommon
