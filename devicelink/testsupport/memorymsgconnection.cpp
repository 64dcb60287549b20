/*
 * Stands in for a socket with two byte arrays: feed queues input that doRead hands out through the
 * base class's handleInput, and doWrite collects output. m_readPos marks the first unread byte and
 * never passes the end of m_pending.
 */
#include "devicelink/testsupport/memorymsgconnection.h"

#include <cstring>

namespace quelt_test
{

memoryMsgConnection_t::memoryMsgConnection_t(QObject *parent) : msgConnection_t(parent) {}

memoryMsgConnection_t::~memoryMsgConnection_t() = default;

void memoryMsgConnection_t::feed(const QByteArray &bytes)
{
    m_pending.append(bytes);
    handleInput();
    // Keep what a nested feed left unread; drop what was read.
    m_pending.remove(0, m_readPos);
    // Positions count from the front of m_pending, which has just moved. A nested feed has already
    // done both steps, so the outer one then removes only what was read since.
    m_readPos = 0;
}

void memoryMsgConnection_t::doConnect()
{
    emit connected();
}

int memoryMsgConnection_t::doWrite(const void *data, unsigned len)
{
    m_written.append(static_cast<const char *>(data), int(len));
    return int(len);
}

int memoryMsgConnection_t::doRead(void *data, unsigned len)
{
    // The smallest of three bounds wins: with 10 bytes pending, 4 read, len 8 and a limit of 3, it
    // copies 3 and m_readPos becomes 7. With nothing left it returns 0.
    unsigned n = unsigned(m_pending.size() - m_readPos);
    n = qMin(n, len);
    if (m_readLimit != 0)
        n = qMin(n, m_readLimit);
    std::memcpy(data, m_pending.constData() + m_readPos, n);
    m_readPos += int(n);
    return int(n);
}

} // namespace quelt_test
