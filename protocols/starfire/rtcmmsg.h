#pragma once

#include "protocols/starfire/msg.h"

namespace starfire
{

// Correction data: the longest run of bytes from the first on whose two top
// bits are 01 (0x40 to 0x7F). Runs carry no framing of their own.
class rtcm_msg_t
{
public:
    rtcm_msg_t() = default;
    explicit rtcm_msg_t(const msg_t *msg) : msg_(msg) {}

    const msg_t &msg() const { return msg_; }

    // The run length, or -1 for an empty buffer or a first byte outside the run class.
    static int decode(const unsigned char *buf, unsigned len);

private:
    msg_t msg_;
};

} // namespace starfire
