#pragma once

#include <QBitArray>
#include <QMap>
#include <QObject>

class QLabel;

namespace quelt_common_qt
{
class remoteDevice_t;
}

namespace quelt_common_qt_gui
{

class qualityLight_t;

// A row of lamps, one per kind of data a device reports as received: a lamp
// shows good while its bit is set and none otherwise. The caller places the
// labels in its own form; what each bit means is the device type's business.
class messageLights_t : public QObject
{
    Q_OBJECT

public:
    // Follows the device's received-data bits until either object goes; no
    // pointer to the device is kept. A null device drives nothing.
    messageLights_t(quelt_common_qt::remoteDevice_t *device, QObject *parent = nullptr);
    ~messageLights_t() override;

    // A lamp on the label for the bit. A later lamp on the same bit takes
    // over; the earlier one stays a child but is no longer driven.
    void addLight(int bit, QLabel *label);

private slots:
    void update(const QBitArray &bits_);

private:
    QMap<int, qualityLight_t *> m_lights;
};

} // namespace quelt_common_qt_gui
