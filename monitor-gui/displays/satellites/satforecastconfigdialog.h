#pragma once

#include "devicelink/satellites/satforecastconfig.h"

#include <QDialog>

#include <memory>

namespace quelt_common_qt
{
class remoteDevice_t;
}

namespace quelt_common_qt_gui
{

// The modal dialog in which the user sets up a satellite forecast: observer
// position, elevation mask, start date and time (in display time, UTC plus
// the GUI's offset) and a duration of a day or a week. The position can be
// taken from a live device and the time from the clock. OK checks the
// entries; a failing check names itself in the status line and leaves the
// dialog open.
class satForecastConfigDialog_t : public QDialog
{
    Q_OBJECT

public:
    explicit satForecastConfigDialog_t(QWidget *parent = nullptr);
    ~satForecastConfigDialog_t() override;

    // Fills the form; the stored result stays as it is.
    void set(const quelt_common_qt::satForecastConfig_t &cfg);
    // The result of the last accepted entries.
    const quelt_common_qt::satForecastConfig_t &config() const;

    // The device whose position "Use Current Position" takes; not owned, and
    // forgotten when it is destroyed.
    void setDevice(quelt_common_qt::remoteDevice_t *device);
    quelt_common_qt::remoteDevice_t *device() const;

private slots:
    void apply();
    void noticeDeviceDestroyed();
    void checkPosition();
    void useCurrentPosition();
    void useCurrentTime();

private:
    void updateTime(double t);
    void showStatus(const QString &text);

    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace quelt_common_qt_gui
