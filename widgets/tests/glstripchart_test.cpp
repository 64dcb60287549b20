/*
 * Runs the OpenGL back end of the strip chart through real widgets and judges it by grabbed
 * images, segment counts and display list counts. The process is set to the gl back end before
 * main() starts, and tests that need a picture skip themselves where no OpenGL 2.1 context can be
 * made. The usual path is makeChart(), a curve made with new and handed to the chart, points
 * added, then grab(), which paints the chart. A chart deletes the curves it still holds. Most
 * images are compared by ink, meaning pixels that are not white.
 */
#include "widgets/stripchart/glcurverenderer.h"
#include "widgets/stripchart/glstripchartwidget.h"
#include "widgets/stripchart/stripchart.h"
#include "widgets/stripchart/stripchartbackend.h"
#include "widgets/stripchart/stripchartcurve.h"
#include "widgets/stripchart/stripchartcurvedata.h"
#include "widgets/tests/widgetscontrolimages.h"

#include <QMouseEvent>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions_2_1>
#include <QOpenGLVersionFunctionsFactory>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <memory>
#include <string>

using namespace zorvcommon_qt_gui;

namespace
{

// Runs before the test main creates the application: this program draws
// with OpenGL on the X server when there is one, whatever platform the test
// environment defaults to.
const bool platformChosen = [] {
    // The constant exists only so that this runs during static initialization; the OpenGL back end
    // is chosen even if the environment names another.
    qputenv("ZORVCOMMON_QT_STRIPCHART_TYPE", "gl");
    if (!qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    return true;
}();

bool canMakeGlContext()
{
    // Probed once and remembered, as creating a context is costly and the answer is not expected
    // to change during the run.
    static const bool available = [] {
        QSurfaceFormat format;
        format.setVersion(2, 1);
        // The fixed-function calls of OpenGL 2.1 are needed, which a core profile lacks.
        format.setProfile(QSurfaceFormat::CompatibilityProfile);
        QOffscreenSurface surface;
        surface.setFormat(format);
        surface.create();
        QOpenGLContext context;
        context.setFormat(format);
        if (!surface.isValid() || !context.create() || !context.makeCurrent(&surface))
            return false;
        const bool fixedFunction =
            QOpenGLVersionFunctionsFactory::get<QOpenGLFunctions_2_1>(&context) != nullptr;
        // Released before the context and the surface are destroyed on return.
        context.doneCurrent();
        return fixedFunction;
    }();
    return available;
}

// GTEST_SKIP() returns from the function it stands in, so this must be used directly in a test
// body; in a helper only the helper would end.
#define SKIP_WITHOUT_GL()                                                                                    \
    do {                                                                                                     \
        if (!canMakeGlContext())                                                                             \
            GTEST_SKIP() << "no OpenGL 2.1 context can be made here (run under xvfb-run -a)";                \
    } while (false)

using points_t = std::deque<stripChartCurve_t::point_t>;

glStripChartWidget_t *drawingOf(stripChart_t &chart)
{
    return chart.findChild<glStripChartWidget_t *>();
}

// Null when the curve's renderer belongs to another back end.
glCurveRenderer_t *rendererOf(stripChartCurve_t &curve)
{
    return qobject_cast<glCurveRenderer_t *>(curve.renderer());
}

// A shown chart of a fixed size with fixed bounds and a white background.
std::unique_ptr<stripChart_t> makeChart(int width, int height, double minTime, double maxTime,
                                        double minValue, double maxValue)
{
    auto chart = std::make_unique<stripChart_t>();
    chart->setBackgroundColor(Qt::white);
    chart->resize(width, height);
    chart->show();
    chart->timeBounds(minTime, maxTime);
    // Setting the bounds by hand also switches autoscaling off, so points added later cannot move
    // them.
    chart->valueBounds(minValue, maxValue);
    return chart;
}

QImage grab(stripChart_t &chart)
{
    // RGB32 drops the alpha channel, so isInk() can compare whole pixels with opaque white.
    return drawingOf(chart)->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
}

bool isInk(QRgb pixel)
{
    return pixel != qRgb(255, 255, 255);
}

// Every drawn pixel of one image has a drawn pixel of the other within one
// pixel: segment boundaries move the float rounding of the vertices.
int inkWithoutPartner(const QImage &image, const QImage &other)
{
    // Looks in one direction only: extra ink in the other image goes unnoticed, so callers run it
    // both ways. valid() keeps the search inside the other image.
    int missing = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!isInk(image.pixel(x, y)))
                continue;
            bool found = false;
            for (int dy = -1; dy <= 1 && !found; ++dy)
                for (int dx = -1; dx <= 1 && !found; ++dx)
                    found = other.valid(x + dx, y + dy) && isInk(other.pixel(x + dx, y + dy));
            missing += found ? 0 : 1;
        }
    }
    return missing;
}

