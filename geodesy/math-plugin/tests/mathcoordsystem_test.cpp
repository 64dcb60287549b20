/*
 * Checks mathCoordSystem_t against figures from PROJ's command-line tools and against cases worked
 * out by hand: projection, datum shift, geodesics, scale factors and error texts. The fixture
 * fills a fakeDefinitions_t with datums and zones, and system() configures a fresh coordinate
 * system from two ids and a date. A test that needs a special datum or zone must put it into the
 * maps before it calls system(). The code under test takes radians, so angles given in degrees or
 * arc-seconds are converted first.
 */
#include "geodesy/config/coordsystemconfig.h"
#include "geodesy/config/helmert7config.h"
#include "geodesy/config/htdpconfig.h"
#include "geodesy/config/lccconfig.h"
#include "geodesy/config/standardconfig.h"
#include "geodesy/config/tmconfig.h"
#include "geodesy/math-plugin/mathcoordsystem.h"
#include "geodesy/math-plugin/tests/expected/expectedtables.h"
#include "geodesy/math-plugin/tests/fakedefinitions.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace zorvgeodesy;
using namespace zorvgeodesy::projmath;

namespace
{

constexpr double Pi = 3.141592653589793;
constexpr double Deg = expected::Degree;
using expected::MillimetreAngle;
using expected::utmZoneId;
constexpr double ArcSec = Deg / 3600.0;

// Takes the angles in degrees and stores radians; k is a plain ratio and the false origin is in
// metres.
std::shared_ptr<tmConfig_t> transverseMercator(double lat0, double lon0, double k, double x0, double y0)
{
    auto tm = std::make_shared<tmConfig_t>();
    tm->setOriginLatitude(lat0 * Deg);
    tm->setOriginLongitude(lon0 * Deg);
    tm->setScale(k);
    tm->setFalseEasting(x0);
    tm->setFalseNorthing(y0);
    return tm;
}

// Takes rotations in arc-seconds and stores radians, so 0.15 becomes about 7.27e-7. The scale
// stays in parts per million: -20.489 is passed on unchanged.
std::shared_ptr<helmert7Config_t> helmert(const char *ellipsoid, double tx, double ty, double tz,
                                          double rxSec, double rySec, double rzSec, double ppm)
{
    auto config = std::make_shared<helmert7Config_t>();
    config->setEllipsoidId(ellipsoid);
    config->setTranslation(tx, ty, tz);
    config->setRotation(rxSec * ArcSec, rySec * ArcSec, rzSec * ArcSec);
    config->setScaleFactor(ppm);
    return config;
}

class MathCoordSystem : public ::testing::Test
{
protected:
    // Runs before each test on a new fixture, so entries that one test adds, such as "moving" or
    // "opposite", are not seen by the next.
    void SetUp() override
    {
        auto wgs84 = std::make_shared<standardConfig_t>();
        wgs84->setEllipsoidId("wgs84");
        wgs84->setStandardName("WGS84");
        source->datums["wgs84"] = wgs84;
        source->ellipsoids["airy"] = {6377563.396, 299.3249646};
        source->ellipsoids["intl"] = {6378388.0, 297.0};
        source->datums["osgb36"] = helmert("airy", 446.448, -125.157, 542.06, 0.15, 0.247, 0.842, -20.489);
        source->datums["ed50"] = helmert("intl", -87.0, -98.0, -121.0, 0.0, 0.0, 0.0, 0.0);
        source->zones["bng"] = transverseMercator(49.0, -2.0, 0.9996012717, 400000.0, -100000.0);
        // Central meridians lie 6 degrees apart: zone 1 gives 6 - 183 = -177, zone 31 gives 3 and
        // zone 60 gives 177. Southern zones differ only in the false northing of 10000000 m, which
        // keeps northings south of the equator positive.
        for (unsigned zone = 1; zone <= 60; ++zone) {
            source->zones[utmZoneId(zone, false)] =
                transverseMercator(0.0, zone * 6.0 - 183.0, 0.9996, 500000.0, 0.0);
            source->zones[utmZoneId(zone, true)] =
                transverseMercator(0.0, zone * 6.0 - 183.0, 0.9996, 500000.0, 10000000.0);
        }
    }

