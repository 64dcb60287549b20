#include "processing/gui/tests/controlimages.h"

#include "testsupport/controlimage.h"

#include <gtest/gtest.h>

namespace corvel_test {
namespace {

class ControlImageTest : public ::testing::TestWithParam<controlImage_t>
{
};

TEST_P(ControlImageTest, MatchesTheControlImage)
{
    const controlImage_t& control = GetParam();
    EXPECT_TRUE(quelt_test::matchesControlImage(control.render(), controlImageDir(), control.name));
}

INSTANTIATE_TEST_SUITE_P(GraphPainters, ControlImageTest, ::testing::ValuesIn(controlImages()),
                         quelt_test::controlImageTestName);

} // namespace
} // namespace corvel_test
