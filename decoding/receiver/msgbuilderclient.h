#pragma once

#include "decoding/receiver/msgid.h"

namespace yorra
{

// Implemented by users of the command builders that want to know why a build
// failed. The library has no implementation of it.
class msg_builder_client_t
{
public:
    virtual ~msg_builder_client_t() = default;

    // The builder's id has no name in the message table.
    virtual void unknown_msg_id(msg_id_t id) = 0;
    // The frame, or one write of a binary block, does not fit the buffer.
    virtual void buffer_too_small(msg_id_t id) = 0;
    // A text value would break the frame: it holds CR or LF (which end the
    // command on the receiver), or a quoted value holds a double quote (which
    // ends the field). The protocol has no escape, so the build is refused.
    virtual void invalid_text(msg_id_t id) {}
};

} // namespace yorra
