/*
 * Checks the planar helpers: clipping a segment to a rectangle, measuring distance and azimuth
 * between two points, and finding the end point from a start, a distance and an azimuth. Clipping
 * and measuring run over tables of named cases, one test per row. The measuring test also feeds
 * its result into calcEndCoord, so the two functions are held to the same convention: radians,
 * clockwise from north, with north along positive y.
 */
#include "base/math/planargeometry.h"

#include "base/math/tests/casename.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace zorvcommon::math;

namespace
{

constexpr double pi = 3.14159265358979323846;

// The order of the two ends matters, as clipping keeps the direction of the segment.
struct Segment {
    double x0, y0, x1, y1;
};

struct ClipCase {
    const char *name;
    Segment in;
    bool visible;
    Segment out; // unchanged input when not visible

    // Google Test prints a parameter through this operator, so a failure shows the case's name.
    friend std::ostream &operator<<(std::ostream &os, const ClipCase &c) { return os << c.name; }
};

// Region [0, 10] x [0, 10] throughout.
const ClipCase clipCases[] = {
    {"crosses both x edges", {-5, 5, 15, 5}, true, {0, 5, 10, 5}},
    {"crosses both x edges backwards", {15, 5, -5, 5}, true, {10, 5, 0, 5}},
    {"inside stays", {1, 2, 3, 4}, true, {1, 2, 3, 4}},
    {"on the bounds stays", {0, 0, 10, 10}, true, {0, 0, 10, 10}},
    {"start outside below", {5, -10, 5, 5}, true, {5, 0, 5, 5}},
    {"diagonal through corners", {-5, -5, 15, 15}, true, {0, 0, 10, 10}},
    {"end outside above right", {5, 5, 15, 20}, true, {5, 5, 5 + 10.0 / 3, 10}},
    {"wholly left", {-5, 1, -1, 9}, false, {-5, 1, -1, 9}},
    {"horizontal above", {-5, 11, 15, 11}, false, {-5, 11, 15, 11}},
    {"vertical right", {12, -5, 12, 15}, false, {12, -5, 12, 15}},
    {"diagonal missing the corner", {-5, 8, 5, 18}, false, {-5, 8, 5, 18}},
    // A segment of no length is never reported, even inside the region.
    {"point inside", {5, 5, 5, 5}, false, {5, 5, 5, 5}},
};

class ClipTest : public ::testing::TestWithParam<ClipCase>
{
};

} // namespace

