/*
 * Checks the geodesy store: names and lists, lookup of coordinate systems, custom zones and
 * datums, and the signals that announce changes. The tests work on the one store instance of the
 * process, which store() fills on first use, so what one test adds is still there for the next.
 * Each test therefore calls store() first, even when it goes on with the free function
 * getCoordSystem(). Signal spies count announced changes, and message logs tell a silent refusal
 * from a reported one.
 */
#include "geodesy/config/helmert7config.h"
#include "geodesy/config/standardconfig.h"
#include "geodesy/config/tmconfig.h"
#include "geodesy/core/geodesystore.h"
#include "geodesy/core/tests/definitionfiles.h"
#include "testsupport/messagelog.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <algorithm>

using namespace zorvgeodesy;

namespace
{

// Definitions for the fake math plug-in of these tests: it makes systems of
// the datums "wgs84" and "shifted" with the zone "lonlat" and the zones whose
// ids start with "plate".
const char *const Definitions = R"(<geodesy>
 <ellipsoids>
  <ellipsoid id="wgs84"><label>WGS 84</label><semimajorAxis>6378137</semimajorAxis>
   <inverseFlattening>298.257223563</inverseFlattening></ellipsoid>
 </ellipsoids>
 <datums>
  <datum id="wgs84" type="standard" name="WGS 84" ellipsoid="wgs84">
   <standardName>WGS84</standardName><supportedGroup>plates</supportedGroup><region>World</region>
  </datum>
  <datum id="shifted" type="helmert7" name="Shifted" ellipsoid="wgs84">
   <tx>1</tx><region>Europe</region><region>Asia</region>
  </datum>
  <datum id="moving" type="htdp" name="Moving" ellipsoid="wgs84"><epoch>2010</epoch></datum>
  <datum id="nowhere" type="standard" name="Nowhere" ellipsoid="wgs84"/>
 </datums>
 <groups>
  <group id="plates" name="Plates">
   <zone id="plate_a" type="tmerc" name="Plate A"><lon0>0</lon0><lat0>0</lat0><x0>0</x0><y0>0</y0><k>1</k></zone>
   <zone id="plate_b" type="tmerc" name="Plate B"><lon0>6</lon0><lat0>0</lat0><x0>0</x0><y0>0</y0><k>1</k></zone>
  </group>
 </groups>
 <coordSystems id="plates" name="Plates">
  <coordSystem datum="wgs84" zone="plate_a"/>
 </coordSystems>
</geodesy>
)";

// The store of this process, with the definitions above read once. Tests
// that add custom entries use ids of their own.
geodesyStore_t *store()
{
    // Static, so that the folder object outlives the call that loads from it.
    static definitionFolder_t folder;
    static bool loaded = false;
    if (!loaded) {
        folder.write("test.xml", Definitions);
        // Stays false when loading fails, so the next test tries again instead of working on an
        // empty store unnoticed.
        loaded = geodesyStore_t::instance()->loadDefinitions(folder.path());
        EXPECT_TRUE(loaded);
    }
    return geodesyStore_t::instance();
}

bool contains(const std::vector<std::string> &list, const std::string &id)
{
    return std::find(list.begin(), list.end(), id) != list.end();
}

// Sets all five projection parameters. Callers dereference the returned temporary inside a larger
// expression, which keeps the configuration alive until the zone_t has been built from it.
QSharedPointer<tmConfig_t> plateZone(const char *name)
{
    QSharedPointer<tmConfig_t> zone(new tmConfig_t);
    zone->setName(name);
    zone->setOriginLatitude(0.0);
    zone->setOriginLongitude(0.0);
    zone->setFalseEasting(0.0);
    zone->setFalseNorthing(0.0);
    zone->setScale(1.0);
    return zone;
}

// Only the X translation varies, as the value by which the update test recognises the new
// configuration.
helmert7Config_t helmertDatum(const char *name, double tx)
{
    helmert7Config_t config;
    config.setName(name);
    config.setEllipsoidId("wgs84");
    config.setTranslationX(tx);
    return config;
}

} // namespace

// "lonlat" is in none of the definitions above. The store brings it along, and the same id names
// both the zone and the group that holds it.
TEST(GeodesyStore, LonLatIsBuiltIn)
{
    geodesyStore_t *s = store();
    EXPECT_TRUE(s->zoneExists("lonlat"));
    EXPECT_EQ(s->zoneName("lonlat"), "Latitude / Longitude");
    EXPECT_EQ(s->groupName("lonlat"), "Latitude / Longitude");
    EXPECT_EQ(s->groupForZone("lonlat"), "lonlat");
    EXPECT_TRUE(contains(s->groupIds(), "lonlat"));
}

