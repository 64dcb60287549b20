/*
 * Runs each filter type through short sample series with results worked out by hand. Shared
 * behaviour, such as refused samples and NaN before the first one, is tested through the low-pass
 * filter; the other tests cover the formula and start-up of each type.
 */
#include "base/math/filter.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace zorvcommon::math;

namespace
{

double radians(double degrees)
{
    return degrees * M_PI / 180;
}

// Distance between two angles along the circle.
double arcDistance(double a, double b)
{
    // remainder() brings the difference into [-pi, pi], so an output just below 2 pi counts as
    // close to 0.
    return std::fabs(std::remainder(a - b, 2 * M_PI));
}

} // namespace

TEST(Filter, NothingBeforeTheFirstSample)
{
    lowPassFilter_t filter(1);
    EXPECT_FALSE(filter.isValid());
    EXPECT_TRUE(std::isnan(filter.output()));
    EXPECT_TRUE(std::isnan(filter.time()));
    EXPECT_TRUE(filter.addValue(3, 8));
    EXPECT_TRUE(filter.isValid());
    EXPECT_EQ(filter.output(), 8);
    EXPECT_EQ(filter.time(), 3);
    filter.reset();
    EXPECT_FALSE(filter.isValid());
    EXPECT_TRUE(std::isnan(filter.output()));
}

TEST(Filter, LowPassSteps)
{
    const struct {
        double rc;
        double secondTime;
        double expected; // after 0 at t = 0 and 10 at secondTime
    } cases[] = {{0, 1, 10}, {1, 1, 5}, {3, 1, 2.5}, {1, 3, 7.5}};
    for (const auto &c : cases) {
        lowPassFilter_t filter(c.rc);
        filter.addValue(0, 0);
        filter.addValue(c.secondTime, 10);
        EXPECT_DOUBLE_EQ(filter.output(), c.expected) << "RC " << c.rc << " dt " << c.secondTime;
    }
}

TEST(Filter, RefusesSamplesThatAreNotLater)
{
    // With RC 0 the output equals the last accepted sample, so a wrongly accepted one would show
    // directly.
    lowPassFilter_t filter(0);
    filter.addValue(1, 1);
    EXPECT_FALSE(filter.addValue(1, 2));
    EXPECT_FALSE(filter.addValue(0.5, 2));
    EXPECT_EQ(filter.output(), 1);
    EXPECT_TRUE(filter.addValue(2, 2));
    EXPECT_EQ(filter.output(), 2);
}

TEST(Filter, AngularFilterTakesTheShortArc)
{
    const struct {
        // From 0 to 180 both arcs are equally long, and the filter goes upwards, to 90 and not
        // 270. The 720 case starts from an output two full turns out of range.
        double first, second, expected; // degrees, RC 1, one second apart
    } cases[] = {
        {350, 10, 0}, {10, 350, 0}, {90, 100, 95}, {0, 180, 90}, {-10, 30, 10}, {720, 20, 10},
    };
    for (const auto &c : cases) {
        lowPassFilterAngular_t filter(1);
        filter.addValue(0, radians(c.first));
        filter.addValue(1, radians(c.second));
        const double out = filter.output();
        EXPECT_LT(arcDistance(out, radians(c.expected)), 1e-12) << c.first << " -> " << c.second;
        EXPECT_GE(out, 0);
        EXPECT_LT(out, 2 * M_PI);
    }
    lowPassFilterAngular_t filter(2);
    EXPECT_EQ(filter.rc(), 2);
    filter.addValue(0, radians(-90)); // the first output is not normalised
    EXPECT_EQ(filter.output(), radians(-90));
}

TEST(Filter, HighPassStartsAtItsFirstInput)
{
    highPassFilter_t filter(1);
    filter.addValue(0, 4);
    EXPECT_EQ(filter.output(), 4);
    filter.addValue(1, 6); // 1/2 * (4 + 6 - 4)
    EXPECT_DOUBLE_EQ(filter.output(), 3);
    filter.addValue(2, 6); // 1/2 * (3 + 6 - 6)
    EXPECT_DOUBLE_EQ(filter.output(), 1.5);
    filter.reset();
    EXPECT_FALSE(filter.isValid());
    filter.addValue(5, 1);
    filter.addValue(6, 1); // the previous input starts again from this run
    // 1/2 * (1 + 1 - 1); a previous input of 6 left over from the first run would give -2.
    EXPECT_DOUBLE_EQ(filter.output(), 0.5);
}

TEST(Filter, MovingAverageIsInvalidForItsFirstWindow)
{
    expMovingAvgFilter_t filter(5);
    const struct {
        double time;
        // The window of 5 counts from the first sample at 10, so 14.9 is still too early and
        // exactly 15 is enough.
        bool valid;
    } steps[] = {{10, false}, {11, false}, {14, false}, {14.9, false}, {15, true}, {20, true}};
    for (const auto &s : steps) {
        ASSERT_TRUE(filter.addValue(s.time, 2));
        EXPECT_EQ(filter.isValid(), s.valid) << s.time;
        EXPECT_EQ(std::isnan(filter.output()), !s.valid) << s.time;
    }
    EXPECT_DOUBLE_EQ(filter.output(), 2);

    expMovingAvgFilter_t step(5);
    step.addValue(0, 0);
    step.addValue(5, 1);
    // The step of 5 equals the window, which gives the new value a weight of 1 - 1/e.
    EXPECT_DOUBLE_EQ(step.output(), 1 - std::exp(-1.0));
    step.reset();
    // The first sample after a reset opens a new window, although the earlier run had already
    // become valid.
    step.addValue(100, 3);
    EXPECT_FALSE(step.isValid());
}
