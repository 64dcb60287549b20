#pragma once

#include "devicelink/messages/msgdecoder.h"
#include "devicelink/messages/msgencoder.h"

#include <QByteArray>
#include <QObject>
#include <QString>

namespace quelt_common_qt
{

class msg_t;

// Carries controller frames over one byte stream: collects received bytes,
// cuts them into frames and sends messages as frames. The transports
// supply connecting, reading and writing.
class msgConnection_t : public QObject
{
    Q_OBJECT

public:
    // The largest legal frame: L is 16 bits, plus STX, L, CRC and ETX. The
    // receive buffer holds one, so every frame can be received and a bogus
    // length is skipped once its CRC fails.
    static constexpr unsigned BufferSize = 65535 + msg_t::ENVELOPE_SIZE;

    explicit msgConnection_t(QObject *parent = nullptr);
    ~msgConnection_t() override;

    // Received bytes not yet consumed.
    unsigned fill() const { return m_fill; }

public slots:
    void connect();
    // Writes the message's whole frame with one write.
    void sendMessage(const quelt_common_qt::msg_t *msg);

signals:
    void connected();
    void connectionError(const QString &desc_);
    void decodeError(quelt_common_qt::msgDecoder_t *dec_, const QString &desc_);
    // The connection's own decoder, holding a frame with a valid envelope.
    // Its bytes change after the signal returns: receivers must be
    // connected directly and read the message during the call.
    void messageReady(quelt_common_qt::msgDecoder_t *dec_);

protected:
    virtual void doConnect() = 0;
    // The number of bytes written, or a negative value.
    virtual int doWrite(const void *data, unsigned len) = 0;
    // The number of bytes read (at most len), 0 when none, negative on error.
    virtual int doRead(void *data, unsigned len) = 0;

protected slots:
    // Reads and decodes until the transport has nothing left: the transport
    // announces only newly arrived bytes, so bytes beyond one buffer would
    // otherwise wait for the next arrival.
    void handleInput();
    void forwardDecodeError(const QString &text);

private:
    void decode();

    QByteArray m_buffer;
    unsigned m_fill = 0;
    msgEncoder_t m_encoder;
    msgDecoder_t m_decoder;
    // A receiver of messageReady may spin the event loop; the outer call
    // keeps reading, so a nested one returns at once.
    bool m_inInput = false;
};

} // namespace quelt_common_qt
