/*
 * Builds the contents of the port, network and web interface commands from values their setters
 * have stored. The setters only record state and build_contents() formats it later, so the order
 * of setter calls matters only where one replaces what another stored. Many builders keep one mark
 * bit per field and hand the marks, with a full list of values, to a write method of the base
 * class. The order of that list must therefore match the positions the setters use in the header.
 * Others take an empty text as unset instead.
 */
#include "decoding/receiver/commandbuilders_links.h"

#include "decoding/receiver/textmessages_links.h"

namespace yorra
{

// BTSET

build_btset_t::build_btset_t(msg_builder_client_t *client) : msg_builder_t(MSG_ID_BTSET, false, client) {}

// Leaves text_ as it was: build_contents() reads it only for KEYWORD and NEW_PIN, whose setters
// overwrite it.
void build_btset_t::set_state(bool on)
{
    request_ = STATE;
    state_ = on;
}

void build_btset_t::set_query_pin()
{
    set_command(msg_btset_t::cmd_pin);
}

void build_btset_t::set_query_addr()
{
    set_command(msg_btset_t::cmd_addr);
}

void build_btset_t::set_command(const std::string &command)
{
    // The pin and address queries come through here too, so to build_contents() they are plain
    // keywords.
    request_ = KEYWORD;
    text_ = command;
}

void build_btset_t::set_pin(const std::string &pin)
{
    // The pin shares text_ with the keywords, and request_ alone decides whether the text is
    // written bare or quoted after the keyword.
    request_ = NEW_PIN;
    text_ = pin;
}

void build_btset_t::build_contents()
{
    switch (request_) {
    case STATE_QUERY:
        break;
    case STATE:
        write_value(state_);
        break;
    case KEYWORD:
        write_text(text_);
        break;
    case NEW_PIN:
        // Both bits are constant, so the pin is not tested for being empty.
        write_positions(3u, {msg_btset_t::cmd_setpin, value_t::quoted(text_)});
        break;
    }
}

// ETHCONFIG and WIFICONFIG

build_address_config_t::build_address_config_t(msg_id_t id, const std::string &autoKeyword,
                                               const std::string &manualKeyword, msg_builder_client_t *client)
    : msg_builder_t(id, false, client), autoKeyword_(&autoKeyword), manualKeyword_(&manualKeyword)
{
}

void build_address_config_t::set_auto()
{
    // Must come before mode_ is assigned, because set_query() resets it to null. It also drops the
    // addresses of an earlier set_manual().
    set_query();
    mode_ = autoKeyword_;
}

void build_address_config_t::set_manual(const std::string &ipAddress, const std::string &netmask,
                                        const std::string &gateway, const std::string &dns1,
                                        const std::string &dns2)
{
    mode_ = manualKeyword_;
    addresses_[0] = ipAddress;
    addresses_[1] = netmask;
    addresses_[2] = gateway;
    addresses_[3] = dns1;
    addresses_[4] = dns2;
}

void build_address_config_t::set_query()
{
    mode_ = nullptr;
    for (std::string &address : addresses_)
        address.clear();
}

void build_address_config_t::build_contents()
{
    // The pointers are compared, not the texts. A null mode_ takes neither branch, which gives the
    // empty query form. For the manual mode 0x3F sets bits 0 to 5, the keyword and the five
    // addresses, so an empty address still holds its position.
    if (mode_ == autoKeyword_)
        write_text(*mode_);
    else if (mode_)
        write_positions(0x3Fu,
                        {*mode_, addresses_[0], addresses_[1], addresses_[2], addresses_[3], addresses_[4]});
}

// The base class keeps pointers to the two keywords and copies neither, so both strings must
// outlive the builder.
build_ethconfig_t::build_ethconfig_t(msg_builder_client_t *client)
    : build_address_config_t(MSG_ID_ETHCONFIG, msg_ethconfig_t::mode_auto, msg_ethconfig_t::mode_manual,
                             client)
{
}

#if !QUELT_RECEIVER_MODEL_BREVON_ONLY
build_wifi_config_t::build_wifi_config_t(msg_builder_client_t *client)
    : build_address_config_t(MSG_ID_WIFICONFIG, msg_wifi_config_t::mode_auto, msg_wifi_config_t::mode_manual,
                             client)
{
}
#endif

// ETHVCOM

build_ethvcom_t::build_ethvcom_t(msg_builder_client_t *client) : build_marked_fields_t(MSG_ID_ETHVCOM, client)
{
}

// Kept as text and not as a bool, so that empty can stand for "not set" without a mark.
void build_ethvcom_t::set_enabled(bool enabled)
{
    enabled_ = enabled ? msg_t::on_str : msg_t::off_str;
}

void build_ethvcom_t::set_query()
{
    // The port numbers stay stored, but without their marks they count as unset.
    clear_marks();
    enabled_.clear();
    remoteIpAddress_.clear();
    mode_.clear();
    virtualPort_.clear();
}

void build_ethvcom_t::build_contents()
{
    // Bits 0, 1, 3 and 5 are the text positions, 1 + 2 + 8 + 32 = 43. They can always be marked
    // because an unset text is just empty, while an unset port would show up as a number. With
    // only the remote port set, marks() is 4 and the mask is 47, which leaves out just the local
    // port at bit 4.
    const std::uint32_t texts = 1u | 2u | 8u | 32u;
    write_positions(marks() | texts,
                    {enabled_, remoteIpAddress_, remotePort_, mode_, localPort_, virtualPort_});
}

#if QUELT_RECEIVER_MODEL_YORRA_FAMILY
build_irdmstat_t::build_irdmstat_t(msg_builder_client_t *client)
    : build_no_contents_t(MSG_ID_IRDMSTAT, client)
{
}

// LTEMODEM

build_lte_modem_t::build_lte_modem_t(msg_builder_client_t *client)
    : msg_builder_t(MSG_ID_LTEMODEM, false, client)
{
}

void build_lte_modem_t::build_contents()
{
    // A mode of a single character is treated like an empty one and gives the query form.
    write_single(mode_.size() >= 2, mode_);
}
#endif

build_ping_t::build_ping_t(msg_builder_client_t *client) : build_no_contents_t(MSG_ID_PING, client) {}

#if !QUELT_RECEIVER_MODEL_BREVON_ONLY
build_pio_ping_t::build_pio_ping_t(msg_builder_client_t *client) : build_no_contents_t(MSG_ID_PIOPING, client)
{
}
#endif

// PORT

build_port_t::build_port_t(msg_builder_client_t *client) : build_marked_fields_t(MSG_ID_PORT, client) {}

void build_port_t::build_contents()
{
    // The list follows the positions given to store() in the header, from the port at 0 to the
    // parity at 4. Setting only the port and the baud rate gives marks of 1 + 2 = 3.
    write_positional(marks(), {port_, baud_, dataBits_, stopBits_, parity_});
}

// SERIALMODE

#if QUELT_RECEIVER_MODEL_BREVON_ONLY
build_serial_mode_t::build_serial_mode_t(msg_builder_client_t *client)
    : build_single_text_t(MSG_ID_SERIALMODE, false, client)
{
}
#else
// This variant has a port as its second field and so needs marks; the single-field variant
// inherits its build_contents().
build_serial_mode_t::build_serial_mode_t(msg_builder_client_t *client)
    : build_marked_fields_t(MSG_ID_SERIALMODE, client)
{
}

void build_serial_mode_t::build_contents()
{
    // A mode set to an empty text is still marked here, whereas the single-field variant takes
    // empty as unset.
    write_positional(marks(), {mode_, port_});
}
#endif

// USBMODE

build_usb_mode_t::build_usb_mode_t(msg_builder_client_t *client)
    : msg_builder_t(MSG_ID_USBMODE, false, client)
{
}

void build_usb_mode_t::build_contents()
{
    // The setters store text without marking it, so the marks are worked out here: 1 for a mode, 2
    // for a submode, 3 for both. Setting an empty submode therefore removes it.
    write_trailing((mode_.empty() ? 0u : 1u) | (submode_.empty() ? 0u : 2u), {mode_, submode_});
}

// WEBCONTROL

build_web_control_t::build_web_control_t(msg_builder_client_t *client)
    : build_marked_fields_t(MSG_ID_WEBCONTROL, client)
{
}

void build_web_control_t::set_query()
{
    // Resets the values as well as the marks, so a builder used again starts out like a new one.
    clear_marks();
    enabled_ = true;
    source_.clear();
}

void build_web_control_t::build_contents()
{
    write_trailing(marks(), {value_t::choice(enabled_, msg_t::enable_str, msg_t::disable_str), source_});
}

// WEBUSERS

build_web_users_t::build_web_users_t(msg_builder_client_t *client)
    : build_marked_fields_t(MSG_ID_WEBUSERS, client)
{
}

void build_web_users_t::build_contents()
{
    // Nothing without a function; the name and password keep their positions,
    // the level follows only when set.
    if (!(marks() & 1u))
        return;
    // Keeps bits 0 to 2 and holds back the level. With all four fields set the marks are 15, of
    // which 7 is used here and 8 is tested below.
    write_positions(marks() & 7u, {function_, value_t::quoted(username_), value_t::quoted(password_)});
    if (marks() & 8u) {
        // The call above knows of three values only, so the level needs its own separator, and an
        // unset level leaves none behind.
        write_separator();
        write_text(level_);
    }
}

#if !QUELT_RECEIVER_MODEL_BREVON_ONLY
// WIFICLIENT

build_wifi_client_t::build_wifi_client_t(msg_builder_client_t *client)
    : build_marked_fields_t(MSG_ID_WIFICLIENT, client)
{
}

void build_wifi_client_t::build_contents()
{
    write_trailing(marks(), {action_, value_t::quoted(ssid_), value_t::quoted(passkey_)});
}

// WIFICONTROL

build_wifi_control_t::build_wifi_control_t(msg_builder_client_t *client)
    : build_marked_fields_t(MSG_ID_WIFICONTROL, client)
{
}

void build_wifi_control_t::build_contents()
{
    if (!(marks() & 1u)) {
        // Without a state a role or band means nothing to the receiver.
        return;
    }
    // This is an exact match, so any other state, even one differing in case, is written alone.
    // The role and band then stay stored and marked, and return if the state becomes the enabling
    // one. A state and a band without a role give marks of 1 + 4 = 5.
    if (state_ == msg_wifi_control_t::state_enable)
        write_positions(marks(), {state_, role_, band_});
    else
        write_text(state_);
}

// WIFIPASSKEY

build_wifi_passkey_t::build_wifi_passkey_t(msg_builder_client_t *client)
    : build_marked_fields_t(MSG_ID_WIFIPASSKEY, client)
{
}

void build_wifi_passkey_t::build_contents()
{
    // Only the passkey is quoted; the type goes out as it was given.
    write_positional(marks(), {type_, value_t::quoted(passkey_)});
}

build_wifi_version_t::build_wifi_version_t(msg_builder_client_t *client)
    : build_no_contents_t(MSG_ID_WIFIVERSION, client)
{
}
#endif

} // namespace yorra
