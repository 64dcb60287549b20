#pragma once

#include <QtGlobal>
#include <string>

namespace quelt_common_qt
{

class msgEncoder_t;
class msgDecoder_t;

// Records that device plug-ins outside this library exchange with the
// controller; the library only carries them.

struct webmonSiteCfg_t {
    quint8 value8 = 0;
    std::string text1;
    std::string text2;
    quint32 value32 = 0;
};

struct webmonServerCfg_t {
    quint32 value32 = 0;
    quint16 value16 = 0;
};

// Five numbers of a device's Ethernet interface.
struct ethernetConfig_t {
    quint32 values[5] = {};
};

msgEncoder_t &operator<<(msgEncoder_t &enc, const webmonSiteCfg_t &cfg);
msgDecoder_t &operator>>(msgDecoder_t &dec, webmonSiteCfg_t &cfg);
msgEncoder_t &operator<<(msgEncoder_t &enc, const webmonServerCfg_t &cfg);
msgDecoder_t &operator>>(msgDecoder_t &dec, webmonServerCfg_t &cfg);
msgEncoder_t &operator<<(msgEncoder_t &enc, const ethernetConfig_t &cfg);
msgDecoder_t &operator>>(msgDecoder_t &dec, ethernetConfig_t &cfg);

} // namespace quelt_common_qt
