#pragma once

#include <string>
#include <vector>

namespace zorvnmea
{

// A binary payload and its six-bit armour (the payload text of AIS
// sentences). Bits are kept most significant first: bit k is in byte k / 8
// under mask 0x80 >> (k % 8).
class encapsulated_t
{
public:
    encapsulated_t() = default;
    encapsulated_t(const encapsulated_t &) = default;
    encapsulated_t &operator=(const encapsulated_t &) = default;
    virtual ~encapsulated_t() = default;

    // Decodes armoured characters; the last fillBits bits of the last
    // character are padding. Characters outside the alphabet are not refused
    // (their low six bits count). Fill bits beyond the characters' bits give
    // an empty payload.
    void initNMEA(const char *chars, unsigned length, unsigned fillBits);
    void initNMEA(std::string &chars, unsigned fillBits);
    // Takes the bytes that hold the given number of bits.
    void initBinary(const unsigned char *data, unsigned bits);
    // Takes the whole string as the bytes, with the given number of bits.
    void initBinary(const std::string &data, unsigned bits);

    // Armours the bits; fillBits is the padding of the last character.
    void encode(std::string &chars, unsigned &fillBits) const;

    const unsigned char *data() const { return m_bytes.data(); }
    unsigned size() const { return static_cast<unsigned>(m_bytes.size()); }
    unsigned numDataBits() const { return m_bits; }

private:
    // count bits (at most 32) from bit first, most significant first; bits
    // beyond the stored bytes read as 0.
    unsigned extract(unsigned first, unsigned count) const;

    unsigned m_bits = 0;
    std::vector<unsigned char> m_bytes;
};

} // namespace zorvnmea
