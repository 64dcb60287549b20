#pragma once

#include "devicelink/messages/msg.h"

#include <QObject>
#include <QString>
#include <memory>
#include <string>
#include <type_traits>

namespace quelt_common_qt
{

// Finds and checks one frame at the start of a byte range and reads its
// contents. The decoder points into the caller's buffer and copies nothing:
// a frame is readable only while that buffer is unchanged.
//
// Reads never pass the end of the contents; a failed read leaves its target
// unchanged, sets error() and reports once per frame through decodeError.
class msgDecoder_t : public QObject
{
    Q_OBJECT
public:
    explicit msgDecoder_t(QObject *parent = nullptr);
    // Copies the frame state, not the parent.
    msgDecoder_t(const msgDecoder_t &other);
    ~msgDecoder_t() override;

    // Examines the start of the range and accepts at most one frame. Returns
    // how many bytes the caller may drop: 0 when more bytes are needed, the
    // frame size for a frame, or the bytes up to the next STX for garbage or
    // a rejected frame.
    unsigned init(const unsigned char *data, unsigned len);
    unsigned init(const char *data, unsigned len)
    {
        return init(reinterpret_cast<const unsigned char *>(data), len);
    }

    bool envelopeValid() const;
    // Any fault of the frame's contents, unused bytes at its end included.
    bool error() const;
    // A read failed: the contents ended early or a value was refused, so
    // the message holds defaults where values should be. Unused bytes at
    // the end alone leave it false (a newer controller may append fields).
    bool readFailed() const;
    unsigned int category() const;
    unsigned int type() const;
    unsigned int portId() const;
    unsigned int size() const;   // the frame size, L + 6
    unsigned int offset() const; // the read position from the frame's STX

    // Header check, the message's contents, then the check that every
    // contents byte was used.
    msgDecoder_t &decodeMessage(msg_t &msg);

    // Copies len bytes when they are available; true when it did.
    bool decodeBlob(void *dst, unsigned len);
    // A length byte n and n bytes of text, of which the first maxLen are kept
    // (all when maxLen is 0).
    bool decodeString(std::string &s, unsigned maxLen);

    // Fails the current frame for a reason found in its contents (a value
    // out of range, for example): sets error() and reports the text once,
    // like a short read. Later reads of the frame take nothing.
    void failFrame(const QString &text);

signals:
    void decodeError(const QString &text);

private:
    bool canRead(unsigned len);

    struct private_t;
    std::unique_ptr<private_t> d;
};

msgDecoder_t &operator>>(msgDecoder_t &dec, msg_t &msg);
msgDecoder_t &operator>>(msgDecoder_t &dec, bool &value);
msgDecoder_t &operator>>(msgDecoder_t &dec, signed char &value);
msgDecoder_t &operator>>(msgDecoder_t &dec, unsigned char &value);
msgDecoder_t &operator>>(msgDecoder_t &dec, short &value);
msgDecoder_t &operator>>(msgDecoder_t &dec, unsigned short &value);
msgDecoder_t &operator>>(msgDecoder_t &dec, int &value);
msgDecoder_t &operator>>(msgDecoder_t &dec, unsigned int &value);
msgDecoder_t &operator>>(msgDecoder_t &dec, unsigned long long &value);
msgDecoder_t &operator>>(msgDecoder_t &dec, float &value);
msgDecoder_t &operator>>(msgDecoder_t &dec, double &value);
msgDecoder_t &operator>>(msgDecoder_t &dec, std::string &value);

// Enumerations travel as one byte, read back zero-extended.
template <typename E, std::enable_if_t<std::is_enum_v<E>, int> = 0>
msgDecoder_t &operator>>(msgDecoder_t &dec, E &value)
{
    unsigned char byte = 0;
    if (dec.decodeBlob(&byte, 1))
        value = static_cast<E>(byte);
    return dec;
}

} // namespace quelt_common_qt
