/*
 * Checks how the strip chart backend is chosen. A table drives the pure choice function with a
 * given variable, a stand-alone vendor callback and a diagnostic string, so no environment or
 * OpenGL context is needed. The real entry points are then tested on their own, the cached one in
 * a child process because its answer sticks for the life of a process.
 */
#include "testsupport/qstringprinter.h"
#include "widgets/stripchart/stripchartbackend.h"

#include <QByteArray>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <cstdlib>

using namespace zorvcommon_qt_gui;

namespace
{

struct backendCase_t {
    const char *name;
    std::optional<std::string> variable;
    bool preferredVendor;
    const char *expected;
    const char *diagnostic;
    // True just for the unset variable: a set value, valid or not, must decide without the vendor
    // test being run.
    bool asksVendor;
};

const backendCase_t backendCases[] = {
    {"unset, preferred vendor", std::nullopt, true, "gl", "", true},
    {"unset, other vendor", std::nullopt, false, "simple", "", true},
    {"simple", std::string("simple"), true, "simple", "", false},
    {"gl", std::string("gl"), false, "gl", "", false},
    {"upper case", std::string("GL"), true, "simple", "ZORVCOMMON_QT_STRIPCHART (GL) invalid!", false},
    {"empty", std::string(), true, "simple", "ZORVCOMMON_QT_STRIPCHART () invalid!", false},
};

TEST(StripChartBackend, ChoiceFollowsVariableThenVendor)
{
    for (const backendCase_t &c : backendCases) {
        SCOPED_TRACE(c.name);
        bool asked = false;
        // No case expects this text, so a call that leaves the argument untouched fails.
        std::string diagnostic = "stale";
        const std::string backend = chooseStripChartBackend(
            c.variable,
            [&] {
                asked = true;
                return c.preferredVendor;
            },
            diagnostic);
        EXPECT_EQ(backend, c.expected);
        EXPECT_EQ(diagnostic, c.diagnostic);
        EXPECT_EQ(asked, c.asksVendor);
    }
}

TEST(StripChartBackend, VendorTestWithoutAContextIsFalse)
{
    // The tests run on the offscreen platform, which makes no OpenGL context.
    EXPECT_FALSE(isPreferredGlVendor());
}

TEST(StripChartBackendDeathTest, InvalidVariableIsReportedOnce)
{
    // Re-executes the test program for the child, so it starts without a decision cached by other
    // tests.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // In a child process: the decision is made once per process.
    EXPECT_EXIT(
        {
            qputenv("ZORVCOMMON_QT_STRIPCHART_TYPE", QByteArray("GL"));
            const bool simple = stripChartBackend() == "simple";
            qputenv("ZORVCOMMON_QT_STRIPCHART_TYPE", QByteArray("gl"));
            const bool cached = stripChartBackend() == "simple";
            std::exit(simple && cached ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "ZORVCOMMON_QT_STRIPCHART \\(GL\\) invalid!");
}

} // namespace
