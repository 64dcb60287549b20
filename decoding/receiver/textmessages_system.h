#pragma once

#include "decoding/receiver/asciimsg.h"
#include "decoding/receiver/msgdecl.h"

#include <string>

namespace yorra
{

// The receiver itself: acknowledgements, versions, product information, profiles, firmware loading, restarts
// and status reports. Getters read one field by position and return false, leaving the value untouched, when
// the field is missing or cannot be read.

// BOOTLOADA: the firmware loader's command, target and action.
class msg_bootload_a_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_bootload_a_t, ascii_msg_t)

public:
    // Keywords of the fields.
    static const std::string command_ping;
    static const std::string target_boot1;
    static const std::string target_boot2;
    static const std::string target_nav_prog;
    static const std::string action_boot1;
    static const std::string action_boot2;
#if !QUELT_RECEIVER_MODEL_BREVON_ONLY
    static const std::string action_mtest;
#endif
    static const std::string action_nav;
    static const std::string action_loadserialboot1;
    static const std::string action_loadserialboot2;

    bool get_command(std::string &command) const;
    bool get_target(std::string &target) const;
    bool get_action(std::string &action) const;
};

// COLDSTART: a restart without stored data.
class msg_cold_start_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_cold_start_t, ascii_msg_t)

public:
    // Keywords of the fields.
    static const std::string default_alm;
};

// DBA: a diagnostics report, read through the field getters.
class msg_dba_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_dba_t, ascii_msg_t)
};

// ??: the refusal of a command: its id and a text.
class msg_nak_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_nak_t, ascii_msg_t)

public:
    bool get_id(std::string &id) const;
    bool get_text(std::string &text) const;
};

// NAVSTATUSA: a navigation status report, read through the field getters.
class msg_nav_status_a_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_nav_status_a_t, ascii_msg_t)
};

// OK: the acceptance of a command.
class msg_ok_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_ok_t, ascii_msg_t)

public:
    bool get_id(std::string &id) const;
};

// PANICA: a report of a firmware fault, read through the field getters.
class msg_panica_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_panica_t, ascii_msg_t)
};

// PRODUCTINFO: model and serial number.
class msg_product_info_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_product_info_t, ascii_msg_t)

public:
    bool get_model(std::string &model) const;
    bool get_serial(std::string &serial) const;
};

// PROFILE: a stored profile with its date and time.
class msg_profile_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_profile_t, ascii_msg_t)

public:
    // Keywords of the fields.
    static const std::string op_delete;
    static const std::string op_listall;
#if !QUELT_RECEIVER_MODEL_BREVON_ONLY
    static const std::string op_listname;
    static const std::string op_numcmds;
#endif
    static const std::string op_output;
#if !QUELT_RECEIVER_MODEL_BREVON_ONLY
    static const std::string op_save;
#endif
    static const std::string op_saveas;

    bool get_name(std::string &name) const;
    bool get_reserved1(int &reserved1) const;
    bool get_year(int &year) const;
    bool get_month(int &month) const;
    bool get_day(int &day) const;
    bool get_hour(int &hour) const;
    bool get_minute(int &minute) const;
    bool get_second(int &second) const;
};

// PROFILE_BEGIN: the start of a profile listing.
class msg_profile_begin_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_profile_begin_t, ascii_msg_t)

public:
    bool get_name(std::string &name) const;
    bool get_reserved1(int &reserved1) const;
    bool get_year(int &year) const;
    bool get_month(int &month) const;
    bool get_day(int &day) const;
    bool get_hour(int &hour) const;
    bool get_minute(int &minute) const;
    bool get_second(int &second) const;
};

// PROFILE_END: the end of a profile listing.
class msg_profile_end_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_profile_end_t, ascii_msg_t)
};

// SHUTDOWN: a halt or reboot.
class msg_shutdown_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_shutdown_t, ascii_msg_t)

public:
    // Keywords of the fields.
    static const std::string cmd_halt;
    static const std::string cmd_reboot;
};

// STACKINFOA: a stack report, read through the field getters.
class msg_stack_info_a_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_stack_info_a_t, ascii_msg_t)
};

// STAT1000A: a status report, read through the field getters.
class msg_stat1000_a_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_stat1000_a_t, ascii_msg_t)
};

// UPTIME: the time since start, read through the field getters.
class msg_uptime_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_uptime_t, ascii_msg_t)
};

// USEPROFILE: the profile in use.
class msg_use_profile_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_use_profile_t, ascii_msg_t)

public:
    // Keywords of the fields.
#if !QUELT_RECEIVER_MODEL_BREVON_ONLY
    static const std::string name_all;
#endif
    static const std::string name_none;

    bool get_name(std::string &name) const;
};

// VERSION: the version of one firmware component.
class msg_version_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_version_t, ascii_msg_t)

public:
    // Keywords of the fields.
    static const std::string component_nav;
    static const std::string component_boot1;
    static const std::string component_boot2;
    static const std::string component_pioapp;
#if QUELT_RECEIVER_MODEL_BREVON_ONLY
    static const std::string component_pioboot;
    static const std::string component_bluetooth;
#endif
#if !QUELT_RECEIVER_MODEL_BREVON_ONLY
    static const std::string component_pioboot1;
    static const std::string component_pioboot2;
    static const std::string component_mtest;
    static const std::string component_stm8;
    static const std::string component_piomfg;
    static const std::string component_gnssmfg;
    static const std::string component_oceantide;
    static const std::string component_globalgeoidgrid;
    static const std::string component_geoid99;
    static const std::string component_ggm02;
    static const std::string component_globalplatsboundary;
#endif

    bool get_component(std::string &component) const;
    bool get_version(std::string &version) const;
};

// WARMSTART: a restart with stored data.
class msg_warm_start_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_warm_start_t, ascii_msg_t)
};

} // namespace yorra
