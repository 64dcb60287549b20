/*
 * Checks the free functions for geostationary look angles, satellite name order, status texts,
 * coordinate frames and small matrix inversion. The look angles are compared with lookAngles,
 * which works with plain vectors; the other tests use values that can be worked out by hand or
 * properties such as orthonormal axes and a product equal to the identity. The tests share no
 * state and can run in any order.
 */
#include "devicelink/satellites/satgeometry.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

using namespace quelt_common_qt;

namespace
{

constexpr double Rad = M_PI / 180.0;

// Look angles and range of a geostationary satellite by plain vector
// geometry on a spherical earth (radius 6378.16 km, orbit 42164.16 km).
struct lookAngles_t {
    // Angles in radians, azimuth from north through east in 0 to 2 pi.
    double elevation, azimuth, rangeKm;
};

// Subtracts the observer's position from the satellite's and splits the difference into up, east
// and north parts. Arguments are in radians.
lookAngles_t lookAngles(double satLon, double lat, double lon)
{
    const double r = 6378.16, orbit = 42164.16;
    const double obs[3] = {r * std::cos(lat) * std::cos(lon), r * std::cos(lat) * std::sin(lon),
                           r * std::sin(lat)};
    // z is zero because a geostationary satellite stays over the equator.
    const double sat[3] = {orbit * std::cos(satLon), orbit * std::sin(satLon), 0.0};
    double d[3];
    for (int i = 0; i < 3; ++i)
        d[i] = sat[i] - obs[i];
    const double len = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    const double up =
        (d[0] * std::cos(lat) * std::cos(lon) + d[1] * std::cos(lat) * std::sin(lon) + d[2] * std::sin(lat)) /
        len;
    const double east = (-d[0] * std::sin(lon) + d[1] * std::cos(lon)) / len;
    const double north = (-d[0] * std::sin(lat) * std::cos(lon) - d[1] * std::sin(lat) * std::sin(lon) +
                          d[2] * std::cos(lat)) /
                         len;
    double az = std::atan2(east, north);
    if (az < 0)
        az += 2 * M_PI;
    return {std::asin(up), az, len};
}

} // namespace

TEST(SatGeometry, GeostationaryLookAnglesAgreeWithVectorGeometry)
{
    const struct {
        // Covers both hemispheres, with the satellite to the east and to the west of the observer,
        // so each quadrant rule of the azimuth is used.
        double satLon, lat, lon; // degrees
    } cases[] = {
        {30, 45, 0}, {10, 52, -5}, {-98, 30, -90}, {143.5, -33.9, 151.2}, {0, -45, 20}, {-15, 60, 10},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.satLon << " from " << c.lat << "," << c.lon);
        const lookAngles_t expected = lookAngles(c.satLon * Rad, c.lat * Rad, c.lon * Rad);
        EXPECT_NEAR(satelliteElevation(c.satLon * Rad, c.lat * Rad, c.lon * Rad), expected.elevation, 1e-12);
        EXPECT_NEAR(satelliteAzimuth(c.satLon * Rad, c.lat * Rad, c.lon * Rad), expected.azimuth, 1e-12);
        // satelliteRange takes degrees, unlike the two functions above, and returns kilometres;
        // the tolerance is 10 m.
        EXPECT_NEAR(satelliteRange(c.satLon, c.lat, c.lon), expected.rangeKm, 1e-2);
    }
    // By hand: atan(tan 30 / sin 45) is 39.23 degrees, and 180 - 39.23 = 140.77, a satellite in
    // the south-east.
    EXPECT_NEAR(satelliteAzimuth(30 * Rad, 45 * Rad, 0) / Rad, 140.77, 0.01);
}

TEST(SatGeometry, GeostationaryEdgeCases)
{
    // Directly below the satellite.
    EXPECT_EQ(satelliteAzimuth(0.3, 0.0, 0.3), 0.0);
    EXPECT_DOUBLE_EQ(satelliteElevation(0.3, 0.0, 0.3), M_PI / 2);
    // Straight overhead the range is the orbit radius less the earth radius: 42164.16 - 6378.16 =
    // 35786 km.
    EXPECT_NEAR(satelliteRange(17.2, 0, 17.2), 35786.0, 1e-9);
    // An observer longitude written as 355 degrees is the same as -5.
    const double west = satelliteAzimuth(10 * Rad, 40 * Rad, -5 * Rad);
    // The satellite lies 15 degrees east of the observer, so the azimuth must be below pi. With
    // 355 the raw difference is -345 degrees, which must not turn it to the west.
    EXPECT_LT(west, M_PI);
    EXPECT_NEAR(satelliteAzimuth(10 * Rad, 40 * Rad, 355 * Rad), west, 1e-12);
}

