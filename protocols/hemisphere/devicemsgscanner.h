#pragma once

#include "protocols/hemisphere/devicemsg.h"

namespace hemisphere
{

// Cuts a caller's buffer into the units of a receiver's stream: "$BIN"
// frames, NMEA sentences, TSS1 records and, between them, unframed bytes.
// The buffer must stay unchanged and alive while the scanner and the units
// it returned are used.
//
// An incomplete unit covers the whole rest of the buffer and is consumed
// like any other; a caller that wants to wait for more bytes backs up by its
// size, keeps the bytes not yet used and scans them again with the next
// bytes appended.
class deviceMsgScanner_t
{
public:
    deviceMsgScanner_t(const unsigned char *data, unsigned length);
    ~deviceMsgScanner_t();
    deviceMsgScanner_t(const deviceMsgScanner_t &) = delete;
    deviceMsgScanner_t &operator=(const deviceMsgScanner_t &) = delete;

    // The next unit, or null when every byte is used. The unit is one of the
    // scanner's own, reused by the next call: read its type() and cast to the
    // matching class. Every non-null result uses at least one byte.
    const deviceMsg_t *nextMessage();

    // Moves the bytes used forward, never beyond the buffer's end.
    void consume(unsigned count);
    // Moves the bytes used back, never before the buffer's start.
    void backUp(unsigned count);
    unsigned bytesUsed() const;

private:
    struct private_t;
    private_t *d;
};

} // namespace hemisphere
