/*
 * Composes the NTRIP client, configuration and server commands: the configuration's setters keep
 * values and mark positions that build_contents then lays out in order, while the client and
 * server commands leave their one text to the base class.
 */
#include "decoding/receiver/commandbuilders_ntrip.h"

namespace yorra
{

build_ntrip_client_t::build_ntrip_client_t(msg_builder_client_t *client)
    : build_single_text_t(MSG_ID_NTRIPCLIENT, false, client)
{
}

build_ntrip_config_t::build_ntrip_config_t(msg_builder_client_t *client)
    : build_marked_fields_t(MSG_ID_NTRIPCONFIG, client)
{
}

void build_ntrip_config_t::set_mount_point(const std::string &mountPoint)
{
#if QUELT_RECEIVER_MODEL_BREVON_ONLY
    mountPoint_ = mountPoint;
#else
    mountPoint_ = mountPoint.empty() ? std::string(" ") : mountPoint;
#endif
    // Position 2 is the mount point's place, counted from 0, in the list of build_contents.
    mark(2);
}

void build_ntrip_config_t::build_contents()
{
    write_positional(marks(),
                     {value_t::quoted(host_), port_, value_t::quoted(mountPoint_), value_t::quoted(username_),
                      value_t::quoted(password_), ggaRequired_, autoConnect_, device_, authentication_});
}

build_ntrip_server_t::build_ntrip_server_t(msg_builder_client_t *client)
    : build_single_text_t(MSG_ID_NTRIPSERVER, false, client)
{
}

} // namespace yorra