int inkCount(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += isInk(image.pixel(x, y)) ? 1 : 0;
    return count;
}

// The pixel of the column that differs most from the white background.
QRgb inkOfColumn(const QImage &image, int x)
{
    QRgb best = qRgb(255, 255, 255);
    int bestDistance = 0;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb pixel = image.pixel(x, y);
        const int distance = (255 - qRed(pixel)) + (255 - qGreen(pixel)) + (255 - qBlue(pixel));
        if (distance > bestDistance) {
            best = pixel;
            bestDistance = distance;
        }
    }
    return best;
}

// A float near this value can only step by 128 seconds, so times turned into plain floats would
// fall together.
constexpr double Epoch = 1.7e9; // Unix seconds: vertices must stay precise

// One point a second, below the default gap threshold of 1.1, with values inside -50 .. 50, so the
// curve fits bounds of -60 .. 60 and has no faded lines.
points_t wave(int count)
{
    points_t points;
    for (int i = 0; i < count; ++i)
        points.emplace_back(Epoch + i, 40.0 * std::sin(i * 0.05) + 10.0 * std::sin(i * 0.31));
    return points;
}

} // namespace

// The expected lengths are the square root of ten times the count, rounded up, and at least 100:
// 7200 points give sqrt(72000) = 268.3, so 269.
TEST(GlStripChartSegmentLength, GrowsWithTheSquareRootOfThePointCount)
{
    const struct {
        int points;
        int length;
    } cases[] = {{0, 100}, {150, 100}, {1000, 100}, {1001, 101}, {7200, 269}, {72000, 849}};
    for (const auto &c : cases)
        EXPECT_EQ(glCurveRenderer_t::segmentLengthFor(c.points), c.length) << c.points << " points";
}

TEST(GlStripChart, TheProcessChoseTheOpenGlBackEnd)
{
    EXPECT_EQ(stripChartBackend(), "gl");
    stripChart_t chart;
    EXPECT_NE(drawingOf(chart), nullptr);
    // On the stack, which works only because no chart gets it: a chart would delete it.
    stripChartCurve_t curve;
    EXPECT_NE(rendererOf(curve), nullptr);
}

TEST(GlStripChart, RendererWithoutWidgetKeepsItsArraysAndCompilesNothing)
{
    stripChartCurve_t curve;
    // With segments of 100 points, 150 points leave one segment and a head of 50.
    curve.addPoints(wave(150));
    auto *renderer = rendererOf(curve);
    EXPECT_EQ(renderer->displayListCount(), 0);
    EXPECT_GE(renderer->headCapacity(), 50);
    EXPECT_EQ(curve.data().headCount, 50);
}

TEST(GlStripChart, ShowsAndPaintsWithoutCrashingWhateverTheContext)
{
    // Runs also where no context can be made: the chart then stays blank.
    auto chart = makeChart(200, 100, Epoch, Epoch + 200, -60, 60);
    auto *curve = new stripChartCurve_t;
    chart->addCurve(curve);
    curve->addPoints(wave(300));
    drawingOf(*chart)->grabFramebuffer();
    chart->setBackgroundColor(Qt::black);
    drawingOf(*chart)->repaint();
    SUCCEED();
}

TEST(GlStripChart, OneSegmentAndAHeadDrawEveryLineOnce)
{
    SKIP_WITHOUT_GL();
    auto chart = makeChart(300, 60, 0.0, 150.0, -1.0, 1.0);
    auto *curve = new stripChartCurve_t;
    // At half alpha a line drawn twice comes out darker, which an opaque colour would hide.
    curve->color(QColor(0, 0, 255, 128));
    chart->addCurve(curve);
    points_t points;
    for (int i = 0; i < 150; ++i)
        points.emplace_back(i, 0.0);
    curve->addPoints(points);

    const auto &data = curve->data();
    ASSERT_EQ(data.segments.size(), 1u);
    EXPECT_EQ(data.tailCount, 0);
    EXPECT_EQ(data.segments.front()->pointCount, 100);
    EXPECT_EQ(data.segments.front()->startTime, 0.0);
    // The segment owns points 0 .. 99 but ends at point 100, the first of the head, so the line
    // from 99 to 100 belongs to the segment.
    EXPECT_EQ(data.segments.front()->endTime, 100.0);
    EXPECT_EQ(data.headCount, 50);

    const QImage image = grab(*chart);
    EXPECT_TRUE(rendererOf(*curve)->hasDisplayList(data.segments.front()->id));
    // Middles of lines in the segment, at the segment/head boundary and in
    // the head: a line drawn twice would show a darker blend.
    const QRgb once = inkOfColumn(image, int(99.5 * 2));
    // 300 pixels for 150 s make 2 pixels a second, so the column of a line's middle is twice its
    // time; 99.5, used as the reference, lies on the line that joins segment and head.
    for (double middle : {50.5, 98.5, 100.5, 120.5}) {
        const QRgb other = inkOfColumn(image, int(middle * 2));
        EXPECT_NEAR(qRed(other), qRed(once), 3) << middle;
        EXPECT_NEAR(qBlue(other), qBlue(once), 3) << middle;
    }
    // One blend of alpha 128 over white leaves red at 255 - 128 = 127; two would leave about 63.
    EXPECT_NEAR(qRed(once), 127, 4);
    EXPECT_NEAR(qBlue(once), 255, 2);
}

