#pragma once

#include "decoding/receiver/binmsg.h"
#include "decoding/receiver/msgdecl.h"

#include <cstdint>

namespace yorra {

// SFSTATUS1B: reception of the correction satellites. The channel blocks of
// BLOCK_LEN bytes that follow the count are read by the caller; the byte
// after them names the satellite in use.
class msg_sfstatus1b_t : public bin_msg_t
{
    YORRA_MESSAGE(msg_sfstatus1b_t, bin_msg_t)

public:
    // dB-Hz per unit of a block's signal strength.
    static constexpr float SIGNAL_STRENGTH_SCALE = 0.25f;
    static constexpr unsigned BLOCKS_OFFSET = 1;
    static constexpr unsigned BLOCK_LEN = 35;

    bool is_valid() const { return bin_len() >= 2; }
    unsigned num_sats() const { return bin_body()[0]; }
    bool extern_hub_id_valid() const;
    std::uint8_t extern_hub_id() const;
};

} // namespace yorra
