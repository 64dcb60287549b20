#pragma once

#include "decoding/receiver/binmsg.h"
#include "decoding/receiver/msgdecl.h"

#include <cstdint>
#include <string>

namespace yorra
{

// The firmware and web-page upload blocks, as the receiver acknowledges them.
// They have no time header: the getters read the block itself, whose length
// field the framing has already checked against the frame.

// BOOTLOADB and BOOTLOADPIOB: one block of a firmware image.
class bootload_block_t : public bin_msg_t
{
public:
    static constexpr unsigned DATA_OFFSET = 10;

    bootload_block_t() = default;
    bootload_block_t(const msg_t &msg) : bin_msg_t(msg) {}

    bool is_valid() const { return body_len() >= DATA_OFFSET; }
    std::uint8_t type() const { return body()[2]; }
    std::uint8_t pass() const { return body()[3]; }
    std::uint16_t count() const;
    std::uint32_t address() const;
    const unsigned char *payload() const { return body() + DATA_OFFSET; }
    unsigned payload_len() const { return body_len() - DATA_OFFSET; }
};

class msg_bootload_b_t : public bootload_block_t
{
    YORRA_MESSAGE(msg_bootload_b_t, bootload_block_t)
};

class msg_bootload_pio_b_t : public bootload_block_t
{
    YORRA_MESSAGE(msg_bootload_pio_b_t, bootload_block_t)
};

// WEBLOADB: one block of the web pages; the receiver's answer may carry an
// error text, ended by a zero byte, in its data.
#if QUELT_RECEIVER_MODEL_BREVON_ONLY
// Brevon's block has the firmware block's layout: a 16-bit count.
class msg_web_load_b_t : public bootload_block_t
{
    YORRA_MESSAGE(msg_web_load_b_t, bootload_block_t)

public:
    // The text before the first zero byte of the data; empty without data or
    // without a zero byte.
    std::string error_msg() const;
};
#else
class msg_web_load_b_t : public bin_msg_t
{
    YORRA_MESSAGE(msg_web_load_b_t, bin_msg_t)

public:
    static constexpr unsigned DATA_OFFSET = 12;

    bool is_valid() const { return body_len() >= DATA_OFFSET; }
    std::uint8_t type() const { return body()[2]; }
    std::uint8_t pass() const { return body()[3]; }
    std::uint32_t count() const;
    std::uint32_t address() const;
    const unsigned char *payload() const { return body() + DATA_OFFSET; }
    unsigned payload_len() const { return body_len() - DATA_OFFSET; }
    // The text before the first zero byte of the data; empty without data or
    // without a zero byte.
    std::string error_msg() const;
};
#endif

} // namespace yorra
