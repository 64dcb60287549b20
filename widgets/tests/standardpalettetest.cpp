/*
 * Loads the six listed palettes at 8-bit and 24-bit depth and checks that each load yields 256
 * opaque colours, then collects the tables in a set to compare them across palettes and depths. A
 * second test builds a palette without naming a depth and checks the depth it picks and the end
 * colours of one table.
 */
#include "widgets/palette.h"

#include <gtest/gtest.h>

#include <set>

using namespace zorvcommon_qt_gui;

namespace
{

// Runs from the runtime tree, where the build lays out the shipped palettes
// beside the programs.
TEST(standardPaletteTest, everyStandardPaletteLoads)
{
    const palette_t::standardPalette_t palettes[] = {palette_t::bathy,     palette_t::imagery,
                                                     palette_t::intensity, palette_t::sidescan,
                                                     palette_t::subbottom, palette_t::watercolumn};
    std::set<std::vector<unsigned int>> distinct;
    for (const palette_t::standardPalette_t which : palettes) {
        SCOPED_TRACE(palette_t::standardPaletteFileName(which));
        for (const palette_t::colorDepth_t depth : {palette_t::depth8Bit, palette_t::depth24Bit}) {
            palette_t palette(depth);
            ASSERT_TRUE(palette.load(which));
            const std::vector<unsigned int> table = palette.colorTable();
            ASSERT_EQ(table.size(), 256u);
            for (const unsigned int color : table)
                EXPECT_EQ(color >> 24, 0xFFu);
            distinct.insert(table);
        }
    }
    // Twelve loads must leave six tables: a seventh would mean a palette differs between depths, a
    // missing one that two palettes are alike.
    EXPECT_EQ(distinct.size(), 6u);
}

TEST(standardPaletteTest, theDefaultDepthFollowsTheScreen)
{
    // The offscreen platform's screen is a true-colour one.
    palette_t palette;
    EXPECT_EQ(palette.defaultDepth(), palette_t::depth24Bit);
    EXPECT_TRUE(palette.load(palette_t::imagery));
    EXPECT_EQ(palette.colorTable().front(), 0xFF000000u);
    EXPECT_EQ(palette.colorTable().back(), 0xFFFFFFFFu);
}

} // namespace