TEST_P(ClipTest, ClipsToRegion)
{
    const ClipCase &c = GetParam();
    Segment s = c.in;
    // The ends are changed in place, so s holds the result afterwards. In "end outside above
    // right" the slope is 15 / 10 = 1.5, so y = 10 is reached at x = 5 + 5 / 1.5, about 8.33. That
    // comes before x = 10, so the upper y bound decides.
    EXPECT_EQ(c.visible, clipLineToRegion(0, 10, 0, 10, s.x0, s.y0, s.x1, s.y1));
    // For a segment that is not visible the expected output equals the input, so these lines also
    // check that a rejected segment is left alone.
    EXPECT_NEAR(c.out.x0, s.x0, 1e-12);
    EXPECT_NEAR(c.out.y0, s.y0, 1e-12);
    EXPECT_NEAR(c.out.x1, s.x1, 1e-12);
    EXPECT_NEAR(c.out.y1, s.y1, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Segments, ClipTest, ::testing::ValuesIn(clipCases),
                         zorvcommon_math_test::CaseName());

namespace
{

struct DistanceAzimuthCase {
    const char *name;
    double x0, y0, x1, y1;
    double distance, azimuth;

    friend std::ostream &operator<<(std::ostream &os, const DistanceAzimuthCase &c) { return os << c.name; }
};

// The azimuth is atan2(dx, dy) brought into one full circle: "north-west" moves by (-3, 3), which
// is 315 degrees or 7 * pi / 4. The dead zone gives 0 for both results when both axes move less
// than 0.001; with 0.0011 on one axis the distance is measured normally.
const DistanceAzimuthCase distanceAzimuthCases[] = {
    {"north", 0, 0, 0, 10, 10, 0},
    {"east", 0, 0, 10, 0, 10, pi / 2},
    {"south", 0, 0, 0, -10, 10, pi},
    {"west", 0, 0, -10, 0, 10, 3 * pi / 2},
    {"north-west", 1, 1, -2, 4, std::sqrt(18.0), 7 * pi / 4},
    {"offset start", 100, 200, 103, 204, 5, std::atan2(3.0, 4.0)},
    {"inside the dead zone", 0, 0, 0.0005, 0.0009, 0, 0},
    {"dead zone edge on one axis only", 0, 0, 0.001, 0.0011, std::hypot(0.001, 0.0011),
     pi / 2 - std::atan2(0.0011, 0.001)},
};

class DistanceAzimuthTest : public ::testing::TestWithParam<DistanceAzimuthCase>
{
};

} // namespace

TEST_P(DistanceAzimuthTest, MeasuresClockwiseFromNorth)
{
    const DistanceAzimuthCase &c = GetParam();
    // Neither value is a valid result, so the dead zone cases pass only if zeros are really
    // written.
    double distance = -1, azimuth = -1;
    calcDistanceAzimuth(c.x0, c.y0, c.x1, c.y1, distance, azimuth);
    EXPECT_NEAR(c.distance, distance, 1e-12);
    EXPECT_NEAR(c.azimuth, azimuth, 1e-12);
    EXPECT_GE(azimuth, 0);
    EXPECT_LT(azimuth, 2 * pi);

    // Going the measured way from the start comes back to the end point.
    if (distance > 0) {
        // Skipped for distance 0, because inside the dead zone the end point differs from the
        // start and cannot be recovered.
        double x1 = 0, y1 = 0;
        calcEndCoord(c.x0, c.y0, distance, azimuth, x1, y1);
        EXPECT_NEAR(c.x1, x1, 1e-9);
        EXPECT_NEAR(c.y1, y1, 1e-9);
    }
}

INSTANTIATE_TEST_SUITE_P(Points, DistanceAzimuthTest, ::testing::ValuesIn(distanceAzimuthCases),
                         zorvcommon_math_test::CaseName());

TEST(PlanarGeometry, AzimuthJustWestOfNorthStaysBelowFullCircle)
{
    double distance = 0, azimuth = 0;
    // pi/2 - atan2 is a hair below 0 here; adding 2*pi rounds to 2*pi itself.
    calcDistanceAzimuth(0, 0, -1e-13, 1000, distance, azimuth);
    // Compared without a tolerance, since a result of exactly 2*pi would already be outside the
    // half-open range.
    EXPECT_LT(azimuth, 2 * pi);
    EXPECT_GE(azimuth, 0);
}

TEST(PlanarGeometry, EndCoord)
{
    double x = 0, y = 0;
    // Due east. The cosine of the rounded pi / 2 is not exactly 0, hence the tolerance on y.
    calcEndCoord(0, 0, 10, pi / 2, x, y);
    EXPECT_NEAR(10, x, 1e-12);
    EXPECT_NEAR(0, y, 1e-12);

    calcEndCoord(5, 6, 2, pi, x, y);
    EXPECT_NEAR(5, x, 1e-12);
    EXPECT_NEAR(4, y, 1e-12);

    // One millimetre or less, or a negative distance, stays at the start.
    for (const double distance : {0.001, 0.0, -50.0}) {
        // On the first pass x and y still hold (5, 4) from the call above, so y = 6 shows that the
        // start point is written out.
        calcEndCoord(5, 6, distance, 1.0, x, y);
        EXPECT_EQ(5, x) << distance;
        EXPECT_EQ(6, y) << distance;
    }
}
