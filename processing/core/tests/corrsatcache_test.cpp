/*
 * Checks that the satellite cache works out look angles once the observer's position is set, that
 * copies do not share entries, and how long its timestamp counts as recent. The observer is given
 * in radians, while satellite longitudes and the resulting angles are in degrees.
 */
#include "processing/core/corrsatcache.h"

#include "processing/core/averages.h"

#include <gtest/gtest.h>

#include <cmath>

namespace corvel
{
namespace
{

TEST(CorrSatCache, LookAnglesForSatellitesOfKnownLongitude)
{
    corrSatCache_t cache;
    corrSatInfo_t placed;
    placed.valid = corrSatInfo_t::LongitudeValid;
    placed.longitude = 30.0;
    corrSatInfo_t unplaced;
    // An elevation without a valid flag, to show that an entry of unknown longitude is left alone.
    unplaced.elevation = 12.0;
    cache.setInfo(7, placed);
    cache.setInfo(9, unplaced);

    cache.setObserverPosition(toRadians(45.0), 0.0);
    const corrSatInfo_t *seen = cache.info(7);
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(seen->valid, 0x7u);
    // For latitude 45 and a satellite 30 degrees to the east: 180 - atan(tan 30 / sin 45) = 140.8.
    EXPECT_NEAR(seen->azimuth, 140.8, 0.1); // south-east
    EXPECT_GT(seen->elevation, 0.0);
    EXPECT_LT(seen->elevation, 45.0);

    const corrSatInfo_t *untouched = cache.info(9);
    ASSERT_NE(untouched, nullptr);
    EXPECT_EQ(untouched->valid, 0u);
    EXPECT_EQ(untouched->elevation, 12.0);
    EXPECT_EQ(cache.info(8), nullptr);
}

TEST(CorrSatCache, CopiesAreIndependentAndClearKeepsTheTime)
{
    corrSatCache_t cache;
    cache.setTimestamp(1000.0);
    corrSatInfo_t info;
    info.valid = corrSatInfo_t::LongitudeValid;
    info.longitude = -98.0;
    cache.setInfo(1, info);

    corrSatCache_t copy(cache);
    copy.setObserverPosition(toRadians(30.0), toRadians(-98.0));
    EXPECT_EQ(cache.info(1)->valid, corrSatInfo_t::LongitudeValid);
    // The satellite is on the observer's own meridian, so it stands due south.
    EXPECT_NEAR(copy.info(1)->azimuth, 180.0, 1e-6);

    // After the assignment, clearing one cache must not empty the other.
    cache = copy;
    cache.clear();
    EXPECT_EQ(cache.info(1), nullptr);
    EXPECT_NE(copy.info(1), nullptr);
    EXPECT_EQ(cache.timestamp(), 1000.0);
}

TEST(CorrSatCache, RecentForTenSecondsAfterItsTime)
{
    corrSatCache_t cache;
    cache.setTimestamp(1000.0);
    struct recentCase_t {
        double now;
        bool recent;
    };
    // The tenth second is already too late. Half a second before the timestamp still passes, a
    // whole second does not.
    const recentCase_t cases[] = {
        {999.5, true}, {1000.0, true}, {1009.9, true}, {1010.0, false}, {999.0, false},
    };
    for (const recentCase_t &c : cases)
        EXPECT_EQ(cache.isRecent(c.now), c.recent) << c.now;
}

} // namespace
} // namespace corvel
