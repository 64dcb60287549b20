#pragma once

#include <cstdint>
#include <string>

namespace yorra_test {

// CRC-16/XMODEM (polynomial 0x1021, initial value 0), computed bit by bit.
std::uint16_t crc16(const std::string &bytes);

// The header of a binary block: GPS week, time of week in milliseconds, and
// the byte holding the time quality (low nibble) and message version (high nibble).
struct binaryHeader_t
{
    std::uint16_t gpsWeek = 0;
    std::uint32_t timeOfWeekMs = 0;
    std::uint8_t timeQuality = 0;
    std::uint8_t version = 0;
};

// A binary block: its length (header included), the header and the payload.
std::string binaryBlock(const binaryHeader_t &header, const std::string &payload);

// "[NAME]", the body, "*" and the CRC of the body in four upper-case
// hexadecimal digits (when withCrc), CR LF.
std::string textFrame(const std::string &name, const std::string &body, bool withCrc = true);
// "[NAME]", the block as given (its length field included), "*", the CRC of
// the block, CR LF. For frames whose block is deliberately malformed.
std::string blockFrame(const std::string &name, const std::string &block);
// A binary frame of a well-formed block.
std::string binaryFrame(const std::string &name, const binaryHeader_t &header,
                        const std::string &payload);
// "$", the sentence (address and fields, without "$"), "*", the XOR checksum
// in two upper-case hexadecimal digits, CR LF.
std::string nmeaSentence(const std::string &sentence);

// Collects the items of a receiver recording in stream order.
class recordingWriter_t
{
public:
    recordingWriter_t &textFrame(const std::string &name, const std::string &body,
                                 bool withCrc = true);
    recordingWriter_t &binaryFrame(const std::string &name, const binaryHeader_t &header,
                                   const std::string &payload);
    recordingWriter_t &nmea(const std::string &sentence);
    // The text followed by CR LF (NTRIP caster lines, antenna names).
    recordingWriter_t &line(const std::string &text);
    // Bytes as given (garbage, damaged frames).
    recordingWriter_t &raw(const std::string &bytes);

    const std::string &bytes() const { return bytes_; }
    // Writes the recording to a file; false when it cannot be written.
    bool save(const std::string &path) const;

private:
    std::string bytes_;
};

} // namespace yorra_test
