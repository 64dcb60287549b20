/*
 * Turns the values that the setters have stored into the fields of the receiver's own commands.
 * The setters just record state, and build_contents() writes what is stored when it runs, so the
 * last setting counts. Optional fields go to the shared write helpers with a flag or a bit mask
 * that tells which of them are set. Commands without a build_contents() here inherit theirs from
 * the base class.
 */
#include "decoding/receiver/commandbuilders_system.h"

#include "decoding/receiver/textmessages_system.h"

namespace yorra
{

namespace
{

// The word that resets the uptime counter.
const std::string UPTIME_RESET("RESET");

} // namespace

// BOOTLOADA

build_bootload_a_t::build_bootload_a_t(msg_builder_client_t *client)
    : build_marked_fields_t(MSG_ID_BOOTLOADA, client)
{
}

void build_bootload_a_t::build_contents()
{
    // The order of the list must match the indexes 0, 1 and 2 that the setters give to store(),
    // since the marks tell set fields apart by position.
    write_positional(marks(), {command_, target_, action_});
}

// COLDSTART

build_cold_start_t::build_cold_start_t(msg_builder_client_t *client)
    : msg_builder_t(MSG_ID_COLDSTART, false, client)
{
}

void build_cold_start_t::build_contents()
{
    write_single(defaultAlmanac_, msg_cold_start_t::default_alm);
}

build_product_info_t::build_product_info_t(msg_builder_client_t *client)
    : build_no_contents_t(MSG_ID_PRODUCTINFO, client)
{
}

// PROFILE

build_profile_t::build_profile_t(msg_builder_client_t *client) : msg_builder_t(MSG_ID_PROFILE, false, client)
{
}

// Replaces operation and name together, so that a name from an earlier save cannot travel with a
// later operation that has none. The keyword is kept by address: pass a static member, as the
// setters do, since a temporary would be gone by the time of the build.
void build_profile_t::setOperation(const std::string *operation, const std::string &name)
{
    operation_ = operation;
    name_ = name;
}

#if QUELT_RECEIVER_MODEL_BREVON_ONLY
void build_profile_t::set_list()
{
    setOperation(&msg_profile_t::op_listall, std::string());
}

void build_profile_t::set_save(const std::string &name)
{
    setOperation(&msg_profile_t::op_saveas, name);
}
#else
void build_profile_t::set_list_all()
{
    setOperation(&msg_profile_t::op_listall, std::string());
}

void build_profile_t::set_list_name()
{
    setOperation(&msg_profile_t::op_listname, std::string());
}

void build_profile_t::set_num_cmds()
{
    setOperation(&msg_profile_t::op_numcmds, std::string());
}

void build_profile_t::set_save()
{
    setOperation(&msg_profile_t::op_save, std::string());
}

void build_profile_t::set_save_as(const std::string &name)
{
    setOperation(&msg_profile_t::op_saveas, name);
}
#endif

void build_profile_t::set_delete(const std::string &name)
{
    setOperation(&msg_profile_t::op_delete, name);
}

void build_profile_t::set_output(const std::string &name)
{
    setOperation(&msg_profile_t::op_output, name);
}

void build_profile_t::build_contents()
{
    // A null operation writes nothing, which is the query. The first argument is a bit mask: 1 for
    // the keyword alone, 1 + 2 = 3 with a name, so an empty name is not sent as empty quotes.
    if (operation_)
        write_trailing(name_.empty() ? 1u : 3u, {*operation_, value_t::quoted(name_)});
}

// SHUTDOWN

build_shutdown_t::build_shutdown_t(msg_builder_client_t *client)
    : msg_builder_t(MSG_ID_SHUTDOWN, false, client)
{
}

void build_shutdown_t::build_contents()
{
    // Bit 0 is the command and bit 1 the delay, so both together give 1 | 2 = 3. The delay has its
    // own flag because 0 is a delay that can be set.
    write_trailing((command_.empty() ? 0u : 1u) | (delaySet_ ? 2u : 0u), {command_, delay_});
}

// UPTIME

build_uptime_t::build_uptime_t(msg_builder_client_t *client) : msg_builder_t(MSG_ID_UPTIME, false, client) {}

void build_uptime_t::build_contents()
{
    write_single(reset_, UPTIME_RESET);
}

build_use_profile_t::build_use_profile_t(msg_builder_client_t *client)
    : build_single_text_t(MSG_ID_USEPROFILE, true, client)
{
}

build_version_t::build_version_t(msg_builder_client_t *client)
    : build_single_text_t(MSG_ID_VERSION, false, client)
{
}

build_warm_start_t::build_warm_start_t(msg_builder_client_t *client)
    : build_no_contents_t(MSG_ID_WARMSTART, client)
{
}

} // namespace yorra
