#pragma once

#include "decoding/receiver/commandbuilders_common.h"
#include "decoding/receiver/msgbuilder.h"

#include <cstdint>
#include <string>

namespace yorra
{

// Commands of the ports and links: serial, USB, Ethernet, Bluetooth, Wi-Fi,
// modems and the web interface. Each builder starts in its query form (no
// contents) unless said otherwise; the setters check no range or keyword.

// BTSET: one request at a time; every setter replaces the one before.
class build_btset_t : public msg_builder_t
{
public:
    explicit build_btset_t(msg_builder_client_t *client = nullptr);

    // No contents: asks for the state.
    void set_query_state() { request_ = STATE_QUERY; }
    void set_state(bool on);
    void set_query_pin();
    void set_query_addr();
    // A keyword of the message, such as "DISCONNECT", or any other text.
    void set_command(const std::string &command);
    // "SETPIN" with the quoted pin.
    void set_pin(const std::string &pin);

protected:
    void build_contents() override;

private:
    enum request_t { STATE_QUERY, STATE, KEYWORD, NEW_PIN };

    request_t request_ = STATE_QUERY;
    bool state_ = false;
    std::string text_;
};

// ETHCONFIG and WIFICONFIG: "AUTO", or "MANUAL" with the five addresses.
class build_address_config_t : public msg_builder_t
{
public:
    void set_auto();
    void set_manual(const std::string &ipAddress, const std::string &netmask, const std::string &gateway,
                    const std::string &dns1, const std::string &dns2);
    void set_query();

protected:
    build_address_config_t(msg_id_t id, const std::string &autoKeyword, const std::string &manualKeyword,
                           msg_builder_client_t *client);
    void build_contents() override;

private:
    const std::string *autoKeyword_;
    const std::string *manualKeyword_;
    // One of the two keywords, or null before either setter.
    const std::string *mode_ = nullptr;
    std::string addresses_[5];
};

class build_ethconfig_t : public build_address_config_t
{
public:
    explicit build_ethconfig_t(msg_builder_client_t *client = nullptr);
};

// ETHVCOM: all six positions are always written, so the query form is five commas.
class build_ethvcom_t : public build_marked_fields_t
{
public:
    explicit build_ethvcom_t(msg_builder_client_t *client = nullptr);

    void set_enabled(bool enabled);
    void set_remote_ip_address(const std::string &address) { remoteIpAddress_ = address; }
    void set_remote_port(unsigned port) { store(remotePort_, port, 2); }
    void set_mode(const std::string &mode) { mode_ = mode; }
    void set_local_port(unsigned port) { store(localPort_, port, 4); }
    void set_virtual_port(const std::string &port) { virtualPort_ = port; }
    void set_query();

protected:
    void build_contents() override;

private:
    // Only the numbers need a mark; an unset text is empty.
    std::string enabled_;
    std::string remoteIpAddress_;
    unsigned remotePort_ = 0;
    std::string mode_;
    unsigned localPort_ = 0;
    std::string virtualPort_;
};

#if QUELT_RECEIVER_MODEL_YORRA_FAMILY
// IRDMSTAT: asks for the satellite modem's state.
class build_irdmstat_t : public build_no_contents_t
{
public:
    explicit build_irdmstat_t(msg_builder_client_t *client = nullptr);
};

// LTEMODEM: the mode, written only when it has two or more characters.
class build_lte_modem_t : public msg_builder_t
{
public:
    explicit build_lte_modem_t(msg_builder_client_t *client = nullptr);

    void set_mode(const std::string &mode) { mode_ = mode; }
    void set_query() { mode_.clear(); }

protected:
    void build_contents() override;

private:
    std::string mode_;
};
#endif

// PING: asks which port the command came in on.
class build_ping_t : public build_no_contents_t
{
public:
    explicit build_ping_t(msg_builder_client_t *client = nullptr);
};

#if !QUELT_RECEIVER_MODEL_BREVON_ONLY
// PIOPING: the same for the input/output processor.
class build_pio_ping_t : public build_no_contents_t
{
public:
    explicit build_pio_ping_t(msg_builder_client_t *client = nullptr);
};
#endif

// PORT: port number, baud rate, data bits, stop bits and parity.
class build_port_t : public build_marked_fields_t
{
public:
    explicit build_port_t(msg_builder_client_t *client = nullptr);

    void set_port(unsigned port) { store(port_, port, 0); }
    void set_baud(unsigned baud) { store(baud_, baud, 1); }
    void set_data_bits(unsigned bits) { store(dataBits_, bits, 2); }
    void set_stop_bits(unsigned bits) { store(stopBits_, bits, 3); }
    void set_parity(const std::string &parity) { store(parity_, parity, 4); }
    using build_marked_fields_t::set_query;

protected:
    void build_contents() override;

private:
    unsigned port_ = 0;
    unsigned baud_ = 0;
    unsigned dataBits_ = 0;
    unsigned stopBits_ = 0;
    std::string parity_;
};

#if QUELT_RECEIVER_MODEL_BREVON_ONLY
// SERIALMODE: the electrical standard alone.
class build_serial_mode_t : public build_single_text_t
{
public:
    explicit build_serial_mode_t(msg_builder_client_t *client = nullptr);

