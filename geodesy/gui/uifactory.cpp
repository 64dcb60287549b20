#include "geodesy/gui/uifactory.h"

#include "base/common/version.h"
#include "base/qt/pluginmanager.h"
#include "geodesy/ui-plugin/datumui.h"
#include "geodesy/ui-plugin/geodesyuifactory.h"
#include "geodesy/ui-plugin/zoneui.h"

#include <QtGlobal>

namespace zorvgeodesy
{
namespace gui
{
namespace factory
{

namespace
{

const char *const ZoneGroup = "zone";
const char *const DatumGroup = "datum";

// The root object of the plug-in that serves (group, type), or null with the
// manager's error set.
QObject *loadRoot(const char *group, const std::string &type)
{
    // 0.0.0 asks for the newest catalogued version.
    return pluginManager()->loadPlugin(group, type, zorvcommon::version_t());
}

// The cast goes through the interface id alone (qt_metacast), so this library
// needs nothing of the library that defines the editors.
geodesyUIFactory_t *asUIFactory(QObject *root)
{
    return qobject_cast<geodesyUIFactory_t *>(root);
}

} // namespace

zorvcommon_qt::pluginManager_t *pluginManager()
{
    // Never freed: plug-ins it loaded must stay loaded while their editors live.
    static zorvcommon_qt::pluginManager_t *const manager = [] {
        auto *made = new zorvcommon_qt::pluginManager_t("geodesyPanelPlugin", nullptr);
        made->initialize("resource/ZORVgeodesy", "plugin/ZORVgeodesy");
        return made;
    }();
    return manager;
}

bool supportsZoneType(const std::string &type)
{
    return pluginManager()->supportedType(ZoneGroup, type);
}

std::string zoneName(const std::string &type)
{
    return pluginManager()->featureName(ZoneGroup, type, zorvcommon::version_t());
}

std::vector<std::string> supportedZoneTypes()
{
    return pluginManager()->supportedTypes(ZoneGroup);
}

zoneUI_t *createZoneUI(const std::string &type)
{
    QObject *root = loadRoot(ZoneGroup, type);
    if (!root) {
        qWarning("createZoneUI: Plugin manager error (%s)", pluginManager()->errorString().c_str());
        return nullptr;
    }
    geodesyUIFactory_t *uiFactory = asUIFactory(root);
    if (!uiFactory) {
        qWarning("createZoneUI: Failed to cast geodesyUIFactory");
        return nullptr;
    }
    zoneUI_t *editor = uiFactory->createZoneUI(type);
    if (!editor)
        qWarning("createZoneUI: Couldn't create zoneUI");
    return editor;
}

bool supportsDatumType(const std::string &type)
{
    return pluginManager()->supportedType(DatumGroup, type);
}

std::string datumName(const std::string &type)
{
    return pluginManager()->featureName(DatumGroup, type, zorvcommon::version_t());
}

std::vector<std::string> supportedDatumTypes()
{
    return pluginManager()->supportedTypes(DatumGroup);
}

datumUI_t *createDatumUI(const std::string &type)
{
    geodesyUIFactory_t *uiFactory = asUIFactory(loadRoot(DatumGroup, type));
    return uiFactory ? uiFactory->createDatumUI(type) : nullptr;
}

} // namespace factory
} // namespace gui
} // namespace zorvgeodesy
