/*
 * Writes the contents of the antenna commands from the values their setters stored. In the
 * marked-field builders each setter also marks a position, and build_contents passes the marks
 * with the list of values, so the order of each list must match the position numbers in the
 * header. ANTREMOTE keeps a pointer to its mode keyword instead of marks.
 */
#include "decoding/receiver/commandbuilders_antenna.h"

#include "decoding/receiver/msg_ant_list.h"
#include "decoding/receiver/textmessages_antenna.h"

namespace yorra
{

build_ant_align_t::build_ant_align_t(msg_builder_client_t *client)
    : build_marked_fields_t(MSG_ID_ANTALIGN, client)
{
}

void build_ant_align_t::build_contents()
{
    write_trailing(marks(), {axis_, angle_});
}

#if !QUELT_RECEIVER_MODEL_BREVON_ONLY
build_ant_dual_mode_t::build_ant_dual_mode_t(msg_builder_client_t *client)
    : build_single_text_t(MSG_ID_DUALANTENNAMODE, false, client)
{
}
#endif

build_ant_height_t::build_ant_height_t(msg_builder_client_t *client)
    : build_marked_fields_t(MSG_ID_ANTENNAHEIGHT, client)
{
}

void build_ant_height_t::build_contents()
{
#if QUELT_RECEIVER_MODEL_BREVON_ONLY
    write_positional(marks(), {first_.state, first_.height, first_.slantRange, first_.radius});
#else
    // The second antenna's fields start at position 4: its height is position 5, the sixth value
    // here.
    write_positional(marks(), {first_.state, first_.height, first_.slantRange, first_.radius, second_.state,
                               second_.height, second_.slantRange, second_.radius});
#endif
}

build_ant_info_t::build_ant_info_t(msg_builder_client_t *client)
    : build_marked_fields_t(MSG_ID_ANTENNAINFO, client)
{
}

void build_ant_info_t::build_contents()
{
#if QUELT_RECEIVER_MODEL_BREVON_ONLY
    write_positional(marks(), {value_t::quoted(first_.name), value_t::quoted(first_.serial), first_.setupId});
#else
    // Names and serials are stored plain and quoted only here. The second antenna starts at
    // position 3, so its serial is position 4.
    write_positional(marks(),
                     {value_t::quoted(first_.name), value_t::quoted(first_.serial), first_.setupId,
                      value_t::quoted(second_.name), value_t::quoted(second_.serial), second_.setupId});
#endif
}

#if QUELT_RECEIVER_MODEL_BREVON_ONLY
build_ant_list_t::build_ant_list_t(msg_builder_client_t *client)
    : msg_builder_t(MSG_ID_ANTLIST, false, client)
{
}

void build_ant_list_t::build_contents()
{
    write_single(last200_, msg_ant_list_t::cmd_last200);
}
#else
build_ant_list_t::build_ant_list_t(msg_builder_client_t *client) : build_no_contents_t(MSG_ID_ANTLIST, client)
{
}
#endif

build_ant_remote_t::build_ant_remote_t(msg_builder_client_t *client)
    : msg_builder_t(MSG_ID_ANTREMOTE, false, client)
{
}

void build_ant_remote_t::set_auto()
{
    // The pointer refers to a static keyword, so the builder owns nothing through it.
    mode_ = &msg_ant_remote_t::mode_auto;
    name_.clear();
}

void build_ant_remote_t::set_manual(const std::string &name)
{
    mode_ = &msg_ant_remote_t::mode_manual;
    name_ = name;
}

void build_ant_remote_t::build_contents()
{
    if (!mode_)
        return;
    // Mask 3 writes the mode and the name, mask 1 the mode alone. Comparing addresses is enough
    // because set_manual stores this very address.
    write_trailing(mode_ == &msg_ant_remote_t::mode_manual ? 3u : 1u, {*mode_, value_t::quoted(name_)});
}

} // namespace yorra
