/*
 * Prints an IPv4 address from the highest byte down, so 0xC0A80114 becomes 192.168.1.20.
 */
#include "decoding/framework/ipaddress.h"

namespace quelt
{

std::ostream &operator<<(std::ostream &os, const ipAddress_t &address)
{
    const unsigned a = address.address();
    return os << ((a >> 24) & 0xFFu) << '.' << ((a >> 16) & 0xFFu) << '.' << ((a >> 8) & 0xFFu) << '.'
              << (a & 0xFFu);
}

} // namespace quelt
