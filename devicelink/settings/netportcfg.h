#pragma once

#include <QString>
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

enum netPortProto_t : int {
    netPortUdp = 0,
    netPortTcpListen = 1,
    netPortTcpConnect = 2,
};

enum portType_t : int {
    portTypeSerial = 0,
    portTypeNetwork = 1,
};

// The settings of one network port of the controller. A value whose
// specify flag is clear is not used and not compared.
struct netPortCfg_t {
    // The longest remote host that travels to the controller.
    static constexpr unsigned MaxRemoteHostLength = 80;

    bool enabled;
    bool specifyLocalPort;
    bool specifyRemotePort;
    bool specifyRemoteHost;
    netPortProto_t protocol;
    quint16 localPort;
    quint16 remotePort;
    std::string remoteHost;

    netPortCfg_t() { reset(); }
    void reset();

    bool operator!=(const netPortCfg_t &o) const;
    bool operator==(const netPortCfg_t &o) const { return !(*this != o); }

    void setConfig(zorvconfig::config_t &cfg, const std::string &prefix) const;
    // False, with nothing changed, when a required key is missing or a port
    // number does not fit 16 bits.
    bool loadConfig(const zorvconfig::config_t &cfg, const std::string &prefix);
};

// What the controller reports about a network port.
struct netPortStatus_t {
    std::string text;
    quint32 value32 = 0;
    quint16 value16 = 0;
};

// The description of one controller port.
struct portInfo_t {
    std::string name; // display name
    std::string text;
    portType_t type = portTypeSerial;
};

// "protocol:remote host:remote port:local port", a value whose specify flag
// is clear left empty, for example "TCP:C:10.1.1.1:5017:".
QString netPortConfigString(const netPortCfg_t &cfg);

msgEncoder_t &operator<<(msgEncoder_t &enc, const netPortCfg_t &cfg);
msgDecoder_t &operator>>(msgDecoder_t &dec, netPortCfg_t &cfg);
msgEncoder_t &operator<<(msgEncoder_t &enc, const netPortStatus_t &status);
msgDecoder_t &operator>>(msgDecoder_t &dec, netPortStatus_t &status);
msgEncoder_t &operator<<(msgEncoder_t &enc, const portInfo_t &info);
msgDecoder_t &operator>>(msgDecoder_t &dec, portInfo_t &info);

} // namespace quelt_common_qt
