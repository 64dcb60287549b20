/*
 * Pins down the region table, the two lookups between region bits and names, and the fixed id
 * strings. Both lookups also get input that matches several rows, where table order decides the
 * answer.
 */
#include "geodesy/config/geodesyids.h"
#include "geodesy/config/regions.h"

#include <gtest/gtest.h>

using namespace zorvgeodesy;

namespace
{

TEST(Regions, TableInOrder)
{
    // A wrong size ends the test here, before the loop could index past the table.
    ASSERT_EQ(NUM_REGIONS, 8u);
    const unsigned short bits[] = {1, 2, 4, 8, 16, 32, 64, 127};
    const char *names[] = {"Africa",        "Asia",  "Europe", "North America",
                           "South America", "World", "Other",  "All"};
    for (unsigned i = 0; i < NUM_REGIONS; ++i) {
        EXPECT_EQ(regions[i].bit, bits[i]);
        EXPECT_EQ(regions[i].name, names[i]);
    }
}

TEST(Regions, StringOfAMaskIsTheFirstRowInsideIt)
{
    // Mask 6 is 2 + 4, so Asia wins over Europe. Mask 127 gives Africa, because the row All comes
    // last.
    const struct {
        unsigned short mask;
        const char *name;
    } cases[] = {{0, ""}, {6, "Asia"}, {8, "North America"}, {127, "Africa"}, {64, "Other"}, {96, "World"}};
    for (const auto &c : cases)
        EXPECT_EQ(regionString(c.mask), c.name) << c.mask;
}

TEST(Regions, BitOfATextIsTheFirstRowNamedInIt)
{
    // Matching is case-sensitive, and 0 means that no row was named.
    const struct {
        const char *text;
        unsigned short bit;
    } cases[] = {
        {"North America", 8}, {"All", 127}, {"Europe, then Asia", 2}, // rows are tried in table order
        {"europe", 0},        {"", 0},      {"South America", 16}};
    for (const auto &c : cases)
        EXPECT_EQ(regionForString(c.text), c.bit) << c.text;
}

TEST(GeodesyIds, FixedValues)
{
    // Ids are compared exactly, so case and underscores count.
    EXPECT_EQ(GROUP_UTM, "utm");
    EXPECT_EQ(GROUP_SPCS27, "spcs27");
    EXPECT_EQ(GROUP_SPCS83, "spcs83");
    EXPECT_EQ(GROUP_CUSTOM, "_custom_");
    EXPECT_EQ(GROUP_LL, "lonlat");
    EXPECT_EQ(ZONE_LL, "lonlat");
    EXPECT_EQ(ZONE_LL_NAME, "Latitude / Longitude");
    EXPECT_EQ(DATUM_WGS84, "wgs84");
    EXPECT_EQ(DATUM_NAD27, "nad27");
    EXPECT_EQ(DATUM_NAD83, "nad83");
    EXPECT_EQ(ELLIPSOID_WGS84, "wgs84");
    EXPECT_EQ(ELLIPSOID_CLARKE1866, "clarke1866");
    EXPECT_EQ(ELLIPSOID_GRS80, "grs80");
}

} // namespace
