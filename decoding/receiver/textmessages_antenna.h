#pragma once

#include "decoding/receiver/asciimsg.h"
#include "decoding/receiver/msgdecl.h"

#include <string>

namespace yorra
{

// Antenna set-up: alignment, dual-antenna mode, heights, antenna information and remote antenna selection.
// Getters read one field by position and return false, leaving the value
// untouched, when the field is missing or cannot be read.

// ANTALIGN: the axis the antennas are aligned with, and the user angle.
class msg_ant_align_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_ant_align_t, ascii_msg_t)

public:
    // Keywords of the fields.
    static const std::string axis_lat;
    static const std::string axis_lon;
    static const std::string axis_user;

    bool get_axis(std::string &axis) const;
    bool get_user_angle(float &userAngle) const;
};

#if !QUELT_RECEIVER_MODEL_BREVON_ONLY
// DUALANTENNAMODE: how the second antenna is used.
class msg_ant_dual_mode_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_ant_dual_mode_t, ascii_msg_t)

public:
    // Keywords of the fields.
    static const std::string mode_default;
    static const std::string mode_sfonly;

    bool get_mode(std::string &mode) const;
};
#endif

// ANTENNAHEIGHT: height, slant range and radius of one or two antennas.
class msg_ant_height_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_ant_height_t, ascii_msg_t)

public:
#if QUELT_RECEIVER_MODEL_BREVON_ONLY
    // Brevon has one antenna: fields 0 to 3.
    bool get_state(bool &state) const
    {
        return get_on_off(0, state);
    }
    bool get_height(double &height) const
    {
        return get_field(1, height);
    }
    bool get_slant_range(double &range) const
    {
        return get_field(2, range);
    }
    bool get_radius(double &radius) const
    {
        return get_field(3, radius);
    }
};
#else
    // Fields 0 to 3 describe the first antenna, 4 to 7 the second.
    bool get_state(bool second, bool &state) const;
    bool get_height(bool second, double &height) const;
    bool get_slant_range(bool second, double &range) const;
    bool get_radius(bool second, double &radius) const;

private:
    static unsigned firstField(bool second)
    {
        return second ? 4 : 0;
    }
};
#endif

// ANTENNAINFO: name, serial number and set-up id of one or two antennas.
class msg_ant_info_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_ant_info_t, ascii_msg_t)

public:
#if QUELT_RECEIVER_MODEL_BREVON_ONLY
    // Brevon has one antenna: fields 0 to 2.
    bool get_name(std::string &name) const
    {
        return get_field(0, name);
    }
    bool get_serial(std::string &serial) const
    {
        return get_field(1, serial);
    }
    bool get_setup_id(unsigned &id) const
    {
        return get_field(2, id);
    }
};
#else
    // Fields 0 to 2 describe the first antenna, 3 to 5 the second.
    bool get_name(bool second, std::string &name) const;
    bool get_serial(bool second, std::string &serial) const;
    bool get_setup_id(bool second, unsigned &id) const;

private:
    static unsigned firstField(bool second)
    {
        return second ? 3 : 0;
    }
};
#endif

// ANTREMOTE: automatic or manual choice of the remote antenna, and its name.
class msg_ant_remote_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_ant_remote_t, ascii_msg_t)

public:
    // Keywords of the fields.
    static const std::string mode_auto;
    static const std::string mode_manual;

    bool get_mode(std::string &mode) const;
    bool get_name(std::string &name) const;
};

} // namespace yorra
