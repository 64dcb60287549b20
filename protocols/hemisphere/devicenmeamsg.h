#pragma once

#include "decoding/framework/nmeaformat.h"
#include "protocols/hemisphere/devicemsg.h"

namespace hemisphere
{

// An NMEA 0183 sentence up to its first LF, checked and split into fields.
// While no LF has come, the unit waits (incomplete) for up to
// maxWaitLength bytes; a sentence whose LF is already in the range may be
// longer.
class deviceNmeaMsg_t : public deviceMsg_t
{
public:
    static constexpr unsigned maxWaitLength = 512;

    deviceNmeaMsg_t();
    deviceNmeaMsg_t(const deviceNmeaMsg_t &other) = default;
    deviceNmeaMsg_t &operator=(const deviceNmeaMsg_t &other) = default;
    ~deviceNmeaMsg_t() override;

    void decode(const unsigned char *data, unsigned length) override;

    // The sentence of the last complete decode; empty (not valid) otherwise.
    const quelt::nmeaFormat_t &format() const { return format_; }

private:
    quelt::nmeaFormat_t format_;
};

} // namespace hemisphere
