#pragma once

#include "devicelink/messages/rawmsg.h"

#include <string>

namespace zorvconfig
{
class config_t;
}

namespace quelt_common_qt_gui
{

// The settings of the raw message viewer: how many lines its log keeps and
// which raw message types the device is asked to forward.
class rawMsgViewConfig_t
{
public:
    static constexpr unsigned defaultMaxLines = 20;

    rawMsgViewConfig_t();
    rawMsgViewConfig_t(const rawMsgViewConfig_t &other);
    rawMsgViewConfig_t &operator=(const rawMsgViewConfig_t &other);
    ~rawMsgViewConfig_t();

    bool operator==(const rawMsgViewConfig_t &other) const;
    bool operator!=(const rawMsgViewConfig_t &other) const { return !(*this == other); }

    // Writes prefix + "max_lines", then the message set under the same
    // prefix.
    void setConfig(zorvconfig::config_t &cfg, const std::string &prefix) const;
    // A missing key leaves its field as it is.
    void loadConfig(zorvconfig::config_t &cfg, const std::string &prefix);

    unsigned maxLines = defaultMaxLines;
    quelt_common_qt::rawMsgSet_t msgSet;
};

} // namespace quelt_common_qt_gui
