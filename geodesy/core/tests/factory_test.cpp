/*
 * Checks that the factory functions hand out objects and configurations made by a plug-in chosen
 * by type, and what callers get when no plug-in can serve a type. The tests go from creating
 * objects, through writing configurations to DOM elements and reading them back, to libraries that
 * cannot be loaded. Strings that begin with "fake:" are set by the fake math plug-in, so seeing
 * one proves that the object was made there. A failure shows as an invalid object, a null
 * configuration or an unchanged element, with the reason in a warning. Tests of such failures
 * create a messageLog_t before the call and count what it collected.
 */
#include "geodesy/core/factory.h"

#include "geodesy/config/coordsystemconfig.h"
#include "geodesy/config/helmert7config.h"
#include "geodesy/config/standardconfig.h"
#include "geodesy/config/tmconfig.h"
#include "geodesy/plugin/coordsystemimpl.h"
#include "geodesy/plugin/datumimpl.h"
#include "geodesy/plugin/zoneimpl.h"
#include "testsupport/messagelog.h"

#include <QDomDocument>
#include <QJsonObject>
#include <QPluginLoader>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace zorvgeodesy;

namespace
{

// Configurations of types that the tests need but no real class has.
class namedDatumConfig_t : public datumConfig_t
{
public:
    // The ellipsoid is filled in so that a refusal can only come from the type name: the fake
    // datum also turns down a configuration without an ellipsoid.
    explicit namedDatumConfig_t(const std::string &type) : datumConfig_t(type) { setEllipsoidId("wgs84"); }
    // Covariant copy on the heap; whoever calls it has to delete it.
    namedDatumConfig_t *clone() const override { return new namedDatumConfig_t(*this); }
};

class namedZoneConfig_t : public zoneConfig_t
{
public:
    explicit namedZoneConfig_t(const std::string &type) : zoneConfig_t(type) {}
    namedZoneConfig_t *clone() const override { return new namedZoneConfig_t(*this); }
};

// Sets only the two ids, because they are all that the fake coordinate system reads when it is
// configured.
coordSystemConfig_t systemConfig(const std::string &datumId, const std::string &zoneId)
{
    coordSystemConfig_t config;
    config.setDatumId(datumId);
    config.setZoneId(zoneId);
    return config;
}

// Has the name and the ellipsoid, without which a datum element is not read back. The three
// translations differ, so swapped axes would show: 160 must return as Y and 176 must be written as
// tz.
helmert7Config_t clarkeDatum()
{
    helmert7Config_t config;
    config.setName("NAD27 (Helmert)");
    config.setEllipsoidId("clarke1866");
    config.setTranslation(-8.0, 160.0, 176.0);
    return config;
}

// The caller supplies the document and must keep it alive while using the result, since a
// QDomElement is only a handle into its tree. EXPECT is used because gtest's ASSERT macros need a
// function that returns void.
QDomElement parseElement(QDomDocument &document, const QString &text)
{
    EXPECT_TRUE(document.setContent(text)) << qPrintable(text);
    return document.documentElement();
}

TEST(FakeMathPlugin, MetadataCarriesTheInterfaceId)
{
    // metaData() reads what is embedded in the file without loading the library, so the interface
    // id is checked before any plug-in code runs.
    QPluginLoader loader(FAKE_PLUGIN_FILE);
    EXPECT_EQ(loader.metaData().value("IID").toString(), "com.merrowin.zorvgeodesy.geodesyFactory/1.0");
}

TEST(Factory, CoordinateSystemsComeFromThePlugin)
{
    // The base implementation could never become valid.
    std::unique_ptr<coordSystemImpl_t> unconfigured(factory::createCoordSystemImpl());
    EXPECT_FALSE(unconfigured->isValid());
    unconfigured->configure(systemConfig("wgs84", "lonlat"));
    EXPECT_TRUE(unconfigured->isValid());

    // "plate1" appears in no definition; the fake accepts it because it starts with "plate". The
    // factory passes ids on to the plug-in and does not look them up itself.
    std::unique_ptr<coordSystemImpl_t> configured(
        factory::createCoordSystemImpl(systemConfig("wgs84", "plate1")));
    EXPECT_TRUE(configured->isValid());
    EXPECT_FALSE(configured->isLL());

    // A refused configuration still gives an object, not null, and that object keeps the plug-in's
    // own reason. Callers have to ask isValid().
    std::unique_ptr<coordSystemImpl_t> refused(
        factory::createCoordSystemImpl(systemConfig("mars", "lonlat")));
    EXPECT_FALSE(refused->isValid());
    EXPECT_EQ(refused->errorString(), "fake: unknown datum mars");
}

TEST(Factory, DatumsAndZonesComeFromThePluginConfigured)
{
    std::unique_ptr<datumImpl_t> datum(factory::createDatumImpl(clarkeDatum()));
    EXPECT_TRUE(datum->isValid());
    // The fake joins the type, '@' and the date last given to setDate(). No date was set here, so
    // the string ends in the initial 0.
    EXPECT_EQ(datum->pluginString(), QByteArray("fake:helmert7@0"));
    EXPECT_EQ(datum->ellipsoidId(), "clarke1866");

    // Creating by type alone chooses the class but configures nothing, so the object is invalid
    // until configure() succeeds.
    std::unique_ptr<datumImpl_t> byType(factory::createDatumImpl("standard"));
    EXPECT_FALSE(byType->isValid());
    standardConfig_t standard;
    standard.setEllipsoidId("clarke1866");
    EXPECT_TRUE(byType->configure(standard));

    tmConfig_t tm;
    // The name is enough here: the fake zone looks at no projection parameter and refuses only the
    // name "reject".
    tm.setName("Zone");
    std::unique_ptr<zoneImpl_t> zone(factory::createZoneImpl(tm));
    EXPECT_TRUE(zone->isValid());
    EXPECT_EQ(zone->pluginString(), QByteArray("fake:tmerc"));
    std::unique_ptr<zoneImpl_t> zoneByType(factory::createZoneImpl("tmerc"));
    EXPECT_TRUE(zoneByType->configure(tm));
}

TEST(Factory, FallsBackToBaseObjectsWithTheirReports)
{
    messageLog_t log;

    // An uncatalogued type gives two warnings, one from the plug-in manager with family and type,
    // one from the factory. The caller still gets an object it can use without a null check.
    std::unique_ptr<datumImpl_t> unknownType(factory::createDatumImpl("nosuch"));
    EXPECT_EQ(log.count(QtWarningMsg, "pluginManager_t: Type not supported -- datum:nosuch"), 1)
        << qPrintable(log.all());
    EXPECT_EQ(log.count(QtWarningMsg, "Cannot construct datum of type: nosuch"), 1);
    EXPECT_EQ(unknownType->errorString(), "datum not configured");

    // The plug-in is there but refuses the type: unconfigured base objects.
    std::unique_ptr<datumImpl_t> refusedDatum(factory::createDatumImpl(namedDatumConfig_t("unbuildable")));
    EXPECT_EQ(log.count(QtWarningMsg, "Cannot construct datum of type: unbuildable"), 1);
    EXPECT_EQ(refusedDatum->config().type(), "invalid");
    std::unique_ptr<zoneImpl_t> refusedZone(factory::createZoneImpl(namedZoneConfig_t("unbuildable")));
    EXPECT_EQ(refusedZone->config().type(), "invalid");
    EXPECT_EQ(refusedZone->errorString(), "zone not configured");

    // No plug-in for the type: a base object that took the configuration.
    std::unique_ptr<zoneImpl_t> noPlugin(factory::createZoneImpl(namedZoneConfig_t("nosuchZone")));
    // The configuration passed in was a temporary that is gone by now, so the base object must
    // hold a copy of its own. This differs from the refused types above, whose type reads
    // "invalid".
    EXPECT_EQ(noPlugin->config().type(), "nosuchZone");
    EXPECT_FALSE(noPlugin->isValid());
    EXPECT_EQ(noPlugin->errorString(), "zone not configured");
    // An unknown or refused type counts as a warning; critical messages are kept for broken
    // installations, as the last test shows.
    EXPECT_EQ(log.count(QtCriticalMsg), 0);
}

TEST(FactoryXml, DatumRoundTrip)
{
    QDomDocument document;
    QDomElement datums = document.createElement("datums");
    document.appendChild(datums);
    QDomElement element = document.createElement("datum");
    // The writer fills an element that the caller made and that has no parent yet. The id is no
    // part of the configuration, so the caller adds it afterwards.
    factory::datumConfigToXML(element, clarkeDatum());
    element.setAttribute("id", "nad27h");
    datums.appendChild(element);

    EXPECT_EQ(element.attribute("type"), "helmert7");
    EXPECT_EQ(element.attribute("name"), "NAD27 (Helmert)");
    EXPECT_EQ(element.attribute("ellipsoid"), "clarke1866");
    // Numbers are written with twelve decimals, so 176 becomes 176.000000000000.
    EXPECT_EQ(element.firstChildElement("tz").text(), "176.000000000000");
    // The element is the caller's to place: it sits in the caller's document.
    EXPECT_EQ(document.documentElement().firstChildElement("datum").attribute("id"), "nad27h");

    std::unique_ptr<datumConfig_t> back(factory::datumConfigFromXML(element));
    ASSERT_NE(back, nullptr);
    // The cast proves that the reader built the concrete class from the type attribute and not
    // just some datumConfig_t.
    auto *helmert = dynamic_cast<helmert7Config_t *>(back.get());
    ASSERT_NE(helmert, nullptr);
    EXPECT_EQ(helmert->name(), "NAD27 (Helmert)");
    EXPECT_EQ(helmert->ellipsoidId(), "clarke1866");
    EXPECT_EQ(helmert->translationY(), 160.0);
}

TEST(FactoryXml, ZoneRoundTripWithoutEllipsoid)
{
    tmConfig_t tm;
    tm.setName("NZTM");
    // Radians: 173 · π / 180 = 3.01941960595.
    tm.setOriginLongitude(3.0194196059502575);
    tm.setOriginLatitude(0.0);
    tm.setFalseEasting(1600000.0);
    tm.setFalseNorthing(10000000.0);
    tm.setScale(0.9996);

    QDomDocument document;
    QDomElement element = document.createElement("zone");
    factory::zoneConfigToXML(element, tm);
    EXPECT_EQ(element.attribute("type"), "tmerc");
    EXPECT_EQ(element.attribute("name"), "NZTM");
    // Only datums carry an ellipsoid, so a zone must not gain an empty attribute for it.
    EXPECT_FALSE(element.hasAttribute("ellipsoid"));

    std::unique_ptr<zoneConfig_t> back(factory::zoneConfigFromXML(element));
    ASSERT_NE(back, nullptr);
    auto *backTm = dynamic_cast<tmConfig_t *>(back.get());
    ASSERT_NE(backTm, nullptr);
    EXPECT_EQ(backTm->name(), "NZTM");
    EXPECT_EQ(backTm->falseEasting(), 1600000.0);
    // The angle passes through text on its way, so it gets a tolerance of 1e-14, while the round
    // false easting must come back exactly.
    EXPECT_NEAR(backTm->originLongitude(), 3.0194196059502575, 1e-14);
}

TEST(FactoryXml, WriteFailuresLeaveTheElementUnchanged)
{
    messageLog_t log;
    QDomDocument document;

    standardConfig_t malformed;
    // Makes the fake writer return "<datum><unclosed>", which no XML parser accepts. The factory
    // has to notice this before it touches the element.
    malformed.setStandardName("malformed");
    malformed.setName("Broken writer");
    QDomElement element = document.createElement("datum");
    // Set before the failing call, to show that attributes already present survive it; the missing
    // type below shows that nothing was half written.
    element.setAttribute("id", "kept");
    factory::datumConfigToXML(element, malformed);
    EXPECT_EQ(element.attribute("id"), "kept");
    EXPECT_FALSE(element.hasAttribute("type"));
    EXPECT_EQ(log.count(QtWarningMsg, "zorvgeodesy::factory::datumConfigToXML: Malformed XML for datum named "
                                      "'Broken writer' returned by plugin"),
              1)
        << qPrintable(log.all());

    QDomElement zone = document.createElement("zone");
    factory::zoneConfigToXML(zone, namedZoneConfig_t("nosuchZone"));
    EXPECT_FALSE(zone.hasAttribute("type"));
    // The message carries the plug-in manager's own cause behind a number: 2 for a type that is
    // not catalogued, 4 in the last test for a library that does not load.
    EXPECT_EQ(log.count(QtWarningMsg,
                        "factory::zorvgeodesy::factory::zoneConfigToXML: Failed to load plugin type "
                        "'nosuchZone' 2:pluginManager_t: Type not supported -- zone:nosuchZone"),
              1)
        << qPrintable(log.all());
}

// One unreadable element with the warning it must cause. `zone` picks the reader, not the tag, so
// a datum tag can be given to the zone reader.
struct readFailure {
    const char *what;
    const char *xml;
    bool zone;
    // May be just a part of the message: some rows leave out the function name in front.
    const char *warning;
};

TEST(FactoryXml, ReadFailuresGiveNullAndSayWhy)
{
    // The last row does have lon0, yet the message lists it too: it names the whole required set,
    // not only what is absent.
    const std::vector<readFailure> cases{
        {"wrong tag", "<zones type='tmerc' name='z'/>", true,
         "zorvgeodesy::factory::zoneConfigFromXML: Bad tag 'zones', expected 'zone'"},
        {"datum tag for a zone", "<datum type='tmerc' name='z'/>", true, "Bad tag 'datum', expected 'zone'"},
        {"no ellipsoid", "<datum type='helmert7' name='X'><tx>1</tx></datum>", false,
         "zorvgeodesy::factory::datumConfigFromXML: Ellipsoid and label must be defined"},
        {"no name", "<datum type='helmert7' ellipsoid='wgs84'/>", false,
         "Ellipsoid and label must be defined"},
        {"type not catalogued", "<datum type='nosuch' name='X' ellipsoid='wgs84'/>", false,
         "factory::zorvgeodesy::factory::datumConfigFromXML: Failed to load plugin type 'nosuch' 2:"},
        {"no type at all", "<zone name='z'/>", true, "Failed to load plugin type '' 2:"},
        {"plug-in has no class", "<datum type='unbuildable' name='X' ellipsoid='wgs84'/>", false,
         "zorvgeodesy::factory::datumConfigFromXML: Plugin failed to create config of type 'unbuildable'"},
        {"bad content", "<datum type='helmert7' name='X' ellipsoid='wgs84'><foo/></datum>", false,
         "zorvgeodesy::factory::datumConfigFromXML: XML read error (Unexpected tag on tag named foo)"},
        {"incomplete zone", "<zone type='tmerc' name='z'><lon0>1</lon0></zone>", true,
         "XML read error (Required tags missing (lat0, lon0, x0, y0, k) on tag named zone)"},
    };
    for (const readFailure &c : cases) {
        // A new log for each row, so that the expected count of 1 cannot include a report from an
        // earlier row.
        messageLog_t log;
        QDomDocument document;
        const QDomElement element = parseElement(document, c.xml);
        if (c.zone)
            EXPECT_EQ(factory::zoneConfigFromXML(element), nullptr) << c.what;
        else
            EXPECT_EQ(factory::datumConfigFromXML(element), nullptr) << c.what;
        EXPECT_EQ(log.count(QtWarningMsg, c.warning), 1) << c.what << "\n" << qPrintable(log.all());
    }
}

// A zone without a name is read and gets an empty one, whereas a datum without a name is refused.
// The five parameters are all given because the reader requires them.
TEST(FactoryXml, ZoneNameIsNotRequired)
{
    QDomDocument document;
    const QDomElement element =
        parseElement(document, "<zone type='sterea'><lon0>5.38</lon0><lat0>52.15</lat0><x0>155000</x0>"
                               "<y0>463000</y0><k>0.9999079</k></zone>");
    std::unique_ptr<zoneConfig_t> config(factory::zoneConfigFromXML(element));
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->name(), "");
    EXPECT_EQ(config->type(), "sterea");
}

