/*
 * Checks the time series graphs of quality control records and the view that stacks them. Records
 * go into the device's store, update() moves the new ones into the graph's widget, and the widget
 * appends points to its curves, which the cases read back with pointsOf(). Some cases skip the
 * store and feed a widget directly, to control the exact times. The later cases cover legends and
 * colours, the view with its paired chart and legend pages, and who deletes what: a view takes
 * over the graphs added to it, while a graph on its own leaves its widget and legend to the
 * caller.
 */
#include "testsupport/messagelog.h"
#include "testsupport/qstringprinter.h"

#include "devicelink/model/qcdatastore.h"
#include "monitor-gui/frame/guisettings.h"
#include "monitor-gui/frame/stylemanager.h"
#include "monitor-gui/quality/qcgraphsview.h"
#include "monitor-gui/quality/qcprecisiongraph.h"
#include "monitor-gui/quality/qcraimgraph.h"
#include "monitor-gui/quality/qcreliabilitygraph.h"
#include "monitor-gui/quality/qcunitvariancegraph.h"
#include "monitor-gui/quality/qualitycolor.h"
#include "monitor-gui/quality/tests/qualitytestsupport.h"
#include "widgets/ruler.h"
#include "widgets/stripchart/stripchart.h"
#include "widgets/stripchart/stripchartcurve.h"
#include "widgets/stripchart/stripchartcurvedata.h"

#include <QFrame>
#include <QLabel>
#include <QSignalSpy>
#include <QStackedWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>
#include <utility>
#include <vector>

namespace
{

using namespace quelt_common_qt_gui;
using quelt_common_qt::qcDataStore_t;
using quelt_common_qt::qcGbs_t;
using quelt_common_qt::qcMdePos_t;
using quelt_common_qt::qcSummary_t;
using zorvcommon_qt_gui::ruler_t;
using zorvcommon_qt_gui::stripChart_t;
using zorvcommon_qt_gui::stripChartCurve_t;

// 2024-03-05 10:00:00 UTC.
constexpr double T0 = 1709632800.0;

using points_t = std::vector<std::pair<double, double>>;

points_t pointsOf(const stripChartCurve_t *curve)
{
    points_t out;
    for (const auto &point : curve->data().points)
        out.emplace_back(point.time, point.value);
    return out;
}

stripChart_t *chartOf(qcGraphWidget_t *widget)
{
    return widget->findChild<stripChart_t *>();
}

ruler_t *rulerOf(qcGraphWidget_t *widget, ruler_t::location_t location)
{
    for (ruler_t *ruler : widget->findChildren<ruler_t *>())
        if (ruler->axisLocation() == location)
            return ruler;
    return nullptr;
}

qcGbs_t gbsRejecting(std::initializer_list<std::pair<quint32, float>> rejected)
{
    qcGbs_t gbs;
    for (const auto &sat : rejected)
        gbs.rejectedSats.append(qMakePair(sat.first, sat.second));
    return gbs;
}

// Every case starts from the default GUI settings and leaves them so.
class qcGraphTest_t : public quelt_quality_test::qualityTest_t
{
protected:
    quelt_quality_test::deviceFixture_t fixture;
    // Another name for the fixture's pointer, not a copy. The fixture is declared first, so it is
    // constructed before this reference is bound to it.
    std::unique_ptr<quelt_test::testDevice_t> &device = fixture.device;

    // Goes through getQcDataStore() because qcDataStore() is still null on a fresh device. The
    // case about a device without a store must therefore not call this helper.
    qcDataStore_t &store() { return *device->getQcDataStore(); }

    // Takes the unit variance after the two axes, whereas the store wants it before them. The
    // arguments are floats alike, so a mix-up would compile.
    void addSummary(double t, float semiMajor, float semiMinor, float unitVariance = 1.0f, bool ftest = true)
    {
        // latitude 3, longitude 4: horizontal precision 5.
        store().addSummary(t, unitVariance, semiMajor, semiMinor, 0.0f, 3.0f, 4.0f, 1.0f, ftest);
    }
};

// --- the graph widgets and the incremental feed ---------------------------

TEST_F(qcGraphTest_t, GraphWidgetShowsTheLastWindowBesideItsRulers)
{
    qcPrecisionGraphWidget_t widget(1800.0);
    stripChart_t *chart = chartOf(&widget);
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->minTimeBound(), -1800.0);
    EXPECT_EQ(chart->maxTimeBound(), 0.0);
    EXPECT_TRUE(chart->autoscaleValue());

