#pragma once

#include "devicelink/model/remotecontroller.h"

#include <QByteArray>
#include <QList>
#include <string>

namespace quelt_common_qt
{
class msg_t;
class msgConnection_t;
class remoteDevice_t;
class remoteNetPort_t;
class remotePort_t;
class remoteSerialPort_t;
} // namespace quelt_common_qt

namespace quelt_test
{

// A controller client without a controller program: tests put real serial
// and network ports into its slots, as the client's dispatch does, and read
// back the commands that the ports and their devices sent, as frames.
class testController_t : public quelt_common_qt::remoteController_t
{
    Q_OBJECT

public:
    explicit testController_t(QObject *parent = nullptr);
    ~testController_t() override;

    // A new port in slot `id` that has taken a port feedback with the name
    // and presence; null for an id outside 0 to 254. A port held by the
    // slot before is deleted.
    quelt_common_qt::remoteSerialPort_t *addSerialPort(int id, const std::string &name, bool present = true);
    quelt_common_qt::remoteNetPort_t *addNetPort(int id, const std::string &name, bool present = true);
    // Empties the slot, deleting its port.
    void removePort(int id);

    // Gives the port's device configuration feedback: the port replaces its
    // device through the plug-in of the type. The new device, or null.
    quelt_common_qt::remoteDevice_t *loadDevice(int id, const std::string &type, bool isInput = false);

    // Installs a connection (for example a memoryMsgConnection_t) as the
    // client's own, wired to the dispatch as a real one is.
    void useConnection(quelt_common_qt::msgConnection_t *connection) { setConnection(connection); }

    // Frames of every command sent since the last clear, in sending order.
    const QList<QByteArray> &sentFrames() const { return m_frames; }
    void clearSentFrames() { m_frames.clear(); }

private slots:
    void recordMessage(quelt_common_qt::msg_t *msg);

private:
    bool adopt(int id, quelt_common_qt::remotePort_t *port, const std::string &name, bool present);

    QList<QByteArray> m_frames;
};

} // namespace quelt_test
