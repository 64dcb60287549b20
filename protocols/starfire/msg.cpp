/*
 * Splits a mixed receiver stream into units: the first two bytes choose which decoder tries the
 * front of the buffer, and its signed result steers the rest. Positive is the unit's length, 0
 * asks for more bytes, negative means no match.
 */
#include "protocols/starfire/msg.h"

#include "protocols/starfire/diagmsg.h"
#include "protocols/starfire/nmeamsg.h"
#include "protocols/starfire/rtcmmsg.h"

namespace starfire
{

msg_t::msg_t(const msg_t *other)
{
    if (other)
        *this = *other;
}

unsigned msg_t::decode(const unsigned char *buf, unsigned len)
{
    // Cleared first so that an early return of 0 leaves no stale unit behind.
    valid_ = false;
    size_ = 0;
    data_ = nullptr;
    if (!buf || len == 0)
        return 0;

    int result = -1;
    if (buf[0] == STX) {
        if (len == 1)
            return 0;
        if (buf[1] == 'G' || buf[1] == 'P') {
            msg_type_ = NMEA_MSG;
            result = nmea_msg_t::decode(buf, len);
        } else if (buf[1] == diag_msg_t::STX_1) {
            msg_type_ = DIAG_MSG;
            result = diag_msg_t::decode(buf, len);
        }
        if (result == 0)
            return 0;
    }
    // Also reached after an unmatched '$'. The type stays RTCM_MSG even on failure, so test
    // valid() before msg_type().
    if (result < 0) {
        msg_type_ = RTCM_MSG;
        result = rtcm_msg_t::decode(buf, len);
    }
    if (result > 0) {
        valid_ = true;
        size_ = static_cast<unsigned>(result);
        data_ = buf;
        return size_;
    }

    // Not a unit: drop everything up to the next byte that may start one.
    for (unsigned i = 1; i < len; ++i)
        if (buf[i] == STX || is_rtcm_byte(buf[i]))
            return i;
    return len;
}

} // namespace starfire
