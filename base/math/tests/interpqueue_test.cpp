/*
 * Checks a queue of ascending times that reports which two entries surround a requested time and
 * how far between them it lies. A small derived class makes the members under test callable and
 * fills the queue from a list. The tests then query times in and out of range, ask for the state
 * of a time, and change the queue by adding and dropping. The queue keeps a cursor between
 * queries, so the order of the calls is part of what is checked.
 */
#include "base/math/interpqueue.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <iterator>

using namespace zorvcommon::math;

namespace
{

class timeQueue_t : public interpQueueBase_t
{
public:
    timeQueue_t(std::initializer_list<double> times)
    {
        // The result of add is ignored, so the lists must ascend strictly: add refuses a time
        // equal to or below the newest one.
        for (double t : times)
            add(t);
    }
    using interpQueueBase_t::add;
    using interpQueueBase_t::drop;
    using interpQueueBase_t::findIndices;
};

} // namespace

TEST(InterpQueue, FindsTheSurroundingTimes)
{
    const timeQueue_t queue{1, 2, 4};
    // The fraction is the share of the way from index0 to index1: time 3 lies between 2 and 4, so
    // it is (3 - 2) / (4 - 2) = 0.5. An exact hit gives the same index twice and fraction 0.
    const struct {
        double time;
        bool found;
        unsigned index0, index1;
        double fraction;
    } cases[] = {
        {3, true, 1, 2, 0.5},     {2, true, 1, 1, 0},     {1, true, 0, 0, 0},
        {4, true, 2, 2, 0},       {1.5, true, 0, 1, 0.5}, {3.5, true, 1, 2, 0.75},
        {1.25, true, 0, 1, 0.25}, {0.5, false, 0, 0, 0},  {5, false, 0, 0, 0},
    };
    // The table runs forward, backward and forward again, so the cursor is
    // exercised from either side.
    for (int pass = 0; pass < 3; ++pass) {
        for (std::size_t n = 0; n < std::size(cases); ++n) {
            const auto &c = cases[pass == 1 ? std::size(cases) - 1 - n : n];
            // Start values that no case expects, so an output left unwritten shows up.
            double fraction = -1;
            unsigned index0 = 99, index1 = 99;
            ASSERT_EQ(queue.findIndices(c.time, fraction, index0, index1), c.found) << c.time;
            if (!c.found)
                continue;
            EXPECT_EQ(index0, c.index0) << c.time;
            EXPECT_EQ(index1, c.index1) << c.time;
            EXPECT_DOUBLE_EQ(fraction, c.fraction) << c.time;
        }
    }
}

TEST(InterpQueue, StateOfATime)
{
    const timeQueue_t queue{1, 2, 4};
    const struct {
        double time;
        interpolatorState_t state;
    } cases[] = {{0.5, expired}, {1, interpolatable}, {3, interpolatable}, {4, interpolatable}, {5, pending}};
    for (const auto &c : cases) {
        EXPECT_EQ(queue.interpolatorState(c.time), c.state) << c.time;
        EXPECT_EQ(queue.canInterpolate(c.time), c.state == interpolatable) << c.time;
    }
    // With no entries a time counts as still to come, not as past.
    const timeQueue_t empty{};
    EXPECT_EQ(empty.interpolatorState(1), pending);
    EXPECT_FALSE(empty.canInterpolate(1));
}

TEST(InterpQueue, AddAndDrop)
{
    timeQueue_t queue{1, 2, 4};
    EXPECT_FALSE(queue.add(4));
    EXPECT_FALSE(queue.add(3));

    double fraction = 0;
    unsigned index0 = 0, index1 = 0;
    ASSERT_TRUE(queue.findIndices(4, fraction, index0, index1)); // cursor at the end

    // The entry at 2 has to stay as the lower neighbour of 3, so only 1 goes and {2, 4} is left.
    // The cursor stood on the last of three entries and must still work with two.
    EXPECT_EQ(queue.drop(3), 1u);
    EXPECT_EQ(queue.interpolatorState(1.5), expired);
    ASSERT_TRUE(queue.findIndices(3, fraction, index0, index1));
    EXPECT_EQ(index0, 0u);
    EXPECT_EQ(index1, 1u);
    EXPECT_DOUBLE_EQ(fraction, 0.5);

    EXPECT_EQ(queue.drop(2), 0u);   // 2 is the last time not later than 2
    EXPECT_EQ(queue.drop(100), 1u); // the newest always stays
    EXPECT_TRUE(queue.canInterpolate(4));
    EXPECT_TRUE(queue.add(6));
    // The queue now holds {4, 6}, so 5 is halfway from index 0.
    ASSERT_TRUE(queue.findIndices(5, fraction, index0, index1));
    EXPECT_EQ(index0, 0u);
    EXPECT_DOUBLE_EQ(fraction, 0.5);
}
