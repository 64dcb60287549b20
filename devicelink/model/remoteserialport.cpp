/*
 * Sends the commands of a serial port and records its reported state. Neither command touches the
 * members: isOpen() and serialPortConfig() change only with the controller's feedback.
 */
#include "devicelink/model/remoteserialport.h"

#include "devicelink/messages/cmdmsgs.h"

namespace quelt_common_qt
{

remoteSerialPort_t::remoteSerialPort_t(quint32 id, remoteController_t *controller, QObject *parent)
    : remotePort_t(id, controller, parent)
{
}

remoteSerialPort_t::~remoteSerialPort_t() = default;

void remoteSerialPort_t::configure(serialPortCfg_t cfg_, bool autoDetect_)
{
    cmdSerialPortCfgMsg_t msg;
    msg.autoDetect = autoDetect_;
    msg.cfg = cfg_;
    sendMessage(&msg);
}

void remoteSerialPort_t::loadDevice(std::string type_, std::string name_)
{
    cmdDeviceTypeCfgMsg_t typeMsg;
    typeMsg.deviceType = type_;
    // Type and name travel as two messages, and the type must go first so that the name reaches
    // the device just asked for.
    sendMessage(&typeMsg);
    cmdDeviceNameMsg_t nameMsg;
    nameMsg.deviceName = name_;
    sendMessage(&nameMsg);
}

void remoteSerialPort_t::updateFbSerialPortCfg(bool open, const serialPortCfg_t &cfg)
{
    // All members are set before the first signal, so a slot on configUpdated already reads the
    // new open state.
    m_open = open;
    m_config = cfg;
    m_configReceived = true;
    emit configUpdated(m_config);
    emit openStatusUpdated(open);
}

} // namespace quelt_common_qt
