/*
 * Converts between six-bit armour characters and packed bytes, most significant bit first. The
 * init methods replace the bit count and the bytes together; encode reads them back through
 * extract in groups of six, so that its characters and fill bits can go into initNMEA again.
 */
#include "protocols/nmea/encapsulated.h"

#include <cstdint>

namespace zorvnmea
{

namespace
{

unsigned bytesFor(std::uint64_t bits)
{
    return static_cast<unsigned>((bits + 7) / 8);
}

unsigned char sixBitValue(char c)
{
    unsigned char value = static_cast<unsigned char>(static_cast<unsigned char>(c) - 48);
    // Closes the gap in the alphabet: 'W' (87) gives 39, while the next character used, '`' (96),
    // gives 48 and drops to 40.
    if (value >= 40)
        value = static_cast<unsigned char>(value - 8);
    return value & 0x3F;
}

char armourCharacter(unsigned value)
{
    return static_cast<char>(value < 40 ? value + 48 : value + 56);
}

} // namespace

void encapsulated_t::initNMEA(const char *chars, unsigned length, unsigned fillBits)
{
    if (!chars)
        length = 0;
    // Worked out in 64 bits, and fill bits beyond the characters' bits give
    // nothing rather than wrapping to billions of bits.
    const std::uint64_t available = std::uint64_t(length) * 6;
    std::uint64_t bits = fillBits > available ? 0 : available - fillBits;
    // The cap is a whole number of bytes, 4294967288 bits, so the count fits the 32-bit m_bits.
    if (bits > UINT32_MAX)
        bits = UINT32_MAX - UINT32_MAX % 8;
    m_bits = static_cast<unsigned>(bits);
    m_bytes.assign(bytesFor(bits), 0);
    std::uint64_t bit = 0;
    for (unsigned i = 0; i < length && bit < bits; ++i) {
        const unsigned char value = sixBitValue(chars[i]);
        for (int b = 5; b >= 0 && bit < bits; --b, ++bit)
            if (value & (1u << b))
                m_bytes[bit / 8] |= static_cast<unsigned char>(0x80u >> (bit % 8));
    }
}

void encapsulated_t::initNMEA(std::string &chars, unsigned fillBits)
{
    initNMEA(chars.data(), static_cast<unsigned>(chars.size()), fillBits);
}

void encapsulated_t::initBinary(const unsigned char *data, unsigned bits)
{
    if (!data)
        bits = 0;
    m_bits = bits;
    m_bytes.assign(data, data + bytesFor(bits));
}

void encapsulated_t::initBinary(const std::string &data, unsigned bits)
{
    m_bits = bits;
    m_bytes.assign(data.begin(), data.end());
}

void encapsulated_t::encode(std::string &chars, unsigned &fillBits) const
{
    chars.clear();
    fillBits = 0;
    if (m_bits == 0)
        return;
    const unsigned count = static_cast<unsigned>((std::uint64_t(m_bits) + 5) / 6);
    chars.reserve(count);
    for (unsigned i = 0; i < count; ++i) {
        // The last group reads zeros past the bit count: its padding.
        unsigned value = extract(i * 6, 6);
        // With 8 bits stored, the second group ends at bit 12, so its low 4 bits are padding. They
        // are cleared because bytes given to initBinary may have bits set past the count.
        if (std::uint64_t(i) * 6 + 6 > m_bits) {
            const unsigned padding = static_cast<unsigned>(std::uint64_t(i) * 6 + 6 - m_bits);
            value &= ~((1u << padding) - 1);
        }
        chars.push_back(armourCharacter(value));
    }
    fillBits = m_bits % 6 == 0 ? 0 : 6 - m_bits % 6;
}

unsigned encapsulated_t::extract(unsigned first, unsigned count) const
{
    std::uint64_t accumulator = 0;
    const std::uint64_t last = std::uint64_t(first) + count; // one past
    const std::uint64_t firstByte = first / 8;
    const std::uint64_t endByte = (last + 7) / 8;
    // Gathers each byte the range touches; 32 bits span at most five bytes, which fit the
    // accumulator. For first 6 and count 6, bytes 0 and 1 are read, then shifted right by 16 - 12
    // = 4 and masked to six bits.
    for (std::uint64_t byte = firstByte; byte < endByte; ++byte)
        accumulator = (accumulator << 8) | (byte < m_bytes.size() ? m_bytes[byte] : 0);
    accumulator >>= endByte * 8 - last;
    return static_cast<unsigned>(accumulator & ((std::uint64_t(1) << count) - 1));
}

} // namespace zorvnmea
