/*
 * Drives the satellite count and the three DOPs from hand-made forecasts to the curve points,
 * colours and titles they lead to. A forecaster graph takes its value out of a forecast and passes
 * it to the graph given with setGraph(), either at once through addPointNow() or through a queue
 * that update() draws. The fixture wires four such pairs and resets the process-wide GUI settings
 * around each test. The last tests cover the order in which the widget, its parts and the
 * enclosing box are deleted.
 */
#include "testsupport/qstringprinter.h"

#include "devicelink/model/qualitysettings.h"
#include "devicelink/satellites/satforecaster.h"
#include "monitor-gui/displays/satellites/forecastergraph.h"
#include "monitor-gui/displays/satellites/forecastgraph.h"
#include "monitor-gui/displays/satellites/forecastgraphwidget.h"
#include "monitor-gui/frame/guisettings.h"
#include "monitor-gui/quality/qualitycolor.h"
#include "widgets/ruler.h"
#include "widgets/stripchart/stripchart.h"
#include "widgets/stripchart/stripchartcurvedata.h"

#include <QGroupBox>
#include <QList>
#include <QPointer>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

namespace
{

using namespace quelt_common_qt_gui;
using quelt_common_qt::satForecastOutput_t;

// 2023-11-14 22:13:20 UTC.
constexpr double Now = 1700000000.0;
const double NaN = std::numeric_limits<double>::quiet_NaN();

// Builds a forecast without running a forecaster. The DOPs are filled in only for dopStatus 0, as
// a forecast without them is what several tests need. The three DOP values are exact in binary, so
// they can be compared with EXPECT_EQ even after passing through a float.
satForecastOutput_t forecast(unsigned status, int satellites, int dopStatus)
{
    satForecastOutput_t output;
    output.status = status;
    for (int i = 0; i < satellites; ++i)
        output.satellites.append(quelt_common_qt::satForecastSat_t{unsigned(i + 1), 0.5, 1.0});
    output.dopStatus = dopStatus;
    if (dopStatus == 0) {
        output.hdop = 1.25;
        output.vdop = 2.5;
        output.pdop = 6.5;
    }
    return output;
}

// The four quantities, each on a graph in a group box of its own.
class forecastGraphTest_t : public ::testing::Test
{
protected:
    // Each forecaster gets a plain pointer to its graph; the fixture keeps the ownership of both.
    void SetUp() override
    {
        guiSettings_t::get()->useDefaults();
        for (int i = 0; i < 4; ++i) {
            graphs[i] = std::make_unique<forecastGraph_t>(&boxes[i]);
            graphs[i]->setForecasterType(forecasters[i]->type());
            forecasters[i]->setGraph(graphs[i].get());
        }
    }
    // Reset again afterwards, because a test may change the settings, as the mouse read-out does
    // with the UTC offset, and they outlive the fixture.
    void TearDown() override { guiSettings_t::get()->useDefaults(); }

    const zorvcommon_qt_gui::stripChartCurveData_t &curveOf(int i)
    {
        return graphs[i]->graphWidget()->curve()->data();
    }

    // Feeds one forecast to all four quantities. Null settings are allowed and leave the points
    // without a quality colour.
    void addToAll(double time, const satForecastOutput_t &output,
                  const quelt_common_qt::qualitySettings_t *settings)
    {
        for (auto &forecaster : forecasters)
            forecaster->addPointNow(time, output, settings);
    }

