#pragma once

#include "decoding/receiver/msgbuilder.h"

#include <cstdint>
#include <string>

namespace yorra
{

// The binary commands that load firmware and web pages, block by block. Each
// frame carries its CRC. A load command can leave its data in place: the
// caller writes the data into its output buffer at load_data_offset() and then
// builds, and the frame carries that data with the right CRC.

// BOOTLOADB and BOOTLOADPIOB: command code, pass, data count, a value (an
// address, a ping code or a baud rate) and the data.
class build_bootload_block_t : public msg_builder_t
{
public:
    void set_baud(std::uint32_t rate) { setBlock(CMD_BAUD, 0, 0, rate); }
    // The second argument travels as four little-endian data bytes.
    void set_setup(std::uint32_t first, std::uint32_t second);
    // The count bytes of data are left in place at load_data_offset().
    void set_load_data(std::uint8_t pass, std::uint16_t count, std::uint32_t address);
    void set_check_crc() { setBlock(CMD_CHECK_CRC, 0, 0, 0); }
    void set_prog() { setBlock(CMD_PROG, 0, 0, 0); }
    void set_reset() { setBlock(CMD_RESET, 0, 0, 0); }

protected:
    enum command_t : std::uint8_t {
        CMD_NONE = 0,
        CMD_PING = 1,
        CMD_BAUD = 3,
        CMD_SETUP = 5,
        CMD_LOAD_DATA = 7,
        CMD_CHECK_CRC = 9,
        CMD_PROG = 11,
        CMD_RESET = 17,
    };

    build_bootload_block_t(msg_id_t id, msg_builder_client_t *client) : msg_builder_t(id, true, client) {}

    void setBlock(command_t command, std::uint8_t pass, std::uint16_t count, std::uint32_t value);
    void build_contents() override;

private:
    std::uint8_t command_ = CMD_NONE;
    std::uint8_t pass_ = 0;
    std::uint16_t count_ = 0;
    std::uint32_t value_ = 0;
    // The setup word is the builder's own data; a copy writes its own.
    bool setupData_ = false;
    std::uint32_t setupWord_ = 0;
};

class build_bootload_b_t : public build_bootload_block_t
{
public:
    explicit build_bootload_b_t(msg_builder_client_t *client = nullptr);

    void set_ping_cmd(std::uint32_t code) { setBlock(CMD_PING, 0, 0, code); }
    // Where the data of a load command begins in the output buffer.
    static unsigned load_data_offset();
};

class build_bootload_pio_b_t : public build_bootload_block_t
{
public:
    explicit build_bootload_pio_b_t(msg_builder_client_t *client = nullptr);

    void set_ping_cmd() { setBlock(CMD_PING, 0, 0, 0); }
    static unsigned load_data_offset();
};

// WEBLOADB: command code, a value (the data count) and the data.
class build_web_load_b_t : public msg_builder_t
{
public:
    explicit build_web_load_b_t(msg_builder_client_t *client = nullptr);

#if QUELT_RECEIVER_MODEL_BREVON_ONLY
    // Brevon's block carries the value in 16 bits, then four zero bytes.
    using block_value_t = std::uint16_t;
#else
    using block_value_t = std::uint32_t;
#endif

    void set_ping_cmd();
    // The text travels with its terminating zero byte; the builder keeps its
    // own copy.
    void set_setup(block_value_t value, const std::string &text);
    // count bytes from data, which must stay in place and unchanged until the
    // build; with null data the bytes are left in place at load_data_offset().
    void set_load(block_value_t count, const unsigned char *data);
    void set_check_crc(std::uint16_t crc);
    void set_write();

    static unsigned load_data_offset();

protected:
    void build_contents() override;

private:
    enum command_t : std::uint8_t {
        CMD_NONE = 0,
        CMD_PING = 1,
        CMD_SETUP = 3,
        CMD_LOAD = 5,
        CMD_CHECK_CRC = 7,
        CMD_WRITE = 9,
    };
    // Where the data of a command comes from.
    enum data_t { NO_DATA, CALLER_DATA, SETUP_TEXT, CRC_WORD };

    void setBlock(command_t command, std::uint32_t value, data_t data, std::uint32_t length);

    std::uint8_t command_ = CMD_NONE;
    std::uint32_t value_ = 0;
    data_t data_ = NO_DATA;
    const unsigned char *callerData_ = nullptr;
    std::uint32_t dataLength_ = 0;
    std::string setupText_;
    std::uint16_t crcWord_ = 0;
};

} // namespace yorra
