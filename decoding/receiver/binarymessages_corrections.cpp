/*
 * Ties the correction and measurement views to their message ids and names, and defines the one
 * getter kept out of the header. The Brevon-only guards mirror the header's, since a definition
 * here needs its class declared there.
 */
#include "decoding/receiver/binarymessages_corrections.h"

namespace yorra
{

YORRA_DEFINE_MESSAGE(msg_echo_dgps_b_t, MSG_ID_ECHODGPSB, "ECHODGPSB", true);
YORRA_DEFINE_MESSAGE(msg_packb_t, MSG_ID_PACKB, "PACKB", true);
YORRA_DEFINE_MESSAGE(msg_meas1b_t, MSG_ID_MEAS1B, "MEAS1B", true);
#if !QUELT_RECEIVER_MODEL_BREVON_ONLY
YORRA_DEFINE_MESSAGE(msg_meas3b_t, MSG_ID_MEAS3B, "MEAS3B", true);
YORRA_DEFINE_MESSAGE(msg_new_sf_alm_ready_b_t, MSG_ID_NEWSFALMREADYB, "NEWSFALMREADYB", true);
#endif
YORRA_DEFINE_MESSAGE(msg_point_radius_data_b_t, MSG_ID_POINTRADIUSDATAB, "POINTRADIUSDATAB", true);
YORRA_DEFINE_MESSAGE(msg_starfire_alm1b_t, MSG_ID_STARFIREALM1B, "STARFIREALM1B", true);

#if !QUELT_RECEIVER_MODEL_BREVON_ONLY
bool msg_new_sf_alm_ready_b_t::get_new_alm_ready(bool &ready) const
{
    // Byte 0 exists only past this check; on failure ready keeps the caller's value.
    if (bin_len() == 0)
        return false;
    ready = new_almanac_received();
    return true;
}
#endif

} // namespace yorra
