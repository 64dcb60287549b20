/*
 * Checks how the attitude context picks a reference heading in each mode and which values it adds
 * to an epoch's map. Most checks go through headingValues, which feeds one heading and returns the
 * map as the context left it. Headings are in degrees in the maps and in radians in the context
 * and its settings.
 */
#include "processing/core/attitudecontext.h"

#include "processing/core/averages.h"
#include "processing/core/devicesettings.h"
#include "processing/core/valueids.h"

#include <gtest/gtest.h>

#include <cmath>

namespace corvel
{
namespace
{

// Equal as directions: 0 and 360 degrees agree.
void expectSameDirection(double actualDegrees, double expectedDegrees)
{
    // The remainder lies between -180 and 180, so 359.9999999999 and 0 differ by almost nothing
    // rather than by a full turn.
    EXPECT_NEAR(std::remainder(actualDegrees - expectedDegrees, 360.0), 0.0, 1e-9)
        << actualDegrees << " vs " << expectedDegrees;
}

// The heading goes in twice, in degrees within the map and in radians as the argument. The context
// writes its reference and offset into the same map.
dataValues_t headingValues(attitudeContext_t &context, double degrees)
{
    dataValues_t values{{ValueHeading, degrees}};
    context.addHeading(toRadians(degrees), values);
    return values;
}

TEST(AttitudeContext, StartsDynamicWithoutReference)
{
    attitudeContext_t context;
    EXPECT_EQ(context.referenceMode(), referenceDynamic);
    EXPECT_EQ(context.staticAverageSampleCount(), 10u);
    EXPECT_FALSE(context.referenceHeadingValid());
    // Comparing whole maps shows that neither a reference nor an offset was added.
    for (double heading : {0.0, 90.0, 359.0})
        EXPECT_EQ(headingValues(context, heading), (dataValues_t{{ValueHeading, heading}}));
}

TEST(AttitudeContext, StaticUnknownAveragesTheFirstHeadingsAcrossNorth)
{
    attitudeContext_t context;
    context.setReferenceMode(referenceStaticUnknown);
    context.setStaticAverageSampleCount(2);

    // One heading of the two required gives no reference yet, hence no offset.
    EXPECT_FALSE(headingValues(context, 359.0).contains(ValueDeltaHeading));
    const dataValues_t second = headingValues(context, 1.0);
    ASSERT_TRUE(context.referenceHeadingValid());
    // The mean of 359 and 1 must be north; a plain average would give 180. Rounding may put it
    // just beside 0 or 360, so it is compared as a direction.
    expectSameDirection(second.value(ValueRefHeading), 0.0);
    EXPECT_GE(context.referenceHeading(), 0.0);
    EXPECT_LT(context.referenceHeading(), 2 * M_PI);
    EXPECT_NEAR(second.value(ValueDeltaHeading), 1.0, 1e-9);

    // Frozen: later headings do not move it.
    const dataValues_t later = headingValues(context, 90.0);
    expectSameDirection(later.value(ValueRefHeading), 0.0);
    EXPECT_NEAR(later.value(ValueDeltaHeading), 90.0, 1e-9);
}

TEST(AttitudeContext, OffsetsTakeTheShortWayRound)
{
    struct offsetCase_t {
        double reference, heading, offset;
    };
    // The offset is the heading minus the reference, brought within half a turn: 1 - 359 = -358
    // becomes 2, and 720 + 90 = 810 becomes 90. Exactly half a turn comes out as positive 180.
    const offsetCase_t cases[] = {
        {359.0, 1.0, 2.0},    {1.0, 359.0, -2.0},   {0.0, 180.0, 180.0},
        {10.0, -10.0, -20.0}, {-90.0, 720.0, 90.0}, {45.0, 45.0, 0.0},
    };
    for (const offsetCase_t &c : cases) {
        // A new context for each case keeps an earlier reference from carrying over.
        attitudeContext_t context;
        deviceSettings_t settings;
        settings.setReferenceMode(referenceStaticKnown);
        deviceHeadingSettings_t heading;
        heading.heading = toRadians(c.reference);
        settings.setHeadingSettings(heading);
        context.setSettings(&settings);

        const dataValues_t values = headingValues(context, c.heading);
        EXPECT_NEAR(values.value(ValueDeltaHeading), c.offset, 1e-9) << c.reference << " -> " << c.heading;
        // Static Known does not repeat the reference in every epoch.
        EXPECT_FALSE(values.contains(ValueRefHeading));
    }
}

TEST(AttitudeContext, SettingsDecideModeAndReference)
{
    attitudeContext_t context;
    // Set by hand first, to show that Static Known settings without a heading leave it in place.
    context.setReferenceHeading(1.0);

    deviceSettings_t settings;
    settings.setReferenceMode(referenceStaticKnown); // no heading held
    context.setSettings(&settings);
    EXPECT_TRUE(context.referenceHeadingValid());
    EXPECT_EQ(context.referenceHeading(), 1.0);

    deviceHeadingSettings_t heading;
    heading.heading = 2.5;
    settings.setHeadingSettings(heading);
    context.setSettings(&settings);
    // Compared exactly, since the radians of the settings are taken over without conversion.
    EXPECT_EQ(context.referenceHeading(), 2.5);

    // The settings still hold 2.5, but in the dynamic mode the reference is dropped all the same.
    settings.setReferenceMode(referenceDynamic);
    context.setSettings(&settings);
    EXPECT_EQ(context.referenceMode(), referenceDynamic);
    EXPECT_FALSE(context.referenceHeadingValid());
    EXPECT_FALSE(headingValues(context, 3.0).contains(ValueDeltaHeading));

    // A new Static Unknown run starts its average afresh.
    settings.setReferenceMode(referenceStaticUnknown);
    context.setSettings(&settings);
    context.setStaticAverageSampleCount(1);
    // With a sample count of 1 the first heading becomes the reference at once. A result of 30
    // also shows that neither the old 2.5 radians nor the heading of 3 degrees from the dynamic
    // run entered the average.
    EXPECT_NEAR(headingValues(context, 30.0).value(ValueRefHeading), 30.0, 1e-9);
}

} // namespace
} // namespace corvel
