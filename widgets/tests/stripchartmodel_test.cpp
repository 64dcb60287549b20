/*
 * Tests the strip chart's model: time and value bounds, autoscaling, curve ownership and the
 * signals sent when something changes. The table cases share one path: a setup step brings the
 * chart into a state, a signal log is attached, one action runs, and the logged text is compared
 * in order. Sizes are mostly set directly on the implementation object, so these cases need no
 * window. The separate tests after the table cover defaults, mouse mapping, curves moving between
 * charts, and refused arguments.
 */
#include "testsupport/qstringprinter.h"
#include "widgets/stripchart/stripchart.h"

#include "widgets/stripchart/stripchartbackend.h"
#include "widgets/stripchart/stripchartcurve.h"
#include "widgets/stripchart/stripchartimpl.h"

#include <QLayout>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace zorvcommon_qt_gui;

namespace
{

// Reaches the implementation object through Qt's child tree, giving access to the size, scales and
// curve list that the tests check.
stripChartImpl_t *modelOf(stripChart_t &chart)
{
    return chart.findChild<stripChartImpl_t *>();
}

// Every signal of a chart, in order, as text.
class signalLog_t
{
public:
    // Connect this after the setup step, or the signals of the setup end up in the log too.
    explicit signalLog_t(stripChart_t &chart)
    {
        QObject::connect(&chart, &stripChart_t::timeBoundsChanged, &chart,
                         [this](double a, double b) { add("timeBounds", a, b); });
        QObject::connect(&chart, &stripChart_t::valueBoundsChanged, &chart,
                         [this](double a, double b) { add("valueBounds", a, b); });
        QObject::connect(&chart, &stripChart_t::valueAutoscaleChanged, &chart, [this](bool on) {
            entries << QStringLiteral("autoscale(%1)").arg(on ? "true" : "false");
        });
    }

