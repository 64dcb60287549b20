#pragma once

#include "processing/plugin-interface/devicefactory.h"

namespace corvel
{

// The root object of the device plug-in of the receiver family ("yorra",
// shown as "Cyrrel"). Qt's plug-in entry creates it once and holds it in a
// guarded pointer, so that it is made anew should it ever be deleted.
class yorraDeviceFactory_t : public deviceFactory_t
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID CORVEL_DEVICE_FACTORY_IID FILE "corvelDevicePlugin.json")
    Q_INTERFACES(corvel::deviceFactory_t)

public:
    explicit yorraDeviceFactory_t(QObject *parent = nullptr);
    ~yorraDeviceFactory_t() override;

    const corvel::deviceInfo_t *deviceInfo() const override;
    corvel::device_t *createDevice() override;
    corvel::deviceSettingsGui_t *createDeviceSettingsGui() override;
    corvel::deviceOutputSet_t *createDeviceOutputSet() override;
};

} // namespace corvel
