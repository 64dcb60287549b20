#pragma once

#include "devicelink/messages/alarminfo.h"

#include <QString>
#include <QWidget>

#include <memory>

namespace quelt_common_qt
{
class remoteController_t;
class remoteDevice_t;
} // namespace quelt_common_qt

namespace quelt_common_qt_gui
{

// The alarms of every device of the controller and the controller's own
// system alarms. The "current" page lists what is raised and not
// acknowledged; the "history" page logs every raise and clear until the user
// clears it. "Acknowledge" hides every current alarm that allows it until it
// clears. System alarms stand under port 255 ("None") and count as general
// alarms.
class alarmsWidget_t : public QWidget
{
    Q_OBJECT

public:
    explicit alarmsWidget_t(quelt_common_qt::remoteController_t *controller, QWidget *parent = nullptr);
    ~alarmsWidget_t() override;

    // Whether the current list holds an alarm.
    bool alarmsActive() const;

    // The port id of the controller's own alarms.
    static constexpr unsigned int SystemPortId = 255;

    // "Fri Jun 14 10:05:03 2024 UTC": the time cut to whole seconds, in UTC
    // with English names whatever the locale.
    static QString alarmTimeText(double time);

signals:
    void alarmStateChanged(bool active_);

private slots:
    void showCurrentPage();
    void showHistoryPage();
    void acknowledgeAlarms();
    void setupPort(uint portId_);
    void setupDevice(quelt_common_qt::remoteDevice_t *device_);
    void removeAlarmsForPort(uint portId_);
    void updateDeviceAlarms();
    void updateSystemAlarms();

private:
    class currentItem_t;
    class historyItem_t;

    void updateAlarm(unsigned int portId, const QString &portText, bool general, unsigned int bit,
                     const quelt_common_qt::alarmInfo_t &info, double time, unsigned int active,
                     unsigned int acknowledged);
    void updateDeviceAlarms(quelt_common_qt::remoteDevice_t *device, bool general);
    currentItem_t *findCurrentItem(unsigned int portId, bool general, unsigned int bit) const;
    QString portString(unsigned int portId) const;
    void updateAlarmsActive();

    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace quelt_common_qt_gui
