#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace yorra_test {

// Appends integers and floats to a byte string: little-endian as in the
// receiver's binary blocks, big-endian (be_) as in GPS navigation pages.
class byteWriter_t
{
public:
    byteWriter_t &u8(std::uint8_t value);
    byteWriter_t &u16(std::uint16_t value);
    byteWriter_t &s16(std::int16_t value);
    byteWriter_t &s24(std::int32_t value);
    byteWriter_t &u32(std::uint32_t value);
    byteWriter_t &s32(std::int32_t value);
    byteWriter_t &f32(float value);
    byteWriter_t &f64(double value);
    byteWriter_t &be_u16(std::uint16_t value);
    byteWriter_t &be_u24(std::uint32_t value);
    byteWriter_t &bytes(const std::string &value);
    byteWriter_t &zeros(std::size_t count);

    const std::string &data() const { return data_; }
    std::size_t size() const { return data_.size(); }

private:
    byteWriter_t &littleEndian(std::uint64_t value, int size);

    std::string data_;
};

} // namespace yorra_test
