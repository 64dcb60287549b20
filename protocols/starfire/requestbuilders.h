#pragma once

#include "protocols/starfire/msgbuilder.h"

namespace starfire
{

// The binary requests, sent as "$x" frames.

// Frame 0xFF: a one-byte body naming the message the receiver is asked for.
class msg_0xFF_builder_t : public diag_msg_builder_t
{
public:
    static constexpr unsigned MSG_ID = 0xFF;
    void request_msg(unsigned char id) { request_msg_ = id; }

protected:
    unsigned buildBody() override;

private:
    unsigned char request_msg_ = 0;
};

// Frame 0x88 with an empty body: the ephemeris request.
class msg_eph_builder_t : public diag_msg_builder_t
{
public:
    static constexpr unsigned MSG_ID = 0x88;

protected:
    unsigned buildBody() override;
};

} // namespace starfire
