#include "processing/app/instanceguard.h"

#include <QDataStream>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>

#include <memory>

#include <unistd.h>

namespace corvel
{

struct instanceGuard_t::private_t {
    QString id;
    // Per user: instances of other users on the machine do not count.
    QString serverName;
    std::unique_ptr<QLockFile> lock;
    std::unique_ptr<QLocalServer> server;
};

instanceGuard_t::instanceGuard_t(const QString &id, QObject *parent) : QObject(parent), d(new private_t)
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

const QString &instanceGuard_t::id() const
{
    return d->id;
}

bool instanceGuard_t::isRunning() const
{
    return !d->lock;
}

bool instanceGuard_t::sendMessage(const QString &text, int timeoutMs) const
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

bool instanceGuard_t::decodeMessage(const QByteArray &bytes, QString &text)
{
    if (bytes.size() > MaxMessageBytes)
        return false;
    QDataStream in(bytes);
    QString decoded;
    in >> decoded;
    // Bytes left over mean this was not one of our messages.
    if (in.status() != QDataStream::Ok || !in.atEnd())
        return false;
    text = decoded;
    return true;
}

void instanceGuard_t::receiveConnection()
{
    while (QLocalSocket *socket = d->server->nextPendingConnection()) {
        auto bytes = std::make_shared<QByteArray>();
        // A peer that sends more than a message may hold is cut off: its
        // bytes are dropped instead of piling up in memory.
        auto tooLong = std::make_shared<bool>(false);
        const auto take = [socket, bytes, tooLong]() {
            if (*tooLong)
                return;
            bytes->append(socket->read(MaxMessageBytes + 1 - bytes->size()));
            if (bytes->size() > MaxMessageBytes) {
                *tooLong = true;
                bytes->clear();
                socket->abort();
            }
        };
        connect(socket, &QLocalSocket::readyRead, socket, take);
        // The whole message is in once the sender has disconnected.
        connect(socket, &QLocalSocket::disconnected, this, [this, socket, bytes, tooLong, take]() {
            take();
            socket->deleteLater();
            QString text;
            if (!*tooLong && decodeMessage(*bytes, text))
                emit messageReceived(text);
        });
    }
}

} // namespace corvel
