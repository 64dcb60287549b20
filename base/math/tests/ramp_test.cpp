/*
 * Checks ramp, which moves a value toward a target by at most a limit per call, with one table
 * shared by four number types and separate tests for floating-point exactness and the ends of the
 * int range.
 */
#include "base/math/ramp.h"

#include <gtest/gtest.h>

#include <climits>

using namespace zorvcommon::math;

namespace
{

template <typename T> class RampTest : public ::testing::Test
{
};

using RampTypes = ::testing::Types<int, float, double, long double>;
TYPED_TEST_SUITE(RampTest, RampTypes);

} // namespace

TYPED_TEST(RampTest, StepsTowardTargetByAtMostTheLimit)
{
    using T = TypeParam;
    struct Case {
        T current, target, limit, expected;
    };
    const Case cases[] = {
        {0, 10, 3, 3}, {10, 0, 3, 7}, {0, 2, 3, 2}, {5, 5, 3, 5}, {-4, -10, 3, -7}, {0, 3, 3, 3},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.expected, ramp<T>(c.current, c.target, c.limit))
            << c.current << " -> " << c.target << " by " << c.limit;
}

TEST(Ramp, FloatingTargetWithinReachIsHitExactly)
{
    // Compared exactly: a target within reach must come back as itself, not as a sum that rounding
    // could shift.
    EXPECT_EQ(0.3, ramp(0.1, 0.3, 1.0));
}

TEST(Ramp, IntAcrossTheWholeRange)
{
    // The distance from INT_MIN to INT_MAX does not fit in an int, so these cases fail if it is
    // computed by plain int subtraction.
    EXPECT_EQ(INT_MIN + 5, ramp(INT_MIN, INT_MAX, 5));
    EXPECT_EQ(INT_MAX - 5, ramp(INT_MAX, INT_MIN, 5));
    EXPECT_EQ(-1, ramp(INT_MIN, INT_MAX, INT_MAX));
}
