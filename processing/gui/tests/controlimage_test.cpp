/*
 * Runs one test per entry of controlImages(), passing its name and drawing function to the
 * comparison with the stored picture of that name.
 */
#include "processing/gui/tests/controlimages.h"

#include <gtest/gtest.h>

namespace corvel_test
{
namespace
{

class ControlImageTest : public ::testing::TestWithParam<controlImage_t>
{
};

TEST_P(ControlImageTest, MatchesTheControlImage)
{
    EXPECT_TRUE(quelt_test::matchesControlImage(GetParam(), controlImageDir()));
}

INSTANTIATE_TEST_SUITE_P(GraphPainters, ControlImageTest, ::testing::ValuesIn(controlImages()),
                         quelt_test::controlImageName);

} // namespace
} // namespace corvel_test
