/*
 * Moves network port settings between configuration keys under a prefix, device messages and a
 * short display string. The three specify flags steer this: a local port, remote port or remote
 * host is saved, sent, compared or shown only when its flag is set. Port status and port
 * description records are simply passed through in a fixed member order.
 */
#include "devicelink/settings/netportcfg.h"

#include "base/config/config.h"
#include "devicelink/helpers/constants.h"
#include "devicelink/messages/msgdecoder.h"
#include "devicelink/messages/msgencoder.h"

namespace quelt_common_qt
{

namespace
{

// These bits form the leading byte of the message, so their values are part of the wire format.
enum netFlagBit_t : unsigned char {
    bitEnabled = 0x01,
    bitLocalPort = 0x02,
    bitRemotePort = 0x04,
    bitRemoteHost = 0x08,
};

// A port number from the file: false when missing or above 16 bits.
bool loadPort(const zorvconfig::config_t &cfg, const std::string &key, quint16 &port)
{
    // Read into a wider type so that the range can be tested before narrowing; 65536 would
    // otherwise become 0.
    unsigned int value = 0;
    if (!cfg.get(key, value) || value > 0xFFFF)
        return false;
    port = quint16(value);
    return true;
}

} // namespace

void netPortCfg_t::reset()
{
    enabled = false;
    specifyLocalPort = false;
    specifyRemotePort = false;
    specifyRemoteHost = false;
    protocol = netPortTcpConnect;
    localPort = 0;
    remotePort = 0;
    remoteHost.clear();
}

bool netPortCfg_t::operator!=(const netPortCfg_t &o) const
{
    if (enabled != o.enabled || protocol != o.protocol || specifyLocalPort != o.specifyLocalPort ||
        specifyRemotePort != o.specifyRemotePort || specifyRemoteHost != o.specifyRemoteHost)
        return true;
    // The flags are equal by now, so testing this side's flag is enough. Two settings that differ
    // only in an unspecified port, say 0 and 5000, count as equal.
    return (specifyLocalPort && localPort != o.localPort) ||
           (specifyRemotePort && remotePort != o.remotePort) ||
           (specifyRemoteHost && remoteHost != o.remoteHost);
}

void netPortCfg_t::setConfig(zorvconfig::config_t &cfg, const std::string &prefix) const
{
    // A protocol other than the two TCP ones is saved as udp.
    cfg.set(prefix + "protocol", protocol == netPortTcpListen    ? "tcp_listen"
                                 : protocol == netPortTcpConnect ? "tcp_connect"
                                                                 : "udp");
    cfg.set(prefix + "enabled", enabled);
    cfg.set(prefix + "specify_local_port", specifyLocalPort);
    // An unspecified value is not written, and a key already in cfg is left as it was.
    if (specifyLocalPort)
        cfg.set(prefix + "local_port", localPort);
    cfg.set(prefix + "specify_remote_port", specifyRemotePort);
    if (specifyRemotePort)
        cfg.set(prefix + "remote_port", remotePort);
    cfg.set(prefix + "specify_remote_host", specifyRemoteHost);
    if (specifyRemoteHost)
        cfg.set(prefix + "remote_host", remoteHost);
}

bool netPortCfg_t::loadConfig(const zorvconfig::config_t &cfg, const std::string &prefix)
{
    std::string protocolText;
    if (!cfg.get(prefix + "protocol", protocolText))
        return false;
    // Everything that can fail the load is read into locals first, so a false result leaves the
    // object as it was. The ports and host start from the present values, which therefore remain
    // when their flag is off.
    bool newSpecifyLocal = false, newSpecifyRemote = false, newSpecifyHost = false;
    quint16 newLocal = localPort, newRemote = remotePort;
    std::string newHost = remoteHost;
    cfg.get(prefix + "specify_local_port", newSpecifyLocal);
    if (newSpecifyLocal && !loadPort(cfg, prefix + "local_port", newLocal))
        return false;
    cfg.get(prefix + "specify_remote_port", newSpecifyRemote);
    if (newSpecifyRemote && !loadPort(cfg, prefix + "remote_port", newRemote))
        return false;
    cfg.get(prefix + "specify_remote_host", newSpecifyHost);
    if (newSpecifyHost && !cfg.get(prefix + "remote_host", newHost))
        return false;

    // Text other than the two TCP names, a misspelled one included, selects UDP.
    protocol = protocolText == "tcp_listen"    ? netPortTcpListen
               : protocolText == "tcp_connect" ? netPortTcpConnect
                                               : netPortUdp;
    specifyLocalPort = newSpecifyLocal;
    specifyRemotePort = newSpecifyRemote;
    specifyRemoteHost = newSpecifyHost;
    localPort = newLocal;
    remotePort = newRemote;
    remoteHost = newHost;
    // The result of this lookup is ignored, so a missing key does not fail the load.
    bool newEnabled = false;
    cfg.get(prefix + "enabled", newEnabled);
    enabled = newEnabled;
    return true;
}

QString netPortConfigString(const netPortCfg_t &cfg)
{
    QString protocol;
    switch (cfg.protocol) {
    case netPortUdp:
        protocol = QStringLiteral("UDP");
        break;
    case netPortTcpListen:
        protocol = QStringLiteral("TCP:L");
        break;
    case netPortTcpConnect:
        protocol = QStringLiteral("TCP:C");
        break;
    default:
        protocol = UnknownString;
    }
    const QString host = cfg.specifyRemoteHost ? QString::fromStdString(cfg.remoteHost) : QString();
    const QString remote = cfg.specifyRemotePort ? QString::number(cfg.remotePort) : QString();
    const QString local = cfg.specifyLocalPort ? QString::number(cfg.localPort) : QString();
    // Absent parts stay empty but keep their colons: connecting to host base on port 5017 gives
    // "TCP:C:base:5017:". Passing the four texts in one arg call also keeps a "%1" in the host
    // from being taken as a placeholder.
    return QStringLiteral("%1:%2:%3:%4").arg(protocol, host, remote, local);
}

msgEncoder_t &operator<<(msgEncoder_t &enc, const netPortCfg_t &cfg)
{
    // The flags byte tells the decoder which optional values follow the protocol. Enabled with a
    // remote port and host gives 0x01 + 0x04 + 0x08 = 0x0D.
    unsigned char flags = 0;
    if (cfg.enabled)
        flags |= bitEnabled;
    if (cfg.specifyLocalPort)
        flags |= bitLocalPort;
    if (cfg.specifyRemotePort)
        flags |= bitRemotePort;
    if (cfg.specifyRemoteHost)
        flags |= bitRemoteHost;
    enc << flags << cfg.protocol;
    if (cfg.specifyLocalPort)
        enc << cfg.localPort;
    if (cfg.specifyRemotePort)
        enc << cfg.remotePort;
    if (cfg.specifyRemoteHost)
        enc.encodeString(cfg.remoteHost, netPortCfg_t::MaxRemoteHostLength);
    return enc;
}

msgDecoder_t &operator>>(msgDecoder_t &dec, netPortCfg_t &cfg)
{
    unsigned char flags = 0;
    // If the flags cannot be read, cfg is left unchanged.
    if (!dec.decodeBlob(&flags, 1))
        return dec;
    cfg.enabled = flags & bitEnabled;
    cfg.specifyLocalPort = flags & bitLocalPort;
    cfg.specifyRemotePort = flags & bitRemotePort;
    cfg.specifyRemoteHost = flags & bitRemoteHost;
    // Cleared because the message holds only specified values; otherwise those of an earlier
    // configuration would remain.
    cfg.localPort = 0;
    cfg.remotePort = 0;
    cfg.remoteHost.clear();
    dec >> cfg.protocol;
    if (cfg.specifyLocalPort)
        dec >> cfg.localPort;
    if (cfg.specifyRemotePort)
        dec >> cfg.remotePort;
    // The length limit must equal the one used in encoding.
    if (cfg.specifyRemoteHost)
        dec.decodeString(cfg.remoteHost, netPortCfg_t::MaxRemoteHostLength);
    return dec;
}

msgEncoder_t &operator<<(msgEncoder_t &enc, const netPortStatus_t &status)
{
    return enc << status.value32 << status.value16 << status.text;
}

msgDecoder_t &operator>>(msgDecoder_t &dec, netPortStatus_t &status)
{
    return dec >> status.value32 >> status.value16 >> status.text;
}

msgEncoder_t &operator<<(msgEncoder_t &enc, const portInfo_t &info)
{
    return enc << info.name << info.text << info.type;
}

msgDecoder_t &operator>>(msgDecoder_t &dec, portInfo_t &info)
{
    return dec >> info.name >> info.text >> info.type;
}

} // namespace quelt_common_qt
