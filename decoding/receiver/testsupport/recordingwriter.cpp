/*
 * Assembles a receiver recording in memory from text frames, binary frames, NMEA sentences and raw
 * bytes, then saves it to a file. The free functions each build one complete item; binaryFrame()
 * chains binaryBlock() and blockFrame(), so the CRC is computed over the finished block. The
 * recordingWriter_t methods append such items to one string and return the object, so calls can be
 * chained and their order is the stream order.
 */
#include "decoding/receiver/testsupport/recordingwriter.h"

#include "decoding/receiver/testsupport/bytewriter.h"

#include <cstdio>
#include <fstream>

namespace yorra_test {

namespace {

constexpr unsigned BINARY_HEADER_LEN = 9;

// The digits are a minimum width, padded with zeros: hex(10, 4) gives "000A". The buffer holds
// seven digits and the terminator; the callers pass at most 16 bits.
std::string hex(unsigned value, int digits)
{
    char text[8];
    std::snprintf(text, sizeof text, "%0*X", digits, value);
    return text;
}

// The checksum covers the body alone; the bracketed name is not part of it.
std::string crcTrailer(const std::string &body)
{
    return "*" + hex(crc16(body), 4);
}

} // namespace

std::uint16_t crc16(const std::string &bytes)
{
    std::uint16_t crc = 0;
    for (unsigned char byte : bytes) {
        // The byte enters at the top of the register because the bits are processed from the
        // highest down. The casts drop whatever is shifted past bit 15.
        crc ^= static_cast<std::uint16_t>(byte << 8);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x8000) ? static_cast<std::uint16_t>((crc << 1) ^ 0x1021)
                                 : static_cast<std::uint16_t>(crc << 1);
    }
    return crc;
}

std::string binaryBlock(const binaryHeader_t &header, const std::string &payload)
{
    byteWriter_t block;
    // The length counts itself: 2 + 2 + 4 + 1 header bytes plus the payload, so a 10-byte payload
    // gives 19. Being 16 bits wide, it wraps for payloads above 65526 bytes.
    block.u16(static_cast<std::uint16_t>(BINARY_HEADER_LEN + payload.size()))
        .u16(header.gpsWeek)
        .u32(header.timeOfWeekMs)
        .u8(static_cast<std::uint8_t>((header.version << 4) | (header.timeQuality & 0x0F)))
        .bytes(payload);
    return block.data();
}

std::string textFrame(const std::string &name, const std::string &body, bool withCrc)
{
    return "[" + name + "]" + body + (withCrc ? crcTrailer(body) : std::string()) + "\r\n";
}

std::string blockFrame(const std::string &name, const std::string &block)
{
    return "[" + name + "]" + block + crcTrailer(block) + "\r\n";
}

std::string binaryFrame(const std::string &name, const binaryHeader_t &header,
                        const std::string &payload)
{
    return blockFrame(name, binaryBlock(header, payload));
}

std::string nmeaSentence(const std::string &sentence)
{
    unsigned checksum = 0;
    // Reading the characters as unsigned keeps the checksum within 8 bits; a sign-extended byte
    // would print more than two digits.
    for (unsigned char c : sentence)
        checksum ^= c;
    return "$" + sentence + "*" + hex(checksum, 2) + "\r\n";
}

recordingWriter_t &recordingWriter_t::textFrame(const std::string &name, const std::string &body,
                                                bool withCrc)
{
    // The qualifier is needed because the method hides the free function of the same name.
    bytes_ += yorra_test::textFrame(name, body, withCrc);
    return *this;
}

recordingWriter_t &recordingWriter_t::binaryFrame(const std::string &name,
                                                  const binaryHeader_t &header,
                                                  const std::string &payload)
{
    bytes_ += yorra_test::binaryFrame(name, header, payload);
    return *this;
}

recordingWriter_t &recordingWriter_t::nmea(const std::string &sentence)
{
    bytes_ += nmeaSentence(sentence);
    return *this;
}

recordingWriter_t &recordingWriter_t::line(const std::string &text)
{
    bytes_ += text + "\r\n";
    return *this;
}

recordingWriter_t &recordingWriter_t::raw(const std::string &bytes)
{
    bytes_ += bytes;
    return *this;
}

bool recordingWriter_t::save(const std::string &path) const
{
    // Binary mode keeps CR LF and payload bytes free of newline translation, and an existing file
    // is replaced. If opening fails, the stream stays in a failed state and the result is false.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes_.data(), static_cast<std::streamsize>(bytes_.size()));
    return static_cast<bool>(out);
}

} // namespace yorra_test
