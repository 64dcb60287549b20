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

// Wind values of a device; value i is meaningful when bit i of flags is set.
struct windStatus_t {
    static constexpr int ValueCount = 5;
    quint8 flags = 0;
    double values[ValueCount] = {};
};

// Which ports feed the wind computation and where the sensor sits.
struct windStatusConfig_t {
    enum location_t : int {
        port = 0,
        starboard = 1,
        bow = 2,
        stern = 3,
    };

    static constexpr quint8 NoPort = 255;

    quint8 headingPortId = NoPort;
    quint8 speedPortId = NoPort;
    quint32 statsPeriod = 600;        // seconds of wind statistics
    location_t alongLocation = bow;   // fore and aft
    location_t acrossLocation = port; // athwartships

    // Keys under the prefix: "heading_port_id", "speed_port_id" (no port as
    // -1), "stats_period", "across_location", "along_location".
    void setConfig(zorvconfig::config_t &cfg, const std::string &prefix) const;
    // Keeps every field whose key is missing or holds no usable value.
    void loadConfig(const zorvconfig::config_t &cfg, const std::string &prefix);
};

// "Port", "Starboard", "Bow", "Stern", else "Unknown".
QString toString(windStatusConfig_t::location_t location);
// "port", "starboard", "bow", "stern", else empty.
std::string toConfigString(windStatusConfig_t::location_t location);
// Exact words only; false leaves `out` unchanged.
bool fromConfigString(const std::string &word, windStatusConfig_t::location_t &out);

msgEncoder_t &operator<<(msgEncoder_t &enc, const windStatus_t &status);
msgDecoder_t &operator>>(msgDecoder_t &dec, windStatus_t &status);
msgEncoder_t &operator<<(msgEncoder_t &enc, const windStatusConfig_t &cfg);
msgDecoder_t &operator>>(msgDecoder_t &dec, windStatusConfig_t &cfg);

} // namespace quelt_common_qt
