#pragma once

// The road from applications and editor hosts to the parameter editors of
// custom datums and zones: the geodesy UI plug-ins are found through their
// catalogue (family "geodesyPanelPlugin", groups "zone" and "datum", type
// names as the configuration classes give them) and asked for editors by type.
//
// GUI thread only. The process-wide plug-in manager is made on the first call
// of any function here and lives, with every plug-in it loaded, until the
// process ends.

#include <string>
#include <vector>

namespace zorvcommon_qt
{
class pluginManager_t;
}

namespace zorvgeodesy
{
namespace gui
{

class datumUI_t;
class zoneUI_t;

namespace factory
{

// The process's one manager of the family "geodesyPanelPlugin", its catalogue
// read from "resource/ZORVgeodesy" and libraries looked up below
// "plugin/ZORVgeodesy" of the program's folder.
zorvcommon_qt::pluginManager_t *pluginManager();

bool supportsZoneType(const std::string &type);
// The catalogue's display name of the type; empty when it is not catalogued.
std::string zoneName(const std::string &type);
// Distinct catalogued type names in ascending order.
std::vector<std::string> supportedZoneTypes();
// A new editor without parent that the caller owns, or null; every failure is
// warned about.
zoneUI_t *createZoneUI(const std::string &type);

bool supportsDatumType(const std::string &type);
std::string datumName(const std::string &type);
std::vector<std::string> supportedDatumTypes();
// A new editor without parent that the caller owns, or null without a word.
datumUI_t *createDatumUI(const std::string &type);

} // namespace factory
} // namespace gui
} // namespace zorvgeodesy
