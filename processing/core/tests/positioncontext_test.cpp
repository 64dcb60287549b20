#include "processing/core/positioncontext.h"

#include "processing/core/averages.h"
#include "processing/core/devicesettings.h"
#include "processing/core/tests/utmtestsupport.h"
#include "processing/core/valueids.h"

#include <gtest/gtest.h>

#include <cmath>

namespace corvel
{
namespace
{

using zorvgeodesy::coordLLE_t;

coordLLE_t position(double latitude, double longitude, double height)
{
    return coordLLE_t::fromLonLatE(toRadians(longitude), toRadians(latitude), height);
}

dataValues_t add(positionContext_t &context, const coordLLE_t &p)
{
    dataValues_t values;
    context.addPosition(p, values);
    return values;
}

const int referenceIds[] = {ValueDeltaX,   ValueDeltaY, ValueDeltaZ, ValueDeltaXY,
                            ValueDeltaXYZ, ValueRefLat, ValueRefLon, ValueRefHeight};

class PositionContextTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_UTM_AVAILABLE(); }
};

TEST_F(PositionContextTest, UtmCoordinatesOfKnownPoints)
{
    struct utmCase_t {
        double latitude, longitude;
        int zone;
        double easting, northing;
    };
    // On a central meridian the easting is the false easting and, on the
    // equator, the northing is 0 (north) or the southern false northing.
    const utmCase_t cases[] = {
        {0.0, 3.0, 31, 500000.0, 0.0},
        {-0.000001, 177.0, 60, 500000.0, 10000000.0 - 0.1105749},
        {45.0, -75.0, 18, 500000.0, 4982950.4},
    };
    for (const utmCase_t &c : cases) {
        positionContext_t context;
        const dataValues_t values = add(context, position(c.latitude, c.longitude, 10.0));
        EXPECT_EQ(values.value(ValueUtmZone), c.zone) << c.longitude;
        EXPECT_NEAR(values.value(ValueUtmEasting), c.easting, 1e-3) << c.longitude;
        EXPECT_NEAR(values.value(ValueUtmNorthing), c.northing, 0.1) << c.longitude;
        for (int id : referenceIds)
            EXPECT_FALSE(values.contains(id)) << id; // Dynamic: no reference values
    }
}

TEST_F(PositionContextTest, StaticUnknownFreezesAtTheMeanOfTheFirstPositions)
{
    positionContext_t context;
    context.setReferenceMode(referenceStaticUnknown);
    double latitudeSum = 0.0, heightSum = 0.0;
    for (int i = 0; i < 9; ++i) {
        const double latitude = 45.0 + 1e-6 * i;
        latitudeSum += latitude;
        heightSum += 100.0 + i;
        // On the central meridian of zone 32: grid north is true north.
        const dataValues_t values = add(context, position(latitude, 9.0, 100.0 + i));
        for (int id : referenceIds)
            EXPECT_FALSE(values.contains(id)) << "epoch " << i << " id " << id;
    }
    latitudeSum += 45.0 + 9e-6;
    heightSum += 109.0;
    const dataValues_t tenth = add(context, position(45.0 + 9e-6, 9.0, 109.0));
    ASSERT_TRUE(context.referencePositionValid());
    EXPECT_NEAR(tenth.value(ValueRefLat), latitudeSum / 10.0, 1e-10);
    EXPECT_NEAR(tenth.value(ValueRefLon), 9.0, 1e-10);
    EXPECT_NEAR(tenth.value(ValueRefHeight), heightSum / 10.0, 1e-9);
    // The tenth position is 4.5e-6 degrees (about 0.5 m) north of the mean.
    EXPECT_NEAR(tenth.value(ValueDeltaY), 4.5e-6 * 111132.0, 0.01);
    EXPECT_NEAR(tenth.value(ValueDeltaX), 0.0, 1e-3);
    EXPECT_NEAR(tenth.value(ValueDeltaZ), 4.5, 1e-9);

    const dataValues_t later = add(context, position(46.0, 9.0, 0.0));
    EXPECT_EQ(later.value(ValueRefLat), tenth.value(ValueRefLat));
    EXPECT_GT(later.value(ValueDeltaY), 100000.0);
}

TEST_F(PositionContextTest, StaticUnknownAcrossTheAntimeridian)
{
    positionContext_t context;
    context.setReferenceMode(referenceStaticUnknown);
    context.setStaticAverageSampleCount(2);
    add(context, position(-16.5, 179.9, 0.0));
    const dataValues_t values = add(context, position(-16.5, -179.9, 0.0));
    ASSERT_TRUE(values.contains(ValueRefLon));
    EXPECT_NEAR(std::fabs(values.value(ValueRefLon)), 180.0, 1e-9);
}

