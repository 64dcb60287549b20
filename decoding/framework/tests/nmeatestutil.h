#pragma once

#include <cstdio>
#include <string>

namespace quelt_test
{

// The sentence `body` ("$GPGGA,...") with its checksum and CR LF appended.
inline std::string withChecksum(const std::string &body)
{
    unsigned char sum = 0;
    for (size_t i = 1; i < body.size(); ++i)
        sum ^= static_cast<unsigned char>(body[i]);
    char tail[8];
    std::snprintf(tail, sizeof tail, "*%02X\r\n", sum);
    return body + tail;
}

} // namespace quelt_test
