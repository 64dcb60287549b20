#pragma once

#include "decoding/receiver/asciimsg.h"
#include "decoding/receiver/msgdecl.h"

#include <string>

namespace yorra
{

// Ports and links: serial, USB, Ethernet, Bluetooth, Wi-Fi, modems, the web interface and port traffic.
// Getters read one field by position and return false, leaving the value
// untouched, when the field is missing or cannot be read.

// BTSET: the Bluetooth link: state, pairing pin and address.
class msg_btset_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_btset_t, ascii_msg_t)

public:
    // Keywords of the fields.
    static const std::string cmd_addr;
#if QUELT_RECEIVER_MODEL_BREVON_ONLY
    static const std::string cmd_clrkey;
#endif
#if !QUELT_RECEIVER_MODEL_BREVON_ONLY
    static const std::string cmd_clearmap;
#endif
    static const std::string cmd_delpin;
    static const std::string cmd_disconnect;
    static const std::string cmd_pin;
    static const std::string cmd_reset;
    static const std::string cmd_setpin;

    bool get_state(bool &state) const; // ON/OFF

    // The pairing pin of field 0: empty when there is none ("No Pin",
    // "PIN Deleted"), the rest of the field after "BT AUTH # ".
    bool get_pin(std::string &pin) const;
    // The Bluetooth address after "BT BDADDR " in field 0.
    bool get_address(std::string &address) const;
};

// ETHCONFIG: the Ethernet addresses.
class msg_ethconfig_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_ethconfig_t, ascii_msg_t)

public:
    // Keywords of the fields.
    static const std::string mode_auto;
    static const std::string mode_manual;

    bool get_mode(std::string &mode) const;
    bool get_ip_address(unsigned &ipAddress) const; // dotted IPv4 address
    bool get_netmask(unsigned &netmask) const;      // dotted IPv4 address
    bool get_gateway(unsigned &gateway) const;      // dotted IPv4 address
    bool get_dns1(unsigned &dns1) const;            // dotted IPv4 address
    bool get_dns2(unsigned &dns2) const;            // dotted IPv4 address
};

// ETHVCOM: a virtual serial port over the network.
class msg_ethvcom_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_ethvcom_t, ascii_msg_t)

public:
    // Keywords of the fields.
    static const std::string mode_udp1;
    static const std::string mode_udp2;
    static const std::string mode_tcp1;
    static const std::string mode_tcp2;

    bool get_enabled(bool &enabled) const;                       // ON/OFF
    bool get_remote_ip_address(unsigned &remoteIpAddress) const; // dotted IPv4 address
    bool get_remote_port(unsigned &remotePort) const;
    bool get_mode(std::string &mode) const;
    bool get_local_port(unsigned &localPort) const;
    bool get_virtual_port(std::string &virtualPort) const;
};

#if QUELT_RECEIVER_MODEL_YORRA_FAMILY
// IRDMSTAT: the satellite modem.
class msg_irdmstat_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_irdmstat_t, ascii_msg_t)

public:
    // The answer has two forms: IMEI and provisioning status (two fields,
    // the modem then answers), or the modem status alone. A getter whose
    // field the form lacks writes "--" and returns false.
    bool get_imei(std::string &imei) const;
    bool get_provisioning_status(std::string &status) const;
    bool get_modem_status(std::string &status) const;
};

// LTEMODEM: the mobile-network modem.
class msg_lte_modem_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_lte_modem_t, ascii_msg_t)

public:
    bool get_modem_status(std::string &status) const;
    // Present only in the three-field answer; otherwise "--" and false.
    bool get_network_status(std::string &status) const;
    bool get_rssi(std::string &rssi) const;
};
#endif

// PING: the answer of the port the query came in on.
class msg_ping_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_ping_t, ascii_msg_t)

public:
    bool get_port(std::string &port) const;
};

// PIOPING: the answer of the input/output processor's port.
class msg_pio_ping_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_pio_ping_t, ascii_msg_t)

public:
    bool get_port(std::string &port) const;
};

// PORT: a serial port's settings.
class msg_port_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_port_t, ascii_msg_t)

public:
    // Keywords of the fields.
    static const std::string parity_even;
    static const std::string parity_odd;
    static const std::string parity_none;

    bool get_port(unsigned &port) const;
    bool get_baud(unsigned &baud) const;
    bool get_data_bits(unsigned &dataBits) const;
    bool get_stop_bits(unsigned &stopBits) const;
    bool get_parity(std::string &parity) const;
};

// SERIALMODE: the electrical standard of a serial port.
class msg_serial_mode_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_serial_mode_t, ascii_msg_t)