    // Returns the object even when it could not be configured, so that a test can look at
    // isValid() and errorString(). The default date of -1 stands for a system without a date.
    std::unique_ptr<mathCoordSystem_t> system(const std::string &datum, const std::string &zone,
                                              double date = -1.0)
    {
        std::unique_ptr<mathCoordSystem_t> cs(new mathCoordSystem_t(source));
        coordSystemConfig_t config;
        config.setDatumId(datum);
        config.setZoneId(zone);
        config.setDate(date);
        cs->configure(config);
        return cs;
    }

    std::shared_ptr<fakeDefinitions_t> source = std::make_shared<fakeDefinitions_t>();
};

} // namespace

TEST_F(MathCoordSystem, UtmAgreesWithPROJsOwnUtmToAMillimetre)
{
    for (const expected::utmRow &row : expected::UtmRows) {
        SCOPED_TRACE(utmZoneId(row.zone, row.south) + " at " + std::to_string(row.lon) + " " +
                     std::to_string(row.lat));
        const auto cs = system("wgs84", utmZoneId(row.zone, row.south));
        ASSERT_TRUE(cs->isValid()) << cs->errorString();

        coordXY_t grid;
        ASSERT_TRUE(cs->fromLL(coordLL_t::fromLonLat(row.lon * Deg, row.lat * Deg), grid))
            << cs->errorString();
        EXPECT_NEAR(grid.x(), row.easting, 0.001);
        EXPECT_NEAR(grid.y(), row.northing, 0.001);

        coordLL_t back;
        // Starts from the grid values of the table, not from the forward result, so opposite
        // errors in the two directions cannot cancel out.
        ASSERT_TRUE(cs->toLL(coordXY_t(row.easting, row.northing), back)) << cs->errorString();
        // A millimetre spans a larger longitude angle away from the equator: at latitude 60 the
        // cosine is 0.5 and the bound doubles.
        EXPECT_NEAR(back.longitude(), row.lon * Deg, MillimetreAngle / std::cos(row.lat * Deg));
        EXPECT_NEAR(back.latitude(), row.lat * Deg, MillimetreAngle);
    }
}

TEST_F(MathCoordSystem, ZoneEdgesAtTheDateLineConvertBothWays)
{
    // Zone 1 begins and zone 60 ends at the date line; the inverse projection
    // may land a hair beyond it, which must still give a valid longitude.
    const struct {
        unsigned zone;
        double lon;
    } edges[] = {{1, -180.0}, {1, -174.0}, {60, 174.0}, {60, 180.0}};
    // Both hemispheres and the equator, with 83.5 and -79.5 half a degree inside the limits of UTM
    // at 84 north and 80 south.
    const double latitudes[] = {10.0, 0.0, -10.0, 45.0, -45.0, 83.5, -79.5};
    for (const auto &edge : edges) {
        for (double lat : latitudes) {
            // The equator counts as north, so latitude 0 is tested with false northing 0.
            const bool south = lat < 0.0;
            SCOPED_TRACE(utmZoneId(edge.zone, south) + " at " + std::to_string(edge.lon) + " " +
                         std::to_string(lat));
            const auto cs = system("wgs84", utmZoneId(edge.zone, south));
            ASSERT_TRUE(cs->isValid()) << cs->errorString();
            coordXY_t grid;
            ASSERT_TRUE(cs->fromLL(coordLL_t::fromLonLat(edge.lon * Deg, lat * Deg), grid))
                << cs->errorString();
            coordLL_t back;
            ASSERT_TRUE(cs->toLL(grid, back)) << cs->errorString();
            // Tested apart from the difference below, which would accept a longitude a full turn
            // off.
            ASSERT_TRUE(back.isValid());
            // -180 and 180 degrees are the same meridian.
            const double difference =
                std::remainder(back.longitude() - edge.lon * Deg, 2.0 * 3.14159265358979323846);
            // remainder() takes off whole turns: 180 found for -180 differs by 2π and becomes 0,
            // where a plain subtraction would fail.
            EXPECT_NEAR(difference, 0.0, MillimetreAngle / std::cos(lat * Deg));
            EXPECT_NEAR(back.latitude(), lat * Deg, MillimetreAngle);
        }
    }
    // The grid position from the field report, in zone 1N.
    const auto zone1 = system("wgs84", utmZoneId(1, false));
    coordLL_t back;
    // The easting lies 328928.736 m west of the false easting of 500000. At 10 degrees north that
    // is 3 degrees west of the meridian at -177, so the point is on the date line and its
    // longitude may come back with either sign.
    ASSERT_TRUE(zone1->toLL(coordXY_t(171071.263941, 1106908.854243), back)) << zone1->errorString();
    EXPECT_NEAR(std::fabs(back.longitude()), 180.0 * Deg, MillimetreAngle);
    EXPECT_NEAR(back.latitude(), 10.0 * Deg, MillimetreAngle);
}

