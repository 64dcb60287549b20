#pragma once

#include "processing/plugin-interface/devicefactory.h"

#include <QMap>
#include <QPointer>
#include <QString>
#include <QStringList>

namespace zorvcommon_qt
{
class pluginManager_t;
}

namespace corvel
{

// Device factories by the plug-in catalogue's type name. Guarded, so that a
// root object deleted behind the plug-in loader's back is never used.
using deviceFactoryMap_t = QMap<QString, QPointer<deviceFactory_t>>;

// Loads every catalogued plug-in of the group "device" of an initialised
// plug-in manager and keeps those whose root object is a device factory. A
// repeated type name replaces the earlier factory.
//
// Whatever keeps a device type from being offered is described in
// `problems`, one text for the user each: no plug-in catalogued at all, a
// library that does not load, a root object that is no device factory, and a
// factory whose description names another type than its catalogue entry
// (the program looks types up by the catalogue's name but lists them by the
// description's). `catalogueFolder` names the folder in those texts.
deviceFactoryMap_t loadDeviceFactories(zorvcommon_qt::pluginManager_t &manager,
                                       const QString &catalogueFolder, QStringList &problems);

// The description's type id of every factory, in map order, whose
// application mask holds every bit of `appType` (so 0 lists them all).
QStringList deviceTypeIds(const deviceFactoryMap_t &factories, int appType);

} // namespace corvel