TEST(GeodesyStore, UnknownIdsGiveUnknownAndEmptyAnswers)
{
    geodesyStore_t *s = store();
    messageLog_t log;
    // Questions about names and lists answer "UNKNOWN" or an empty list without a message, so the
    // log must still be empty after them. Asking for the object itself, further down, gives an
    // invalid one and a warning.
    for (const std::string &name :
         {s->groupName("x"), s->ellipsoidName("x"), s->datumName("x"), s->zoneName("x")})
        EXPECT_EQ(name, "UNKNOWN");
    EXPECT_TRUE(s->selectableGroups("x").empty());
    EXPECT_TRUE(s->selectableZones("x", "plates").empty());
    EXPECT_TRUE(s->selectableZones("x", "_custom_").empty());
    EXPECT_TRUE(s->selectableZones("wgs84", "x").empty());
    EXPECT_TRUE(log.messages().empty()) << qPrintable(log.all());

    EXPECT_FALSE(s->ellipsoid("x").isValid());
    EXPECT_FALSE(s->datum("x").isValid());
    EXPECT_FALSE(s->zone("x").isValid());
    EXPECT_EQ(log.count(QtWarningMsg, "Ellipsoid definition not found 'x'"), 1);
    EXPECT_EQ(log.count(QtWarningMsg, "Datum definition not found 'x'"), 1);
    EXPECT_EQ(log.count(QtWarningMsg, "Zone definition not found 'x'"), 1);

    // An identifier without ids is not looked for at all.
    const size_t before = log.messages().size();
    // One empty id is enough. The date -1.0 is what these tests pass for systems that need no
    // date.
    EXPECT_FALSE(s->coordSystem(coordSystemIdentifier_t("wgs84", "", -1.0)).isValid());
    EXPECT_EQ(log.messages().size(), before);
}

TEST(GeodesyStore, NamesAndListsComeFromTheDefinitions)
{
    geodesyStore_t *s = store();
    EXPECT_EQ(s->datumName("shifted"), "Shifted");
    EXPECT_EQ(s->zoneName("plate_b"), "Plate B");
    EXPECT_EQ(s->ellipsoidName("wgs84"), "WGS 84");
    EXPECT_EQ(s->groupName("plates"), "Plates");
    EXPECT_EQ(s->groupForZone("plate_b"), "plates");
    // The datum declares only "plates" as a supported group; "lonlat" is offered without being
    // declared.
    EXPECT_EQ(s->selectableGroups("wgs84"), std::vector<std::string>({"lonlat", "plates"}));
    // Only the declared combinations are offered.
    EXPECT_EQ(s->selectableZones("wgs84", "plates"), std::vector<std::string>({"plate_a"}));
    // This datum declares no supported group, so nothing in "plates" is offered for it even though
    // the group has two zones.
    EXPECT_TRUE(s->selectableZones("shifted", "plates").empty());

    // The argument is a set of region bits. 127 has the lowest seven set, which is enough to cover
    // both datums checked here; 0 selects nothing, whatever the datum's regions.
    const std::vector<std::string> all = s->selectableDatums(127);
    EXPECT_TRUE(contains(all, "wgs84"));
    EXPECT_TRUE(contains(all, "shifted"));
    EXPECT_FALSE(contains(all, "nowhere")); // no region at all
    EXPECT_TRUE(s->selectableDatums(0).empty());
    // Must find "shifted", which lists two regions, through just one of them, and leave out
    // "wgs84", whose only region is World.
    EXPECT_EQ(s->selectableDatums(2), std::vector<std::string>({"shifted"}));
}

TEST(GeodesyStore, DeclaredSystemsAreCachedAndNamed)
{
    geodesyStore_t *s = store();
    // Asked for once through the store and once through the free function; both must lead to the
    // same system. The pair is available although the definitions declare only "plate_a" for this
    // datum.
    const coordSystem_t first = s->coordSystem(coordSystemIdentifier_t("wgs84", "lonlat", -1.0));
    const coordSystem_t second = getCoordSystem("wgs84", "lonlat", -1.0);
    EXPECT_TRUE(first.isValid()) << first.errorString();
    EXPECT_EQ(first, second);
    // Built from the datum name and the zone name, joined by a comma.
    EXPECT_EQ(first.name(), "WGS 84, Latitude / Longitude");

    const coordSystem_t plate = getCoordSystem("wgs84", "plate_a", -1.0);
    ASSERT_TRUE(plate.isValid()) << plate.errorString();
    EXPECT_EQ(plate.name(), "WGS 84, Plate A");
    // Its parts, as the store has them.
    EXPECT_EQ(plate.zone().config().name(), "Plate A");
    EXPECT_EQ(plate.datum().config().name(), "WGS 84");
    EXPECT_FALSE(plate.needsTime());
}

TEST(GeodesyStore, StaticDatumsGiveOnlyTheirDeclaredSystems)
{
    geodesyStore_t *s = store();
    messageLog_t log;
    // The date is part of the identifier: the pair exists for -1.0, but 5.0 makes it another
    // system, which nobody declared. In the second call zone and datum are both defined, and only
    // their combination is missing.
    EXPECT_FALSE(getCoordSystem("wgs84", "lonlat", 5.0).isValid());
    EXPECT_FALSE(getCoordSystem("wgs84", "plate_b", -1.0).isValid());
    EXPECT_EQ(log.count(QtWarningMsg, "Coordinate System definition not found 'wgs84,lonlat,5.00'"), 1)
        << qPrintable(log.all());
    EXPECT_EQ(log.count(QtWarningMsg, "Coordinate System definition not found 'wgs84,plate_b,-1.00'"), 1)
        << qPrintable(log.all());
    (void)s;
}

