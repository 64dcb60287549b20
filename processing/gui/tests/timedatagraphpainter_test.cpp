#include "processing/gui/graphcontext.h"
#include "processing/gui/tests/paintertesthelpers.h"
#include "processing/gui/timedatagraphpainter.h"

#include "processing/core/outputtypes.h"
#include "processing/core/scatterplotconfig.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <random>
#include <vector>

namespace corvel_test
{
namespace
{

using corvel::csvColumnMap_t;
using corvel::csvData_t;
using corvel::graphContext_t;
using corvel::timeDataGraphConfig_t;
using corvel::timeDataGraphPainter_t;

graphContext_t runContext(double start, double end)
{
    graphContext_t context;
    context.startTime = start;
    context.endTime = end;
    return context;
}

TEST(TimeDataGraphPainter, MapsTimesAndValuesIntoThePlotArea)
{
    const graphContext_t context = runContext(1000, 1960);
    timeDataGraphPainter_t painter;
    painter.init(&context, timeDataConfig(0, 10, 2));
    EXPECT_EQ(painter.plotArea(), QRectF(120, 80, 960, 640));
    EXPECT_DOUBLE_EQ(painter.plotX(1000), 120);
    EXPECT_DOUBLE_EQ(painter.plotX(1480), 600);
    EXPECT_DOUBLE_EQ(painter.plotX(1960), 1080);
    EXPECT_DOUBLE_EQ(painter.plotY(10), 80);
    EXPECT_DOUBLE_EQ(painter.plotY(5), 400);
    EXPECT_DOUBLE_EQ(painter.plotY(0), 720);

    // A top below the bottom turns the value axis upside down.
    timeDataGraphPainter_t upsideDown;
    upsideDown.init(&context, timeDataConfig(10, 0, 2));
    EXPECT_DOUBLE_EQ(upsideDown.plotY(10), 720);
    EXPECT_DOUBLE_EQ(upsideDown.plotY(0), 80);
}

TEST(TimeDataGraphPainter, TimeAxisComesFromTheConfigurationOrTheRun)
{
    struct extentCase_t {
        double contextStart, contextEnd, configStart, configEnd;
        double start, end;
    };
    const extentCase_t cases[] = {
        {1000, 2000, 0, 0, 1000, 2000},
        {1000, 2000, 1500, 0, 1500, 2000},
        {1000, 2000, 0, 1200, 1000, 1200},
        {1000, 1000, 0, 0, 1000, 1060}, // equal ends: a minute
        {0, 0, 0, 0, 0, 60},            // a run without epochs
    };
    for (const extentCase_t &c : cases) {
        const graphContext_t context = runContext(c.contextStart, c.contextEnd);
        timeDataGraphConfig_t config = timeDataConfig(0, 10, 2);
        config.startTime = c.configStart;
        config.endTime = c.configEnd;
        timeDataGraphPainter_t painter;
        painter.init(&context, config);
        EXPECT_EQ(painter.startTime(), c.start) << c.contextStart << " " << c.configStart;
        EXPECT_EQ(painter.endTime(), c.end) << c.contextEnd << " " << c.configEnd;
    }
}

TEST(TimeDataGraphPainter, TimeGridSpacing)
{
    struct gridCase_t {
        double span;
        bool automatic;
        double interval; // when not automatic
        int lines;
        double firstOffset;
    };
    const double day = 86400;
    const gridCase_t cases[] = {
        {3600, true, 0, 5, 600},                                   // one hour: every 10 minutes
        {7200, true, 0, 3, 1800},                                  // two hours: every 30 minutes
        {10 * day, true, 0, 9, day},                               // ten days: daily
        {11 * day, true, 0, 0, 0},                                 // beyond ten days: no grid
        {60, true, 0, 0, 0},                                       // shorter than the first spacing
        {3600, false, 900, 3, 900},                                // chosen spacing, not clock-aligned
        {3600, false, 0, 0, 0},                                    // no spacing
        {3600, false, -60, 0, 0},    {3600, false, 3.6, 999, 3.6}, // as many lines as the bound allows
        {3600, false, 1.8, 0, 0},                                  // beyond the bound: no grid at all
        {3600, false, 1e-300, 0, 0},                               // would never end without the bound
    };
    for (const gridCase_t &c : cases) {
        const double start = 1700000123;
        const graphContext_t context = runContext(start, start + c.span);
        timeDataGraphConfig_t config = timeDataConfig(0, 10, 2);
        config.autoLineInterval = c.automatic;
        config.lineInterval = c.interval;
        timeDataGraphPainter_t painter;
        painter.init(&context, config);
        const QList<double> &grid = painter.timeGridPositions();
        SCOPED_TRACE(testing::Message() << "span " << c.span << " interval " << c.interval);
        ASSERT_EQ(grid.size(), c.lines);
        if (c.lines > 0) {
            EXPECT_DOUBLE_EQ(grid.first(), start + c.firstOffset);
            EXPECT_LT(grid.last(), start + c.span);
        }
    }
}

TEST(TimeDataGraphPainter, ValueGridSpacing)
{
    struct gridCase_t {
        double bottom, top, interval;
        std::vector<double> lines;
    };
    const double nan = std::nan("");
    const double inf = HUGE_VAL;
    const gridCase_t cases[] = {
        {-1, 1, 0.5, {-0.5, 0, 0.5}}, // never at the ends
        {0, 10, 2, {2, 4, 6, 8}},
        {1, -1, 0.5, {-0.5, 0, 0.5}}, // upside down: the same lines
        {-0.3, 0.3, 0.1, {-0.2, -0.1, 0, 0.1, 0.2}},
        {0, 10, 0, {}},
        {0, 10, -1, {}},
        {0, 10, nan, {}},
        {0, 10, 1e-300, {}},         // bounded, not endless
        {1e16, 1e16 + 1e6, 0.5, {}}, // adding no longer changes the value
        {0, 0, 1, {}},               // no value scale
        {nan, 10, 1, {}},
        {0, inf, 1, {}},
    };
    const graphContext_t context = runContext(1000, 2000);
    for (const gridCase_t &c : cases) {
        timeDataGraphPainter_t painter;
        painter.init(&context, timeDataConfig(c.bottom, c.top, c.interval));
        const QList<double> &grid = painter.valueGridPositions();
        SCOPED_TRACE(testing::Message() << c.bottom << " to " << c.top << " every " << c.interval);
        ASSERT_EQ(size_t(grid.size()), c.lines.size());
        for (size_t i = 0; i < c.lines.size(); ++i)
            EXPECT_NEAR(grid[int(i)], c.lines[i], 1e-12);
    }

    // The position that accumulates to a tiny value near zero is exactly 0.
    timeDataGraphPainter_t painter;
    painter.init(&context, timeDataConfig(-0.3, 0.3, 0.1));
    ASSERT_EQ(painter.valueGridPositions().size(), 5);
    EXPECT_EQ(painter.valueGridPositions()[2], 0.0);
}

// The start label stands centred under the plot's left edge; a grid label
// close to it wins the place, otherwise both are drawn.
TEST(TimeDataGraphPainter, GridLabelsSuppressAStartLabelTheyOverlap)
{
    auto inkLeftOfFirstGridLabel = [](bool automatic) {
        const graphContext_t context = runContext(1700000000, 1700003600);
        timeDataGraphConfig_t config = timeDataConfig(0, 10, 2);
        config.autoLineInterval = automatic;
        config.lineInterval = 60; // first grid label 16 pixels right of the start
        timeDataGraphPainter_t painter;
        painter.init(&context, config);
        const QImage image = painter.image();
        int ink = 0;
        for (int y = 730; y < 800; ++y) // below the bottom value label
            for (int x = 90; x <= 110; ++x)
                ink += image.pixelColor(x, y) != QColor(Qt::white);
        return ink;
    };
    EXPECT_GT(inkLeftOfFirstGridLabel(true), 0);
    EXPECT_EQ(inkLeftOfFirstGridLabel(false), 0);
}

// Hours and minutes tell apart times a minute or more apart. A run a few
// seconds long (or a grid finer than a minute) is labelled with seconds, so
// that its two ends do not both read "20:41".
TEST(TimeDataGraphPainter, TimeLabelsShowSecondsBelowAMinute)
{
    const double start = 1700080870; // 2023-11-15 20:41:10 UTC
    const struct {
        const char *what;
        double span;
        bool automatic;
        double lineInterval;
        const char *startLabel;
        const char *endLabel;
    } cases[] = {
        {"a few seconds", 5, true, 0, "20:41:10", "20:41:15"},
        {"just under a minute", 59, true, 0, "20:41:10", "20:42:09"},
        {"a minute", 60, true, 0, "20:41", "20:42"},
        {"an hour", 3600, true, 0, "20:41", "21:41"},
        {"an hour with a grid every 30 s", 3600, false, 30, "20:41:10", "21:41:10"},
        {"an hour with a grid every minute", 3600, false, 60, "20:41", "21:41"},
    };
    for (const auto &c : cases) {
        const graphContext_t context = runContext(start, start + c.span);
        timeDataGraphConfig_t config = timeDataConfig(0, 10, 2);
        config.autoLineInterval = c.automatic;
        config.lineInterval = c.lineInterval;
        timeDataGraphPainter_t painter;
        painter.init(&context, config);
        EXPECT_EQ(painter.timeOfDayLabel(painter.startTime()), QLatin1String(c.startLabel)) << c.what;
        EXPECT_EQ(painter.timeOfDayLabel(painter.endTime()), QLatin1String(c.endLabel)) << c.what;
    }

    // The seconds are drawn: the labels at the end of the short run are
    // wider than those of a minute's run.
    const auto endLabelWidth = [start](double span, const char *imageName) {
        const graphContext_t context = runContext(start, start + span);
        timeDataGraphPainter_t painter;
        painter.init(&context, timeDataConfig(0, 10, 2));
        const QImage image = painter.image();
        if (const char *dir = std::getenv("QUELT_TEST_IMAGE_DIR"))
            image.save(QString::fromLocal8Bit(dir) + QLatin1Char('/') + QLatin1String(imageName));
        int inkLeft = image.width();
        int inkRight = -1;
        for (int y = 730; y < 800; ++y) {
            for (int x = 1000; x < image.width(); ++x) {
                if (image.pixelColor(x, y) != QColor(Qt::white)) {
                    inkLeft = std::min(inkLeft, x);
                    inkRight = std::max(inkRight, x);
                }
            }
        }
        return inkRight - inkLeft + 1;
    };
    EXPECT_GT(endLabelWidth(5, "time-axis-5s.png"), endLabelWidth(60, "time-axis-60s.png") + 5);
}

// A 96-second axis over 960 pixels and a 0 to 10 axis over 640 pixels: 10
// pixels per second and 64 per unit. One blue curve reads PVT column 1.
class TimeDataCurveTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        painter.init(&context, timeDataConfig(0, 10, 0, {{"Value", "#0000ff"}}));
        painter.setColumnMap(corvel::OutputTypePvt, csvColumnMap_t{{"Value", 1}});
    }