TEST(GlStripChart, LongStepsAreFadedToAQuarterOfTheAlphaWhereverTheyLie)
{
    SKIP_WITHOUT_GL();
    // With segments of 100 points, point 100 is the first of the head, and the line leading to it
    // is drawn with the segment.
    const struct {
        const char *where;
        int gapPoint; // the 2 s step ends at this point
    } cases[] = {{"inside the segment", 40}, {"into the head's first point", 100}, {"inside the head", 120}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.where);
        auto chart = makeChart(320, 60, 0.0, 160.0, -1.0, 1.0);
        auto *curve = new stripChartCurve_t;
        curve->color(QColor(255, 0, 0, 200));
        curve->gapThreshold(1.1);
        chart->addCurve(curve);
        points_t points;
        // Points from gapPoint on are one second late: for 40, point 39 is at 39 s and point 40 at
        // 41 s, a step of 2 s against the threshold of 1.1.
        for (int i = 0; i < 150; ++i)
            points.emplace_back(i + (i >= c.gapPoint ? 1.0 : 0.0), 0.0);
        curve->addPoints(points);
        const QImage image = grab(*chart);
        const double gapMiddle = c.gapPoint - 1 + 1.0; // from c.gapPoint - 1 to c.gapPoint + 1
        const double nextMiddle = c.gapPoint + 1.5;    // the next, normal step
        // Blends over white: green 255 - alpha.
        EXPECT_NEAR(qGreen(inkOfColumn(image, int(gapMiddle * 2))), 255 - 200 / 4, 4);
        // Green is 55 for the normal step against 205 for the faded one, so a mix-up cannot pass
        // the tolerance of 4.
        EXPECT_NEAR(qGreen(inkOfColumn(image, int(nextMiddle * 2))), 255 - 200, 4);
    }
}

// The whole chart as the window shows it, over the data of the QPainter back
// end's control image: the same colours, faded gap lines included, with the
// lines allowed to lie a few pixels off.
TEST(GlStripChart, LooksLikeThePainterBackEndOverTheSameData)
{
    SKIP_WITHOUT_GL();
    const auto &controls = zorvcommon_qt_gui_test::controlImages();
    const auto gap =
        std::find_if(controls.begin(), controls.end(), [](const quelt_test::controlImage_t &control) {
            return std::string(control.name) == "stripchart-gap";
        });
    // A renamed control image must stop the test here, as gap is dereferenced below.
    ASSERT_NE(gap, controls.end());
    quelt_test::imageTolerance_t tolerance;
    // Lines of 1 pixel against the QPainter's 2, at rounded rather than
    // truncated coordinates: a few pixels off, but never in other colours.
    tolerance.shift = 3;
    tolerance.sameColours = true;
    EXPECT_TRUE(quelt_test::matchesControlImage(*gap, zorvcommon_qt_gui_test::controlImageDir(), tolerance));
}

TEST(GlStripChart, BackgroundSetAfterTheFirstShowIsPainted)
{
    SKIP_WITHOUT_GL();
    auto chart = makeChart(100, 50, 0.0, 10.0, -1.0, 1.0);
    // Painted once in white first, so the new colour has to replace a background already in use.
    EXPECT_EQ(grab(*chart).pixel(5, 5), qRgb(255, 255, 255));
    chart->setBackgroundColor(QColor(10, 200, 30));
    EXPECT_EQ(grab(*chart).pixel(5, 5), qRgb(10, 200, 30));
}

