/*
 * Checks one frame in a caller's byte range and reads typed values from it. init() resets the
 * state, verifies length, ETX and CRC, and splits the header; decodeMessage() then compares that
 * header with the message and lets the message pull its fields through operator>>. Reads go
 * through decodeBlob() or decodeString(), which both ask canRead() first, so bounds and the
 * lasting error flag are handled in one place.
 */
#include "devicelink/messages/msgdecoder.h"

#include <QtEndian>
#include <cstring>

namespace quelt_common_qt
{

// size and offset both count from STX. For L = 10 the size is 16 and contentsEnd() is 13: the
// header takes offsets 3 to 6, the message's own contents 7 to 12.
struct msgDecoder_t::private_t {
    bool envelopeValid = false;
    bool error = false;
    bool readFailed = false;
    unsigned int category = 0;
    unsigned int portId = 0;
    unsigned int type = 0;
    unsigned int size = 0;
    unsigned int offset = 0;
    const unsigned char *frame = nullptr; // null: no frame held

    unsigned contentsEnd() const { return size - msg_t::ENVELOPE_SUFFIX_SIZE; }
};

namespace
{

// Bytes before the next STX at or after `from`, or len when there is none.
unsigned bytesBeforeStx(const unsigned char *data, unsigned len, unsigned from)
{
    const void *stx = from < len ? std::memchr(data + from, msg_t::STX, len - from) : nullptr;
    return stx ? unsigned(static_cast<const unsigned char *>(stx) - data) : len;
}

template <typename T> msgDecoder_t &readLittleEndian(msgDecoder_t &dec, T &value)
{
    unsigned char bytes[sizeof(T)];
    if (dec.decodeBlob(bytes, sizeof(T)))
        value = qFromLittleEndian<T>(bytes);
    return dec;
}

// Floats travel as the little-endian bytes of their IEEE 754 form.
template <typename F, typename Bits> msgDecoder_t &readFloat(msgDecoder_t &dec, F &value)
{
    Bits bits = 0;
    unsigned char bytes[sizeof(Bits)];
    if (dec.decodeBlob(bytes, sizeof(Bits))) {
        bits = qFromLittleEndian<Bits>(bytes);
        std::memcpy(&value, &bits, sizeof value);
    }
    return dec;
}

} // namespace

msgDecoder_t::msgDecoder_t(QObject *parent) : QObject(parent), d(new private_t) {}

// The copy points at the same frame bytes, so it depends on the same buffer.
msgDecoder_t::msgDecoder_t(const msgDecoder_t &other) : QObject(nullptr), d(new private_t(*other.d)) {}

msgDecoder_t::~msgDecoder_t() = default;

unsigned msgDecoder_t::init(const unsigned char *data, unsigned len)
{
    *d = private_t();
    if (len == 0)
        return 0;
    if (data[0] != msg_t::STX)
        return bytesBeforeStx(data, len, 0);
    if (len < msg_t::ENVELOPE_SIZE)
        return 0;
    const unsigned L = qFromLittleEndian<quint16>(data + 1);
    // A message without contents has L = 4 and needs 10 bytes: CRC at offsets 7 and 8, ETX at 9.
    if (len < L + msg_t::ENVELOPE_SIZE)
        return 0;
    const unsigned short crc = qFromLittleEndian<quint16>(data + L + 3);
    // Searching from 1 steps past this STX, so the caller always advances, yet a real frame that
    // starts inside the rejected bytes is still found.
    if (data[L + 5] != msg_t::ETX || msg_t::calcChecksum(data + 3, L) != crc)
        return bytesBeforeStx(data, len, 1);

    d->frame = data;
    d->size = L + msg_t::ENVELOPE_SIZE;
    d->offset = msg_t::ENVELOPE_PREFIX_SIZE;
    quint32 header = 0;
    // Fails when L is below 4. The whole frame is then dropped with envelopeValid still false.
    if (!decodeBlob(&header, sizeof header))
        return d->size;
    header = qFromLittleEndian(header);
    // The first byte received is the lowest: 05 01 FF 02 gives 0x02FF0105, so category 2, port id
    // 255 and type 0x0105.
    d->category = header >> 24;
    d->portId = (header >> 16) & 0xFF;
    d->type = header & 0xFFFF;
    d->envelopeValid = true;
    return d->size;
}

bool msgDecoder_t::envelopeValid() const
{
    return d->envelopeValid;
}

bool msgDecoder_t::error() const
{
    return d->error;
}

bool msgDecoder_t::readFailed() const
{
    return d->readFailed;
}

unsigned int msgDecoder_t::category() const
{
    return d->category;
}

unsigned int msgDecoder_t::type() const
{
    return d->type;
}

unsigned int msgDecoder_t::portId() const
{
    return d->portId;
}

unsigned int msgDecoder_t::size() const
{
    return d->size;
}

unsigned int msgDecoder_t::offset() const
{
    return d->offset;
}

bool msgDecoder_t::canRead(unsigned len)
{
    // After one failure the later fields no longer line up with offset, so they are refused even
    // when enough bytes are left.
    if (d->error)
        return false;
    // Must come before the subtraction below: size is 0 without a frame, and contentsEnd() would
    // wrap.
    if (!d->frame) {
        // Nothing of an earlier frame may be read; the header check has
        // already reported the missing frame.
        d->error = true;
        d->readFailed = true;
        return false;
    }
    // Cannot wrap, as offset moves only over bytes checked here. At offset 11 with contentsEnd()
    // 13, a 4-byte read finds 2 left and fails without moving offset.
    const unsigned left = d->contentsEnd() - d->offset;
    if (len <= left)
        return true;
    d->error = true;
    d->readFailed = true;
    emit decodeError(
        QStringLiteral("at offset %1 need %2 bytes but have only %3").arg(d->offset).arg(len).arg(left));
    return false;
}

bool msgDecoder_t::decodeBlob(void *dst, unsigned len)
{
    if (!canRead(len))
        return false;
    std::memcpy(dst, d->frame + d->offset, len);
    d->offset += len;
    return true;
}

bool msgDecoder_t::decodeString(std::string &s, unsigned maxLen)
{
    unsigned char n = 0;
    if (!decodeBlob(&n, 1) || !canRead(n))
        return false;
    // Only the copy is limited. With n = 20 and maxLen = 8, s gets 8 bytes but offset moves by 20,
    // to the next field.
    const unsigned kept = (maxLen != 0 && maxLen < n) ? maxLen : n;
    s.assign(reinterpret_cast<const char *>(d->frame + d->offset), kept);
    d->offset += n;
    return true;
}

void msgDecoder_t::failFrame(const QString &text)
{
    if (d->error)
        return;
    d->error = true;
    d->readFailed = true;
    emit decodeError(text);
}

msgDecoder_t &msgDecoder_t::decodeMessage(msg_t &msg)
{
    if (!d->envelopeValid)
        emit decodeError(QStringLiteral("invalid state at message header"));
    else if (d->category != msg.category())
        emit decodeError(QStringLiteral("cat mismatch at message header"));
    else if (d->type != msg.type())
        emit decodeError(QStringLiteral("type mismatch at message header"));
    else
        msg.setPortId(d->portId);

    msg.decodeContents(*this);

    // The frame test keeps contentsEnd() from wrapping at size 0. Contents ending at 13 with
    // offset 11 report 2 unused bytes.
    if (d->frame && d->offset != d->contentsEnd()) {
        d->error = true;
        emit decodeError(
            QStringLiteral("found %1 unused bytes at message end").arg(d->contentsEnd() - d->offset));
    }
    return *this;
}

msgDecoder_t &operator>>(msgDecoder_t &dec, msg_t &msg)
{
    return dec.decodeMessage(msg);
}

msgDecoder_t &operator>>(msgDecoder_t &dec, bool &value)
{
    // Read through a byte, because a bool may not hold a copied pattern other than its own two
    // values.
    unsigned char byte = 0;
    if (dec.decodeBlob(&byte, 1))
        value = byte != 0;
    return dec;
}

msgDecoder_t &operator>>(msgDecoder_t &dec, signed char &value)
{
    dec.decodeBlob(&value, 1);
    return dec;
}

msgDecoder_t &operator>>(msgDecoder_t &dec, unsigned char &value)
{
    dec.decodeBlob(&value, 1);
    return dec;
}

msgDecoder_t &operator>>(msgDecoder_t &dec, short &value)
{
    return readLittleEndian(dec, value);
}

msgDecoder_t &operator>>(msgDecoder_t &dec, unsigned short &value)
{
    return readLittleEndian(dec, value);
}

msgDecoder_t &operator>>(msgDecoder_t &dec, int &value)
{
    return readLittleEndian(dec, value);
}

msgDecoder_t &operator>>(msgDecoder_t &dec, unsigned int &value)
{
    return readLittleEndian(dec, value);
}

msgDecoder_t &operator>>(msgDecoder_t &dec, unsigned long long &value)
{
    return readLittleEndian(dec, value);
}

msgDecoder_t &operator>>(msgDecoder_t &dec, float &value)
{
    return readFloat<float, quint32>(dec, value);
}

msgDecoder_t &operator>>(msgDecoder_t &dec, double &value)
{
    return readFloat<double, quint64>(dec, value);
}

msgDecoder_t &operator>>(msgDecoder_t &dec, std::string &value)
{
    dec.decodeString(value, 0);
    return dec;
}

} // namespace quelt_common_qt
