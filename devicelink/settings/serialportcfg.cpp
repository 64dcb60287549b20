/*
 * Compares serial port settings, stores them under prefixed configuration keys and formats them
 * for display. Files hold lower-case words while the display functions return their own texts, so
 * the two sets change independently. Loading first collects the required values in locals and then
 * assigns them, followed by the optional ones.
 */
#include "devicelink/settings/serialportcfg.h"

#include "base/config/config.h"
#include "devicelink/helpers/constants.h"

namespace quelt_common_qt
{

bool serialPortCfg_t::operator==(const serialPortCfg_t &o) const
{
    return speed == o.speed && charSize == o.charSize && parity == o.parity && stopBits == o.stopBits &&
           flowControl == o.flowControl && useRts == o.useRts;
}

void serialPortCfg_t::setConfig(zorvconfig::config_t &cfg, const std::string &prefix) const
{
    cfg.set(prefix + "speed", speed);
    // Each conditional ends in a catch-all, so a value outside its enum is still written as a word
    // that loadConfig understands.
    cfg.set(prefix + "char_size", charSize == charSize8 ? "8" : "7");
    cfg.set(prefix + "parity", parity == parityOdd ? "odd" : parity == parityEven ? "even" : "none");
    cfg.set(prefix + "stop_bits", stopBits == stopBits2 ? "2" : "1");
    cfg.set(prefix + "flow_control", flowControl == flowQuelt ? "quelt" : "none");
    cfg.set(prefix + "use_rts", useRts);
}

bool serialPortCfg_t::loadConfig(const zorvconfig::config_t &cfg, const std::string &prefix)
{
    // The current key is tried first, so "speed" wins over "baud" when a file holds both.
    unsigned int newSpeed = 0;
    if (!cfg.get(prefix + "speed", newSpeed) && !cfg.get(prefix + "baud", newSpeed))
        return false;
    std::string sizeText, parityText, stopText;
    if (!cfg.get(prefix + "char_size", sizeText) && !cfg.get(prefix + "data_bits", sizeText))
        return false;
    if (!cfg.get(prefix + "parity", parityText) || !cfg.get(prefix + "stop_bits", stopText))
        return false;

    // Every required key is there: only now may the object change.
    speed = newSpeed;
    // Words match exactly and an unknown one falls back to the default of the type: size "5" gives
    // 8 bits, parity "EVEN" gives none and stop bits "3" gives 1.
    charSize = sizeText == "7" ? charSize7 : charSize8;
    parity = parityText == "even" ? parityEven : parityText == "odd" ? parityOdd : parityNone;
    stopBits = stopText == "2" ? stopBits2 : stopBits1;
    std::string flowText;
    // Flow control is optional: a missing key keeps the present value, while any word other than
    // "quelt" sets flowNone.
    if (cfg.get(prefix + "flow_control", flowText))
        flowControl = flowText == "quelt" ? flowQuelt : flowNone;
    cfg.get(prefix + "use_rts", useRts); // an unknown word keeps the value
    return true;
}

QString baudString(unsigned int speed)
{
    return QString::number(speed);
}

QString charSizeString(charSize_t size)
{
    switch (size) {
    case charSize7:
        return QStringLiteral("7");
    case charSize8:
        return QStringLiteral("8");
    }
    return UnknownString;
}

QString parityString(parity_t parity)
{
    switch (parity) {
    case parityNone:
        return QStringLiteral("None");
    case parityOdd:
        return QStringLiteral("Odd");
    case parityEven:
        return QStringLiteral("Even");
    }
    return UnknownString;
}

QString stopBitsString(stopBits_t stopBits)
{
    switch (stopBits) {
    case stopBits1:
        return QStringLiteral("1");
    case stopBits2:
        return QStringLiteral("2");
    }
    return UnknownString;
}

QString serialPortConfigString(const serialPortCfg_t &cfg)
{
    // The arg() overload with several strings replaces all the markers in one pass. Stop bits come
    // before parity here, unlike the member order.
    return QStringLiteral("%1:%2:%3:%4")
        .arg(baudString(cfg.speed), charSizeString(cfg.charSize), stopBitsString(cfg.stopBits),
             parityString(cfg.parity));
}

} // namespace quelt_common_qt