TEST_F(PositionContextTest, StaticKnownOffsetsAreTakenInTheZoneOfThePosition)
{
    // The reference lies about 200 m east, across the boundary of zones 31
    // and 32 at 6 degrees east.
    // Length of a degree of the parallel at 50 degrees on WGS84.
    const double e2 = 0.00669437999014;
    const double sin50 = std::sin(toRadians(50.0));
    const double metresPerDegree =
        toRadians(1.0) * 6378137.0 * std::cos(toRadians(50.0)) / std::sqrt(1.0 - e2 * sin50 * sin50);
    const double west = 6.0 - 100.0 / metresPerDegree;
    const double east = 6.0 + 100.0 / metresPerDegree;

    positionContext_t context;
    deviceSettings_t settings;
    settings.setReferenceMode(referenceStaticKnown);
    devicePositionSettings_t reference;
    reference.position = position(50.0, east, 250.0);
    settings.setPositionSettings(reference);
    context.setSettings(&settings);

    const dataValues_t values = add(context, position(50.0, west, 251.0));
    EXPECT_EQ(values.value(ValueUtmZone), 31);
    // Three degrees off the central meridian the grid turns by about 2.3
    // degrees against true north and scales by 1.00017.
    EXPECT_NEAR(values.value(ValueDeltaX), -199.87, 0.1);
    EXPECT_LT(std::fabs(values.value(ValueDeltaY)), 10.0);
    EXPECT_NEAR(values.value(ValueDeltaZ), 1.0, 1e-6);
    const double dE = values.value(ValueDeltaX), dN = values.value(ValueDeltaY);
    EXPECT_NEAR(values.value(ValueDeltaXY), std::hypot(dE, dN), 1e-9);
    EXPECT_NEAR(values.value(ValueDeltaXY), 200.03, 0.1);
    EXPECT_NEAR(values.value(ValueDeltaXYZ), std::sqrt(dE * dE + dN * dN + 1.0), 1e-9);
    EXPECT_FALSE(values.contains(ValueRefLat)); // the reference is the settings'

    // Back in the reference's own zone the offset is the same to the
    // centimetre.
    const dataValues_t inZone32 = add(context, position(50.0, east, 250.0));
    EXPECT_EQ(inZone32.value(ValueUtmZone), 32);
    EXPECT_NEAR(inZone32.value(ValueDeltaXY), 0.0, 1e-6);
}

// One context keeps its zone between positions: a position in another zone,
// or outside the UTM band, must read as it does in a context of its own.
TEST_F(PositionContextTest, ZoneOfEachPositionWhateverCameBefore)
{
    const double positions[][2] = {{0.0, 3.0},         {85.0, 10.0}, {45.0, -75.0},     {0.0, 3.0},
                                   {-0.000001, 177.0}, {-85.0, 3.0}, {-0.000001, 177.0}};
    positionContext_t kept;
    for (const auto &p : positions) {
        positionContext_t fresh;
        const dataValues_t want = add(fresh, position(p[0], p[1], 10.0));
        const dataValues_t got = add(kept, position(p[0], p[1], 10.0));
        EXPECT_EQ(got, want) << p[0] << " " << p[1];
    }
}

TEST_F(PositionContextTest, OutsideTheUtmBandOnlyTheZoneNumberIsWritten)
{
    positionContext_t context;
    context.setReferenceMode(referenceStaticUnknown);
    context.setStaticAverageSampleCount(1);
    const dataValues_t values = add(context, position(85.0, 10.0, 5.0));
    EXPECT_EQ(values.value(ValueUtmZone, -1), 0);
    EXPECT_FALSE(values.contains(ValueUtmEasting));
    EXPECT_FALSE(values.contains(ValueDeltaX));
    // The reference position is still averaged and reported.
    EXPECT_NEAR(values.value(ValueRefLat), 85.0, 1e-12);
}

TEST_F(PositionContextTest, SettingsDecideModeAndReference)
{
    positionContext_t context;
    context.setReferencePosition(position(10.0, 10.0, 0.0));
    deviceSettings_t settings;
    settings.setReferenceMode(referenceDynamic);
    context.setSettings(&settings);
    EXPECT_EQ(context.referenceMode(), referenceDynamic);
    EXPECT_FALSE(context.referencePositionValid());

    settings.setReferenceMode(referenceStaticKnown);
    context.setSettings(&settings); // no position held: nothing more changes
    EXPECT_FALSE(context.referencePositionValid());
    EXPECT_FALSE(add(context, position(10.0, 10.0, 0.0)).contains(ValueDeltaX));

    devicePositionSettings_t reference;
    reference.position = position(10.0, 10.0, 0.0);
    settings.setPositionSettings(reference);
    context.setSettings(&settings);
    EXPECT_TRUE(context.referencePositionValid());
    EXPECT_EQ(context.referencePosition(), reference.position);
    EXPECT_NEAR(add(context, position(10.0, 10.0, 3.0)).value(ValueDeltaXYZ), 3.0, 1e-6);
}

} // namespace
} // namespace corvel
