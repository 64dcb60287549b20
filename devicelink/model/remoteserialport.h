#pragma once

#include "devicelink/model/remoteport.h"

#include <string>

namespace quelt_common_qt
{

// A serial port of the controller.
class remoteSerialPort_t : public remotePort_t
{
    Q_OBJECT

public:
    remoteSerialPort_t(quint32 id, remoteController_t *controller, QObject *parent);
    ~remoteSerialPort_t() override;

    bool isOpen() const { return m_open; }
    // Null until the controller has reported it.
    const serialPortCfg_t *serialPortConfig() const { return m_configReceived ? &m_config : nullptr; }

public slots:
    void configure(quelt_common_qt::serialPortCfg_t cfg_, bool autoDetect_ = false);
    // Asks the controller for a device of the type, then names it.
    void loadDevice(std::string type_, std::string name_);

signals:
    void configUpdated(quelt_common_qt::serialPortCfg_t cfg_);
    void openStatusUpdated(bool isOpen_);

private:
    friend class remoteController_t;
    friend class quelt_test::modelAccess_t;

    void updateFbSerialPortCfg(bool open, const serialPortCfg_t &cfg);

    bool m_open = false;
    serialPortCfg_t m_config;
    bool m_configReceived = false;
};

} // namespace quelt_common_qt
