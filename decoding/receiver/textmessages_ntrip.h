#pragma once

#include "decoding/receiver/asciimsg.h"
#include "decoding/receiver/msgdecl.h"

#include <string>

namespace yorra
{

// NTRIP client and server: configuration, commands and status.
// Getters read one field by position and return false, leaving the value
// untouched, when the field is missing or cannot be read.

// NTRIP: a message of the NTRIP link with its GPS time.
class msg_ntrip_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_ntrip_t, ascii_msg_t)

public:
    bool get_gps_week(unsigned &gpsWeek) const;
#if QUELT_RECEIVER_MODEL_BREVON_ONLY
    bool get_gps_week_sec(double &gpsWeekSec) const;
#else
    bool get_gps_week_seconds(double &gpsWeekSeconds) const;
#endif
    bool get_message(std::string &message) const;
};

// NTRIPCLIENT: the NTRIP client's state or command.
class msg_ntrip_client_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_ntrip_client_t, ascii_msg_t)

public:
    // Keywords of the fields.
    static const std::string cmd_connect;
    static const std::string cmd_disconnect;
    static const std::string cmd_srctbl;
    static const std::string cmd_newsrctbl;

    bool get_state(std::string &state) const;
};

// NTRIPCONFIG: the NTRIP caster, mount point and account.
class msg_ntrip_config_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_ntrip_config_t, ascii_msg_t)

public:
    // Keywords of the fields.
    static const std::string conn_client;
    static const std::string conn_server;
    static const std::string device_eth;
    static const std::string device_mobile;
#if !QUELT_RECEIVER_MODEL_BREVON_ONLY
    static const std::string device_wifi;
#endif
    static const std::string auth_auto;
    static const std::string auth_basic;
    static const std::string auth_digest;

    bool get_host(std::string &host) const;
    bool get_port(unsigned &port) const;
    bool get_mount_point(std::string &mountPoint) const;
    bool get_username(std::string &username) const;
    bool get_password(std::string &password) const;
    bool get_gga_required(bool &ggaRequired) const; // ON/OFF
    bool get_auto_connect(std::string &autoConnect) const;
    bool get_device(std::string &device) const;
    bool get_authentication(std::string &authentication) const;
};

// NTRIPSERVER: the NTRIP server's state or command.
class msg_ntrip_server_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_ntrip_server_t, ascii_msg_t)

public:
    // Keywords of the fields.
    static const std::string cmd_connect;
    static const std::string cmd_disconnect;
#if !QUELT_RECEIVER_MODEL_BREVON_ONLY
    static const std::string cmd_reconnect;
#endif

    bool get_state(std::string &state) const;
};

// NTRIPSTAT: an NTRIP status report with its GPS time.
class msg_ntrip_stat_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_ntrip_stat_t, ascii_msg_t)

public:
    bool get_gps_week(unsigned &gpsWeek) const;
#if QUELT_RECEIVER_MODEL_BREVON_ONLY
    // Field 1 is a number, ":" and a text: the number (read in the C locale,
    // whatever the program's locale) and the text without leading blanks.
    // False, writing neither, without ":" or when the number does not read.
    bool get_rest(double &value, std::string &rest) const;
#else
    bool get_gps_week_seconds(double &gpsWeekSeconds) const;
    bool get_message(std::string &message) const;
#endif
};

} // namespace yorra
