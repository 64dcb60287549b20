// The geodesy model when the math plug-in is catalogued but its library is
// missing or cannot be loaded: the definition files are still read as far as
// they can be, and every conversion fails with an error instead of ending the
// program.

#include "geodesy/core/geodesystore.h"
#include "geodesy/core/utm.h"
#include "testsupport/messagelog.h"

#include <gtest/gtest.h>

#include <cfloat>

using namespace zorvgeodesy;

TEST(MissingMathPlugin, DefinitionsLoadAndConversionsFailWithErrors)
{
    messageLog_t log;
    geodesyStore_t *store = geodesyStore_t::instance();

    // Ellipsoids, groups and declarations need no plug-in; datums and zones
    // do.
    EXPECT_TRUE(store->ellipsoidExists("wgs84"));
    EXPECT_TRUE(store->groupExists("utm"));
    EXPECT_FALSE(store->datumExists("wgs84"));
    EXPECT_FALSE(store->zoneExists("utm_31n"));
    EXPECT_GE(log.count(QtCriticalMsg, QStringLiteral("geodesy math plug-in cannot be loaded")), 1)
        << qPrintable(log.all());

    utm_t utm;
    utm.setLocation(coordLL_t::fromLonLat(0.05, 0.8));
    EXPECT_EQ(utm.zone(), 31u);
    EXPECT_FALSE(utm.isValid());
    EXPECT_FALSE(utm.coordSystemId().isValid());

    const coordSystemXY_t system = getCoordSystem("wgs84", "utm_31n", -1.0);
    EXPECT_FALSE(system.isValid());
    coordXYZ_t grid(1.0, 2.0, 3.0);
    EXPECT_FALSE(system.fromStandard(coordLLE_t::fromLonLatE(0.05, 0.8, 0.0), grid));
    EXPECT_EQ(grid.x(), DBL_MAX);
    EXPECT_FALSE(system.errorString().empty());
}
