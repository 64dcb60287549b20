/*
 * Checks time-stamped containers: a single item that can be invalidated, a history trimmed by age,
 * and a history that also tracks its smallest and largest entries. Adding an entry also trims the
 * old end, so most tests feed chosen times and then read back what is left. Iterators hold an
 * index into the history, so when entries leave the front, an index has to be lowered by dropped()
 * to stay on the same entry.
 */
#include "devicelink/model/datahistory.h"
#include "devicelink/model/dataitem.h"
#include "devicelink/model/position.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace quelt_common_qt;

namespace
{

// Works for any history with size() and entry(i), and returns the times from the oldest entry to
// the newest.
template <typename H> std::vector<double> times(const H &h)
{
    std::vector<double> out;
    for (int i = 0; i < h.size(); ++i)
        out.push_back(h.entry(i).timestamp);
    return out;
}

} // namespace

TEST(DataItem, DefaultsAndInvalidation)
{
    dataItem_t<position_t> pos;
    EXPECT_FALSE(pos.valid);
    EXPECT_EQ(pos.timestamp, 0.0);
    EXPECT_FALSE(pos.value.latitudeValid);
    EXPECT_EQ(pos.value.longitude, std::numeric_limits<double>::max());

    dataItem_t<int> item;
    EXPECT_EQ(item.value, 0);
    item.update(7, 100.5);
    // Invalidation clears only the flag: the last value and its time stay readable.
    item.invalidate();
    EXPECT_FALSE(item.valid);
    EXPECT_EQ(item.value, 7);
    EXPECT_EQ(item.timestamp, 100.5);
}

TEST(DataHistory, TrimKeepsEntryExactlyMaxAgeOld)
{
    dataHistory_t<int> h(10.0);
    h.add(1, 100.0);
    h.add(2, 100.001);
    // 110.0 minus the maximum age of 10.0 gives a limit of 100.0, and an entry exactly on the
    // limit stays.
    h.add(3, 110.0);
    EXPECT_EQ(h.dropped(), 0);
    h.add(4, 110.001); // 100.0 is now a millisecond too old; 100.001 is exactly 10 s old
    EXPECT_EQ(h.dropped(), 1);
    EXPECT_EQ(times(h), (std::vector<double>{100.001, 110.0, 110.001}));
    h.trim(200.0);
    // dropped() counts the last operation only: 3 here, not 1 + 3 = 4.
    EXPECT_EQ(h.dropped(), 3);
    EXPECT_EQ(h.size(), 0);
}

TEST(DataHistory, TimeGoingBackwardsStartsOver)
{
    // NaN compares false with every number, so a plain "earlier than the newest" test would miss
    // it. It must start the history over just as 99.0 does.
    for (double t : {99.0, std::nan("")}) {
        dataHistory_t<int> h;
        h.add(1, 90.0);
        h.add(2, 100.0);
        h.add(3, t);
        EXPECT_EQ(h.dropped(), 2);
        ASSERT_EQ(h.size(), 1);
        EXPECT_EQ(h.entry(0).value, 3);
    }
}

TEST(DataHistory, IteratorFollowsEntryAfterSubtractingDropped)
{
    dataHistory_t<int> h(5.0);
    for (int i = 0; i < 7; ++i)
        h.add(i, double(i));
    // Holds t = 1 .. 6 now.
    dataHistory_t<int>::citer_t it(&h, 4);
    EXPECT_EQ(it.value(), 5);
    h.add(7, 8.0); // drops t = 1 and t = 2
    EXPECT_EQ(h.dropped(), 2);
    // Index 4 minus 2 gives index 2 in the remaining 3, 4, 5, 6, 7, which is value 5 again.
    it -= h.dropped();
    EXPECT_EQ(it.value(), 5);

    // Walking backwards from the newest entry.
    std::vector<int> seen;
    // Stepping back past index 0 makes the iterator invalid, which ends the loop.
    for (auto w = h.newest(); w.isValid(); --w)
        seen.push_back(w.value());
    EXPECT_EQ(seen, (std::vector<int>{7, 6, 5, 4, 3}));
    EXPECT_FALSE(dataHistory_t<int>::citer_t().isValid());
}

TEST(MinMaxDataHistory, FirstOfEqualMaximaUntilTrimmed)
{
    minMaxDataHistory_t<int> h(10.0);
    EXPECT_FALSE(h.maxIter().isValid());
    h.add(5, 0.0);
    h.add(1, 1.0);
    h.add(5, 2.0);
    h.add(3, 3.0);
    EXPECT_EQ(h.maxIter().index(), 0);
    EXPECT_EQ(h.minIter().index(), 1);

    h.add(2, 10.5); // drops the first 5: the other 5 takes over
    ASSERT_TRUE(h.maxIter().isValid());
    EXPECT_EQ(h.maxIter().timestamp(), 2.0);
    EXPECT_EQ(h.minIter().timestamp(), 1.0);

    h.add(9, 11.0);
    EXPECT_EQ(h.maxIter().timestamp(), 11.0);
    // The limit is now 1.5, which leaves 5, 3, 2 and 9, so the new minimum is 2.
    h.trim(11.5); // drops t = 1: minimum recomputed
    EXPECT_EQ(h.minIter().value(), 2);
}

TEST(MinMaxDataHistory, EmptiedHistoryHasNoExtremes)
{
    minMaxDataHistory_t<double> h(10.0);
    h.add(1.0, 0.0);
    h.add(2.0, 1.0);
    h.trim(100.0);
    EXPECT_FALSE(h.maxIter().isValid());
    EXPECT_FALSE(h.minIter().isValid());
    h.add(4.0, 101.0);
    EXPECT_EQ(h.maxIter().value(), 4.0);
    EXPECT_EQ(h.minIter().value(), 4.0);

    h.add(0.5, 50.0); // backwards: start over with one entry
    EXPECT_EQ(h.maxIter().value(), 0.5);
    EXPECT_EQ(h.minIter().value(), 0.5);
}

TEST(MinMaxDataHistory, CopyPointsIntoItsOwnEntries)
{
    minMaxDataHistory_t<int> h;
    h.add(3, 1.0);
    h.add(8, 2.0);
    minMaxDataHistory_t<int> copy(h);
    // Emptying the source first exposes a copy whose extremes still refer to the source's entries.
    h.clear();
    EXPECT_EQ(copy.maxIter().history(), &copy);
    EXPECT_EQ(copy.maxIter().value(), 8);
    EXPECT_EQ(copy.minIter().value(), 3);
}
