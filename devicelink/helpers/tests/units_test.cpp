/*
 * Checks the unit conversions, value texts, configuration words and file-size texts, and also the
 * constellation names from the satellites header. Out-of-range unit values are cast into the
 * enumerations to show that the helpers fall back to the metre or metre per second. The tests
 * share no state, so they can run in any order.
 */
#include "devicelink/helpers/units.h"
#include "devicelink/satellites/constellation.h"

#include <gtest/gtest.h>

using namespace quelt_common_qt;

TEST(Units, ConvertDividesBySourceAndMultipliesByTarget)
{
    EXPECT_DOUBLE_EQ(convertDistance(1.0, distanceUnitMeter, distanceUnitUsSurveyFoot), 3.2808333333333333);
    EXPECT_DOUBLE_EQ(convertDistance(3.2808333333333333, distanceUnitUsSurveyFoot, distanceUnitMeter), 1.0);
    EXPECT_DOUBLE_EQ(convertSpeed(10.0, speedUnitMps, speedUnitKph), 36.0);
    // 36 km/h divided by 3.6 gives the base value 10 m/s, which is then multiplied by the knot
    // factor.
    EXPECT_DOUBLE_EQ(convertSpeed(36.0, speedUnitKph, speedUnitKnot), 10.0 * 1.9438444924406046);
    EXPECT_DOUBLE_EQ(convertSpeed(1.0, speedUnitMph, speedUnitMps), 1.0 / 2.2369362920544025);
    // A unit value from a corrupt setting converts as the base unit.
    EXPECT_DOUBLE_EQ(convertSpeed(2.0, speedUnit_t(9), speedUnitMps), 2.0);
}

TEST(Units, ValueTexts)
{
    EXPECT_EQ(distanceString(1.0, distanceUnitUsSurveyFoot, 2), "3.28 ft");
    EXPECT_EQ(distanceString(-2.5, distanceUnitMeter, 1), "-2.5 m");
    EXPECT_EQ(speedString(1.0, speedUnitKnot, 3), "1.944 kts");
    EXPECT_EQ(speedString(1.0, speedUnitMps, 0), "1 m/s");
}

TEST(Units, ConfigurationWords)
{
    EXPECT_EQ(distanceUnitString(distanceUnitUsSurveyFoot), "us_svy_foot");
    EXPECT_EQ(distanceUnitString(distanceUnit_t(7)), "meter");
    EXPECT_EQ(distanceUnitFromString("us_svy_foot"), distanceUnitUsSurveyFoot);
    EXPECT_EQ(distanceUnitFromString("US_SVY_FOOT"), distanceUnitMeter);

    const struct {
        speedUnit_t unit;
        const char *word;
    } speeds[] = {
        {speedUnitKnot, "knot"}, {speedUnitMps, "mps"}, {speedUnitKph, "KPH"}, {speedUnitMph, "MPH"}};
    for (const auto &s : speeds) {
        EXPECT_EQ(speedUnitString(s.unit), s.word);
        EXPECT_EQ(speedUnitFromString(s.word), s.unit);
    }
    // -1 has no case in the switch, so it takes the default branch.
    EXPECT_EQ(speedUnitString(speedUnit_t(-1)), "mps");
    // Lower-case "kph" is the display abbreviation, not the configuration word "KPH", so it is
    // unknown here and gives the default.
    EXPECT_EQ(speedUnitFromString("kph"), speedUnitMps);
}

TEST(Units, FileSizeString)
{
    // 999 and 1000 sit on either side of the first suffix. 5000000000000000 runs past the last
    // one, so its number grows to 5000.0 instead of moving to another unit.
    const struct {
        quint64 bytes;
        const char *text;
    } cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1.0 kB"},
        {1500, "1.5 kB"},
        {2345678, "2.3 MB"},
        {7000000000ull, "7.0 GB"},
        {5000000000000000ull, "5000.0 TB"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(fileSizeString(c.bytes), c.text) << c.bytes;
}

TEST(Units, ConstellationNames)
{
    EXPECT_EQ(toString(constellationBeidou, false), "BeiDou");
    EXPECT_EQ(toString(constellationLband, true), "PLV");
    EXPECT_EQ(toString(constellationLband, false), "Dorud");
    EXPECT_EQ(toString(constellation_t(6), true), "Unknown");
}
