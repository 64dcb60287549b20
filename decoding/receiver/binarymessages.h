#pragma once

#include "decoding/receiver/binmsg.h"
#include "decoding/receiver/msgdecl.h"

namespace yorra
{

// The binary messages without getters of their own: they are read through
// the header and payload accessors of bin_msg_t. The other binary views have
// headers of their own (ephemeris, moving-base RTK, correction and
// measurement blocks, upload blocks, and the processing views).

class msg_code_nav_status_1b_t : public bin_msg_t
{
    YORRA_MESSAGE(msg_code_nav_status_1b_t, bin_msg_t)
};

class msg_nav_config_1b_t : public bin_msg_t
{
    YORRA_MESSAGE(msg_nav_config_1b_t, bin_msg_t)
};

class msg_osc_freq_b_t : public bin_msg_t
{
    YORRA_MESSAGE(msg_osc_freq_b_t, bin_msg_t)
};

class msg_osc_model_b_t : public bin_msg_t
{
    YORRA_MESSAGE(msg_osc_model_b_t, bin_msg_t)
};

class msg_phase_nav_status_1b_t : public bin_msg_t
{
    YORRA_MESSAGE(msg_phase_nav_status_1b_t, bin_msg_t)
};

class msg_rtk_status_1b_t : public bin_msg_t
{
    YORRA_MESSAGE(msg_rtk_status_1b_t, bin_msg_t)
};

class msg_rtk_status_2b_t : public bin_msg_t
{
    YORRA_MESSAGE(msg_rtk_status_2b_t, bin_msg_t)
};

class msg_sf_data_1b_t : public bin_msg_t
{
    YORRA_MESSAGE(msg_sf_data_1b_t, bin_msg_t)
};

class msg_waas_data_b_t : public bin_msg_t
{
    YORRA_MESSAGE(msg_waas_data_b_t, bin_msg_t)
};

} // namespace yorra
