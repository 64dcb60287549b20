/*
 * Tests how a time of day is joined to a day through the hint. A table gives each case a fresh
 * decoder, so no day carries over between rows. The other tests reuse one decoder on purpose, to
 * show that a bad hint clears a good one and that the held day moves with later hints.
 */
#include "base/common/timeofdaydecoder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using zorvcommon::timeOfDayDecoder_t;

namespace
{

const double Jan1_235950 = 1704153590; // 2024-01-01 23:59:50 UTC
const double Jan2_000000 = 1704153600;
const double Jan1_100000 = 1704103200;
const double Feb29_2040_120000 = 2214129600; // beyond 32-bit seconds

} // namespace

TEST(TimeOfDayDecoder, PlacesTheTimeOfDayOnTheDayNearestTheHint)
{
    // The first row traced: the hint is second 86390 of its day, so 5 lies 86385 s before it. That
    // is more than half a day, so the next midnight is used and the result is 15 s after the hint.
    const struct {
        const char *what;
        double hint;
        double secondsOfDay;
        double expected;
    } cases[] = {
        {"just after midnight belongs to the next day", Jan1_235950, 5, Jan2_000000 + 5},
        {"same day", Jan1_235950, 86395, Jan1_235950 + 5},
        {"an hour away is refused", Jan1_235950, 3600, -1},
        {"120 s before is accepted", Jan1_235950, 86270, Jan1_235950 - 120},
        {"121 s before is refused", Jan1_235950, 86269, -1},
        {"just before midnight belongs to the previous day", Jan2_000000 + 10, 86395, Jan2_000000 - 5},
        {"after 2038", Feb29_2040_120000, 43260, Feb29_2040_120000 + 60},
        {"a fraction of the hint is dropped", Jan1_100000 + 0.9, 36000 + 120, Jan1_100000 + 120},
        {"a time of day that is no number", Jan1_235950, std::nan(""), -1},
    };
    for (const auto &c : cases) {
        timeOfDayDecoder_t decoder;
        decoder.timestampHint(c.hint);
        EXPECT_EQ(decoder.decodeTimeOfDay(c.secondsOfDay), c.expected) << c.what;
    }
}

TEST(TimeOfDayDecoder, RefusesEverythingWithoutAUsableHint)
{
    timeOfDayDecoder_t decoder;
    EXPECT_EQ(decoder.decodeTimeOfDay(0), -1) << "no hint yet";

    const double unusable[] = {-5, std::nan(""), std::numeric_limits<double>::infinity(), 1e300};
    for (double hint : unusable) {
        // The good hint comes first so that the bad one has something to clear; if it survived,
        // 86395 would decode to 5 s after it.
        decoder.timestampHint(Jan1_235950);
        decoder.timestampHint(hint);
        EXPECT_EQ(decoder.decodeTimeOfDay(86395), -1) << hint;
    }
}

TEST(TimeOfDayDecoder, FollowsAHintThatMovesAcrossDays)
{
    timeOfDayDecoder_t decoder;
    decoder.timestampHint(Jan1_100000);
    EXPECT_EQ(decoder.decodeTimeOfDay(36010), Jan1_100000 + 10);
    // The next midnight itself still lies in the day held.
    decoder.timestampHint(Jan2_000000);
    // January 1 is still the day held, so 5 is reached through its next midnight, while 86395
    // below needs no change of day.
    EXPECT_EQ(decoder.decodeTimeOfDay(5), Jan2_000000 + 5);
    EXPECT_EQ(decoder.decodeTimeOfDay(86395), Jan2_000000 - 5);
    // Two days on: the days are worked out again.
    const double jan3 = Jan2_000000 + 86400;
    decoder.timestampHint(jan3 + 10);
    EXPECT_EQ(decoder.decodeTimeOfDay(70), jan3 + 70);
    // Measured from January 3 this is 86380 s after the hint, so the previous midnight is taken,
    // 20 s before the hint.
    EXPECT_EQ(decoder.decodeTimeOfDay(86390), jan3 - 10);

    const timeOfDayDecoder_t copy(decoder);
    EXPECT_EQ(copy.decodeTimeOfDay(70), jan3 + 70);
    timeOfDayDecoder_t assigned;
    assigned = decoder;
    EXPECT_EQ(assigned.decodeTimeOfDay(70), jan3 + 70);
}
