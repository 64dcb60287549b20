/*
 * Compares rendered polar displays with stored control images, one parameterised case for each
 * entry of the list that displayscontrolwriter.cpp also writes from. The forecast image stands
 * apart, because it is drawn from a shared almanac file.
 */
#include "monitor-gui/displays/tests/displayscontrolimages.h"
#include "monitor-gui/displays/tests/yumatestalmanac.h"
#include "testsupport/qstringprinter.h"
#include "testsupport/testdata.h"

#include <gtest/gtest.h>

namespace
{

class DisplayControlImage : public ::testing::TestWithParam<quelt_test::controlImage_t>
{
};

TEST_P(DisplayControlImage, MatchesTheControlImage)
{
    EXPECT_TRUE(quelt_test::matchesControlImage(GetParam(), quelt_display_test::displayControlImageDir()));
}

// The list is built when gtest registers its tests, before a test body runs, and the function at
// the end names each case after its image.
INSTANTIATE_TEST_SUITE_P(PolarDisplays, DisplayControlImage,
                         ::testing::ValuesIn(quelt_display_test::displayControlImages()),
                         [](const ::testing::TestParamInfo<quelt_test::controlImage_t> &info) {
                             return quelt_test::controlImageName(info);
                         });

// A day of the shared YUMA almanac: every quality colour at full strength
// where the forecast has no gap.
TEST(ForecastDisplayControlImage, ADayOfTheSharedAlmanacMatchesTheControlImage)
{
    QUELT_REQUIRE_SHARED_FILE(path, QString::fromLatin1(quelt_displays_test::Yuma377File));
    EXPECT_TRUE(quelt_test::matchesControlImage(quelt_display_test::forecastDayControlImage(path),
                                                quelt_display_test::displayControlImageDir()));
}

} // namespace
