/*
 * Tests great-circle range and bearing, the point reached from a range and bearing, 3D rotations,
 * and polygon area and centroid. Angles are in radians, and ranges share the unit of
 * GreatCircleRadius. Range and bearing are compared with a second calculation made here from unit
 * vectors. Targets are checked by measuring back to them, and rotations by undoing them.
 */
#include "devicelink/helpers/planegeometry.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace quelt_common_qt;

namespace
{

constexpr double Pi = 3.14159265358979323846;

struct vec_t {
    double x, y, z;
};

// The x axis points to latitude 0, longitude 0 and the z axis to the north pole, so latitude pi/2
// gives (0, 0, 1).
vec_t unitVector(double lat, double lon)
{
    return {std::cos(lat) * std::cos(lon), std::cos(lat) * std::sin(lon), std::sin(lat)};
}

vec_t cross(const vec_t &a, const vec_t &b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

double dot(const vec_t &a, const vec_t &b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

double norm(const vec_t &a)
{
    return std::sqrt(dot(a, a));
}

// The same quantities from the points' unit vectors: the angle between
// them, and the direction of the second point in the first point's local
// east/north plane.
double vectorRange(double lat1, double lon1, double lat2, double lon2)
{
    const vec_t a = unitVector(lat1, lon1);
    const vec_t b = unitVector(lat2, lon2);
    // atan2 of sine and cosine stays accurate for tiny angles, where acos of the dot product loses
    // digits. The pair that lies about 1e-7 rad apart depends on this.
    return std::atan2(norm(cross(a, b)), dot(a, b)) * GreatCircleRadius;
}

double vectorBearing(double lat1, double lon1, double lat2, double lon2)
{
    const vec_t a = unitVector(lat1, lon1);
    const vec_t b = unitVector(lat2, lon2);
    // East and north are unit tangents at the first point. Projecting b on them drops its part
    // along the local vertical, and the length left over doesn't affect atan2.
    const vec_t east = {-std::sin(lon1), std::cos(lon1), 0.0};
    const vec_t north = {-std::sin(lat1) * std::cos(lon1), -std::sin(lat1) * std::sin(lon1), std::cos(lat1)};
    // East comes first, so the angle runs clockwise from north: a target due east gives
    // atan2(positive, 0) = pi/2.
    const double bearing = std::atan2(dot(b, east), dot(b, north));
    (void)a;
    // atan2 returns -pi to pi, so western bearings come out negative; due west moves from -pi/2 to
    // 3*pi/2.
    return bearing < 0 ? bearing + 2 * Pi : bearing;
}

struct pointPair_t {
    double lat1, lon1, lat2, lon2;
};

const pointPair_t Pairs[] = {
    {0, 0, 0, Pi / 2},     {0, 0, 0, 0.1},        {0, 0, 0.1, 0},
    {0, 0, -0.1, 0},       {0, 0.1, 0, 0},        {-0.64, 3.05, -0.62, -3.10}, // across the antimeridian
    {0.9, -1.2, 0.7, 2.4}, {-1.2, 0.3, 1.1, 0.2}, {0.5, 0.5, 0.5000001, 0.5000002},
};

} // namespace

TEST(PlaneGeometry, RangeAndBearingAgreeWithVectorMath)
{
    for (const auto &p : Pairs) {
        const double range = calcRange(p.lat1, p.lon1, p.lat2, p.lon2);
        // The tolerance grows with the range but never drops below 1e-6, which keeps very short
        // ranges from needing an impossible match.
        EXPECT_NEAR(range, vectorRange(p.lat1, p.lon1, p.lat2, p.lon2), 1e-6 * std::max(1.0, range));
        const double bearing = calcBearing(p.lat1, p.lon1, p.lat2, p.lon2);
        EXPECT_GE(bearing, 0.0);
        EXPECT_LT(bearing, 2 * Pi);
        // The difference isn't wrapped, so a new pair shouldn't bear almost due north, where
        // rounding can put one value near 0 and the other near 2 pi.
        EXPECT_NEAR(bearing, vectorBearing(p.lat1, p.lon1, p.lat2, p.lon2), 1e-6);

        const position_t from(p.lat1, p.lon1), to(p.lat2, p.lon2);
        // Exact equality is meant: the position_t overloads must give the same numbers as the
        // plain ones.
        EXPECT_EQ(calcRange(from, to), range);
        EXPECT_EQ(calcBearing(from, to), bearing);
    }
    EXPECT_DOUBLE_EQ(calcRange(0, 0, 0, Pi / 2), GreatCircleRadius * Pi / 2);
    EXPECT_DOUBLE_EQ(calcBearing(0, 0, 0, 0.1), Pi / 2);
    EXPECT_EQ(calcRange(0.3, 0.4, 0.3, 0.4), 0.0);
    // Two equal points have no direction, and the bearing is then defined as 0.
    EXPECT_EQ(calcBearing(0.3, 0.4, 0.3, 0.4), 0.0);
}

TEST(PlaneGeometry, TargetFromRangeAndBearingReturnsToTheTarget)
{
    const struct {
        double lat, lon, range, bearing;
    } cases[] = {{0.1, 0.2, 1000.0, 0.3}, {-0.7, 2.9, 250000.0, 4.0}, {0.8, -1.0, 5.0e6, 1.2}};
    for (const auto &c : cases) {
        double lat = 0, lon = 0;
        targetFromRB(c.lat, c.lon, c.range, c.bearing, lat, lon);
        EXPECT_NEAR(calcRange(c.lat, c.lon, lat, lon), c.range, 1e-6 * c.range);
        EXPECT_NEAR(calcBearing(c.lat, c.lon, lat, lon), c.bearing, 1e-9);
    }
    double lat = 0, lon = 0;
    targetFromRB(0.4, 0.5, 0.0, 1.0, lat, lon);
    // Range 0 must hand back the start exactly, without rounding from the trigonometry.
    EXPECT_EQ(lat, 0.4);
    EXPECT_EQ(lon, 0.5);
}

TEST(PlaneGeometry, TargetAcrossTheAntimeridianStaysValid)
{
    const double range = 0.1 * GreatCircleRadius; // 0.1 rad along the equator
    double lat = 0, lon = 0;
    // Due east on the equator the angle simply adds to the longitude: 3.1 + 0.1 = 3.2, which is
    // past pi.
    targetFromRB(0.0, 3.1, range, Pi / 2, lat, lon);
    EXPECT_NEAR(lon, 3.2, 1e-12); // the double form does not wrap
    EXPECT_NEAR(lat, 0.0, 1e-12);

    const position_t target = targetFromRB(position_t(0.0, 3.1), range, Pi / 2);
    EXPECT_TRUE(target.latitudeValid);
    EXPECT_TRUE(target.longitudeValid);
    // The position_t form wraps into the range above -pi up to pi: 3.2 - 2 pi is about -3.083.
    EXPECT_NEAR(target.longitude, 3.2 - 2 * Pi, 1e-12);
    EXPECT_GT(target.longitude, -Pi);
    EXPECT_LE(target.longitude, Pi);

    // Westwards over the antimeridian comes back to the positive side.
    const position_t west = targetFromRB(position_t(0.0, -3.1), range, 3 * Pi / 2);
    EXPECT_TRUE(west.longitudeValid);
    EXPECT_NEAR(west.longitude, 2 * Pi - 3.2, 1e-12);

    // Range 0 gives the start point as it is.
    const position_t start(0.2, 0.3);
    EXPECT_EQ(targetFromRB(start, 0.0, 1.0), start);
}

TEST(PlaneGeometry, RotationsAndTheirInverse)
{
    const xyz_t v(1.0, 2.0, 3.0);
    // The senses differ: positive angles turn y towards z and z towards x, but x towards minus y.
    EXPECT_TRUE(rotateX(xyz_t(0, 1, 0), Pi / 2).fuzzyEqual(xyz_t(0, 0, 1), 1e-12));
    EXPECT_TRUE(rotateY(xyz_t(0, 0, 1), Pi / 2).fuzzyEqual(xyz_t(1, 0, 0), 1e-12));
    EXPECT_TRUE(rotateZ(xyz_t(1, 0, 0), Pi / 2).fuzzyEqual(xyz_t(0, -1, 0), 1e-12));

    const double angles[][3] = {{0.1, 0.2, 0.3}, {-1.0, 2.5, 0.7}, {Pi, -Pi / 3, 4.0}};
    for (const auto &a : angles) {
        const xyz_t forward = rotate(v, a[0], a[1], a[2], true);
        // The forward order is y, then x, then z, although the angles are passed as x, y, z.
        // Rotations don't commute, so the order matters.
        EXPECT_TRUE(forward.fuzzyEqual(rotateZ(rotateX(rotateY(v, a[1]), a[0]), a[2]), 1e-12));
        // A rotation keeps the length: 1 + 4 + 9 = 14.
        EXPECT_NEAR(std::sqrt(forward.x * forward.x + forward.y * forward.y + forward.z * forward.z),
                    std::sqrt(14.0), 1e-12);
        // The inverse takes the same angles, not negated ones; the flag alone reverses the
        // rotation.
        EXPECT_TRUE(rotate(forward, a[0], a[1], a[2], false).fuzzyEqual(v, 1e-12));
    }
}

TEST(PlaneGeometry, VectorComparison)
{
    const xyz_t v(1.0, 2.0, 3.0);
    EXPECT_EQ(v, xyz_t(1.0, 2.0, 3.0));
    EXPECT_NE(v, xyz_t(1.0, 2.0, 3.0000001));
    EXPECT_TRUE(v.fuzzyEqual(xyz_t(1.0, 2.0, 3.0000001), 1e-6));
    // The y values differ by exactly 0.5, which binary floating point holds without rounding, so
    // this hits the limit itself.
    EXPECT_FALSE(v.fuzzyEqual(xyz_t(1.0, 2.5, 3.0), 0.5)); // strictly smaller
}

TEST(PlaneGeometry, PolygonAreaAndCentroid)
{
    const QVector<QPointF> counterClockwise = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}};
    QVector<QPointF> clockwise(counterClockwise.rbegin(), counterClockwise.rend());

