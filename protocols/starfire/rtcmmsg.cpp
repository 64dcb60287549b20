#include "protocols/starfire/rtcmmsg.h"

#include <climits>

namespace starfire
{

int rtcm_msg_t::decode(const unsigned char *buf, unsigned len)
{
    if (!buf || len == 0 || !msg_t::is_rtcm_byte(buf[0]))
        return -1;
    // The result is an int: a longer run is handed out in pieces.
    const unsigned limit = len < unsigned(INT_MAX) ? len : unsigned(INT_MAX);
    unsigned run = 1;
    while (run < limit && msg_t::is_rtcm_byte(buf[run]))
        ++run;
    return static_cast<int>(run);
}

} // namespace starfire
