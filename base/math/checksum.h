#pragma once

namespace zorvcommon
{
namespace math
{

// XOR of all bytes; 0 for no bytes.
unsigned char xorParity(const unsigned char *data, unsigned length);

// Fletcher-style sums: A += byte, then B += A for every byte, both sums
// wrapping at half the result's width (modulo 2^8, 2^16, 2^32 rather than the
// published moduli 255, 65535, 2^32-1). Peers compute them this way, so the
// wrap-around is part of the format. The result holds A high and B low.
unsigned short fletcher16Checksum(const unsigned char *data, unsigned length);
unsigned fletcher32Checksum(const unsigned char *data, unsigned length);
unsigned long long fletcher64Checksum(const unsigned char *data, unsigned length);

} // namespace math
} // namespace zorvcommon