// The whole story of broken installations lives in one test: what has been
// reported once stays reported for the life of the process.
TEST(FactoryBrokenPlugin, ReportedOnceAndNeverFatal)
{
    // Once per process: a repeated run of this test expects no new reports.
    static bool firstRun = true;
    // This counts on no earlier test asking for the broken or absent types, which would use up
    // their only report.
    const int reports = firstRun ? 1 : 0;
    firstRun = false;
    messageLog_t log;

    std::unique_ptr<datumImpl_t> datum(factory::createDatumImpl(clarkeDatum()));
    ASSERT_TRUE(datum->isValid()); // the working plug-in is untouched by what follows

    std::unique_ptr<datumImpl_t> broken(factory::createDatumImpl(namedDatumConfig_t("brokenDatum")));
    EXPECT_FALSE(broken->isValid());
    std::unique_ptr<zoneImpl_t> brokenZone(factory::createZoneImpl(namedZoneConfig_t("brokenZone")));
    EXPECT_FALSE(brokenZone->isValid());
    // Third request that needs the same library, this time by type alone; it must still give a
    // base object and add no report.
    std::unique_ptr<datumImpl_t> again(factory::createDatumImpl("brokenDatum"));
    EXPECT_EQ(again->errorString(), "datum not configured");

    // Both types share one unloadable library: one report for it.
    EXPECT_EQ(log.count(QtCriticalMsg, "QPluginLoader error -- "), reports) << qPrintable(log.all());
    EXPECT_EQ(log.count(QtFatalMsg), 0);

    // A catalogued folder without its library: reported once as well.
    std::unique_ptr<zoneImpl_t> absent(factory::createZoneImpl("absentZone"));
    std::unique_ptr<zoneImpl_t> absentAgain(factory::createZoneImpl("absentZone"));
    EXPECT_EQ(log.count(QtCriticalMsg, "Plugin dir not found -- "), reports) << qPrintable(log.all());

    // Readers still name the remembered cause.
    QDomDocument document;
    const QDomElement element =
        parseElement(document, "<datum type='brokenDatum' name='X' ellipsoid='wgs84'/>");
    EXPECT_EQ(factory::datumConfigFromXML(element), nullptr);
    // Expected once on every run, not `reports` times: only the critical message is held back
    // after the first time, while the warning is written for each failed read.
    EXPECT_EQ(log.count(QtWarningMsg,
                        "Failed to load plugin type 'brokenDatum' 4:pluginManager_t: QPluginLoader "
                        "error -- "),
              1)
        << qPrintable(log.all());

    // A root object of another interface counts as no plug-in, without a report.
    std::unique_ptr<datumImpl_t> other(factory::createDatumImpl("otherDatum"));
    EXPECT_EQ(log.count(QtWarningMsg, "Cannot construct datum of type: otherDatum"), 1);
    // One report for the library and one for the folder: 2 on the first run, 0 on a repeat. The
    // total also proves that "otherDatum" added none.
    EXPECT_EQ(log.count(QtCriticalMsg), 2 * reports);
}

} // namespace