TEST_F(MathCoordSystem, HelmertShiftAgreesWithPROJsTowgs84ToAMillimetre)
{
    for (const expected::shiftRow &row : expected::ShiftRows) {
        SCOPED_TRACE(std::string(row.datum) + " at " + std::to_string(row.lon) + " " +
                     std::to_string(row.lat));
        // The zone "lonlat" is in no map and brings no projection, as only the datum shift is
        // tested here. The datum names of the table must be keys set in SetUp().
        const auto cs = system(row.datum, "lonlat");
        ASSERT_TRUE(cs->isValid()) << cs->errorString();

        const coordLLE_t onDatum = coordLLE_t::fromLonLatE(row.lon * Deg, row.lat * Deg, row.h);
        coordLLE_t wgs84;
        ASSERT_TRUE(cs->toWGS84(onDatum, wgs84)) << cs->errorString();
        EXPECT_NEAR(wgs84.longitude(), row.wgsLon * Deg, MillimetreAngle);
        EXPECT_NEAR(wgs84.latitude(), row.wgsLat * Deg, MillimetreAngle);
        EXPECT_NEAR(wgs84.elevation(), row.wgsH, 0.001);

        coordLLE_t back;
        ASSERT_TRUE(
            cs->fromWGS84(coordLLE_t::fromLonLatE(row.wgsLon * Deg, row.wgsLat * Deg, row.wgsH), back))
            << cs->errorString();
        EXPECT_NEAR(back.longitude(), onDatum.longitude(), MillimetreAngle);
        EXPECT_NEAR(back.latitude(), onDatum.latitude(), MillimetreAngle);
        EXPECT_NEAR(back.elevation(), onDatum.elevation(), 0.001);
    }
}

TEST_F(MathCoordSystem, GridOnAHelmertDatumAgreesWithPROJ)
{
    const auto cs = system("osgb36", "bng");
    ASSERT_TRUE(cs->isValid()) << cs->errorString();
    for (const expected::gridRow &row : expected::GridRows) {
        SCOPED_TRACE(std::to_string(row.lon) + " " + std::to_string(row.lat));
        coordLLE_t onDatum;
        // The projection takes positions on the system's own datum, so the WGS84 position must go
        // through the shift before fromLL().
        ASSERT_TRUE(cs->fromWGS84(coordLLE_t::fromLonLatE(row.lon * Deg, row.lat * Deg, row.h), onDatum));
        coordXY_t grid;
        ASSERT_TRUE(cs->fromLL(onDatum, grid)) << cs->errorString();
        EXPECT_NEAR(grid.x(), row.easting, 0.001);
        EXPECT_NEAR(grid.y(), row.northing, 0.001);
    }
}

