#pragma once

#include "decoding/framework/ntriprecordtype.h"
#include "decoding/receiver/msg.h"

#include <cstdint>
#include <string>

namespace quelt
{
class nmeaFormat_t;
}

namespace yorra
{

class msg_client_t;

// What one scan step found.
enum msgType_t : std::uint32_t {
    // Nothing: the size is a number of bytes to skip, or 0 when more data is needed.
    msgTypeNone = 0,
    // A receiver message (yorraMessage).
    msgTypeYorra = 1,
    // An NMEA sentence (nmeaFormat).
    msgTypeNmea = 2,
    // An NTRIP caster line (ntripRecordType).
    msgTypeNtrip = 3,
    // An antenna name of an antenna list (lastAntName).
    msgTypeAntennaList = 4,
};

// Walks a receiver's byte stream and finds, one item per step, the receiver
// message, NMEA sentence, NTRIP line or antenna-list line that starts at the
// current position, or says how many bytes to skip or that more data is
// needed. Results point into the caller's buffer. The scanner remembers
// across buffers whether it is inside an NTRIP source table or an antenna
// list, and what it finds never depends on how the stream is cut into
// buffers, as long as the caller keeps the unconsumed tail in front of the
// next piece.
class msgScanner_t
{
public:
    // NTRIP lines and NMEA sentences end within this many bytes, LF included.
    static constexpr unsigned MAX_LINE_LEN = 513;

    msgScanner_t();
    ~msgScanner_t();
    msgScanner_t(const msgScanner_t &) = delete;
    msgScanner_t &operator=(const msgScanner_t &) = delete;

    // Takes a new buffer and starts at its first byte. The modes, the binary
    // frame limit and the client are kept.
    void setData(const unsigned char *data, unsigned len);
    void setData(const char *data, unsigned len)
    {
        setData(reinterpret_cast<const unsigned char *>(data), len);
    }

    // One step from the bytes used so far; adds the result's size to them.
    void findNextMessage();

    msgType_t messageType() const;
    const unsigned char *messageData() const;
    unsigned messageSize() const;
    unsigned dataUsedSize() const;

    // The framed message after a step of type msgTypeYorra, else null.
    const msg_t *yorraMessage() const;
    // The checked sentence after a step of type msgTypeNmea, else null.
    const quelt::nmeaFormat_t *nmeaFormat() const;
    // The record type after a step of type msgTypeNtrip, else ntripRecordNone.
    quelt::ntripRecordType_t ntripRecordType() const;
#if !QUELT_RECEIVER_MODEL_BREVON_ONLY
    // The antenna name read by the last antenna-list attempt.
    std::string lastAntName() const;
#endif

    bool insideNtripTable() const;
    // Leaves the antenna list and the NTRIP source table.
    void resetState();

    // Largest binary frame accepted (0: no limit).
    unsigned maxBinaryLen() const;
    void setMaxBinaryLen(unsigned len);

    // Told about damaged receiver frames, once per frame; may be null.
    msg_client_t *messageClient() const;
    void setMessageClient(msg_client_t *client);

private:
    struct context_t;
    struct private_t;

    bool decodeyorra(context_t &context);
    bool decodeNmea(context_t &context);
    bool decodeNtrip(context_t &context);
#if !QUELT_RECEIVER_MODEL_BREVON_ONLY
    bool decodeAntennaList(context_t &context);
#endif
    void decodeAny(context_t &context);

    private_t *d;
};

} // namespace yorra
