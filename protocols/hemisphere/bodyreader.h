#pragma once

#include "protocols/hemisphere/devicebinarymsg.h"

#include <cstdint>
#include <cstring>

namespace hemisphere
{

// Reads little-endian numbers from a frame body, byte by byte. A field that
// does not lie wholly inside the body reads 0, so that a view of a short or
// damaged unit never reads outside it.
class bodyReader_t
{
public:
    bodyReader_t(const unsigned char *body, unsigned size) : body_(body), size_(body ? size : 0) {}
    // The body of a binary unit: from its data + 8 to 4 bytes before its end.
    explicit bodyReader_t(const deviceBinaryMsg_t &unit) : bodyReader_t(unit.body(), unit.bodySize()) {}

    std::uint8_t u8(unsigned offset) const { return static_cast<std::uint8_t>(read(offset, 1)); }
    std::uint16_t u16(unsigned offset) const { return static_cast<std::uint16_t>(read(offset, 2)); }
    std::uint32_t u32(unsigned offset) const { return static_cast<std::uint32_t>(read(offset, 4)); }
    std::uint64_t u64(unsigned offset) const { return read(offset, 8); }

    float f32(unsigned offset) const
    {
        const std::uint32_t bits = u32(offset);
        float value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }

    double f64(unsigned offset) const
    {
        const std::uint64_t bits = u64(offset);
        double value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }

private:
    std::uint64_t read(unsigned offset, unsigned width) const
    {
        if (offset > size_ || width > size_ - offset)
            return 0;
        std::uint64_t value = 0;
        for (unsigned i = width; i-- > 0;)
            value = (value << 8) | body_[offset + i];
        return value;
    }

    const unsigned char *body_;
    unsigned size_;
};

// Angles are sent in degrees. Multiplying by pi before dividing by 180 keeps
// whole angles exact to the last bit (90 degrees is exactly pi / 2).
inline double degreesToRadians(double degrees)
{
    return degrees * 3.141592653589793 / 180.0;
}

} // namespace hemisphere
