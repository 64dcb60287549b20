#pragma once

#include "decoding/receiver/asciimsg.h"
#include "decoding/receiver/msgdecl.h"

#include <string>

namespace yorra
{

// The satellite correction service: defined satellites, almanac switching, correction and network selection.
// Getters read one field by position and return false, leaving the value
// untouched, when the field is missing or cannot be read.

// DEFINESFSAT: a correction satellite and its frequency.
class msg_define_sf_sat_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_define_sf_sat_t, ascii_msg_t)

public:
    // Keywords of the fields.
    static const std::string op_define;
    static const std::string op_delete;

    bool get_sat_id(unsigned &satId) const;
    bool get_frequency(float &frequency) const;

    // Field 0: true for DEFINE, false for any other text; fails only when
    // the field is missing.
    bool get_defined(bool &defined) const;
};

// SETSFALMSWITCHMODE: when a new correction almanac is taken.
class msg_set_sf_alm_switch_mode_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_set_sf_alm_switch_mode_t, ascii_msg_t)

public:
    // Keywords of the fields.
    static const std::string mode_auto;
    static const std::string mode_manual;

    bool get_mode(std::string &mode) const;
    bool get_hours(unsigned &hours) const;
    bool get_minutes(unsigned &minutes) const;
};

// SFALMENABLENEW: the switch to a new correction almanac.
class msg_sf_alm_enable_new_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_sf_alm_enable_new_t, ascii_msg_t)
};

#if !QUELT_RECEIVER_MODEL_BREVON_ONLY
// SFCORRSELECT: the correction set in use.
class msg_sf_corr_select_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_sf_corr_select_t, ascii_msg_t)

public:
    // Keywords of the fields.
    static const std::string selection_default;
    static const std::string selection_secondary;

    bool get_selection(std::string &selection) const;
};
#endif

// SFNETPRIORITY: the order of the correction networks.
class msg_sf_net_priority_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_sf_net_priority_t, ascii_msg_t)

public:
    // Keywords of the fields.
    static const std::string priority_default;
    static const std::string priority_net1;
    static const std::string priority_net2;

    bool get_priority(std::string &priority) const;
};

// STARFIREALTSAT: an alternative correction satellite.
class msg_starfire_alt_sat_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_starfire_alt_sat_t, ascii_msg_t)

public:
    // Keywords of the fields.
    static const std::string mode_manual;
    static const std::string mode_auto;

    bool get_state(bool &state) const; // ON/OFF
    bool get_sat_id(int &satId) const;
#if !QUELT_RECEIVER_MODEL_BREVON_ONLY
    bool get_mode(std::string &mode) const;
#endif
};

// STARFIREMODE: the constellations the correction service covers.
class msg_starfire_mode_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_starfire_mode_t, ascii_msg_t)

public:
    // Keywords of the fields.
    static const std::string mode_gps;
    static const std::string mode_gnss;
    static const std::string mode_both;

    bool get_mode(std::string &mode) const;
};

} // namespace yorra