    ruler_t *timeRuler = rulerOf(&widget, ruler_t::Below);
    ASSERT_NE(timeRuler, nullptr);
    EXPECT_EQ(timeRuler->start(), 0.0);
    // The ruler counts minutes, the chart seconds: 1800 s make 30.
    EXPECT_EQ(timeRuler->end(), 30.0);
    ASSERT_NE(rulerOf(&widget, ruler_t::Left), nullptr);

    widget.setCurrentTimestamp(T0);
    EXPECT_EQ(chart->minTimeBound(), T0 - 1800.0);
    EXPECT_EQ(chart->maxTimeBound(), T0);
}

TEST_F(qcGraphTest_t, UpdateBeforeTheDeviceHasAStoreOnlyMovesTheWindowAndTheRuler)
{
    qcPrecisionGraph_t graph(1800.0);
    // A graph outside a view does not delete its legend and widget, so the case owns them.
    std::unique_ptr<QWidget> legend(graph.legend());
    std::unique_ptr<qcPrecisionGraphWidget_t> widget(graph.widget());
    ASSERT_EQ(device->qcDataStore(), nullptr);

    // First a device without a store, then no device at all; the window must follow the time in
    // both.
    graph.update(device.get(), T0);
    graph.update(nullptr, T0 + 1);

    stripChart_t *chart = chartOf(widget.get());
    EXPECT_EQ(chart->maxTimeBound(), T0 + 1);
    EXPECT_EQ(chart->minTimeBound(), T0 + 1 - 1800.0);
    ruler_t *valueRuler = rulerOf(widget.get(), ruler_t::Left);
    EXPECT_EQ(valueRuler->start(), chart->minValueBound());
    EXPECT_EQ(valueRuler->end(), chart->maxValueBound());
    EXPECT_EQ(graph.lastTimestamp(), 0.0);
    EXPECT_EQ(widget->semiMajorCurve()->data().pointCount(), 0);
}

// lastTimestamp() is the time of the newest record fed, and update() takes from the store what is
// later than that.
TEST_F(qcGraphTest_t, UpdateFeedsOnlyNewRecordsAndClearRefeedsThemAll)
{
    qcPrecisionGraph_t graph(1800.0);
    std::unique_ptr<QWidget> legend(graph.legend());
    std::unique_ptr<qcPrecisionGraphWidget_t> widget(graph.widget());

    addSummary(T0, 2.0f, 1.0f);
    addSummary(T0 + 1, 3.0f, 1.5f);
    graph.update(device.get(), T0 + 1);
    EXPECT_EQ(graph.lastTimestamp(), T0 + 1);
    EXPECT_EQ(pointsOf(widget->semiMajorCurve()), (points_t{{T0, 2.0}, {T0 + 1, 3.0}}));
    EXPECT_EQ(pointsOf(widget->semiMinorCurve()), (points_t{{T0, 1.0}, {T0 + 1, 1.5}}));
    EXPECT_EQ(pointsOf(widget->horizontalCurve()), (points_t{{T0, 5.0}, {T0 + 1, 5.0}}));

    // Nothing new: nothing fed; one new record: only that one.
    graph.update(device.get(), T0 + 1);
    addSummary(T0 + 2, 4.0f, 2.0f);
    graph.update(device.get(), T0 + 2);
    EXPECT_EQ(pointsOf(widget->semiMajorCurve()), (points_t{{T0, 2.0}, {T0 + 1, 3.0}, {T0 + 2, 4.0}}));

    // Empties the curves and sets the mark back to 0. The store keeps its records, so the next
    // update() feeds the three of them again.
    graph.clear();
    EXPECT_EQ(graph.lastTimestamp(), 0.0);
    EXPECT_EQ(widget->semiMajorCurve()->data().pointCount(), 0);
    EXPECT_EQ(widget->horizontalCurve()->data().pointCount(), 0);
    graph.update(device.get(), T0 + 2);
    EXPECT_EQ(pointsOf(widget->semiMajorCurve()), (points_t{{T0, 2.0}, {T0 + 1, 3.0}, {T0 + 2, 4.0}}));
}

