#include "base/math/runlength.h"

#include "base/math/tests/casename.h"

#include <gtest/gtest.h>

#include <vector>

using namespace zorvcommon::math;

namespace
{

std::vector<char> bytes(std::initializer_list<unsigned> values)
{
    std::vector<char> out;
    for (unsigned v : values)
        out.push_back(static_cast<char>(v));
    return out;
}

struct RoundTripCase {
    const char *name;
    unsigned bits;
    std::vector<unsigned> values;
    std::vector<char> encoded;

    friend std::ostream &operator<<(std::ostream &os, const RoundTripCase &c) { return os << c.name; }
};

const RoundTripCase roundTripCases[] = {
    {"empty", 4, {}, {}},
    {"run then change", 4, {3, 3, 3, 7}, bytes({0x23, 0x07})},
    // A run longer than one byte can hold (16 at 4 bits) is split.
    {"run of 20 at 4 bits", 4, std::vector<unsigned>(20, 5), bytes({0xF5, 0x35})},
    // 0 bits: only the value 0, runs of up to 256 per byte.
    {"run of 256 at 0 bits", 0, std::vector<unsigned>(256, 0), bytes({0xFF})},
    {"run of 257 at 0 bits", 0, std::vector<unsigned>(257, 0), bytes({0xFF, 0x00})},
    // 6 bits: values up to 63, runs of up to 4; high bytes test sign handling.
    {"largest value at 6 bits", 6, {63, 63, 63, 63, 63, 1}, bytes({0xFF, 0x3F, 0x01})},
    {"alternating", 1, {0, 1, 0, 1}, bytes({0x00, 0x01, 0x00, 0x01})},
};

class RunLengthTest : public ::testing::TestWithParam<RoundTripCase>
{
};

} // namespace

TEST_P(RunLengthTest, EncodesAndDecodesBack)
{
    const RoundTripCase &c = GetParam();
    std::vector<char> encoded{'x'};
    ASSERT_TRUE(runLengthEncode(c.bits, c.values, encoded));
    EXPECT_EQ(c.encoded, encoded);

    std::vector<unsigned> decoded{99};
    ASSERT_TRUE(runLengthDecode(c.bits, decoded, encoded));
    EXPECT_EQ(c.values, decoded);

    // The byte-vector overloads give the same code.
    const std::vector<unsigned char> smallValues(c.values.begin(), c.values.end());
    std::vector<char> encodedFromBytes;
    ASSERT_TRUE(runLengthEncode(c.bits, smallValues, encodedFromBytes));
    EXPECT_EQ(c.encoded, encodedFromBytes);
    std::vector<unsigned char> decodedBytes{99};
    ASSERT_TRUE(runLengthDecode(c.bits, decodedBytes, encoded));
    EXPECT_EQ(smallValues, decodedBytes);
}

INSTANTIATE_TEST_SUITE_P(Codes, RunLengthTest, ::testing::ValuesIn(roundTripCases),
                         zorvcommon_math_test::CaseName());

TEST(RunLength, ValueTooLargeStopsWithWhatWasWritten)
{
    std::vector<char> out;
    EXPECT_FALSE(runLengthEncode(4, std::vector<unsigned>{2, 2, 9, 16, 1}, out));
    // The open run of 9 is not written: the bad value ends the work first.
    EXPECT_EQ(bytes({0x12}), out);

    EXPECT_FALSE(runLengthEncode(0, std::vector<unsigned>{1}, out));
    EXPECT_TRUE(out.empty());

    const std::vector<unsigned char> tooLarge{64};
    EXPECT_FALSE(runLengthEncode(6, tooLarge, out));
}

TEST(RunLength, MoreThanSixBitsIsRefused)
{
    std::vector<char> code{'k'};
    std::vector<unsigned> values{7};
    EXPECT_FALSE(runLengthEncode(7, std::vector<unsigned>{1}, code));
    EXPECT_FALSE(runLengthDecode(7, values, bytes({0x01})));
    EXPECT_FALSE(runLengthDecode(32, values, bytes({0x01})));
    // Refused before touching the output.
    EXPECT_EQ(std::vector<char>{'k'}, code);
    EXPECT_EQ(std::vector<unsigned>{7}, values);
}

TEST(RunLength, DecodesEveryByteValue)
{
    // Bytes above 0x7F are negative chars: the count must come from the
    // unsigned byte.
    std::vector<unsigned> out;
    ASSERT_TRUE(runLengthDecode(2, out, bytes({0xFE})));
    EXPECT_EQ(std::vector<unsigned>(64, 2), out);
}
