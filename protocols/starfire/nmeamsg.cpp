#include "protocols/starfire/nmeamsg.h"

#include "base/common/hexdigit.h"

#include <cstring>

namespace starfire
{

int nmea_msg_t::decode(const unsigned char *buf, unsigned len)
{
    if (!buf)
        return 0;
    // Noise after a "$G" or "$P" must not hold the stream for ever: look for
    // the LF only within the longest unit there can be.
    const unsigned window = len < msg_t::MAX_MSG_SIZE ? len : msg_t::MAX_MSG_SIZE;
    const void *lf = std::memchr(buf, '\n', window);
    if (!lf)
        return len < msg_t::MAX_MSG_SIZE ? 0 : -1;
    const unsigned length = static_cast<unsigned>(static_cast<const unsigned char *>(lf) - buf) + 1;
    if (length < 3 || buf[length - 2] != '\r' || !checksum_valid(buf, length))
        return -1;
    return static_cast<int>(length);
}

unsigned char nmea_msg_t::calc_checksum(const unsigned char *bytes, unsigned count)
{
    unsigned char sum = 0;
    for (unsigned i = 0; i < count; ++i)
        sum ^= bytes[i];
    return sum;
}

bool nmea_msg_t::checksum_valid(const unsigned char *sentence, unsigned length)
{
    if (length < 5 || sentence[length - 5] != '*')
        return true;
    const int high = zorvcommon::hexDigitValue(sentence[length - 4]);
    const int low = zorvcommon::hexDigitValue(sentence[length - 3]);
    if (high < 0 || low < 0)
        return false;
    // The XOR runs from the byte after "$" up to the byte before "*".
    const unsigned star = length - 5;
    const unsigned char sum = star > 1 ? calc_checksum(sentence + 1, star - 1) : 0;
    return sum == high * 16 + low;
}

} // namespace starfire