// A second record with a time already drawn is dropped whole: neither 9 nor 7 nor the failed
// F-test may reach a curve.
TEST_F(qcGraphTest_t, SummariesOfOneTimeAddOnlyTheFirst)
{
    qcPrecisionGraphWidget_t precision(1800.0);
    qcUnitVarianceGraphWidget_t unitVariance(1800.0);
    qcSummary_t first;
    first.semiMajor = 1.0f;
    first.unitVariance = 0.5f;
    first.ftest = true;
    qcSummary_t second = first;
    second.semiMajor = 9.0f;
    second.unitVariance = 7.0f;
    second.ftest = false;
    for (const qcSummary_t *summary : {&first, &second}) {
        precision.addSummary(*summary, T0);
        unitVariance.addSummary(*summary, T0);
    }
    EXPECT_EQ(pointsOf(precision.semiMajorCurve()), (points_t{{T0, 1.0}}));
    EXPECT_EQ(pointsOf(unitVariance.unitVarianceCurve()), (points_t{{T0, 0.5}}));
    EXPECT_EQ(pointsOf(unitVariance.ftestCurve()), (points_t{{T0, 1.0}}));
}

TEST_F(qcGraphTest_t, UnitVarianceDrawsTheFTestAsOneOrZeroOnTheSameAxis)
{
    qcUnitVarianceGraph_t graph(1800.0);
    std::unique_ptr<QWidget> legend(graph.legend());
    std::unique_ptr<qcUnitVarianceGraphWidget_t> widget(graph.widget());
    addSummary(T0, 1.0f, 1.0f, 4.0f, true);
    addSummary(T0 + 1, 1.0f, 1.0f, 6.0f, false);
    graph.update(device.get(), T0 + 1);
    EXPECT_EQ(pointsOf(widget->unitVarianceCurve()), (points_t{{T0, 4.0}, {T0 + 1, 6.0}}));
    EXPECT_EQ(pointsOf(widget->ftestCurve()), (points_t{{T0, 1.0}, {T0 + 1, 0.0}}));
    // One autoscaled axis holds both curves; the chart rescales when its
    // window moves.
    graph.update(device.get(), T0 + 2);
    stripChart_t *chart = chartOf(widget.get());
    // The F-test brings the lowest value, 0, and the variance the highest, 6. Inequalities leave
    // room for a margin around them.
    EXPECT_LE(chart->minValueBound(), 0.0);
    EXPECT_GE(chart->maxValueBound(), 6.0);
}

// The integrity graphs draw their gap value between records 3 s or more
// apart and around a record 1 s or more older than the previous one.
struct gapCase_t {
    // Also the suffix of the test name, so it must be unique and free of spaces and punctuation.
    const char *name;
    double secondTime; // relative to the first record
    points_t raim;
    points_t reliability;
};

// GoogleTest finds this by argument type and prints the name in place of the raw bytes of the
// struct.
void PrintTo(const gapCase_t &c, std::ostream *out)
{
    *out << c.name;
}

class qcGapTest_t : public qcGraphTest_t, public ::testing::WithParamInterface<gapCase_t>
{
};

// Feeds two records to each graph. The RAIM value is the number of rejected satellites, 1 then 2;
// the reliability value is 7 both times. In a gap the curve gets its gap value, -1 or 0, one
// second after the first record and one second before the second: for records at 0 and 10 these
// points lie at 1 and 9, for 0 and 3 at 1 and 2.
TEST_P(qcGapTest_t, GapPointsAtTheEdgesOfMissingRecords)
{
    const gapCase_t &c = GetParam();
    qcRaimGraphWidget_t raim(1800.0);
    qcReliabilityGraphWidget_t reliability(1800.0);
    qcMdePos_t mde;
    mde.mde = 7.0f;
    raim.addGbs(gbsRejecting({{3, 1.0f}}), T0);
    reliability.addMdePos(mde, T0);
    raim.addGbs(gbsRejecting({{3, 1.0f}, {4, 2.0f}}), T0 + c.secondTime);
    reliability.addMdePos(mde, T0 + c.secondTime);

    // Makes times relative to T0 and rounds them to milliseconds. Near 1.7e9 a double steps by
    // about 2.4e-7, so T0 + 2.9 - T0 is not exactly 2.9 and would fail the exact comparison with
    // the expected points.
    auto relative = [](points_t points) {
        for (auto &point : points)
            point.first = std::round((point.first - T0) * 1000.0) / 1000.0;
        return points;
    };
    EXPECT_EQ(relative(pointsOf(raim.curve())), c.raim);
    EXPECT_EQ(relative(pointsOf(reliability.curve())), c.reliability);
}