    // With true the sign shows the direction, positive for counterclockwise; with false only the
    // size is returned.
    EXPECT_DOUBLE_EQ(calcPolygonArea(counterClockwise, true), 1.0);
    EXPECT_DOUBLE_EQ(calcPolygonArea(clockwise, true), -1.0);
    EXPECT_DOUBLE_EQ(calcPolygonArea(clockwise, false), 1.0);
    for (const auto &ring : {counterClockwise, clockwise}) {
        const QPointF c = calcCentroid(ring);
        EXPECT_DOUBLE_EQ(c.x(), 0.5);
        EXPECT_DOUBLE_EQ(c.y(), 0.5);
    }
    // Open ring: the same square without the closing point.
    EXPECT_DOUBLE_EQ(calcPolygonArea(counterClockwise.mid(0, 4), true), 1.0);

    const QVector<QPointF> triangle = {{0, 0}, {4, 0}, {0, 3}};
    // Half of 4 * 3 is 6, and the centroid is the mean of the corners: (0 + 4 + 0) / 3 and (0 + 0
    // + 3) / 3.
    EXPECT_DOUBLE_EQ(calcPolygonArea(triangle, true), 6.0);
    const QPointF c = calcCentroid(triangle);
    EXPECT_DOUBLE_EQ(c.x(), 4.0 / 3.0);
    EXPECT_DOUBLE_EQ(c.y(), 1.0);

    const QVector<QPointF> line = {{0, 0}, {1, 1}, {2, 2}};
    EXPECT_EQ(calcPolygonArea(line, true), 0.0);
    // Points on a line enclose no area, so an area-weighted centroid would divide by zero; the
    // expected result equals the mean of the points.
    EXPECT_EQ(calcCentroid(line), QPointF(1, 1));

    const QVector<QPointF> two = {{0, 0}, {1, 1}};
    EXPECT_EQ(calcPolygonArea(two, true), 0.0);
    // Fewer than three points give the origin, not the midpoint (0.5, 0.5).
    EXPECT_EQ(calcCentroid(two), QPointF(0, 0));
}
