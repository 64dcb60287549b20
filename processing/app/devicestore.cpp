/*
 * Loads the device factories once, when instance() is first called, and answers every later query
 * from that map. The constructor initialises the plug-in manager, fills the map and logs each
 * problem, while keeping the texts for loadProblems(). The description and creation calls all go
 * through factoryForType() and pass its null on to the caller.
 */
#include "processing/app/devicestore.h"

#include "base/qt/folders.h"
#include "base/qt/pluginmanager.h"
#include "processing/app/devicefactoryloader.h"
#include "processing/core/deviceinfo.h"
#include "processing/plugin-interface/devicefactory.h"

#include <QDir>

namespace corvel
{

namespace
{

const char *const FamilyName = "corvelDevicePlugin";
const char *const ResourceHint = "resource/Corvel";
const char *const PluginHint = "plugin/Corvel";

} // namespace

deviceStore_t *deviceStore_t::INSTANCE = nullptr;

struct deviceStore_t::private_t {
    // Members are destroyed in reverse order, so the manager, declared first, outlives the map of
    // factories obtained through it.
    zorvcommon_qt::pluginManager_t manager{FamilyName, nullptr};
    deviceFactoryMap_t factories;
    QStringList loadProblems;
};

const deviceStore_t &deviceStore_t::instance()
{
    // The test and the assignment take no lock, so two threads making the first call together
    // could each build a store.
    if (!INSTANCE)
        INSTANCE = new deviceStore_t;
    return *INSTANCE;
}

deviceStore_t::deviceStore_t() : d(std::make_unique<private_t>())
{
    // Must come before loadDeviceFactories(), which expects an initialised manager.
    d->manager.initialize(ResourceHint, PluginHint);
    // Used only in the problem texts; cleanPath removes a doubled slash when the resource folder
    // already ends in one.
    const QString catalogueFolder =
        QDir::cleanPath(QString::fromStdString(zorvcommon_qt::resourceDir(ResourceHint)) +
                        QStringLiteral("/plugins/") + QString::fromLatin1(FamilyName));
    d->factories = loadDeviceFactories(d->manager, catalogueFolder, d->loadProblems);
    for (const QString &problem : d->loadProblems)
        qWarning("deviceStore_t: %s", qPrintable(problem));
}

deviceStore_t::~deviceStore_t() = default;

QStringList deviceStore_t::deviceTypes(quelt_common_qt::procAppType_t appType) const
{
    return deviceTypeIds(d->factories, appType);
}

const deviceInfo_t *deviceStore_t::deviceInfo(const QString &type) const
{
    const deviceFactory_t *factory = factoryForType(type);
    return factory ? factory->deviceInfo() : nullptr;
}

device_t *deviceStore_t::createDevice(const QString &type) const
{
    deviceFactory_t *factory = factoryForType(type);
    return factory ? factory->createDevice() : nullptr;
}

deviceSettingsGui_t *deviceStore_t::createDeviceSettingsGui(const QString &type) const
{
    deviceFactory_t *factory = factoryForType(type);
    return factory ? factory->createDeviceSettingsGui() : nullptr;
}

deviceOutputSet_t *deviceStore_t::createDeviceOutputSet(const QString &type) const
{
    deviceFactory_t *factory = factoryForType(type);
    return factory ? factory->createDeviceOutputSet() : nullptr;
}

const QStringList &deviceStore_t::loadProblems() const
{
    return d->loadProblems;
}

deviceFactory_t *deviceStore_t::factoryForType(const QString &type) const
{
    // value() adds no entry for an unknown name but returns an empty guarded pointer, so an
    // unknown type and a deleted factory both give null.
    return d->factories.value(type).data();
}

} // namespace corvel
