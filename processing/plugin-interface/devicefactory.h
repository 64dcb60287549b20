#pragma once

#include <QObject>

// The interface id a device plug-in's root object answers. A macro, because
// Qt's interface and plug-in metadata declarations take a string literal.
#define CORVEL_DEVICE_FACTORY_IID "com.merrowin.quelt.corvel.deviceFactory/1.0"

namespace corvel
{

class device_t;
class deviceOutputSet_t;
class deviceSettingsGui_t;
struct deviceInfo_t;

// The root object of a device plug-in: it describes one device type and
// creates what a processing run of that type needs. Every created object is
// new, has no parent and belongs to the caller; the factory itself and its
// description belong to the loaded plug-in and live as long as the process.
class deviceFactory_t : public QObject
{
    Q_OBJECT

public:
    static const char *const InterfaceId;

    ~deviceFactory_t() override;

    // The same object at every call.
    virtual const corvel::deviceInfo_t *deviceInfo() const = 0;
    virtual corvel::device_t *createDevice() = 0;
    // Already configured for the device type.
    virtual corvel::deviceSettingsGui_t *createDeviceSettingsGui() = 0;
    // Ready for setSettings, which creates the enabled outputs.
    virtual corvel::deviceOutputSet_t *createDeviceOutputSet() = 0;

protected:
    explicit deviceFactory_t(QObject *parent = nullptr);
};

} // namespace corvel

Q_DECLARE_INTERFACE(corvel::deviceFactory_t, CORVEL_DEVICE_FACTORY_IID)