TEST(SatGeometry, NameOrder)
{
    // Plain numbers come first by value, then names by letters regardless of case and by number,
    // so G2 precedes G11; the empty name goes last.
    QStringList names = {"QZ1", "", "G11", "E1", "b7", "10", "G2", "-3", "B4", "2"};
    std::sort(names.begin(), names.end(), satNameCompare);
    EXPECT_EQ(names, QStringList({"-3", "2", "10", "B4", "b7", "E1", "G2", "G11", "QZ1", ""}));

    // Equivalent names must compare false both ways. std::sort needs such a strict ordering, and a
    // comparison that returned true for equal names would break it.
    const char *const equalPairs[][2] = {{"5", "5.0"}, {"", ""}, {"G03", "g3"}, {"X", "X"}};
    for (const auto &p : equalPairs) {
        EXPECT_FALSE(satNameCompare(p[0], p[1])) << p[0] << " " << p[1];
        EXPECT_FALSE(satNameCompare(p[1], p[0])) << p[0] << " " << p[1];
    }
}

// A code without a text of its own, such as -1, yields "Unknown".
TEST(SatGeometry, StatusTexts)
{
    EXPECT_EQ(satForecastErrorString(0), "Success");
    EXPECT_EQ(satForecastErrorString(2), "No valid forecast time");
    EXPECT_EQ(satForecastErrorString(4), "Poor DOP environment");
    EXPECT_EQ(satForecastErrorString(-1), "Unknown");
}

TEST(SatGeometry, EcefAndLocalFrame)
{
    double ecef[3], rot[3][3];
    geo2ecef(0, 0, 0, ecef, rot);
    EXPECT_NEAR(ecef[0], 6378137.0, 1e-6);
    EXPECT_NEAR(ecef[1], 0.0, 1e-6);
    // At the pole the longitude has no influence on the position, so the 0.4 is arbitrary.
    geo2ecef(M_PI / 2, 0.4, 0, ecef, rot);
    EXPECT_NEAR(ecef[2], 6356752.314245, 1e-5); // the polar semi-minor axis

    geo2ecef(0.8, -1.9, 250, ecef, rot);
    // The columns are orthonormal and the up column is the ellipsoid normal.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            // Index k runs down the rows, so this multiplies column i by column j. The columns are
            // the north, east and up axes.
            double dot = 0;
            for (int k = 0; k < 3; ++k)
                dot += rot[k][i] * rot[k][j];
            EXPECT_NEAR(dot, i == j ? 1.0 : 0.0, 1e-15);
        }
    double neu[3];
    ecef2neu(ecef, rot, neu);
    // The observer's own position vector points almost along up, so the third component is close
    // to the earth's radius.
    EXPECT_GT(neu[2], 6.3e6);

    const double v[3] = {3, 4, 12};
    double u[3];
    // vectunit returns the length before scaling, here sqrt(9 + 16 + 144) = 13.
    EXPECT_DOUBLE_EQ(vectunit(v, u), 13.0);
    EXPECT_DOUBLE_EQ(vectlen(u), 1.0);
    const double zero[3] = {0, 0, 0};
    // A zero vector has no direction and gives non-finite components, so callers have to rule out
    // zero length or check the result.
    vectunit(zero, u);
    EXPECT_FALSE(std::isfinite(u[0]));
}

TEST(SatGeometry, SymmetricInverse)
{
    double m[9] = {4, 2, 0.6, 2, 5, 1, 0.6, 1, 3};
    // The inversion overwrites its argument, so the product below needs a copy of the input.
    const double original[9] = {4, 2, 0.6, 2, 5, 1, 0.6, 1, 3};
    ASSERT_TRUE(invertPosDefiniteSymmetric(m, 3));
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            double p = 0;
            for (int k = 0; k < 3; ++k)
                p += original[i * 3 + k] * m[k * 3 + j];
            EXPECT_NEAR(p, i == j ? 1.0 : 0.0, 1e-14);
        }

    // The factor replaces the lower triangle: sqrt(4) = 2, then 2 / 2 = 1, then sqrt(5 - 1 * 1) =
    // 2.
    double chol[4] = {4, 2, 2, 5};
    ASSERT_TRUE(findCholesky(chol, 2));
    EXPECT_DOUBLE_EQ(chol[0], 2.0);
    EXPECT_DOUBLE_EQ(chol[2], 1.0);
    EXPECT_DOUBLE_EQ(chol[3], 2.0);
    EXPECT_EQ(chol[1], 2.0) << "the strict upper triangle is left alone";

    // The last pivot is 0, so no inverse exists.
    double singular[9] = {1, 0, 0, 0, 1, 0, 0, 0, 0};
    EXPECT_FALSE(invertPosDefiniteSymmetric(singular, 3));
    // The second pivot would be 1 - 2 * 2 = -3, which has no real square root.
    double indefinite[4] = {1, 2, 2, 1};
    EXPECT_FALSE(findCholesky(indefinite, 2));
}
