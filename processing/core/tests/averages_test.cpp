/*
 * Checks the running means of plain values and of angles, and the reduction of angles to a signed
 * or a positive turn. The averaging functions keep no state: the caller passes the old mean and
 * the number of values already in it.
 */
#include "processing/core/averages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace corvel
{
namespace
{

TEST(Averages, RunningMeanOfValues)
{
    double mean = 0.0;
    const std::vector<double> values = {4.0, -2.0, 7.0, 11.0};
    // The mean runs through 4, 1, 3 and 5; n is the count before the new value is added.
    for (unsigned int n = 0; n < values.size(); ++n)
        mean = addToAverage(values[n], mean, n);
    EXPECT_DOUBLE_EQ(mean, 5.0);
    // The first value is taken as it is, whatever the mean held.
    EXPECT_EQ(addToAverage(3.5, 99.0, 0), 3.5);
}

TEST(Averages, RunningMeanOfAnglesGoesTheShortWayRound)
{
    struct angleCase_t {
        std::vector<double> degrees;
        double expected;
    };
    // The mean of 350 and 20 is 5, not 185, and that of 179.9 and -179.9 is 180, not 0.
    const angleCase_t cases[] = {
        {{350.0, 20.0}, 5.0}, {{179.9, -179.9}, 180.0},   {{359.0, 1.0}, 0.0},
        {{-1.0, 3.0}, 1.0},   {{20.0, 20.0, 20.0}, 20.0},
    };
    for (const angleCase_t &c : cases) {
        double mean = 0.0;
        for (unsigned int n = 0; n < c.degrees.size(); ++n)
            mean = addToAverageAngle(toRadians(c.degrees[n]), mean, n);
        // The mean may come back a full turn away from the expected angle, so whole turns are
        // taken out before comparing.
        const double error = std::remainder(toDegrees(mean) - c.expected, 360.0);
        EXPECT_NEAR(error, 0.0, 1e-9) << c.degrees.front() << " .. " << c.expected;
    }
    // 7.0 is more than a full turn, yet a first angle is returned unreduced.
    EXPECT_EQ(addToAverageAngle(7.0, 1.0, 0), 7.0);
}

TEST(Averages, AngleReductions)
{
    struct reductionCase_t {
        double degrees;
        double isSigned;
        double isPositive;
    };
    // The signed form includes 180 but not -180, which becomes 180.
    const reductionCase_t cases[] = {
        {0.0, 0.0, 0.0},       {180.0, 180.0, 180.0}, {-180.0, 180.0, 180.0}, {190.0, -170.0, 190.0},
        {-10.0, -10.0, 350.0}, {360.0, 0.0, 0.0},     {725.0, 5.0, 5.0},      {-725.0, -5.0, 355.0},
    };
    for (const reductionCase_t &c : cases) {
        EXPECT_NEAR(toDegrees(reduceAngleSigned(toRadians(c.degrees))), c.isSigned, 1e-9) << c.degrees;
        EXPECT_NEAR(toDegrees(reduceAnglePositive(toRadians(c.degrees))), c.isPositive, 1e-9) << c.degrees;
    }
    // The smallest negative angle must not come back as a full turn.
    EXPECT_LT(reduceAnglePositive(-1e-300), 2.0 * M_PI);
    // Adding 2 pi to so small a negative number rounds to 2 pi itself, which lies outside the
    // half-open range.
    EXPECT_LT(reduceAnglePositive(-1e-17), 2.0 * M_PI);
}

} // namespace
} // namespace corvel