    QStringList entries;

private:
    void add(const char *name, double a, double b)
    {
        // Six significant digits, so the expected texts in the table are rounded: 1.2371134 is
        // logged as 1.23711.
        entries << QStringLiteral("%1(%2,%3)").arg(QLatin1String(name)).arg(a, 0, 'g', 6).arg(b, 0, 'g', 6);
    }
};

struct modelCase_t {
    const char *name;
    std::function<void(stripChart_t &, stripChartCurve_t &)> setup;
    std::function<void(stripChart_t &, stripChartCurve_t &)> act;
    QStringList expected;
    // Runs after the action for state that no signal shows; may be null.
    std::function<void(stripChart_t &)> check;
};

void PrintTo(const modelCase_t &c, std::ostream *out)
{
    *out << c.name;
}

void nothing(stripChart_t &, stripChartCurve_t &) {}

void sized(stripChart_t &chart, stripChartCurve_t &)
{
    // Sets the size on the model itself, without showing or laying out a widget.
    modelOf(chart)->setSize(600, 200);
}

// Sized, with values -1 .. 1 at -10 and -5 s inside the window -15 .. 0.
void sizedWithData(stripChart_t &chart, stripChartCurve_t &curve)
{
    sized(chart, curve);
    curve.addPoints({{-10, -1}, {-5, 1}});
    chart.addCurve(&curve);
    // Frames the data before the log is attached, so the cases start from bounds of -1.23711 ..
    // 1.23711.
    modelOf(chart)->autoscaleValues();
}

// Autoscaled bounds are the middle of the data plus or minus half its range times 1.2 times height
// / (height - 6), the 6 being a margin of 3 at both edges. At height 200 the half range 1 gives
// 1.2 * 200 / 194 = 1.23711. For data from -1 to 3 the middle is 1 and the half height 2.47423,
// hence -1.47423 .. 3.47423. Before a layout the height factor is taken as 1, its limit for a tall
// widget, which leaves 1.2.
const modelCase_t modelCases[] = {
    {"first resize frames the empty plot",
     nothing,
     sized,
     {"valueBounds(-1.23711,1.23711)"},
     [](stripChart_t &chart) { EXPECT_NEAR(chart.maxValueBound(), 1.2 * 200 / 194, 1e-12); }},
    {"hand-set bounds switch autoscaling off first",
     nothing,
     [](stripChart_t &chart, stripChartCurve_t &) { chart.valueBounds(-5, 5); },
     {"autoscale(false)", "valueBounds(-5,5)"},
     [](stripChart_t &chart) { EXPECT_FALSE(chart.autoscaleValue()); }},
    {"the same bounds again emit nothing",
     [](stripChart_t &chart, stripChartCurve_t &) { chart.valueBounds(-5, 5); },
     [](stripChart_t &chart, stripChartCurve_t &) { chart.valueBounds(-5, 5); },
     {},
     nullptr},
    {"autoscale on when on emits nothing",
     nothing,
     [](stripChart_t &chart, stripChartCurve_t &) { chart.autoscaleValue(true); },
     {},
     nullptr},
    {"an unchanged window emits nothing",
     sized,
     [](stripChart_t &chart, stripChartCurve_t &) { chart.timeBounds(-15, 0); },
     {},
     nullptr},
    {"a new window keeps bounds that still fit",
     sized,
     [](stripChart_t &chart, stripChartCurve_t &) { chart.timeBounds(0, 60); },
     {"timeBounds(0,60)"},
     [](stripChart_t &chart) { EXPECT_DOUBLE_EQ(modelOf(chart)->timeScale(), 10.0); }},
    {"a window of no length keeps the previous time scale",
     sized,
     [](stripChart_t &chart, stripChartCurve_t &) { chart.timeBounds(5, 5); },
     {"timeBounds(5,5)"},
     [](stripChart_t &chart) { EXPECT_DOUBLE_EQ(modelOf(chart)->timeScale(), 600.0 / 15); }},
    {"autoscale before layout uses the tall-widget limit",
     [](stripChart_t &chart, stripChartCurve_t &) { chart.valueBounds(-0.5, 0.5); },
     [](stripChart_t &chart, stripChartCurve_t &) { chart.autoscaleValue(true); },
     {"autoscale(true)", "valueBounds(-1.2,1.2)"},
     [](stripChart_t &chart) { EXPECT_TRUE(std::isfinite(modelOf(chart)->valueScale())); }},
    {"a height within the margins stores only finite numbers",
     nothing,
     [](stripChart_t &chart, stripChartCurve_t &) { modelOf(chart)->setSize(600, 4); },
     {},
     [](stripChart_t &chart) { EXPECT_DOUBLE_EQ(modelOf(chart)->valueScale(), 2.0); }},
    {"data growing inside the bounds keeps them",
     sizedWithData,
     [](stripChart_t &, stripChartCurve_t &curve) { curve.addPoint(-2, 1.2); },
     {},
     nullptr},
    {"data leaving the bounds frames it with headroom",
     sizedWithData,
     [](stripChart_t &, stripChartCurve_t &curve) { curve.addPoint(-2, 3); },
     {"valueBounds(-1.47423,3.47423)"},
     nullptr},
    {"data shrinking below half the height reframes it",
     [](stripChart_t &chart, stripChartCurve_t &curve) {
         sizedWithData(chart, curve);
         // Lies below the 0.5 spread of the data that will remain, so the minimum range does not
         // decide the result.
         chart.minValueRange(0.1);
         // The coming point at -1 moves the limit to -5: the value -1 at -10 goes, 1 at -5 just
         // stays. Values 0.5 .. 1 then have the middle 0.75 and a half height of 0.25 * 1.2 * 200
         // / 194 = 0.309278.
         curve.dataDuration(4);
     },
     [](stripChart_t &, stripChartCurve_t &curve) { curve.addPoint(-1, 0.5); },
     {"valueBounds(0.440722,1.05928)"},
     nullptr},
    {"points outside the window add nothing",
     [](stripChart_t &chart, stripChartCurve_t &curve) {
         sized(chart, curve);
         chart.addCurve(&curve);
     },
     [](stripChart_t &, stripChartCurve_t &curve) {
         // Both times lie before the window -15 .. 0, so their values must not widen the bounds.
         curve.addPoints({{-100, 50}, {-90, 60}});
     },
     {},
     nullptr},
};

// Instantiated under the prefix Examples, so the plain tests that use the same suite name stay a
// separate suite.
class StripChartModel : public ::testing::TestWithParam<modelCase_t>
{
};

TEST_P(StripChartModel, EmitsWhatChanged)
{
    const modelCase_t &c = GetParam();
    stripChart_t chart;
    auto *curve = new stripChartCurve_t; // the chart owns it once added
    c.setup(chart, *curve);
    signalLog_t log(chart);
    c.act(chart, *curve);
    EXPECT_EQ(log.entries, c.expected);
    if (c.check)
        c.check(chart);
    // Holds for each case, including those with no usable height or window length.
    EXPECT_TRUE(std::isfinite(chart.minValueBound()) && std::isfinite(chart.maxValueBound()));
    // Cases that never add the curve leave it without an owner, while an added one must be left
    // for the chart to delete.
    if (!modelOf(chart)->curves().contains(curve))
        delete curve;
}

INSTANTIATE_TEST_SUITE_P(Examples, StripChartModel, ::testing::ValuesIn(modelCases),
                         [](const ::testing::TestParamInfo<modelCase_t> &info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // other characters are replaced. Two case names that differ only in
                             // such characters would collide.
                             std::string name;
                             for (const char *p = info.param.name; *p; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });

TEST(StripChartModel, StartsWithItsDefaults)
{
    stripChart_t chart;
    EXPECT_EQ(chart.minTimeBound(), -15);
    EXPECT_EQ(chart.maxTimeBound(), 0);
    EXPECT_EQ(chart.minValueBound(), -1);
    EXPECT_EQ(chart.maxValueBound(), 1);
    EXPECT_TRUE(chart.autoscaleValue());
    EXPECT_EQ(chart.minimumSizeHint(), QSize(50, 50));
    EXPECT_EQ(modelOf(chart)->margin(), 3u);
}

TEST(StripChartModel, RightEdgeIsTheMaximumTime)
{
    stripChart_t chart;
    chart.resize(600, 200);
    chart.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&chart));
    // Mouse events have to go to the inner drawing widget, which fills the chart, since sendEvent
    // delivers to exactly the object given.
    QWidget *drawing = modelOf(chart)->widget();
    ASSERT_EQ(drawing->size(), QSize(600, 200));
    chart.timeBounds(940, 1000);
    chart.valueBounds(-2, 2);

