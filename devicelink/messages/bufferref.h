#pragma once

#include <QByteArray>
#include <QExplicitlySharedDataPointer>
#include <QSharedData>

namespace quelt_common_qt
{

class msgEncoder_t;
class msgDecoder_t;

// A byte array of which the first `used` bytes hold data; the array may be
// larger so that it can be refilled without growing.
struct buffer_t : QSharedData {
    QByteArray bytes;
    int used = 0;
};

// An explicitly shared buffer: copies refer to the same bytes, so a message
// that carries it can be copied without copying the data.
class bufferRef_t
{
public:
    // A new, empty buffer.
    bufferRef_t();

    buffer_t *operator->() const { return m_buffer.data(); }
    buffer_t &operator*() const { return *m_buffer; }
    bool sharesWith(const bufferRef_t &o) const { return m_buffer == o.m_buffer; }

    // The bytes in use.
    QByteArray data() const { return m_buffer->bytes.left(m_buffer->used); }
    void setData(const QByteArray &bytes);

private:
    QExplicitlySharedDataPointer<buffer_t> m_buffer;
};

// A 16-bit count of the bytes in use, then those bytes.
msgEncoder_t &operator<<(msgEncoder_t &enc, const bufferRef_t &buffer);
msgDecoder_t &operator>>(msgDecoder_t &dec, bufferRef_t &buffer);

} // namespace quelt_common_qt