    // Members are destroyed in reverse order: forecasters, then graphs, then boxes. Each graph
    // therefore goes before the box that is the parent of its widget.
    QGroupBox boxes[4];
    std::unique_ptr<forecastGraph_t> graphs[4];
    std::unique_ptr<forecasterGraph_t> forecasters[4] = {
        std::make_unique<numSatsForecasterGraph_t>(), std::make_unique<hdopForecasterGraph_t>(),
        std::make_unique<vdopForecasterGraph_t>(), std::make_unique<pdopForecasterGraph_t>()};
};

// The two directions treat unknown input differently: a number outside 0 to 3 gives an empty name,
// while an unmatched text reads as PdopForecaster. The match is exact, so "hdop" and "# SVS " with
// its trailing blank both end there. The "pdop" row alone would not show that case matters.
TEST(ForecasterType, NamesAndTheirReading)
{
    const struct {
        int type;
        const char *name;
    } names[] = {{0, "# SVS"}, {1, "HDOP"}, {2, "VDOP"}, {3, "PDOP"}, {4, ""}, {7, ""}, {-1, ""}};
    for (const auto &c : names)
        EXPECT_EQ(forecasterTypeString(forecasterType_t(c.type)), c.name) << c.type;

    // clang-format off
    const struct {
        const char *text;
        forecasterType_t type;
    } readings[] = {{"# SVS", NumSatsForecaster}, {"HDOP", HdopForecaster},   {"VDOP", VdopForecaster},
                    {"PDOP", PdopForecaster},     {"pdop", PdopForecaster},   {"hdop", PdopForecaster},
                    {"", PdopForecaster},         {"# SVS ", PdopForecaster}};
    // clang-format on
    for (const auto &c : readings)
        EXPECT_EQ(forecasterTypeFromString(c.text), c.type) << c.text;
}

TEST_F(forecastGraphTest_t, GraphsTakeTheirForecastersTitles)
{
    const char *titles[] = {"# SVS", "HDOP", "VDOP", "PDOP"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(graphs[i]->title(), QString::fromLatin1(titles[i]));
        EXPECT_EQ(graphs[i]->forecasterType(), forecasters[i]->type());
        // A new top-level widget counts as hidden until it is shown, so this also proves that the
        // box was shown once its graph had a title.
        EXPECT_FALSE(boxes[i].isHidden());
    }
}

TEST_F(forecastGraphTest_t, ForecastWithoutAPositionAddsNothing)
{
    quelt_common_qt::satForecaster_t forecaster; // no position, no time
    satForecastOutput_t output;
    forecaster.forecast(output);
    // The status comes from a real forecaster here. A nonzero one stops even the satellite count,
    // not just the DOPs.
    ASSERT_EQ(output.status, 1u);
    addToAll(Now, output, nullptr);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(curveOf(i).pointCount(), 0) << i;
}

TEST_F(forecastGraphTest_t, FourSatellitesGiveTheCountButNoDops)
{
    // Status 0 with dopStatus 3 is a forecast that worked but has no DOPs, so only the count graph
    // gets a point.
    addToAll(Now, forecast(0, 4, 3), nullptr);
    ASSERT_EQ(curveOf(0).pointCount(), 1);
    EXPECT_EQ(curveOf(0).points[0].value, 4.0);
    for (int i = 1; i < 4; ++i)
        EXPECT_EQ(curveOf(i).pointCount(), 0) << i;

    addToAll(Now + 60, forecast(0, 6, 0), nullptr);
    const double expected[] = {6.0, 1.25, 2.5, 6.5};
    for (int i = 0; i < 4; ++i) {
        // The count graph holds two points by now and the DOP graphs one, hence the check for at
        // least one and the look at the last.
        ASSERT_GE(curveOf(i).pointCount(), 1) << i;
        EXPECT_EQ(curveOf(i).points.back().value, expected[i]) << i;
    }
}

TEST_F(forecastGraphTest_t, PointsAreColouredByQualityOnlyWithSettings)
{
    addToAll(Now, forecast(0, 6, 0), nullptr);
    for (int i = 0; i < 4; ++i) {
        // An invalid colour marks a point that has none of its own, while the curve itself is
        // gray.
        EXPECT_FALSE(curveOf(i).points.back().color.isValid()) << i;
        EXPECT_EQ(curveOf(i).color, QColor(Qt::gray));
    }

    quelt_common_qt::qualitySettings_t settings;
    addToAll(Now + 1, forecast(0, 6, 0), &settings);
    // The expected grades are asked from the same settings object, so the test keeps working if
    // the default limits change.
    const quelt_common_qt::quality_t expected[] = {settings.qualitySatsUsed(6), settings.qualityHdop(1.25f),
                                                   settings.qualityVdop(2.5f), settings.qualityPdop(6.5f)};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(curveOf(i).points.back().color, qualityColor(expected[i])) << i;
    // Four satellites are fewer than the default good count.
    addToAll(Now + 2, forecast(0, 4, 3), &settings);
    EXPECT_EQ(curveOf(0).points.back().color, qualityColor(settings.qualitySatsUsed(4)));
}

TEST_F(forecastGraphTest_t, QueuedPointsStayQueuedAndAreDrawnOnce)
{
    forecasterGraph_t &numSats = *forecasters[0];
    numSats.addPoint(Now, forecast(0, 5, 0));
    numSats.addPoint(Now + 60, forecast(0, 7, 0));
    numSats.addPoint(Now + 120, forecast(1, 0, 3)); // no value
    EXPECT_EQ(numSats.pendingPoints().size(), 2u);
    EXPECT_EQ(curveOf(0).pointCount(), 0);

    // The queue is kept after drawing, so an empty queue is not what stops the second call. The
    // curve must hold two points, not four.
    numSats.update();
    numSats.update();
    EXPECT_EQ(numSats.pendingPoints().size(), 2u);
    ASSERT_EQ(curveOf(0).pointCount(), 2);
    EXPECT_EQ(curveOf(0).points[1].value, 7.0);
    // The chart scrolled to the last point.
    EXPECT_EQ(graphs[0]->graphWidget()->stripChart()->maxTimeBound(), Now + 60);

    // Clears both sides, the queue and the points already drawn.
    numSats.clear();
    EXPECT_TRUE(numSats.pendingPoints().empty());
    EXPECT_EQ(curveOf(0).pointCount(), 0);
}

TEST_F(forecastGraphTest_t, UpdateWithoutAGraphDoesNothing)
{
    numSatsForecasterGraph_t lone;
    // Without a graph even addPoint() queues nothing, so a forecaster that is never connected does
    // not pile up points.
    lone.update();
    lone.addPoint(Now, forecast(0, 5, 0));
    lone.addPointNow(Now, forecast(0, 5, 0));
    EXPECT_TRUE(lone.pendingPoints().empty());

    // A graph that goes away leaves the queue as it was.
    forecasters[0]->addPoint(Now, forecast(0, 5, 0));
    graphs[0].reset();
    // The forecaster does not own its graph and has to notice the deletion; the two calls below
    // would otherwise use a dangling pointer.
    EXPECT_EQ(forecasters[0]->graph(), nullptr);
    forecasters[0]->update();
    forecasters[0]->addPointNow(Now + 1, forecast(0, 5, 0));
    // The one point left is the one queued while the graph still existed.
    EXPECT_EQ(forecasters[0]->pendingPoints().size(), 1u);
}

TEST_F(forecastGraphTest_t, SetGraphClearsTheGraphAndTheQueue)
{
    forecasters[1]->addPointNow(Now, forecast(0, 6, 0));
    forecasters[1]->addPoint(Now + 1, forecast(0, 6, 0));
    graphs[1]->setTitle(QStringLiteral("Other"));
    // The same graph is given again on purpose: a shortcut for an unchanged pointer would leave
    // the old points, queue and title in place.
    forecasters[1]->setGraph(graphs[1].get());
    EXPECT_EQ(curveOf(1).pointCount(), 0);
    EXPECT_TRUE(forecasters[1]->pendingPoints().empty());
    EXPECT_EQ(graphs[1]->title(), QStringLiteral("HDOP"));
}

TEST_F(forecastGraphTest_t, DurationKeepsTheWindowStart)
{
    forecastGraphWidget_t *widget = graphs[0]->graphWidget();
    EXPECT_EQ(widget->stripChart()->minTimeBound(), -1200.0);
    EXPECT_EQ(widget->stripChart()->maxTimeBound(), 0.0);
    // The window starts out 1200 seconds wide. A duration of 600 moves only its end, from 2200 to
    // 1000 + 600 = 1600, and the curve's data duration follows.
    graphs[0]->timeBounds(1000.0, 2200.0);
    graphs[0]->setGraphDuration(600);
    EXPECT_EQ(widget->stripChart()->minTimeBound(), 1000.0);
    EXPECT_EQ(widget->stripChart()->maxTimeBound(), 1600.0);
    EXPECT_EQ(widget->curve()->dataDuration(), 600.0);
    EXPECT_EQ(widget->duration(), 600);
}

TEST_F(forecastGraphTest_t, RulerFollowsTheValueBounds)
{
    forecastGraphWidget_t *widget = graphs[0]->graphWidget();
    // The bounds are set on the chart alone; the widget has to carry them over to the ruler.
    widget->stripChart()->valueBounds(2.0, 14.0);
    EXPECT_EQ(widget->ruler()->start(), 2.0);
    EXPECT_EQ(widget->ruler()->end(), 14.0);
    EXPECT_EQ(widget->ruler()->axisLocation(), zorvcommon_qt_gui::ruler_t::Left);
}

struct mouseCase_t {
    const char *name;
    double time;
    double value;
    int utcOffset;
    const char *title;
};

TEST_F(forecastGraphTest_t, MouseReadOutInTheTitle)
{
    // The offset is in seconds, so 7200 turns 22:13:20 into 00:13:20 of the next day. Fractions of
    // a second are dropped and values get two decimals, 7.456 becoming 7.46. A NaN time leaves the
    // plain title even when the value is a number, while a NaN value alone is still printed.
    const mouseCase_t cases[] = {
        {"Inside", Now + 0.9, 7.456, 0, "HDOP\t\tTime: 11/14/23 22:13:20\t\tValue: 7.46"},
        {"WithOffset", Now, 1.0, 7200, "HDOP\t\tTime: 11/15/23 00:13:20\t\tValue: 1.00"},
        {"ValueNaN", Now, NaN, 0, "HDOP\t\tTime: 11/14/23 22:13:20\t\tValue: nan"},
        {"Left", NaN, NaN, 0, "HDOP"},
        {"TimeNaN", NaN, 3.0, 0, "HDOP"},
    };
    for (const mouseCase_t &c : cases) {
        SCOPED_TRACE(c.name);
        guiSettings_t::get()->setUtcOffset(c.utcOffset);
        graphs[1]->displayMousePos(c.time, c.value);
        EXPECT_EQ(graphs[1]->title(), QString::fromLatin1(c.title));
        EXPECT_EQ(boxes[1].title(), QString::fromLatin1(c.title));
    }
    // The chart's own signal reaches the read-out.
    guiSettings_t::get()->setUtcOffset(0);
    emit graphs[1]->graphWidget()->stripChart()->mousePos(Now, 2.0);
    EXPECT_EQ(graphs[1]->title(), QStringLiteral("HDOP\t\tTime: 11/14/23 22:13:20\t\tValue: 2.00"));
}

TEST_F(forecastGraphTest_t, EmptyTitleHidesTheBox)
{
    graphs[2]->updateTitle(QString());
    EXPECT_TRUE(boxes[2].isHidden());
    graphs[2]->setTitle(QStringLiteral("VDOP"));
    EXPECT_FALSE(boxes[2].isHidden());
}

// The widget owns its curve, chart and ruler, and each goes with it exactly
// once, the curve first: the chart deletes the curves it still holds, so the
// curve, made before it, has left it through destroyed() by then. Run under
// AddressSanitizer to see nothing is deleted twice.
TEST(ForecastGraphWidget, DiesCleanly)
{
    auto widget = std::make_unique<forecastGraphWidget_t>();
    widget->addPoint(Now, 1.0);
    widget->addPoint(Now + 1, 2.0, Qt::red);
    const QList<QPointer<QObject>> parts = {widget->curve(), widget->stripChart(), widget->ruler()};
    QList<QObject *> gone;
    for (QObject *part : parts)
        QObject::connect(part, &QObject::destroyed, [&gone](QObject *object) { gone.append(object); });
    // The addresses are taken before the reset, because the QPointers are null afterwards. They
    // are compared, never followed.
    const QList<QObject *> expected = {parts[0], parts[1], parts[2]};
    widget.reset();
    EXPECT_EQ(gone, expected);
    for (const QPointer<QObject> &part : parts)
        EXPECT_TRUE(part.isNull());
}

// The box is the caller's and may go first: the graph's widget goes with it,
// and the graph, deleted afterwards, touches neither.
TEST(ForecastGraph, BoxMayGoBeforeTheGraph)
{
    auto box = std::make_unique<QGroupBox>();
    auto graph = std::make_unique<forecastGraph_t>(box.get());
    graph->addPoint(Now, 3.0);
    const QPointer<forecastGraphWidget_t> widget = graph->graphWidget();
    const QPointer<QObject> curve = widget->curve();
    // The box is the widget's Qt parent, which is why deleting the box deletes the widget and its
    // curve.
    EXPECT_EQ(widget->parent(), box.get());
    box.reset();
    EXPECT_TRUE(widget.isNull());
    EXPECT_TRUE(curve.isNull());
    graph.reset();
}

} // namespace
