#pragma once

#include "decoding/receiver/commandbuilders_single.h"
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
class build_ntrip_config_t : public msg_builder_t
{
public:
    explicit build_ntrip_config_t(msg_builder_client_t *client = nullptr);

    void set_host(const std::string &host)
    {
        host_ = host;
        mask_ |= 1u;
    }
    void set_port(unsigned port)
    {
        port_ = port;
        mask_ |= 2u;
    }
    // An empty mount point is sent as a space: two adjacent quotes would not
    // read as a field.
    void set_mount_point(const std::string &mountPoint);
    void set_username(const std::string &username)
    {
        username_ = username;
        mask_ |= 8u;
    }
    void set_password(const std::string &password)
    {
        password_ = password;
        mask_ |= 16u;
    }
    void set_gga_required(bool required)
    {
        ggaRequired_ = required;
        mask_ |= 32u;
    }
    void set_auto_connect(const std::string &autoConnect)
    {
        autoConnect_ = autoConnect;
        mask_ |= 64u;
    }
    void set_device(const std::string &device)
    {
        device_ = device;
        mask_ |= 128u;
    }
    void set_authentication(const std::string &authentication)
    {
        authentication_ = authentication;
        mask_ |= 256u;
    }
    void set_query() { mask_ = 0; }

protected:
    void build_contents() override;

private:
    std::uint32_t mask_ = 0;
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
