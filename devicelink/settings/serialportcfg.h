#pragma once

#include <QString>
#include <string>

namespace zorvconfig
{
class config_t;
}

namespace quelt_common_qt
{

enum charSize_t : int {
    charSize7 = 0,
    charSize8 = 1,
};

enum parity_t : int {
    parityNone = 0,
    parityOdd = 1,
    parityEven = 2,
};

enum stopBits_t : int {
    stopBits1 = 0,
    stopBits2 = 1,
};

enum flow_t : int {
    flowNone = 0,
    flowQuelt = 1, // the controller's own flow control, "quelt" in files
};

// The line settings of one serial port of the controller.
struct serialPortCfg_t {
    unsigned int speed = 57600;
    charSize_t charSize = charSize8;
    parity_t parity = parityNone;
    stopBits_t stopBits = stopBits1;
    flow_t flowControl = flowNone;
    std::string text; // reported by the controller with the port's settings
    bool useRts = false;

    // The text is the controller's report, not a setting: not compared.
    bool operator==(const serialPortCfg_t &o) const;
    bool operator!=(const serialPortCfg_t &o) const { return !(*this == o); }

    // Keys under the prefix: "speed", "char_size", "parity", "stop_bits",
    // "flow_control", "use_rts".
    void setConfig(zorvconfig::config_t &cfg, const std::string &prefix) const;
    // False, with nothing changed, when a required key is missing. Older
    // files name the speed "baud" and the character size "data_bits".
    bool loadConfig(const zorvconfig::config_t &cfg, const std::string &prefix);
};

QString baudString(unsigned int speed);
QString charSizeString(charSize_t size);
QString parityString(parity_t parity);
QString stopBitsString(stopBits_t stopBits);
// "speed:char size:stop bits:parity", for example "57600:8:1:None".
QString serialPortConfigString(const serialPortCfg_t &cfg);

} // namespace quelt_common_qt
