#pragma once

#include <QObject>
#include <QString>

#include <memory>

namespace corvel
{

// Tells the instances of one application id apart: the first instance of
// the id (for this user) holds a lock file and listens on a local socket;
// later instances can hand it a text message. Nothing here stops a second
// instance from running.
class instanceGuard_t : public QObject
{
    Q_OBJECT

public:
    explicit instanceGuard_t(const QString &id, QObject *parent = nullptr);
    ~instanceGuard_t() override;

    const QString &id() const;
    // True when another instance of the id holds the lock.
    bool isRunning() const;
    // Hands the text to the first instance; false when there is none or it
    // does not answer in time.
    bool sendMessage(const QString &text, int timeoutMs = 5000) const;

    // The most bytes one message may take: a message is a file path or a
    // short command, and any local program can connect.
    static constexpr int MaxMessageBytes = 64 * 1024;
    // The text of the bytes a later instance sent; false when they are not
    // one whole text of at most MaxMessageBytes.
    static bool decodeMessage(const QByteArray &bytes, QString &text);

signals:
    // A later instance sent a text (first instance only).
    void messageReceived(const QString &text);

private:
    void receiveConnection();

    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace corvel
