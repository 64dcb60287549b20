/*
 * Defines the fixed texts of the antenna-list exchange, which differ by receiver model.
 */
#include "decoding/receiver/msg_ant_list.h"

namespace yorra
{

YORRA_DEFINE_MESSAGE(msg_ant_list_t, MSG_ID_ANTLIST, "ANTLIST", false);

#if QUELT_RECEIVER_MODEL_BREVON_ONLY
const std::string msg_ant_list_t::cmd_last200("LAST200");
const std::string msg_ant_list_t::msg_lastResponse("...Use keyword LAST200 for remaining antennas");
// The two spaces matter: they make the text 20 characters, the length of a name line.
const std::string msg_ant_list_t::msg_lastSecondResponse("USER DEFINED TYPE  2");
#else
const std::string msg_ant_list_t::msg_firstResponse("Antenna names:");
const std::string msg_ant_list_t::msg_lastResponse("USER DEFINED TYPE  2");
#endif

} // namespace yorra