    void feed(double tstamp, double value, const QString &type = corvel::OutputTypePvt)
    {
        painter.handleColumnData(type, tstamp, csvData_t{{1, value}});
    }

    bool blueNear(double x, double y, int reach = 1)
    {
        return colorNear(painter.image(), QPointF(x, y), Qt::blue, reach);
    }

    const graphContext_t context = runContext(1000, 1096);
    timeDataGraphPainter_t painter;
};

TEST_F(TimeDataCurveTest, JoinsPointsAtMostTwoSecondsApart)
{
    feed(1010, 5);
    feed(1011, 5); // 1 s: joined
    feed(1020, 5);
    feed(1023, 5); // 3 s: not joined
    feed(1070, 5);
    feed(1072, 5); // exactly 2 s: joined
    painter.finish();
    EXPECT_TRUE(blueNear(225, 400));
    EXPECT_FALSE(blueNear(335, 400));
    EXPECT_TRUE(blueNear(830, 400));
}

TEST_F(TimeDataCurveTest, ClampsToThePlotAndDropsSegmentsOutsideIt)
{
    feed(1040, 20);
    feed(1041, 30); // both above the top: not drawn
    feed(1060, 9);
    feed(1061, 19); // crosses the top: drawn up to the top edge
    painter.finish();
    EXPECT_FALSE(blueNear(525, 80));
    EXPECT_TRUE(blueNear(725, 112));
    EXPECT_TRUE(blueNear(730, 80));
    EXPECT_FALSE(blueNear(730, 70, 3));
}

