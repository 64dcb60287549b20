/*
 * Ties msg_sf_sat_list_1b_t to its message id and name.
 */
#include "decoding/receiver/msg_sf_sat_list_1b.h"

namespace yorra {

YORRA_DEFINE_MESSAGE(msg_sf_sat_list_1b_t, MSG_ID_SFSATLIST1B, "SFSATLIST1B", true);

} // namespace yorra
