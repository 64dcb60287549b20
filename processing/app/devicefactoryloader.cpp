/*
 * Turns the plug-in manager's catalogue into a map from type name to device factory, then answers
 * which types suit an application type. Loading tries each catalogued name in turn: one failure
 * adds a text to `problems` and the loop goes on with the next name. Listing reads the
 * descriptions and not the map keys, so a factory without a description is kept in the map but is
 * missing from the list.
 */
#include "processing/app/devicefactoryloader.h"

#include "base/common/version.h"
#include "base/qt/pluginmanager.h"
#include "processing/core/deviceinfo.h"
#include "processing/plugin-interface/devicefactory.h"

namespace corvel
{

namespace
{

const char *const DeviceGroup = "device";

// A type the catalogue lists but the program cannot use, or null when the
// factory describes the type it was catalogued under.
QString descriptionProblem(const QString &type, const deviceFactory_t &factory)
{
    const deviceInfo_t *info = factory.deviceInfo();
    if (!info)
        return QStringLiteral("The device plug-in \"%1\" gives no description of its device type.").arg(type);
    if (info->typeId != type)
        return QStringLiteral("The device plug-in catalogued as \"%1\" describes the device type \"%2\"; "
                              "the two names must be the same.")
            .arg(type, info->typeId);
    return QString();
}

} // namespace

deviceFactoryMap_t loadDeviceFactories(zorvcommon_qt::pluginManager_t &manager,
                                       const QString &catalogueFolder, QStringList &problems)
{
    deviceFactoryMap_t factories;
    const std::vector<std::string> types = manager.supportedTypes(DeviceGroup);
    if (types.empty()) {
        problems.append(
            QStringLiteral("No device plug-in is catalogued in \"%1\"; no device type can be processed.")
                .arg(catalogueFolder));
        return factories;
    }

    for (const std::string &type : types) {
        const QString typeName = QString::fromStdString(type);
        QObject *root = manager.loadPlugin(DeviceGroup, type, zorvcommon::version_t());
        if (!root) {
            problems.append(QStringLiteral("The device plug-in \"%1\" could not be loaded: %2")
                                .arg(typeName, QString::fromStdString(manager.errorString())));
            continue;
        }
        // qt_metacast returns a void pointer already adjusted to the interface, or null when the
        // root object does not know the id. The static_cast therefore only restores the type; it
        // must name the same interface as the id.
        auto *factory = static_cast<deviceFactory_t *>(root->qt_metacast(deviceFactory_t::InterfaceId));
        if (!factory) {
            problems.append(
                QStringLiteral("The plug-in \"%1\" is no device plug-in: it does not provide \"%2\".")
                    .arg(typeName, QString::fromLatin1(deviceFactory_t::InterfaceId)));
            continue;
        }
        // A description problem is reported but does not drop the factory, so it can still be
        // found under its catalogue name.
        const QString problem = descriptionProblem(typeName, *factory);
        if (!problem.isEmpty())
            problems.append(problem);
        factories.insert(typeName, factory);
    }
    return factories;
}

QStringList deviceTypeIds(const deviceFactoryMap_t &factories, int appType)
{
    QStringList types;
    for (const deviceFactory_t *factory : factories) {
        // The guarded pointer reads as null once its root object is deleted, so such an entry is
        // passed over here.
        const deviceInfo_t *info = factory ? factory->deviceInfo() : nullptr;
        // All bits of appType must be in the mask, not just one: mask 3 with appType 1 gives 1 and
        // is listed, mask 1 with appType 3 gives 1 and is not.
        if (info && (info->appMask & appType) == appType)
            types.append(info->typeId);
    }
    return types;
}

} // namespace corvel
