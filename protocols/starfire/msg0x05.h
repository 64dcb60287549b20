#pragma once

#include "protocols/starfire/diagmsg.h"

namespace starfire
{

// Diagnostic frame 0x05, GPS time parameters: each getter reads its field in
// place. Frames of at least 34 bytes hold every field; in a shorter one the
// fields past its body read 0. The caller picks the view by msg_id().
class msg_0x05_t : public diag_msg_t
{
public:
    msg_0x05_t() = default;
    explicit msg_0x05_t(const msg_t *msg) : diag_msg_t(msg) {}

    unsigned sub_frame() const;
    unsigned page_number() const;
    unsigned week_number() const;
    unsigned leap_seconds() const;
    unsigned wnls_future() const;
    unsigned dnls_future() const;
    unsigned ls_future() const;

private:
    static constexpr unsigned SUB_FRAME_OFFSET = 6;
    static constexpr unsigned PAGE_NUMBER_OFFSET = 7;
    static constexpr unsigned WEEK_NUMBER_OFFSET = 25;
    static constexpr unsigned LEAP_SECONDS_OFFSET = 26;
    static constexpr unsigned WNLS_FUTURE_OFFSET = 27;
    static constexpr unsigned DNLS_FUTURE_OFFSET = 28;
    static constexpr unsigned LS_FUTURE_OFFSET = 29;
};

} // namespace starfire
