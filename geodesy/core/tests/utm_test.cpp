/*
 * Exercises the choice of a UTM zone from longitude and latitude in radians, the warnings for
 * refused positions, the change signal and the lookup in the geodesy store. Expected warnings are
 * matched by their full text, so rewording one in the code or the store breaks these cases. Each
 * test builds its own utm_t, so no zone carries over from another test.
 */
#include "geodesy/core/utm.h"
#include "testsupport/messagelog.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace zorvgeodesy;

// The zone choice needs no math plug-in and no definitions: without a
// declared system the zone is still chosen and reported.

TEST(Utm, ChoosesTheZoneOfAPosition)
{
    struct row {
        double lon, lat;
        unsigned zone;
        utm_t::hemisphere_t hemisphere;
    };
    // The rows sit at zone edges: -pi is -180 degrees and gives zone 1, while 0.105 is about 6.02
    // degrees and just enters zone 32. The two latitudes at the exact band limits must still be
    // accepted.
    const row rows[] = {
        {0.0, 0.0, 31, utm_t::NORTH},
        {-3.141592653589793, 0.5, 1, utm_t::NORTH},
        {-0.0001, 0.5, 30, utm_t::NORTH},
        {0.105, 0.5, 32, utm_t::NORTH},
        {0.0, -0.000001, 31, utm_t::SOUTH},
        {0.0, 1.4660765716752369, 31, utm_t::NORTH},
        {0.0, -1.3962634015954636, 31, utm_t::SOUTH},
        {3.1, -0.5, 60, utm_t::SOUTH},
    };
    messageLog_t log;
    for (const row &r : rows) {
        utm_t utm;
        utm.setLocation(coordLL_t::fromLonLat(r.lon, r.lat));
        EXPECT_EQ(utm.zone(), r.zone) << r.lon;
        EXPECT_EQ(utm.hemisphere(), r.hemisphere) << r.lat;
    }
}

TEST(Utm, PositionsOutsideTheBandChangeNothing)
{
    struct row {
        double lon, lat;
        const char *warning;
    };
    // Each row is stopped at a different check. A longitude of pi passes setLocation and fails in
    // setZone as zone 61, the second latitude is about 0.0001 degrees above 84, and 2.0 radians is
    // no valid latitude at all.
    const row rows[] = {
        {3.141592653589793, 0.5, "utm_t::setZone: Cannot set zone outside of range [1-60], zone_ = 61"},
        {0.0, 1.4660783170044889, "utm_t::setLocation: Latitude must be between -80 and 84"},
        {0.0, 2.0, "utm_t::setLocation: Given location is invalid Lon: 0.000000000, Lat:114.591559026"},
    };
    for (const row &r : rows) {
        utm_t utm;
        // A zone other than the initial 0 and NORTH shows that a refusal keeps the old choice and
        // does not reset it. The spy is created afterwards, so this call is not counted.
        utm.setZone(5, utm_t::SOUTH);
        QSignalSpy changed(&utm, &utm_t::zoneChanged);
        messageLog_t log;
        utm.setLocation(coordLL_t::fromLonLat(r.lon, r.lat));
        EXPECT_EQ(log.count(QtWarningMsg, QString::fromLatin1(r.warning)), 1) << qPrintable(log.all());
        EXPECT_EQ(utm.zone(), 5u);
        EXPECT_EQ(utm.hemisphere(), utm_t::SOUTH);
        EXPECT_EQ(changed.count(), 0);
    }
}

TEST(Utm, SignalsOncePerNewZone)
{
    utm_t utm;
    EXPECT_EQ(utm.zone(), 0u);
    EXPECT_FALSE(utm.isValid());
    QSignalSpy changed(&utm, &utm_t::zoneChanged);
    messageLog_t log;
    utm.setLocation(coordLL_t::fromLonLat(0.01, 0.5));
    // 0.01 and 0.02 radians are about 0.57 and 1.15 degrees, both in zone 31 north, so this call
    // adds no signal. The next one changes only the hemisphere, and that alone counts as a new
    // zone.
    utm.setLocation(coordLL_t::fromLonLat(0.02, 0.6));
    EXPECT_EQ(changed.count(), 1);
    utm.setLocation(coordLL_t::fromLonLat(0.02, -0.6));
    EXPECT_EQ(changed.count(), 2);
}

TEST(Utm, AsksTheStoreForTheWgs84SystemOfTheZone)
{
    messageLog_t log;
    utm_t utm;
    utm.setZone(7, utm_t::SOUTH);
    utm.setZone(60, utm_t::NORTH);
    // No UTM system is declared for these tests, so the store says which it
    // looked for; the zone is still chosen.
    EXPECT_EQ(log.count(QtWarningMsg, "Coordinate System definition not found 'wgs84,utm_07s,-1.00'"), 1)
        << qPrintable(log.all());
    EXPECT_EQ(log.count(QtWarningMsg, "Coordinate System definition not found 'wgs84,utm_60n,-1.00'"), 1)
        << qPrintable(log.all());
    EXPECT_EQ(utm.zone(), 60u);
    EXPECT_FALSE(utm.isValid());
    EXPECT_FALSE(utm.coordSystemId().isValid());
    EXPECT_FALSE(utm.coordSystem().isValid());
}

TEST(Utm, SetLocationIsASlot)
{
    utm_t utm;
    // The meta-object stores normalized signatures, in which a const reference parameter appears
    // as the plain type.
    EXPECT_GE(utm.metaObject()->indexOfSlot("setLocation(coordLL_t)"), 0);
}
