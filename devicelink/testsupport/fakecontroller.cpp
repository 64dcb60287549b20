/*
 * Plays the controller for a test: it accepts the client over TCP, cuts what the client sends into
 * frames and steers the client's model by sending messages. The constructor sets the environment,
 * so the fake must exist before the client looks up its port. Apart from initialize, the scenario
 * helpers send their message and then a marker whose effect shows that the client has caught up;
 * those that report a model change then look it up in the client. Waiting runs the event loop, so
 * slots and client code can run in the middle of a helper.
 */
#include "devicelink/testsupport/fakecontroller.h"

#include "devicelink/messages/datamsgs.h"
#include "devicelink/messages/fbmsgs.h"
#include "devicelink/messages/msgencoder.h"
#include "devicelink/model/remotecontroller.h"
#include "devicelink/model/remotedevice.h"
#include "devicelink/model/remotenetport.h"
#include "devicelink/model/remoteserialport.h"

#include <QDeadlineTimer>
#include <QHostAddress>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

using namespace quelt_common_qt;

namespace quelt_test
{

namespace
{

// Spins the event loop until the condition holds or the time is up.
template <typename C> bool waitUntil(C condition, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    // The condition is tested before the deadline, so one that already holds succeeds even with a
    // timeout of 0.
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // processEvents alone may leave deleteLater requests pending, so they are carried out
        // here; otherwise closed sockets could outlive the wait.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

// Unset and set-but-empty are different states, and the value alone cannot tell them apart; hence
// the separate flag.
void restore(const char *name, bool had, const QByteArray &value)
{
    if (had)
        qputenv(name, value);
    else
        qunsetenv(name);
}

} // namespace

fakeController_t::fakeController_t(startMode_t mode, QObject *parent) : QObject(parent)
{
    // The old values must be saved before the qputenv calls below overwrite them.
    m_hadPort = qEnvironmentVariableIsSet("QUELT_PORT");
    m_oldPort = qgetenv("QUELT_PORT");
    m_hadNoStart = qEnvironmentVariableIsSet("QUELT_CONTROLLER_NO_START");
    m_oldNoStart = qgetenv("QUELT_CONTROLLER_NO_START");

    m_server = new QTcpServer(this);
    connect(m_server, &QTcpServer::newConnection, this, &fakeController_t::acceptConnections);
    // Port 0 lets the system pick a free port, so serverPort() is known only after listen.
    m_server->listen(QHostAddress(QHostAddress::LocalHost), 0);
    qputenv("QUELT_PORT", QByteArray::number(m_server->serverPort()));
    if (mode == ConnectOnly)
        qputenv("QUELT_CONTROLLER_NO_START", "1");
    else
        qunsetenv("QUELT_CONTROLLER_NO_START");
}

fakeController_t::~fakeController_t()
{
    restore("QUELT_PORT", m_hadPort, m_oldPort);
    restore("QUELT_CONTROLLER_NO_START", m_hadNoStart, m_oldNoStart);
}

quint16 fakeController_t::port() const
{
    return m_server->serverPort();
}

QString fakeController_t::programPath()
{
    // The macro must expand to a string literal, as QStringLiteral accepts nothing else.
    return QStringLiteral(QUELT_FAKE_CONTROLLER_PROGRAM);
}

void fakeController_t::acceptConnections()
{
    // One newConnection signal may stand for several waiting clients, so the queue is emptied each
    // time.
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, &fakeController_t::readClient);
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // Entries are never removed; a deleted socket just leaves a null QPointer. The list size
        // is thus the number of connections ever accepted, which waitForConnection counts on.
        m_sockets.append(socket);
    }
}

QList<QTcpSocket *> fakeController_t::openSockets() const
{
    QList<QTcpSocket *> open;
    for (const QPointer<QTcpSocket> &s : m_sockets)
        if (s && s->state() == QAbstractSocket::ConnectedState)
            open.append(s);
    return open;
}

