/*
 * Fills a shared buffer and moves it to and from message frames as a count followed by the bytes.
 * Because copies share one buffer_t, setting or decoding through one reference changes what the
 * others see.
 */
#include "devicelink/messages/bufferref.h"

#include "devicelink/messages/msgdecoder.h"
#include "devicelink/messages/msgencoder.h"

#include <algorithm>

namespace quelt_common_qt
{

bufferRef_t::bufferRef_t() : m_buffer(new buffer_t) {}

void bufferRef_t::setData(const QByteArray &bytes)
{
    m_buffer->bytes = bytes;
    m_buffer->used = int(bytes.size());
}

msgEncoder_t &operator<<(msgEncoder_t &enc, const bufferRef_t &buffer)
{
    // Never send more than the array holds, whatever `used` claims.
    const int available = std::min(buffer->used, int(buffer->bytes.size()));
    const unsigned short count = static_cast<unsigned short>(std::max(available, 0));
    enc << count;
    enc.encodeBlob(buffer->bytes.constData(), count);
    return enc;
}

msgDecoder_t &operator>>(msgDecoder_t &dec, bufferRef_t &buffer)
{
    // Cleared before reading, so a failed decode leaves no old bytes in use.
    buffer->used = 0;
    unsigned short count = 0;
    if (!(dec >> count).error()) {
        // The array grows when needed but is not shrunk, so later messages can reuse it.
        if (buffer->bytes.size() < count)
            buffer->bytes.resize(count);
        if (dec.decodeBlob(buffer->bytes.data(), count))
            buffer->used = count;
    }
    return dec;
}

} // namespace quelt_common_qt
