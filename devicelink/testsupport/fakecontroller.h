#pragma once

#include "devicelink/messages/msg.h"
#include "devicelink/messages/msgdecoder.h"
#include "devicelink/settings/plvipserver.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <string>

class QTcpServer;
class QTcpSocket;

namespace quelt_common_qt
{
class remoteController_t;
class remoteDevice_t;
class remoteNetPort_t;
class remoteSerialPort_t;
} // namespace quelt_common_qt

namespace quelt_test
{

// The controller program's side of the connection, in the test process: a
// TCP server on 127.0.0.1 that speaks only frames over the socket, while the
// real remoteController_t, its connection and its dispatch run as in an
// application.
//
// A display test drives the live model through it:
//
//     fakeController_t fake;                  // sets QUELT_PORT, NO_START
//     remoteController_t client;
//     ASSERT_TRUE(fake.connectClient(client)); // client.connect() + accept
//     ASSERT_TRUE(fake.initialize());
//     fake.addSerialPort(0, "COM1");
//     remoteDevice_t *dev = fake.setDeviceType(0, "yorra");
//     dataHeadingMsg_t heading;
//     heading.value = 1.5f;
//     heading.setUtcTstamp(1.7e9);
//     fake.deliver(heading, 0);               // sent, dispatched
//     ... check the widget that shows dev ...
//
// Every wait spins the event loop up to its timeout; none sleeps.
class fakeController_t : public QObject
{
    Q_OBJECT

public:
    // One frame that the client sent.
    struct frame_t {
        unsigned category = 0;
        unsigned type = 0;
        unsigned portId = 0;
        QByteArray bytes; // the whole frame, STX to ETX
    };

    enum startMode_t {
        ConnectOnly, // sets QUELT_CONTROLLER_NO_START=1: the client starts nothing
        AllowStart,  // leaves it unset, for tests of starting the controller
    };

    static constexpr int DefaultTimeoutMs = 10000;

    // Listens at a free port and names it in QUELT_PORT; the destructor
    // restores QUELT_PORT and QUELT_CONTROLLER_NO_START.
    explicit fakeController_t(startMode_t mode = ConnectOnly, QObject *parent = nullptr);
    ~fakeController_t() override;

    quint16 port() const;
    // The small program for start-up tests (QUELT_CONTROLLER_PATH): it
    // writes its arguments, one a line, to the file named in
    // QUELT_FAKE_CONTROLLER_ARGS, prints one line, then exits with the code
    // in QUELT_FAKE_CONTROLLER_EXIT or, without it, runs until it is ended.
    static QString programPath();

    // ---- the client
    // Calls the client's connect() and waits until the client's connection
    // is accepted and the client reported connected. The client is kept
    // for the scenario helpers.
    bool connectClient(quelt_common_qt::remoteController_t &client, int timeoutMs = DefaultTimeoutMs);
    // Keeps the client for the scenario helpers without connecting it.
    void setClient(quelt_common_qt::remoteController_t *client);
    // Waits for a new client connection (the current one counts when none
    // was waited for yet).
    bool waitForConnection(int timeoutMs = DefaultTimeoutMs);
    bool hasConnection() const;
    // Closes the current connection; the next one the client makes is
    // accepted.
    void dropConnection();
    // Sends to every accepted connection instead of only the newest, as a
    // controller that serves several monitors does.
    void setBroadcast(bool on) { m_broadcast = on; }

    // ---- sending
    static QByteArray frameOf(const quelt_common_qt::msg_t &msg);
    // The message's frame with the message's own port id.
    void send(const quelt_common_qt::msg_t &msg);
    // Stamps the port id first.
    void send(quelt_common_qt::msg_t &msg, unsigned portId);
    // Any bytes: garbage, part of a frame, several frames in one write.
    void sendRaw(const QByteArray &bytes);
    // Sends, then waits until the client has dispatched it (see sync).
    bool deliver(quelt_common_qt::msg_t &msg, unsigned portId = quelt_common_qt::msg_t::ControllerPortId);

    // Waits until the client has dispatched everything sent so far: sends a
    // settings feedback of action 2 last and waits for the client's
    // useDefaultSettingsDone, which changes nothing in the model. Works once
    // the client is initialised; before that the client drops every frame
    // but the initialisation, so wait for `initialized` instead.
    bool sync(int timeoutMs = DefaultTimeoutMs);

    // ---- what the client sent
    const QList<frame_t> &received() const { return m_received; }
    void clearReceived() { m_received.clear(); }
    // Waits until at least count frames were received since the last clear.
    bool waitForFrames(int count, int timeoutMs = DefaultTimeoutMs);
    // The frame read back as the message class; `ok` tells whether the
    // frame was of that class and read without fault.
    template <typename M> static M decodeAs(const frame_t &frame, bool *ok = nullptr)
    {
        quelt_common_qt::msgDecoder_t dec;
        const unsigned size = dec.init(frame.bytes.constData(), unsigned(frame.bytes.size()));
        M msg;
        if (size == unsigned(frame.bytes.size()) && dec.envelopeValid())
            dec >> msg;
        if (ok)
            *ok = dec.envelopeValid() && !dec.error() && dec.category() == msg.category() &&
                  dec.type() == msg.type();
        return msg;
    }

    // ---- scenarios; each sends its frames and waits for their effect
    // The controller-configuration feedback; waits for `initialized`.
    bool initialize(quint32 processId = 4242);
    quelt_common_qt::remoteSerialPort_t *addSerialPort(int id, const std::string &name, bool present = true);
    quelt_common_qt::remoteNetPort_t *addNetPort(int id, const std::string &name, bool present = true);
    // The device configuration feedback: the port replaces its device
    // through the plug-in of the type. The new device, or null.
    quelt_common_qt::remoteDevice_t *setDeviceType(int id, const std::string &type, bool isInput = false);
    // The device name feedback: the port's device gets the custom name.
    bool setDeviceName(int id, const std::string &name);
    // The correction-service server list: the summary and one message per
    // server; true once the client holds the list.
    bool setPlvIpServers(const QList<quelt_common_qt::plvIpServer_t> &servers,
                         const std::string &listId = "test");
    // True when the port is gone afterwards.
    bool deletePort(int id);
    // A message of the test plug-ins' own protocol (testdeviceplugin.h) to
    // the device of the port.
    bool sendDeviceMessage(int portId, quelt_common_qt::msg_t &msg);
    // The true wind of the port's device, with the data time t (Unix seconds).
    bool sendTrueWindSpeed(int portId, double metresPerSecond, double t);
    bool sendTrueWindDirection(int portId, double radians, double t);

private slots:
    void acceptConnections();
    void readClient();

private:
    QList<QTcpSocket *> openSockets() const;

    QTcpServer *m_server = nullptr;
    QList<QPointer<QTcpSocket>> m_sockets; // newest last
    int m_waitedConnections = 0;
    bool m_broadcast = false;
    QPointer<quelt_common_qt::remoteController_t> m_client;
    QList<frame_t> m_received;
    QHash<QTcpSocket *, QByteArray> m_input;

    bool m_hadPort = false;
    QByteArray m_oldPort;
    bool m_hadNoStart = false;
    QByteArray m_oldNoStart;
};

} // namespace quelt_test