// The datum "moving" has no declared system and no supported group. Systems are made on request
// for each zone and date.
TEST(GeodesyStore, TimeDependentDatumsGiveOneSystemPerDate)
{
    store();
    const double jan2012 = 1325376000.0; // 2012-01-01 00:00 UTC
    const coordSystem_t a = getCoordSystem("moving", "lonlat", jan2012);
    // 31 days of 86400 s after 1 January is 1 February, which the name writes with the month
    // first: 02/01/2012.
    const coordSystem_t b = getCoordSystem("moving", "plate_b", jan2012 + 86400.0 * 31);
    const coordSystem_t again = getCoordSystem("moving", "lonlat", jan2012);
    // The same datum, zone and date must compare equal, so asking again does not give a different
    // system.
    EXPECT_EQ(a, again);
    EXPECT_NE(a, b);
    EXPECT_TRUE(a.needsTime());
    // The date is written as a calendar date of UTC, whatever the time zone
    // of the process (the tests run far from UTC).
    EXPECT_EQ(a.name(), "Moving, Latitude / Longitude, 01/01/2012");
    EXPECT_EQ(b.name(), "Moving, Plate B, 02/01/2012");
}

TEST(GeodesyStore, CustomZonesAreAddedOnce)
{
    geodesyStore_t *s = store();
    QSignalSpy zonesUpdated(s, &geodesyStore_t::zoneListUpdated);
    // An id taken by the definitions is refused. The spy already listens here, so the count of 1
    // after the next call also proves that the refusal announced nothing.
    EXPECT_FALSE(s->addCustomZone("plate_a", zone_t(*plateZone("Clash"))));

    ASSERT_TRUE(s->addCustomZone("plate_custom", zone_t(*plateZone("Custom plate"))));
    EXPECT_EQ(zonesUpdated.count(), 1);
    EXPECT_TRUE(contains(s->customZoneIds(), "plate_custom"));
    EXPECT_TRUE(s->zoneExists("plate_custom"));
    EXPECT_EQ(s->zoneName("plate_custom"), "Custom plate");
    // Custom zones sit in the group "_custom_" and are offered even for a datum that supports no
    // declared group.
    EXPECT_TRUE(contains(s->selectableZones("shifted", "_custom_"), "plate_custom"));
    // A second zone with the same id is refused, not used as a replacement, and no signal is sent.
    EXPECT_FALSE(s->addCustomZone("plate_custom", zone_t(*plateZone("Again"))));
    EXPECT_EQ(zonesUpdated.count(), 1);
}

TEST(GeodesyStore, CustomDatumsAreAddedAndUpdatedInPlace)
{
    geodesyStore_t *s = store();
    EXPECT_FALSE(s->addCustomDatum("wgs84", datum_t(helmertDatum("Clash", 0.0))));
    QSignalSpy datumsUpdated(s, &geodesyStore_t::datumListUpdated);
    ASSERT_TRUE(s->addCustomDatum("custom_datum", datum_t(helmertDatum("Custom", 1.0))));
    EXPECT_EQ(datumsUpdated.count(), 1);
    EXPECT_TRUE(contains(s->customDatumIds(), "custom_datum"));
    EXPECT_EQ(s->datumName("custom_datum"), "Custom");

    // Taken before the update, to show that it shares its configuration with the store instead of
    // holding a snapshot.
    const datum_t handle = s->datum("custom_datum");
    messageLog_t log;
    // Only custom datums are updated, and only with their own type.
    EXPECT_FALSE(s->updateCustomDatum("wgs84", helmertDatum("Not custom", 2.0)));
    EXPECT_TRUE(log.messages().empty()) << qPrintable(log.all());
    standardConfig_t otherType;
    otherType.setEllipsoidId("wgs84");
    EXPECT_FALSE(s->updateCustomDatum("custom_datum", otherType));
    EXPECT_EQ(log.count(QtWarningMsg, "Type mismatch. Existing type (helmert7) Param type (standard)"), 1)
        << qPrintable(log.all());

    ASSERT_TRUE(s->updateCustomDatum("custom_datum", helmertDatum("Updated", 2.0)));
    // Handles given out before see the new configuration.
    EXPECT_EQ(dynamic_cast<const helmert7Config_t &>(handle.config()).translationX(), 2.0);
    // The store's own name lookup must follow the update too, not just the handle.
    EXPECT_EQ(s->datumName("custom_datum"), "Updated");
}

TEST(GeodesyStore, LoadingAMissingFolderChangesNothing)
{
    geodesyStore_t *s = store();
    QSignalSpy datumsUpdated(s, &geodesyStore_t::datumListUpdated);
    EXPECT_FALSE(loadDefinitions("/nonexistent/geodesy"));
    // No signal may be sent, since listeners would take it as a changed datum list.
    EXPECT_EQ(datumsUpdated.count(), 0);
}
