/*
 * Checks that normalisedAngle() maps angles of either sign, whole turns included, into the
 * half-open range from 0 to 2 pi.
 */
#include "base/math/angle.h"

#include <gtest/gtest.h>

#include <cmath>

using zorvcommon::math::normalisedAngle;

TEST(NormalisedAngle, EveryAngleLandsInZeroToTwoPi)
{
    const struct {
        double angle;
        double expected;
    } cases[] = {
        {0.0, 0.0},      {M_PI, M_PI},     {-M_PI / 2, 1.5 * M_PI},
        {2 * M_PI, 0.0}, {7 * M_PI, M_PI}, {-5 * M_PI, M_PI},
    };
    // The comparison does not wrap around: a result just below 2 pi would fail where 0 is
    // expected.
    for (const auto &c : cases)
        EXPECT_NEAR(normalisedAngle(c.angle), c.expected, 1e-12) << c.angle;
}

TEST(NormalisedAngle, TinyNegativeAnglesStayBelowTwoPi)
{
    // -1e-17 + 2 pi rounds to 2 pi itself.
    for (double angle : {-1e-17, -1e-300}) {
        const double r = normalisedAngle(angle);
        EXPECT_GE(r, 0.0) << angle;
        EXPECT_LT(r, 2 * M_PI) << angle;
    }
}
