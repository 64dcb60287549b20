/*
 * Writes a set of byte numbers behind its count and reads that form back, keeping the numbers that
 * arrived before the contents ran out.
 */
#include "devicelink/messages/msgfields.h"

namespace quelt_common_qt
{

msgEncoder_t &operator<<(msgEncoder_t &enc, const std::set<unsigned char> &set)
{
    const unsigned char count = static_cast<unsigned char>(set.size());
    enc << count;
    unsigned written = 0;
    for (auto it = set.begin(); it != set.end() && written < count; ++it, ++written)
        enc << *it;
    return enc;
}

msgDecoder_t &operator>>(msgDecoder_t &dec, std::set<unsigned char> &set)
{
    set.clear();
    unsigned char count = 0;
    dec >> count;
    for (unsigned i = 0; i < count; ++i) {
        unsigned char number = 0;
        if (!dec.decodeBlob(&number, 1))
            break;
        // A repeated number is stored once, so the set can end smaller than the count.
        set.insert(number);
    }
    return dec;
}

} // namespace quelt_common_qt
