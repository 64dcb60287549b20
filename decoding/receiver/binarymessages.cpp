/*
 * Expands one macro for nine message types, passing it the class, the message identifier constant
 * and the name as text. These three must belong to the same message, so a new entry has to change
 * all of them together.
 */
#include "decoding/receiver/binarymessages.h"

namespace yorra
{

YORRA_DEFINE_MESSAGE(msg_code_nav_status_1b_t, MSG_ID_CODENAVSTATUS1B, "CODENAVSTATUS1B", true);
YORRA_DEFINE_MESSAGE(msg_nav_config_1b_t, MSG_ID_NAVCONFIG1B, "NAVCONFIG1B", true);
YORRA_DEFINE_MESSAGE(msg_osc_freq_b_t, MSG_ID_OSCFREQB, "OSCFREQB", true);
YORRA_DEFINE_MESSAGE(msg_osc_model_b_t, MSG_ID_OSCMODELB, "OSCMODELB", true);
YORRA_DEFINE_MESSAGE(msg_phase_nav_status_1b_t, MSG_ID_PHASENAVSTATUS1B, "PHASENAVSTATUS1B", true);
YORRA_DEFINE_MESSAGE(msg_rtk_status_1b_t, MSG_ID_RTKSTATUS1B, "RTKSTATUS1B", true);
YORRA_DEFINE_MESSAGE(msg_rtk_status_2b_t, MSG_ID_RTKSTATUS2B, "RTKSTATUS2B", true);
YORRA_DEFINE_MESSAGE(msg_sf_data_1b_t, MSG_ID_SFDATA1B, "SFDATA1B", true);
YORRA_DEFINE_MESSAGE(msg_waas_data_b_t, MSG_ID_WAASDATAB, "WAASDATAB", true);

} // namespace yorra
