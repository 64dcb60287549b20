/*
 * Tests the quality graph from its bound source to the points on the strip chart, along with its
 * caption, its chart widget and the control images. Items go into a test device's history; an
 * update makes the bound source walk those later than the last timestamp, and the resulting curve
 * points are compared by time, value and colour. Binding another source, clearing or losing the
 * source resets that timestamp, so the next update starts over. Pauses between items are drawn as
 * grey points at zero.
 */
#include "monitor-gui/quality/tests/graphcontrolimages.h"
#include "monitor-gui/quality/tests/qualitytestsupport.h"

#include "monitor-gui/frame/guisettings.h"
#include "monitor-gui/quality/graph.h"
#include "monitor-gui/quality/graphwidget.h"
#include "monitor-gui/quality/qualitygraphs.h"
#include "widgets/stripchart/stripchart.h"
#include "widgets/stripchart/stripchartcurve.h"
#include "widgets/stripchart/stripchartcurvedata.h"
#include "widgets/stripchart/stripchartimpl.h"

#include <QGroupBox>
#include <QPointer>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

using namespace quelt_common_qt_gui;
using quelt_common_qt::quality_t;
using quelt_test::testDevice_t;
using zorvcommon_qt_gui::stripChart_t;
using zorvcommon_qt_gui::stripChartCurve_t;

namespace
{

// A fixed start time, 06/14/24 10:05:00 UTC, as the readout cases further down show; the other
// times are mostly offsets from it.
const double T0 = 1718359500.0;

// A curve point reduced to what the tests compare.
struct drawn_t {
    double time;
    double value;
    QColor color;
};

bool operator==(const drawn_t &a, const drawn_t &b)
{
    return std::abs(a.time - b.time) < 1e-6 && a.value == b.value && a.color == b.color;
}

// Prints the time relative to T0, since the full value would hide differences of milliseconds.
void PrintTo(const drawn_t &p, std::ostream *out)
{
    *out << std::fixed << "(" << p.time - T0 << " s, " << p.value << ", " << p.color.name().toStdString()
         << ")";
}

const QColor Grey(Qt::gray);
const QColor Red(Qt::red);
const QColor Yellow(Qt::yellow);
const QColor Green(Qt::green);

// A source that yields a fixed list of points, for classes that no device
// source gives.
class listSource_t : public qualityGraph_t
{
public:
    struct item_t {
        double time;
        double value;
        quality_t quality;
    };
    explicit listSource_t(std::vector<item_t> items, QObject *parent = nullptr)
        : qualityGraph_t(parent), m_items(std::move(items))
    {
        setTitle(QStringLiteral("List"));
    }
    void resetIter(quelt_common_qt::remoteDevice_t *) override { m_at = 0; }
    // Places the walk on the first item later than the given time, so an item exactly at that time
    // is not delivered twice. The items must be in time order. A comparison with NaN is false, so
    // the loop also stops at an item without a time.
    void initIter(quelt_common_qt::remoteDevice_t *, double time) override
    {
        m_at = 0;
        while (m_at < m_items.size() && m_items[m_at].time <= time)
            ++m_at;
    }
    bool validIter() const override { return m_at < m_items.size(); }
    void nextIter() override { ++m_at; }
    // Reads the current item without a bounds check, so validIter must have returned true first.
    // The device is ignored because the list is fixed.
    bool getValue(quelt_common_qt::remoteDevice_t *, double &value, double &time, quality_t &quality) override
    {
        value = m_items[m_at].value;
        time = m_items[m_at].time;
        quality = m_items[m_at].quality;
        return true;
    }

private:
    std::vector<item_t> m_items;
    std::size_t m_at = 0;
};

// The GUI settings start from their defaults and are put back afterwards.
class QualityGraph : public quelt_quality_test::qualityTest_t
{
protected:
    // Searched afresh on each call, by type alone, so these helpers rely on the graph holding a
    // single curve and a single chart.
    stripChartCurve_t *curve() const { return graph.findChild<stripChartCurve_t *>(); }
    stripChart_t *chart() const { return graph.findChild<stripChart_t *>(); }
    QString caption() const { return graph.findChild<QGroupBox *>(QStringLiteral("groupBox"))->title(); }

