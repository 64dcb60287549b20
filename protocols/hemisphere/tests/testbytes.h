#pragma once

#include <cstddef>
#include <string>

namespace hemisphere_test
{

inline const unsigned char *bytesOf(const std::string &text)
{
    return reinterpret_cast<const unsigned char *>(text.data());
}

inline unsigned sizeOf(const std::string &text)
{
    return static_cast<unsigned>(text.size());
}

// The 64-byte frame of message 1 that every frame test starts from: a body
// of 52 zero bytes except the navigation-mode word 0x0085 at body byte 48,
// so the sum is 0x0085.
inline std::string navModeFrame()
{
    std::string frame("$BIN\x01\x00\x34\x00", 8);
    std::string body(52, '\0');
    body[48] = '\x85';
    return frame + body + std::string("\x85\x00\r\n", 4);
}

// A copy of `bytes` with one byte changed.
inline std::string withByte(std::string bytes, size_t index, char value)
{
    bytes[index] = value;
    return bytes;
}

// A copy of a frame with another body length in its length field.
inline std::string withLengthField(std::string frame, unsigned length)
{
    frame[6] = static_cast<char>(length & 0xFF);
    frame[7] = static_cast<char>(length >> 8);
    return frame;
}

} // namespace hemisphere_test
