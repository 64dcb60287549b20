#pragma once

#include "decoding/receiver/msg.h"
#include "decoding/receiver/receivertypes.h"

#include <cstdint>

namespace yorra {

// A binary message: its block starts with the block length, the GPS week, the
// time of week in milliseconds and a byte holding the time quality and the
// message version; the payload that the views read follows these 9 bytes.
class bin_msg_t : public msg_t
{
public:
    // Size of the block header in front of the payload.
    static constexpr unsigned HEADER_LEN = 9;

    bin_msg_t() = default;
    // No check that the message is binary; a body shorter than the header
    // gives an empty payload.
    bin_msg_t(const msg_t &msg);

    // The header fields; they need a body of at least HEADER_LEN bytes.
    unsigned short header_len() const;
    unsigned short gps_week() const;
    double gps_week_sec() const;
    time_qual_t time_qual() const;
    std::uint8_t msg_version() const;

    const unsigned char *bin_body() const { return payload_; }
    unsigned bin_len() const { return payload_len_; }

private:
    const unsigned char *payload_ = nullptr;
    std::uint32_t payload_len_ = 0;
};

} // namespace yorra
