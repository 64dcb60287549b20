#pragma once

#include "devicelink/helpers/procapptype.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace corvel
{

class device_t;
class deviceFactory_t;
class deviceOutputSet_t;
class deviceSettingsGui_t;
struct deviceInfo_t;

// The process-wide registry of device types, built on first use from the
// device plug-ins catalogued beside the program ("resource/Corvel" and
// "plugin/Corvel" below its folder). Every lookup takes the catalogue's type
// name, compared exactly; unknown names give null. Created objects belong to
// the caller. GUI thread only.
class deviceStore_t
{
public:
    // Null until the first call of instance().
    static deviceStore_t *INSTANCE;

    static const deviceStore_t &instance();

    ~deviceStore_t();

    // The type ids of the devices that the application type may use (every
    // bit of the application type set in the device's mask), in type order.
    QStringList deviceTypes(quelt_common_qt::procAppType_t appType) const;
    const corvel::deviceInfo_t *deviceInfo(const QString &type) const;
    corvel::device_t *createDevice(const QString &type) const;
    corvel::deviceSettingsGui_t *createDeviceSettingsGui(const QString &type) const;
    corvel::deviceOutputSet_t *createDeviceOutputSet(const QString &type) const;

    // What kept device types from being offered when the plug-ins were
    // loaded, one text for the user each (a missing catalogue, a plug-in that
    // does not load); empty when every catalogued plug-in loaded. The window
    // that offers the device types shows them, so that an empty or short
    // list of types is never left unexplained.
    const QStringList &loadProblems() const;

private:
    deviceStore_t();
    deviceStore_t(const deviceStore_t &) = delete;
    deviceStore_t &operator=(const deviceStore_t &) = delete;

    corvel::deviceFactory_t *factoryForType(const QString &type) const;

    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace corvel
