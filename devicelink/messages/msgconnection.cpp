/*
 * Turns a transport's byte stream into decoded frames, and messages into writes. handleInput()
 * fills the tail of one fixed buffer, decode() hands out what it finds there through messageReady
 * or decodeError, and a partial frame moves to the front to wait for more bytes. Sending uses a
 * separate encoder, so a receiver can send a reply while its frame is still being dispatched.
 */
#include "devicelink/messages/msgconnection.h"

#include <QPointer>
#include <cstring>

namespace quelt_common_qt
{

msgConnection_t::msgConnection_t(QObject *parent) : QObject(parent), m_buffer(int(BufferSize), '\0')
{
    // Qualified because this class's own connect() hides QObject::connect.
    QObject::connect(&m_decoder, &msgDecoder_t::decodeError, this, &msgConnection_t::forwardDecodeError);
}

msgConnection_t::~msgConnection_t() = default;

void msgConnection_t::connect()
{
    doConnect();
}

void msgConnection_t::sendMessage(const msg_t *msg)
{
    m_encoder.encodeMessage(*msg);
    const int written = doWrite(m_encoder.data(), m_encoder.size());
    if (written < 0 || unsigned(written) != m_encoder.size())
        emit connectionError(QStringLiteral("write error"));
}

void msgConnection_t::forwardDecodeError(const QString &text)
{
    emit decodeError(&m_decoder, text);
}

void msgConnection_t::handleInput()
{
    if (m_inInput)
        return;
    m_inInput = true;
    // A receiver may delete the connection while a frame is dispatched.
    QPointer<msgConnection_t> self(this);
    for (;;) {
        // decode() frees space in a full buffer, since any L + 6 fits in it; this check keeps the
        // length passed to doRead() above zero.
        if (m_fill >= BufferSize) {
            emit connectionError(QStringLiteral("buffer overrun"));
            break;
        }
        const int n = doRead(m_buffer.data() + m_fill, BufferSize - m_fill);
        if (!self)
            return;
        if (n < 0) {
            emit connectionError(QStringLiteral("read error"));
            break;
        }
        if (n == 0)
            break;
        m_fill = qMin(BufferSize, m_fill + unsigned(n));
        decode();
        if (!self)
            return;
    }
    m_inInput = false;
}

void msgConnection_t::decode()
{
    QPointer<msgConnection_t> self(this);
    const unsigned char *data = reinterpret_cast<const unsigned char *>(m_buffer.constData());
    unsigned pos = 0;
    while (pos < m_fill) {
        const unsigned used = m_decoder.init(data + pos, m_fill - pos);
        // Zero means the frame at pos is incomplete; its bytes stay until more arrive.
        if (used == 0)
            break;
        if (m_decoder.envelopeValid())
            emit messageReady(&m_decoder);
        else
            emit decodeError(&m_decoder, QStringLiteral("failed to decode message envelope"));
        if (!self)
            return;
        pos += used;
    }
    if (pos > 0) {
        // Keep the unconsumed rest at the front; the buffer keeps its size.
        std::memmove(m_buffer.data(), m_buffer.constData() + pos, m_fill - pos);
        m_fill -= pos;
    }
}

} // namespace quelt_common_qt
