/*
 * Splits a message body into header and payload once, at construction, while the header getters
 * decode the body on each call.
 */
#include "decoding/receiver/binmsg.h"

#include "decoding/receiver/bytereader.h"

namespace yorra {

bin_msg_t::bin_msg_t(const msg_t &msg)
    : msg_t(msg),
      payload_(msg.data() ? msg.body() + HEADER_LEN : nullptr),
      payload_len_(msg.body_len() >= HEADER_LEN ? msg.body_len() - HEADER_LEN : 0)
{
}

unsigned short bin_msg_t::header_len() const
{
    return read_u16(body());
}

unsigned short bin_msg_t::gps_week() const
{
    return read_u16(body() + 2);
}

double bin_msg_t::gps_week_sec() const
{
    return read_u32(body() + 4) / 1000.0;
}

time_qual_t bin_msg_t::time_qual() const
{
    // The low four bits hold the quality: 0x25 gives quality 5 here and version 2 in msg_version.
    return static_cast<time_qual_t>(body()[8] & 0x0F);
}

std::uint8_t bin_msg_t::msg_version() const
{
    return static_cast<std::uint8_t>(body()[8] >> 4);
}

} // namespace yorra
