/*
 * Tests the object that builds a PROJ operation from a definition string and sends points through
 * it, in both directions, and that gives scale and convergence at a point. An operation has to be
 * created successfully before it can transform. Points are changed in place: going forward, the
 * variables hold longitude and latitude in radians before the call and easting and northing in
 * metres after it. The tests also cover use from several threads and under a locale with a decimal
 * comma.
 */
#include "geodesy/math-plugin/projdefinitions.h"
#include "geodesy/math-plugin/projoperation.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <memory>
#include <thread>

using namespace zorvgeodesy::projmath;

namespace
{

constexpr double Deg = 3.141592653589793 / 180.0;
const char *const Utm31 =
    "+proj=tmerc +lat_0=0 +lon_0=3 +k_0=0.9996 +x_0=500000 +y_0=0 +a=6378137 +rf=298.257223563";

} // namespace

TEST(ProjOperation, RejectsADefinitionPROJCannotUse)
{
    projOperation_t op;
    std::string error;
    EXPECT_FALSE(op.create("+proj=nosuchprojection", error));
    EXPECT_FALSE(op.isValid());
    EXPECT_NE(error.find("+proj=nosuchprojection"), std::string::npos) << error;

    double x = 1.0, y = 2.0, z = 3.0;
    // After a failed creation the operation can still be called: it reports failure and leaves the
    // point alone.
    EXPECT_FALSE(op.transform(projOperation_t::Forward, x, y, z, error));
    EXPECT_EQ(x, 1.0);
}

TEST(ProjOperation, FailedPointLeavesItUntouchedAndNextPointWorks)
{
    projOperation_t op;
    std::string error;
    ASSERT_TRUE(op.create(Utm31, error)) << error;
    // A grid point far outside the projection's domain cannot be inverted.
    double x = 1e30, y = 1e30, z = 0.0;
    EXPECT_FALSE(op.transform(projOperation_t::Inverse, x, y, z, error));
    EXPECT_EQ(x, 1e30);
    EXPECT_FALSE(error.empty());

    double lon = 3.0 * Deg, lat = 45.0 * Deg, h = 0.0;
    // The failure before must leave no state behind that spoils this point. It lies on the central
    // meridian, so its easting is the false easting, 500000.
    ASSERT_TRUE(op.transform(projOperation_t::Forward, lon, lat, h, error)) << error;
    EXPECT_NEAR(lon, 500000.0, 1e-4);
}

// An operation made in one thread may be used and destroyed in others, also
// after the thread that made it (and its PROJ context) has ended.
TEST(ProjOperation, OutlivesTheThreadThatMadeIt)
{
    std::unique_ptr<projOperation_t> op;
    std::thread maker([&op] {
        op.reset(new projOperation_t);
        std::string error;
        op->create(Utm31, error);
    });
    // Each thread is joined before the next one starts, so the operation passes from thread to
    // thread and is never used by two at once.
    maker.join();
    ASSERT_TRUE(op->isValid());

    // Stays zero if the transformation in the thread fails, which the check after the join then
    // reports.
    double east = 0.0;
    std::thread user([&op, &east] {
        double lon = 3.0 * Deg, lat = 45.0 * Deg, h = 0.0;
        std::string error;
        if (op->transform(projOperation_t::Forward, lon, lat, h, error))
            east = lon;
    });
    user.join();
    EXPECT_NEAR(east, 500000.0, 1e-4);

    double lon = 3.0 * Deg, lat = 45.0 * Deg, h = 0.0;
    std::string error;
    ASSERT_TRUE(op->transform(projOperation_t::Forward, lon, lat, h, error)) << error;
    EXPECT_NEAR(lat, 4982950.4002, 1e-3);

    std::thread destroyer([&op] { op.reset(); });
    destroyer.join();
}

TEST(ProjOperation, NumbersDoNotFollowTheLocale)
{
    // With a null argument setlocale only asks for the current setting. The answer is copied
    // because a later call may overwrite the text it points to.
    const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
    // A refused locale leaves the old one in force, so the test can be skipped without restoring
    // anything.
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        GTEST_SKIP() << "no German locale installed";
    const std::string text = projNumber(0.9996);
    projOperation_t op;
    std::string error;
    const bool made = op.create(Utm31, error);
    double lon = 5.0 * Deg, lat = 45.0 * Deg, h = 0.0;
    const bool done = made && op.transform(projOperation_t::Forward, lon, lat, h, error);
    // The locale belongs to the whole process. It is put back before the first assertion, since a
    // failing ASSERT returns at once and would leave the German setting to later tests.
    std::setlocale(LC_NUMERIC, saved.c_str());

    EXPECT_EQ(text, "0.9996");
    ASSERT_TRUE(done) << error;
    // proj -f %.4f +proj=utm +zone=31 +ellps=WGS84 at 5E 45N
    EXPECT_NEAR(lon, 657630.6407, 1e-3);
}

TEST(ProjOperation, FactorsOfATransverseMercator)
{
    projOperation_t op;
    std::string error;
    ASSERT_TRUE(op.create(Utm31, error)) << error;
    double scale = 0.0, convergence = 0.0;
    // On the central meridian the scale is just k_0, and grid north is true north, so the
    // convergence is zero.
    ASSERT_TRUE(op.factors(3.0 * Deg, 45.0 * Deg, scale, convergence, error)) << error;
    EXPECT_NEAR(scale, 0.9996, 1e-9); // PROJ differentiates numerically
    EXPECT_NEAR(convergence, 0.0, 1e-12);
    // proj -V at 5E 45N: parallel scale 0.99990554, convergence 1.41450370 deg
    // (positive east of the central meridian in the northern hemisphere).
    ASSERT_TRUE(op.factors(5.0 * Deg, 45.0 * Deg, scale, convergence, error)) << error;
    EXPECT_NEAR(scale, 0.99990554, 1e-8);
    // The convergence is returned in radians. As a cross-check on a sphere, tan(2 deg) * sin(45
    // deg) = 0.024693, the tangent of about 1.4145 degrees.
    EXPECT_NEAR(convergence / Deg, 1.41450370, 1e-8);
}
