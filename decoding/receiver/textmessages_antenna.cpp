/*
 * Defines the antenna messages and their getters, each of which hands a fixed field position to
 * the reading functions of ascii_msg_t. Messages that can describe two antennas hold two equal
 * groups of fields, and firstField() gives the start of the group asked for. For Brevon-only
 * builds, the dual-antenna message is left out and the header supplies inline getters without the
 * antenna argument, so both places must agree on the field order.
 */
#include "decoding/receiver/textmessages_antenna.h"

namespace yorra
{

YORRA_DEFINE_MESSAGE(msg_ant_align_t, MSG_ID_ANTALIGN, "ANTALIGN", false);
#if !QUELT_RECEIVER_MODEL_BREVON_ONLY
YORRA_DEFINE_MESSAGE(msg_ant_dual_mode_t, MSG_ID_DUALANTENNAMODE, "DUALANTENNAMODE", false);
#endif
YORRA_DEFINE_MESSAGE(msg_ant_height_t, MSG_ID_ANTENNAHEIGHT, "ANTENNAHEIGHT", false);
YORRA_DEFINE_MESSAGE(msg_ant_info_t, MSG_ID_ANTENNAINFO, "ANTENNAINFO", false);
YORRA_DEFINE_MESSAGE(msg_ant_remote_t, MSG_ID_ANTREMOTE, "ANTREMOTE", false);

// ANTALIGN

const std::string msg_ant_align_t::axis_lat("LAT");
const std::string msg_ant_align_t::axis_lon("LON");
const std::string msg_ant_align_t::axis_user("USER");

bool msg_ant_align_t::get_axis(std::string &axis) const
{
    // The text is passed on without being compared with the axis keywords, so the caller must
    // expect other values.
    return get_field(0, axis);
}

bool msg_ant_align_t::get_user_angle(float &userAngle) const
{
    return get_field(1, userAngle);
}

#if !QUELT_RECEIVER_MODEL_BREVON_ONLY
// DUALANTENNAMODE

const std::string msg_ant_dual_mode_t::mode_default("DEFAULT");
const std::string msg_ant_dual_mode_t::mode_sfonly("SFONLY");

bool msg_ant_dual_mode_t::get_mode(std::string &mode) const
{
    return get_field(0, mode);
}
#endif

#if !QUELT_RECEIVER_MODEL_BREVON_ONLY
// ANTENNAHEIGHT

bool msg_ant_height_t::get_state(bool second, bool &state) const
{
    return get_on_off(firstField(second), state);
}

bool msg_ant_height_t::get_height(bool second, double &height) const
{
    // Offsets count from the start of the antenna's group: the height is field 1 for the first
    // antenna and 4 + 1 = 5 for the second.
    return get_field(firstField(second) + 1, height);
}

bool msg_ant_height_t::get_slant_range(bool second, double &range) const
{
    return get_field(firstField(second) + 2, range);
}

bool msg_ant_height_t::get_radius(bool second, double &radius) const
{
    return get_field(firstField(second) + 3, radius);
}

// ANTENNAINFO

bool msg_ant_info_t::get_name(bool second, std::string &name) const
{
    return get_field(firstField(second), name);
}

bool msg_ant_info_t::get_serial(bool second, std::string &serial) const
{
    // A group here has three fields, not four as in ANTENNAHEIGHT, so the second antenna's serial
    // number is field 3 + 1 = 4.
    return get_field(firstField(second) + 1, serial);
}

bool msg_ant_info_t::get_setup_id(bool second, unsigned &id) const
{
    return get_field(firstField(second) + 2, id);
}
#endif

// ANTREMOTE

const std::string msg_ant_remote_t::mode_auto("AUTO");
const std::string msg_ant_remote_t::mode_manual("MANUAL");

bool msg_ant_remote_t::get_mode(std::string &mode) const
{
    return get_field(0, mode);
}

bool msg_ant_remote_t::get_name(std::string &name) const
{
    return get_field(1, name);
}

} // namespace yorra
