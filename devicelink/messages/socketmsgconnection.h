#pragma once

#include "devicelink/messages/msgconnection.h"

#include <QString>
#include <memory>

class QLocalSocket;
class QTcpSocket;

namespace quelt_common_qt
{

// A message connection to the controller over TCP on 127.0.0.1. While
// connecting it retries a failed attempt retryCount() times, retryDelay()
// apart, before it reports the socket's error; an error on an established
// connection is reported at once.
class tcpSocketMsgConnection_t : public msgConnection_t
{
    Q_OBJECT

public:
    static constexpr quint16 DefaultPort = 7654;
    static constexpr unsigned DefaultRetryCount = 5;
    static constexpr int DefaultRetryDelayMs = 1000;

    explicit tcpSocketMsgConnection_t(QObject *parent = nullptr);
    // Takes the socket as its child, connecting when the socket is.
    tcpSocketMsgConnection_t(QTcpSocket *socket, QObject *parent);
    ~tcpSocketMsgConnection_t() override;

    // 0: not chosen yet; QUELT_PORT or the default port is taken on connect.
    quint16 port() const;
    void setPort(quint16 port);
    unsigned retryCount() const;
    void setRetryCount(unsigned count);
    int retryDelay() const;
    // Tests shorten the delay; programs keep the default.
    void setRetryDelay(int milliseconds);
    QTcpSocket *socket() const;

protected:
    void doConnect() override;
    int doWrite(const void *data, unsigned len) override;
    int doRead(void *data, unsigned len) override;

private slots:
    void handleConnected();
    void handleError();
    void tryConnect();

private:
    void wireSocket();

    struct private_t;
    std::unique_ptr<private_t> d;
};

// The same over a local socket, named by setServerName or QUELT_SOCKNAME.
class localSocketMsgConnection_t : public msgConnection_t
{
    Q_OBJECT

public:
    explicit localSocketMsgConnection_t(QObject *parent = nullptr);
    localSocketMsgConnection_t(QLocalSocket *socket, QObject *parent);
    ~localSocketMsgConnection_t() override;

    QString serverName() const;
    void setServerName(const QString &name);
    unsigned retryCount() const;
    void setRetryCount(unsigned count);
    int retryDelay() const;
    void setRetryDelay(int milliseconds);
    QLocalSocket *socket() const;

protected:
    void doConnect() override;
    int doWrite(const void *data, unsigned len) override;
    int doRead(void *data, unsigned len) override;

private slots:
    void handleConnected();
    void handleError();
    void tryConnect();

private:
    void wireSocket();

    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace quelt_common_qt