// 2.9 and 3.0 lie on either side of the forward limit, -0.5 and -1 on either side of the backward
// one. When time goes back, the second record itself is missing from the expected points, since
// the curve takes nothing older than its newest point.
INSTANTIATE_TEST_SUITE_P(
    Integrity, qcGapTest_t,
    ::testing::Values(
        gapCase_t{"NoGapBelowThreeSeconds", 2.9, {{0, 1}, {2.9, 2}}, {{0, 7}, {2.9, 7}}},
        gapCase_t{
            "GapAtThreeSeconds", 3.0, {{0, 1}, {1, -1}, {2, -1}, {3, 2}}, {{0, 7}, {1, 0}, {2, 0}, {3, 7}}},
        gapCase_t{
            "GapAtTenSeconds", 10.0, {{0, 1}, {1, -1}, {9, -1}, {10, 2}}, {{0, 7}, {1, 0}, {9, 0}, {10, 7}}},
        // Going back: the curve keeps only the gap point after its newest.
        gapCase_t{"OneSecondBackIsAGap", -1.0, {{0, 1}, {1, -1}}, {{0, 7}, {1, 0}}},
        gapCase_t{"HalfASecondBackIsNone", -0.5, {{0, 1}}, {{0, 7}}}),
    [](const ::testing::TestParamInfo<gapCase_t> &info) { return std::string(info.param.name); });

// There is no earlier record to measure from, at the start or after clear(). If the old time
// survived clear(), the step of 100 s would count as a gap and add two points of -1.
TEST_F(qcGraphTest_t, FirstRecordGetsNoGapPointsAlsoAfterClear)
{
    qcRaimGraphWidget_t raim(1800.0);
    raim.addGbs(qcGbs_t(), T0);
    EXPECT_EQ(pointsOf(raim.curve()), (points_t{{T0, 0.0}}));
    raim.clear();
    raim.addGbs(qcGbs_t(), T0 + 100);
    EXPECT_EQ(pointsOf(raim.curve()), (points_t{{T0 + 100, 0.0}}));
}

// Five satellites at one time make one record, drawn at the full second with value 5. That is
// above the top of the axis, which must not rescale to it.
TEST_F(qcGraphTest_t, RaimAxisStaysAtMinusOneToThree)
{
    qcRaimGraph_t graph(1800.0);
    std::unique_ptr<QWidget> legend(graph.legend());
    std::unique_ptr<qcRaimGraphWidget_t> widget(graph.widget());
    for (quint32 sat = 1; sat <= 5; ++sat)
        store().addGbs(T0 + 0.25, sat, 1.0f, false);
    graph.update(device.get(), T0 + 1);
    EXPECT_EQ(pointsOf(widget->curve()), (points_t{{T0, 5.0}}));
    stripChart_t *chart = chartOf(widget.get());
    EXPECT_EQ(chart->minValueBound(), -1.0);
    EXPECT_EQ(chart->maxValueBound(), 3.0);
    ruler_t *valueRuler = rulerOf(widget.get(), ruler_t::Left);
    EXPECT_EQ(valueRuler->start(), -1.0);
    EXPECT_EQ(valueRuler->end(), 3.0);
}