    // Copies the points out of the curve in drawing order, including the grey zeros added for
    // pauses.
    std::vector<drawn_t> drawn() const
    {
        std::vector<drawn_t> points;
        for (const stripChartCurve_t::point_t &p : curve()->data().points)
            points.push_back({p.time, p.value, p.color});
        return points;
    }

    // HDOP 1.0 is good, 3.0 warn and 5.0 bad by the default thresholds.
    void addHdop(float value, double t) { device.hdopHistory().add(value, t); }

    // The order of these members matters: the device reference is taken from the fixture, so the
    // fixture must be built first, and the graph comes last so that it is destroyed before the
    // device.
    quelt_quality_test::deviceFixture_t fixture;
    testDevice_t &device = *fixture.device;
    graph_t graph;
};

TEST_F(QualityGraph, StartsUnboundAndEmpty)
{
    EXPECT_EQ(graph.objectName(), QStringLiteral("graph"));
    EXPECT_EQ(graph.windowTitle(), QStringLiteral("Graph with title"));
    auto *box = graph.findChild<QGroupBox *>(QStringLiteral("groupBox"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->property("groupBoxType").toString(), QStringLiteral("graph"));
    EXPECT_NE(graph.findChild<graphWidget_t *>(QStringLiteral("graphWidget")), nullptr);
    EXPECT_EQ(graph.source(), nullptr);
    EXPECT_TRUE(graph.title().isEmpty());
    EXPECT_EQ(graph.lastTimestamp(), 0.0);
    EXPECT_EQ(curve()->color(), Grey);
    // Half an hour in seconds, which is also the width of the visible window checked further down.
    EXPECT_EQ(curve()->dataDuration(), 1800.0);
    EXPECT_EQ(curve()->gapThreshold(), 2.0);
}

TEST_F(QualityGraph, BindingTitlesAndDrawsTheWholeHistory)
{
    addHdop(1.0f, T0);
    addHdop(3.0f, T0 + 1.0);
    addHdop(5.0f, T0 + 2.0);
    hdopGraph_t source;
    graph.setSource(&source);
    EXPECT_EQ(graph.title(), QStringLiteral("HDOP"));
    EXPECT_EQ(caption(), QStringLiteral("HDOP"));

    graph.update(T0 + 3.0, &device);
    EXPECT_EQ(drawn(), (std::vector<drawn_t>{{T0, 1, Green}, {T0 + 1, 3, Yellow}, {T0 + 2, 5, Red}}));
    EXPECT_EQ(graph.lastTimestamp(), T0 + 2.0);
    // The right edge follows the time passed to update, not the last item, which lies one second
    // earlier.
    EXPECT_EQ(chart()->maxTimeBound(), T0 + 3.0);

    // Only what is new is added.
    addHdop(1.0f, T0 + 3.0);
    graph.update(T0 + 4.0, &device);
    EXPECT_EQ(drawn().size(), 4u);
    EXPECT_EQ(graph.lastTimestamp(), T0 + 3.0);
    // Nothing is later than the last timestamp T0 + 3, so this update moves the window but adds no
    // point.
    graph.update(T0 + 5.0, &device);
    EXPECT_EQ(drawn().size(), 4u);
}

// The step is the time in seconds between a good and a warn item; the list holds the grey points
// expected between them.
struct gapCase_t {
    const char *name;
    double step;
    std::vector<drawn_t> between; // gap points between the two items
};

void PrintTo(const gapCase_t &c, std::ostream *out)
{
    *out << c.name;
}

class QualityGraphGap : public QualityGraph, public ::testing::WithParamInterface<gapCase_t>
{
};

// The closing zero lies 1 ms before the item, or half-way into what is
// left of the pause when that is shorter, so the item is still drawn.
TEST_P(QualityGraphGap, DropsToZeroOverAPause)
{
    const gapCase_t &c = GetParam();
    hdopGraph_t source;
    graph.setSource(&source);
    addHdop(1.0f, T0);
    // The first item is drawn by an update of its own, so the pause has to be measured from the
    // timestamp kept since then, not between two items of one walk.
    graph.update(T0, &device);
    addHdop(3.0f, T0 + c.step);
    graph.update(T0 + c.step, &device);

    std::vector<drawn_t> expected{{T0, 1, Green}};
    expected.insert(expected.end(), c.between.begin(), c.between.end());
    expected.push_back({T0 + c.step, 3, Yellow});
    EXPECT_EQ(drawn(), expected);

    // Both items in one update draw the same.
    graph.clear();
    // Clearing has reset the last timestamp, so this one update walks both items again and must
    // find the same pause between them.
    graph.update(T0 + c.step, &device);
    EXPECT_EQ(drawn(), expected);
}

// A step of exactly 1.5 s adds nothing; anything longer drops to zero 1.5 s after the first item.
// For 1.6 s the closing zero is at 1.6 - 0.001 = 1.599. For 1.5005 s only 0.5 ms are left, less
// than the 1 ms distance, so it goes half-way, at 1.5 + 0.00025 = 1.50025.
INSTANTIATE_TEST_SUITE_P(
    Steps, QualityGraphGap,
    ::testing::Values(gapCase_t{"OnePointFive", 1.5, {}},
                      gapCase_t{"OnePointSix", 1.6, {{T0 + 1.5, 0, Grey}, {T0 + 1.599, 0, Grey}}},
                      gapCase_t{"JustOver", 1.5005, {{T0 + 1.5, 0, Grey}, {T0 + 1.50025, 0, Grey}}},
                      gapCase_t{"TenSeconds", 10.0, {{T0 + 1.5, 0, Grey}, {T0 + 9.999, 0, Grey}}}),
    [](const ::testing::TestParamInfo<gapCase_t> &info) { return std::string(info.param.name); });

TEST_F(QualityGraph, FirstPointAfterBindingOrClearingHasNoGap)
{
    addHdop(1.0f, T0);
    addHdop(1.0f, T0 + 1.0);
    hdopGraph_t hdop;
    graph.setSource(&hdop);
    graph.update(T0 + 1.0, &device);
    ASSERT_EQ(drawn().size(), 2u);

    graph.clear();
    EXPECT_EQ(graph.lastTimestamp(), 0.0);
    EXPECT_TRUE(drawn().empty());
    graph.update(T0 + 2.0, &device);
    EXPECT_EQ(drawn(), (std::vector<drawn_t>{{T0, 1, Green}, {T0 + 1, 1, Green}}));

    // A new source starts over, however far its items lie from the last one.
    device.vdopHistory().add(1.0f, T0 + 100.0);
    vdopGraph_t vdop;
    graph.setSource(&vdop);
    EXPECT_EQ(graph.lastTimestamp(), 0.0);
    graph.update(T0 + 100.0, &device);
    // If the old timestamp were carried over, the 99 s since the last HDOP item would put two grey
    // zeros in front of this point.
    EXPECT_EQ(drawn(), (std::vector<drawn_t>{{T0 + 100, 1, Green}}));
}

TEST_F(QualityGraph, NoneClassIsGreyAtItsValue)
{
    // The second item has a class outside the named ones. Both must keep their value: grey here
    // marks an unrated item, unlike the grey zeros of a pause.
    listSource_t source({{T0, 7.5, quelt_common_qt::none}, {T0 + 1, 2.5, quality_t(9)}});
    graph.setSource(&source);
    graph.update(T0 + 1, &device);
    EXPECT_EQ(drawn(), (std::vector<drawn_t>{{T0, 7.5, Grey}, {T0 + 1, 2.5, Grey}}));
}

// An item without a usable time would stop the graph: every later walk
// would start after it.
TEST_F(QualityGraph, SkipsItemsWithoutATime)
{
    // The item without a time sits between two good ones, so the test fails both if it is drawn
    // and if the walk ends at it.
    listSource_t source({{T0, 1, quelt_common_qt::good},
                         {std::numeric_limits<double>::quiet_NaN(), 2, quelt_common_qt::good},
                         {T0 + 1, 3, quelt_common_qt::good}});
    graph.setSource(&source);
    graph.update(T0 + 1, &device);
    EXPECT_EQ(drawn(), (std::vector<drawn_t>{{T0, 1, Green}, {T0 + 1, 3, Green}}));
    EXPECT_EQ(graph.lastTimestamp(), T0 + 1);
}

TEST_F(QualityGraph, UpdateWithoutSourceOrDeviceOnlyScrolls)
{
    graph.update(T0, &device);
    EXPECT_EQ(chart()->maxTimeBound(), T0);
    // The window spans the default 1800 s up to the time given, even with nothing bound.
    EXPECT_EQ(chart()->minTimeBound(), T0 - 1800.0);
    EXPECT_TRUE(drawn().empty());

    addHdop(1.0f, T0);
    hdopGraph_t source;
    graph.setSource(&source);
    graph.update(T0 + 5, nullptr);
    EXPECT_EQ(chart()->maxTimeBound(), T0 + 5);
    EXPECT_TRUE(drawn().empty());
    // Without a device nothing is walked, so the timestamp stays where binding left it.
    EXPECT_EQ(graph.lastTimestamp(), 0.0);
}

// A mouse position in chart coordinates, with x as the time and y as the value, and the caption it
// should give. The offset is in seconds, so 3600 moves the shown time on by one hour.
struct readoutCase_t {
    const char *name;
    int utcOffset;
    double x;
    double y;
    const char *caption;
};

void PrintTo(const readoutCase_t &c, std::ostream *out)
{
    *out << c.name;
}

class QualityGraphReadout : public QualityGraph, public ::testing::WithParamInterface<readoutCase_t>
{
};

TEST_P(QualityGraphReadout, ShowsTimeAndValueUnderTheMouse)
{
    const readoutCase_t &c = GetParam();
    hdopGraph_t source;
    graph.setSource(&source);
    guiSettings_t::get()->setUtcOffset(c.utcOffset);
    // The chart's signal is emitted directly, so the result does not depend on widget size or
    // pixel rounding.
    emit chart()->mousePos(c.x, c.y);
    EXPECT_EQ(caption(), QString::fromLatin1(c.caption));
    // The readout changes only the caption of the box; the graph's title stays that of its source.
    EXPECT_EQ(graph.title(), QStringLiteral("HDOP"));
}

// Marks a missing coordinate. One is enough to drop the readout: MouseLeft lacks both and NoValue
// only the value, yet both leave the bare title. Where a time is shown, its seconds are cut off,
// not rounded, so 503.7 reads 10:05:03.
const double NaN = std::numeric_limits<double>::quiet_NaN();

// The tests run in a zone far from UTC: the time shown must not follow it.
INSTANTIATE_TEST_SUITE_P(Mouse, QualityGraphReadout,
                         ::testing::Values(readoutCase_t{"Utc", 0, 1718359503.7, 1.234,
                                                         "HDOP\t\tTime: 06/14/24 10:05:03\t\tValue: 1.23"},
                                           readoutCase_t{"OffsetOneHour", 3600, 1718359503.7, 1.234,
                                                         "HDOP\t\tTime: 06/14/24 11:05:03\t\tValue: 1.23"},
                                           readoutCase_t{"NegativeValue", 0, 1718359503.0, -2.5,
                                                         "HDOP\t\tTime: 06/14/24 10:05:03\t\tValue: -2.50"},
                                           readoutCase_t{"MouseLeft", 0, NaN, NaN, "HDOP"},
                                           readoutCase_t{"NoValue", 0, 1718359503.7, NaN, "HDOP"}),
                         [](const ::testing::TestParamInfo<readoutCase_t> &info) {
                             // GoogleTest takes only letters, digits and underscores here and
                             // needs each name to be unique, which a new case has to respect.
                             return std::string(info.param.name);
                         });

TEST_F(QualityGraph, DestroyingTheBoundSourceUnbinds)
{
    addHdop(1.0f, T0);
    // Created on the heap so that it can be destroyed in the middle of the test while still bound.
    auto *source = new hdopGraph_t;
    graph.setSource(source);
    graph.update(T0, &device);
    ASSERT_FALSE(drawn().empty());
    delete source;
    EXPECT_EQ(graph.source(), nullptr);
    EXPECT_TRUE(graph.title().isEmpty());
    EXPECT_TRUE(caption().isEmpty());
    EXPECT_TRUE(drawn().empty());
    EXPECT_EQ(graph.lastTimestamp(), 0.0);
    // An update after the loss must act as if no source had ever been bound, although the device
    // still holds the item.
    graph.update(T0 + 1, &device);
    EXPECT_TRUE(drawn().empty());
}

TEST_F(QualityGraph, DestroyingAnEarlierSourceChangesNothing)
{
    addHdop(1.0f, T0);
    device.pdopHistory().add(2.0f, T0);
    auto *first = new hdopGraph_t;
    pdopGraph_t second;
    graph.setSource(first);
    graph.setSource(&second);
    graph.update(T0, &device);
    // The graph has moved on to the second source, so the end of the first must neither unbind it
    // nor clear its points.
    delete first;
    EXPECT_EQ(graph.source(), &second);
    EXPECT_EQ(graph.title(), QStringLiteral("PDOP"));
    EXPECT_EQ(drawn(), (std::vector<drawn_t>{{T0, 2, Green}}));

    // Unbinding leaves the graph untitled and empty.
    graph.setSource(nullptr);
    EXPECT_TRUE(graph.title().isEmpty());
    EXPECT_TRUE(drawn().empty());
}

TEST_F(QualityGraph, ChartFollowsTheGraphBackgroundColour)
{
    auto *model = graph.findChild<zorvcommon_qt_gui::stripChartImpl_t *>();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->backgroundColor(), QColor(Qt::lightGray));
    // The change has to reach the chart through the settings object alone; no update of the graph
    // follows.
    guiSettings_t::get()->setBackgroundGraphColor(QColor(10, 20, 30));
    EXPECT_EQ(model->backgroundColor(), QColor(10, 20, 30));
}

TEST_F(QualityGraph, ChartWidgetDurationAndClear)
{
    auto *widget = graph.findChild<graphWidget_t *>();
    // With the default 1800 s this puts the window at 400 to 2200. Changing the duration keeps the
    // left edge, so 600 s gives 400 to 1000.
    widget->scrollTime(2200.0);
    ASSERT_EQ(chart()->minTimeBound(), 400.0);
    widget->setDuration(600);
    EXPECT_EQ(chart()->minTimeBound(), 400.0);
    EXPECT_EQ(chart()->maxTimeBound(), 1000.0);
    EXPECT_EQ(curve()->dataDuration(), 600.0);

    widget->addValue(990.0, 1.0, Red);
    widget->addValue(990.0, 2.0, Red); // not later: dropped
    EXPECT_EQ(drawn().size(), 1u);
    widget->clear();
    EXPECT_TRUE(drawn().empty());
    // The right edge ends up one duration before the old left edge, at -200, so the cleared window
    // lies wholly before the times it showed.
    EXPECT_EQ(chart()->maxTimeBound(), 400.0 - 600.0);
}

// The curve is the widget's child and leaves the chart before either goes.
TEST_F(QualityGraph, ChartWidgetDestroysCleanly)
{
    auto widget = std::make_unique<graphWidget_t>();
    widget->addValue(1.0, 1.0, Red);
    // The QPointer shows whether the curve really went with the widget, without reading a deleted
    // object.
    QPointer<stripChartCurve_t> curve = widget->findChild<stripChartCurve_t *>();
    widget.reset();
    EXPECT_TRUE(curve.isNull());
}

// Takes its cases from the shared list of image names and render functions, so an image added
// there is tested here without further code.
class QualityGraphControlImage : public quelt_quality_test::qualityTest_t,
                                 public ::testing::WithParamInterface<quelt_test::controlImage_t>
{
};

// Green, yellow and red points and the grey drop of a pause; the cells and
// texts of the time-slice bar.
TEST_P(QualityGraphControlImage, MatchesTheControlImage)
{
    EXPECT_TRUE(quelt_test::matchesControlImage(GetParam(), quelt_quality_test::graphControlImageDir()));
}

INSTANTIATE_TEST_SUITE_P(Graphs, QualityGraphControlImage,
                         ::testing::ValuesIn(quelt_quality_test::graphControlImages()),
                         [](const ::testing::TestParamInfo<quelt_test::controlImage_t> &info) {
                             return quelt_test::controlImageName(info);
                         });

} // namespace
