/*
 * Stores the computer's network settings in a configuration, reads them back and passes them
 * through messages. One table ties each address key to its member, so saving and loading share the
 * same names. systemNetConfig_t handles type and MTU itself and delegates the addresses to
 * systemNetIpConfig_t under a longer prefix.
 */
#include "devicelink/settings/systemnetcfg.h"

#include "base/config/config.h"
#include "devicelink/messages/msgdecoder.h"
#include "devicelink/messages/msgencoder.h"

#include <QHostAddress>

namespace quelt_common_qt
{

namespace
{

// Pairs a key with a pointer to member, which lets one loop reach every address through
// this->*field.
struct addressKey_t {
    const char *key;
    quint32 systemNetIpConfig_t::*field;
};

// A new address needs a row here and a place in both stream operators, which list the members by
// hand.
const addressKey_t AddressKeys[] = {
    {"ip_address", &systemNetIpConfig_t::ipAddress},
    {"netmask", &systemNetIpConfig_t::netmask},
    {"broadcast", &systemNetIpConfig_t::broadcast},
    {"gateway", &systemNetIpConfig_t::gateway},
    {"dns", &systemNetIpConfig_t::dns},
    {"dns2", &systemNetIpConfig_t::dns2},
};

const std::string IpConfigPrefix = "ip_cfg_";

} // namespace

void systemNetIpConfig_t::setConfig(zorvconfig::config_t &cfg, const std::string &prefix) const
{
    for (const addressKey_t &a : AddressKeys)
        cfg.set(prefix + a.key, QHostAddress(this->*a.field).toString().toStdString());
    cfg.set(prefix + "domain", domain);
}

bool systemNetIpConfig_t::loadConfig(const zorvconfig::config_t &cfg, const std::string &prefix)
{
    bool result = true;
    // A bad address only marks the result as failed; the loop goes on, so that later addresses are
    // still stored and the bad one keeps its old value.
    for (const addressKey_t &a : AddressKeys) {
        std::string text;
        QHostAddress address;
        // setAddress also accepts IPv6 text such as "::1", so the protocol check is what keeps
        // such an address out of the 32-bit member.
        if (cfg.get(prefix + a.key, text) && address.setAddress(QString::fromStdString(text)) &&
            address.protocol() == QAbstractSocket::IPv4Protocol)
            this->*a.field = address.toIPv4Address();
        else
            result = false;
    }
    if (!cfg.get(prefix + "domain", domain))
        result = false;
    return result;
}

void systemNetConfig_t::setConfig(zorvconfig::config_t &cfg, const std::string &prefix) const
{
    cfg.set(prefix + "type", type == systemNetDhcp     ? "DHCP"
                             : type == systemNetStatic ? "Static"
                                                       : "Disabled");
    cfg.set(prefix + "mtu", mtu);
    ipConfig.setConfig(cfg, prefix + IpConfigPrefix);
}

bool systemNetConfig_t::loadConfig(const zorvconfig::config_t &cfg, const std::string &prefix)
{
    bool result = true;
    std::string typeText;
    if (!cfg.get(prefix + "type", typeText))
        result = false;
    // The match is exact, and a missing or unknown word gives systemNetDisabled. Only the missing
    // key makes the load fail.
    type = typeText == "DHCP" ? systemNetDhcp : typeText == "Static" ? systemNetStatic : systemNetDisabled;
    if (!cfg.get(prefix + "mtu", mtu))
        result = false;
    // For the other types the address keys are not looked at and ipConfig stays as it was,
    // although setConfig writes them for every type.
    if (type == systemNetStatic && !ipConfig.loadConfig(cfg, prefix + IpConfigPrefix))
        result = false;
    return result;
}

msgEncoder_t &operator<<(msgEncoder_t &enc, const systemNetIpConfig_t &cfg)
{
    return enc << cfg.ipAddress << cfg.netmask << cfg.broadcast << cfg.gateway << cfg.dns << cfg.dns2
               << cfg.domain;
}

msgDecoder_t &operator>>(msgDecoder_t &dec, systemNetIpConfig_t &cfg)
{
    return dec >> cfg.ipAddress >> cfg.netmask >> cfg.broadcast >> cfg.gateway >> cfg.dns >> cfg.dns2 >>
           cfg.domain;
}

msgEncoder_t &operator<<(msgEncoder_t &enc, const systemNetConfig_t &cfg)
{
    // The addresses travel whatever the type is, so the decoder needs no condition.
    return enc << cfg.type << cfg.mtu << cfg.ipConfig;
}

msgDecoder_t &operator>>(msgDecoder_t &dec, systemNetConfig_t &cfg)
{
    return dec >> cfg.type >> cfg.mtu >> cfg.ipConfig;
}

} // namespace quelt_common_qt
