#include "base/math/checksum.h"

#include "base/math/tests/casename.h"

#include <gtest/gtest.h>

#include <vector>

using namespace zorvcommon::math;

namespace
{

struct ChecksumCase {
    const char *name;
    std::vector<unsigned char> bytes;
    unsigned char parity;
    unsigned short fletcher16;
    unsigned fletcher32;
    unsigned long long fletcher64;

    friend std::ostream &operator<<(std::ostream &os, const ChecksumCase &c) { return os << c.name; }
};

// The sums wrap at half the result's width, not at 255 / 65535: the 0xFF
// cases show it (a modulo-255 sum would give 0 there).
const ChecksumCase checksumCases[] = {
    {"empty", {}, 0x00, 0x0000, 0x00000000u, 0x0ull},
    {"two bytes", {0x01, 0x02}, 0x03, 0x0304, 0x00030004u, 0x0000000300000004ull},
    {"nmea-like", {0x24, 0x47}, 0x63, 0x6B8F, 0x006B008Fu, 0x0000006B0000008Full},
    {"wraps in 8 bits", {0xFF, 0xFF}, 0x00, 0xFEFD, 0x01FE02FDu, 0x000001FE000002FDull},
    {"single 0xFF", {0xFF}, 0xFF, 0xFFFF, 0x00FF00FFu, 0x000000FF000000FFull},
};

class ChecksumTest : public ::testing::TestWithParam<ChecksumCase>
{
};

} // namespace

TEST_P(ChecksumTest, MatchesHandComputedSums)
{
    const ChecksumCase &c = GetParam();
    const unsigned length = static_cast<unsigned>(c.bytes.size());
    EXPECT_EQ(c.parity, xorParity(c.bytes.data(), length));
    EXPECT_EQ(c.fletcher16, fletcher16Checksum(c.bytes.data(), length));
    EXPECT_EQ(c.fletcher32, fletcher32Checksum(c.bytes.data(), length));
    EXPECT_EQ(c.fletcher64, fletcher64Checksum(c.bytes.data(), length));
}

INSTANTIATE_TEST_SUITE_P(Bytes, ChecksumTest, ::testing::ValuesIn(checksumCases),
                         zorvcommon_math_test::CaseName());

// Long inputs: the 16-bit halves of the 32-bit sum and the 32-bit halves of
// the 64-bit sum must wrap on their own, without carrying into each other.
TEST(Checksum, WideSumsWrapAtHalfWidth)
{
    const std::vector<unsigned char> bytes(1000, 0xFF);
    const unsigned n = static_cast<unsigned>(bytes.size());
    unsigned long long a = 0, b = 0;
    for (unsigned i = 0; i < n; ++i) {
        a += 0xFF;
        b += a;
    }
    EXPECT_EQ(((a & 0xFFFF) << 16) | (b & 0xFFFF), fletcher32Checksum(bytes.data(), n));
    EXPECT_EQ((a << 32) | b, fletcher64Checksum(bytes.data(), n));
    EXPECT_EQ(((a & 0xFF) << 8) | (b & 0xFF), fletcher16Checksum(bytes.data(), n));
}
