#pragma once

#include "decoding/receiver/binmsg.h"
#include "decoding/receiver/msgdecl.h"

#include <cstdint>

namespace yorra
{

#if QUELT_RECEIVER_MODEL_BREVON_ONLY
// SFSTATUS1B (brevon): the reception of one correction satellite. From
// message version 2 on, the first word carries the satellite id in its top
// ten bits and its validity in bit 21.
class msg_sfstatus1b_t : public bin_msg_t
{
    YORRA_MESSAGE(msg_sfstatus1b_t, bin_msg_t)

public:
    bool is_valid() const { return bin_len() >= 31; }
    std::uint32_t sat_id_word() const;
    std::uint32_t sat_id() const;
    bool sat_id_valid() const;
    std::uint8_t beam() const { return bin_body()[4]; }
    std::uint8_t tracking_status() const { return bin_body()[5]; }
    // dB-Hz.
    float signal_strength() const;
    float good_percent() const;
    float idle_percent() const;
    std::uint32_t resync_count() const;
    bool sf_enabled() const { return (bin_body()[30] & 0x01) != 0; }
    std::uint8_t gps_hub_id() const { return (bin_body()[30] >> 2) & 0x07; }
    std::uint8_t gnss_hub_id() const { return (bin_body()[30] >> 5) & 0x07; }
    bool extern_hub_id_valid() const { return bin_len() >= 36; }
    std::uint8_t extern_hub_id() const { return bin_body()[35]; }
};
#else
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

#endif

} // namespace yorra
