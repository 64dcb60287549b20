/*
 * Makes diagnostic frames for the tests, with a CRC of its own. A frame object holds an id and a
 * zeroed body; chained setters store values at offsets counted from the start of the whole frame,
 * and bytes() then adds header, CRC and line end. The wider setters all end in u8(), whose bounds
 * check covers them.
 */
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace starfire_test
{

using bytes_t = std::vector<unsigned char>;

inline bytes_t bytesOf(const std::string &text)
{
    return bytes_t(text.begin(), text.end());
}

// CRC-16/CCITT-FALSE worked out bit by bit, independent of the library's table.
inline unsigned bitwiseCrc(const unsigned char *bytes, size_t count)
{
    unsigned crc = 0xFFFF;
    for (size_t i = 0; i < count; ++i) {
        crc ^= unsigned(bytes[i]) << 8;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x8000) ? ((crc << 1) ^ 0x1021) & 0xFFFF : (crc << 1) & 0xFFFF;
    }
    return crc;
}

// A "$x" frame of a given id and total length, its body zero until fields are put in.
class diagFrame_t
{
public:
    // Ten bytes are framing: six before the body, two of CRC, CR and LF. A smaller length gives an
    // empty body.
    diagFrame_t(unsigned id, unsigned length) : id_(id), body_(length >= 10 ? length - 10 : 0, 0) {}

    diagFrame_t &u8(unsigned offset, unsigned value)
    {
        // The body starts at frame offset 6. A smaller offset wraps to a huge index, so at()
        // throws there too.
        body_.at(offset - 6) = static_cast<unsigned char>(value);
        return *this;
    }
    diagFrame_t &u16(unsigned offset, unsigned value)
    {
        return u8(offset, value & 0xFF).u8(offset + 1, value >> 8);
    }
    diagFrame_t &u32(unsigned offset, uint32_t value)
    {
        return u16(offset, value & 0xFFFF).u16(offset + 2, value >> 16);
    }
    // Floating-point values go most significant 16-bit word first.
    diagFrame_t &f32(unsigned offset, float value)
    {
        uint32_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        return u16(offset, bits >> 16).u16(offset + 2, bits & 0xFFFF);
    }
    diagFrame_t &f64(unsigned offset, double value)
    {
        uint64_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        // Word 0 is bits 48 to 63; u16() still puts each word's low byte first.
        for (unsigned word = 0; word < 4; ++word)
            u16(offset + 2 * word, (bits >> (48 - 16 * word)) & 0xFFFF);
        return *this;
    }
    diagFrame_t &text(unsigned offset, const std::string &text)
    {
        for (size_t i = 0; i < text.size(); ++i)
            u8(offset + unsigned(i), static_cast<unsigned char>(text[i]));
        return *this;
    }

    bytes_t bytes() const
    {
        bytes_t frame = {
            '$', 'x', static_cast<unsigned char>(id_), static_cast<unsigned char>(body_.size() + 10),
            'x', '$'};
        frame.insert(frame.end(), body_.begin(), body_.end());
        // Covers header and body, so it must be computed before the trailer is appended.
        const unsigned crc = bitwiseCrc(frame.data(), frame.size());
        frame.push_back(crc & 0xFF);
        frame.push_back(crc >> 8);
        frame.push_back('\r');
        frame.push_back('\n');
        return frame;
    }

private:
    unsigned id_;
    bytes_t body_;
};

} // namespace starfire_test
