#include "base/common/hexdigit.h"

#include <gtest/gtest.h>

using zorvcommon::hexDigitValue;

TEST(HexDigit, ReadsBothCasesAndRefusesTheRest)
{
    const struct {
        unsigned char byte;
        int value;
    } cases[] = {
        {'0', 0},  {'9', 9},  {'A', 10}, {'F', 15}, {'a', 10}, {'f', 15}, {'G', -1},  {'g', -1},
        {'/', -1}, {':', -1}, {'@', -1}, {'`', -1}, {' ', -1}, {0, -1},   {0xB0, -1}, {0xFF, -1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(hexDigitValue(c.byte), c.value) << int(c.byte);
    // A signed char above 127 is refused too.
    EXPECT_EQ(hexDigitValue(static_cast<char>(-80)), -1);
}
