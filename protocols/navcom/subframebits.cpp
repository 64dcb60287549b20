/*
 * Extracts bit fields from a packed 24-byte subframe, most significant bit first; the signed
 * reader extends the sign of the unsigned result.
 */
#include "protocols/navcom/subframebits.h"

namespace nct2000d
{

namespace
{
constexpr unsigned SUBFRAME_BITS = 8 * 24;
}

std::uint32_t subframe_bits(const unsigned char *words, unsigned position, unsigned width)
{
    // Comparing width with the bits left avoids a sum that could wrap; position is already below
    // 192 there.
    if (words == nullptr || width == 0 || width > 32 || position >= SUBFRAME_BITS ||
        width > SUBFRAME_BITS - position)
        return 0;
    std::uint32_t value = 0;
    for (unsigned i = 0; i < width; ++i) {
        const unsigned bitIndex = position + i;
        const unsigned bitValue = (words[bitIndex / 8] >> (7 - bitIndex % 8)) & 1u;
        value = (value << 1) | bitValue;
    }
    return value;
}

std::int32_t subframe_signed_bits(const unsigned char *words, unsigned position, unsigned width)
{
    const std::uint32_t raw = subframe_bits(words, position, width);
    if (width == 0 || width >= 32)
        return static_cast<std::int32_t>(raw);
    const std::uint32_t signBit = 1u << (width - 1);
    // With width 8, a raw 0xFE has its sign bit set and becomes 254 - 256 = -2.
    if (raw & signBit)
        return static_cast<std::int32_t>(static_cast<std::int64_t>(raw) -
                                         (static_cast<std::int64_t>(1) << width));
    return static_cast<std::int32_t>(raw);
}

} // namespace nct2000d