TEST_F(TimeDataCurveTest, IgnoresLinesOutsideTheTimeAxisAndOtherSources)
{
    feed(999, 5);
    feed(999.5, 5); // before the start
    feed(1096.5, 5);
    feed(1097, 5); // after the end
    feed(1030, 2, corvel::OutputTypeQc);
    feed(1031, 2, corvel::OutputTypeQc);
    painter.finish();
    EXPECT_FALSE(blueNear(112, 400));
    EXPECT_FALSE(blueNear(1087, 400));
    EXPECT_FALSE(blueNear(425, 592));
}

TEST_F(TimeDataCurveTest, ACurveWhoseColumnIsMissingGetsNoPoints)
{
    // The header of its own source lacks the column; another source's
    // header does not count.
    painter.setColumnMap(corvel::OutputTypeQc, csvColumnMap_t{{"Value", 3}});
    painter.setColumnMap(corvel::OutputTypePvt, csvColumnMap_t{{"Other", 1}});
    feed(1010, 5);
    feed(1011, 5);
    painter.finish();
    EXPECT_FALSE(blueNear(225, 400));
}

// Many points per pixel column, with gaps and stretches beyond both ends of
// the value axis: the curve colours exactly the pixels that drawing each
// joined segment on its own (clamped, both ends clamped left out) colours.
// Each case gives the value of point i (the generator is the case's own).
struct denseCurveCase_t {
    const char *name;
    double (*value)(int i, std::mt19937 &random);
};

