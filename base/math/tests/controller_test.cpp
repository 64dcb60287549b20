/*
 * Drives the PID and accumulating controllers with short hand-computed sample series and compares
 * outputs, components and the number of samples held. Most series use steps of one second and
 * small whole numbers, so that the expected values can be followed by hand. The tests rely on
 * state carried from one calculate() call to the next, so the order of the calls within each is
 * part of the case.
 */
#include "base/math/controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

using namespace zorvcommon::math;

namespace
{

// Serves both as a bad input and, in the feedback table, as the mark for no feedback.
constexpr double noValue = std::numeric_limits<double>::quiet_NaN();

struct Sample {
    double time;
    double value;
};

// A plain proportional controller that also shows how many samples the base
// keeps.
class heldSamples_t : public pidController_t
{
public:
    using controller_t::oldestSample;
    using controller_t::previousSample;
    using controller_t::sampleCount;
    using controller_t::setHistoryLimit;
};

} // namespace

TEST(Controller, RefusedSamples)
{
    const struct {
        const char *name;
        std::vector<Sample> before;
        Sample refused;
        // A time that is not later than the last one empties the controller, while a NaN in either
        // field is refused with everything kept.
        bool resets;
    } cases[] = {
        {"same time", {{1.0, 5}}, {1.0, 6}, true},
        {"earlier time", {{1.0, 5}, {2.0, 5}}, {1.5, 6}, true},
        {"NaN time", {{1.0, 5}, {2.0, 5}}, {noValue, 1}, false},
        {"NaN value", {{1.0, 5}, {2.0, 5}}, {3.0, noValue}, false},
    };
    for (const auto &c : cases) {
        heldSamples_t controller;
        for (const Sample &s : c.before)
            ASSERT_TRUE(controller.calculate(s.time, s.value)) << c.name;
        // A copy taken before the refused call, so that the comparison below sees the old output.
        const auto before = controller.output();
        const unsigned heldBefore = controller.sampleCount();
        EXPECT_FALSE(controller.calculate(c.refused.time, c.refused.value)) << c.name;
        if (c.resets) {
            EXPECT_EQ(controller.sampleCount(), 0u) << c.name;
            EXPECT_EQ(controller.output().time, 0.0) << c.name;
            EXPECT_EQ(controller.output().value, 0.0) << c.name;
            EXPECT_EQ(controller.proportionalComponent(), 0.0) << c.name;
        } else {
            EXPECT_EQ(controller.sampleCount(), heldBefore) << c.name;
            EXPECT_EQ(controller.output().time, before.time) << c.name;
            EXPECT_EQ(controller.output().value, before.value) << c.name;
        }
    }
}

TEST(Controller, KeepsTheHistoryLimitButAlwaysTwoSamples)
{
    heldSamples_t controller;
    for (int t = 0; t < 5; ++t)
        controller.calculate(t, 1);
    // No limit has been set yet, so of the times 0 to 4 only 3 and 4 are left.
    EXPECT_EQ(controller.sampleCount(), 2u);
    EXPECT_EQ(controller.previousSample().time, 3.0);

    controller.setHistoryLimit(2.5);
    for (int t = 5; t < 10; ++t)
        controller.calculate(t, 1);
    // At time 9 with a limit of 2.5, sample 7 is 2 old and stays, while sample 6 is 3 old and
    // goes.
    EXPECT_EQ(controller.sampleCount(), 3u); // 7, 8, 9
    EXPECT_EQ(controller.oldestSample().time, 7.0);
}

TEST(PidController, DefaultGainsPassTheValueOnAfterTheFirstSample)
{
    pidController_t controller;
    const Sample samples[] = {{0, 3}, {1, 4}, {2.5, -7}};
    // The first sample gives 0 rather than its value 3; from the second on, the output equals the
    // input.
    const double expected[] = {0, 4, -7};
    for (unsigned i = 0; i < 3; ++i) {
        ASSERT_TRUE(controller.calculate(samples[i].time, samples[i].value));
        EXPECT_EQ(controller.output().value, expected[i]) << i;
        EXPECT_EQ(controller.output().time, samples[i].time) << i;
    }
}

