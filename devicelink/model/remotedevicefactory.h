#pragma once

#include <QtPlugin>

class QObject;

namespace quelt_common_qt
{

struct deviceInfo_t;
class remoteDevice_t;
class remotePort_t;

// What the root object of a remote-device plug-in implements: the
// description of its device type and the device objects of ports.
class remoteDeviceFactory_t
{
public:
    virtual ~remoteDeviceFactory_t() = default;

    // Must stay valid and unchanged for the life of the process: the
    // registry keeps its address and every device keeps a reference to it.
    virtual const deviceInfo_t &info() const = 0;

    // A new device of this type for the port, or null when the plug-in
    // cannot make one.
    virtual remoteDevice_t *create(remotePort_t *port, QObject *parent) = 0;
};

} // namespace quelt_common_qt

#define QUELT_REMOTE_DEVICE_FACTORY_IID "com.merrowin.quelt.remoteDeviceFactory/2.0"

Q_DECLARE_INTERFACE(quelt_common_qt::remoteDeviceFactory_t, QUELT_REMOTE_DEVICE_FACTORY_IID)
