#pragma once

#include "devicelink/messages/msgconnection.h"

#include <QByteArray>

namespace quelt_test
{

// A message connection without a socket: what a test feeds arrives as
// received bytes, what the client sends is kept. Installed into a client
// through testController_t::useConnection, it runs the real decode loop and
// dispatch without the event loop (fuzz targets, benchmarks).
class memoryMsgConnection_t : public quelt_common_qt::msgConnection_t
{
    Q_OBJECT

public:
    explicit memoryMsgConnection_t(QObject *parent = nullptr);
    ~memoryMsgConnection_t() override;

    // Queues the bytes and lets the connection read them all at once.
    void feed(const QByteArray &bytes);
    void feed(const char *data, int size) { feed(QByteArray::fromRawData(data, size)); }
    // At most this many bytes per read (0: no limit), so that tests can
    // split the input.
    void setReadLimit(unsigned bytes) { m_readLimit = bytes; }
    // Every frame the client sent, back to back.
    const QByteArray &written() const { return m_written; }
    void clearWritten() { m_written.clear(); }

protected:
    void doConnect() override;
    int doWrite(const void *data, unsigned len) override;
    int doRead(void *data, unsigned len) override;

private:
    QByteArray m_pending;
    int m_readPos = 0;
    unsigned m_readLimit = 0;
    QByteArray m_written;
};

} // namespace quelt_test