double randomValue(int i, std::mt19937 &random)
{
    return i % 7000 < 500 ? 20 : std::uniform_real_distribution<double>(-3, 13)(random);
}

// Values held for stretches of up to 300 points, a few of them above the
// axis, now and then a single different value: long horizontal runs that
// start and end anywhere in a pixel.
double heldValue(int i, std::mt19937 &random)
{
    static double held = 5;
    if (i == 0 || random() % 300 == 0)
        held = random() % 11 == 0 ? 12.5 : std::uniform_real_distribution<double>(0, 10)(random);
    return random() % 500 == 0 ? held + 0.3 : held;
}

// Few distinct values: steps up and down between the same rows.
double steppedValue(int, std::mt19937 &random)
{
    return 2.0 + int(random() % 40 == 0) + int(random() % 90 == 0) * 0.015625;
}

class DenseCurveTest : public TimeDataCurveTest, public ::testing::WithParamInterface<denseCurveCase_t>
{
};

TEST_P(DenseCurveTest, ColoursExactlyThePixelsOfItsSegments)
{
    timeDataGraphPainter_t blank;
    blank.init(&context, timeDataConfig(0, 10, 0, {{"Value", "#0000ff"}}));
    blank.finish();
    QImage expected = blank.image();
    QPainter reference(&expected);
    reference.setPen(QPen(QBrush(Qt::blue), 1, Qt::SolidLine));
    const double top = painter.plotArea().top();
    const double bottom = painter.plotArea().bottom();

    std::mt19937 random(21);
    std::uniform_real_distribution<double> step(0.0005, 0.01);
    double tstamp = 1000;
    bool havePrevious = false;
    QPointF previous;
    bool previousClamped = false;
    for (int i = 0; i < 30000; ++i) {
        // Every 5000th point starts after a gap that is not joined; now and
        // then two points share a time.
        tstamp += i % 5000 == 4999 ? 3 : i % 997 == 0 ? 0 : step(random);
        if (tstamp > 1096)
            break; // the painter leaves out what is past the time axis
        const double v = GetParam().value(i, random);
        feed(tstamp, v);
        const double y = painter.plotY(v);
        const bool clamped = y < top || y > bottom;
        const QPointF point(painter.plotX(tstamp), qBound(top, y, bottom));
        if (havePrevious && !(clamped && previousClamped) && point.x() - previous.x() < 2.5 * 10)
            reference.drawLine(previous, point);
        previous = point;
        previousClamped = clamped;
        havePrevious = true;
    }
    reference.end();
    painter.finish();
    const QImage drawn = painter.image();
    EXPECT_GT(pixelsOf(drawn, Qt::blue), 900);
    EXPECT_EQ(drawn, expected);
}

