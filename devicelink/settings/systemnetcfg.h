#pragma once

#include <QtGlobal>
#include <string>

namespace zorvconfig
{
class config_t;
}

namespace quelt_common_qt
{

class msgEncoder_t;
class msgDecoder_t;

enum systemNetConfigType_t : int {
    systemNetDisabled = 0,
    systemNetDhcp = 1,
    systemNetStatic = 2,
};

// The IPv4 settings of the computer; each address holds its first octet in
// the most significant byte.
struct systemNetIpConfig_t {
    quint32 ipAddress = 0;
    quint32 netmask = 0;
    quint32 broadcast = 0;
    quint32 gateway = 0;
    quint32 dns = 0;
    quint32 dns2 = 0;
    std::string domain;

    // Keys under the prefix: "ip_address", "netmask", "broadcast",
    // "gateway", "dns", "dns2" as dotted text, then "domain".
    void setConfig(zorvconfig::config_t &cfg, const std::string &prefix) const;
    // Stores every address that is present and valid; false when any key is
    // missing or not an IPv4 address.
    bool loadConfig(const zorvconfig::config_t &cfg, const std::string &prefix);
};

// The network settings of the computer that runs the controller.
struct systemNetConfig_t {
    systemNetConfigType_t type = systemNetDisabled;
    quint32 mtu = 0;
    systemNetIpConfig_t ipConfig;

    // "type", "mtu" and the addresses under the prefix + "ip_cfg_".
    void setConfig(zorvconfig::config_t &cfg, const std::string &prefix) const;
    // The addresses are read only for a static configuration. Values read
    // before a failure stay stored.
    bool loadConfig(const zorvconfig::config_t &cfg, const std::string &prefix);
};

msgEncoder_t &operator<<(msgEncoder_t &enc, const systemNetIpConfig_t &cfg);
msgDecoder_t &operator>>(msgDecoder_t &dec, systemNetIpConfig_t &cfg);
msgEncoder_t &operator<<(msgEncoder_t &enc, const systemNetConfig_t &cfg);
msgDecoder_t &operator>>(msgDecoder_t &dec, systemNetConfig_t &cfg);

} // namespace quelt_common_qt
