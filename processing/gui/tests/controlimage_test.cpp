#include "processing/gui/tests/controlimages.h"

#include <gtest/gtest.h>

namespace corvel_test {
namespace {

class ControlImageTest : public ::testing::TestWithParam<controlImage_t>
{
};

TEST_P(ControlImageTest, MatchesTheControlImage)
{
    EXPECT_TRUE(quelt_test::matchesControlImage(GetParam(), controlImageDir()));
}

INSTANTIATE_TEST_SUITE_P(GraphPainters, ControlImageTest, ::testing::ValuesIn(controlImages()),
                         [](const ::testing::TestParamInfo<controlImage_t>& info) {
                             return quelt_test::controlImageTestName(info.param);
                         });

} // namespace
} // namespace corvel_test
