#pragma once

#include "decoding/receiver/commandbuilders_common.h"
#include "decoding/receiver/msgbuilder.h"

#include <cstdint>
#include <string>

namespace yorra
{

// Commands of the receiver itself: firmware loader, restarts, product
// information, profiles, shutdown, uptime and versions. The setters check no
// range or keyword.

// BOOTLOADA: command, target and action of the firmware loader.
class build_bootload_a_t : public build_marked_fields_t
{
public:
    explicit build_bootload_a_t(msg_builder_client_t *client = nullptr);

    void set_command(const std::string &command) { store(command_, command, 0); }
    void set_target(const std::string &target) { store(target_, target, 1); }
    void set_action(const std::string &action) { store(action_, action, 2); }
    void clear() { clear_marks(); }

protected:
    void build_contents() override;

private:
    std::string command_;
    std::string target_;
    std::string action_;
};

// COLDSTART: a restart without stored data, with "DEFAULTALM" to start from
// the default almanac.
class build_cold_start_t : public msg_builder_t
{
public:
    explicit build_cold_start_t(msg_builder_client_t *client = nullptr);

    void set_default_alm(bool defaultAlmanac) { defaultAlmanac_ = defaultAlmanac; }

protected:
    void build_contents() override;

private:
    bool defaultAlmanac_ = false;
};

// PRODUCTINFO: asks for model and serial number.
class build_product_info_t : public build_no_contents_t
{
public:
    explicit build_product_info_t(msg_builder_client_t *client = nullptr);
};

// PROFILE: one operation, with the quoted profile name when it has one.
class build_profile_t : public msg_builder_t
{
public:
    explicit build_profile_t(msg_builder_client_t *client = nullptr);

#if QUELT_RECEIVER_MODEL_BREVON_ONLY
    // Brevon's builder has no way back to the query form once an operation
    // is set: the query setter does nothing.
    void set_query() {}
    void set_list();
    void set_save(const std::string &name);
#else
    void set_query()
    {
        setOperation(nullptr, std::string());
    }
    void set_list_all();
    void set_list_name();
    void set_num_cmds();
    void set_save();
    void set_save_as(const std::string &name);
#endif
    void set_delete(const std::string &name);
    void set_output(const std::string &name);

protected:
    void build_contents() override;

private:
    void setOperation(const std::string *operation, const std::string &name);

    // One of the message's keywords, or null for the query.
    const std::string *operation_ = nullptr;
    std::string name_;
};

// SHUTDOWN: the command as it stands, then the delay when set.
class build_shutdown_t : public msg_builder_t
{
public:
    explicit build_shutdown_t(msg_builder_client_t *client = nullptr);

    void set_command(const std::string &command) { command_ = command; }
    void set_delay(unsigned delay)
    {
        delay_ = delay;
        delaySet_ = true;
    }

protected:
    void build_contents() override;

private:
    std::string command_;
    unsigned delay_ = 0;
    bool delaySet_ = false;
};

// UPTIME: asks for the time since start, or resets it.
class build_uptime_t : public msg_builder_t
{
public:
    explicit build_uptime_t(msg_builder_client_t *client = nullptr);

    void set_reset() { reset_ = true; }
    void set_query() { reset_ = false; }

protected:
    void build_contents() override;

private:
    bool reset_ = false;
};

// USEPROFILE: the quoted name of the profile to use.
class build_use_profile_t : public build_single_text_t
{
public:
    explicit build_use_profile_t(msg_builder_client_t *client = nullptr);

    void set_name(const std::string &name) { set_text(name); }
    using build_single_text_t::set_query;
};

// VERSION: the firmware component; starts without one.
class build_version_t : public build_single_text_t
{
public:
    explicit build_version_t(msg_builder_client_t *client = nullptr);

    void set_component(const std::string &component) { set_text(component); }
};

// WARMSTART: a restart with stored data.
class build_warm_start_t : public build_no_contents_t
{
public:
    explicit build_warm_start_t(msg_builder_client_t *client = nullptr);
};

} // namespace yorra
