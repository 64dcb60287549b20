/*
 * Builds the binary frames that carry firmware and web pages in blocks. Each setter describes one
 * whole command through setBlock(), which also drops the data source of the command before it, and
 * build_contents() then writes the header fields and the data between bin_init() and bin_finish().
 * Data comes from the builder, from the caller's memory, or from bytes already lying in the output
 * buffer, which are skipped over.
 */
#include "decoding/receiver/commandbuilders_upload.h"

#include "decoding/receiver/binarymessages_upload.h"

namespace yorra
{

namespace
{

// "[", the name, "]" and the fields of the block before its data.
unsigned dataOffset(const std::string &name, unsigned fieldsBeforeData)
{
    // The 2 counts the brackets. A name of 9 characters and 8 bytes of fields put the data at 9 +
    // 2 + 8 = 19.
    return static_cast<unsigned>(name.size()) + 2 + fieldsBeforeData;
}

} // namespace

// BOOTLOADB and BOOTLOADPIOB

void build_bootload_block_t::setBlock(command_t command, std::uint8_t pass, std::uint16_t count,
                                      std::uint32_t value)
{
    command_ = command;
    pass_ = pass;
    count_ = count;
    value_ = value;
    setupData_ = false;
}

void build_bootload_block_t::set_setup(std::uint32_t first, std::uint32_t second)
{
    setBlock(CMD_SETUP, 0, sizeof(setupWord_), first);
    // Must follow setBlock(), which clears this flag. The count given there, sizeof(setupWord_) =
    // 4, matches the four bytes that the build writes for the word.
    setupData_ = true;
    setupWord_ = second;
}

void build_bootload_block_t::set_load_data(std::uint8_t pass, std::uint16_t count, std::uint32_t address)
{
    setBlock(CMD_LOAD_DATA, pass, count, address);
}

void build_bootload_block_t::build_contents()
{
    bin_init();
    encode_u8(command_);
    encode_u8(pass_);
    encode_u16(count_);
    encode_u32(value_);
    // The setup word is tested first because its count is also above zero. For a load command the
    // count bytes are skipped, not written, so the caller must have put them at load_data_offset()
    // before the build.
    if (setupData_)
        encode_u32(setupWord_);
    else if (count_ > 0)
        skip(count_);
    bin_finish();
}

build_bootload_b_t::build_bootload_b_t(msg_builder_client_t *client)
    : build_bootload_block_t(MSG_ID_BOOTLOADB, client)
{
}

unsigned build_bootload_b_t::load_data_offset()
{
    return dataOffset(msg_bootload_b_t::msg_name, bootload_block_t::DATA_OFFSET);
}

build_bootload_pio_b_t::build_bootload_pio_b_t(msg_builder_client_t *client)
    : build_bootload_block_t(MSG_ID_BOOTLOADPIOB, client)
{
}

unsigned build_bootload_pio_b_t::load_data_offset()
{
    return dataOffset(msg_bootload_pio_b_t::msg_name, bootload_block_t::DATA_OFFSET);
}

// WEBLOADB

build_web_load_b_t::build_web_load_b_t(msg_builder_client_t *client)
    : msg_builder_t(MSG_ID_WEBLOADB, true, client)
{
}

void build_web_load_b_t::setBlock(command_t command, std::uint32_t value, data_t data, std::uint32_t length)
{
    command_ = command;
    value_ = value;
    data_ = data;
    dataLength_ = length;
    // Forgets the pointer of an earlier load, so set_load() has to store its own after this call.
    callerData_ = nullptr;
}

void build_web_load_b_t::set_ping_cmd()
{
    setBlock(CMD_PING, 0, NO_DATA, 0);
}

void build_web_load_b_t::set_setup(block_value_t value, const std::string &text)
{
    setupText_ = text;
    // One more than the text for the zero byte: "abc" gives a length of 4. The value field is the
    // caller's and is not derived from the text.
    setBlock(CMD_SETUP, value, SETUP_TEXT, static_cast<std::uint32_t>(text.size()) + 1);
}

void build_web_load_b_t::set_load(block_value_t count, const unsigned char *data)
{
    setBlock(CMD_LOAD, count, CALLER_DATA, count);
    callerData_ = data;
}

void build_web_load_b_t::set_check_crc(std::uint16_t crc)
{
    setBlock(CMD_CHECK_CRC, 0, CRC_WORD, sizeof(crcWord_));
    crcWord_ = crc;
}

void build_web_load_b_t::set_write()
{
    setBlock(CMD_WRITE, 0, NO_DATA, 0);
}

unsigned build_web_load_b_t::load_data_offset()
{
    return dataOffset(msg_web_load_b_t::msg_name, msg_web_load_b_t::DATA_OFFSET);
}

void build_web_load_b_t::build_contents()
{
    bin_init();
    encode_u8(command_);
    encode_u8(0);
#if QUELT_RECEIVER_MODEL_BREVON_ONLY
    // The narrowing loses nothing, since the setters take a 16 bit block_value_t in this build or
    // pass 0.
    encode_u16(static_cast<std::uint16_t>(value_));
#else
    encode_u32(value_);
#endif
    encode_u32(0);
    switch (data_) {
    case NO_DATA:
        break;
    case CALLER_DATA:
        // Null is a valid choice here and means that the caller has placed dataLength_ bytes in
        // the output buffer already.
        if (callerData_)
            encode(callerData_, dataLength_);
        else
            skip(dataLength_);
        break;
    case SETUP_TEXT:
        // c_str() ends in the zero byte the receiver expects.
        encode(setupText_.c_str(), dataLength_);
        break;
    case CRC_WORD:
        encode_u16(crcWord_);
        break;
    }
    bin_finish();
}

} // namespace yorra