TEST_F(qcGraphTest_t, StoreRecordsReachTheIntegrityGraphsThroughUpdate)
{
    qcRaimGraph_t raim(1800.0);
    qcReliabilityGraph_t reliability(1800.0);
    std::unique_ptr<QWidget> legends[] = {std::unique_ptr<QWidget>(raim.legend()),
                                          std::unique_ptr<QWidget>(reliability.legend())};
    std::unique_ptr<QWidget> widgets[] = {std::unique_ptr<QWidget>(raim.widget()),
                                          std::unique_ptr<QWidget>(reliability.widget())};
    // Times land on the full second: T0 + 0.2 is drawn at T0, T0 + 5.2 at T0 + 5. The call ending
    // in true counts as no rejection, giving 0; the one ending in false gives 1. They are 5 s
    // apart, so gap points appear at T0 + 1 and T0 + 4.
    store().addGbs(T0 + 0.2, 12, 0.5f, true);
    store().addGbs(T0 + 5.2, 12, 3.5f, false);
    // The drawn value is the length of the three components: sqrt(9 + 16 + 0) = 5, then sqrt(0 + 0
    // + 4) = 2. One second apart is no gap.
    store().addMdePos(T0 + 0.4, 12, 3.0f, 4.0f, 0.0f);
    store().addMdePos(T0 + 1.4, 12, 0.0f, 0.0f, 2.0f);
    raim.update(device.get(), T0 + 6);
    reliability.update(device.get(), T0 + 6);
    EXPECT_EQ(pointsOf(raim.widget()->curve()), (points_t{{T0, 0}, {T0 + 1, -1}, {T0 + 4, -1}, {T0 + 5, 1}}));
    EXPECT_EQ(pointsOf(reliability.widget()->curve()), (points_t{{T0, 5}, {T0 + 1, 2}}));
    EXPECT_EQ(raim.lastTimestamp(), T0 + 5);
    EXPECT_EQ(raim.widget()->recentRejections().size(), 1);
    EXPECT_EQ(raim.title(), QStringLiteral("RAIM"));
    EXPECT_EQ(reliability.title(), QStringLiteral("Reliability"));
}

// --- legends and colours ----------------------------------------------------

TEST_F(qcGraphTest_t, LegendsKeepTheColoursOfConstruction)
{
    qcPrecisionGraph_t precision(1800.0);
    std::unique_ptr<QWidget> precisionLegend(precision.legend());
    std::unique_ptr<QWidget> precisionWidget(precision.widget());
    qcUnitVarianceGraph_t unitVariance(1800.0);
    std::unique_ptr<QWidget> unitVarianceLegend(unitVariance.legend());
    std::unique_ptr<QWidget> unitVarianceWidget(unitVariance.widget());

    const struct {
        QWidget *legend;
        const char *line;
        QColor color;
    } cases[] = {
        {precisionLegend.get(), "semiMajorLine", Qt::red},
        {precisionLegend.get(), "semiMinorLine", QColor(255, 165, 0)},
        {precisionLegend.get(), "horizontalLine", Qt::blue},
        {unitVarianceLegend.get(), "unitVarianceLine", qualityColor(quelt_common_qt::bad)},
        {unitVarianceLegend.get(), "ftestLine", qualityColor(quelt_common_qt::good)},
    };
    // Recolours the widgets after the legends were made; the legend lines must not follow.
    precision.widget()->setSemiMajorColor(Qt::green);
    precision.widget()->setHorizontalColor(Qt::black);
    unitVariance.widget()->setUnitVarianceColor(Qt::blue);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.line);
        auto *line = c.legend->findChild<QFrame *>(QString::fromLatin1(c.line));
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->styleSheet(), colorStyleSheet(c.color));
        EXPECT_EQ(line->lineWidth(), 5);
    }
    EXPECT_EQ(precision.widget()->semiMajorColor(), QColor(Qt::green));
    EXPECT_EQ(precision.widget()->semiMajorCurve()->color(), QColor(Qt::green));
    EXPECT_EQ(precisionLegend->findChild<QLabel *>(QStringLiteral("label"))->text(),
              QStringLiteral("Precision Time Series (m)"));
}

// A point stores the colour in force when it was added, so a recolour leaves the drawn history as
// it is.
TEST_F(qcGraphTest_t, WidgetColourAppliesToLaterPointsOnly)
{
    qcPrecisionGraphWidget_t widget(1800.0);
    qcSummary_t summary;
    widget.addSummary(summary, T0);
    widget.setSemiMinorColor(Qt::darkCyan);
    widget.addSummary(summary, T0 + 1);
    const auto &points = widget.semiMinorCurve()->data().points;
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0].color, QColor(255, 165, 0));
    EXPECT_EQ(points[1].color, QColor(Qt::darkCyan));
}

