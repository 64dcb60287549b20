#pragma once

#include "devicelink/settings/windcfg.h"

#include <QWidget>

#include <memory>

namespace quelt_common_qt
{
class remoteController_t;
class remoteDevice_t;
} // namespace quelt_common_qt

namespace quelt_common_qt_gui
{

// The true wind of one device as text: current and average direction,
// current and average speed and the maximum gust over the statistics period
// that the device's histories cover, beside the wind settings in force. The
// figures go out as a windStatus_t through statusUpdated, which reaches the
// device's reportStatus slot where the device class has one.
class windStatusWidget_t : public QWidget
{
    Q_OBJECT

public:
    explicit windStatusWidget_t(QWidget *parent = nullptr);
    ~windStatusWidget_t() override;

    // The controller in which setConfig looks up the heading and speed
    // devices by port id; not owned.
    void init(quelt_common_qt::remoteController_t *controller);

    // Not owned; forgotten when the device object is destroyed. The
    // previous device gets no more statuses.
    void setWindDevice(quelt_common_qt::remoteDevice_t *device);
    quelt_common_qt::remoteDevice_t *windDevice() const;

    const quelt_common_qt::windStatusConfig_t &config() const;
    const quelt_common_qt::windStatus_t &status() const;

signals:
    // Spelled with its namespace: devices connect to it by signature text.
    void statusUpdated(const quelt_common_qt::windStatus_t &status_);

public slots:
    void setConfig(const quelt_common_qt::windStatusConfig_t &cfg_);
    // Recomputes every figure at `tstamp_` (Unix seconds) and publishes
    // them, also when none is valid.
    void update(double tstamp_);

private slots:
    void updateSpeedDisplays();
    void handleWindDeviceDestroyed();
    void updateHeadingDeviceLabel(quelt_common_qt::remoteDevice_t *headingDevice_);
    void updateSpeedDeviceLabel(quelt_common_qt::remoteDevice_t *speedDevice_);

private:
    void updateSpeedStats(double now);
    void updateDirectionStats(double now);
    void updateStatus();

    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace quelt_common_qt_gui
