/*
 * Assembles integers from single bytes by shifting, so neither the host's byte order nor the
 * alignment of p matters. The signed and floating-point readers take their bits from the unsigned
 * ones. No reader checks a length: the caller must ensure that the full width is readable at p.
 */
#pragma once

#include "decoding/receiver/receivermodel.h"

#include <cstdint>
#include <cstring>

// Readers of the integers and floats of binary message blocks. The blocks are
// little-endian; the GPS navigation pages inside almanacs are big-endian, as
// the satellites transmit them.
namespace yorra
{

inline std::uint16_t read_u16(const unsigned char *p)
{
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

inline std::int16_t read_s16(const unsigned char *p)
{
    return static_cast<std::int16_t>(read_u16(p));
}

inline std::uint32_t read_u32(const unsigned char *p)
{
    // Each byte is widened before its shift; as a plain int, a top byte of 0x80 or more would be
    // shifted into the sign bit.
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

inline std::int32_t read_s32(const unsigned char *p)
{
    return static_cast<std::int32_t>(read_u32(p));
}

// A signed 24-bit integer, byte 0 lowest, byte 2 carrying the sign.
inline std::int32_t read_s24(const unsigned char *p)
{
    std::uint32_t value = static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
                          (static_cast<std::uint32_t>(p[2]) << 16);
    // Copies the sign, bit 23, into the top byte: FF FF FF becomes 0xFFFFFFFF, which is -1, while
    // FF FF 7F stays 8388607.
    if (value & 0x800000u)
        value |= 0xFF000000u;
    return static_cast<std::int32_t>(value);
}

inline std::uint64_t read_u64(const unsigned char *p)
{
    return static_cast<std::uint64_t>(read_u32(p)) | (static_cast<std::uint64_t>(read_u32(p + 4)) << 32);
}

inline float read_f32(const unsigned char *p)
{
    const std::uint32_t bits = read_u32(p);
    float value;
    // Copying the bits avoids the aliasing violation of a pointer cast.
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

inline double read_f64(const unsigned char *p)
{
    const std::uint64_t bits = read_u64(p);
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

inline std::uint16_t read_be_u16(const unsigned char *p)
{
    // Bytes 12 34 give 0x1234, where read_u16 gives 0x3412.
    return static_cast<std::uint16_t>((p[0] << 8) | p[1]);
}

inline std::int16_t read_be_s16(const unsigned char *p)
{
    return static_cast<std::int16_t>(read_be_u16(p));
}

inline std::uint32_t read_be_u24(const unsigned char *p)
{
    return (static_cast<std::uint32_t>(p[0]) << 16) | (static_cast<std::uint32_t>(p[1]) << 8) |
           static_cast<std::uint32_t>(p[2]);
}

inline std::int32_t read_be_s24(const unsigned char *p)
{
    std::uint32_t value = read_be_u24(p);
    // Sign extension as in read_s24, but the sign sits in byte 0: 80 00 00 gives -8388608.
    if (value & 0x800000u)
        value |= 0xFF000000u;
    return static_cast<std::int32_t>(value);
}

inline std::uint32_t read_be_u32(const unsigned char *p)
{
    return (static_cast<std::uint32_t>(p[0]) << 24) | read_be_u24(p + 1);
}

inline std::int32_t read_be_s32(const unsigned char *p)
{
    return static_cast<std::int32_t>(read_be_u32(p));
}

} // namespace yorra
