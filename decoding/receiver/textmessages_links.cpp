/*
 * Gives typed access to the fields of text messages about ports, links, modems and the web
 * interface. A message is framed elsewhere, viewed through one of these classes, and a getter then
 * reads one field at a fixed position through the base class helpers for text, numbers, switches
 * and IP addresses. Getters keep no state and can be called in any order; a false result concerns
 * that one field, not the whole message. Keywords are plain strings for callers to compare with,
 * since the text getters do not check what they return against them. Build switches decide which
 * classes and keywords exist, and they must agree with those in the header.
 */
#include "decoding/receiver/textmessages_links.h"
#include "decoding/framework/numberdecode.h"

namespace yorra
{

// Ties each class to its message id and to the name as it stands in the message. The quoted name
// is data to be matched, so renaming a class must not change it.
YORRA_DEFINE_MESSAGE(msg_btset_t, MSG_ID_BTSET, "BTSET", false);
YORRA_DEFINE_MESSAGE(msg_ethconfig_t, MSG_ID_ETHCONFIG, "ETHCONFIG", false);
YORRA_DEFINE_MESSAGE(msg_ethvcom_t, MSG_ID_ETHVCOM, "ETHVCOM", false);
#if QUELT_RECEIVER_MODEL_YORRA_FAMILY
// The guard repeats the one around these two classes in the header. If the two differed, a build
// would define members of an undeclared class or leave declared ones undefined.
YORRA_DEFINE_MESSAGE(msg_irdmstat_t, MSG_ID_IRDMSTAT, "IRDMSTAT", false);
YORRA_DEFINE_MESSAGE(msg_lte_modem_t, MSG_ID_LTEMODEM, "LTEMODEM", false);
#endif
YORRA_DEFINE_MESSAGE(msg_ping_t, MSG_ID_PING, "PING", false);
YORRA_DEFINE_MESSAGE(msg_pio_ping_t, MSG_ID_PIOPING, "PIOPING", false);
YORRA_DEFINE_MESSAGE(msg_port_t, MSG_ID_PORT, "PORT", false);
YORRA_DEFINE_MESSAGE(msg_serial_mode_t, MSG_ID_SERIALMODE, "SERIALMODE", false);
YORRA_DEFINE_MESSAGE(msg_txrx_info_a_t, MSG_ID_TXRXINFOA, "TXRXINFOA", false);
YORRA_DEFINE_MESSAGE(msg_usb_mode_t, MSG_ID_USBMODE, "USBMODE", false);
YORRA_DEFINE_MESSAGE(msg_web_control_t, MSG_ID_WEBCONTROL, "WEBCONTROL", false);
YORRA_DEFINE_MESSAGE(msg_web_users_t, MSG_ID_WEBUSERS, "WEBUSERS", false);
#if !QUELT_RECEIVER_MODEL_BREVON_ONLY
// The Wi-Fi classes are declared under this same condition, so the definitions here and the
// getters at the end of the file have to stay under it too.
YORRA_DEFINE_MESSAGE(msg_wifi_client_t, MSG_ID_WIFICLIENT, "WIFICLIENT", false);
YORRA_DEFINE_MESSAGE(msg_wifi_config_t, MSG_ID_WIFICONFIG, "WIFICONFIG", false);
YORRA_DEFINE_MESSAGE(msg_wifi_control_t, MSG_ID_WIFICONTROL, "WIFICONTROL", false);
YORRA_DEFINE_MESSAGE(msg_wifi_passkey_t, MSG_ID_WIFIPASSKEY, "WIFIPASSKEY", false);
YORRA_DEFINE_MESSAGE(msg_wifi_version_t, MSG_ID_WIFIVERSION, "WIFIVERSION", false);
#endif

// BTSET

const std::string msg_btset_t::cmd_addr("ADDR");
#if QUELT_RECEIVER_MODEL_BREVON_ONLY
// The conditions around this keyword and CLEARMAP are opposites, so exactly one of the two exists
// in a build. Code that names either one needs the matching guard.
const std::string msg_btset_t::cmd_clrkey("CLRKEY");
#endif
#if !QUELT_RECEIVER_MODEL_BREVON_ONLY
const std::string msg_btset_t::cmd_clearmap("CLEARMAP");
#endif
// Like the other std::string keywords here, this one is constructed at program start. Static
// initializers in other source files must not rely on it, because the order between files is not
// defined.
const std::string msg_btset_t::cmd_delpin("DELPIN");
const std::string msg_btset_t::cmd_disconnect("DISCONNECT");
const std::string msg_btset_t::cmd_pin("PIN");
const std::string msg_btset_t::cmd_reset("RESET");
const std::string msg_btset_t::cmd_setpin("SETPIN");

// Field 0 carries the switch here and the pin or address text in other answers, so the caller
// picks the getter by what it asked for. get_pin and get_address accept different opening texts,
// and for one message at most one of them succeeds.
bool msg_btset_t::get_state(bool &state) const
{
    return get_on_off(0, state);
}

// Works on the raw field rather than a copy and sorts it by its opening words. "No Pin" gives true
// with an empty pin, whereas unknown text gives false and leaves pin alone, so callers can tell
// "no pin set" from "not a pin answer".
bool msg_btset_t::get_pin(std::string &pin) const
{
    const field_t *field = fieldAt(0);
    if (!field)
        return false;
    // Function-local statics are built once, on the first call, and reused afterwards. The
    // trailing space in the prefix counts: without it the pin would start with a blank.
    static const std::string noPin("No Pin");
    static const std::string pinDeleted("PIN Deleted");
    static const std::string authPrefix("BT AUTH # ");
    // Only the beginning is compared, so any text that follows these words is ignored.
    if (field->startsWith(noPin) || field->startsWith(pinDeleted)) {
        pin.clear();
        return true;
    }
    if (!field->startsWith(authPrefix))
        return false;
    // The prefix is 10 characters long, so "BT AUTH # 1234" with length 14 yields the 4 characters
    // from offset 10, "1234". The subtraction cannot wrap because the field has just been found to
    // start with the prefix. Passing the length keeps text behind the field out of the pin.
    pin.assign(field->text + authPrefix.size(), field->length - authPrefix.size());
    return true;
}

// Uses the same prefix cut as get_pin, but has no wording that stands for "none": anything without
// the prefix gives false. The address stays text, in whatever notation the receiver used.
bool msg_btset_t::get_address(std::string &address) const
{
    static const std::string addressPrefix("BT BDADDR ");
    const field_t *field = fieldAt(0);
    if (!field || !field->startsWith(addressPrefix))
        return false;
    address.assign(field->text + addressPrefix.size(), field->length - addressPrefix.size());
    return true;
}

// ETHCONFIG

const std::string msg_ethconfig_t::mode_auto("AUTO");
const std::string msg_ethconfig_t::mode_manual("MANUAL");

// Fields are fixed by position: mode 0, address 1, netmask 2, gateway 3, DNS servers 4 and 5.
// WIFICONFIG has the same layout but its own code, so a change here does not carry over.
bool msg_ethconfig_t::get_mode(std::string &mode) const
{
    return get_field(0, mode);
}

bool msg_ethconfig_t::get_ip_address(unsigned &ipAddress) const
{
    return get_ip_addr(1, ipAddress);
}

bool msg_ethconfig_t::get_netmask(unsigned &netmask) const
{
    return get_ip_addr(2, netmask);
}

bool msg_ethconfig_t::get_gateway(unsigned &gateway) const
{
    return get_ip_addr(3, gateway);
}

bool msg_ethconfig_t::get_dns1(unsigned &dns1) const
{
    return get_ip_addr(4, dns1);
}

// The second DNS server is the last field read. If it is missing, only this getter fails and the
// others still deliver their values.
bool msg_ethconfig_t::get_dns2(unsigned &dns2) const
{
    return get_ip_addr(5, dns2);
}

// ETHVCOM

const std::string msg_ethvcom_t::mode_udp1("UDP1");
const std::string msg_ethvcom_t::mode_udp2("UDP2");
const std::string msg_ethvcom_t::mode_tcp1("TCP1");
const std::string msg_ethvcom_t::mode_tcp2("TCP2");

// The switch comes first, followed by remote address, remote port, mode, local port and virtual
// port. The mode sits between the two port numbers, so they are fields 2 and 4, not neighbours.
bool msg_ethvcom_t::get_enabled(bool &enabled) const
{
    return get_on_off(0, enabled);
}

bool msg_ethvcom_t::get_remote_ip_address(unsigned &remoteIpAddress) const
{
    return get_ip_addr(1, remoteIpAddress);
}

bool msg_ethvcom_t::get_remote_port(unsigned &remotePort) const
{
    return get_field(2, remotePort);
}

bool msg_ethvcom_t::get_mode(std::string &mode) const
{
    return get_field(3, mode);
}

bool msg_ethvcom_t::get_local_port(unsigned &localPort) const
{
    return get_field(4, localPort);
}

// Read as text, unlike the remote and local ports, which are read as numbers.
bool msg_ethvcom_t::get_virtual_port(std::string &virtualPort) const
{
    return get_field(5, virtualPort);
}

#if QUELT_RECEIVER_MODEL_YORRA_FAMILY
// IRDMSTAT

namespace
{
// These constants are plain pointers that need no construction at start-up. They sit inside the
// guard because the IRDMSTAT getters that use them exist only in these builds.
const char *const modemResponding = "Modem on and reponding";
const char *const notAvailable = "--";
} // namespace

// The field count is what tells the two forms apart. In the short form field 0 holds the modem
// status, so reading it without the count test would hand out that status as an IMEI.
bool msg_irdmstat_t::get_imei(std::string &imei) const
{
    if (field_count() == 2)
        return get_field(0, imei);
    imei = notAvailable;
    return false;
}

bool msg_irdmstat_t::get_provisioning_status(std::string &status) const
{
    if (field_count() == 2)
        return get_field(1, status);
    status = notAvailable;
    return false;
}

// The counterpart of the two getters above. The two-field form has no status text, but its arrival
// shows that the modem answered, so a fixed text is supplied and the result is true. With any
// other count field 0 is taken as the status.
bool msg_irdmstat_t::get_modem_status(std::string &status) const
{
    if (field_count() == 2) {
        status = modemResponding;
        return true;
    }
    return get_field(0, status);
}

// LTEMODEM

bool msg_lte_modem_t::get_modem_status(std::string &status) const
{
    return get_field(0, status);
}

// Needs exactly three fields. A message with the modem status alone makes this getter and get_rssi
// write "--" and return false, while get_modem_status still works.
bool msg_lte_modem_t::get_network_status(std::string &status) const
{
    if (field_count() == 3)
        return get_field(1, status);
    status = "--";
    return false;
}

// The signal strength is passed on as text, so any unit in the field stays in the result.
bool msg_lte_modem_t::get_rssi(std::string &rssi) const
{
    if (field_count() == 3)
        return get_field(2, rssi);
    rssi = "--";
    return false;
}
#endif

// PING

bool msg_ping_t::get_port(std::string &port) const
{
    return get_field(0, port);
}

// PIOPING

bool msg_pio_ping_t::get_port(std::string &port) const
{
    return get_field(0, port);
}

// PORT

const std::string msg_port_t::parity_even("EVEN");
const std::string msg_port_t::parity_odd("ODD");
const std::string msg_port_t::parity_none("NONE");

// Fields run port, baud rate, data bits, stop bits, parity, for example 1, 115200, 8, 1, NONE. The
// first four are read as whole numbers and only the parity as a word.
bool msg_port_t::get_port(unsigned &port) const
{
    return get_field(0, port);
}

bool msg_port_t::get_baud(unsigned &baud) const
{
    return get_field(1, baud);
}

bool msg_port_t::get_data_bits(unsigned &dataBits) const
{
    return get_field(2, dataBits);
}

bool msg_port_t::get_stop_bits(unsigned &stopBits) const
{
    return get_field(3, stopBits);
}

bool msg_port_t::get_parity(std::string &parity) const
{
    return get_field(4, parity);
}

// SERIALMODE

const std::string msg_serial_mode_t::mode_rs232("RS232");
const std::string msg_serial_mode_t::mode_rs422("RS422");

bool msg_serial_mode_t::get_mode(std::string &mode) const
{
    return get_field(0, mode);
}

#if !QUELT_RECEIVER_MODEL_BREVON_ONLY
// Available only where the header declares it; callers built for both variants need the same guard
// around the call.
bool msg_serial_mode_t::get_port(unsigned &port) const
{
    return get_field(1, port);
}
#endif

// TXRXINFOA

bool msg_txrx_info_a_t::get_overflow(unsigned i, unsigned &count) const
{
    return get_field(i, count);
}

// Reads the field into a local string first, so a missing field returns before percent is touched.
bool msg_txrx_info_a_t::get_percent(unsigned i, float &percent) const
{
    std::string text;
    if (!get_field(i, text))
        return false;
    // For "12.5%" find gives 4 and "12.5" is decoded. Without a percent sign find gives npos, and
    // substr then takes the whole text, so a bare number is decoded as well.
    return quelt::decode(text.substr(0, text.find('%')), percent);
}

// USBMODE

const std::string msg_usb_mode_t::mode_host("HOST");
const std::string msg_usb_mode_t::mode_device("DEVICE");
const std::string msg_usb_mode_t::submode_com_port("COMPORT");
const std::string msg_usb_mode_t::submode_mass_storage("MASSSTORAGE");

bool msg_usb_mode_t::get_mode(std::string &mode) const
{
    return get_field(0, mode);
}

// The sub-mode is a separate field, so this can return false for a message whose get_mode
// succeeds.
bool msg_usb_mode_t::get_submode(std::string &submode) const
{
    return get_field(1, submode);
}

// WEBCONTROL

const std::string msg_web_control_t::source_nct("NCT");
const std::string msg_web_control_t::source_oem("OEM");

// This switch is spelled ENABLE or DISABLE, unlike the ON and OFF of BTSET and ETHVCOM, so the two
// helpers cannot be exchanged.
bool msg_web_control_t::get_enabled(bool &enabled) const
{
    return get_enable_disable(0, enabled);
}

bool msg_web_control_t::get_source(std::string &source) const
{
    return get_field(1, source);
}

// WEBUSERS

const std::string msg_web_users_t::function_add("ADD");
const std::string msg_web_users_t::function_remove("REMOVE");
const std::string msg_web_users_t::function_update("UPDATE");
// The user name is lower case and the level "ADMIN" upper case. A std::string comparison is
// case-sensitive, so one cannot stand in for the other.
const std::string msg_web_users_t::admin_username("admin");
const std::string msg_web_users_t::level_user("USER");
const std::string msg_web_users_t::level_tech("TECH");
const std::string msg_web_users_t::level_admin("ADMIN");

// Field 0 is the user name, followed by password and level. The function keywords above have no
// getter.
bool msg_web_users_t::get_username(std::string &username) const
{
    return get_field(0, username);
}

bool msg_web_users_t::get_password(std::string &password) const
{
    return get_field(1, password);
}

bool msg_web_users_t::get_level(std::string &level) const
{
    return get_field(2, level);
}

#if !QUELT_RECEIVER_MODEL_BREVON_ONLY
// WIFICLIENT

const std::string msg_wifi_client_t::action_scan("SCAN");
const std::string msg_wifi_client_t::action_connect("CONNECT");
const std::string msg_wifi_client_t::action_disconnect("DISCONNECT");
const std::string msg_wifi_client_t::action_add("ADD");
const std::string msg_wifi_client_t::action_remove("REMOVE");
const std::string msg_wifi_client_t::action_remove_all("REMOVEALL");
const std::string msg_wifi_client_t::action_list("LIST");
const std::string msg_wifi_client_t::scanning_start("Scan Result");
const std::string msg_wifi_client_t::scanning_end("|------------------------------------|");
// "Not Connected" contains this word, so a search for "Connected" anywhere in a line matches both
// states; comparing from the start of the text keeps them apart.
const std::string msg_wifi_client_t::status_connected("Connected");
const std::string msg_wifi_client_t::status_disconnected("Not Connected");
// This line and scanning_end contain the column delimiter '|' themselves. They have to be
// recognised as whole lines, since splitting them into columns gives only dashes and plus signs.
const std::string msg_wifi_client_t::scanning_header_delimiter("|--------------+-------+------+------|");

bool msg_wifi_client_t::get_response(std::string &response) const
{
    return get_field(0, response);
}

// WIFICONFIG

const std::string msg_wifi_config_t::mode_auto("AUTO");
const std::string msg_wifi_config_t::mode_manual("MANUAL");

bool msg_wifi_config_t::get_mode(std::string &mode) const
{
    return get_field(0, mode);
}

bool msg_wifi_config_t::get_ip_address(unsigned &ipAddress) const
{
    return get_ip_addr(1, ipAddress);
}

bool msg_wifi_config_t::get_netmask(unsigned &netmask) const
{
    return get_ip_addr(2, netmask);
}

bool msg_wifi_config_t::get_gateway(unsigned &gateway) const
{
    return get_ip_addr(3, gateway);
}

bool msg_wifi_config_t::get_dns1(unsigned &dns1) const
{
    return get_ip_addr(4, dns1);
}

bool msg_wifi_config_t::get_dns2(unsigned &dns2) const
{
    return get_ip_addr(5, dns2);
}

// WIFICONTROL

const std::string msg_wifi_control_t::state_enable("ENABLE");
const std::string msg_wifi_control_t::state_disable("DISABLE");
const std::string msg_wifi_control_t::state_reset("RESET");
const std::string msg_wifi_control_t::role_client("CLIENT");
const std::string msg_wifi_control_t::role_ap("ACCESSPOINT");
const std::string msg_wifi_control_t::band_2_4("2.4");
// The band is compared as text, so "5" does not equal "5.0".
const std::string msg_wifi_control_t::band_5("5.0");

// Returned as text because there are three keywords, with RESET beside ENABLE and DISABLE, which a
// bool could not hold.
bool msg_wifi_control_t::get_state(std::string &state) const
{
    return get_field(0, state);
}

bool msg_wifi_control_t::get_role(std::string &role) const
{
    return get_field(1, role);
}

bool msg_wifi_control_t::get_band(std::string &band) const
{
    return get_field(2, band);
}

// WIFIPASSKEY

bool msg_wifi_passkey_t::get_type(std::string &type) const
{
    return get_field(0, type);
}

bool msg_wifi_passkey_t::get_passkey(std::string &passkey) const
{
    return get_field(1, passkey);
}

// WIFIVERSION

bool msg_wifi_version_t::get_version(std::string &version) const
{
    if (data())
        version.assign(reinterpret_cast<const char *>(body()), body_len());
    else
        version.clear();
    return true;
}
#endif

} // namespace yorra
