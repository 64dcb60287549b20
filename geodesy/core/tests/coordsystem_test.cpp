/*
 * Exercises coordinate systems against a fake math plug-in whose results can be worked out by
 * hand. Helpers build systems from a datum id and a zone id; the tests take a standard position to
 * a system's own coordinates and back, directly, through typed views and through convert(), and
 * then run traverse and inverse on the plane and along geodetic lines. Errors are read from the
 * handle after a failing call, or from the optional string of convert(). Outputs are checked after
 * failures too, because some calls blank them and others leave them alone.
 */
#include "geodesy/core/coordsystem.h"

#include "geodesy/config/coordsystemconfig.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>

using namespace zorvgeodesy;

namespace
{

// The fake plug-in's plate projection: x = R·lon + 500000, y = R·lat.
constexpr double R = 6378137.0;
// Longitude 0 lands on x = 500000, so the grid point (FalseEasting, 0) is longitude 0, latitude 0.
constexpr double FalseEasting = 500000.0;
constexpr double Pi = 3.141592653589793;

// Systems from a configuration, as the geodesy store makes them.
class configuredSystem_t : public coordSystem_t
{
public:
    configuredSystem_t(const std::string &datumId, const std::string &zoneId)
        : coordSystem_t(makeConfig(datumId, zoneId))
    {
    }

private:
    // Static because it runs while the base class is still being constructed, when member
    // functions of this object must not be called yet.
    static coordSystemConfig_t makeConfig(const std::string &datumId, const std::string &zoneId)
    {
        coordSystemConfig_t config;
        config.setName(datumId + ", " + zoneId);
        config.setDatumId(datumId);
        config.setZoneId(zoneId);
        return config;
    }
};

coordSystem_t wgsGeographic()
{
    // Slicing to coordSystem_t loses nothing: the derived class has no data of its own, and copied
    // handles share one implementation.
    return configuredSystem_t("wgs84", "lonlat");
}

coordSystem_t shiftedGeographic()
{
    return configuredSystem_t("shifted", "lonlat");
}

coordSystem_t wgsPlate()
{
    return configuredSystem_t("wgs84", "plate1");
}

coordSystem_t shiftedPlate()
{
    return configuredSystem_t("shifted", "plate1");
}

// Angles are in radians. On the "shifted" datum this position reads 0.101, 0.2, 40.0: the fake
// shift adds 0.001 to the longitude and 10 to the height.
const coordLLE_t somewhere = coordLLE_t::fromLonLatE(0.1, 0.2, 30.0);

// The type is checked as well as the components, since a geographic value read as coordXYZ_t also
// comes out missing.
void expectAllMissing(const coordUVW_t &value)
{
    EXPECT_EQ(value.type(), coordUVW_t::TYPE_XYZ);
    EXPECT_EQ(coordXYZ_t(value), coordXYZ_t());
}

// ---- the handle itself

TEST(CoordSystem, DefaultHandleFailsWithTheBaseTexts)
{
    const coordSystem_t system;
    // True even for an unconfigured handle, so isLL() does not tell whether the system can be
    // used; isValid() does.
    EXPECT_TRUE(system.isLL());
    EXPECT_FALSE(system.isValid());
    EXPECT_EQ(system.errorString(), "coord system not configured");
    EXPECT_EQ(system.coordSystemId(), coordSystemIdentifier_t());

    coordLLE_t out;
    EXPECT_FALSE(system.toWGS84(somewhere, out));
    EXPECT_EQ(system.errorString(), "toWGS84 is unimplemented");
    coordUVW_t own;
    EXPECT_FALSE(system.fromStandard(somewhere, own));
    // The text names fromWGS84 because fromStandard() begins with the datum shift, and that step
    // already fails here.
    EXPECT_EQ(system.errorString(), "fromWGS84 is unimplemented");
    expectAllMissing(own);
    zone_t::factors_t factors;
    EXPECT_FALSE(system.factors(coordLL_t::fromLonLat(0.1, 0.2), factors));
    EXPECT_EQ(system.errorString(), "factors is unimplemented");
}

TEST(CoordSystem, IdentityAndSharedState)
{
    const coordSystem_t first = wgsPlate();
    const coordSystem_t copy(first);
    coordSystem_t assigned;
    // Handles compare by the implementation object they share, not by their ids.
    EXPECT_NE(assigned, first);
    assigned = first;
    EXPECT_EQ(copy, first);
    EXPECT_EQ(assigned, first);
    // Same configuration, another implementation object.
    EXPECT_NE(wgsPlate(), first);

    // An error met through one handle shows through every other.
    coordUVW_t out;
    // Latitude 2.0 lies beyond pi/2, about 1.571, which makes the input invalid.
    EXPECT_FALSE(copy.fromStandard(coordLLE_t::fromLonLatE(0.0, 2.0, 0.0), out));
    EXPECT_EQ(first.errorString(), "Invalid LLE input coordinates");
    EXPECT_EQ(assigned.errorString(), "Invalid LLE input coordinates");
}

TEST(CoordSystem, ConfiguredSystemReportsItsConfiguration)
{
    const coordSystem_t system = shiftedPlate();
    EXPECT_TRUE(system.isValid());
    EXPECT_FALSE(system.isLL());
    EXPECT_EQ(system.name(), "shifted, plate1");
    EXPECT_EQ(system.errorString(), "");
    // The configuration was given no date, so the identifier carries -1.0, the value for "no
    // date".
    EXPECT_EQ(system.coordSystemId(), coordSystemIdentifier_t("shifted", "plate1", -1.0));
    EXPECT_TRUE(wgsGeographic().isLL());

    // Made from a configuration yet invalid: no identifier.
    const coordSystem_t unknown = configuredSystem_t("mars", "lonlat");
    EXPECT_FALSE(unknown.isValid());
    EXPECT_EQ(unknown.errorString(), "fake: unknown datum mars");
    EXPECT_EQ(unknown.coordSystemId(), coordSystemIdentifier_t());
    EXPECT_EQ(unknown.config().datumId(), "mars");
}

TEST(CoordSystem, TwoComponentDatumShiftDropsTheHeight)
{
    const coordSystem_t system = shiftedGeographic();
    coordLL_t out;
    EXPECT_TRUE(system.fromWGS84(coordLL_t::fromLonLat(0.1, 0.2), out));
    EXPECT_DOUBLE_EQ(out.longitude(), 0.101);
    EXPECT_EQ(out.latitude(), 0.2);
    // Input and output are the same object here, so the result must not be written before the
    // input has been read.
    EXPECT_TRUE(system.toWGS84(out, out));
    EXPECT_DOUBLE_EQ(out.longitude(), 0.1);

    // The output starts missing and is copied out whatever the result.
    coordLL_t failed = coordLL_t::fromLonLat(1.0, 1.0);
    EXPECT_FALSE(system.toWGS84(coordLL_t(), failed));
    EXPECT_EQ(failed, coordLL_t());
}

TEST(CoordSystem, FactorsFillInTheirOrder)
{
    zone_t::factors_t factors;
    ASSERT_TRUE(wgsPlate().factors(coordLL_t::fromLonLat(0.0, Pi / 3.0), factors));
    // The expected values differ, so swapped factors would fail. 2.0 agrees with 1 / cos(pi/3),
    // the east-west stretch of a projection with x = R·lon.
    EXPECT_NEAR(factors.firstFactor, 2.0, 1e-12);
    EXPECT_EQ(factors.secondFactor, 0.5);
}

// ---- standard coordinates

TEST(CoordSystemStandard, FromStandardByKindOfSystem)
{
    coordUVW_t out;
    ASSERT_TRUE(wgsGeographic().fromStandard(somewhere, out));
    // WGS84 without a projection changes no number, so the comparison can be exact.
    EXPECT_EQ(out, coordUVW_t(somewhere));

    ASSERT_TRUE(shiftedGeographic().fromStandard(somewhere, out));
    EXPECT_EQ(out.type(), coordUVW_t::TYPE_LLE);
    EXPECT_DOUBLE_EQ(coordLLE_t(out).longitude(), 0.101);
    EXPECT_EQ(coordLLE_t(out).elevation(), 40.0);

    ASSERT_TRUE(shiftedPlate().fromStandard(somewhere, out));
    EXPECT_EQ(out.type(), coordUVW_t::TYPE_XYZ);
    const coordXYZ_t grid(out);
    // The datum shift comes before the projection: longitude 0.1 becomes 0.101, and x = 6378137 ×
    // 0.101 + 500000 = 1144191.837. Without the shift x would be 1137813.7.
    EXPECT_DOUBLE_EQ(grid.x(), R * 0.101 + FalseEasting);
    EXPECT_DOUBLE_EQ(grid.y(), R * 0.2);
    EXPECT_EQ(grid.z(), 40.0); // the height on the system's datum
}

TEST(CoordSystemStandard, FromStandardFailures)
{
    const coordSystem_t plate = wgsPlate();
    // Filled with a geographic value first, so the checks below prove that the failing call
    // changed both the type and the numbers.
    coordUVW_t out = coordUVW_t::fromLonLatE(0.1, 0.1, 0.1);
    EXPECT_FALSE(plate.fromStandard(coordLLE_t::fromLonLatE(0.0, 2.0, 0.0), out));
    EXPECT_EQ(plate.errorString(), "Invalid LLE input coordinates");
    expectAllMissing(out);

    out = coordUVW_t::fromLonLatE(0.1, 0.1, 0.1);
    // Latitude 1.45 is below pi/2, so it passes the input check that stopped 2.0 above, and it is
    // the plug-in's projection that turns it down.
    EXPECT_FALSE(plate.fromStandard(coordLLE_t::fromLonLatE(0.0, 1.45, 0.0), out));
    EXPECT_EQ(plate.errorString(), "fake: latitude outside the projection");
    expectAllMissing(out);
}

TEST(CoordSystemStandard, ToStandardRoundTrips)
{
    for (const coordSystem_t &system : {wgsGeographic(), shiftedGeographic(), wgsPlate(), shiftedPlate()}) {
        coordUVW_t own;
        ASSERT_TRUE(system.fromStandard(somewhere, own)) << system.name();
        coordLLE_t back;
        ASSERT_TRUE(system.toStandard(own, back)) << system.name();
        // An angle of 1e-12 is about 6 micrometres on the ground, enough room for rounding in the
        // projection and its inverse.
        EXPECT_NEAR(back.longitude(), somewhere.longitude(), 1e-12) << system.name();
        EXPECT_NEAR(back.latitude(), somewhere.latitude(), 1e-12) << system.name();
        EXPECT_NEAR(back.elevation(), somewhere.elevation(), 1e-9) << system.name();
    }
}

TEST(CoordSystemStandard, ToStandardFailures)
{
    const coordSystem_t plate = wgsPlate();
    coordLLE_t out = somewhere;
    // DBL_MAX marks a missing component, and one is enough to refuse the input, even if it is only
    // the height.
    EXPECT_FALSE(plate.toStandard(coordUVW_t::fromXYZ(1.0, 2.0, DBL_MAX), out));
    EXPECT_EQ(plate.errorString(), "Invalid UVW input coordinates");
    EXPECT_EQ(out, coordLLE_t());

    // Geographic input to a projected system: nothing to invert.
    out = somewhere;
    // The value is complete in its own kind and so passes the input check; read as a grid value it
    // is missing, and the refusal comes from the plug-in.
    EXPECT_FALSE(plate.toStandard(coordUVW_t(somewhere), out));
    EXPECT_EQ(plate.errorString(), "fake: grid value outside the projection");
    EXPECT_EQ(out, coordLLE_t());

    // Grid input to a geographic system reaches the datum shift as missing.
    const coordSystem_t geographic = wgsGeographic();
    EXPECT_FALSE(geographic.toStandard(coordUVW_t::fromXYZ(1.0, 2.0, 3.0), out));
    EXPECT_EQ(geographic.errorString(), "fake: not a position");
}

TEST(CoordSystemStandard, TwoComponentForms)
{
    const coordSystem_t plate = shiftedPlate();
    coordUV_t own;
    ASSERT_TRUE(plate.fromStandard(coordLL_t::fromLonLat(0.1, 0.2), own));
    EXPECT_EQ(own.type(), coordUV_t::TYPE_XY);
    EXPECT_DOUBLE_EQ(coordXY_t(own).x(), R * 0.101 + FalseEasting);

    coordLL_t back;
    ASSERT_TRUE(plate.toStandard(own, back));
    EXPECT_NEAR(back.longitude(), 0.1, 1e-12);
    EXPECT_NEAR(back.latitude(), 0.2, 1e-12);

    // own still holds the grid value from above, so this also shows that the two-component form
    // blanks its output on failure.
    EXPECT_FALSE(plate.fromStandard(coordLL_t(), own));
    EXPECT_EQ(own, coordUV_t());
}

// ---- views

TEST(CoordSystemViews, ProjectedViewGivesGridValues)
{
    // The view settles the kind of the system's own coordinates by type, so callers pass plain
    // grid values instead of tagged ones.
    const coordSystemXY_t view(shiftedPlate());
    coordXYZ_t grid;
    ASSERT_TRUE(view.fromStandard(somewhere, grid));
    EXPECT_DOUBLE_EQ(grid.x(), R * 0.101 + FalseEasting);
    coordXY_t grid2;
    ASSERT_TRUE(view.fromStandard(coordLL_t(somewhere), grid2));
    // Compared exactly: the second call had no height to work with, and x and y must not depend on
    // it.
    EXPECT_EQ(grid2, coordXY_t(grid.x(), grid.y()));

    coordLLE_t back;
    ASSERT_TRUE(view.toStandard(grid, back));
    EXPECT_NEAR(back.longitude(), 0.1, 1e-12);
    coordLL_t back2;
    ASSERT_TRUE(view.toStandard(grid2, back2));
    EXPECT_NEAR(back2.latitude(), 0.2, 1e-12);
}

TEST(CoordSystemViews, ViewOfTheOtherKindSucceedsWithMissingValues)
{
    const coordSystemXY_t gridView(wgsGeographic());
    coordXYZ_t grid(1.0, 2.0, 3.0);
    // True says only that the system converted the position. The result is geographic, the view
    // finds no grid value in it and gives a missing one, so a caller cannot take the return value
    // as proof of usable numbers.
    EXPECT_TRUE(gridView.fromStandard(somewhere, grid));
    EXPECT_EQ(grid, coordXYZ_t());

    const coordSystemLL_t geographicView(wgsPlate());
    coordLLE_t geographic = somewhere;
    EXPECT_TRUE(geographicView.fromStandard(somewhere, geographic));
    EXPECT_EQ(geographic, coordLLE_t());
    coordLL_t ll;
    EXPECT_TRUE(geographicView.fromStandard(coordLL_t(somewhere), ll));
    EXPECT_EQ(ll, coordLL_t());
}

TEST(CoordSystemViews, GeographicViewTagsItsInput)
{
    const coordSystemLL_t view(shiftedGeographic());
    coordLLE_t onDatum;
    ASSERT_TRUE(view.fromStandard(somewhere, onDatum));
    EXPECT_DOUBLE_EQ(onDatum.longitude(), 0.101);
    coordLLE_t back;
    // A plain geographic value goes in without a tag; the view supplies the kind, and the shift is
    // taken off again, 0.101 back to 0.1.
    ASSERT_TRUE(view.toStandard(onDatum, back));
    EXPECT_NEAR(back.longitude(), 0.1, 1e-15);
    coordLL_t back2;
    ASSERT_TRUE(view.toStandard(coordLL_t(onDatum), back2));
    EXPECT_NEAR(back2.longitude(), 0.1, 1e-15);
}

// ---- convert

TEST(Convert, ThroughStandardCoordinates)
{
    coordUVW_t out;
    std::string error;
    // The source first gives standard coordinates, 0.101 and 40.0 becoming 0.1 and 30.0; the
    // target then projects them to x = 637813.7 + 500000 = 1137813.7.
    ASSERT_TRUE(
        convert(shiftedGeographic(), coordUVW_t::fromLonLatE(0.101, 0.2, 40.0), wgsPlate(), out, &error));
    const coordXYZ_t grid(out);
    EXPECT_NEAR(grid.x(), R * 0.1 + FalseEasting, 1e-6);
    EXPECT_NEAR(grid.y(), R * 0.2, 1e-9);
    EXPECT_NEAR(grid.z(), 30.0, 1e-9);
    EXPECT_EQ(error, "");
}

TEST(Convert, FailuresNameTheSystemThatFailed)
{
    const coordSystem_t geographic = wgsGeographic();
    const coordSystem_t plate = wgsPlate();
    coordUVW_t out = coordUVW_t::fromXYZ(7.0, 8.0, 9.0);
    std::string error;

    // The source fails: the generic form leaves its output alone.
    EXPECT_FALSE(convert(geographic, coordUVW_t::fromLonLatE(0.0, 2.0, 0.0), plate, out, &error));
    // The wording shows which half failed: toStandard() of the source speaks of UVW input, while
    // fromStandard() of the target would speak of LLE input.
    EXPECT_EQ(error, "Invalid UVW input coordinates");
    EXPECT_EQ(out, coordUVW_t::fromXYZ(7.0, 8.0, 9.0));

    // The target fails: its text, and a missing output.
    EXPECT_FALSE(convert(geographic, coordUVW_t::fromLonLatE(0.0, 1.45, 0.0), plate, out, &error));
    EXPECT_EQ(error, "fake: latitude outside the projection");
    expectAllMissing(out);

    // Without an error pointer it fails quietly.
    EXPECT_FALSE(convert(geographic, coordUVW_t::fromLonLatE(0.0, 2.0, 0.0), plate, out, nullptr));
    // The error argument may also be left out altogether; an unconfigured source then simply gives
    // false.
    EXPECT_FALSE(convert(coordSystem_t(), coordUVW_t(somewhere), plate, out));
}

TEST(Convert, TypedFormsGiveMissingValuesOnFailure)
{
    const coordSystemLL_t geographic(shiftedGeographic());
    const coordSystemXY_t plate(wgsPlate());
    std::string error;

    coordXYZ_t grid;
    ASSERT_TRUE(convert(geographic, coordLLE_t::fromLonLatE(0.101, 0.2, 40.0), plate, grid, &error));
    EXPECT_NEAR(grid.x(), R * 0.1 + FalseEasting, 1e-6);

    coordLLE_t geo;
    ASSERT_TRUE(convert(plate, grid, geographic, geo, &error));
    EXPECT_NEAR(geo.longitude(), 0.101, 1e-12);
    // The grid holds height 30.0 on WGS84; going back to the shifted datum adds the 10 again.
    EXPECT_NEAR(geo.elevation(), 40.0, 1e-9);

    coordLLE_t sameKind;
    ASSERT_TRUE(convert(geographic, geo, coordSystemLL_t(wgsGeographic()), sameKind, &error));
    EXPECT_NEAR(sameKind.longitude(), 0.1, 1e-12);

    coordXYZ_t gridAgain(1.0, 1.0, 1.0);
    ASSERT_TRUE(convert(plate, grid, coordSystemXY_t(shiftedPlate()), gridAgain, &error));
    // Both systems use the same projection, so only the datum shift moves the point, by R × 0.001
    // = 6378.137 to the east.
    EXPECT_NEAR(gridAgain.x(), grid.x() + R * 0.001, 1e-6);

    gridAgain = coordXYZ_t(1.0, 1.0, 1.0);
    // The source fails on a missing input. Unlike the generic form, which leaves its output alone
    // in this case, the typed form blanks it.
    EXPECT_FALSE(convert(geographic, coordLLE_t(), plate, gridAgain, &error));
    EXPECT_EQ(gridAgain, coordXYZ_t());
    EXPECT_EQ(error, "Invalid UVW input coordinates");

    // A projected target view over a geographic system: converted, but no
    // grid value to give.
    coordXYZ_t wrongKind(1.0, 1.0, 1.0);
    EXPECT_TRUE(convert(geographic, coordLLE_t::fromLonLatE(0.1, 0.2, 0.0), coordSystemXY_t(wgsGeographic()),
                        wrongKind, &error));
    EXPECT_EQ(wrongKind, coordXYZ_t());
}

// ---- traverse and inverse

TEST(PlaneGeometry, WorksWithoutThePlugin)
{
    const coordSystem_t unconfigured;
    coordXYZ_t end;
    // The false flag asks for plane geometry. Azimuths run clockwise from north, so pi/2 is due
    // east: the 10 units go to x alone, and z is carried over from the start.
    ASSERT_TRUE(unconfigured.traverse(coordXYZ_t(100.0, 200.0, 5.0), 10.0, Pi / 2.0, false, end));
    EXPECT_NEAR(end.x(), 110.0, 1e-9);
    EXPECT_NEAR(end.y(), 200.0, 1e-9);
    EXPECT_EQ(end.z(), 5.0);

    // A distance of 0.0005 counts as no movement, so the start comes back exactly; otherwise
    // azimuth 1.0 would add about 0.0004 to x.
    ASSERT_TRUE(unconfigured.traverse(coordXYZ_t(100.0, 200.0, 5.0), 0.0005, 1.0, false, end));
    EXPECT_EQ(end, coordXYZ_t(100.0, 200.0, 5.0));

    // Preset to values that are wrong for the calls below, so an output left unwritten would fail
    // the comparison with 0.
    double distance = -1.0;
    double azimuth = -1.0;
    ASSERT_TRUE(unconfigured.inverse(coordXYZ_t(0.0, 0.0, 0.0), coordXYZ_t(0.0, 10.0, 0.0), false, distance,
                                     azimuth));
    EXPECT_EQ(distance, 10.0);
    EXPECT_EQ(azimuth, 0.0);
    // Points 0.0005 apart count as one point: both results are exactly 0, although the direction
    // between them is east, pi/2.
    ASSERT_TRUE(unconfigured.inverse(coordXYZ_t(0.0, 0.0, 0.0), coordXYZ_t(0.0005, 0.0, 0.0), false, distance,
                                     azimuth));
    EXPECT_EQ(distance, 0.0);
    EXPECT_EQ(azimuth, 0.0);
    ASSERT_TRUE(unconfigured.inverse(coordXYZ_t(0.0, 0.0, 0.0), coordXYZ_t(-10.0, 0.0, 0.0), false, distance,
                                     azimuth));
    // Due west comes out as 3·pi/2, about 4.712, where a bare atan2(-10, 0) gives -pi/2.
    EXPECT_NEAR(azimuth, 3.0 * Pi / 2.0, 1e-12);
}

TEST(PlaneGeometry, MissingComponentsAreRefused)
{
    const coordSystem_t system;
    coordXYZ_t end(1.0, 2.0, 3.0);
    // The missing height alone stops the call, although x and y are complete, and the end keeps
    // its old value.
    EXPECT_FALSE(system.traverse(coordXYZ_t(1.0, 2.0, DBL_MAX), 10.0, 0.0, false, end));
    EXPECT_EQ(system.errorString(), "Invalid starting coordinate");
    EXPECT_EQ(end, coordXYZ_t(1.0, 2.0, 3.0));

    double distance = 0.0;
    double azimuth = 0.0;
    EXPECT_FALSE(
        system.inverse(coordXYZ_t(0.0, 0.0, 0.0), coordXYZ_t(DBL_MAX, 0.0, 0.0), false, distance, azimuth));
    EXPECT_EQ(system.errorString(), "Invalid starting or ending coordinate");
}

TEST(GeodeticLines, GridFormsGoThroughGeographicCoordinates)
{
    const coordSystem_t plate = wgsPlate();
    const coordXYZ_t start(FalseEasting, 0.0, 12.0); // lon 0, lat 0
    coordXYZ_t end;
    // The start is turned into longitude and latitude, the plug-in follows the line there, and the
    // end is projected back. Going 1000 north adds 1000 / R to the latitude, which the projection
    // multiplies by R again.
    ASSERT_TRUE(plate.traverse(start, 1000.0, 0.0, true, end)) << plate.errorString();
    EXPECT_NEAR(end.x(), FalseEasting, 1e-6);
    EXPECT_NEAR(end.y(), 1000.0, 1e-6);
    EXPECT_EQ(end.z(), 0.0); // the plug-in works at height 0

    double distance = 0.0;
    double azimuth = 0.0;
    // A 300-400-500 triangle: this close to the equator the plate is nearly true to scale, so the
    // line agrees with the grid to 1e-6. The azimuth is atan2(east, north), about 0.6435.
    ASSERT_TRUE(plate.inverse(start, coordXYZ_t(FalseEasting + 300.0, 400.0, 0.0), true, distance, azimuth));
    EXPECT_NEAR(distance, 500.0, 1e-6);
    EXPECT_NEAR(azimuth, std::atan2(300.0, 400.0), 1e-9);
}

TEST(GeodeticLines, GridFormFailuresLeaveTheEnd)
{
    const coordSystem_t plate = wgsPlate();
    const coordXYZ_t kept(1.0, 2.0, 3.0);
    const coordXYZ_t start(FalseEasting, 0.0, 0.0);
    // y = 2R corresponds to latitude 2.0, beyond pi/2, so this grid point has no geographic
    // position.
    const coordXYZ_t offTheGrid(FalseEasting, R * 2.0, 0.0);

    coordXYZ_t end = kept;
    EXPECT_FALSE(plate.traverse(offTheGrid, 10.0, 0.0, true, end));
    EXPECT_EQ(plate.errorString(),
              "Failed to convert starting coordinate to a latitutde/longitude coordinate");
    EXPECT_EQ(end, kept);

    // North past the plate's edge: the end point cannot be projected.
    EXPECT_FALSE(plate.traverse(start, R * 1.45, 0.0, true, end));
    EXPECT_EQ(plate.errorString(), "Failed to convert ending coordinate to a latitutde/longitude coordinate");
    EXPECT_EQ(end, kept);

    double distance = 0.0;
    double azimuth = 0.0;
    EXPECT_FALSE(plate.inverse(offTheGrid, start, true, distance, azimuth));
    EXPECT_EQ(plate.errorString(),
              "Failed to convert starting coordinate to a latitutde/longitude coordinate");
    EXPECT_FALSE(plate.inverse(start, offTheGrid, true, distance, azimuth));
    EXPECT_EQ(plate.errorString(), "Failed to convert ending coordinate to a latitutde/longitude coordinate");
}

TEST(GeodeticLines, GeographicFormsGoStraightToThePlugin)
{
    const coordSystem_t geographic = wgsGeographic();
    const coordLLE_t start = coordLLE_t::fromLonLatE(0.0, 0.0, 7.0);
    coordLLE_t end;
    // At latitude 0, going R × 0.01 to the east is 0.01 radian of longitude. The start's height is
    // kept, whereas the grid form above ends at height 0.
    ASSERT_TRUE(geographic.traverse(start, R * 0.01, Pi / 2.0, true, end));
    EXPECT_NEAR(end.longitude(), 0.01, 1e-12);
    EXPECT_EQ(end.elevation(), 7.0);

    // The flag reaches the plug-in unchanged: this one refuses plain lines.
    EXPECT_FALSE(geographic.traverse(start, 1.0, 0.0, false, end));
    EXPECT_EQ(geographic.errorString(), "fake: only geodetic lines");
    double distance = 0.0;
    double azimuth = 0.0;
    EXPECT_FALSE(geographic.inverse(start, end, false, distance, azimuth));
    ASSERT_TRUE(geographic.inverse(start, coordLLE_t::fromLonLatE(0.0, 0.001, 0.0), true, distance, azimuth));
    EXPECT_NEAR(distance, R * 0.001, 1e-6);
}

TEST(GeodeticLines, TaggedFormsFollowTheStart)
{
    const coordSystem_t plate = wgsPlate();

    coordUVW_t end = coordUVW_t::fromXYZ(1.0, 2.0, 3.0);
    // The start's tag picks the form, not the kind of system or the old content of the end: a
    // geographic start on a projected system replaces the grid value in the end by a geographic
    // one.
    ASSERT_TRUE(plate.traverse(coordUVW_t::fromLonLatE(0.0, 0.0, 5.0), R * 0.001, 0.0, true, end));
    EXPECT_EQ(end.type(), coordUVW_t::TYPE_LLE);
    EXPECT_NEAR(coordLLE_t(end).latitude(), 0.001, 1e-12);

    // A grid start that fails before writing leaves a grid end as it was...
    end = coordUVW_t::fromXYZ(1.0, 2.0, 3.0);
    EXPECT_FALSE(plate.traverse(coordUVW_t::fromXYZ(1.0, 2.0, DBL_MAX), 10.0, 0.0, false, end));
    EXPECT_EQ(end, coordUVW_t::fromXYZ(1.0, 2.0, 3.0));
    // ...and a geographic end becomes a missing grid value.
    end = coordUVW_t(somewhere);
    EXPECT_FALSE(plate.traverse(coordUVW_t::fromXYZ(1.0, 2.0, DBL_MAX), 10.0, 0.0, false, end));
    expectAllMissing(end);

    end = coordUVW_t(somewhere);
    // When the call succeeds, the end's former kind does not matter: it now holds a grid value,
    // with x = 100 + 10.
    ASSERT_TRUE(plate.traverse(coordUVW_t::fromXYZ(100.0, 200.0, 5.0), 10.0, Pi / 2.0, false, end));
    EXPECT_NEAR(coordXYZ_t(end).x(), 110.0, 1e-9);

    double distance = 0.0;
    double azimuth = 0.0;
    ASSERT_TRUE(plate.inverse(coordUVW_t::fromXYZ(0.0, 0.0, 0.0), coordUVW_t::fromXYZ(0.0, 10.0, 0.0), false,
                              distance, azimuth));
    EXPECT_EQ(distance, 10.0);
    // Mixed kinds: the end has no value of the start's kind.
    EXPECT_FALSE(
        plate.inverse(coordUVW_t::fromXYZ(0.0, 0.0, 0.0), coordUVW_t(somewhere), false, distance, azimuth));
    EXPECT_EQ(plate.errorString(), "Invalid starting or ending coordinate");
    // With both ends geographic the call takes the geodetic form, even on a projected system: R ×
    // 0.001 = 6378.137.
    ASSERT_TRUE(plate.inverse(coordUVW_t::fromLonLatE(0.0, 0.0, 0.0),
                              coordUVW_t::fromLonLatE(0.0, 0.001, 0.0), true, distance, azimuth));
    EXPECT_NEAR(distance, R * 0.001, 1e-6);
}

} // namespace
