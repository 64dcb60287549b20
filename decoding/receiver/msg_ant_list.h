#pragma once

#include "decoding/receiver/asciimsg.h"
#include "decoding/receiver/msgdecl.h"

#include <string>

namespace yorra
{

// ANTLIST: the answer to an antenna-list query. After its frame the receiver
// sends the antenna names as plain lines of antennaNameLength characters,
// ending with msg_lastResponse.
class msg_ant_list_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_ant_list_t, ascii_msg_t)

public:
    // Every antenna name line holds exactly this many characters before CR LF.
    static constexpr unsigned antennaNameLength = 20;
#if QUELT_RECEIVER_MODEL_BREVON_ONLY
    // Brevon sends the list in parts: the keyword asks for the rest, the
    // last line of a part says so, and the line before it is the last name.
    static const std::string cmd_last200;
    static const std::string msg_lastResponse;
    static const std::string msg_lastSecondResponse;
#else
    static const std::string msg_firstResponse;
    // The last line of the list.
    static const std::string msg_lastResponse;
#endif
};

} // namespace yorra