// The seven parameters carry positions on the datum to WGS84 in the
// position-vector convention; rotations are radians (arc-seconds in the
// files) and the scale is parts per million. On the equator at longitude 0
// the geocentric X axis points straight up, Y east and Z north.
TEST_F(MathCoordSystem, HelmertConventionAndUnits)
{
    const double a = 6378137.0;
    const double f = 1.0 / 298.257223563;
    // Meridian radius of curvature on the equator: a (1 - e²).
    const double meridianRadius = a * (1.0 - f * (2.0 - f));
    struct row {
        const char *what;
        std::shared_ptr<helmert7Config_t> config;
        double eastRad, northRad, up;
    };
    // With one parameter set at a time, each row shows one axis, sign and unit. The rotation signs
    // fix the convention: in the coordinate-frame one, rz would turn the point west and ry north.
    // For ry the point moves about 30.9 m, which along the smaller meridian radius is 1.0067
    // arc-seconds of latitude.
    const row rows[] = {
        {"tx 1 m lifts the point", helmert("wgs84", 1, 0, 0, 0, 0, 0, 0), 0.0, 0.0, 1.0},
        {"ty 1 m moves it east", helmert("wgs84", 0, 1, 0, 0, 0, 0, 0), 1.0 / a, 0.0, 0.0},
        {"scale 1 ppm lifts it by a millionth of the radius", helmert("wgs84", 0, 0, 0, 0, 0, 0, 1), 0.0, 0.0,
         a * 1e-6},
        {"rz +1 arc-second turns it east by 1 arc-second", helmert("wgs84", 0, 0, 0, 0, 0, 1, 0), ArcSec, 0.0,
         0.0},
        {"ry +1 arc-second turns it south", helmert("wgs84", 0, 0, 0, 0, 1, 0, 0), 0.0,
         -ArcSec * a / meridianRadius, 0.0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.what);
        // Replaced for every row before system() is called, so that the new system is configured
        // with this row's parameters.
        source->datums["test"] = r.config;
        const auto cs = system("test", "lonlat");
        ASSERT_TRUE(cs->isValid()) << cs->errorString();
        coordLLE_t out;
        ASSERT_TRUE(cs->toWGS84(coordLLE_t::fromLonLatE(0.0, 0.0, 0.0), out));
        EXPECT_NEAR(out.longitude(), r.eastRad, 1e-12);
        EXPECT_NEAR(out.latitude(), r.northRad, 1e-12);
        // A finite rotation also lifts the point by a·θ²/2, under 0.1 mm here.
        EXPECT_NEAR(out.elevation(), r.up, 1e-4);
    }
}

// Time-dependent datums: parameters at the reference epoch (a decimal year)
// plus their rates per year times the years from the epoch to the system's
// date; a system without a date uses the epoch.
TEST_F(MathCoordSystem, TimeDependentShiftFollowsTheDate)
{
    auto htdp = std::make_shared<htdpConfig_t>();
    htdp->setEllipsoidId("wgs84");
    htdp->setTranslationX(0.5);
    htdp->setTimeDepTranslationX(0.01); // metres per year
    htdp->setEpoch(2010.0);
    source->datums["moving"] = htdp;

    struct row {
        double date;
        double up;
    };
    // At longitude and latitude 0 the X translation is the height. For 2012 it is 0.5 + 2 * 0.01 =
    // 0.52, and for 2000, ten years before the epoch, 0.5 - 10 * 0.01 = 0.4.
    const row rows[] = {
        {-1.0, 0.5},
        {1262304000.0, 0.5},  // 2010-01-01 UTC
        {1325376000.0, 0.52}, // 2012-01-01 UTC
        {946684800.0, 0.4},   // 2000-01-01 UTC, before the epoch
    };
    for (const row &r : rows) {
        const auto cs = system("moving", "lonlat", r.date);
        ASSERT_TRUE(cs->isValid()) << cs->errorString();
        coordLLE_t out;
        ASSERT_TRUE(cs->toWGS84(coordLLE_t::fromLonLatE(0.0, 0.0, 0.0), out));
        // A date wrong by one day would change the height by 0.01 / 365, about 0.000027 m, and
        // fail.
        EXPECT_NEAR(out.elevation(), r.up, 1e-6) << r.date;
        // The way back uses the same date.
        coordLLE_t back;
        ASSERT_TRUE(cs->fromWGS84(out, back));
        EXPECT_NEAR(back.elevation(), 0.0, 1e-6) << r.date;
    }
}

