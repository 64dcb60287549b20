/*
 * Carries the controller's messages over a TCP or a local socket, with the same connecting logic
 * for both. doConnect starts an attempt, and the socket's signals take over from there: success
 * leads to handleConnected, failure to handleError, which either starts the retry timer or reports
 * the error. The timer calls tryConnect again. The shared retry state decides whether an error
 * belongs to a connection being set up or to one that already stands, so it has to be ended as
 * soon as the socket connects.
 */
#include "devicelink/messages/socketmsgconnection.h"

#include <QHostAddress>
#include <QLocalSocket>
#include <QTcpSocket>
#include <QTimer>

namespace quelt_common_qt
{

namespace
{

// The port in QUELT_PORT: a decimal number up to 65535, else 0.
quint16 portFromEnvironment()
{
    const QByteArray text = qgetenv("QUELT_PORT");
    if (text.isEmpty())
        return 0;
    bool ok = false;
    const uint value = QString::fromLatin1(text).toUInt(&ok, 10);
    // A value such as 70000 parses but is out of range and gives 0, just as text that is no number
    // does; doConnect then falls back to DefaultPort.
    return ok && value <= 65535 ? quint16(value) : 0;
}

} // namespace

// The connecting state that both transports keep besides their socket.
struct retryState_t {
    bool connecting = false;
    unsigned retriesMade = 0;
    unsigned retryCount = tcpSocketMsgConnection_t::DefaultRetryCount;
    int retryDelay = tcpSocketMsgConnection_t::DefaultRetryDelayMs;
    QTimer timer;

