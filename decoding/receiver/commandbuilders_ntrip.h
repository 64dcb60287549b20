#pragma once

#include "decoding/receiver/commandbuilders_common.h"
#include "decoding/receiver/msgbuilder.h"

#include <cstdint>
#include <string>

namespace yorra
{

// Commands of the NTRIP client and server. Each builder starts in its query
// form (no contents); the setters check no range or keyword.

// NTRIPCLIENT: a command of the client.
class build_ntrip_client_t : public build_single_text_t
{
public:
    explicit build_ntrip_client_t(msg_builder_client_t *client = nullptr);

    void set_cmd(const std::string &command) { set_text(command); }
    using build_single_text_t::set_query;
};

// NTRIPCONFIG: caster, port, mount point, account, GGA, automatic connection,
// device and authentication, nine positions. The texts are quoted as given:
// the password is part of the command.
class build_ntrip_config_t : public build_marked_fields_t
{
public:
    explicit build_ntrip_config_t(msg_builder_client_t *client = nullptr);

    void set_host(const std::string &host) { store(host_, host, 0); }
    void set_port(unsigned port) { store(port_, port, 1); }
    // An empty mount point is sent as a space: two adjacent quotes would not
    // read as a field (brevon takes it as given, two adjacent quotes).
    void set_mount_point(const std::string &mountPoint);
    void set_username(const std::string &username) { store(username_, username, 3); }
    void set_password(const std::string &password) { store(password_, password, 4); }
    void set_gga_required(bool required) { store(ggaRequired_, required, 5); }
    void set_auto_connect(const std::string &autoConnect) { store(autoConnect_, autoConnect, 6); }
    void set_device(const std::string &device) { store(device_, device, 7); }
    void set_authentication(const std::string &authentication) { store(authentication_, authentication, 8); }
    using build_marked_fields_t::set_query;

protected:
    void build_contents() override;

private:
    std::string host_;
    unsigned port_ = 0;
    std::string mountPoint_;
    std::string username_;
    std::string password_;
    bool ggaRequired_ = false;
    std::string autoConnect_;
    std::string device_;
    std::string authentication_;
};

// NTRIPSERVER: a command of the server.
class build_ntrip_server_t : public build_single_text_t
{
public:
    explicit build_ntrip_server_t(msg_builder_client_t *client = nullptr);

    void set_cmd(const std::string &command) { set_text(command); }
    using build_single_text_t::set_query;
};

} // namespace yorra
