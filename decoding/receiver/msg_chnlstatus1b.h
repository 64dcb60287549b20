#pragma once

#include "decoding/receiver/binmsg.h"
#include "decoding/receiver/msgdecl.h"
#include "decoding/receiver/receivertypes.h"

#include <cstdint>

namespace yorra {

// CHNLSTATUS1B: the channel status header (correction satellite, start and
// position state, satellite counts). The satellite blocks that follow from
// payload offset SAT_BLOCKS_OFFSET are read by the caller.
class msg_chnlstatus1b_t : public bin_msg_t
{
    YORRA_MESSAGE(msg_chnlstatus1b_t, bin_msg_t)

public:
    // dB-Hz per unit of the correction satellite's carrier-to-noise density.
    static constexpr float SF_CN0_SCALE = 0.25f;
    static constexpr unsigned SAT_BLOCKS_OFFSET = 9;

    bool is_valid() const;

    bool coop_tracking() const;
    float sf_cn0() const;
    tracking_status_t sf_tracking_status() const;
    std::uint32_t sf_sat_id() const;
    start_type_t start_type() const;
    unsigned num_sats_visible() const;
    pos_status_t pos_status() const;
    unsigned num_sats_tracked() const;
    bool alm_avail() const;
    unsigned num_sats() const;
};

} // namespace yorra
