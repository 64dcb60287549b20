/*
 * Ties five NTRIP messages to their ids and keywords and reads their fields by position. Each
 * getter but one passes a fixed index, counted from 0, to the inherited get_field or get_on_off
 * and returns its result, so getters can be called in any order. The keyword constants are for
 * callers to compare with; no getter checks a field against them. The exception is get_rest, which
 * splits a field holding both a number and a text.
 */
#include "decoding/receiver/textmessages_ntrip.h"

#include <locale>
#include <sstream>

namespace yorra
{

YORRA_DEFINE_MESSAGE(msg_ntrip_t, MSG_ID_NTRIP, "NTRIP", false);
YORRA_DEFINE_MESSAGE(msg_ntrip_client_t, MSG_ID_NTRIPCLIENT, "NTRIPCLIENT", false);
YORRA_DEFINE_MESSAGE(msg_ntrip_config_t, MSG_ID_NTRIPCONFIG, "NTRIPCONFIG", false);
YORRA_DEFINE_MESSAGE(msg_ntrip_server_t, MSG_ID_NTRIPSERVER, "NTRIPSERVER", false);
YORRA_DEFINE_MESSAGE(msg_ntrip_stat_t, MSG_ID_NTRIPSTAT, "NTRIPSTAT", false);

// NTRIP

bool msg_ntrip_t::get_gps_week(unsigned &gpsWeek) const
{
    return get_field(0, gpsWeek);
}

#if QUELT_RECEIVER_MODEL_BREVON_ONLY
// Same field 1 as get_gps_week_seconds in the other build; only the method's name differs, so
// callers need the same switch.
bool msg_ntrip_t::get_gps_week_sec(double &gpsWeekSec) const
{
    return get_field(1, gpsWeekSec);
}
#else
bool msg_ntrip_t::get_gps_week_seconds(double &gpsWeekSeconds) const
{
    return get_field(1, gpsWeekSeconds);
}
#endif

bool msg_ntrip_t::get_message(std::string &message) const
{
    return get_field(2, message);
}

// NTRIPCLIENT

const std::string msg_ntrip_client_t::cmd_connect("CONNECT");
const std::string msg_ntrip_client_t::cmd_disconnect("DISCONNECT");
const std::string msg_ntrip_client_t::cmd_srctbl("SRCTBL");
const std::string msg_ntrip_client_t::cmd_newsrctbl("NEWSRCTBL");

// Succeeds for any text that can be read, so the caller compares it with the cmd_ keywords and
// handles unknown ones.
bool msg_ntrip_client_t::get_state(std::string &state) const
{
    return get_field(0, state);
}

// NTRIPCONFIG

const std::string msg_ntrip_config_t::conn_client("CLIENT");
const std::string msg_ntrip_config_t::conn_server("SERVER");
const std::string msg_ntrip_config_t::device_eth("ETH");
const std::string msg_ntrip_config_t::device_mobile("MOBILE");
#if !QUELT_RECEIVER_MODEL_BREVON_ONLY
const std::string msg_ntrip_config_t::device_wifi("WIFI");
#endif
const std::string msg_ntrip_config_t::auth_auto("AUTO");
const std::string msg_ntrip_config_t::auth_basic("BASIC");
const std::string msg_ntrip_config_t::auth_digest("DIGEST");

bool msg_ntrip_config_t::get_host(std::string &host) const
{
    return get_field(0, host);
}

bool msg_ntrip_config_t::get_port(unsigned &port) const
{
    return get_field(1, port);
}

bool msg_ntrip_config_t::get_mount_point(std::string &mountPoint) const
{
    return get_field(2, mountPoint);
}

bool msg_ntrip_config_t::get_username(std::string &username) const
{
    return get_field(3, username);
}

bool msg_ntrip_config_t::get_password(std::string &password) const
{
    return get_field(4, password);
}

bool msg_ntrip_config_t::get_gga_required(bool &ggaRequired) const
{
    return get_on_off(5, ggaRequired);
}

// Handed out as text, unlike field 5, so the caller interprets the word.
bool msg_ntrip_config_t::get_auto_connect(std::string &autoConnect) const
{
    return get_field(6, autoConnect);
}

bool msg_ntrip_config_t::get_device(std::string &device) const
{
    return get_field(7, device);
}

bool msg_ntrip_config_t::get_authentication(std::string &authentication) const
{
    return get_field(8, authentication);
}

// NTRIPSERVER

const std::string msg_ntrip_server_t::cmd_connect("CONNECT");
const std::string msg_ntrip_server_t::cmd_disconnect("DISCONNECT");
#if !QUELT_RECEIVER_MODEL_BREVON_ONLY
const std::string msg_ntrip_server_t::cmd_reconnect("RECONNECT");
#endif

bool msg_ntrip_server_t::get_state(std::string &state) const
{
    return get_field(0, state);
}

// NTRIPSTAT

bool msg_ntrip_stat_t::get_gps_week(unsigned &gpsWeek) const
{
    return get_field(0, gpsWeek);
}

#if QUELT_RECEIVER_MODEL_BREVON_ONLY
// Assigns both outputs only after the last check. For example, "120.5: Connected" gives 120.5 and
// "Connected".
bool msg_ntrip_stat_t::get_rest(double &value, std::string &rest) const
{
    std::string field;
    if (!get_field(1, field))
        return false;
    // The first colon splits the field; later ones stay in the text.
    const std::size_t colon = field.find(':');
    if (colon == std::string::npos)
        return false;
    std::istringstream number(field.substr(0, colon));
    // A new stream takes the global locale, where a decimal comma would end "120.5" at 120, so
    // this must precede the extraction.
    number.imbue(std::locale::classic());
    double read = 0;
    if (!(number >> read))
        return false;
    // With the colon last in the field, the search finds nothing and returns npos.
    const std::size_t text = field.find_first_not_of(" \t", colon + 1);
    value = read;
    // substr would throw on npos, so a blank text becomes an empty string and still counts as
    // success.
    rest = text == std::string::npos ? std::string() : field.substr(text);
    return true;
}
#else
bool msg_ntrip_stat_t::get_gps_week_seconds(double &gpsWeekSeconds) const
{
    return get_field(1, gpsWeekSeconds);
}

bool msg_ntrip_stat_t::get_message(std::string &message) const
{
    return get_field(2, message);
}
#endif

} // namespace yorra
