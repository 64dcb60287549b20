/*
 * Decodes the multi-byte fields of the upload blocks from the block body and extracts the error
 * text of a WEBLOADB answer. The numeric getters check no length, so is_valid must hold first.
 */
#include "decoding/receiver/binarymessages_upload.h"

#include "decoding/receiver/bytereader.h"

#include <cstring>

namespace yorra
{

YORRA_DEFINE_MESSAGE(msg_bootload_b_t, MSG_ID_BOOTLOADB, "BOOTLOADB", true);
YORRA_DEFINE_MESSAGE(msg_bootload_pio_b_t, MSG_ID_BOOTLOADPIOB, "BOOTLOADPIOB", true);
YORRA_DEFINE_MESSAGE(msg_web_load_b_t, MSG_ID_WEBLOADB, "WEBLOADB", true);

std::uint16_t bootload_block_t::count() const
{
    return read_u16(body() + 4);
}

std::uint32_t bootload_block_t::address() const
{
    return read_u32(body() + 6);
}

#if !QUELT_RECEIVER_MODEL_BREVON_ONLY
std::uint32_t msg_web_load_b_t::count() const
{
    return read_u32(body() + 4);
}

std::uint32_t msg_web_load_b_t::address() const
{
    return read_u32(body() + 8);
}
#endif

std::string msg_web_load_b_t::error_msg() const
{
    // Tested before payload_len(), whose unsigned subtraction would wrap for a block shorter than
    // DATA_OFFSET.
    if (!data() || body_len() <= DATA_OFFSET)
        return std::string();
    const char *text = reinterpret_cast<const char *>(payload());
    const void *end = std::memchr(text, 0, payload_len());
    if (!end)
        return std::string();
    return std::string(text, static_cast<const char *>(end));
}

} // namespace yorra
