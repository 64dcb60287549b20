/*
 * Decodes SFSTATUS1B in one of two layouts chosen at compile time: fixed fields for one satellite,
 * or a count followed by blocks and a closing hub id byte.
 */
#include "decoding/receiver/msg_sfstatus1b.h"

#include "decoding/receiver/bytereader.h"

namespace yorra
{

YORRA_DEFINE_MESSAGE(msg_sfstatus1b_t, MSG_ID_SFSTATUS1B, "SFSTATUS1B", true);

#if QUELT_RECEIVER_MODEL_BREVON_ONLY
std::uint32_t msg_sfstatus1b_t::sat_id_word() const
{
    return read_u32(bin_body());
}

std::uint32_t msg_sfstatus1b_t::sat_id() const
{
    // For version 2 on, a word of 0x00E00000 gives id 3 with bit 21 set, so it is valid.
    return msg_version() < 2 ? sat_id_word() : sat_id_word() >> 22;
}

bool msg_sfstatus1b_t::sat_id_valid() const
{
    return msg_version() < 2 || (sat_id_word() & (1u << 21)) != 0;
}

float msg_sfstatus1b_t::signal_strength() const
{
    return read_f32(bin_body() + 6) * 0.25f;
}

float msg_sfstatus1b_t::good_percent() const
{
    return read_f32(bin_body() + 14);
}

float msg_sfstatus1b_t::idle_percent() const
{
    return read_f32(bin_body() + 18);
}

std::uint32_t msg_sfstatus1b_t::resync_count() const
{
    return read_u32(bin_body() + 22);
}
#else
bool msg_sfstatus1b_t::extern_hub_id_valid() const
{
    // is_valid() comes first so that the count byte exists. Two blocks put the id at byte 71,
    // which needs 72 bytes.
    return is_valid() && bin_len() >= BLOCK_LEN * num_sats() + 2;
}

std::uint8_t msg_sfstatus1b_t::extern_hub_id() const
{
    return bin_body()[BLOCKS_OFFSET + BLOCK_LEN * num_sats()];
}

#endif

} // namespace yorra
