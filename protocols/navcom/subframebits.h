#pragma once

#include <cstdint>

namespace nct2000d
{

// Reads a field of a GPS navigation-message subframe stored as words 3 to 10
// with 24 data bits each (parity removed), most significant byte first. The
// words are packed back to back, so a field split over two words (MSBs at the
// end of one, LSBs in the next) is one run of bits. `position` counts from
// the first bit of word 3; a null `words` reads 0.
std::uint32_t subframe_bits(const unsigned char *words, unsigned position, unsigned width);
std::int32_t subframe_signed_bits(const unsigned char *words, unsigned position, unsigned width);

// The bit position of `bit` (1 to 24) of word `word` (3 to 10).
constexpr unsigned subframe_position(unsigned word, unsigned bit)
{
    return (word - 3) * 24 + (bit - 1);
}

} // namespace nct2000d
