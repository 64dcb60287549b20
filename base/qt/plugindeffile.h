#pragma once

#include <QByteArray>

#include <string>
#include <vector>

namespace zorvcommon_qt
{

// One "type" element of a plug-in catalogue file ("pluginDef.xml").
struct pluginDefEntry_t {
    std::string group;
    std::string type;
    std::string version; // the "version" attribute as written, "0.0.0" when absent
    std::string alias;
    // Set when the type's first child element is "config"; its "name" and
    // "description" then replace what the catalogue knew.
    bool hasConfig = false;
    std::string featureName;
    std::string description;
};

// Reads the text of one catalogue file: every type of every group, in
// document order. Text that is not well-formed XML, or whose root element is
// not "pluginDef", gives no entries.
std::vector<pluginDefEntry_t> parsePluginDef(const QByteArray &xml);

} // namespace zorvcommon_qt
