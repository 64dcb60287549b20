#include "decoding/receiver/msg_sfstatus1b.h"

namespace yorra {

YORRA_DEFINE_MESSAGE(msg_sfstatus1b_t, MSG_ID_SFSTATUS1B, "SFSTATUS1B", true);

bool msg_sfstatus1b_t::extern_hub_id_valid() const
{
    return is_valid() && bin_len() >= BLOCK_LEN * num_sats() + 2;
}

std::uint8_t msg_sfstatus1b_t::extern_hub_id() const
{
    return bin_body()[BLOCKS_OFFSET + BLOCK_LEN * num_sats()];
}

} // namespace yorra