TEST_F(qcGraphTest_t, UnitVarianceGraphMadeAtNightKeepsTheNightColours)
{
    // Must come before the graph is built, since the graph takes its quality colours at
    // construction.
    guiSettings_t::get()->setDisplayMode(DisplayModeNight);
    const QColor nightBad = qualityColor(quelt_common_qt::bad);
    const QColor nightGood = qualityColor(quelt_common_qt::good);
    qcUnitVarianceGraph_t graph(1800.0);
    std::unique_ptr<QWidget> legend(graph.legend());
    std::unique_ptr<qcUnitVarianceGraphWidget_t> widget(graph.widget());
    guiSettings_t::get()->setDisplayMode(DisplayModeDay);
    // Guards the case: if day and night shared this colour, the checks on it below would pass
    // without proving anything.
    ASSERT_NE(qualityColor(quelt_common_qt::bad), nightBad);

    EXPECT_EQ(widget->unitVarianceColor(), nightBad);
    EXPECT_EQ(widget->ftestColor(), nightGood);
    EXPECT_EQ(widget->unitVarianceCurve()->color(), nightBad);
    EXPECT_EQ(widget->ftestCurve()->color(), nightGood);
    EXPECT_EQ(legend->findChild<QFrame *>(QStringLiteral("unitVarianceLine"))->styleSheet(),
              colorStyleSheet(nightBad));
}

// --- the view -----------------------------------------------------------------

// A graph with a widget and no legend.
class bareGraph_t : public qcGraph_t
{
public:
    bareGraph_t()
    {
        setTitle(QStringLiteral("Bare"));
        // 600 s, unlike the 1800 s of the graph it is paired with below, so that the time label
        // shows which one is current.
        setGraphWidget(new qcGraphWidget_t(600.0));
    }

protected:
    void updateData(quelt_common_qt::remoteDevice_t *) override {}
};

TEST_F(qcGraphTest_t, EmptyViewHasNoGraphAndAnEmptyLabel)
{
    qcGraphsView_t view;
    view.setCurrentTimestamp(T0);
    EXPECT_EQ(view.graphCount(), 0);
    EXPECT_EQ(view.graphAt(-1), nullptr);
    EXPECT_EQ(view.graphAt(0), nullptr);
    EXPECT_EQ(view.currentGraph(), nullptr);
    EXPECT_EQ(view.currentIndex(), -1);
    EXPECT_TRUE(view.timeRangeLabel()->text().isEmpty());
}

TEST_F(qcGraphTest_t, GraphWithoutLegendStillTakesALegendPage)
{
    qcGraphsView_t view;
    // Set up before the first addGraph(), which already emits the signal by making its graph
    // current.
    QSignalSpy changed(&view, &qcGraphsView_t::currentIndexChanged);
    // Plain new, since the view becomes the parent of both graphs and deletes them with itself.
    auto *bare = new bareGraph_t;
    auto *precision = new qcPrecisionGraph_t(1800.0);
    view.addGraph(bare);
    view.addGraph(precision);

    EXPECT_EQ(bare->parent(), &view);
    EXPECT_EQ(view.graphCount(), 2);
    EXPECT_EQ(view.graphAt(1), precision);
    EXPECT_EQ(view.graphAt(view.graphCount()), nullptr);
    // Two pages although bare brought no legend: charts and legends are switched by one index, so
    // a missing page would pair later graphs with the wrong legend.
    ASSERT_EQ(view.legendStack()->count(), 2);
    EXPECT_EQ(view.currentGraph(), bare);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toInt(), 0);

    view.setCurrentIndex(1);
    EXPECT_EQ(view.currentGraph(), precision);
    EXPECT_EQ(view.legendStack()->currentWidget(), precision->legend());
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(changed.at(1).at(0).toInt(), 1);

    // The label follows the current graph's duration.
    view.setCurrentTimestamp(T0 + 1845.0);
    // T0 + 1845 s is 10:30:45. Less 1800 s the window starts at 10:00:45, and the label drops the
    // seconds; the bare graph's 600 s start it at 10:20:45.
    EXPECT_EQ(view.timeRangeLabel()->text(), QStringLiteral("10:00 - 10:30"));
    view.setCurrentIndex(0);
    EXPECT_EQ(view.timeRangeLabel()->text(), QStringLiteral("10:20 - 10:30"));
}

struct rangeCase_t {
    double timestamp;
    // Seconds added to UTC: -5400 moves 10:30:45 back by an hour and a half to 09:00:45.
    int utcOffset;
    const char *label;
};

