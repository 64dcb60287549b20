/*
 * Runs a math factory in the test process itself, on a definition source that the tests fill by
 * hand. It covers the type names the factory answers to, the XML that carries datum and zone
 * parameters, and the point at which the objects it makes accept or refuse a configuration. The
 * fixture gives each test its own source and factory, so entries made by one test do not reach
 * another. Failures are checked by their error text, which makes the wording of those messages
 * part of what is tested.
 */
#include "geodesy/config/coordsystemconfig.h"
#include "geodesy/config/helmert7config.h"
#include "geodesy/config/htdpconfig.h"
#include "geodesy/config/lccconfig.h"
#include "geodesy/config/omconfig.h"
#include "geodesy/config/saconfig.h"
#include "geodesy/config/standardconfig.h"
#include "geodesy/config/tmconfig.h"
#include "geodesy/math-plugin/mathfactory.h"
#include "geodesy/math-plugin/tests/fakedefinitions.h"
#include "geodesy/plugin/coordsystemimpl.h"
#include "geodesy/plugin/datumimpl.h"
#include "geodesy/plugin/zoneimpl.h"

#include <QDomDocument>

#include <gtest/gtest.h>

using namespace zorvgeodesy;
using namespace zorvgeodesy::projmath;

namespace
{

// The order of the two members matters: factory is built from source, and members are initialised
// in the order they are declared.
class MathFactory : public ::testing::Test
{
protected:
    std::shared_ptr<fakeDefinitions_t> source = std::make_shared<fakeDefinitions_t>();
    mathFactory_t factory{source};
};

// Parameters of UTM zone 31 north. Angles in a configuration are radians, so the central meridian
// of 3 degrees is set as about 0.05236. Each call makes a new object that the caller may change
// freely.
std::shared_ptr<tmConfig_t> utm31()
{
    auto tm = std::make_shared<tmConfig_t>();
    tm->setOriginLatitude(0.0);
    tm->setOriginLongitude(3.0 * 3.141592653589793 / 180.0);
    tm->setScale(0.9996);
    tm->setFalseEasting(500000.0);
    tm->setFalseNorthing(0.0);
    return tm;
}

} // namespace

TEST_F(MathFactory, AnswersTheInterfaceId)
{
    QObject *root = &factory;
    // The cast by id must give the address of the geodesyFactory_t part of the object. With
    // several bases that address can differ from root, so the expected value comes from
    // static_cast and both are compared as plain addresses.
    EXPECT_EQ(root->qt_metacast("com.merrowin.zorvgeodesy.geodesyFactory/1.0"),
              static_cast<void *>(static_cast<geodesyFactory_t *>(&factory)));
}

TEST_F(MathFactory, ServesTheBuiltInTypes)
{
    for (const char *type : {"standard", "helmert7", "htdp"}) {
        // The factory returns raw pointers that belong to the caller, hence the smart pointer
        // around each result.
        std::unique_ptr<datumConfig_t> config(factory.createDatumConfig(type));
        ASSERT_TRUE(config) << type;
        EXPECT_EQ(config->type(), type);
        EXPECT_TRUE(std::unique_ptr<datumImpl_t>(factory.createDatumImpl(type))) << type;
    }
    for (const char *type : {"tmerc", "lcc", "omerc", "sterea"}) {
        std::unique_ptr<zoneConfig_t> config(factory.createZoneConfig(type));
        ASSERT_TRUE(config) << type;
        EXPECT_EQ(config->type(), type);
        EXPECT_TRUE(std::unique_ptr<zoneImpl_t>(factory.createZoneImpl(type))) << type;
    }
    // Names must match exactly: "Tmerc" differs from a served name only in case. "invalid" is the
    // type name that a plain base-class configuration reports, and it must not lead to an object
    // either.
    for (const char *type : {"", "invalid", "utm", "Tmerc"}) {
        EXPECT_FALSE(factory.createDatumConfig(type)) << type;
        EXPECT_FALSE(factory.createDatumImpl(type)) << type;
        EXPECT_FALSE(factory.createZoneConfig(type)) << type;
        EXPECT_FALSE(factory.createZoneImpl(type)) << type;
    }
    std::unique_ptr<coordSystemImpl_t> cs(factory.createCoordSystemImpl());
    EXPECT_TRUE(cs);
    // A new coordinate system stays invalid until it has been configured.
    EXPECT_FALSE(cs->isValid());
}

TEST_F(MathFactory, DatumElementsRoundTrip)
{
    helmert7Config_t config;
    config.setTranslation(1.5, -2.25, 3.0);
    config.setRotation(1e-6, -2e-6, 3e-6);
    config.setScaleFactor(-4.5);
    // The writer adds its elements to the root element already in the text and keeps that root.
    // The line break after the root must not disturb it.
    std::string text = "<datum/>\n";
    factory.datumConfigToXML(text, config);

    QDomDocument document;
    ASSERT_TRUE(document.setContent(QByteArray::fromStdString(text))) << text;
    EXPECT_EQ(document.documentElement().tagName(), "datum");
    EXPECT_EQ(document.documentElement().firstChildElement().tagName(), "tx");

    helmert7Config_t back;
    std::string error;
    ASSERT_TRUE(factory.datumConfigFromXML(text, &back, error)) << error;
    EXPECT_EQ(back.translationY(), -2.25);
    // The tolerance of 1e-17 is tiny beside the values 1e-6, -2e-6 and 3e-6, so a swapped axis or
    // a lost sign would still be noticed.
    EXPECT_NEAR(back.rotationZ(), 3e-6, 1e-17);
    EXPECT_EQ(back.scaleFactor(), -4.5);
}

