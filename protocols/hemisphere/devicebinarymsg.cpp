/*
 * Frames one binary message at the start of a byte range and gives access to its id and body.
 * decode checks the bytes in the order they arrive, so it can report a mismatch early or ask for
 * more data, and it records the outcome as state, size and error. The accessors work from the
 * recorded pointer and size alone, without looking at the state.
 */
#include "protocols/hemisphere/devicebinarymsg.h"

namespace hemisphere
{

namespace
{

const unsigned char frameStart[4] = {'$', 'B', 'I', 'N'};

// The low byte comes first: bytes 0x34 0x12 give 0x1234.
unsigned readU16(const unsigned char *p)
{
    return static_cast<unsigned>(p[0]) | (static_cast<unsigned>(p[1]) << 8);
}

} // namespace

deviceBinaryMsg_t::deviceBinaryMsg_t() : deviceMsg_t(deviceMsgBinary) {}

deviceBinaryMsg_t::~deviceBinaryMsg_t() = default;

void deviceBinaryMsg_t::decode(const unsigned char *data, unsigned length)
{
    decodeError_ = noError;
    setData(nullptr, 0);
    setState(deviceMsgInvalid);

    // Whatever the outcome, the unit starts at the given byte; only its
    // size and state say how far the frame test got.
    auto finish = [&](deviceMsgState_t state, unsigned size, decodeError_t error) {
        decodeError_ = error;
        setData(data, size);
        setState(state);
    };

    // The length test precedes the byte access, so an empty range is incomplete and is never read.
    // "$BX" is invalid with size 2, the number of bytes that matched.
    for (unsigned i = 0; i < 4; ++i) {
        if (i == length)
            return finish(deviceMsgIncomplete, length, noError);
        if (data[i] != frameStart[i])
            return finish(deviceMsgInvalid, i, headerMismatch);
    }
    if (length < headerSize)
        return finish(deviceMsgIncomplete, length, noError);

    const unsigned bodyLength = readU16(data + 6);
    if (bodyLength > maxBodyLength)
        return finish(deviceMsgInvalid, headerSize, lengthTooLarge);
    // A 52-byte body makes a 64-byte frame. The limit checked above keeps a damaged length field
    // from making decode wait for up to 65535 body bytes.
    const unsigned frameSize = bodyLength + headerSize + trailerSize;
    if (length < frameSize)
        return finish(deviceMsgIncomplete, length, noError);

    // CR follows the 8 header bytes, the body and the 2 checksum bytes, hence offset L + 10.
    if (data[bodyLength + 10] != '\r')
        return finish(deviceMsgInvalid, bodyLength + 10, missingCr);
    if (data[bodyLength + 11] != '\n')
        return finish(deviceMsgInvalid, bodyLength + 11, missingLf);
    if (checksum(data + headerSize, bodyLength) != readU16(data + headerSize + bodyLength))
        return finish(deviceMsgInvalid, frameSize, checksumMismatch);
    finish(deviceMsgComplete, frameSize, noError);
}

// After a header mismatch the unit holds at most 3 bytes, so its id reads 0 too.
unsigned short deviceBinaryMsg_t::id() const
{
    // An incomplete unit may end anywhere after its first byte.
    if (!data() || size() < 6)
        return 0;
    return static_cast<unsigned short>(readU16(data() + 4));
}

const unsigned char *deviceBinaryMsg_t::body() const
{
    // Use this only together with bodySize, which is 0 when the unit is too short to have a body.
    return data() ? data() + headerSize : nullptr;
}

unsigned deviceBinaryMsg_t::bodySize() const
{
    const unsigned framing = headerSize + trailerSize;
    // Comparing first keeps the unsigned subtraction from wrapping for short units.
    return size() < framing ? 0 : size() - framing;
}

unsigned short deviceBinaryMsg_t::checksum(const unsigned char *body, unsigned length)
{
    // The sum of 512 bytes of 255 is 130560, which fits here and is cut to 65024 below.
    unsigned sum = 0;
    for (unsigned i = 0; i < length; ++i)
        sum += body[i];
    return static_cast<unsigned short>(sum & 0xFFFFu);
}

} // namespace hemisphere
