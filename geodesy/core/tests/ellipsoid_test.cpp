/*
 * Checks an ellipsoid that can be defined by two axes or by one axis and the reciprocal of the
 * flattening. Each way is tested for the inputs it accepts, and the numbers derived from one pair
 * are compared with those from another. The setters may leave the object invalid without
 * complaint, so isValid() has to be asked before a number is read: the accessors end the program
 * on an invalid ellipsoid.
 */
#include "geodesy/core/ellipsoid.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace zorvgeodesy;

namespace
{

constexpr double WgsA = 6378137.0;
constexpr double WgsB = 6356752.314245;
constexpr double WgsRf = 298.257223563;
constexpr double WgsE2 = 0.00669437999014;

struct definitionCase {
    const char *what;
    std::function<void(ellipsoid_t &)> define;
    bool valid;
};

TEST(Ellipsoid, ValidityOfEachWayToDefineIt)
{
    // Equal axes would make the reciprocal a / (a − b) divide by zero, so a sphere is refused. A
    // reciprocal of 1 gives b = a × (1 − 1) = 0, no usable minor axis.
    const std::vector<definitionCase> cases{
        {"axes", [](ellipsoid_t &e) { e.setAxes(WgsA, WgsB); }, true},
        {"major axis and flattening", [](ellipsoid_t &e) { e.setMajorAxisAndFlattening(WgsA, WgsRf); }, true},
        {"minor axis and flattening", [](ellipsoid_t &e) { e.setMinorAxisAndFlattening(WgsB, WgsRf); }, true},
        {"sphere", [](ellipsoid_t &e) { e.setAxes(1.0, 1.0); }, false},
        {"minor above major", [](ellipsoid_t &e) { e.setAxes(1.0, 2.0); }, false},
        {"negative axis", [](ellipsoid_t &e) { e.setAxes(-1.0, -2.0); }, false},
        {"flattening of one", [](ellipsoid_t &e) { e.setMajorAxisAndFlattening(WgsA, 1.0); }, false},
        {"zero minor axis", [](ellipsoid_t &e) { e.setMinorAxisAndFlattening(0.0, WgsRf); }, false},
    };
    for (const definitionCase &c : cases) {
        ellipsoid_t e;
        c.define(e);
        EXPECT_EQ(e.isValid(), c.valid) << c.what;
    }
}

TEST(Ellipsoid, DerivedNumbersAgreeWhicheverTwoAreGiven)
{
    ellipsoid_t byAxes;
    byAxes.setAxes(WgsA, WgsB);
    // a / (a − b) = 6378137 / 21384.685755, about 298.257.
    EXPECT_NEAR(byAxes.reciprocalOfFlattening(), WgsRf, 1e-6);
    EXPECT_NEAR(byAxes.firstEccentricitySquared(), WgsE2, 1e-12);

    ellipsoid_t byMajor;
    byMajor.setMajorAxisAndFlattening(WgsA, WgsRf);
    EXPECT_NEAR(byMajor.semiMinorAxis(), 6356752.3142, 1e-4);
    EXPECT_NEAR(byMajor.firstEccentricitySquared(), WgsE2, 1e-12);
    EXPECT_EQ(byMajor.semiMajorAxis(), WgsA);

    ellipsoid_t byMinor;
    // Fed with the minor axis derived above, so the major axis must come back to where it started.
    byMinor.setMinorAxisAndFlattening(byMajor.semiMinorAxis(), WgsRf);
    EXPECT_NEAR(byMinor.semiMajorAxis(), WgsA, 1e-6);

    // e'² = e² / (1 − e²)
    const double e2 = byMajor.firstEccentricitySquared();
    EXPECT_NEAR(byMajor.secondEccentricitySquared(), e2 / (1.0 - e2), 1e-15);
}

TEST(Ellipsoid, NameIsKeptAcrossSettersAndCountsForEquality)
{
    const ellipsoid_t named;
    named.setName("WGS 84"); // allowed on a const ellipsoid
    EXPECT_EQ(named.name(), "WGS 84");

    ellipsoid_t e;
    e.setName("GRS 80");
    // Set after the name on purpose: defining the axes must not clear it.
    e.setMajorAxisAndFlattening(WgsA, 298.257222101);
    EXPECT_EQ(e.name(), "GRS 80");

    // Two undefined ellipsoids are equal; the name alone is enough to tell them apart below.
    EXPECT_TRUE(ellipsoid_t() == ellipsoid_t());
    ellipsoid_t other;
    other.setName("other");
    EXPECT_FALSE(other == ellipsoid_t());

    ellipsoid_t copy(e);
    copy.setName("changed");
    EXPECT_EQ(e.name(), "GRS 80");
    ellipsoid_t assigned;
    assigned = e;
    EXPECT_TRUE(assigned == e);
}

TEST(EllipsoidDeathTest, ReadingAnInvalidEllipsoidIsAProgrammingError)
{
    // The "threadsafe" style starts the test program afresh for each death check instead of
    // continuing in a forked copy.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::vector<std::pair<const char *, std::function<double(const ellipsoid_t &)>>> getters{
        {"semiMajorAxis", [](const ellipsoid_t &e) { return e.semiMajorAxis(); }},
        {"semiMinorAxis", [](const ellipsoid_t &e) { return e.semiMinorAxis(); }},
        {"reciprocalOfFlattening", [](const ellipsoid_t &e) { return e.reciprocalOfFlattening(); }},
        {"firstEccentricitySquared", [](const ellipsoid_t &e) { return e.firstEccentricitySquared(); }},
        {"secondEccentricitySquared", [](const ellipsoid_t &e) { return e.secondEccentricitySquared(); }},
    };
    // Valid first, then made invalid: the old numbers must not leak out.
    ellipsoid_t e;
    e.setAxes(WgsA, WgsB);
    e.setAxes(1.0, 1.0);
    ASSERT_FALSE(e.isValid());
    // Each call dies in a child process, so the loop goes on; the message must name the accessor
    // that was used.
    for (const auto &getter : getters)
        EXPECT_DEATH(getter.second(e), std::string("ellipsoid_t::zorvgeodesy::ellipsoid_t::") + getter.first +
                                           ": Accessor called on an invalid ellipsoid");
}

} // namespace
