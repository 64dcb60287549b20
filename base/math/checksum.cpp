#include "base/math/checksum.h"

#include <cstdint>

namespace zorvcommon
{
namespace math
{

namespace
{

// Sum is the unsigned type of half the result's width, so that its natural
// wrap-around gives the sums their modulus.
template <typename Sum, typename Result> Result fletcher(const unsigned char *data, unsigned length)
{
    Sum a = 0;
    Sum b = 0;
    for (unsigned i = 0; i < length; ++i) {
        a = static_cast<Sum>(a + data[i]);
        b = static_cast<Sum>(b + a);
    }
    return static_cast<Result>((static_cast<Result>(a) << (8 * sizeof(Sum))) | b);
}

} // namespace

unsigned char xorParity(const unsigned char *data, unsigned length)
{
    unsigned char parity = 0;
    for (unsigned i = 0; i < length; ++i)
        parity ^= data[i];
    return parity;
}

unsigned short fletcher16Checksum(const unsigned char *data, unsigned length)
{
    return fletcher<std::uint8_t, unsigned short>(data, length);
}

unsigned fletcher32Checksum(const unsigned char *data, unsigned length)
{
    return fletcher<std::uint16_t, unsigned>(data, length);
}

unsigned long long fletcher64Checksum(const unsigned char *data, unsigned length)
{
    return fletcher<std::uint32_t, unsigned long long>(data, length);
}

} // namespace math
} // namespace zorvcommon