bool fakeController_t::hasConnection() const
{
    return !openSockets().isEmpty();
}

bool fakeController_t::waitForConnection(int timeoutMs)
{
    // Counts connections, not open sockets. After one waited connection the next call needs a
    // second, even if the first has closed. A success marks all accepted so far as waited for; a
    // timeout changes nothing.
    const int wanted = m_waitedConnections + 1;
    if (!waitUntil([&] { return m_sockets.size() >= wanted; }, timeoutMs))
        return false;
    m_waitedConnections = int(m_sockets.size());
    return true;
}

void fakeController_t::dropConnection()
{
    for (QTcpSocket *s : openSockets()) {
        s->disconnectFromHost();
        // With unsent data disconnectFromHost only starts closing; abort ends the connection at
        // once and discards that data.
        if (s->state() != QAbstractSocket::UnconnectedState)
            s->abort();
    }
}

void fakeController_t::setClient(remoteController_t *client)
{
    m_client = client;
}

bool fakeController_t::connectClient(remoteController_t &client, int timeoutMs)
{
    m_client = &client;
    // The spy must exist before connect(), since the signal may come while waitForConnection is
    // still running. Both waits get the full timeout, so the call can last about twice timeoutMs.
    QSignalSpy connectedSpy(&client, &remoteController_t::connected);
    client.connect();
    if (!waitForConnection(timeoutMs))
        return false;
    return connectedSpy.count() > 0 || connectedSpy.wait(timeoutMs);
}

void fakeController_t::readClient()
{
    auto *socket = qobject_cast<QTcpSocket *>(sender());
    if (!socket)
        return;
    // TCP keeps no frame borders, so each socket has its own buffer for a frame that arrives in
    // pieces.
    QByteArray &input = m_input[socket];
    input.append(socket->readAll());
    msgDecoder_t dec;
    int pos = 0;
    for (;;) {
        // init returns how many bytes it used, 0 when it can take no more. After two frames of 20
        // bytes and 5 bytes of a third, pos ends at 40 and the 5 bytes stay for the next call.
        // Input with an invalid envelope is skipped but not recorded.
        const unsigned used = dec.init(input.constData() + pos, unsigned(input.size() - pos));
        if (used == 0)
            break;
        if (dec.envelopeValid())
            m_received.append({dec.category(), dec.type(), dec.portId(), input.mid(pos, int(used))});
        pos += int(used);
    }
    input.remove(0, pos);
}

bool fakeController_t::waitForFrames(int count, int timeoutMs)
{
    return waitUntil([&] { return m_received.size() >= count; }, timeoutMs);
}

QByteArray fakeController_t::frameOf(const msg_t &msg)
{
    msgEncoder_t enc;
    enc << msg;
    return enc.frame();
}

void fakeController_t::sendRaw(const QByteArray &bytes)
{
    const QList<QTcpSocket *> open = openSockets();
    // Without an open connection the bytes are dropped silently; a caller learns of it only
    // through a later wait that fails.
    if (open.isEmpty())
        return;
    const QList<QTcpSocket *> targets = m_broadcast ? open : QList<QTcpSocket *>{open.last()};
    for (QTcpSocket *s : targets) {
        s->write(bytes);
        s->flush();
    }
}

void fakeController_t::send(const msg_t &msg)
{
    sendRaw(frameOf(msg));
}

void fakeController_t::send(msg_t &msg, unsigned portId)
{
    // Changes the caller's message, which keeps this port id afterwards.
    msg.setPortId(portId);
    send(msg);
}

bool fakeController_t::sync(int timeoutMs)
{
    if (!m_client)
        return false;
    QSignalSpy spy(m_client.data(), &remoteController_t::useDefaultSettingsDone);
    // TCP keeps the order, so once the marker takes effect, the frames sent before it on that
    // connection have arrived too.
    fbSettingsMsg_t marker;
    marker.action = settingsUseDefaults;
    send(marker);
    return spy.wait(timeoutMs) || spy.count() > 0;
}

