#pragma once

#include "devicelink/model/remoteport.h"

#include <memory>
#include <string>

namespace quelt_common_qt
{

// A network port of the controller.
class remoteNetPort_t : public remotePort_t
{
    Q_OBJECT

public:
    remoteNetPort_t(quint32 id, remoteController_t *controller, QObject *parent);
    ~remoteNetPort_t() override;

    // Null until the controller has reported them.
    const netPortCfg_t *config() const { return m_configReceived ? &m_config : nullptr; }
    const netPortStatus_t *status() const { return m_statusReceived ? &m_status : nullptr; }
    // Activity of the last activity feedback.
    bool sent() const { return m_sent; }
    bool received() const { return m_received; }

public slots:
    // Reconfigures this port: the message keeps its new-port id 255.
    void configure(std::string deviceType_, std::string deviceName_, std::string desc_,
                   quelt_common_qt::netPortCfg_t cfg_);
    void destroy();

signals:
    void configUpdated(quelt_common_qt::netPortCfg_t cfg_);
    void statusUpdated(quelt_common_qt::netPortStatus_t status_);
    void activityUpdated(bool sent_, bool received_);

private:
    friend class remoteController_t;
    friend class quelt_test::modelAccess_t;

    void updateFbNetPortCfg(const netPortCfg_t &cfg);
    void updateFbNetPortStatus(const netPortStatus_t &status);
    void updateFbNetPortActivity(bool sent, bool received);

    netPortCfg_t m_config;
    bool m_configReceived = false;
    netPortStatus_t m_status;
    bool m_statusReceived = false;
    bool m_sent = false;
    bool m_received = false;
};

} // namespace quelt_common_qt
