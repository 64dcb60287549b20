#include "monitor-gui/displays/tests/displayscontrolimages.h"
#include "testsupport/qstringprinter.h"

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

INSTANTIATE_TEST_SUITE_P(PolarDisplays, DisplayControlImage,
                         ::testing::ValuesIn(quelt_display_test::displayControlImages()),
                         [](const ::testing::TestParamInfo<quelt_test::controlImage_t> &info) {
                             return quelt_test::controlImageName(info);
                         });

} // namespace
