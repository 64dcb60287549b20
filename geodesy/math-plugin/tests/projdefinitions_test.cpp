/*
 * Checks the functions that turn datum and zone configurations into definition strings, along with
 * the decimal year and the table of standard datum shifts they rest on. The definition functions
 * return false and put a reason into the error string when a type is not served, a name is unknown
 * or a parameter is not set. They are called directly with an ellipsoid, so no factory or
 * definition store takes part.
 */
#include "geodesy/config/helmert7config.h"
#include "geodesy/config/htdpconfig.h"
#include "geodesy/config/lccconfig.h"
#include "geodesy/config/standardconfig.h"
#include "geodesy/config/tmconfig.h"
#include "geodesy/config/zoneconfig.h"
#include "geodesy/math-plugin/projdefinitions.h"
#include "geodesy/math-plugin/standarddatums.h"

#include <gtest/gtest.h>

using namespace zorvgeodesy;
using namespace zorvgeodesy::projmath;

TEST(ProjDefinitions, DecimalYearIsCountedInUtc)
{
    // The tests run in a time zone far from UTC: a local-time conversion
    // would shift these by half a day.
    struct row {
        double seconds;
        double year;
    };
    // In the third row 183 of 366 days have passed, which is exactly 0.5. The tolerance of 1e-9
    // years is about 0.03 seconds, so the single second in the last row, some 3.2e-8 years, is
    // still seen.
    const row rows[] = {
        {0.0, 1970.0},
        {946684800.0, 2000.0},                           // 2000-01-01 00:00 UTC
        {946684800.0 + 183.0 * 86400.0, 2000.5},         // 2000-07-02, half of a leap year
        {1609459200.0 - 1.0, 2021.0 - 1.0 / 31536000.0}, // last second of 2020 (leap year: 366 days)
    };
    for (const row &r : rows)
        EXPECT_NEAR(decimalYear(r.seconds), r.year, 1e-9) << r.seconds;
}

TEST(ProjDefinitions, StandardNamesAreExact)
{
    helmertShift_t shift;
    EXPECT_TRUE(standardDatumShift("WGS84", shift));
    EXPECT_TRUE(shift.isZero());
    // The shift object is used again, so the NAD27 values must replace the zeros left by WGS84.
    EXPECT_TRUE(standardDatumShift("NAD27", shift));
    EXPECT_EQ(shift.ty, 160.0);
    // Case counts: "wgs84" serves elsewhere as a datum or ellipsoid id, but it is not a standard
    // name.
    EXPECT_FALSE(standardDatumShift("wgs84", shift));

    standardConfig_t unknown;
    unknown.setStandardName("Atlantis");
    std::string definition, error;
    EXPECT_FALSE(datumShiftDefinition(unknown, Wgs84Ellipsoid, -1.0, definition, error));
    EXPECT_EQ(error, "Unknown standard datum name 'Atlantis'");
}

TEST(ProjDefinitions, ZoneParametersThatAreNotSetAreNamed)
{
    tmConfig_t tm;
    tm.setOriginLatitude(0.0);
    tm.setOriginLongitude(0.0);
    tm.setFalseEasting(500000.0);
    tm.setFalseNorthing(0.0);
    std::string definition, error;
    // Latitude, longitude and false northing are zero here and still count as set. Only the scale,
    // which was never given, is named.
    EXPECT_FALSE(projectionDefinition(tm, Wgs84Ellipsoid, definition, error));
    EXPECT_EQ(error, "Zone parameter not set: k");

    tm.setScale(0.9996);
    EXPECT_TRUE(projectionDefinition(tm, Wgs84Ellipsoid, definition, error)) << error;

    // One standard parallel needs the scale, two need the second parallel.
    lccConfig_t lcc;
    lcc.setOriginLatitude(0.5);
    lcc.setOriginLongitude(0.1);
    lcc.setFalseEasting(0.0);
    lcc.setFalseNorthing(0.0);
    lcc.setSecantLatitude1(0.5);
    // The type has not been chosen yet, so this also shows that one standard parallel is the
    // default.
    EXPECT_FALSE(projectionDefinition(lcc, Wgs84Ellipsoid, definition, error));
    EXPECT_EQ(error, "Zone parameter not set: k");
    lcc.setLccType(lccConfig_t::TWO_STANDARD_PARALLELS);
    // The scale is still not set, but after the change of type the missing second parallel is what
    // gets reported.
    EXPECT_FALSE(projectionDefinition(lcc, Wgs84Ellipsoid, definition, error));
    EXPECT_EQ(error, "Zone parameter not set: lat2");
}

TEST(ProjDefinitions, TypesNotServedAreRefused)
{
    // The base classes can be created on their own and report the type name 'invalid'.
    zoneConfig_t invalidZone;
    datumConfig_t invalidDatum;
    std::string definition, error;
    EXPECT_FALSE(projectionDefinition(invalidZone, Wgs84Ellipsoid, definition, error));
    EXPECT_EQ(error, "Zone type 'invalid' is not supported");
    EXPECT_FALSE(datumShiftDefinition(invalidDatum, Wgs84Ellipsoid, -1.0, definition, error));
    EXPECT_EQ(error, "Datum type 'invalid' is not supported");
}
