#pragma once

#include "devicelink/model/modelmetatypes.h"

#include <QObject>
#include <QString>

namespace quelt_test
{
class modelAccess_t;
}

namespace quelt_common_qt
{

class remoteController_t;
class remoteDevice_t;

// One port of the controller (ids 0 to 254) with the device behind it. The
// client creates a serial or network port when the controller first reports
// it; the port follows the controller's feedback and sends its commands,
// stamped with its id, through the client.
class remotePort_t : public QObject
{
    Q_OBJECT

public:
    remotePort_t(quint32 id, remoteController_t *controller, QObject *parent);
    ~remotePort_t() override;

    quint32 id() const { return m_id; }
    remoteController_t *controller() const { return m_controller; }
    const portInfo_t &info() const { return m_info; }
    portType_t type() const { return m_info.type; }
    bool present() const { return m_present; }
    portLock_t lockState() const { return m_lockState; }
    // Null before the first device configuration feedback and after a
    // failed creation.
    remoteDevice_t *device() const { return m_device; }
    // Why the last device creation failed; empty after a success.
    QString pluginLoadError() const { return m_pluginLoadError; }

    // The port name safe for file names; a name like "COM3" gets a leading
    // "_" so that it never names a reserved device on a USB drive.
    QString nameForPath() const;
    // The port's folder for logs on a USB drive, with "/log" when asked.
    QString usbLogPath(bool logFolder) const;

    void emitDeviceUpdated(remoteDevice_t *device);

public slots:
    void setLockState(quelt_common_qt::portLock_t lockState_);
    void uploadData(quelt_common_qt::bufferRef_t buffer_);

signals:
    // A command for the controller; it lives on the sender's stack, so
    // receivers handle it during the emission.
    void messageGenerated(quelt_common_qt::msg_t *msg_);
    void infoUpdated(quelt_common_qt::portInfo_t info_);
    void presenceUpdated(bool present_);
    void deviceUpdated(quelt_common_qt::remoteDevice_t *device_);
    void lockStateUpdated(quelt_common_qt::portLock_t state_);
    void uploadResult(quelt_common_qt::uploadStatus_t status_);
    void errorLoadingPlugin();

protected slots:
    // Stamps the message with this port's id and passes it on.
    void sendMessage(quelt_common_qt::msg_t *msg_);

private:
    friend class remoteController_t;
    friend class quelt_test::modelAccess_t;

    void updateFbPort(const portInfo_t &info, bool present);
    // Replaces the device through the plug-in of the type, also when the
    // type did not change, so that everything the device holds starts afresh.
    void updateFbDeviceCfg(bool isInput, const std::string &type);
    void updateFbPortLock(portLock_t state);
    void updateFbUpload(uploadStatus_t status);

    quint32 m_id;
    remoteController_t *m_controller;
    portInfo_t m_info;
    bool m_present = false;
    portLock_t m_lockState{};
    remoteDevice_t *m_device = nullptr;
    QString m_pluginLoadError;
};

} // namespace quelt_common_qt
