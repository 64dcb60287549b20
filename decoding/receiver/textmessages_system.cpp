/*
 * Reads the messages about the receiver itself: boot loading, replies to commands, product data,
 * stored profiles and component versions. The table ties each class to its id and name, and the
 * getters hand out single fields by fixed index, unchanged, as text or integers. Several messages
 * have just an entry in the table, or an entry and some keywords. PROFILE and PROFILE_BEGIN share
 * one field layout, so their two sets of getters run in parallel. The keywords offered for boot
 * loading, profiles and versions depend on the receiver model chosen at build time.
 */
#include "decoding/receiver/textmessages_system.h"

namespace yorra
{

YORRA_DEFINE_MESSAGE(msg_bootload_a_t, MSG_ID_BOOTLOADA, "BOOTLOADA", false);
YORRA_DEFINE_MESSAGE(msg_cold_start_t, MSG_ID_COLDSTART, "COLDSTART", false);
YORRA_DEFINE_MESSAGE(msg_dba_t, MSG_ID_DBA, "DBA", false);
YORRA_DEFINE_MESSAGE(msg_nak_t, MSG_ID_NAK, "??", false);
YORRA_DEFINE_MESSAGE(msg_nav_status_a_t, MSG_ID_NAVSTATUSA, "NAVSTATUSA", false);
YORRA_DEFINE_MESSAGE(msg_ok_t, MSG_ID_OK, "OK", false);
YORRA_DEFINE_MESSAGE(msg_panica_t, MSG_ID_PANICA, "PANICA", false);
YORRA_DEFINE_MESSAGE(msg_product_info_t, MSG_ID_PRODUCTINFO, "PRODUCTINFO", false);
YORRA_DEFINE_MESSAGE(msg_profile_t, MSG_ID_PROFILE, "PROFILE", false);
YORRA_DEFINE_MESSAGE(msg_profile_begin_t, MSG_ID_PROFILE_BEGIN, "PROFILE_BEGIN", false);
YORRA_DEFINE_MESSAGE(msg_profile_end_t, MSG_ID_PROFILE_END, "PROFILE_END", false);
YORRA_DEFINE_MESSAGE(msg_shutdown_t, MSG_ID_SHUTDOWN, "SHUTDOWN", false);
YORRA_DEFINE_MESSAGE(msg_stack_info_a_t, MSG_ID_STACKINFOA, "STACKINFOA", false);
YORRA_DEFINE_MESSAGE(msg_stat1000_a_t, MSG_ID_STAT1000A, "STAT1000A", false);
YORRA_DEFINE_MESSAGE(msg_uptime_t, MSG_ID_UPTIME, "UPTIME", false);
YORRA_DEFINE_MESSAGE(msg_use_profile_t, MSG_ID_USEPROFILE, "USEPROFILE", false);
YORRA_DEFINE_MESSAGE(msg_version_t, MSG_ID_VERSION, "VERSION", false);
YORRA_DEFINE_MESSAGE(msg_warm_start_t, MSG_ID_WARMSTART, "WARMSTART", false);

// BOOTLOADA

const std::string msg_bootload_a_t::command_ping("PING");
// Targets and actions are separate vocabularies for fields 1 and 2. BOOT1 and BOOT2 are spelled
// alike in both, but the navigation program is "NAV_PROG" as a target and "NAV" as an action, so
// the constants cannot be swapped.
const std::string msg_bootload_a_t::target_boot1("BOOT1");
const std::string msg_bootload_a_t::target_boot2("BOOT2");
const std::string msg_bootload_a_t::target_nav_prog("NAV_PROG");
const std::string msg_bootload_a_t::action_boot1("BOOT1");
const std::string msg_bootload_a_t::action_boot2("BOOT2");
#if !QUELT_RECEIVER_MODEL_BREVON_ONLY
const std::string msg_bootload_a_t::action_mtest("MTEST");
#endif
const std::string msg_bootload_a_t::action_nav("NAV");
const std::string msg_bootload_a_t::action_loadserialboot1("LOADSERIALBOOT1");
const std::string msg_bootload_a_t::action_loadserialboot2("LOADSERIALBOOT2");

bool msg_bootload_a_t::get_command(std::string &command) const
{
    return get_field(0, command);
}

bool msg_bootload_a_t::get_target(std::string &target) const
{
    return get_field(1, target);
}

bool msg_bootload_a_t::get_action(std::string &action) const
{
    return get_field(2, action);
}

// COLDSTART

const std::string msg_cold_start_t::default_alm("DEFAULTALM");

// ??

bool msg_nak_t::get_id(std::string &id) const
{
    return get_field(0, id);
}

// The text is a separate field after the id, so a reply that carries only the id still lets get_id
// work while this returns false.
bool msg_nak_t::get_text(std::string &text) const
{
    return get_field(1, text);
}

// OK

bool msg_ok_t::get_id(std::string &id) const
{
    return get_field(0, id);
}

// PRODUCTINFO

bool msg_product_info_t::get_model(std::string &model) const
{
    return get_field(0, model);
}

bool msg_product_info_t::get_serial(std::string &serial) const
{
    return get_field(1, serial);
}

// PROFILE

const std::string msg_profile_t::op_delete("DELETE");
// LISTALL, DELETE, OUTPUT and SAVEAS exist in both builds; LISTNAME, NUMCMDS and SAVE do not, so
// code using those three needs the same condition around it.
const std::string msg_profile_t::op_listall("LISTALL");
#if !QUELT_RECEIVER_MODEL_BREVON_ONLY
const std::string msg_profile_t::op_listname("LISTNAME");
const std::string msg_profile_t::op_numcmds("NUMCMDS");
#endif
const std::string msg_profile_t::op_output("OUTPUT");
#if !QUELT_RECEIVER_MODEL_BREVON_ONLY
const std::string msg_profile_t::op_save("SAVE");
#endif
const std::string msg_profile_t::op_saveas("SAVEAS");

// Field 0 is returned as it stands, with no check against the operation keywords above.
bool msg_profile_t::get_name(std::string &name) const
{
    return get_field(0, name);
}

// Kept as a getter so that the index is accounted for: the date starts at field 2 because this
// value sits between it and the name.
bool msg_profile_t::get_reserved1(int &reserved1) const
{
    return get_field(1, reserved1);
}

// Date and time are six separate integers in fields 2 to 7, from year down to second. They are
// passed on without offset or range check, so a caller filling a struct tm has to subtract 1900
// from the year and 1 from the month itself.
bool msg_profile_t::get_year(int &year) const
{
    return get_field(2, year);
}

bool msg_profile_t::get_month(int &month) const
{
    return get_field(3, month);
}

bool msg_profile_t::get_day(int &day) const
{
    return get_field(4, day);
}

bool msg_profile_t::get_hour(int &hour) const
{
    return get_field(5, hour);
}

bool msg_profile_t::get_minute(int &minute) const
{
    return get_field(6, minute);
}

bool msg_profile_t::get_second(int &second) const
{
    return get_field(7, second);
}

// PROFILE_BEGIN

bool msg_profile_begin_t::get_name(std::string &name) const
{
    return get_field(0, name);
}

// The indexes from here to get_second are the same as in PROFILE; a change to the layout shared by
// both messages has to be made in both places.
bool msg_profile_begin_t::get_reserved1(int &reserved1) const
{
    return get_field(1, reserved1);
}

bool msg_profile_begin_t::get_year(int &year) const
{
    return get_field(2, year);
}

bool msg_profile_begin_t::get_month(int &month) const
{
    return get_field(3, month);
}

bool msg_profile_begin_t::get_day(int &day) const
{
    return get_field(4, day);
}

bool msg_profile_begin_t::get_hour(int &hour) const
{
    return get_field(5, hour);
}

bool msg_profile_begin_t::get_minute(int &minute) const
{
    return get_field(6, minute);
}

bool msg_profile_begin_t::get_second(int &second) const
{
    return get_field(7, second);
}

// SHUTDOWN

const std::string msg_shutdown_t::cmd_halt("HALT");
const std::string msg_shutdown_t::cmd_reboot("REBOOT");

// USEPROFILE

#if !QUELT_RECEIVER_MODEL_BREVON_ONLY
const std::string msg_use_profile_t::name_all("ALL");
#endif
// NONE is available in both builds, ALL only when the Brevon-only switch is off.
const std::string msg_use_profile_t::name_none("NONE");

bool msg_use_profile_t::get_name(std::string &name) const
{
    return get_field(0, name);
}

// VERSION

const std::string msg_version_t::component_nav("NAV");
const std::string msg_version_t::component_boot1("BOOT1");
const std::string msg_version_t::component_boot2("BOOT2");
const std::string msg_version_t::component_pioapp("PIOAPP");
#if QUELT_RECEIVER_MODEL_BREVON_ONLY
// This build has a single PIOBOOT component, where the other one has PIOBOOT1 and PIOBOOT2. NAV,
// BOOT1, BOOT2 and PIOAPP above are common to both.
const std::string msg_version_t::component_pioboot("PIOBOOT");
const std::string msg_version_t::component_bluetooth("BLUETOOTH");
#endif
#if !QUELT_RECEIVER_MODEL_BREVON_ONLY
const std::string msg_version_t::component_pioboot1("PIOBOOT1");
const std::string msg_version_t::component_pioboot2("PIOBOOT2");
const std::string msg_version_t::component_mtest("MTEST");
const std::string msg_version_t::component_stm8("STM8");
const std::string msg_version_t::component_piomfg("PIOMFG");
const std::string msg_version_t::component_gnssmfg("GNSSMFG");
const std::string msg_version_t::component_oceantide("OCEANTIDE");
const std::string msg_version_t::component_globalgeoidgrid("GLOBALGEOIDGRID");
const std::string msg_version_t::component_geoid99("GEOID99");
const std::string msg_version_t::component_ggm02("GGM02");
const std::string msg_version_t::component_globalplatsboundary("GLOBALPLATESBOUNDARY");
#endif

// The component is returned as text without being checked against the list above, so a caller
// should expect words that match none of the constants.
bool msg_version_t::get_component(std::string &component) const
{
    return get_field(0, component);
}

// The version stays text and is not split into numbers. Comparing two as strings goes character by
// character, which would put "10" before "9".
bool msg_version_t::get_version(std::string &version) const
{
    return get_field(1, version);
}

} // namespace yorra
