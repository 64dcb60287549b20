/*
 * Renders each registered control image afresh and compares it with the stored one of the same
 * name. The cases come from controlImages(), so a new entry there becomes a test without a change
 * here.
 */
#include "testsupport/qstringprinter.h"

#include "testsupport/controlimage.h"
#include "widgets/tests/stripchartcontrolimages.h"

#include <gtest/gtest.h>

namespace zorvcommon_qt_gui_test {
namespace {

class ControlImageTest : public ::testing::TestWithParam<controlImage_t>
{
};

TEST_P(ControlImageTest, MatchesTheControlImage)
{
    const controlImage_t& control = GetParam();
    EXPECT_TRUE(quelt_test::matchesControlImage(control.render(), controlImageDir(), control.name));
}

INSTANTIATE_TEST_SUITE_P(Widgets, ControlImageTest, ::testing::ValuesIn(controlImages()),
                         quelt_test::controlImageTestName);

} // namespace
} // namespace zorvcommon_qt_gui_test
