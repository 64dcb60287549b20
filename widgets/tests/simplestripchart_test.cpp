/*
 * Puts strip charts in shown windows and checks which pixels they paint and which areas they
 * repaint. The fixture gives the chart an exact pixel size, so that times and values convert to
 * columns and rows the tests can name. Data goes in through curves added to the chart. Repaints
 * are queued as events, so flushPaints() has to run before a recorded region or the window's
 * content is read. shown() reads what partial repaints have built up, while repainted() paints
 * afresh and serves as the reference.
 */
#include "testsupport/qstringprinter.h"

#include "widgets/stripchart/simplestripchartwidget.h"
#include "widgets/stripchart/stripchart.h"
#include "widgets/stripchart/stripchartcurve.h"
#include "widgets/stripchart/stripchartimpl.h"

#include <QCoreApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace zorvcommon_qt_gui;

namespace
{

// Relies on the chart having a stripChartImpl_t among its child objects, as findChild() returns
// null otherwise. Recorders and grabs go to this inner widget because the curves are drawn there.
QWidget *drawingOf(stripChart_t &chart)
{
    return chart.findChild<stripChartImpl_t *>()->widget();
}

// Lets every requested repaint reach the window's backing store.
void flushPaints()
{
    // Handling one event can post or request another, so a single round may leave a repaint
    // pending.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// What the window shows of a widget: on the offscreen platform the screen
// grab reads the window's backing store, built up by the partial repaints.
QImage shown(QWidget *widget)
{
    // grabWindow() takes coordinates relative to the window, and the widget may sit at an offset
    // inside it.
    const QPoint at = widget->mapTo(widget->window(), QPoint(0, 0));
    return widget->screen()
        ->grabWindow(widget->window()->winId(), at.x(), at.y(), widget->width(), widget->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The same widget painted completely anew.
QImage repainted(QWidget *widget)
{
    // The format has to be the one shown() uses, since QImage treats images of different formats
    // as unequal whatever their pixels.
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Collects the regions of the paint events a widget receives.
class paintRecorder_t : public QObject
{
public:
    explicit paintRecorder_t(QWidget *widget) { widget->installEventFilter(this); }
    // The union of all regions since the last reset, so an area painted twice counts once.
    // Assigning an empty region starts a new measurement.
    QRegion painted;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent *>(event)->region();
        // Returning false passes the event on, so the widget still paints while it is being
        // recorded.
        return false;
    }
};

class SimpleStripChart : public ::testing::Test
{
protected:
    // Returns void because the ASSERT macros need that. The size check at the end matters to the
    // callers: their columns and rows hold only if the drawing fills the chart without margins.
    void show(int width, int height)
    {
        chart.resize(width, height);
        chart.setBackgroundColor(Qt::white);
        chart.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&chart));
        ASSERT_EQ(drawingOf(chart)->size(), QSize(width, height));
    }

    stripChart_t chart;
};

// The window keeps its length while scrolling and its end moves by whole pixels, so the existing
// picture can be shifted and just the new strip painted. With 600 pixels for 60 seconds, one pixel
// is 0.1 seconds.
TEST_F(SimpleStripChart, ScrollsByWholePixels)
{
    show(600, 200);
    chart.timeBounds(940, 1000);
    flushPaints();
    // Installed after the first paints are flushed, so they do not count.
    paintRecorder_t recorder(drawingOf(chart));

    chart.scrollTime(990);
    flushPaints();
    EXPECT_EQ(chart.maxTimeBound(), 1000) << "a time inside the window keeps it";
    EXPECT_TRUE(recorder.painted.isEmpty());

    // 1000.25 lies 2.5 pixels past the end, which is rounded up to 3 pixels, or 0.3 seconds. The
    // strip is therefore columns 597 to 599.
    chart.scrollTime(1000.25);
    EXPECT_NEAR(chart.maxTimeBound(), 1000.3, 1e-9);
    EXPECT_NEAR(chart.minTimeBound(), 940.3, 1e-9);
    flushPaints();
    EXPECT_EQ(recorder.painted, QRegion(597, 0, 3, 200)) << "shifted by 3 pixels, the strip repainted";

    recorder.painted = QRegion();
    chart.scrollTime(1000.3);
    flushPaints();
    EXPECT_TRUE(recorder.painted.isEmpty()) << "scrolling to the current end moves nothing";

    // This move is far longer than the 60 seconds in view, so no old pixel can be reused.
    chart.scrollTime(2000);
    EXPECT_EQ(chart.minTimeBound(), 1940);
    EXPECT_EQ(chart.maxTimeBound(), 2000);
    flushPaints();
    EXPECT_EQ(recorder.painted, QRegion(0, 0, 600, 200)) << "a jump repaints everything";
}

// Compares the window with a full repaint after each step, so a repaint region computed too small
// shows up as a differing pixel. With 301 pixels for 30 seconds, a step of 0.1 seconds is about
// 1.003 pixels, so steps and pixels do not line up.
TEST_F(SimpleStripChart, PartialRepaintsMatchAFullRepaint)
{
    show(301, 120);
    QWidget *drawing = drawingOf(chart);
    chart.timeBounds(1700000000 - 30, 1700000000);
    auto *steady = new stripChartCurve_t;
    steady->color(Qt::blue);
    steady->dataDuration(40); // lines cross the left edge
    auto *coloured = new stripChartCurve_t;
    coloured->color(QColor(0, 128, 0));
    coloured->dataDuration(25);
    auto *lagging = new stripChartCurve_t; // always behind the window
    lagging->color(Qt::magenta);
    chart.addCurve(steady);
    chart.addCurve(coloured);
    chart.addCurve(lagging);

    // The fixed seed makes the data repeat from run to run. All draws share this generator, so
    // adding or reordering one changes everything after it.
    std::mt19937 random(17);
    std::uniform_real_distribution<double> noise(-1, 1);
    std::uniform_int_distribution<int> dice(0, 19);
    const QColor palette[] = {QColor(), Qt::red, QColor(255, 128, 0), QColor(0, 0, 0, 128)};
    double now = 1700000000;
    int compared = 0;
    for (int step = 1; step <= 600; ++step) {
        now += 0.1;
        steady->addPoint(now, 10 * std::sin(step / 30.0) + noise(random));
        // The values 4 to 19 pass, so a point is added in 16 of 20 steps on average.
        if (dice(random) > 3) // gaps of a few steps
            coloured->addPoint(now, 5 * std::cos(step / 17.0), palette[dice(random) % 4]);
        if (step % 7 == 0)
            lagging->addPoint(now - 100, noise(random));
        // The curve's following points carry earlier times than the spike, until about 15 steps
        // later the time has caught up.
        if (step % 97 == 0)
            steady->addPoint(now + 1.5, 40); // a spike ahead of the window's end
        if (step % 150 == 0)
            chart.valueBounds(-20, 20);
        if (step % 230 == 0)
            chart.autoscaleValue(true);
        // Scrolling comes after the new points, so these can lie beyond the window's end at first
        // and enter with the exposed strip.
        chart.scrollTime(now);
        {
            flushPaints();
            const QImage incremental = shown(drawing);
            const QImage full = repainted(drawing);
            ASSERT_EQ(incremental.size(), full.size());
            ++compared;
            if (incremental != full) {
                // Grows to the bounding rectangle of all differing pixels.
                QRect differing;
                for (int y = 0; y < full.height(); ++y)
                    for (int x = 0; x < full.width(); ++x)
                        if (incremental.pixel(x, y) != full.pixel(x, y))
                            differing |= QRect(x, y, 1, 1);
                incremental.save(QStringLiteral(QUELT_BINARY_DIR "/tests/stripchart-incremental.png"));
                full.save(QStringLiteral(QUELT_BINARY_DIR "/tests/stripchart-full.png"));
                FAIL() << "step " << step << ": the window differs from a full repaint within ("
                       << differing.left() << ", " << differing.top() << ") .. (" << differing.right() << ", "
                       << differing.bottom() << "); both images kept in " << QUELT_BINARY_DIR "/tests";
            }
        }
    }
    EXPECT_EQ(compared, 600);
}

struct colourCase_t {
    const char *name;
    int x; // probe column, on the line of value 0 (row 50)
    QColor expected;
};

TEST_F(SimpleStripChart, LinesTakeTheirEndPointsColour)
{
    show(200, 100);
    chart.timeBounds(0, 20); // 10 pixels per second
    chart.valueBounds(-1, 1);
    auto *curve = new stripChartCurve_t;
    curve->color(Qt::blue);
    curve->gapThreshold(2.5);
    // The points lie at columns 20, 40, 60, 90 and 100. The steps last 2, 2, 3 and 1 seconds, so
    // just the third exceeds the threshold of 2.5.
    curve->addPoints({{2, 0}, {4, 0, Qt::red}, {6, 0}, {9, 0}, {10, 0, QColor(0, 255, 0, 255)}});
    chart.addCurve(curve);
    const QImage image = repainted(drawingOf(chart));

    // On the faded step, a quarter of blue over white leaves red and green at about three quarters
    // of 255 and blue at 255.
    const colourCase_t cases[] = {
        {"a valid point colour colours the line ending there", 30, Qt::red},
        {"an invalid point colour means the curve's", 50, Qt::blue},
        {"a step beyond the gap threshold is faded to a quarter", 75, QColor(192, 192, 255)},
        {"the step after a gap is at full strength again", 95, QColor(Qt::green)},
        {"before the first point is background", 10, Qt::white},
    };
    for (const colourCase_t &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(image.pixelColor(c.x, 50).name(), c.expected.name());
    }
}

TEST_F(SimpleStripChart, MiddleRectangleDrawsTheLinesCrossingIt)
{
    show(200, 100);
    chart.timeBounds(0, 20);
    chart.valueBounds(-1, 1);
    auto *curve = new stripChartCurve_t;
    curve->color(Qt::blue);
    curve->gapThreshold(10);
    // The line runs from column 80 to 120, so both end points lie outside the rendered columns 95
    // to 104. Looking only for points inside the rectangle would miss it.
    curve->addPoints({{8, 0}, {12, 0}});
    chart.addCurve(curve);

    QImage image(200, 100, QImage::Format_RGB32);
    image.fill(Qt::yellow);
    // The rendered region lands with its top left corner at the offset.
    drawingOf(chart)->render(&image, QPoint(95, 0), QRegion(95, 0, 10, 100));
    EXPECT_EQ(image.pixelColor(100, 50), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(100, 10), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(90, 50), QColor(Qt::yellow)) << "outside the rectangle nothing is painted";
}

TEST_F(SimpleStripChart, PointsBeforeTheWindowRepaintNothing)
{
    show(200, 100);
    chart.timeBounds(100, 120);
    auto *curve = new stripChartCurve_t;
    chart.addCurve(curve);
    flushPaints();
    paintRecorder_t recorder(drawingOf(chart));
    curve->addPoints({{10, 0.5}, {20, 0.2}});
    flushPaints();
    EXPECT_TRUE(recorder.painted.isEmpty());

    // Time 110 is column 100, and the line to it starts at time 20, left of the window. Columns 0
    // to 99 must therefore be repainted.
    curve->addPoint(110, 0.3);
    flushPaints();
    EXPECT_FALSE(recorder.painted.isEmpty());
    EXPECT_TRUE(recorder.painted.boundingRect().contains(QRect(0, 0, 100, 100)))
        << "the line entering the window is repainted";
}

TEST_F(SimpleStripChart, MovedCurveIsDrawnOnlyByItsNewChart)
{
    show(200, 100);
    stripChart_t other;
    other.resize(200, 100);
    other.setBackgroundColor(Qt::white);
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    for (stripChart_t *c : {&chart, &other}) {
        c->timeBounds(0, 20);
        c->valueBounds(-1, 1);
    }
    auto *curve = new stripChartCurve_t;
    curve->color(Qt::blue);
    curve->gapThreshold(20);
    curve->addPoints({{2, 0}, {18, 0.5}});
    chart.addCurve(curve);
    other.addCurve(curve);
    auto bluePixels = [](const QImage &image) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += image.pixelColor(x, y) == QColor(Qt::blue);
        return count;
    };
    EXPECT_EQ(bluePixels(repainted(drawingOf(chart))), 0);
    // The line spans 160 columns, so more than 200 blue pixels means more than one per column on
    // average.
    EXPECT_GT(bluePixels(repainted(drawingOf(other))), 200);
}

TEST_F(SimpleStripChart, ValuesFarOutsideTheBoundsAreDrawnSafely)
{
    show(200, 100);
    chart.timeBounds(0, 20);
    chart.valueBounds(-1, 1);
    auto *curve = new stripChartCurve_t;
    curve->color(Qt::blue);
    curve->gapThreshold(5);
    curve->addPoints({{2, 0}, {4, 1e300}, {6, 0}, {8, std::nan("")}, {10, -1e300}, {12, 0}, {14, 0}});
    chart.addCurve(curve);
    const QImage image = repainted(drawingOf(chart));
    EXPECT_EQ(image.pixelColor(130, 50), QColor(Qt::blue)) << "the ordinary line after them";
    // The line leaves column 20 so steeply that it stays near it in all visible rows. Row 10 is
    // therefore probed from 18 to 22, and one blue pixel is enough.
    int steep = 0;
    for (int x = 18; x <= 22; ++x)
        steep += image.pixelColor(x, 10) == QColor(Qt::blue);
    EXPECT_GT(steep, 0) << "the steep line towards the far value";
}

} // namespace
