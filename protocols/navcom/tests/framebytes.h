#pragma once

// Builds test frames: header, payload, XOR checksum and ETX.
#include "protocols/navcom/msg.h"
#include "protocols/navcom/msgbuilder.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace nct2000d::test
{

inline std::vector<unsigned char> frame(unsigned char id, std::vector<unsigned char> payload)
{
    const unsigned length = static_cast<unsigned>(payload.size()) + 4;
    std::vector<unsigned char> bytes{0x02,
                                     0x99,
                                     0x66,
                                     id,
                                     static_cast<unsigned char>(length & 0xFF),
                                     static_cast<unsigned char>(length >> 8)};
    bytes.insert(bytes.end(), payload.begin(), payload.end());
    unsigned char sum = 0;
    for (std::size_t i = 3; i < bytes.size(); ++i)
        sum ^= bytes[i];
    bytes.push_back(sum);
    bytes.push_back(0x03);
    return bytes;
}

// A frame whose payload is `size - 8` zero bytes with the given ones set at
// frame offsets.
inline std::vector<unsigned char> frame_of_size(unsigned char id, unsigned size,
                                                std::vector<std::pair<unsigned, unsigned char>> at = {})
{
    std::vector<unsigned char> payload(size - 8, 0);
    for (auto [offset, value] : at)
        payload.at(offset - 6) = value;
    return frame(id, payload);
}

inline msg_t decoded(const std::vector<unsigned char> &bytes)
{
    msg_t m;
    m.decode(bytes.data(), static_cast<unsigned>(bytes.size()));
    return m;
}

// Owns the bytes a decoded frame points into.
struct held_frame {
    explicit held_frame(std::vector<unsigned char> frameBytes) : bytes(std::move(frameBytes))
    {
        msg.decode(bytes.data(), static_cast<unsigned>(bytes.size()));
    }
    held_frame(const held_frame &) = delete;
    held_frame &operator=(const held_frame &) = delete;

    std::vector<unsigned char> bytes;
    msg_t msg;
};

// The frame a builder writes into a buffer large enough for any frame.
inline std::vector<unsigned char> built(msg_builder_t &builder)
{
    std::vector<unsigned char> out(msg_builder_t::MAX_FRAME_SIZE);
    out.resize(builder.build(out.data(), static_cast<unsigned>(out.size())));
    return out;
}

} // namespace nct2000d::test