TEST_F(MathFactory, ZoneElementsRoundTrip)
{
    omConfig_t config;
    config.setOriginLatitude(0.1);
    config.setOriginLongitude(-0.2);
    config.setFalseEasting(1000.0);
    config.setFalseNorthing(2000.0);
    config.setAzimuth(33.5);
    config.setScale(0.9999);
    std::string text = "<zone/>";
    factory.zoneConfigToXML(text, config);

    omConfig_t back;
    std::string error;
    ASSERT_TRUE(factory.zoneConfigFromXML(text, &back, error)) << error;
    EXPECT_EQ(back.azimuth(), 33.5);
    // An error of 1e-13 radians is less than a micrometre on the ground, while the azimuth above
    // must come back exactly.
    EXPECT_NEAR(back.originLongitude(), -0.2, 1e-13);
}

TEST_F(MathFactory, BadElementsAreReportedNotRead)
{
    struct row {
        const char *text;
        const char *error;
    };
    // The third row also lacks lat0, x0, y0 and k, yet the unreadable number is what gets
    // reported. In the fourth row lon0 is present and still named, because the message lists the
    // required tags and not just the absent ones.
    const row rows[] = {
        {"<zone><lon0>1</lon0>", "Malformed XML"},
        {"", "Malformed XML"},
        {"<zone><lon0>x</lon0></zone>", "Expected a number on tag named lon0"},
        {"<zone><lon0>1</lon0></zone>", "Required tags missing (lat0, lon0, x0, y0, k) on tag named zone"},
    };
    for (const row &r : rows) {
        tmConfig_t config;
        std::string error;
        EXPECT_FALSE(factory.zoneConfigFromXML(r.text, &config, error)) << r.text;
        // A reverse search from position 0 can match only at the start, so the message must begin
        // with the expected text but may go on with details.
        EXPECT_EQ(error.rfind(r.error, 0), 0u) << error;
    }
    // A configuration of a type the plug-in does not serve.
    zoneConfig_t invalid;
    std::string error;
    EXPECT_FALSE(factory.zoneConfigFromXML("<zone/>", &invalid, error));
    EXPECT_EQ(error, "Zone type 'invalid' is not supported");
    // The writer has no error argument: for a type it does not serve it leaves the text as it was.
    std::string text = "<zone/>";
    factory.zoneConfigToXML(text, invalid);
    EXPECT_EQ(text, "<zone/>");
}

TEST_F(MathFactory, DatumsNeedAValidEllipsoidAndAKnownShift)
{
    standardConfig_t config;
    config.setName("Test");
    config.setStandardName("WGS84");
    config.setEllipsoidId("wgs84");
    std::unique_ptr<datumImpl_t> datum(factory.createDatumImpl("standard"));
    EXPECT_TRUE(datum->configure(config)) << datum->errorString();
    EXPECT_FALSE(datum->pluginString().isEmpty());

    // The same object is configured again, so an earlier success must not hide this failure.
    config.setEllipsoidId("bad");
    EXPECT_FALSE(datum->configure(config));
    EXPECT_EQ(datum->errorString(), "no ellipsoid bad");

    // With the good ellipsoid back in place, only the standard name can be the cause of the next
    // error.
    config.setEllipsoidId("wgs84");
    config.setStandardName("Atlantis");
    EXPECT_FALSE(datum->configure(config));
    EXPECT_EQ(datum->errorString(), "Unknown standard datum name 'Atlantis'");
}

TEST_F(MathFactory, ZonesNeedTheirParameters)
{
    std::unique_ptr<zoneImpl_t> zone(factory.createZoneImpl("tmerc"));
    EXPECT_TRUE(zone->configure(*utm31())) << zone->errorString();
    // Nothing is set in a new configuration, and the message names the first parameter found
    // missing, lat0.
    EXPECT_FALSE(zone->configure(tmConfig_t()));
    EXPECT_EQ(zone->errorString(), "Zone parameter not set: lat0");
}

TEST_F(MathFactory, CoordinateSystemsComeFromTheSource)
{
    auto wgs84 = std::make_shared<standardConfig_t>();
    wgs84->setEllipsoidId("wgs84");
    wgs84->setStandardName("WGS84");
    // The factory was made while the source was still empty. It sees these entries because both
    // hold the same source object.
    source->datums["wgs84"] = wgs84;
    source->zones["utm_31n"] = utm31();

    std::unique_ptr<coordSystemImpl_t> cs(factory.createCoordSystemImpl());
    coordSystemConfig_t config;
    config.setDatumId("wgs84");
    config.setZoneId("utm_31n");
    cs->configure(config);
    ASSERT_TRUE(cs->isValid()) << cs->errorString();
    coordXY_t grid;
    // The point is 3 degrees east, 45 degrees north, on the central meridian. Its northing is the
    // meridian arc from the equator times the scale: 4984944.378 * 0.9996 = 4982950.400.
    ASSERT_TRUE(cs->fromLL(coordLL_t::fromLonLat(0.0523598775598299, 0.7853981633974483), grid));
    EXPECT_NEAR(grid.y(), 4982950.4002, 0.001);
}
