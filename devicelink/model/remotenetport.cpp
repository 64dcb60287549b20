/*
 * Turns configuration and deletion requests into command messages and mirrors the controller's
 * feedback about a network port. The commands change no member here: the stored configuration and
 * status change only when the update methods run, so the accessors show what was reported, not
 * what was asked for.
 */
#include "devicelink/model/remotenetport.h"

#include "devicelink/messages/cmdmsgs.h"

namespace quelt_common_qt
{

remoteNetPort_t::remoteNetPort_t(quint32 id, remoteController_t *controller, QObject *parent)
    : remotePort_t(id, controller, parent)
{
}

remoteNetPort_t::~remoteNetPort_t() = default;

void remoteNetPort_t::configure(std::string deviceType_, std::string deviceName_, std::string desc_,
                                netPortCfg_t cfg_)
{
    cmdNetPortCfgMsg_t msg;
    msg.deviceType = deviceType_;
    msg.deviceName = deviceName_;
    msg.desc = desc_;
    msg.cfg = cfg_;
    sendMessage(&msg);
}

void remoteNetPort_t::destroy()
{
    cmdNetPortDeleteMsg_t msg;
    sendMessage(&msg);
}

void remoteNetPort_t::updateFbNetPortCfg(const netPortCfg_t &cfg)
{
    m_config = cfg;
    // Set before the signal, so that config() is no longer null when a directly connected slot
    // calls it.
    m_configReceived = true;
    emit configUpdated(m_config);
}

void remoteNetPort_t::updateFbNetPortStatus(const netPortStatus_t &status)
{
    m_status = status;
    m_statusReceived = true;
    emit statusUpdated(m_status);
}

void remoteNetPort_t::updateFbNetPortActivity(bool sent, bool received)
{
    // Both flags are replaced by each report; they do not accumulate.
    m_sent = sent;
    m_received = received;
    emit activityUpdated(sent, received);
}

} // namespace quelt_common_qt
