// The geodesy model as the programs use it: the math plug-in and the
// definition files of the runtime tree beside this test program.

#include "base/qt/pluginmanager.h"
#include "geodesy/config/coordsystemconfig.h"
#include "geodesy/config/helmert7config.h"
#include "geodesy/config/tmconfig.h"
#include "geodesy/core/configmanager.h"
#include "geodesy/core/geodesystore.h"
#include "geodesy/core/utm.h"
#include "geodesy/math-plugin/tests/expected/expectedtables.h"
#include "geodesy/plugin/geodesyfactory.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPluginLoader>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace zorvgeodesy;

namespace
{

// The expected tables and the definition files give angles in degrees, while the coordinate
// classes take radians.
constexpr double Deg = expected::Degree;
using expected::MillimetreAngle;
using expected::utmZoneId;

// Relative to the folder of the test program, so the test works wherever the runtime tree is
// placed.
const char *const PluginFolder = "/plugin/ZORVgeodesy/plugins/geodesyMathPlugin/proj/1.0.0/";

// A folder of extra definition files, read into the store once per process.
// Ids start with "test_" so that they never meet the shipped ones.
const char *const ExtraDefinitions = R"(<geodesy>
 <ellipsoids>
  <ellipsoid id="test_sphere">
   <label>Sphere</label>
   <semimajorAxis>6371000</semimajorAxis>
   <semiminorAxis>6371000</semiminorAxis>
  </ellipsoid>
 </ellipsoids>
 <datums>
  <datum id="test_on_sphere" type="standard" name="On a sphere" ellipsoid="test_sphere">
   <standardName>WGS84</standardName>
  </datum>
  <datum id="test_no_ellipsoid" type="standard" name="Nowhere" ellipsoid="test_missing">
   <standardName>WGS84</standardName>
  </datum>
  <datum id="test_moving" type="htdp" name="Moving" ellipsoid="wgs84">
   <tx>0.5</tx>
   <tdtx>0.01</tdtx>
   <epoch>2010</epoch>
  </datum>
 </datums>
 <groups>
  <group id="test_grids" name="Grids">
   <zone id="test_bng" type="tmerc" name="British National Grid">
    <lon0>-2</lon0>
    <lat0>49</lat0>
    <x0>400000</x0>
    <y0>-100000</y0>
    <k>0.9996012717</k>
   </zone>
  </group>
 </groups>
 <coordSystems id="test_grids" name="Grids">
  <coordSystem datum="osgb36" zone="test_bng"/>
 </coordSystems>
</geodesy>
)";

