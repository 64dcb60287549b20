/*
 * Walks a byte range from front to back with one cursor and sorts each stretch by its first byte:
 * '$' is offered to the binary decoder and then to the NMEA one, ':' to the TSS decoder. When
 * these refuse, or neither character leads, the bytes up to the next '$' or ':' go out as
 * unframed. The cursor moves past a unit before the unit is returned, so a caller that wants the
 * same bytes again has to call backUp.
 */
#include "protocols/hemisphere/devicemsgscanner.h"

#include "protocols/hemisphere/devicebinarymsg.h"
#include "protocols/hemisphere/devicenmeamsg.h"
#include "protocols/hemisphere/devicetssmsg.h"

#include <cstring>

namespace hemisphere
{

struct deviceMsgScanner_t::private_t {
    const unsigned char *data = nullptr;
    unsigned length = 0;
    unsigned used = 0;
    deviceBinaryMsg_t binary;
    deviceNmeaMsg_t nmea;
    deviceTssMsg_t tss;
    deviceMsg_t unframed;
};

namespace
{

// The position of the first `c` in the `length` bytes at `data`, or `length`.
unsigned find(const unsigned char *data, unsigned length, unsigned char c)
{
    const void *hit = length ? std::memchr(data, c, length) : nullptr;
    return hit ? static_cast<unsigned>(static_cast<const unsigned char *>(hit) - data) : length;
}

// The same, looking only after the first byte.
unsigned findAfterFirst(const unsigned char *data, unsigned length, unsigned char c)
{
    // With no second match in 5 bytes this is 1 + 4 = 5, the same not-found value that find gives.
    return length ? 1 + find(data + 1, length - 1, c) : 0;
}

bool framed(const deviceMsg_t &unit)
{
    return unit.state() != deviceMsgInvalid;
}

} // namespace

deviceMsgScanner_t::deviceMsgScanner_t(const unsigned char *data, unsigned length) : d(new private_t)
{
    d->data = data;
    d->length = data ? length : 0;
}

deviceMsgScanner_t::~deviceMsgScanner_t()
{
    delete d;
}

const deviceMsg_t *deviceMsgScanner_t::nextMessage()
{
    if (d->used >= d->length)
        return nullptr;
    const unsigned char *rest = d->data + d->used;
    const unsigned n = d->length - d->used;

    unsigned dollar = find(rest, n, '$');
    unsigned colon = find(rest, n, ':');

    auto handOut = [this](const deviceMsg_t &unit) {
        consume(unit.size());
        return &unit;
    };

    if (dollar == 0) {
        // Binary has to go first: the NMEA decoder reports a short range without LF as incomplete,
        // which counts as framed, and would claim a binary frame.
        d->binary.decode(rest, n);
        if (framed(d->binary))
            return handOut(d->binary);
        d->nmea.decode(rest, n);
        if (framed(d->nmea))
            return handOut(d->nmea);
        dollar = findAfterFirst(rest, n, '$');
    } else if (colon == 0) {
        d->tss.decode(rest, n);
        if (framed(d->tss))
            return handOut(d->tss);
        colon = findAfterFirst(rest, n, ':');
    }

    // Neither candidate start is at 0 now, so this unit is never empty.
    d->unframed.decode(rest, dollar < colon ? dollar : colon);
    return handOut(d->unframed);
}

void deviceMsgScanner_t::consume(unsigned count)
{
    const unsigned left = d->length - d->used;
    // Comparing with what is left, instead of adding first, keeps a huge count from wrapping the
    // sum.
    d->used += count < left ? count : left;
}

void deviceMsgScanner_t::backUp(unsigned count)
{
    d->used -= count < d->used ? count : d->used;
}

unsigned deviceMsgScanner_t::bytesUsed() const
{
    return d->used;
}

} // namespace hemisphere
