#include "decoding/receiver/msg_ant_list.h"

namespace yorra {

YORRA_DEFINE_MESSAGE(msg_ant_list_t, MSG_ID_ANTLIST, "ANTLIST", false);

const std::string msg_ant_list_t::msg_firstResponse("Antenna names:");
const std::string msg_ant_list_t::msg_lastResponse("USER DEFINED TYPE  2");

} // namespace yorra
