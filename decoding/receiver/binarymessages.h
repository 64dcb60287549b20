#pragma once

#include "decoding/receiver/binmsg.h"
#include "decoding/receiver/msgdecl.h"

namespace yorra {

// The binary messages that are read through the header and payload
// accessors of bin_msg_t.

class msg_bootload_b_t : public bin_msg_t
{
    YORRA_MESSAGE(msg_bootload_b_t, bin_msg_t)
};

class msg_bootload_pio_b_t : public bin_msg_t
{
    YORRA_MESSAGE(msg_bootload_pio_b_t, bin_msg_t)
};

class msg_code_nav_status_1b_t : public bin_msg_t
{
    YORRA_MESSAGE(msg_code_nav_status_1b_t, bin_msg_t)
};

class msg_echo_dgps_b_t : public bin_msg_t
{
    YORRA_MESSAGE(msg_echo_dgps_b_t, bin_msg_t)
};

class msg_ephem1b_t : public bin_msg_t
{
    YORRA_MESSAGE(msg_ephem1b_t, bin_msg_t)
};

class msg_mbrtk1b_t : public bin_msg_t
{
    YORRA_MESSAGE(msg_mbrtk1b_t, bin_msg_t)
};

class msg_meas1b_t : public bin_msg_t
{
    YORRA_MESSAGE(msg_meas1b_t, bin_msg_t)
};

class msg_meas3b_t : public bin_msg_t
{
    YORRA_MESSAGE(msg_meas3b_t, bin_msg_t)
};

class msg_nav_config_1b_t : public bin_msg_t
{
    YORRA_MESSAGE(msg_nav_config_1b_t, bin_msg_t)
};

class msg_new_sf_alm_ready_b_t : public bin_msg_t
{
    YORRA_MESSAGE(msg_new_sf_alm_ready_b_t, bin_msg_t)
};

class msg_osc_freq_b_t : public bin_msg_t
{
    YORRA_MESSAGE(msg_osc_freq_b_t, bin_msg_t)
};

class msg_osc_model_b_t : public bin_msg_t
{
    YORRA_MESSAGE(msg_osc_model_b_t, bin_msg_t)
};

class msg_packb_t : public bin_msg_t
{
    YORRA_MESSAGE(msg_packb_t, bin_msg_t)
};

class msg_phase_nav_status_1b_t : public bin_msg_t
{
    YORRA_MESSAGE(msg_phase_nav_status_1b_t, bin_msg_t)
};

class msg_point_radius_data_b_t : public bin_msg_t
{
    YORRA_MESSAGE(msg_point_radius_data_b_t, bin_msg_t)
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

class msg_starfire_alm1b_t : public bin_msg_t
{
    YORRA_MESSAGE(msg_starfire_alm1b_t, bin_msg_t)
};

class msg_waas_data_b_t : public bin_msg_t
{
    YORRA_MESSAGE(msg_waas_data_b_t, bin_msg_t)
};

class msg_web_load_b_t : public bin_msg_t
{
    YORRA_MESSAGE(msg_web_load_b_t, bin_msg_t)
};

} // namespace yorra
