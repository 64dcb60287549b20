#include "devicelink/remotecontroller.h"

#include "devicelink/coordconverter.h"
#include "devicelink/remotenetport.h"
#include "devicelink/remoteserialport.h"

#include <array>

namespace quelt_common_qt {

struct remoteController_t::private_t {
    std::array<remotePort_t *, PortCount> ports{};
    coordConverter_t *coordConverter = nullptr;
};

remoteController_t::remoteController_t(QObject *parent) : QObject(parent), d(std::make_unique<private_t>())
{
}

// The ports are children and go with the QObject tree; forget them first so
// that nothing reads a slot while they are destroyed.
remoteController_t::~remoteController_t()
{
    d->ports.fill(nullptr);
}

remotePort_t *remoteController_t::port(int id) const
{
    // As unsigned, so that negative ids fall outside too.
    if (unsigned(id) >= unsigned(PortCount))
        return nullptr;
    return d->ports[size_t(id)];
}

remoteSerialPort_t *remoteController_t::serialPort(int id) const
{
    remotePort_t *p = port(id);
    if (!p || p->type() != portTypeSerial)
        return nullptr;
    // A port keeps its object when the controller later reports another
    // type, so the class is checked as well.
    return qobject_cast<remoteSerialPort_t *>(p);
}

remoteNetPort_t *remoteController_t::netPort(int id) const
{
    remotePort_t *p = port(id);
    if (!p || p->type() != portTypeNetwork)
        return nullptr;
    return qobject_cast<remoteNetPort_t *>(p);
}

remoteDevice_t *remoteController_t::device(int id) const
{
    remotePort_t *p = port(id);
    return p ? p->device() : nullptr;
}

remotePort_t *remoteController_t::findPortByName(const std::string &name) const
{
    for (remotePort_t *p : d->ports)
        if (p && p->info().name == name)
            return p;
    return nullptr;
}

QList<remotePort_t *> remoteController_t::allPorts() const
{
    QList<remotePort_t *> ports;
    for (remotePort_t *p : d->ports)
        if (p)
            ports.append(p);
    return ports;
}

coordConverter_t *remoteController_t::coordConverter() const
{
    return d->coordConverter;
}

void remoteController_t::setCoordConverter(coordConverter_t *cvt)
{
    if (cvt == d->coordConverter)
        return;
    if (d->coordConverter)
        disconnect(d->coordConverter, nullptr, this, nullptr);
    d->coordConverter = cvt;
    if (cvt)
        connect(cvt, &QObject::destroyed, this, &remoteController_t::noticeCoordConverterDestroyed);
    emit coordConverterChanged(cvt);
}

void remoteController_t::noticeCoordConverterDestroyed()
{
    d->coordConverter = nullptr;
    emit coordConverterChanged(nullptr);
}

bool remoteController_t::storePort(int id, remotePort_t *port)
{
    if (unsigned(id) >= unsigned(PortCount) || (port && port->id() != quint32(id)))
        return false;
    remotePort_t *&slot = d->ports[size_t(id)];
    if (slot == port)
        return true;
    remotePort_t *previous = slot;
    slot = port;
    delete previous;
    if (port) {
        port->setParent(this);
        // A port deleted by anyone else must not stay in its slot.
        connect(port, &QObject::destroyed, this, [this, id, port] {
            if (d && d->ports[size_t(id)] == port)
                d->ports[size_t(id)] = nullptr;
        });
    }
    return true;
}

} // namespace quelt_common_qt
