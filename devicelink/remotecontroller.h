#pragma once

#include "devicelink/coordconverter.h"

#include <QList>
#include <QObject>
#include <memory>
#include <string>

namespace quelt_common_qt {

class remoteDevice_t;
class remoteNetPort_t;
class remotePort_t;
class remoteSerialPort_t;

// The client side of the controller program and its live model of ports.
class remoteController_t : public QObject
{
    Q_OBJECT

public:
    // Nothing is started.
    explicit remoteController_t(QObject *parent = nullptr);
    ~remoteController_t() override;

    static constexpr int PortCount = 255; // ids 0 to 254; 255 is the controller

    // The port with the id; null outside 0 to 254 or for an empty slot.
    remotePort_t *port(int id) const;
    // The port when its information reports a serial (or network) port and
    // it is one; else null.
    remoteSerialPort_t *serialPort(int id) const;
    remoteNetPort_t *netPort(int id) const;
    // The device of the port; null without port or device.
    remoteDevice_t *device(int id) const;
    // The port with the lowest id whose name equals the name exactly.
    remotePort_t *findPortByName(const std::string &name) const;
    // Every port, in ascending id order.
    QList<remotePort_t *> allPorts() const;

    // The shared converter of display and plane positions; not owned, may
    // be null. Devices follow it through coordConverterChanged.
    coordConverter_t *coordConverter() const;
    // Setting the same converter again does nothing.
    void setCoordConverter(coordConverter_t *cvt);

signals:
    void coordConverterChanged(quelt_common_qt::coordConverter_t *cvt_);

protected:
    // Puts the port (or nothing) into the slot `id` and becomes its parent;
    // a different port that held the slot is deleted. False, with nothing
    // changed, for an id outside 0 to 254 or a port of another id.
    bool storePort(int id, remotePort_t *port);

private slots:
    void noticeCoordConverterDestroyed();

private:
    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace quelt_common_qt
