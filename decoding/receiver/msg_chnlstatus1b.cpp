/*
 * Unpacks the nine-byte channel status header straight from the payload, with several bytes shared
 * between a flag or state in the high bits and a count in the low ones. The getters don't check
 * the length, so is_valid() must be true first.
 */
#include "decoding/receiver/msg_chnlstatus1b.h"

#include "decoding/receiver/bytereader.h"

namespace yorra {

YORRA_DEFINE_MESSAGE(msg_chnlstatus1b_t, MSG_ID_CHNLSTATUS1B, "CHNLSTATUS1B", true);

bool msg_chnlstatus1b_t::is_valid() const
{
    return bin_len() >= SAT_BLOCKS_OFFSET;
}

bool msg_chnlstatus1b_t::coop_tracking() const { return bin_body()[0] & 0x80; }
// The top bit is the flag above: 0xA0 gives 32 * 0.25 = 8 dB-Hz.
float msg_chnlstatus1b_t::sf_cn0() const { return (bin_body()[0] & 0x7F) * SF_CN0_SCALE; }

tracking_status_t msg_chnlstatus1b_t::sf_tracking_status() const
{
    return static_cast<tracking_status_t>(bin_body()[1]);
}

std::uint32_t msg_chnlstatus1b_t::sf_sat_id() const { return read_u32(bin_body() + 2); }

start_type_t msg_chnlstatus1b_t::start_type() const
{
    // Byte 0x8C holds start type 2 and 12 visible satellites.
    return static_cast<start_type_t>(bin_body()[6] >> 6);
}

unsigned msg_chnlstatus1b_t::num_sats_visible() const { return bin_body()[6] & 0x3F; }

pos_status_t msg_chnlstatus1b_t::pos_status() const
{
    return static_cast<pos_status_t>(bin_body()[7] >> 6);
}

unsigned msg_chnlstatus1b_t::num_sats_tracked() const { return bin_body()[7] & 0x3F; }
bool msg_chnlstatus1b_t::alm_avail() const { return bin_body()[8] & 0x80; }
unsigned msg_chnlstatus1b_t::num_sats() const { return bin_body()[8] & 0x3F; }

} // namespace yorra