TEST(PidController, IntegralOverItsTimeWindow)
{
    pidController_t controller;
    controller.setProportionalGain(0);
    controller.setIntegralGain(1);
    controller.setIntegralTimeWindow(10);
    for (int t = 0; t <= 15; ++t) {
        ASSERT_TRUE(controller.calculate(t, 2));
        // A constant 2 adds 2 per second until the window of 10 is full, so from t = 10 on the
        // integral stays at 20. The loop runs on to 15 to show that older parts drop out.
        const double expected = std::min(2.0 * t, 20.0);
        EXPECT_DOUBLE_EQ(controller.integralComponent(), expected) << "t = " << t;
        EXPECT_DOUBLE_EQ(controller.output().value, expected) << "t = " << t;
    }
}

TEST(PidController, DerivativeOfTheSlope)
{
    pidController_t controller;
    controller.setProportionalGain(0);
    controller.setDerivativeGain(2);
    controller.calculate(0, 0);
    controller.calculate(2, 4); // slope 2
    // The slope (4 - 0) / (2 - 0) = 2 times the gain 2.
    EXPECT_DOUBLE_EQ(controller.derivativeComponent(), 4);
    EXPECT_DOUBLE_EQ(controller.output().value, 4);

    // With RC 1 the second slope moves the filtered one by dt / (dt + RC).
    pidController_t smoothed;
    smoothed.setProportionalGain(0);
    smoothed.setDerivativeGain(1);
    smoothed.setDerivativeRCTimeConstant(1);
    smoothed.calculate(0, 0);
    smoothed.calculate(1, 2); // slope 2, the filter's first value
    smoothed.calculate(2, 2); // slope 0
    // The filtered slope starts at 2 and moves halfway to 0, as dt / (dt + RC) = 1/2.
    EXPECT_DOUBLE_EQ(smoothed.derivativeComponent(), 1);
}

TEST(AccumulatingPDController, BuildsOnItsPreviousOutputOrTheFeedback)
{
    accumulatingPDController_t controller;
    const struct {
        double time;
        double value;
        double feedback; // NaN: none
        // The feedback 10 replaces the previous output 2 for one step only: at t = 4 the result is
        // 10 + 2 * 1 = 12, and at t = 5 the controller builds on its own output again, 12 + 1 * 3
        // = 15.
        double expected;
    } steps[] = {
        {0, 1, noValue, 0},  {1, 1, noValue, 1}, {2, 1, noValue, 2}, {4, 1, 10, 12}, // 10 + 1 * dt * value
        {5, 3, noValue, 15},
    };
    for (const auto &s : steps) {
        // Has to come before calculate(), which uses the feedback as the base of this step.
        if (!std::isnan(s.feedback))
            controller.applyFeedback(s.feedback);
        ASSERT_TRUE(controller.calculate(s.time, s.value));
        EXPECT_DOUBLE_EQ(controller.output().value, s.expected) << "t = " << s.time;
    }
    // The component reflects the last step alone, not the accumulated 15.
    EXPECT_DOUBLE_EQ(controller.proportionalComponent(), 3);

    // Feedback given before the first sample becomes the first output.
    accumulatingPDController_t primed;
    primed.applyFeedback(7);
    primed.calculate(0, 1);
    EXPECT_EQ(primed.output().value, 7);
    primed.calculate(1, 1);
    EXPECT_EQ(primed.output().value, 8);
}

TEST(Controller, OutputLimits)
{
    pidController_t controller;
    controller.setOutputLimits(-1, 1);
    controller.calculate(0, 5);
    // The first sample gives 0, which already lies within the limits, so a second is needed to
    // reach them.
    controller.calculate(1, 5);
    EXPECT_EQ(controller.output().value, 1);
    controller.calculate(2, -5);
    EXPECT_EQ(controller.output().value, -1);

    pidController_t held;
    held.calculate(0, 1);
    held.calculate(1, 1);
    ASSERT_EQ(held.output().value, 1);
    // New limits act at once on the output already held, without waiting for another sample.
    held.setOutputLimits(2, 3);
    EXPECT_EQ(held.output().value, 2);

    // The accumulating controller builds on the limited output.
    accumulatingPDController_t accumulating;
    accumulating.setOutputLimits(-10, 1.5);
    const double expected[] = {0, 1, 1.5, 1.5};
    for (int t = 0; t < 4; ++t) {
        accumulating.calculate(t, 1);
        EXPECT_EQ(accumulating.output().value, expected[t]) << t;
    }
    // Starts from the limited 1.5, so 1.5 - 2 = -0.5; an unlimited sum would have reached 3 and
    // given 1.
    accumulating.calculate(4, -2);
    EXPECT_EQ(accumulating.output().value, -0.5);
}