    void set_mode(const std::string &mode) { set_text(mode); }
    using build_single_text_t::set_query;
};
#else
// SERIALMODE: the electrical standard and the port number.
class build_serial_mode_t : public build_marked_fields_t
{
public:
    explicit build_serial_mode_t(msg_builder_client_t *client = nullptr);

    void set_mode(const std::string &mode) { store(mode_, mode, 0); }
    void set_port(unsigned port) { store(port_, port, 1); }
    using build_marked_fields_t::set_query;

protected:
    void build_contents() override;

private:
    std::string mode_;
    unsigned port_ = 0;
};
#endif

// USBMODE: the mode as it stands, then the submode when it is not empty.
class build_usb_mode_t : public msg_builder_t
{
public:
    explicit build_usb_mode_t(msg_builder_client_t *client = nullptr);

    void set_mode(const std::string &mode) { mode_ = mode; }
    void set_submode(const std::string &submode) { submode_ = submode; }
    void set_query()
    {
        mode_.clear();
        submode_.clear();
    }

protected:
    void build_contents() override;

private:
    std::string mode_;
    std::string submode_;
};

// WEBCONTROL: "ENABLE" or "DISABLE", then the source when it is set.
class build_web_control_t : public build_marked_fields_t
{
public:
    explicit build_web_control_t(msg_builder_client_t *client = nullptr);

    void set_enabled(bool enabled) { store(enabled_, enabled, 0); }
    void set_source(const std::string &source) { store(source_, source, 1); }
    void set_query();

protected:
    void build_contents() override;

private:
    bool enabled_ = true;
    std::string source_;
};

// WEBUSERS: the function, the quoted user name and password, and the level.
class build_web_users_t : public build_marked_fields_t
{
public:
    explicit build_web_users_t(msg_builder_client_t *client = nullptr);

    void set_function(const std::string &function) { store(function_, function, 0); }
    void set_username(const std::string &username) { store(username_, username, 1); }
    void set_password(const std::string &password) { store(password_, password, 2); }
    void set_level(const std::string &level) { store(level_, level, 3); }
    using build_marked_fields_t::set_query;

protected:
    void build_contents() override;

private:
    std::string function_;
    std::string username_;
    std::string password_;
    std::string level_;
};

#if !QUELT_RECEIVER_MODEL_BREVON_ONLY
// WIFICLIENT: the action, then the quoted network name and passkey when set.
class build_wifi_client_t : public build_marked_fields_t
{
public:
    explicit build_wifi_client_t(msg_builder_client_t *client = nullptr);

    void set_action(const std::string &action) { store(action_, action, 0); }
    void set_ssid(const std::string &ssid) { store(ssid_, ssid, 1); }
    void set_passkey(const std::string &passkey) { store(passkey_, passkey, 2); }
    using build_marked_fields_t::set_query;

protected:
    void build_contents() override;

private:
    std::string action_;
    std::string ssid_;
    std::string passkey_;
};

class build_wifi_config_t : public build_address_config_t
{
public:
    explicit build_wifi_config_t(msg_builder_client_t *client = nullptr);
};

// WIFICONTROL: the state; the role and band follow only an "ENABLE".
class build_wifi_control_t : public build_marked_fields_t
{
public:
    explicit build_wifi_control_t(msg_builder_client_t *client = nullptr);

    void set_state(const std::string &state) { store(state_, state, 0); }
    void set_role(const std::string &role) { store(role_, role, 1); }
    void set_band(const std::string &band) { store(band_, band, 2); }
    using build_marked_fields_t::set_query;

protected:
    void build_contents() override;

private:
    std::string state_;
    std::string role_;
    std::string band_;
};

// WIFIPASSKEY: the security type and the quoted passkey.
class build_wifi_passkey_t : public build_marked_fields_t
{
public:
    explicit build_wifi_passkey_t(msg_builder_client_t *client = nullptr);

    void set_type(const std::string &type) { store(type_, type, 0); }
    void set_passkey(const std::string &passkey) { store(passkey_, passkey, 1); }
    using build_marked_fields_t::set_query;

protected:
    void build_contents() override;

private:
    std::string type_;
    std::string passkey_;
};

// WIFIVERSION: asks for the Wi-Fi firmware's version.
class build_wifi_version_t : public build_no_contents_t
{
public:
    explicit build_wifi_version_t(msg_builder_client_t *client = nullptr);
};
#endif

} // namespace yorra
