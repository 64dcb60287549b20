// The math plug-in is catalogued but its library cannot be loaded, as when a
// library it needs is missing. The geodesy model must say so once and go on
// without it.
#include "geodesy/config/coordsystemconfig.h"
#include "geodesy/config/helmert7config.h"
#include "geodesy/config/tmconfig.h"
#include "geodesy/core/coordsystem.h"
#include "geodesy/core/datum.h"
#include "geodesy/core/factory.h"
#include "geodesy/core/zone.h"
#include "testsupport/messagelog.h"

#include <QDomDocument>
#include <gtest/gtest.h>

#include <memory>

using namespace zorvgeodesy;

namespace
{

class configuredSystem_t : public coordSystem_t
{
public:
    explicit configuredSystem_t(const coordSystemConfig_t &config) : coordSystem_t(config) {}
};

TEST(UnloadableMathPlugin, ModelGoesOnWithoutItAndConversionsFail)
{
    messageLog_t log;

    coordSystemConfig_t config;
    config.setDatumId("wgs84");
    config.setZoneId("utm_60s");
    const coordSystem_t system = configuredSystem_t(config);
    EXPECT_FALSE(system.isValid());
    EXPECT_EQ(system.coordSystemId(), coordSystemIdentifier_t());

    coordUVW_t grid;
    EXPECT_FALSE(system.fromStandard(coordLLE_t::fromLonLatE(3.05, -0.72, 10.0), grid));
    EXPECT_EQ(grid, coordUVW_t());
    std::string error;
    coordUVW_t out = coordUVW_t::fromXYZ(1.0, 2.0, 3.0);
    EXPECT_FALSE(convert(system, coordUVW_t::fromXYZ(1766000.0, 5920000.0, 0.0), system, out, &error));
    EXPECT_EQ(error, "toLL is unimplemented");

    helmert7Config_t helmert;
    helmert.setEllipsoidId("clarke1866");
    const datum_t datum(helmert);
    EXPECT_FALSE(datum.isValid());
    tmConfig_t tm;
    const zone_t zone(tm);
    EXPECT_FALSE(zone.isValid());

    QDomDocument document;
    ASSERT_TRUE(document.setContent(QString("<datum type='helmert7' name='X' ellipsoid='wgs84'/>")));
    EXPECT_EQ(factory::datumConfigFromXML(document.documentElement()), nullptr);

    // Plane geometry still works.
    coordXYZ_t end;
    EXPECT_TRUE(system.traverse(coordXYZ_t(0.0, 0.0, 0.0), 5.0, 0.0, false, end));

    // One report for the one broken library, however often it was asked for.
    EXPECT_EQ(log.count(QtCriticalMsg), 1) << qPrintable(log.all());
    EXPECT_EQ(log.count(QtCriticalMsg, "QPluginLoader error -- "), 1);
    EXPECT_EQ(log.count(QtFatalMsg), 0);
}

} // namespace