bool fakeController_t::deliver(msg_t &msg, unsigned portId)
{
    send(msg, portId);
    return sync();
}

bool fakeController_t::initialize(quint32 processId)
{
    if (!m_client)
        return false;
    QSignalSpy spy(m_client.data(), &remoteController_t::initialized);
    fbControllerCfgMsg_t msg;
    msg.processId = processId;
    send(msg);
    return spy.wait(DefaultTimeoutMs) || spy.count() > 0;
}

remoteSerialPort_t *fakeController_t::addSerialPort(int id, const std::string &name, bool present)
{
    fbPortMsg_t msg;
    msg.info.name = name;
    msg.info.type = portTypeSerial;
    msg.present = present;
    // The client is checked again because it may have been destroyed while deliver ran the event
    // loop; the QPointer is then null.
    if (!deliver(msg, unsigned(id)) || !m_client)
        return nullptr;
    return m_client->serialPort(id);
}

remoteNetPort_t *fakeController_t::addNetPort(int id, const std::string &name, bool present)
{
    fbPortMsg_t msg;
    msg.info.name = name;
    msg.info.type = portTypeNetwork;
    msg.present = present;
    if (!deliver(msg, unsigned(id)) || !m_client)
        return nullptr;
    return m_client->netPort(id);
}

remoteDevice_t *fakeController_t::setDeviceType(int id, const std::string &type, bool isInput)
{
    fbDeviceCfgMsg_t msg;
    msg.isInput = isInput;
    msg.deviceType = type;
    if (!deliver(msg, unsigned(id)) || !m_client)
        return nullptr;
    return m_client->device(id);
}

bool fakeController_t::setDeviceName(int id, const std::string &name)
{
    fbDeviceNameMsg_t msg;
    msg.deviceName = name;
    return deliver(msg, unsigned(id)) && m_client && m_client->device(id) &&
           m_client->device(id)->customName() == name;
}

bool fakeController_t::setPlvIpServers(const QList<plvIpServer_t> &servers, const std::string &listId)
{
    if (!m_client)
        return false;
    fbPlvIpSummaryMsg_t summary;
    summary.serverCount = static_cast<unsigned short>(servers.size());
    summary.id = listId;
    // The summary goes first, then the servers with indexes from 0, and one sync covers them all.
    // Three servers make five frames: summary, indexes 0, 1 and 2, and the marker.
    send(summary);
    for (int i = 0; i < servers.size(); ++i) {
        fbPlvIpServerMsg_t msg;
        msg.index = static_cast<unsigned short>(i);
        msg.server = servers.at(i);
        send(msg);
    }
    return sync() && m_client->plvIpId() == listId && m_client->plvIpServers().size() == servers.size();
}

bool fakeController_t::deletePort(int id)
{
    fbPortDeleteMsg_t msg;
    return deliver(msg, unsigned(id)) && m_client && !m_client->port(id);
}

bool fakeController_t::sendDeviceMessage(int portId, msg_t &msg)
{
    return deliver(msg, unsigned(portId));
}

bool fakeController_t::sendTrueWindSpeed(int portId, double metresPerSecond, double t)
{
    // The reference marks the speed as true wind; the message carries it beside the number.
    dataWindSpeedMsg_t msg;
    msg.reference = windReferenceTrue;
    msg.speed = metresPerSecond;
    msg.setUtcTstamp(t);
    return deliver(msg, unsigned(portId));
}

bool fakeController_t::sendTrueWindDirection(int portId, double radians, double t)
{
    dataWindDirectionMsg_t msg;
    msg.reference = windReferenceTrue;
    msg.direction = radians;
    msg.setUtcTstamp(t);
    return deliver(msg, unsigned(portId));
}

} // namespace quelt_test
