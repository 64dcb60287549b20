#pragma once

#include "devicelink/modelmetatypes.h"

#include <QObject>
#include <memory>
#include <string>

namespace quelt_test {
class modelAccess_t;
}

namespace quelt_common_qt {

struct deviceInfo_t;
class remoteController_t;
class remotePort_t;

// The live model of the one device behind a port of the controller. The
// port creates it through the plug-in of the reported device type; plug-ins
// return subclasses, and the plain class is complete by itself.
class remoteDevice_t : public QObject
{
    Q_OBJECT

public:
    // The port passes itself as both port and parent.
    remoteDevice_t(const deviceInfo_t &info, remotePort_t *port, QObject *parent);
    ~remoteDevice_t() override;

    // The device type's description, kept alive by its plug-in.
    const deviceInfo_t &deviceInfo() const;
    remotePort_t *port() const;
    // The device type name as the controller reported it.
    const std::string &type() const;
    // The input flag of the device configuration feedback.
    bool isInput() const;

signals:
    // A command for the device; it lives on the sender's stack, so
    // receivers handle it during the emission.
    void messageGenerated(quelt_common_qt::msg_t *msg_);

protected slots:
    // For subclasses' own commands.
    void sendMessage(quelt_common_qt::msg_t *msg_);

protected:
    // Called by the port right after it created the device.
    void initType(bool isInput, const std::string &type);

private:
    friend class remoteController_t;
    friend class remotePort_t;
    friend class quelt_test::modelAccess_t;

    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace quelt_common_qt