// The last row, 10:30:59.9, shows that the minute is cut off and not rounded up.
TEST_F(qcGraphTest_t, TimeRangeLabelShowsTheWindowInShownTime)
{
    const rangeCase_t cases[] = {
        {T0 + 1845.0, 0, "10:00 - 10:30"},
        {T0 + 1845.0, 3600, "11:00 - 11:30"},
        {T0 + 1845.0, -5400, "08:30 - 09:00"},
        {T0 + 1859.9, 0, "10:00 - 10:30"},
    };
    stdQcGraphsView_t view;
    for (const rangeCase_t &c : cases) {
        SCOPED_TRACE(c.label);
        guiSettings_t::get()->setUtcOffset(c.utcOffset);
        view.setCurrentTimestamp(c.timestamp);
        EXPECT_EQ(view.timeRangeLabel()->text(), QString::fromLatin1(c.label));
    }
}

// A graph without a chart widget is refused, so both stacks stay in step.
class widgetlessGraph_t : public qcGraph_t
{
protected:
    void updateData(quelt_common_qt::remoteDevice_t *) override {}
};

TEST_F(qcGraphTest_t, ViewRefusesAGraphWithoutWidget)
{
    messageLog_t log;
    qcGraphsView_t view;
    // On the stack, which works because a refused graph stays with its caller: its parent is still
    // null afterwards.
    widgetlessGraph_t graph;
    view.addGraph(&graph);
    view.addGraph(nullptr);
    EXPECT_EQ(view.graphCount(), 0);
    EXPECT_EQ(view.legendStack()->count(), 0);
    EXPECT_EQ(graph.parent(), nullptr);
    EXPECT_EQ(log.count(QtWarningMsg, QStringLiteral("quelt_common_qt_gui::qcGraphsView_t::addGraph")), 2)
        << qPrintable(log.all());
}

TEST_F(qcGraphTest_t, StandardViewStartsWithRaim)
{
    stdQcGraphsView_t view(600.0);
    ASSERT_EQ(view.graphCount(), 4);
    const char *titles[] = {"RAIM", "Reliability", "Precision", "Unit Variance"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(view.graphAt(i)->title(), QString::fromLatin1(titles[i]));
        EXPECT_EQ(view.graphAt(i)->graphWidget()->duration(), 600.0);
    }
    EXPECT_EQ(view.currentIndex(), 0);
    EXPECT_EQ(view.currentGraph()->title(), QStringLiteral("RAIM"));
    EXPECT_EQ(view.legendStack()->currentWidget(), view.graphAt(0)->legend());
    EXPECT_NE(view.graphAt(0)->infoDialog(), nullptr);
    EXPECT_EQ(view.graphAt(1)->infoDialog(), nullptr);
}

// Widgets, legends, curves and dialogs are each deleted once: run under
// AddressSanitizer to see it.
TEST_F(qcGraphTest_t, GraphsAndViewsDieCleanly)
{
    {
        // A block of its own ends the view while the device and its store still exist.
        stdQcGraphsView_t view;
        addSummary(T0, 2.0f, 1.0f);
        store().addGbs(T0, 7, 1.0f, false);
        store().addMdePos(T0, 7, 1.0f, 1.0f, 1.0f);
        for (int i = 0; i < view.graphCount(); ++i)
            view.graphAt(i)->update(device.get(), T0 + 1);
        // Brings in the info dialog too, so that the end of the view covers it as well.
        view.graphAt(0)->prepareInfoDialog();
    }
    {
        qcPrecisionGraphWidget_t precision(60.0);
        qcUnitVarianceGraphWidget_t unitVariance(60.0);
        qcRaimGraphWidget_t raim(60.0);
        qcReliabilityGraphWidget_t reliability(60.0);
        precision.addSummary(qcSummary_t(), T0);
        raim.addGbs(qcGbs_t(), T0);
    }
    {
        // A graph never added to a view leaves its widget and legend alone.
        auto *raim = new qcRaimGraph_t(60.0);
        std::unique_ptr<QWidget> legend(raim->legend());
        std::unique_ptr<QWidget> widget(raim->widget());
        delete raim;
        // The curve is a child of the widget, so it outlives the graph that was deleted.
        EXPECT_EQ(widget->findChildren<stripChartCurve_t *>().size(), 1);
    }
}

} // namespace
