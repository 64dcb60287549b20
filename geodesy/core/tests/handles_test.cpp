/*
 * Pins down how datum and zone handles behave when built with no configuration, with one that is
 * accepted, with one that is refused, and from another handle. Errors are expected as state on the
 * handle, read through isValid() and errorString(), and not as exceptions. Strings starting with
 * "fake:" are the answers of the plug-in these tests run against, so the cases hold only with that
 * plug-in. Handles copied from one another are expected to show the same state.
 */
#include "geodesy/core/datum.h"
#include "geodesy/core/zone.h"

#include "geodesy/config/helmert7config.h"
#include "geodesy/config/htdpconfig.h"
#include "geodesy/config/tmconfig.h"

#include <gtest/gtest.h>

using namespace zorvgeodesy;

namespace
{

htdpConfig_t itrfDatum()
{
    htdpConfig_t config;
    config.setName("ITRF");
    config.setEllipsoidId("grs80");
    return config;
}

TEST(DatumHandle, DefaultIsAnUnconfiguredBase)
{
    datum_t datum;
    EXPECT_EQ(datum.type(), "invalid");
    EXPECT_FALSE(datum.isValid());
    EXPECT_EQ(datum.errorString(), "datum not configured");
    EXPECT_FALSE(datum.needsTime());
    // The base accepts the date, then refuses its own invalid configuration.
    EXPECT_FALSE(datum.setDate(1.0e9));
    EXPECT_EQ(datum.errorString(), "datum config is invalid");
}

TEST(DatumHandle, MadeFromAConfigurationByThePlugin)
{
    const datum_t datum(itrfDatum());
    EXPECT_TRUE(datum.isValid());
    EXPECT_EQ(datum.type(), "htdp");
    EXPECT_TRUE(datum.needsTime());
    EXPECT_EQ(datum.config().name(), "ITRF");

    helmert7Config_t noEllipsoid;
    const datum_t refused(noEllipsoid);
    EXPECT_FALSE(refused.isValid());
    EXPECT_EQ(refused.errorString(), "fake: datum without ellipsoid");
    EXPECT_FALSE(refused.needsTime());
}

// The date is set through the second handle and read through the other two. One was assigned from
// and one was copied before the change, so both ways of copying are covered.
TEST(DatumHandle, SetDateReconfiguresTheSharedImplementation)
{
    datum_t first(itrfDatum());
    datum_t second;
    second = first;
    const datum_t third(first);

    EXPECT_TRUE(second.setDate(1000.0));
    EXPECT_EQ(first.pluginString(), QByteArray("fake:htdp@1000"));
    EXPECT_EQ(third.pluginString(), QByteArray("fake:htdp@1000"));

    // A refused date changes nothing.
    datum_t fourth(third);
    // fourth shares its implementation with first, so checking first shows that the refusal left
    // the date at 1000 for all the handles.
    EXPECT_FALSE(fourth.setDate(-5.0));
    EXPECT_EQ(first.pluginString(), QByteArray("fake:htdp@1000"));
    EXPECT_TRUE(first.isValid());
}

TEST(ZoneHandle, DefaultAndConfigured)
{
    const zone_t none;
    EXPECT_EQ(none.type(), "invalid");
    EXPECT_FALSE(none.isValid());
    EXPECT_EQ(none.errorString(), "zone not configured");

    tmConfig_t tm;
    tm.setName("NZTM");
    const zone_t zone(tm);
    EXPECT_TRUE(zone.isValid());
    EXPECT_EQ(zone.type(), "tmerc");
    EXPECT_EQ(zone.pluginString(), QByteArray("fake:tmerc"));

    tm.setName("reject");
    const zone_t refused(tm);
    EXPECT_FALSE(refused.isValid());
    EXPECT_EQ(refused.errorString(), "fake: zone rejected");
}

TEST(ZoneHandle, CopiesShareOneImplementation)
{
    tmConfig_t tm;
    tm.setName("NZTM");
    const zone_t first(tm);
    zone_t second;
    second = first;
    const zone_t third(second);
    // Addresses are compared because separate implementations with equal configurations would pass
    // a comparison by value.
    EXPECT_EQ(&first.config(), &second.config());
    EXPECT_EQ(&first.config(), &third.config());
}

TEST(ZoneHandle, FactorsDefaultToOneAndZero)
{
    zone_t::factors_t factors;
    EXPECT_EQ(factors.firstFactor, 1.0);
    EXPECT_EQ(factors.secondFactor, 0.0);
    zone_t::factors_t other;
    other.firstFactor = 3.0;
    factors = other;
    EXPECT_EQ(factors.firstFactor, 3.0);
}

} // namespace
