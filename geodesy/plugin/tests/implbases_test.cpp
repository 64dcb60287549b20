/*
 * Checks what the implementation base classes do before a plug-in overrides anything, and what
 * changes once a preparation step is supplied. Small derived classes override _configure to accept
 * or refuse, while the tests watch the return value, validity, error text and stored
 * configuration. Coordinate systems have their own tests, because their configure succeeds even
 * when the preparation refuses. Datums and zones share one typed test body, since both report the
 * preparation's answer directly. A final test finds the factory interface through Qt's meta-object
 * system.
 */
#include "geodesy/plugin/coordsystemimpl.h"
#include "geodesy/plugin/datumimpl.h"
#include "geodesy/plugin/geodesyfactory.h"
#include "geodesy/plugin/zoneimpl.h"

#include "geodesy/config/coordsystemconfig.h"
#include "geodesy/config/helmert7config.h"
#include "geodesy/config/tmconfig.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <functional>
#include <string>
#include <vector>

using namespace zorvgeodesy;

namespace
{

// Only the zone id varies between tests, as it decides whether the system counts as longitude and
// latitude. The name lets them see that configure takes it over.
coordSystemConfig_t systemConfig(const std::string &zoneId)
{
    coordSystemConfig_t config;
    config.setDatumId("wgs84");
    config.setZoneId(zoneId);
    config.setName("named");
    return config;
}

TEST(CoordSystemImplBase, UnconfiguredState)
{
    coordSystemImpl_t impl;
    // Before any configure call the system already counts as longitude and latitude, though it is
    // not valid.
    EXPECT_TRUE(impl.isLL());
    EXPECT_FALSE(impl.isValid());
    EXPECT_EQ(impl.errorString(), "coord system not configured");
    EXPECT_EQ(impl.name(), "");
    EXPECT_EQ(impl.config().date(), -1.0);
    impl.setName("kept");
    EXPECT_EQ(impl.name(), "kept");
    EXPECT_FALSE(impl.isValid());
}

TEST(CoordSystemImplBase, ConfiguringTheBaseSucceedsButLeavesItInvalid)
{
    coordSystemImpl_t impl;
    // The return value and isValid() answer different questions: configure reports success and
    // clears the error, but the base has no preparation that could make the system valid.
    EXPECT_TRUE(impl.configure(systemConfig("utm_60s")));
    EXPECT_FALSE(impl.isValid());
    EXPECT_EQ(impl.errorString(), "");
    EXPECT_FALSE(impl.isLL());
    EXPECT_EQ(impl.name(), "named");
    EXPECT_EQ(impl.config().zoneId(), "utm_60s");

    // A second configure replaces the first, so isLL follows the new zone id.
    impl.configure(systemConfig("lonlat"));
    EXPECT_TRUE(impl.isLL());
}

TEST(CoordSystemImplBase, EveryOperationFailsWithItsOwnTextAndLeavesOutputs)
{
    coordSystemImpl_t impl;
    const coordLLE_t lle = coordLLE_t::fromLonLatE(0.1, 0.2, 3.0);
    const coordLL_t ll = coordLL_t::fromLonLat(0.1, 0.2);
    // Outputs start with known values, which makes any write by a failing call show up in the
    // comparisons after the loop.
    coordLLE_t outLLE = lle;
    coordLL_t outLL = ll;
    coordXY_t outXY(1.0, 2.0);
    double a = 7.0, b = 8.0;
    // The lambdas capture by reference and run in the loop on one object. Each call must replace
    // the error text of the one before, so the order of the rows does not matter.
    const std::vector<std::pair<std::function<bool()>, const char *>> operations{
        {[&] { return impl.toWGS84(lle, outLLE); }, "toWGS84 is unimplemented"},
        {[&] { return impl.fromWGS84(lle, outLLE); }, "fromWGS84 is unimplemented"},
        {[&] { return impl.factors(ll, a, b); }, "factors is unimplemented"},
        {[&] { return impl.fromLL(ll, outXY); }, "fromLL is unimplemented"},
        {[&] { return impl.toLL(outXY, outLL); }, "toLL is unimplemented"},
        {[&] { return impl.traverse(lle, 1.0, 0.0, true, outLLE); }, "traverse is unimplemented"},
        {[&] { return impl.inverse(lle, lle, true, a, b); }, "inverse is unimplemented"},
    };
    for (const auto &op : operations) {
        EXPECT_FALSE(op.first()) << op.second;
        EXPECT_EQ(impl.errorString(), op.second);
    }
    EXPECT_EQ(outLLE, lle);
    EXPECT_EQ(outLL, ll);
    EXPECT_EQ(outXY, coordXY_t(1.0, 2.0));
    EXPECT_EQ(a, 7.0);
    EXPECT_EQ(b, 8.0);
}

// A plug-in's implementation: prepares successfully unless told not to.
class preparingSystem_t : public coordSystemImpl_t
{
public:
    // Read at each configure call, so a test can switch it between two calls on the same object.
    bool accept = true;

private:
    bool _configure(const coordSystemConfig_t &config) override
    {
        return accept && !config.datumId().empty();
    }
};

TEST(CoordSystemImplBase, ValidityFollowsThePreparation)
{
    preparingSystem_t impl;
    EXPECT_TRUE(impl.configure(systemConfig("lonlat")));
    EXPECT_TRUE(impl.isValid());
    impl.accept = false;
    // A refused preparation does not show in the return value, only in isValid(). The second call
    // also takes back the validity gained by the first.
    EXPECT_TRUE(impl.configure(systemConfig("lonlat")));
    EXPECT_FALSE(impl.isValid());
}

// Datum and zone implementations configure the same way; one test body
// covers both through these traits.
template <class Impl, class Config, class RealConfig> struct implKind {
    using impl_t = Impl;
    using config_t = Config;
    using realConfig_t = RealConfig;
};

// Besides the three types, each kind carries the exact texts its implementation reports, so the
// shared tests can compare them without knowing which kind they run for.
struct datumKind : implKind<datumImpl_t, datumConfig_t, helmert7Config_t> {
    static constexpr const char *notConfigured = "datum not configured";
    static constexpr const char *invalid = "datum config is invalid";
};

struct zoneKind : implKind<zoneImpl_t, zoneConfig_t, tmConfig_t> {
    static constexpr const char *notConfigured = "zone not configured";
    static constexpr const char *invalid = "zone config is invalid";
};

// Records what the preparation was given and lets a test choose its answer and its error text.
// With an empty failureText it sets no error, so the caller's handling of the text can be seen by
// itself.
template <class Kind> class preparingImpl_t : public Kind::impl_t
{
public:
    bool accept = true;
    std::string failureText;
    std::string preparedName;

    using Kind::impl_t::setPluginString;

private:
    // The base class depends on the template parameter, so the compiler needs typename for its
    // nested type and this-> to look up the inherited setter.
    bool _configure(const typename Kind::config_t &config) override
    {
        preparedName = config.name();
        if (!failureText.empty())
            this->setErrorString(failureText);
        return accept;
    }
};

template <class Kind> class DatumZoneImplBase : public ::testing::Test
{
};

using kinds = ::testing::Types<datumKind, zoneKind>;
// Runs each TYPED_TEST below twice, once with datumKind and once with zoneKind as TypeParam.
TYPED_TEST_SUITE(DatumZoneImplBase, kinds);

TYPED_TEST(DatumZoneImplBase, UnconfiguredBase)
{
    typename TypeParam::impl_t impl;
    EXPECT_FALSE(impl.isValid());
    EXPECT_EQ(impl.errorString(), TypeParam::notConfigured);
    EXPECT_EQ(impl.config().type(), "invalid");
    EXPECT_TRUE(impl.pluginString().isEmpty());
}

// Two different refusals. A plain base configuration is invalid and stops at the validity check. A
// real one passes it and is then refused by the base's own preparation, which sets no text, so the
// initial "not configured" remains.
TYPED_TEST(DatumZoneImplBase, BaseRefusesEveryConfiguration)
{
    typename TypeParam::impl_t impl;
    EXPECT_FALSE(impl.configure(typename TypeParam::config_t()));
    EXPECT_EQ(impl.errorString(), TypeParam::invalid);

    typename TypeParam::impl_t other;
    EXPECT_FALSE(other.configure(typename TypeParam::realConfig_t()));
    EXPECT_EQ(other.errorString(), TypeParam::notConfigured);
    // The copy is stored before the preparation runs, so even a refused configuration can be read
    // back.
    EXPECT_EQ(other.config().type(), TypeParam::realConfig_t::type);
}

TYPED_TEST(DatumZoneImplBase, PreparationDecidesAndKeepsItsOwnError)
{
    preparingImpl_t<TypeParam> impl;
    typename TypeParam::realConfig_t config;
    config.setName("first");
    EXPECT_TRUE(impl.configure(config));
    EXPECT_TRUE(impl.isValid());
    EXPECT_EQ(impl.errorString(), "");
    EXPECT_EQ(impl.preparedName, "first");

    // The stored copy is independent of the caller's object.
    config.setName("changed");
    EXPECT_EQ(impl.config().name(), "first");

    // Reconfiguring with its own stored configuration is safe.
    EXPECT_TRUE(impl.configure(impl.config()));
    EXPECT_EQ(impl.config().name(), "first");
    EXPECT_EQ(impl.config().type(), TypeParam::realConfig_t::type);

    impl.accept = false;
    impl.failureText = "parameters out of range";
    // The error was empty after the earlier success. Only a successful preparation clears it, so
    // the text set inside _configure survives the failure.
    EXPECT_FALSE(impl.configure(config));
    EXPECT_FALSE(impl.isValid());
    EXPECT_EQ(impl.errorString(), "parameters out of range");

    // An invalid configuration never reaches the preparation.
    impl.preparedName.clear();
    EXPECT_FALSE(impl.configure(typename TypeParam::config_t()));
    EXPECT_EQ(impl.preparedName, "");
    EXPECT_EQ(impl.errorString(), TypeParam::invalid);

    // The plug-in string is kept apart from the configuration: it can be set although the last
    // configure failed.
    impl.setPluginString("+proj=tmerc");
    EXPECT_EQ(impl.pluginString(), QByteArray("+proj=tmerc"));
}

TEST(DatumImplBase, DateIsAcceptedAndEllipsoidComesFromTheConfiguration)
{
    datumImpl_t impl;
    EXPECT_TRUE(impl.setDate(1.0e9));
    EXPECT_EQ(impl.ellipsoidId(), "");
    helmert7Config_t config;
    config.setEllipsoidId("clarke1866");
    // The result is ignored on purpose, since the base refuses the configuration. The ellipsoid id
    // is still available, as it is read from the stored copy.
    impl.configure(config);
    EXPECT_EQ(impl.ellipsoidId(), "clarke1866");
}

// The smallest factory a plug-in could write, to check the interface id.
class nullFactory_t : public geodesyFactory_t
{
    Q_OBJECT
    Q_INTERFACES(zorvgeodesy::geodesyFactory_t)

public:
    // The test asks only for the interface and calls none of these functions, so trivial bodies
    // are enough.
    coordSystemImpl_t *createCoordSystemImpl() override { return new coordSystemImpl_t; }
    zoneConfig_t *createZoneConfig(const std::string &) override { return nullptr; }
    zoneImpl_t *createZoneImpl(const std::string &) override { return nullptr; }
    datumConfig_t *createDatumConfig(const std::string &) override { return nullptr; }
    datumImpl_t *createDatumImpl(const std::string &) override { return nullptr; }
    void zoneConfigToXML(std::string &, const zoneConfig_t &) override {}
    void datumConfigToXML(std::string &, const datumConfig_t &) override {}
    bool zoneConfigFromXML(const std::string &, zoneConfig_t *, std::string &) override { return false; }
    bool datumConfigFromXML(const std::string &, datumConfig_t *, std::string &) override { return false; }
};

TEST(GeodesyFactoryInterface, AnsweredByItsInterfaceId)
{
    nullFactory_t factory;
    // Going through a QObject pointer makes the casts below depend on the run-time lookup by
    // interface id, as for a loaded plug-in, and not on the static type.
    QObject *root = &factory;
    EXPECT_STREQ(geodesyFactory_t::staticMetaObject.className(), "zorvgeodesy::geodesyFactory_t");
    EXPECT_STREQ(geodesyFactory_t::InterfaceId, "com.merrowin.zorvgeodesy.geodesyFactory/1.0");
    // qt_metacast returns an untyped pointer, so it must be compared with the address of the
    // interface part of the object.
    EXPECT_EQ(root->qt_metacast("com.merrowin.zorvgeodesy.geodesyFactory/1.0"),
              static_cast<geodesyFactory_t *>(&factory));
    EXPECT_EQ(qobject_cast<geodesyFactory_t *>(root), &factory);
    EXPECT_EQ(factory.parent(), nullptr);
    QObject unrelated;
    EXPECT_EQ(qobject_cast<geodesyFactory_t *>(&unrelated), nullptr);
}

} // namespace

#include "implbases_test.moc"
