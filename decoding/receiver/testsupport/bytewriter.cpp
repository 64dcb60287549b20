/*
 * Appends numbers to a growing byte string by shifting and masking, so the output does not depend
 * on the host's byte order. Calls return the writer itself and can be chained, and their order is
 * the order of the bytes.
 */
#include "decoding/receiver/testsupport/bytewriter.h"

#include <cstring>

namespace yorra_test {

byteWriter_t &byteWriter_t::littleEndian(std::uint64_t value, int size)
{
    for (int i = 0; i < size; ++i)
        data_.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    return *this;
}

byteWriter_t &byteWriter_t::u8(std::uint8_t value) { return littleEndian(value, 1); }
byteWriter_t &byteWriter_t::u16(std::uint16_t value) { return littleEndian(value, 2); }
byteWriter_t &byteWriter_t::s16(std::int16_t value) { return littleEndian(static_cast<std::uint16_t>(value), 2); }
// Keeps the low three bytes in two's complement, so -8388608 becomes 00 00 80; values outside 24
// bits lose their top byte.
byteWriter_t &byteWriter_t::s24(std::int32_t value) { return littleEndian(static_cast<std::uint32_t>(value), 3); }
byteWriter_t &byteWriter_t::u32(std::uint32_t value) { return littleEndian(value, 4); }
byteWriter_t &byteWriter_t::s32(std::int32_t value) { return littleEndian(static_cast<std::uint32_t>(value), 4); }

byteWriter_t &byteWriter_t::f32(float value)
{
    std::uint32_t bits;
    // Copies the bit pattern, as a cast would convert the value instead.
    std::memcpy(&bits, &value, sizeof bits);
    return littleEndian(bits, 4);
}

byteWriter_t &byteWriter_t::f64(double value)
{
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return littleEndian(bits, 8);
}

byteWriter_t &byteWriter_t::be_u16(std::uint16_t value)
{
    data_.push_back(static_cast<char>(value >> 8));
    data_.push_back(static_cast<char>(value & 0xFF));
    return *this;
}

byteWriter_t &byteWriter_t::be_u24(std::uint32_t value)
{
    // Bits above the low 24 are dropped; 0xA10000 gives A1 00 00.
    data_.push_back(static_cast<char>((value >> 16) & 0xFF));
    data_.push_back(static_cast<char>((value >> 8) & 0xFF));
    data_.push_back(static_cast<char>(value & 0xFF));
    return *this;
}

byteWriter_t &byteWriter_t::bytes(const std::string &value)
{
    data_ += value;
    return *this;
}

byteWriter_t &byteWriter_t::zeros(std::size_t count)
{
    data_.append(count, '\0');
    return *this;
}

} // namespace yorra_test