// Every test that uses a "test_" id has to call this first, because tests may be run singly or in
// another order. An ASSERT that fails in here ends only this function, not the calling test. The
// flag then stays false, so the next caller tries again.
void loadExtraDefinitions()
{
    // The store is one object for the whole process, so a second test must not load the same
    // definitions into it again.
    static bool loaded = false;
    if (loaded)
        return;
    // Static, because the folder is deleted together with this object. It therefore lasts until
    // the program ends.
    static QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile file(folder.filePath(QStringLiteral("extra.xml")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(ExtraDefinitions);
    // Closing writes out what is still buffered. Without it the loader could find an empty or
    // partial file.
    file.close();
    ASSERT_TRUE(loadDefinitions(folder.path().toStdString()));
    loaded = true;
}

} // namespace

TEST(RuntimeTree, PluginMetadataCarriesTheInterfaceId)
{
    // Qt reads the metadata from the library file without creating the root object, so this checks
    // what was built into the file.
    QPluginLoader loader(QCoreApplication::applicationDirPath() + PluginFolder + "geodesyMathPlugin.so");
    EXPECT_EQ(loader.metaData().value(QStringLiteral("IID")).toString(),
              QStringLiteral("com.merrowin.zorvgeodesy.geodesyFactory/1.0"));
}

TEST(RuntimeTree, CatalogueServesEveryTypeFromOneLibrary)
{
    zorvcommon_qt::pluginManager_t manager("geodesyMathPlugin");
    manager.initialize("resource/ZORVgeodesy", "plugin/ZORVgeodesy");
    using list = std::vector<std::string>;
    // The lists are compared whole, so a surplus type or a different order fails as well as a
    // missing type.
    EXPECT_EQ(manager.supportedTypes("coordSystem"), list({"coordSystem"}));
    EXPECT_EQ(manager.supportedTypes("datum"), list({"helmert7", "htdp", "standard"}));
    EXPECT_EQ(manager.supportedTypes("zone"), list({"lcc", "omerc", "sterea", "tmerc"}));

    QObject *root = manager.loadPlugin("coordSystem", "coordSystem", zorvcommon::version_t());
    ASSERT_TRUE(root) << manager.errorString();
    EXPECT_TRUE(qobject_cast<geodesyFactory_t *>(root));
    for (const char *group : {"datum", "zone"}) {
        for (const std::string &type : manager.supportedTypes(group)) {
            // Three datum types and four zone types must all lead to the very object that the
            // coordinate system entry gave. A second copy of the library or of its root object
            // would show as another address.
            EXPECT_EQ(manager.loadPlugin(group, type, zorvcommon::version_t()), root) << type;
        }
    }
}

TEST(RuntimeTree, ShippedDefinitionsAreUsable)
{
    geodesyStore_t *store = geodesyStore_t::instance();
    for (const std::string &id : store->ellipsoidIds()) {
        // Tests that ran earlier in this process may have added the "test_" definitions, and some
        // of those are unusable on purpose. The search returns 0 exactly when the id starts with
        // the prefix.
        if (id.rfind("test_", 0) != 0) {
            EXPECT_TRUE(store->ellipsoid(id).isValid()) << id;
        }
    }
    for (const std::string &id : store->datumIds()) {
        if (id.rfind("test_", 0) == 0)
            continue;
        const datum_t datum = store->datum(id);
        EXPECT_TRUE(datum.isValid()) << id << ": " << datum.errorString();
        // A datum can look valid by itself, so a geographic system is built on each one too.
        const coordSystem_t system = getCoordSystem(id, "lonlat", -1.0);
        EXPECT_TRUE(system.isValid()) << id << ": " << system.errorString();
    }
    EXPECT_EQ(store->datumName("wgs84"), "WGS 84");
    EXPECT_EQ(store->groupName("utm"), "UTM");
    // The list stays the same when the extra definitions are loaded, since they combine the group
    // test_grids with osgb36 only.
    EXPECT_EQ(store->selectableGroups("wgs84"), std::vector<std::string>({"lonlat", "utm"}));
    const std::vector<std::string> utmZones = store->selectableZones("wgs84", "utm");
    // Sixty zones in two hemispheres make 120. This must be an ASSERT, because front() and back()
    // may not be called on an empty list.
    ASSERT_EQ(utmZones.size(), 120u);
    EXPECT_EQ(utmZones.front(), "utm_01n");
    EXPECT_EQ(utmZones.back(), "utm_60s");
    // The number is padded to two digits in the id but not in the name: utm_07s becomes Zone 7
    // South.
    EXPECT_EQ(store->zoneName("utm_07s"), "UTM Zone 7 South");
    EXPECT_EQ(store->groupForZone("utm_07s"), "utm");
    // The world datum is offered for every region.
    const std::vector<std::string> european = store->selectableDatums(4);
    // The region has to work both ways: it lets a datum of the region in and keeps a foreign one
    // out.
    EXPECT_NE(std::find(european.begin(), european.end(), "osgb36"), european.end());
    EXPECT_EQ(std::find(european.begin(), european.end(), "nad27"), european.end());
}

TEST(RuntimeTree, UtmZonesAgreeWithPROJToAMillimetre)
{
    // One object serves all rows, so each setLocation has to replace the zone, hemisphere and
    // coordinate system left by the row before.
    utm_t utm;
    for (const expected::utmRow &row : expected::UtmRows) {
        const std::string zoneId = utmZoneId(row.zone, row.south);
        // Adds zone and position to every failure message of this round, as the checks below do
        // not name the row themselves.
        SCOPED_TRACE(zoneId + " at " + std::to_string(row.lon) + " " + std::to_string(row.lat));
        utm.setLocation(coordLL_t::fromLonLat(row.lon * Deg, row.lat * Deg));
        ASSERT_EQ(utm.zone(), row.zone);
        ASSERT_EQ(utm.hemisphere(), row.south ? utm_t::SOUTH : utm_t::NORTH);
        ASSERT_TRUE(utm.isValid());
        EXPECT_EQ(utm.coordSystemId().zoneId(), zoneId);

        coordXYZ_t grid;
        ASSERT_TRUE(
            utm.coordSystem().fromStandard(coordLLE_t::fromLonLatE(row.lon * Deg, row.lat * Deg, 5.0), grid))
            << utm.coordSystem().errorString();
        EXPECT_NEAR(grid.x(), row.easting, 0.001);
        EXPECT_NEAR(grid.y(), row.northing, 0.001);
        // The projection acts on the horizontal position only, so the height of 5 metres must come
        // through unchanged.
        EXPECT_NEAR(grid.z(), 5.0, 1e-9);

        coordLLE_t back;
        // The way back starts from the table values and not from the grid point just computed.
        // Errors that cancel between the two directions are thus still found.
        ASSERT_TRUE(utm.coordSystem().toStandard(coordXYZ_t(row.easting, row.northing, 5.0), back));
        // A step in longitude covers less ground away from the equator, by the cosine of the
        // latitude. At 60 degrees the cosine is 0.5, so the same millimetre allows twice the
        // angle.
        EXPECT_NEAR(back.longitude(), row.lon * Deg, MillimetreAngle / std::cos(row.lat * Deg));
        EXPECT_NEAR(back.latitude(), row.lat * Deg, MillimetreAngle);
    }
}

TEST(RuntimeTree, ShippedHelmertDatumsAgreeWithPROJToAMillimetre)
{
    for (const expected::shiftRow &row : expected::ShiftRows) {
        SCOPED_TRACE(std::string(row.datum) + " at " + std::to_string(row.lon) + " " +
                     std::to_string(row.lat));
        const coordSystemLL_t system = getCoordSystem(row.datum, "lonlat", -1.0);
        ASSERT_TRUE(system.isValid()) << system.errorString();
        coordLLE_t wgs84;
        ASSERT_TRUE(system.toStandard(coordLLE_t::fromLonLatE(row.lon * Deg, row.lat * Deg, row.h), wgs84));
        // Here the longitude tolerance is not widened by latitude, so away from the equator it is
        // tighter than a millimetre on the ground.
        EXPECT_NEAR(wgs84.longitude(), row.wgsLon * Deg, MillimetreAngle);
        EXPECT_NEAR(wgs84.latitude(), row.wgsLat * Deg, MillimetreAngle);
        EXPECT_NEAR(wgs84.elevation(), row.wgsH, 0.001);
    }
}

TEST(RuntimeTree, GridOnAHelmertDatumFromADefinitionFile)
{
    loadExtraDefinitions();
    const coordSystemLL_t wgs84 = getCoordSystem("wgs84", "lonlat", -1.0);
    const coordSystemXY_t grid = getCoordSystem("osgb36", "test_bng", -1.0);
    ASSERT_TRUE(grid.isValid()) << grid.errorString();
    // The name is put together from the display names of datum and zone, not from their ids.
    EXPECT_EQ(grid.name(), "OSGB 36, British National Grid");
    for (const expected::gridRow &row : expected::GridRows) {
        coordXYZ_t out;
        std::string error;
        // This takes the full path: the datum shift from WGS 84 to osgb36 and then the projection.
        // The height is passed in because the shift works on positions in space and so depends on
        // it.
        ASSERT_TRUE(
            convert(wgs84, coordLLE_t::fromLonLatE(row.lon * Deg, row.lat * Deg, row.h), grid, out, &error))
            << error;
        EXPECT_NEAR(out.x(), row.easting, 0.001);
        EXPECT_NEAR(out.y(), row.northing, 0.001);
    }
}

TEST(RuntimeTree, ABadEllipsoidMakesItsDatumUnusableWithAReason)
{
    loadExtraDefinitions();
    geodesyStore_t *store = geodesyStore_t::instance();
    ASSERT_TRUE(store->ellipsoidExists("test_sphere"));
    // An ellipsoid with bad values stays in the store and can be found, but it is not valid. That
    // is why the two rows below expect different reasons: one ellipsoid is defined but unusable,
    // the other is not defined at all.
    EXPECT_FALSE(store->ellipsoid("test_sphere").isValid());

    struct row {
        const char *datum;
        const char *reason;
    };
    const row rows[] = {
        {"test_on_sphere", "Ellipsoid 'test_sphere' is not a valid ellipsoid"},
        {"test_no_ellipsoid", "Ellipsoid 'test_missing' is not defined"},
    };
    for (const row &r : rows) {
        const datum_t datum = store->datum(r.datum);
        EXPECT_FALSE(datum.isValid()) << r.datum;
        EXPECT_EQ(datum.errorString(), r.reason);

        // A system on a bad datum is still returned as an object. It reports itself invalid,
        // refuses conversions and carries the reason of the datum within its own error text, hence
        // the search instead of a comparison.
        const coordSystem_t system = getCoordSystem(r.datum, "lonlat", -1.0);
        EXPECT_FALSE(system.isValid());
        coordLLE_t out;
        EXPECT_FALSE(system.toWGS84(coordLLE_t::fromLonLatE(0.1, 0.2, 0.0), out));
        EXPECT_NE(system.errorString().find(r.reason), std::string::npos) << system.errorString();
    }
}

TEST(RuntimeTree, TimeDependentDatumGivesOneSystemPerDate)
{
    loadExtraDefinitions();
    // This date is the epoch of the datum, 2010.0, so the rate has had no time to act.
    const coordSystem_t at2010 = getCoordSystem("test_moving", "lonlat", 1262304000.0); // 2010-01-01 UTC
    const coordSystem_t at2012 = getCoordSystem("test_moving", "lonlat", 1325376000.0); // 2012-01-01 UTC
    ASSERT_TRUE(at2010.isValid()) << at2010.errorString();
    ASSERT_TRUE(at2012.isValid()) << at2012.errorString();
    EXPECT_TRUE(at2012.needsTime());
    // The date is part of the name, which tells apart systems that share datum and zone.
    EXPECT_EQ(at2012.name(), "Moving, Latitude / Longitude, 01/01/2012");

    coordLLE_t out2010, out2012;
    ASSERT_TRUE(at2010.toWGS84(coordLLE_t::fromLonLatE(0.0, 0.0, 0.0), out2010));
    ASSERT_TRUE(at2012.toWGS84(coordLLE_t::fromLonLatE(0.0, 0.0, 0.0), out2012));
    EXPECT_NEAR(out2010.elevation(), 0.5, 1e-6);
    // At longitude and latitude zero the X axis points straight up, so a shift in tx appears as
    // pure height. In 2012 it is 0.5 + 2 * 0.01 = 0.52, against 0.5 at the epoch.
    EXPECT_NEAR(out2012.elevation(), 0.52, 1e-6);
}

TEST(RuntimeTree, CustomDatumAndZoneRoundTripThroughCustomXml)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    configDef_t custom;
    QSharedPointer<helmert7Config_t> datum(new helmert7Config_t);
    datum->setName("My datum");
    datum->setEllipsoidId("intl");
    // These values are sums of powers of two, such as 121.125 = 121 + 1/8, so binary numbers hold
    // them exactly and the later comparisons can be exact.
    datum->setTranslation(-87.5, -98.25, -121.125);
    datum->setRotation(1e-6, -2e-6, 3e-6);
    datum->setScaleFactor(1.5);
    datum->addSupportedGroup("utm");
    custom.datums["my_datum"] = datum;
    QSharedPointer<tmConfig_t> zone(new tmConfig_t);
    zone->setName("My zone");
    zone->setOriginLatitude(49.0 * Deg);
    zone->setOriginLongitude(-2.0 * Deg);
    zone->setFalseEasting(400000.0);
    zone->setFalseNorthing(-100000.0);
    zone->setScale(0.9996012717);
    custom.zones["my_zone"] = zone;
    {
        // The inner block destroys this manager before the folder is read again, so what comes
        // back can only be from the saved file.
        configManager_t manager(folder.path().toStdString());
        manager.setCustomDefinition(custom);
        ASSERT_TRUE(manager.saveCustomDefinition());
    }

    const configManager_t reread(folder.path().toStdString());
    const configDef_t &back = reread.customDefinition();
    // at() throws for a key that is not there, so the presence of both entries is asserted first.
    ASSERT_EQ(back.datums.count("my_datum"), 1u);
    ASSERT_EQ(back.zones.count("my_zone"), 1u);
    // The maps hold base-class pointers. The casts succeed only if the type name was saved and the
    // right class was made from it on reading.
    const auto *datumBack = dynamic_cast<const helmert7Config_t *>(back.datums.at("my_datum").data());
    const auto *zoneBack = dynamic_cast<const tmConfig_t *>(back.zones.at("my_zone").data());
    ASSERT_TRUE(datumBack && zoneBack);
    EXPECT_EQ(datumBack->name(), "My datum");
    EXPECT_EQ(datumBack->ellipsoidId(), "intl");
    EXPECT_EQ(datumBack->translationZ(), -121.125);
    EXPECT_NEAR(datumBack->rotationZ(), 3e-6, 1e-17);
    EXPECT_EQ(datumBack->scaleFactor(), 1.5);
    EXPECT_EQ(zoneBack->name(), "My zone");
    // Zone angles are degrees in the file and radians in memory, so the last bits may change on
    // the way.
    EXPECT_NEAR(zoneBack->originLatitude(), 49.0 * Deg, 1e-14);
    EXPECT_EQ(zoneBack->falseNorthing(), -100000.0);
    // This number has no exact binary form, so an exact match means that the file holds enough
    // digits to restore it.
    EXPECT_EQ(zoneBack->scale(), 0.9996012717);
    // Read back, both serve as the definitions of the combined set.
    EXPECT_EQ(reread.definitions().datums.count("my_datum"), 1u);
    EXPECT_EQ(reread.definitions().zones.count("my_zone"), 1u);
}
