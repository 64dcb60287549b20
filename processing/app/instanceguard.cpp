#include "processing/app/instanceguard.h"

#include <QDataStream>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>

#include <memory>

#include <unistd.h>

namespace corvel {

struct instanceGuard_t::private_t
{
    QString id;
    // Per user: instances of other users on the machine do not count.
    QString serverName;
    std::unique_ptr<QLockFile> lock;
    std::unique_ptr<QLocalServer> server;
};

instanceGuard_t::instanceGuard_t(const QString& id, QObject* parent)
    : QObject(parent)
    , d(new private_t)
{
    d->id = id;
    d->serverName = QStringLiteral("%1-%2").arg(id).arg(::getuid());
    d->lock.reset(new QLockFile(QDir::temp().filePath(d->serverName + QStringLiteral(".lock"))));
    // Never stale by age: only a lock whose process is gone is taken over.
    d->lock->setStaleLockTime(0);
    if (!d->lock->tryLock(0)) {
        d->lock.reset();
        return;
    }
    // A socket left behind by a crashed first instance would stop listen().
    QLocalServer::removeServer(d->serverName);
    d->server.reset(new QLocalServer);
    d->server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!d->server->listen(d->serverName)) {
        qWarning("Could not listen for other instances: %s", qPrintable(d->server->errorString()));
        d->server.reset();
        return;
    }
    connect(d->server.get(), &QLocalServer::newConnection, this, &instanceGuard_t::receiveConnection);
}

instanceGuard_t::~instanceGuard_t() = default;

const QString& instanceGuard_t::id() const
{
    return d->id;
}

bool instanceGuard_t::isRunning() const
{
    return !d->lock;
}

bool instanceGuard_t::sendMessage(const QString& text, int timeoutMs) const
{
    if (!isRunning())
        return false;
    QLocalSocket socket;
    socket.connectToServer(d->serverName);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << text;
    socket.write(bytes);
    if (!socket.waitForBytesWritten(timeoutMs))
        return false;
    socket.disconnectFromServer();
    return true;
}

void instanceGuard_t::receiveConnection()
{
    while (QLocalSocket* socket = d->server->nextPendingConnection()) {
        auto bytes = std::make_shared<QByteArray>();
        connect(socket, &QLocalSocket::readyRead, socket,
                [socket, bytes]() { bytes->append(socket->readAll()); });
        // The whole message is in once the sender has disconnected.
        connect(socket, &QLocalSocket::disconnected, this, [this, socket, bytes]() {
            bytes->append(socket->readAll());
            socket->deleteLater();
            QDataStream in(*bytes);
            QString text;
            in >> text;
            if (in.status() == QDataStream::Ok)
                emit messageReceived(text);
        });
    }
}

} // namespace corvel
