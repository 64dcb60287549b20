/*
 * Checks the datum, zone and coordinate system configuration classes through their public
 * interface: what a new object holds, what the setters change and whether copies are independent.
 * The type test runs a table of concrete classes through one template, which clones each object
 * through its base class. The other tests build their objects directly and read them back through
 * the getters. Each test makes its own objects, so the tests share no state and can run in any
 * order.
 */
#include "geodesy/config/coordsystemconfig.h"
#include "geodesy/config/geodesyids.h"
#include "geodesy/config/helmert7config.h"
#include "geodesy/config/htdpconfig.h"
#include "geodesy/config/lccconfig.h"
#include "geodesy/config/omconfig.h"
#include "geodesy/config/saconfig.h"
#include "geodesy/config/standardconfig.h"
#include "geodesy/config/tmconfig.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <functional>
#include <memory>
#include <vector>

using namespace zorvgeodesy;

namespace
{

TEST(DatumConfig, DefaultIsTheInvalidType)
{
    // Even an invalid datum answers queries: it reports lonlat as its one supported group.
    const datumConfig_t config;
    EXPECT_EQ(config.type(), "invalid");
    EXPECT_EQ(config.type(), datumConfig_t::INVALID_TYPENAME);
    EXPECT_EQ(config.name(), "INVALID");
    EXPECT_EQ(config.ellipsoidId(), "");
    EXPECT_FALSE(config.isValid());
    EXPECT_FALSE(config.needsTime());
    EXPECT_EQ(config.regions(), 0);
    EXPECT_EQ(config.supportedGroupIds(), std::vector<std::string>{GROUP_LL});
    EXPECT_TRUE(config.supportsGroup("lonlat"));
    EXPECT_FALSE(config.supportsGroup("utm"));
}

TEST(DatumConfig, GroupsAreAddedOnceAndComparedExactly)
{
    // lonlat is present from construction, so these three calls leave just two entries. Case
    // matters in the lookup, so UTM is not found.
    helmert7Config_t config;
    config.addSupportedGroup("utm");
    config.addSupportedGroup("utm");
    config.addSupportedGroup("lonlat");
    EXPECT_EQ(config.supportedGroupIds(), (std::vector<std::string>{"lonlat", "utm"}));
    EXPECT_FALSE(config.supportsGroup("UTM"));
}

TEST(DatumConfig, RegionBitsAccumulate)
{
    // Region bits combine as a bitwise OR, not a sum: 4 and 1 give 5, and adding 4 again leaves 5
    // where a sum would give 9. Adding 0 sets no bit.
    standardConfig_t config;
    config.addRegion(4);
    config.addRegion(1);
    EXPECT_EQ(config.regions(), 5);
    config.addRegion(0);
    config.addRegion(4);
    EXPECT_EQ(config.regions(), 5);
}

TEST(DatumConfig, Helmert7StartsAtZeroAndIsStatic)
{
    // The seven parameters start at 0.0, not at the DBL_MAX that zone parameters start with, so a
    // caller cannot tell an unset value from a zero one.
    const helmert7Config_t config;
    EXPECT_TRUE(config.isValid());
    EXPECT_FALSE(config.needsTime());
    for (double v : {config.translationX(), config.translationY(), config.translationZ(), config.rotationX(),
                     config.rotationY(), config.rotationZ(), config.scaleFactor()})
        EXPECT_EQ(v, 0.0);
}

TEST(DatumConfig, HtdpNeedsTimeAlsoAfterClone)
{
    const htdpConfig_t config;
    EXPECT_TRUE(config.needsTime());
    // Cloning through a base reference relies on virtual dispatch. A clone that lost its derived
    // class or state would show up in needsTime() or type().
    const datumConfig_t &base = config;
    std::unique_ptr<datumConfig_t> copy(base.clone());
    EXPECT_TRUE(copy->needsTime());
    EXPECT_EQ(copy->type(), "htdp");
}

TEST(DatumConfig, HtdpRatesAreSeparateFromTheParameters)
{
    // The numbers are all different, so a rate written over a parameter, or two swapped axes,
    // would show in the comparison: 1 to 7 are the parameters, 11 to 17 the rates and 2010 the
    // epoch.
    htdpConfig_t config;
    config.setTranslation(1.0, 2.0, 3.0);
    config.setRotation(4.0, 5.0, 6.0);
    config.setScaleFactor(7.0);
    config.setTimeDepTranslation(11.0, 12.0, 13.0);
    config.setTimeDepRotation(14.0, 15.0, 16.0);
    config.setTimeDepScaleFactor(17.0);
    config.setEpoch(2010.0);
    const std::vector<double> expected{1, 2, 3, 4, 5, 6, 7, 11, 12, 13, 14, 15, 16, 17, 2010};
    // clang-format off
    const std::vector<double> actual{config.translationX(),     config.translationY(),     config.translationZ(),
                                     config.rotationX(),        config.rotationY(),        config.rotationZ(),
                                     config.scaleFactor(),      config.htdpTranslationX(), config.htdpTranslationY(),
                                     config.htdpTranslationZ(), config.htdpRotationX(),    config.htdpRotationY(),
                                     config.htdpRotationZ(),    config.htdpScaleFactor(),  config.epoch()};
    // clang-format on
    EXPECT_EQ(actual, expected);
}

// Every concrete class: its exported type name, the name its objects carry,
// and that a clone through the base is of the same class.
struct concreteCase {
    const char *typeName;
    // Bound to the class's static type string, which outlives the table.
    const std::string &exported;
    // Each row sets just one of makeDatum and makeZone. The other gets nullptr, which leaves the
    // std::function empty, so it can be tested as a condition.
    std::function<datumConfig_t *()> makeDatum;
    std::function<zoneConfig_t *()> makeZone;
};

// Serves both hierarchies, since datumConfig_t and zoneConfig_t each offer type(), isValid() and a
// virtual clone().
template <class Base> void expectNamedAndClonable(const std::unique_ptr<Base> &config, const char *typeName)
{
    const std::unique_ptr<Base> copy(config->clone());
    // Through a reference to a polymorphic class, typeid gives the class of the actual object, so
    // a clone() that returned only a Base would be caught.
    const Base &original = *config;
    const Base &cloned = *copy;
    EXPECT_EQ(original.type(), typeName);
    EXPECT_TRUE(original.isValid()) << typeName;
    EXPECT_EQ(typeid(cloned), typeid(original)) << typeName;
}

TEST(ConfigTypes, NamesAndClonesOfEveryConcreteClass)
{
    const std::vector<concreteCase> cases{
        {"standard", standardConfig_t::type, [] { return new standardConfig_t; }, nullptr},
        {"helmert7", helmert7Config_t::type, [] { return new helmert7Config_t; }, nullptr},
        {"htdp", htdpConfig_t::type, [] { return new htdpConfig_t; }, nullptr},
        {"lcc", lccConfig_t::type, nullptr, [] { return new lccConfig_t; }},
        {"omerc", omConfig_t::type, nullptr, [] { return new omConfig_t; }},
        {"sterea", saConfig_t::type, nullptr, [] { return new saConfig_t; }},
        {"tmerc", tmConfig_t::type, nullptr, [] { return new tmConfig_t; }},
    };
    for (const concreteCase &c : cases) {
        EXPECT_EQ(c.exported, c.typeName);
        // The unique_ptr takes ownership of the new object, and its element type picks the Base
        // for the template.
        if (c.makeDatum)
            expectNamedAndClonable(std::unique_ptr<datumConfig_t>(c.makeDatum()), c.typeName);
        else
            expectNamedAndClonable(std::unique_ptr<zoneConfig_t>(c.makeZone()), c.typeName);
    }
}

TEST(ZoneConfig, DefaultIsTheInvalidType)
{
    // Unlike a default datum, whose name is INVALID, a default zone has an empty name.
    const zoneConfig_t config;
    EXPECT_EQ(config.type(), zoneConfig_t::INVALID_TYPENAME);
    EXPECT_FALSE(config.isValid());
    EXPECT_EQ(config.name(), "");
    EXPECT_EQ(config.groupId(), "");
}

TEST(ZoneConfig, NewProjectionsHoldMissingParameters)
{
    // DBL_MAX keeps a parameter that was not set apart from a real 0.0, such as an origin on the
    // equator. isValid() does not look at these values, so a new tmConfig_t counts as valid.
    const tmConfig_t tm;
    for (double v :
         {tm.originLatitude(), tm.originLongitude(), tm.falseNorthing(), tm.falseEasting(), tm.scale()})
        EXPECT_EQ(v, DBL_MAX);
    const lccConfig_t lcc;
    EXPECT_EQ(lcc.lccType(), lccConfig_t::ONE_STANDARD_PARALLEL);
    for (double v : {lcc.secantLatitude1(), lcc.secantLatitude2(), lcc.originLatitude(),
                     lcc.originLongitude(), lcc.falseNorthing(), lcc.falseEasting(), lcc.scale()})
        EXPECT_EQ(v, DBL_MAX);
    const omConfig_t om;
    EXPECT_EQ(om.azimuth(), DBL_MAX);
    const saConfig_t sa;
    EXPECT_EQ(sa.scale(), DBL_MAX);
}

TEST(ZoneConfig, CloneIsADeepCopy)
{
    // Name and group belong to zoneConfig_t, the rest to omConfig_t, so a copy that missed either
    // level would fail.
    omConfig_t first;
    first.setName("Alaska 1");
    first.setGroupId("spcs83");
    first.setOriginLatitude(0.5);
    first.setOriginLongitude(-2.3);
    first.setFalseEasting(5000000.0);
    first.setFalseNorthing(-5000000.0);
    first.setAzimuth(-36.87);
    first.setScale(0.9999);

    const zoneConfig_t &base = first;
    std::unique_ptr<zoneConfig_t> cloned(base.clone());
    // The cast gives null if clone() returned another class, and the ASSERT then ends the test
    // before copy is dereferenced. cloned keeps ownership.
    auto *copy = dynamic_cast<omConfig_t *>(cloned.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Alaska 1");
    EXPECT_EQ(copy->groupId(), "spcs83");
    EXPECT_EQ(copy->originLatitude(), 0.5);
    EXPECT_EQ(copy->originLongitude(), -2.3);
    EXPECT_EQ(copy->falseEasting(), 5000000.0);
    EXPECT_EQ(copy->falseNorthing(), -5000000.0);
    EXPECT_EQ(copy->azimuth(), -36.87); // degrees, stored as given
    EXPECT_EQ(copy->scale(), 0.9999);

    // One change is made at each level of the class; either would reach first if the two objects
    // shared that data.
    copy->setAzimuth(10.0);
    copy->setName("changed");
    EXPECT_EQ(first.azimuth(), -36.87);
    EXPECT_EQ(first.name(), "Alaska 1");
}

TEST(DatumConfig, CopyConstructorIsADeepCopy)
{
    standardConfig_t first;
    first.setStandardName("NAD83");
    first.setName("North American 1983");
    first.setEllipsoidId("grs80");
    first.addSupportedGroup("utm");
    standardConfig_t copy(first);
    copy.setStandardName("other");
    copy.addSupportedGroup("spcs83");
    EXPECT_EQ(first.standardName(), "NAD83");
    // The two entries are lonlat from construction and utm. A third would mean that spcs83, added
    // to the copy, had reached first.
    EXPECT_EQ(first.supportedGroupIds().size(), 2u);
    EXPECT_EQ(copy.name(), "North American 1983");
    EXPECT_EQ(copy.ellipsoidId(), "grs80");
}

TEST(CoordSystemConfig, DefaultCloneAndCopy)
{
    coordSystemConfig_t config;
    EXPECT_EQ(config.name(), "");
    EXPECT_EQ(config.datumId(), "");
    EXPECT_EQ(config.zoneId(), "");
    // -1.0 is the date held until one is set; configDef_t puts the same number in its coordinate
    // system keys.
    EXPECT_EQ(config.date(), -1.0);

    config.setName("WGS 84, UTM 60 N");
    config.setDatumId(DATUM_WGS84);
    config.setZoneId("utm_60n");
    config.setDate(1.5e9);
    std::unique_ptr<coordSystemConfig_t> copy(config.clone());
    copy->setZoneId(ZONE_LL);
    EXPECT_EQ(config.zoneId(), "utm_60n");
    EXPECT_EQ(copy->datumId(), "wgs84");
    EXPECT_EQ(copy->date(), 1.5e9);

    // The source is renamed after the assignment, so shared data would show up here as the name
    // other. zoneConfig_t, by contrast, deletes its assignment operator.
    coordSystemConfig_t assigned;
    assigned = config;
    config.setName("other");
    EXPECT_EQ(assigned.name(), "WGS 84, UTM 60 N");
}

} // namespace