TEST(GlStripChart, SegmentLengthFollowsTheDrawnPointCount)
{
    SKIP_WITHOUT_GL();
    const struct {
        int points;
        int length;
    } cases[] = {{1000, 100}, {7200, 269}};
    for (const auto &c : cases) {
        auto chart = makeChart(200, 50, Epoch, Epoch + c.points, -60.0, 60.0);
        auto *curve = new stripChartCurve_t;
        chart->addCurve(curve);
        curve->addPoints(wave(c.points));
        // The length follows what was painted, so the chart is painted before it is read; the
        // window covers all points.
        grab(*chart);
        EXPECT_EQ(curve->renderer()->segmentLength(), c.length) << c.points << " points";
    }
}

TEST(GlStripChart, SameImageWhetherAddedAtOnceInPiecesAfterClearingOrMovedAround)
{
    SKIP_WITHOUT_GL();
    const points_t points = wave(1500);
    const double end = points.back().time;
    auto newCurve = [] {
        auto *curve = new stripChartCurve_t;
        curve->color(QColor(0, 0, 160));
        curve->dataDuration(600.0); // ages out whole segments and reaches into them
        return curve;
    };
    auto addInPieces = [&](stripChart_t &chart, stripChartCurve_t &curve, std::size_t from, std::size_t to) {
        // Pieces of 37 points do not line up with segments of 100, so segments fill up at varying
        // places within a call.
        for (std::size_t at = from; at < to; at += 37) {
            curve.addPoints(
                points_t(points.begin() + long(at), points.begin() + long(std::min(at + 37, to))));
            if (at % 5 == 0)
                grab(chart); // lists compiled along the way
        }
    };

    // With the newest point at end and a duration of 600 s, the 601 points from end - 600 on
    // remain; the window starts 100 s earlier, so the old edge of the data is in view.
    auto once = makeChart(300, 120, end - 700, end, -60, 60);
    auto *onceCurve = newCurve();
    once->addCurve(onceCurve);
    onceCurve->addPoints(points);
    const QImage expected = grab(*once);
    // Guards the comparisons below, which two blank images would pass.
    ASSERT_GT(inkCount(expected), 300);

    auto pieces = makeChart(300, 120, end - 700, end, -60, 60);
    auto *piecesCurve = newCurve();
    pieces->addCurve(piecesCurve);
    addInPieces(*pieces, *piecesCurve, 0, points.size());

    auto cleared = makeChart(300, 120, end - 700, end, -60, 60);
    auto *clearedCurve = newCurve();
    cleared->addCurve(clearedCurve);
    clearedCurve->addPoints(wave(900));
    grab(*cleared);
    clearedCurve->clear();
    // clear() must also drop the lists compiled by the grab above; the points that follow start
    // again at an earlier time.
    EXPECT_TRUE(clearedCurve->data().segments.empty());
    EXPECT_EQ(rendererOf(*clearedCurve)->displayListCount(), 0);
    addInPieces(*cleared, *clearedCurve, 0, points.size());

    auto moved = makeChart(300, 120, end - 700, end, -60, 60);
    auto second = makeChart(300, 120, end - 700, end, -60, 60);
    auto *movedCurve = newCurve();
    moved->addCurve(movedCurve);
    addInPieces(*moved, *movedCurve, 0, 700);
    // Adding the curve to a second chart takes it out of the first. Its lists belonged to the
    // first chart's context, so none may remain.
    second->addCurve(movedCurve);
    EXPECT_EQ(rendererOf(*movedCurve)->displayListCount(), 0);
    EXPECT_EQ(inkCount(grab(*moved)), 0) << "the first chart no longer draws the curve";
    addInPieces(*second, *movedCurve, 700, 1100);
    moved->addCurve(movedCurve);
    addInPieces(*moved, *movedCurve, 1100, points.size());

    for (const auto &[name, chart] : {std::pair<const char *, stripChart_t *>{"in pieces", pieces.get()},
                                      {"after clear", cleared.get()},
                                      {"moved", moved.get()}}) {
        const QImage actual = grab(*chart);
        EXPECT_EQ(inkWithoutPartner(expected, actual), 0) << name;
        EXPECT_EQ(inkWithoutPartner(actual, expected), 0) << name;
    }
    EXPECT_EQ(inkCount(grab(*second)), 0);
}