INSTANTIATE_TEST_SUITE_P(Shapes, DenseCurveTest,
                         ::testing::Values(denseCurveCase_t{"random", randomValue},
                                           denseCurveCase_t{"held", heldValue},
                                           denseCurveCase_t{"stepped", steppedValue}),
                         [](const ::testing::TestParamInfo<denseCurveCase_t> &info) {
                             return info.param.name;
                         });

TEST_F(TimeDataCurveTest, NothingChangesAfterFinish)
{
    painter.finish();
    const QImage finished = painter.image();
    feed(1010, 5);
    feed(1011, 5);
    painter.finish();
    EXPECT_EQ(painter.image(), finished);
    EXPECT_EQ(painter.pixmap().toImage().convertToFormat(finished.format()), finished);
}

TEST(TimeDataGraphPainter, LegendOnlyForTwoOrMoreCurves)
{
    const graphContext_t context = runContext(1000, 2000);
    // The legend line of the first curve ends at the plot's right edge, about
    // 16 pixels above the plot.
    const QRect legendStrip(900, 50, 181, 25);
    auto colouredPixels = [&legendStrip](const QImage &image, const QColor &color) {
        return pixelsOf(image.copy(legendStrip), color);
    };

    timeDataGraphPainter_t single;
    single.init(&context, timeDataConfig(0, 10, 2, {{"HDOP", "#0000ff"}}));
    EXPECT_EQ(colouredPixels(single.image(), Qt::blue), 0);

    timeDataGraphPainter_t pair;
    pair.init(&context, timeDataConfig(0, 10, 2, {{"HDOP", "#0000ff"}, {"VDOP", "#00ff00"}}));
    const QImage image = pair.image();
    // A 30-pixel line, 2 pixels wide, for the first curve at the right.
    EXPECT_GE(colouredPixels(image, Qt::blue), 60);
    EXPECT_GT(pixelsOf(image.copy(QRect(1075, 50, 1, 25)), Qt::blue), 0);
    // The second entry lies further left, past the first one's name.
    EXPECT_GT(pixelsOf(image.copy(QRect(800, 0, 245, 80)), Qt::green), 0);
    EXPECT_EQ(pixelsOf(image.copy(QRect(1045, 0, 155, 80)), Qt::green), 0);
}

TEST(TimeDataGraphPainter, UnusableValueAxisDrawsNoCurves)
{
    const double nan = std::nan("");
    const double values[][2] = {{5, 5}, {nan, 10}, {0, HUGE_VAL}};
    for (const auto &axis : values) {
        const graphContext_t context = runContext(1000, 1096);
        timeDataGraphPainter_t painter;
        painter.init(&context, timeDataConfig(axis[0], axis[1], 1, {{"Value", "#0000ff"}}));
        painter.setColumnMap(corvel::OutputTypePvt, csvColumnMap_t{{"Value", 1}});
        for (double t = 1000; t < 1096; t += 0.5)
            painter.handleColumnData(corvel::OutputTypePvt, t, csvData_t{{1, axis[0]}});
        painter.finish();
        EXPECT_EQ(pixelsOf(painter.image(), Qt::blue), 0) << axis[0] << " to " << axis[1];
    }
}

TEST(TimeDataGraphPainter, AConfigurationOfAnotherTypeLeavesTheImageBlank)
{
    const graphContext_t context = runContext(1000, 2000);
    timeDataGraphPainter_t painter;
    painter.init(&context, corvel::scatterPlotConfig_t());
    QImage blank(painter.image().size(), painter.image().format());
    blank.fill(Qt::white);
    EXPECT_EQ(painter.image(), blank);
}

} // namespace
} // namespace corvel_test
