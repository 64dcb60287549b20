/*
 * Builds the contents of the commands that choose what the receiver sends and in which form. The
 * setters only keep values, and build_contents turns the current ones into text, so a later setter
 * replaces what an earlier one chose. Depending on the builder, an unset value is known by its
 * mark, by a flag or by being empty.
 */
#include "decoding/receiver/commandbuilders_output.h"

#include "decoding/receiver/textmessages_output.h"

namespace yorra
{

build_force_talker_id_t::build_force_talker_id_t(msg_builder_client_t *client)
    : build_single_text_t(MSG_ID_FORCETALKERID, false, client)
{
}

// GGAMODE

build_gga_mode_t::build_gga_mode_t(msg_builder_client_t *client)
    : build_marked_fields_t(MSG_ID_GGAMODE, client)
{
}

void build_gga_mode_t::build_contents()
{
#if QUELT_RECEIVER_MODEL_YORRA_FAMILY
    write_positional(marks(), {mode_, quality_, scaling_});
#else
    write_positional(marks(), {mode_, quality_});
#endif
}

build_greeting_t::build_greeting_t(msg_builder_client_t *client)
    : build_single_switch_t(MSG_ID_GREETING, client)
{
}

// MSGSTANDARD

build_msg_standard_t::build_msg_standard_t(msg_builder_client_t *client)
    : msg_builder_t(MSG_ID_MSGSTANDARD, false, client)
{
}

void build_msg_standard_t::set_default()
{
    // With the flag cleared, build_contents writes this one word, even when an earlier
    // set_standard left a number in version_.
    standard_ = msg_msg_standard_t::default_str;
    versionSet_ = false;
}

void build_msg_standard_t::set_standard(const std::string &standard, unsigned version)
{
    standard_ = standard;
    version_ = version;
    versionSet_ = true;
}

void build_msg_standard_t::set_query()
{
    standard_.clear();
    versionSet_ = false;
}

void build_msg_standard_t::build_contents()
{
    if (versionSet_)
        write_positions(3u, {standard_, version_});
    else
        write_single(!standard_.empty(), standard_);
}

// OUTPUT

build_output_t::build_output_t(msg_builder_client_t *client) : msg_builder_t(MSG_ID_OUTPUT, false, client) {}

void build_output_t::set_none()
{
    // The port is left as it was, so the command still names the port to silence.
    msg_ = msg_output_t::msg_none;
    method_.clear();
    intervalSet_ = false;
}

void build_output_t::set_query()
{
    msg_.clear();
    method_.clear();
    intervalSet_ = false;
    port_.clear();
}

// The mask is 11 for message, method and port, and 15 with an interval; the flag decides, so a set
// interval of 0 still counts.
void build_output_t::build_contents()
{
    // An empty text writes nothing, so only the interval needs its mark.
    write_positions(1u | 2u | 8u | (intervalSet_ ? 4u : 0u), {msg_, method_, interval_, port_});
}

} // namespace yorra