    void begin()
    {
        connecting = true;
        retriesMade = 0;
    }
    void end()
    {
        connecting = false;
        timer.stop();
    }
    // After a failed attempt: true when a retry is scheduled; false when
    // the attempts are used up (or the connection was established), and
    // the error is to be reported.
    bool scheduleRetry()
    {
        // The first attempt is not counted: with 5 retries, 1000 ms apart, the error is reported
        // after the sixth failure, at least five seconds after the first one.
        if (connecting && retriesMade < retryCount) {
            ++retriesMade;
            timer.start(retryDelay);
            return true;
        }
        // Ending here lets a later doConnect start over with a full number of retries.
        end();
        return false;
    }
};

struct tcpSocketMsgConnection_t::private_t : retryState_t {
    QTcpSocket *socket = nullptr;
    quint16 port = 0;
};

tcpSocketMsgConnection_t::tcpSocketMsgConnection_t(QObject *parent)
    : tcpSocketMsgConnection_t(new QTcpSocket, parent)
{
}

tcpSocketMsgConnection_t::tcpSocketMsgConnection_t(QTcpSocket *socket, QObject *parent)
    : msgConnection_t(parent), d(std::make_unique<private_t>())
{
    d->socket = socket;
    // As a child the socket is deleted together with this connection, so the caller must not
    // delete it as well.
    socket->setParent(this);
    // A socket that is already connecting counts as an attempt under way, so doConnect returns and
    // waits for its signal.
    d->connecting = socket->state() == QAbstractSocket::ConnectingState;
    // One timeout stands for one attempt; a repeating timer would abort an attempt still in
    // progress.
    d->timer.setSingleShot(true);
    wireSocket();
}

tcpSocketMsgConnection_t::~tcpSocketMsgConnection_t() = default;

void tcpSocketMsgConnection_t::wireSocket()
{
    QObject::connect(d->socket, &QTcpSocket::connected, this, &tcpSocketMsgConnection_t::handleConnected);
    QObject::connect(d->socket, &QTcpSocket::errorOccurred, this, &tcpSocketMsgConnection_t::handleError);
    QObject::connect(d->socket, &QTcpSocket::readyRead, this, &tcpSocketMsgConnection_t::handleInput);
    QObject::connect(&d->timer, &QTimer::timeout, this, &tcpSocketMsgConnection_t::tryConnect);
}

quint16 tcpSocketMsgConnection_t::port() const
{
    return d->port;
}
void tcpSocketMsgConnection_t::setPort(quint16 port)
{
    d->port = port;
}
unsigned tcpSocketMsgConnection_t::retryCount() const
{
    return d->retryCount;
}
void tcpSocketMsgConnection_t::setRetryCount(unsigned count)
{
    d->retryCount = count;
}
int tcpSocketMsgConnection_t::retryDelay() const
{
    return d->retryDelay;
}
void tcpSocketMsgConnection_t::setRetryDelay(int milliseconds)
{
    d->retryDelay = milliseconds;
}
QTcpSocket *tcpSocketMsgConnection_t::socket() const
{
    return d->socket;
}

void tcpSocketMsgConnection_t::doConnect()
{
    if (d->socket->state() == QAbstractSocket::ConnectedState) {
        d->end();
        emit connected();
        // Bytes that came in before the signals were wired have had their readyRead already, so
        // they are fetched here.
        if (d->socket->bytesAvailable() > 0)
            handleInput();
        return;
    }
    if (d->connecting)
        return;
    // The port found is stored, so port() reports it afterwards and later connects do not look at
    // the environment again.
    if (d->port == 0)
        d->port = portFromEnvironment();
    if (d->port == 0)
        d->port = DefaultPort;
    // This must come before the attempt: scheduleRetry retries only while connecting is set, and a
    // failure may be signalled during the call itself.
    d->begin();
    tryConnect();
}

void tcpSocketMsgConnection_t::tryConnect()
{
    // connectToHost needs an unconnected socket, so whatever the last attempt left behind is
    // dropped first.
    d->socket->abort();
    d->socket->connectToHost(QHostAddress(QHostAddress::LocalHost), d->port, QIODevice::ReadWrite);
}

void tcpSocketMsgConnection_t::handleConnected()
{
    // From here on an error is reported at once instead of being retried.
    d->end();
    // Frames are small and each one matters at once.
    d->socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    emit connected();
    if (d->socket->bytesAvailable() > 0)
        handleInput();
}

void tcpSocketMsgConnection_t::handleError()
{
    if (!d->scheduleRetry())
        emit connectionError(d->socket->errorString());
}

int tcpSocketMsgConnection_t::doWrite(const void *data, unsigned len)
{
    // The socket's -1 for a failure passes through the cast unchanged.
    return int(d->socket->write(static_cast<const char *>(data), qint64(len)));
}

int tcpSocketMsgConnection_t::doRead(void *data, unsigned len)
{
    return int(d->socket->read(static_cast<char *>(data), qint64(len)));
}

struct localSocketMsgConnection_t::private_t : retryState_t {
    QLocalSocket *socket = nullptr;
    QString serverName;
};

localSocketMsgConnection_t::localSocketMsgConnection_t(QObject *parent)
    : localSocketMsgConnection_t(new QLocalSocket, parent)
{
}

localSocketMsgConnection_t::localSocketMsgConnection_t(QLocalSocket *socket, QObject *parent)
    : msgConnection_t(parent), d(std::make_unique<private_t>())
{
    d->socket = socket;
    socket->setParent(this);
    // Taken over from the socket for the same reason as in the TCP class.
    d->connecting = socket->state() == QLocalSocket::ConnectingState;
    d->timer.setSingleShot(true);
    wireSocket();
}

localSocketMsgConnection_t::~localSocketMsgConnection_t() = default;

void localSocketMsgConnection_t::wireSocket()
{
    QObject::connect(d->socket, &QLocalSocket::connected, this, &localSocketMsgConnection_t::handleConnected);
    QObject::connect(d->socket, &QLocalSocket::errorOccurred, this, &localSocketMsgConnection_t::handleError);
    QObject::connect(d->socket, &QLocalSocket::readyRead, this, &localSocketMsgConnection_t::handleInput);
    QObject::connect(&d->timer, &QTimer::timeout, this, &localSocketMsgConnection_t::tryConnect);
}

QString localSocketMsgConnection_t::serverName() const
{
    return d->serverName;
}
void localSocketMsgConnection_t::setServerName(const QString &name)
{
    d->serverName = name;
}
unsigned localSocketMsgConnection_t::retryCount() const
{
    return d->retryCount;
}
void localSocketMsgConnection_t::setRetryCount(unsigned count)
{
    d->retryCount = count;
}
int localSocketMsgConnection_t::retryDelay() const
{
    return d->retryDelay;
}
void localSocketMsgConnection_t::setRetryDelay(int milliseconds)
{
    d->retryDelay = milliseconds;
}
QLocalSocket *localSocketMsgConnection_t::socket() const
{
    return d->socket;
}

void localSocketMsgConnection_t::doConnect()
{
    // Waiting bytes arrive through readyRead here.
    if (d->socket->state() == QLocalSocket::ConnectedState) {
        d->end();
        emit connected();
        return;
    }
    if (d->connecting)
        return;
    // A name set by the caller wins over the environment. The name found is kept for the retries
    // and for later connects.
    if (d->serverName.isEmpty())
        d->serverName = qEnvironmentVariable("QUELT_SOCKNAME");
    // Set before the attempt, as over TCP, so that a failure signalled from within connectToServer
    // is still retried.
    d->begin();
    tryConnect();
}

void localSocketMsgConnection_t::tryConnect()
{
    d->socket->abort();
    d->socket->connectToServer(d->serverName, QIODevice::ReadWrite);
}

void localSocketMsgConnection_t::handleConnected()
{
    d->end();
    emit connected();
}

void localSocketMsgConnection_t::handleError()
{
    // scheduleRetry has already stopped the timer and cleared the connecting state when the error
    // is emitted.
    if (!d->scheduleRetry())
        emit connectionError(d->socket->errorString());
}

int localSocketMsgConnection_t::doWrite(const void *data, unsigned len)
{
    return int(d->socket->write(static_cast<const char *>(data), qint64(len)));
}

int localSocketMsgConnection_t::doRead(void *data, unsigned len)
{
    return int(d->socket->read(static_cast<char *>(data), qint64(len)));
}

} // namespace quelt_common_qt