public:
    // Keywords of the fields.
    static const std::string mode_rs232;
    static const std::string mode_rs422;

    bool get_mode(std::string &mode) const;
#if !QUELT_RECEIVER_MODEL_BREVON_ONLY
    bool get_port(unsigned &port) const;
#endif
};

// TXRXINFOA: traffic counters of the ports, with overflow counts and percentages.
class msg_txrx_info_a_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_txrx_info_a_t, ascii_msg_t)

public:
    // Field i as a count.
    bool get_overflow(unsigned i, unsigned &count) const;
    // Field i without its "%" sign and what follows it.
    bool get_percent(unsigned i, float &percent) const;
};

// USBMODE: the USB role and sub-mode.
class msg_usb_mode_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_usb_mode_t, ascii_msg_t)

public:
    // Keywords of the fields.
    static const std::string mode_host;
    static const std::string mode_device;
    static const std::string submode_com_port;
    static const std::string submode_mass_storage;

    bool get_mode(std::string &mode) const;
    bool get_submode(std::string &submode) const;
};

// WEBCONTROL: the web interface and its source.
class msg_web_control_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_web_control_t, ascii_msg_t)

public:
    // Keywords of the fields.
    static const std::string source_nct;
    static const std::string source_oem;

    bool get_enabled(bool &enabled) const; // ENABLE/DISABLE, any case
    bool get_source(std::string &source) const;
};

// WEBUSERS: one user of the web interface.
class msg_web_users_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_web_users_t, ascii_msg_t)

public:
    // Keywords of the fields.
    static const std::string function_add;
    static const std::string function_remove;
    static const std::string function_update;
    static const std::string admin_username;
    static const std::string level_user;
    static const std::string level_tech;
    static const std::string level_admin;

    bool get_username(std::string &username) const;
    bool get_password(std::string &password) const;
    bool get_level(std::string &level) const;
};

#if !QUELT_RECEIVER_MODEL_BREVON_ONLY
// WIFICLIENT: the Wi-Fi client's answers, including scan results.
class msg_wifi_client_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_wifi_client_t, ascii_msg_t)

public:
    // Keywords of the fields.
    static const std::string action_scan;
    static const std::string action_connect;
    static const std::string action_disconnect;
    static const std::string action_add;
    static const std::string action_remove;
    static const std::string action_remove_all;
    static const std::string action_list;
    static const std::string scanning_start;
    static const std::string scanning_end;
    static const std::string status_connected;
    static const std::string status_disconnected;
    static const std::string scanning_header_delimiter;

    bool get_response(std::string &response) const;

    // Separate the columns of a scan result and the words of a status line.
    static constexpr char scanning_delimiter = '|';
    static constexpr char status_delimiter = ' ';
};

// WIFICONFIG: the Wi-Fi addresses.
class msg_wifi_config_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_wifi_config_t, ascii_msg_t)

public:
    // Keywords of the fields.
    static const std::string mode_auto;
    static const std::string mode_manual;

    bool get_mode(std::string &mode) const;
    bool get_ip_address(unsigned &ipAddress) const; // dotted IPv4 address
    bool get_netmask(unsigned &netmask) const;      // dotted IPv4 address
    bool get_gateway(unsigned &gateway) const;      // dotted IPv4 address
    bool get_dns1(unsigned &dns1) const;            // dotted IPv4 address
    bool get_dns2(unsigned &dns2) const;            // dotted IPv4 address
};

// WIFICONTROL: the Wi-Fi radio: state, role and band.
class msg_wifi_control_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_wifi_control_t, ascii_msg_t)

public:
    // Keywords of the fields.
    static const std::string state_enable;
    static const std::string state_disable;
    static const std::string state_reset;
    static const std::string role_client;
    static const std::string role_ap;
    static const std::string band_2_4;
    static const std::string band_5;

    bool get_state(std::string &state) const;
    bool get_role(std::string &role) const;
    bool get_band(std::string &band) const;
};

// WIFIPASSKEY: the Wi-Fi security type and pass key.
class msg_wifi_passkey_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_wifi_passkey_t, ascii_msg_t)

public:
    bool get_type(std::string &type) const;
    bool get_passkey(std::string &passkey) const;
};

// WIFIVERSION: the Wi-Fi firmware's version text.
class msg_wifi_version_t : public ascii_msg_t
{
    YORRA_MESSAGE(msg_wifi_version_t, ascii_msg_t)

public:
    // The whole body as text; the answer is not split into fields.
    bool get_version(std::string &version) const;
};
#endif

} // namespace yorra
