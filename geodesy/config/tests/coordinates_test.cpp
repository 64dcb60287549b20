/*
 * Checks the coordinate value types: plain geographic and grid pairs or triples, and the tagged
 * forms that can hold either kind. One table of longitudes and latitudes in radians runs through
 * the four types that can hold them; the other tests cover defaults, conversions, equality and
 * order. DBL_MAX stands for a missing component throughout. Values are stored and read back
 * without arithmetic, so exact comparison of doubles is intended.
 */
#include "geodesy/config/coordinates.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <ostream>

using namespace zorvgeodesy;

namespace
{

// Pi and HalfPi are the bounds as doubles. The "just over" rows use the next larger double, such
// as 1.5707963267948968 after 1.5707963267948966.
constexpr double Pi = 3.141592653589793;
constexpr double HalfPi = 1.5707963267948966;
const double NaN = std::numeric_limits<double>::quiet_NaN();

struct llCase {
    const char *what;
    double longitude;
    double latitude;
    bool valid;
};

// GoogleTest finds this function by argument-dependent lookup, so it must stay in the namespace of
// llCase. It makes a row print as its label.
void PrintTo(const llCase &c, std::ostream *os)
{
    *os << c.what;
}

class CoordLLValidity : public ::testing::TestWithParam<llCase>
{
};

TEST_P(CoordLLValidity, FollowsTheInclusiveRanges)
{
    const llCase &c = GetParam();
    EXPECT_EQ(coordLL_t::fromLonLat(c.longitude, c.latitude).isValid(), c.valid) << c.what;
    // The same ranges hold for the elevation form and the geographic tags.
    EXPECT_EQ(coordLLE_t::fromLonLatE(c.longitude, c.latitude, 0.0).isValid(), c.valid) << c.what;
    EXPECT_EQ(coordUV_t::fromLonLat(c.longitude, c.latitude).isValid(), c.valid) << c.what;
    // The elevation is 0.0, so only the two angles can decide the result.
    EXPECT_EQ(coordUVW_t::fromLonLatE(c.longitude, c.latitude, 0.0).isValid(), c.valid) << c.what;
}

// The bounds themselves count as inside. The NaN rows matter because comparisons such as NaN >
// HalfPi are false: a check that only rejects values beyond a bound would let NaN through.
INSTANTIATE_TEST_SUITE_P(Ranges, CoordLLValidity,
                         ::testing::Values(llCase{"origin", 0.0, 0.0, true},
                                           llCase{"west and north bounds", -Pi, HalfPi, true},
                                           llCase{"east and south bounds", Pi, -HalfPi, true},
                                           llCase{"latitude just over", 0.0, 1.5707963267948968, false},
                                           llCase{"longitude just over", 3.1415926535897936, 0.0, false},
                                           llCase{"missing longitude", DBL_MAX, 0.0, false},
                                           llCase{"missing latitude", 0.0, DBL_MAX, false},
                                           llCase{"NaN latitude", 0.0, NaN, false},
                                           llCase{"NaN longitude", NaN, 0.0, false}));

TEST(CoordValues, DefaultsAreMissingAndInvalid)
{
    // A default object has its components missing, which makes it invalid; the tagged types also
    // start out with the grid tag.
    EXPECT_FALSE(coordLL_t().isValid());
    EXPECT_FALSE(coordLLE_t().isValid());
    EXPECT_FALSE(coordXY_t().isValid());
    EXPECT_FALSE(coordXYZ_t().isValid());
    EXPECT_FALSE(coordUV_t().isValid());
    EXPECT_FALSE(coordUVW_t().isValid());
    EXPECT_EQ(coordLLE_t().elevation(), DBL_MAX);
    EXPECT_EQ(coordXYZ_t().z(), DBL_MAX);
    EXPECT_EQ(coordUV_t().type(), coordUV_t::TYPE_XY);
    EXPECT_EQ(coordUVW_t().type(), coordUVW_t::TYPE_XYZ);
}

TEST(CoordValues, ElevationAndGridComponentsHaveNoRange)
{
    // 1.0e300 is accepted although no place on Earth has it: for elevations and grid values these
    // cases rule out only the missing marker DBL_MAX.
    EXPECT_TRUE(coordLLE_t::fromLonLatE(0.1, 0.2, 1.0e300).isValid());
    EXPECT_FALSE(coordLLE_t::fromLonLatE(0.1, 0.2, DBL_MAX).isValid());
    EXPECT_TRUE(coordXY_t(-1.0e300, 1.0e300).isValid());
    EXPECT_FALSE(coordXY_t(1.0, DBL_MAX).isValid());
    EXPECT_FALSE(coordXYZ_t(1.0, 2.0, DBL_MAX).isValid());
    EXPECT_FALSE(coordUVW_t::fromXYZ(1.0, 2.0, DBL_MAX).isValid());
    EXPECT_TRUE(coordUV_t::fromXY(1.0e300, 5.0).isValid());
}

TEST(CoordValues, WideningSetsZeroAndNarrowingDrops)
{
    // The added third component becomes 0.0 and not DBL_MAX, so a valid pair widens to a valid
    // triple.
    const coordLLE_t lle(coordLL_t::fromLonLat(0.1, 0.2));
    EXPECT_EQ(lle, coordLLE_t::fromLonLatE(0.1, 0.2, 0.0));
    EXPECT_TRUE(lle.isValid());
    EXPECT_EQ(coordXYZ_t(coordXY_t(1.0, 2.0)), coordXYZ_t(1.0, 2.0, 0.0));

    EXPECT_EQ(coordLL_t(coordLLE_t::fromLonLatE(0.1, 0.2, 9.0)), coordLL_t::fromLonLat(0.1, 0.2));
    EXPECT_EQ(coordXY_t(coordXYZ_t(1.0, 2.0, 3.0)), coordXY_t(1.0, 2.0));
}

TEST(CoordValues, SettersChainAndGettersReadBack)
{
    coordLLE_t lle;
    // This works only if each setter returns the object by reference. With a returned copy,
    // latitude and elevation would go to a temporary and lle would keep DBL_MAX for both.
    lle.setLongitude(0.1).setLatitude(0.2).setElevation(3.0);
    EXPECT_EQ(lle.longitude(), 0.1);
    EXPECT_EQ(lle.latitude(), 0.2);
    EXPECT_EQ(lle.elevation(), 3.0);

    coordXYZ_t xyz;
    xyz.setX(1.0).setY(2.0).setZ(3.0);
    EXPECT_EQ(xyz, coordXYZ_t::fromXYZ(1.0, 2.0, 3.0));

    coordLL_t ll;
    // The setters run in the reverse of storage order here, while fromLonLat still takes the
    // longitude first.
    ll.setLatitude(0.5).setLongitude(-0.5);
    EXPECT_EQ(ll, coordLL_t::fromLonLat(-0.5, 0.5));
    coordXY_t xy;
    xy.setY(4.0).setX(3.0);
    EXPECT_EQ(xy, coordXY_t::fromXY(3.0, 4.0));
}

TEST(CoordTagged, ConversionGivesComponentsOnlyForTheTaggedKind)
{
    const coordUV_t grid = coordUV_t::fromXY(1.0, 2.0);
    EXPECT_EQ(coordXY_t(grid), coordXY_t(1.0, 2.0));
    // Converting to the other kind does not fail but gives missing components, so a caller must
    // check isValid(). The grid values 1.0 and 2.0 are not passed off as radians.
    const coordLL_t notGeographic = grid;
    EXPECT_EQ(notGeographic.longitude(), DBL_MAX);
    EXPECT_EQ(notGeographic.latitude(), DBL_MAX);

    const coordUV_t geographic = coordUV_t::fromLonLat(0.1, 0.2);
    EXPECT_EQ(coordLL_t(geographic), coordLL_t::fromLonLat(0.1, 0.2));
    EXPECT_EQ(coordXY_t(geographic), coordXY_t());

    const coordUVW_t gridW = coordUVW_t::fromXYZ(1.0, 2.0, 3.0);
    EXPECT_EQ(coordXYZ_t(gridW), coordXYZ_t(1.0, 2.0, 3.0));
    EXPECT_EQ(coordLLE_t(gridW), coordLLE_t());
    const coordUVW_t geographicW = coordUVW_t::fromLonLatE(0.1, 0.2, 3.0);
    EXPECT_EQ(coordLLE_t(geographicW), coordLLE_t::fromLonLatE(0.1, 0.2, 3.0));
    EXPECT_EQ(coordXYZ_t(geographicW), coordXYZ_t());
}

TEST(CoordTagged, TaggingConstructorsPickTheKind)
{
    // The argument's static type picks the tag: a coordXY_t gives a grid value, a coordLL_t a
    // geographic one.
    EXPECT_EQ(coordUV_t(coordXY_t(1.0, 2.0)), coordUV_t::fromXY(1.0, 2.0));
    EXPECT_EQ(coordUV_t(coordLL_t::fromLonLat(0.1, 0.2)), coordUV_t::fromLonLat(0.1, 0.2));
    EXPECT_EQ(coordUVW_t(coordXYZ_t(1.0, 2.0, 3.0)), coordUVW_t::fromXYZ(1.0, 2.0, 3.0));
    EXPECT_EQ(coordUVW_t(coordLLE_t::fromLonLatE(0.1, 0.2, 3.0)), coordUVW_t::fromLonLatE(0.1, 0.2, 3.0));
}

TEST(CoordTagged, WideningAndNarrowingKeepTheKind)
{
    // Going from two to three components keeps the tag and sets the third to 0.0; going back drops
    // the third and keeps the tag.
    const coordUVW_t fromGeographic(coordUV_t::fromLonLat(0.1, 0.2));
    EXPECT_EQ(fromGeographic.type(), coordUVW_t::TYPE_LLE);
    EXPECT_EQ(fromGeographic, coordUVW_t::fromLonLatE(0.1, 0.2, 0.0));
    EXPECT_TRUE(fromGeographic.isValid());

    EXPECT_EQ(coordUVW_t(coordUV_t::fromXY(1.0, 2.0)), coordUVW_t::fromXYZ(1.0, 2.0, 0.0));
    EXPECT_EQ(coordUV_t(coordUVW_t::fromXYZ(1.0, 2.0, 3.0)), coordUV_t::fromXY(1.0, 2.0));
    EXPECT_EQ(coordUV_t(coordUVW_t::fromLonLatE(0.1, 0.2, 3.0)), coordUV_t::fromLonLat(0.1, 0.2));
}

TEST(CoordTagged, ValidityFollowsTheTag)
{
    // 4.0 is a fine grid value but no latitude.
    EXPECT_TRUE(coordUV_t::fromXY(0.0, 4.0).isValid());
    // 4.0 is above HalfPi, about 1.5708, so it fails under the geographic tag alone.
    EXPECT_FALSE(coordUV_t::fromLonLat(0.0, 4.0).isValid());
    EXPECT_TRUE(coordUVW_t::fromXYZ(0.0, 4.0, 0.0).isValid());
    EXPECT_FALSE(coordUVW_t::fromLonLatE(0.0, 4.0, 0.0).isValid());
}

TEST(CoordTagged, TagCountsForEqualityButNotForOrder)
{
    const coordUV_t grid = coordUV_t::fromXY(1.0, 2.0);
    const coordUV_t geographic = coordUV_t::fromLonLat(1.0, 2.0);
    EXPECT_NE(grid, geographic);
    // Neither value is less than the other, though they are unequal. An ordered set or map using
    // operator< would therefore treat the two as the same key.
    EXPECT_FALSE(grid < geographic);
    EXPECT_FALSE(geographic < grid);

    const coordUVW_t gridW = coordUVW_t::fromXYZ(1.0, 2.0, 3.0);
    const coordUVW_t geographicW = coordUVW_t::fromLonLatE(1.0, 2.0, 3.0);
    EXPECT_NE(gridW, geographicW);
    EXPECT_FALSE(gridW < geographicW);
    EXPECT_FALSE(geographicW < gridW);
}

TEST(CoordOrder, LexicographicInStorageOrder)
{
    // The first component that differs decides: 1.0 against 2.0 settles this pair, and 5.0 against
    // 0.0 has no say.
    EXPECT_LT(coordXY_t(1.0, 5.0), coordXY_t(2.0, 0.0));
    EXPECT_LT(coordXY_t(1.0, 0.0), coordXY_t(1.0, 5.0));
    EXPECT_FALSE(coordXY_t(1.0, 5.0) < coordXY_t(1.0, 5.0));
    EXPECT_LT(coordXYZ_t(1.0, 2.0, 3.0), coordXYZ_t(1.0, 2.0, 4.0));
    EXPECT_LT(coordXYZ_t(1.0, 2.0, 9.0), coordXYZ_t(1.0, 3.0, 0.0));
    // Longitude is stored first, so it decides before the latitude.
    EXPECT_LT(coordLL_t::fromLonLat(0.1, 0.9), coordLL_t::fromLonLat(0.2, 0.0));
    EXPECT_LT(coordLLE_t::fromLonLatE(0.1, 0.2, 0.0), coordLLE_t::fromLonLatE(0.1, 0.2, 1.0));
    // The tags differ but do not count, so 3.0 against 4.0 in the last component decides.
    EXPECT_LT(coordUVW_t::fromXYZ(1.0, 2.0, 3.0), coordUVW_t::fromLonLatE(1.0, 2.0, 4.0));
}

TEST(CoordOrder, NaNIsUnequalEvenToItself)
{
    // Under IEEE 754 NaN is unequal to itself, and comparing by component passes this on: one NaN
    // is enough, whether in the first place here or the last one below.
    const coordXY_t withNaN(NaN, 1.0);
    EXPECT_NE(withNaN, withNaN);
    EXPECT_FALSE(withNaN == withNaN);
    const coordLLE_t lle = coordLLE_t::fromLonLatE(0.0, 0.0, NaN);
    EXPECT_NE(lle, lle);
}

} // namespace