// geod +ellps=WGS84 -f %.10f (direct: lat lon azimuth distance) and
// geod -I +ellps=WGS84 -f %.10f +units=m (inverse: lat1 lon1 lat2 lon2).
TEST_F(MathCoordSystem, GeodesicsAgreeWithPROJsGeod)
{
    const auto cs = system("wgs84", "lonlat");
    ASSERT_TRUE(cs->isValid()) << cs->errorString();
    struct row {
        double lon1, lat1, azimuthDeg, distance, lon2, lat2;
    };
    // The last row runs from 170 to -170 across the date line, so traverse() must bring its
    // longitude back into range: 190 degrees would be a full turn off.
    const row rows[] = {
        {-2.0, 51.0, 45.0, 100000.0, -0.9787622351, 51.6311618194},
        {174.7633, -36.8485, 250.0, 3000000.0, 140.3372478582, -41.2117383571},
        {151.2093, -33.8688, 105.5374112076, 2160508.809, 174.7633, -36.8485},
        {170.0, 10.0, 169.5751166659, 7961454.274, -170.0, -60.0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(std::to_string(r.lon1) + " " + std::to_string(r.lat1));
        const coordLLE_t start = coordLLE_t::fromLonLatE(r.lon1 * Deg, r.lat1 * Deg, 12.0);
        coordLLE_t end;
        ASSERT_TRUE(cs->traverse(start, r.distance, r.azimuthDeg * Deg, true, end)) << cs->errorString();
        EXPECT_NEAR(end.longitude(), r.lon2 * Deg, 2 * MillimetreAngle);
        EXPECT_NEAR(end.latitude(), r.lat2 * Deg, 2 * MillimetreAngle);
        EXPECT_EQ(end.elevation(), 12.0);

        double distance = 0.0, azimuth = 0.0;
        // The end point has height 0 while the start has 12, so the distance must not depend on
        // heights. The flag true asks for the ellipsoid; false gives the sphere of the next test.
        ASSERT_TRUE(cs->inverse(start, coordLLE_t::fromLonLatE(r.lon2 * Deg, r.lat2 * Deg, 0.0), true,
                                distance, azimuth));
        EXPECT_NEAR(distance, r.distance, 0.002);
        EXPECT_NEAR(azimuth, r.azimuthDeg * Deg, 1e-9);
    }
}

TEST_F(MathCoordSystem, PlainLinesAreGreatCirclesOnTheMeanSphere)
{
    const auto cs = system("wgs84", "lonlat");
    const double a = 6378137.0, b = a * (1.0 - 1.0 / 298.257223563);
    // A quarter circle on a sphere of radius (2a + b) / 3, about 6371008.77 m, is about 10007557
    // m.
    const double quarter = Pi / 2.0 * (2.0 * a + b) / 3.0;
    coordLLE_t pole;
    ASSERT_TRUE(cs->traverse(coordLLE_t::fromLonLatE(0.3, 0.0, 0.0), quarter, 0.0, false, pole));
    // Only the latitude is compared, because at the pole every longitude names the same point.
    EXPECT_NEAR(pole.latitude(), Pi / 2.0, 1e-12);

    // West is reported as 3π/2, not -π/2.
    double distance = 0.0, azimuth = 0.0;
    ASSERT_TRUE(cs->inverse(coordLLE_t::fromLonLatE(0.0, 0.0, 0.0),
                            coordLLE_t::fromLonLatE(-Pi / 2.0, 0.0, 0.0), false, distance, azimuth));
    EXPECT_NEAR(distance, quarter, 1e-6);
    EXPECT_NEAR(azimuth, 1.5 * Pi, 1e-12);
}

TEST_F(MathCoordSystem, SystemsThatCannotBeMadeSayWhy)
{
    // Parallels at 30 and -30 give a cone constant of zero, which PROJ refuses for lcc, so the
    // zone is found and the failure comes from making the operation.
    auto opposite = std::make_shared<lccConfig_t>();
    opposite->setOriginLatitude(0.0);
    opposite->setOriginLongitude(0.0);
    opposite->setFalseEasting(0.0);
    opposite->setFalseNorthing(0.0);
    opposite->setSecantLatitude1(30.0 * Deg);
    opposite->setSecantLatitude2(-30.0 * Deg);
    opposite->setLccType(lccConfig_t::TWO_STANDARD_PARALLELS);
    source->zones["opposite"] = opposite;
    source->datums["lost"] = helmert("nowhere", 0, 0, 0, 0, 0, 0, 0);

    struct row {
        const char *datum;
        const char *zone;
        const char *error; // the start of the error text
    };
    const row rows[] = {
        {"atlantis", "lonlat", "no datum atlantis"},
        {"lost", "lonlat", "no ellipsoid nowhere"},
        {"wgs84", "utm_99n", "no zone utm_99n"},
        {"wgs84", "opposite", "PROJ cannot make '+proj=lcc"},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(std::string(r.datum) + "/" + r.zone);
        const auto cs = system(r.datum, r.zone);
        EXPECT_FALSE(cs->isValid());
        // rfind() with position 0 can match only at the beginning, so this is a starts-with test;
        // for the lcc row the end of the text comes from PROJ.
        EXPECT_EQ(cs->errorString().rfind(r.error, 0), 0u) << cs->errorString();
        // Every operation fails with the same reason.
        coordLLE_t out;
        EXPECT_FALSE(cs->toWGS84(coordLLE_t::fromLonLatE(0.0, 0.0, 0.0), out));
        EXPECT_EQ(cs->errorString().rfind(r.error, 0), 0u) << cs->errorString();
        EXPECT_FALSE(out.isValid());
    }
}

TEST_F(MathCoordSystem, GeographicSystemsHaveNoProjection)
{
    // The system itself can be used for datum shifts and geodesics, as other tests show; the calls
    // that need a projection fail.
    const auto cs = system("wgs84", "lonlat");
    coordXY_t grid;
    EXPECT_FALSE(cs->fromLL(coordLL_t::fromLonLat(0.1, 0.2), grid));
    EXPECT_EQ(cs->errorString(), "A geographic coordinate system has no projection");
    double first = 0.0, second = 0.0;
    EXPECT_FALSE(cs->factors(coordLL_t::fromLonLat(0.1, 0.2), first, second));
}

TEST_F(MathCoordSystem, FactorsAreScaleThenConvergence)
{
    const auto cs = system("wgs84", "utm_31n");
    double scale = 0.0, convergence = 0.0;
    ASSERT_TRUE(cs->factors(coordLL_t::fromLonLat(5.0 * Deg, 45.0 * Deg), scale, convergence));
    // The point lies 2 degrees east of the central meridian at 3. Convergence is close to 2 *
    // sin(45°) = 1.414 degrees, and scale has risen from 0.9996 at the meridian. Swapped outputs
    // would fail, as the convergence is about 0.0247 radians.
    EXPECT_NEAR(scale, 0.99990554, 1e-8);
    EXPECT_NEAR(convergence, 1.41450370 * Deg, 1e-9);
}