    QSignalSpy spy(&chart, &stripChart_t::mousePos);
    // x = 600 is the edge itself, one past the last pixel column 599, and must map to the full
    // 1000. y = 50 is a quarter down from 2 to -2, which gives 1.
    QMouseEvent move(QEvent::MouseMove, QPointF(600, 50), QPointF(600, 50),
                     drawing->mapToGlobal(QPointF(600, 50)), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(drawing, &move);
    ASSERT_GE(spy.count(), 1);
    EXPECT_DOUBLE_EQ(spy.last().at(0).toDouble(), 1000.0);
    EXPECT_DOUBLE_EQ(spy.last().at(1).toDouble(), 1.0);

    // NaN for both values tells listeners that the pointer is no longer over the plot.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(drawing, &leave);
    EXPECT_TRUE(std::isnan(spy.last().at(0).toDouble()));
    EXPECT_TRUE(std::isnan(spy.last().at(1).toDouble()));
}

TEST(StripChartModel, CurvesJoinLeaveAndMove)
{
    stripChart_t first;
    stripChart_t second;
    auto *curve = new stripChartCurve_t;
    EXPECT_FALSE(first.addCurve(nullptr));
    EXPECT_TRUE(first.addCurve(curve));
    EXPECT_FALSE(first.addCurve(curve));

    // Adding to a second chart takes the curve out of the first, so a curve is never in two
    // charts; the first then has nothing to remove.
    EXPECT_TRUE(second.addCurve(curve));
    EXPECT_EQ(modelOf(first)->curves(), QList<stripChartCurve_t *>());
    EXPECT_EQ(modelOf(second)->curves(), QList<stripChartCurve_t *>({curve}));

    EXPECT_FALSE(first.removeCurve(curve));
    EXPECT_TRUE(second.removeCurve(curve));
    EXPECT_FALSE(second.removeCurve(nullptr));
    EXPECT_TRUE(modelOf(second)->curves().isEmpty());

    // The removal above left the curve without a chart; it is added again so that deleting it
    // tests the chart's own clean-up.
    second.addCurve(curve);
    delete curve; // leaves the set through its destroyed signal
    EXPECT_TRUE(modelOf(second)->curves().isEmpty());
}

TEST(StripChartModel, DestroyingTheChartDeletesItsCurves)
{
    QPointer<stripChartCurve_t> kept;
    QPointer<stripChartCurve_t> removed;
    auto *outlives = new stripChartCurve_t;
    {
        stripChart_t chart;
        kept = new stripChartCurve_t;
        auto *other = new stripChartCurve_t;
        chart.addCurve(kept);
        chart.addCurve(other);
        chart.addCurve(outlives);
        chart.removeCurve(outlives);
        // This curve is still in the chart at the end of the block, so the guarded pointer must
        // become null.
        removed = other;
    }
    EXPECT_TRUE(kept.isNull());
    EXPECT_TRUE(removed.isNull());
    // A curve taken out before the chart went keeps working on its own.
    outlives->addPoint(1, 2);
    outlives->addPoint(2, 3);
    EXPECT_EQ(outlives->valueMax(), 3);
    delete outlives;
}

TEST(StripChartModel, BackgroundColourChangesAreSignalled)
{
    stripChart_t chart;
    EXPECT_EQ(modelOf(chart)->backgroundColor(), chart.palette().color(QPalette::Window));
    QSignalSpy spy(modelOf(chart), &stripChartImpl_t::colorChanged);
    chart.setBackgroundColor(Qt::darkBlue);
    // The repeated colour must not signal again.
    chart.setBackgroundColor(Qt::darkBlue);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(modelOf(chart)->backgroundColor(), QColor(Qt::darkBlue));
}

TEST(StripChartModel, NonFiniteBoundsAreRefused)
{
    stripChart_t chart;
    signalLog_t log(chart);
    // One bad number refuses the whole call: the valid 0 is not applied either, and the window
    // stays at -15.
    chart.timeBounds(0, std::nan(""));
    chart.valueBounds(-INFINITY, 1);
    chart.scrollTime(INFINITY);
    EXPECT_EQ(log.entries, QStringList());
    EXPECT_EQ(chart.minTimeBound(), -15);
}

TEST(StripChartModelDeathTest, RangeMustBePositive)
{
    // The child process runs the test anew from the start, so it builds its own chart before
    // reaching the failing call.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    stripChart_t chart;
    EXPECT_DEATH(chart.minValueRange(0), "stripChart_t::minValueRange: Range must be positive");
    EXPECT_DEATH(chart.minValueRange(-1), "stripChart_t::minValueRange: Range must be positive");
}

} // namespace
