/*
 * Compares the raw message viewer's settings and stores them in and loads them from a
 * configuration, with the caller's prefix in front of the keys.
 */
#include "monitor-gui/displays/messages/rawmsgviewconfig.h"

#include "base/config/config.h"

namespace quelt_common_qt_gui
{

namespace
{

const char *const MaxLinesKey = "max_lines";

} // namespace

// Starts with the set built from true, the same one that the settings form starts with as its
// allowed set.
rawMsgViewConfig_t::rawMsgViewConfig_t() : msgSet(true) {}

rawMsgViewConfig_t::rawMsgViewConfig_t(const rawMsgViewConfig_t &other) = default;
rawMsgViewConfig_t &rawMsgViewConfig_t::operator=(const rawMsgViewConfig_t &other) = default;
rawMsgViewConfig_t::~rawMsgViewConfig_t() = default;

bool rawMsgViewConfig_t::operator==(const rawMsgViewConfig_t &other) const
{
    return maxLines == other.maxLines && msgSet == other.msgSet;
}

// The prefix is joined without a separator, so it has to bring its own: "view." gives
// "view.max_lines". loadConfig needs the same prefix.
void rawMsgViewConfig_t::setConfig(zorvconfig::config_t &cfg, const std::string &prefix) const
{
    cfg.set(prefix + MaxLinesKey, maxLines);
    msgSet.setConfig(cfg, prefix);
}

void rawMsgViewConfig_t::loadConfig(zorvconfig::config_t &cfg, const std::string &prefix)
{
    cfg.get(prefix + MaxLinesKey, maxLines);
    msgSet.loadConfig(cfg, prefix);
}

} // namespace quelt_common_qt_gui
