/*
 * Sends a port's commands to the controller and applies the controller's feedback to the port.
 * Commands of the port and of its device meet in sendMessage, which stamps the port id before it
 * emits them. Feedback comes in through the update methods, which, apart from the upload result,
 * store the new state first and then signal it.
 */
#include "devicelink/model/remoteport.h"

#include "devicelink/helpers/constants.h"
#include "devicelink/helpers/paths.h"
#include "devicelink/messages/cmdmsgs.h"
#include "devicelink/model/alldeviceinfo.h"
#include "devicelink/model/remotedevice.h"
#include "devicelink/model/remotedevicefactory.h"

#include <QRegularExpression>

namespace quelt_common_qt
{

remotePort_t::remotePort_t(quint32 id, remoteController_t *controller, QObject *parent)
    : QObject(parent), m_id(id), m_controller(controller)
{
}

remotePort_t::~remotePort_t() = default;

QString remotePort_t::nameForPath() const
{
    // ASCII digits only: a name with other digits is no reserved device name.
    static const QRegularExpression reservedName(QStringLiteral("\\ACOM[0-9]+\\z"));
    // Sanitized before the test, so the pattern sees the name that is really used. It must match
    // as a whole: "COM3" becomes "_COM3", while "COM" and "COM3a" stay as they are.
    QString name = sanitizeForPath(QString::fromStdString(m_info.name));
    if (reservedName.match(name).hasMatch())
        name.prepend(QLatin1Char('_'));
    return name;
}

QString remotePort_t::usbLogPath(bool logFolder) const
{
    // For a port whose sanitized name is "COM3" this gives UsbLogDir followed by "/_COM3", and
    // "/_COM3/log" with logFolder set. The path is only put together here, no folder is created.
    QString path = UsbLogDir + QLatin1Char('/') + nameForPath();
    if (logFolder)
        path += QStringLiteral("/log");
    return path;
}

void remotePort_t::emitDeviceUpdated(remoteDevice_t *device)
{
    emit deviceUpdated(device);
}

void remotePort_t::setLockState(portLock_t lockState_)
{
    cmdPortLockMsg_t msg;
    msg.lockState = lockState_;
    sendMessage(&msg);
}

void remotePort_t::uploadData(bufferRef_t buffer_)
{
    cmdUploadMsg_t msg;
    msg.buffer = buffer_;
    sendMessage(&msg);
}

void remotePort_t::sendMessage(msg_t *msg_)
{
    msg_->setPortId(m_id);
    emit messageGenerated(msg_);
}

void remotePort_t::updateFbPort(const portInfo_t &info, bool present)
{
    // Both members are set before either signal, so a slot on infoUpdated already reads the new
    // presence.
    m_info = info;
    m_present = present;
    emit infoUpdated(m_info);
    emit presenceUpdated(m_present);
}

void remotePort_t::updateFbDeviceCfg(bool isInput, const std::string &type)
{
    // At once, not deferred: holders of the old device see its destroyed
    // signal before the new device is announced.
    delete m_device;
    // Cleared at once, because creation below can fail or be skipped, and device() must then
    // return null instead of the deleted object.
    m_device = nullptr;
    m_pluginLoadError.clear();

    remoteDeviceFactory_t *factory = allDeviceInfo_t::instance().remoteDeviceFactory(type);
    if (factory) {
        // The port is passed twice: as the port the device works for and as the QObject parent
        // offered to it.
        m_device = factory->create(this, this);
        if (!m_device)
            m_pluginLoadError =
                QStringLiteral("failed to create remote device of old type ") + QString::fromStdString(type);
    } else {
        m_pluginLoadError = QStringLiteral("failed to get remote device factory for old type ") +
                            QString::fromStdString(type);
    }

    if (m_device) {
        // The type is set before deviceUpdated announces the device, so receivers never get one
        // without it.
        m_device->initType(isInput, type);
        // Direct: the command lives on the device's stack.
        connect(m_device, &remoteDevice_t::messageGenerated, this, &remotePort_t::sendMessage,
                Qt::DirectConnection);
    }
    // Emitted before deviceUpdated, which follows in either case and carries null after a failure.
    if (!m_pluginLoadError.isEmpty())
        emit errorLoadingPlugin();
    emit deviceUpdated(m_device);
}

void remotePort_t::updateFbPortLock(portLock_t state)
{
    m_lockState = state;
    emit lockStateUpdated(state);
}

void remotePort_t::updateFbUpload(uploadStatus_t status)
{
    // Only passed on: the port keeps no upload state, so a receiver that is not connected now
    // cannot ask for the result later.
    emit uploadResult(status);
}

} // namespace quelt_common_qt
