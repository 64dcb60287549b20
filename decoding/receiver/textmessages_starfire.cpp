/*
 * Reads the settings of the satellite correction service out of text messages. After the table
 * that ties classes to ids and names, each getter fetches one field by its fixed index and gives
 * it back as text, number or switch. DEFINESFSAT goes one step further and turns its operation
 * word into a bool. SFCORRSELECT and the mode of STARFIREALTSAT are built only when the
 * Brevon-only switch is off.
 */
#include "decoding/receiver/textmessages_starfire.h"

namespace yorra
{

YORRA_DEFINE_MESSAGE(msg_define_sf_sat_t, MSG_ID_DEFINESFSAT, "DEFINESFSAT", false);
YORRA_DEFINE_MESSAGE(msg_set_sf_alm_switch_mode_t, MSG_ID_SETSFALMSWITCHMODE, "SETSFALMSWITCHMODE", false);
YORRA_DEFINE_MESSAGE(msg_sf_alm_enable_new_t, MSG_ID_SFALMENABLENEW, "SFALMENABLENEW", false);
#if !QUELT_RECEIVER_MODEL_BREVON_ONLY
// The class itself is declared under this same condition, so the entry must stay inside it.
YORRA_DEFINE_MESSAGE(msg_sf_corr_select_t, MSG_ID_SFCORRSELECT, "SFCORRSELECT", false);
#endif
YORRA_DEFINE_MESSAGE(msg_sf_net_priority_t, MSG_ID_SFNETPRIORITY, "SFNETPRIORITY", false);
YORRA_DEFINE_MESSAGE(msg_starfire_alt_sat_t, MSG_ID_STARFIREALTSAT, "STARFIREALTSAT", false);
YORRA_DEFINE_MESSAGE(msg_starfire_mode_t, MSG_ID_STARFIREMODE, "STARFIREMODE", false);

// DEFINESFSAT

const std::string msg_define_sf_sat_t::op_define("DEFINE");
const std::string msg_define_sf_sat_t::op_delete("DELETE");

bool msg_define_sf_sat_t::get_sat_id(unsigned &satId) const
{
    return get_field(1, satId);
}

bool msg_define_sf_sat_t::get_frequency(float &frequency) const
{
    return get_field(2, frequency);
}

// The word goes into a local string first, so defined keeps its old value when the field is
// missing.
bool msg_define_sf_sat_t::get_defined(bool &defined) const
{
    std::string text;
    if (!get_field(0, text))
        return false;
    // An exact, case-sensitive match: "DEFINE" gives true, while "DELETE" and "define" both give
    // false. A false value therefore does not prove that the field said DELETE.
    defined = text == op_define;
    return true;
}

// SETSFALMSWITCHMODE

const std::string msg_set_sf_alm_switch_mode_t::mode_auto("AUTO");
const std::string msg_set_sf_alm_switch_mode_t::mode_manual("MANUAL");

bool msg_set_sf_alm_switch_mode_t::get_mode(std::string &mode) const
{
    return get_field(0, mode);
}

// Hours and minutes stay separate and are not range-checked here; a minutes field of 90 would be
// passed on as 90.
bool msg_set_sf_alm_switch_mode_t::get_hours(unsigned &hours) const
{
    return get_field(1, hours);
}

bool msg_set_sf_alm_switch_mode_t::get_minutes(unsigned &minutes) const
{
    return get_field(2, minutes);
}

#if !QUELT_RECEIVER_MODEL_BREVON_ONLY
// SFCORRSELECT

const std::string msg_sf_corr_select_t::selection_default("DEFAULT");
const std::string msg_sf_corr_select_t::selection_secondary("SECONDARY");

bool msg_sf_corr_select_t::get_selection(std::string &selection) const
{
    return get_field(0, selection);
}
#endif

// SFNETPRIORITY

const std::string msg_sf_net_priority_t::priority_default("DEFAULT");
const std::string msg_sf_net_priority_t::priority_net1("NET1");
const std::string msg_sf_net_priority_t::priority_net2("NET2");

bool msg_sf_net_priority_t::get_priority(std::string &priority) const
{
    return get_field(0, priority);
}

// STARFIREALTSAT

const std::string msg_starfire_alt_sat_t::mode_manual("MANUAL");
const std::string msg_starfire_alt_sat_t::mode_auto("AUTO");

bool msg_starfire_alt_sat_t::get_state(bool &state) const
{
    return get_on_off(0, state);
}

// Signed here, while DEFINESFSAT reads its satellite id as unsigned, so take care with the
// conversion when comparing the two.
bool msg_starfire_alt_sat_t::get_sat_id(int &satId) const
{
    return get_field(1, satId);
}

#if !QUELT_RECEIVER_MODEL_BREVON_ONLY
// Only this getter depends on the build; the mode keywords above are defined in both.
bool msg_starfire_alt_sat_t::get_mode(std::string &mode) const
{
    return get_field(2, mode);
}
#endif

// STARFIREMODE

const std::string msg_starfire_mode_t::mode_gps("GPS");
const std::string msg_starfire_mode_t::mode_gnss("GNSS");
const std::string msg_starfire_mode_t::mode_both("BOTH");

bool msg_starfire_mode_t::get_mode(std::string &mode) const
{
    return get_field(0, mode);
}

} // namespace yorra