TEST(GlStripChart, MousePositionIsNanAfterLeavingAndAtTheNextRepaint)
{
    SKIP_WITHOUT_GL();
    auto chart = makeChart(200, 100, 100.0, 120.0, -1.0, 1.0);
    auto *widget = drawingOf(*chart);
    QSignalSpy spy(chart.get(), &stripChart_t::mousePos);

    QMouseEvent move(QEvent::MouseMove, QPointF(50, 25), widget->mapToGlobal(QPointF(50, 25)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
    ASSERT_FALSE(spy.isEmpty());
    // 200 pixels over 20 s are 10 a second, 100 pixels over 2 units are 50 a unit: x 50 is 100 +
    // 5, y 25 is 1 - 0.5.
    EXPECT_DOUBLE_EQ(spy.last().at(0).toDouble(), 105.0);
    EXPECT_DOUBLE_EQ(spy.last().at(1).toDouble(), 0.5);

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(widget, &leave);
    EXPECT_TRUE(std::isnan(spy.last().at(0).toDouble()));
    EXPECT_TRUE(std::isnan(spy.last().at(1).toDouble()));

    // Cleared so that the next entries can only come from the repaint, which reports the position
    // again.
    spy.clear();
    widget->grabFramebuffer();
    ASSERT_FALSE(spy.isEmpty());
    EXPECT_TRUE(std::isnan(spy.last().at(0).toDouble()));
    EXPECT_TRUE(std::isnan(spy.last().at(1).toDouble()));
}

TEST(GlStripChart, DeletingCurvesAndChartsIsClean)
{
    SKIP_WITHOUT_GL();
    {
        // A curve deleted while its chart lives leaves the chart.
        auto chart = makeChart(200, 100, Epoch, Epoch + 500, -60, 60);
        auto *curve = new stripChartCurve_t;
        chart->addCurve(curve);
        curve->addPoints(wave(500));
        grab(*chart);
        ASSERT_GT(rendererOf(*curve)->displayListCount(), 0);
        // The curve's destroyed() signal takes it out of the chart's set, so the next paint must
        // not draw it.
        delete curve;
        EXPECT_EQ(inkCount(grab(*chart)), 0);
    }
    for (bool shown : {false, true}) {
        // A chart deleted with its curves, before and after the first show.
        auto chart = std::make_unique<stripChart_t>();
        chart->resize(200, 100);
        // QPointer turns null when the chart deletes the curve.
        QPointer<stripChartCurve_t> curve = new stripChartCurve_t;
        chart->addCurve(curve);
        curve->addPoints(wave(500));
        if (shown) {
            chart->show();
            drawingOf(*chart)->grabFramebuffer();
        }
        chart.reset();
        EXPECT_TRUE(curve.isNull()) << "shown " << shown;
    }
    {
        // A curve taken out of its chart outlives it and can be shown again.
        QPointer<stripChartCurve_t> curve = new stripChartCurve_t;
        auto first = makeChart(200, 100, Epoch, Epoch + 500, -60, 60);
        first->addCurve(curve);
        curve->addPoints(wave(500));
        grab(*first);
        // Ownership returns to the test, so deleting the chart must leave the curve alive; the
        // second chart deletes it in the end.
        first->removeCurve(curve);
        first.reset();
        ASSERT_FALSE(curve.isNull());
        EXPECT_EQ(rendererOf(*curve)->attachedWidget(), nullptr);
        auto second = makeChart(200, 100, Epoch, Epoch + 500, -60, 60);
        second->addCurve(curve);
        EXPECT_GT(inkCount(grab(*second)), 100);
    }
}

TEST(GlStripChart, MovingToAnotherWindowCompilesTheSegmentsAgain)
{
    SKIP_WITHOUT_GL();
    // The context, and every display list in it, is replaced when the chart
    // changes its top-level window.
    QWidget firstWindow;
    QWidget secondWindow;
    // Owned by whichever window is its parent, so it needs no delete.
    auto *chart = new stripChart_t(&firstWindow);
    chart->setBackgroundColor(Qt::white);
    chart->setGeometry(0, 0, 300, 120);
    firstWindow.resize(300, 120);
    secondWindow.resize(300, 120);
    chart->timeBounds(Epoch, Epoch + 1000);
    chart->valueBounds(-60, 60);
    auto *curve = new stripChartCurve_t;
    chart->addCurve(curve);
    curve->addPoints(wave(1000));
    firstWindow.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&firstWindow));
    const QImage before = grab(*chart);
    ASSERT_GT(inkCount(before), 300);

    // setParent() hides the widget and moves it to the new parent's origin, hence the geometry and
    // show() again.
    chart->setParent(&secondWindow);
    chart->setGeometry(0, 0, 300, 120);
    chart->show();
    secondWindow.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&secondWindow));
    const QImage after = grab(*chart);
    EXPECT_EQ(inkWithoutPartner(before, after), 0);
    EXPECT_EQ(inkWithoutPartner(after, before), 0);
    EXPECT_GT(rendererOf(*curve)->displayListCount(), 0);
}
