// Strip chart costs with long histories: appending at 10 Hz with ageing at
// steady state, the extent query the autoscale runs after every batch, and
// one scroll step of a chart of 13 curves against a full repaint, and a full
// repaint of one curve against its points and segments. The back end is the
// process's choice: run with ZORVCOMMON_QT_STRIPCHART_TYPE=gl and
// QT_QPA_PLATFORM=xcb under xvfb-run for the OpenGL one.
#include "widgets/stripchart/stripchart.h"
#include "widgets/stripchart/stripchartbackend.h"
#include "widgets/stripchart/stripchartcurve.h"
#include "widgets/stripchart/stripchartcurvedata.h"
#include "widgets/stripchart/stripchartimpl.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QOpenGLWidget>
#include <QWidget>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <memory>

using namespace zorvcommon_qt_gui;

namespace
{

const double Start = 1700000000.0;

double sample(long i)
{
    return std::sin(i * 0.013) * 5 + std::sin(i * 0.0007) * 20;
}

// Appending batches of `batch` points at 10 Hz to a curve that holds
// `points` points, so every batch ages as many out.
void appendAtSteadyState(benchmark::State &state)
{
    const long points = state.range(0);
    const int batch = int(state.range(1));
    stripChartCurve_t curve;
    curve.dataDuration((points - 1) * 0.1);
    std::deque<stripChartCurve_t::point_t> fill;
    for (long i = 0; i < points; ++i)
        fill.emplace_back(Start + i * 0.1, sample(i));
    curve.addPoints(fill);
    long next = points;
    std::deque<stripChartCurve_t::point_t> batchPoints(static_cast<std::size_t>(batch));
    for (auto _ : state) {
        for (int j = 0; j < batch; ++j, ++next)
            batchPoints[std::size_t(j)] = {Start + next * 0.1, sample(next)};
        curve.addPoints(batchPoints);
    }
    state.SetItemsProcessed(state.iterations() * batch);
    state.counters["held"] = double(curve.data().points.size());
}
BENCHMARK(appendAtSteadyState)
    ->ArgsProduct({{18000, 72000, 1000000}, {1, 10}})
    ->ArgNames({"points", "batch"});

// Spreads `points` points over 1800 s; returns the time step.
double fillWindow(stripChartCurve_t &curve, long points)
{
    const double step = 1800.0 / points;
    std::deque<stripChartCurve_t::point_t> fill;
    for (long i = 0; i < points; ++i)
        fill.emplace_back(Start + i * step, sample(i));
    curve.addPoints(fill);
    return step;
}

// The extent over an 1800 s window holding all `points` points.
void valueExtent(benchmark::State &state)
{
    const long points = state.range(0);
    stripChartCurve_t curve;
    const double step = fillWindow(curve, points);
    const double from = Start + 0.5 * step; // not on a segment boundary
    const double to = Start + 1800.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(curve.valueMin(from, to));
        benchmark::DoNotOptimize(curve.valueMax(from, to));
    }
    state.counters["segments"] = double(curve.data().segments.size());
}
BENCHMARK(valueExtent)->RangeMultiplier(10)->Range(1000, 1000000)->ArgName("points");

// The same extent by scanning every point, for comparison.
void valueExtentByScan(benchmark::State &state)
{
    const long points = state.range(0);
    stripChartCurve_t curve;
    fillWindow(curve, points);
    for (auto _ : state) {
        benchmark::DoNotOptimize(curve.renderer()->scanValueMin(Start, Start + 1800.0));
        benchmark::DoNotOptimize(curve.renderer()->scanValueMax(Start, Start + 1800.0));
    }
}
BENCHMARK(valueExtentByScan)->RangeMultiplier(10)->Range(1000, 1000000)->ArgName("points");

// Counts the paint events a widget receives.
class paintCounter_t : public QObject
{
public:
    long paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

void flushPaints()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// An OpenGL widget paints nothing before its window is exposed, which takes
// a round trip to the X server.
void showAndWait(QWidget &widget)
{
    widget.show();
    QElapsedTimer timer;
    timer.start();
    while (!(widget.windowHandle() && widget.windowHandle()->isExposed()) && timer.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    flushPaints();
}

// A 600 x 200 chart with 13 curves of `points` points each at 10 Hz, showing
// the last minute.
struct scrollFixture_t {
    explicit scrollFixture_t(long points)
    {
        chart.resize(600, 200);
        chart.timeBounds(Start + points * 0.1 - 60, Start + points * 0.1);
        for (int c = 0; c < 13; ++c) {
            auto *curve = new stripChartCurve_t;
            curve->color(QColor::fromHsv(c * 27, 255, 200));
            std::deque<stripChartCurve_t::point_t> fill;
            for (long i = 0; i < points; ++i)
                fill.emplace_back(Start + i * 0.1, sample(i + c * 1000) + c);
            curve->addPoints(fill);
            chart.addCurve(curve);
            curves.push_back(curve);
        }
        showAndWait(chart);
        drawing = chart.findChild<stripChartImpl_t *>()->widget();
        drawing->installEventFilter(&counter);
        flushPaints();
        next = points;
    }

    // One refresh: a point per curve, 0.1 s on.
    void step()
    {
        const double time = Start + next * 0.1;
        for (std::size_t c = 0; c < curves.size(); ++c)
            curves[c]->addPoint(time, sample(next + long(c) * 1000) + double(c));
        chart.scrollTime(time);
        ++next;
    }

    stripChart_t chart;
    std::vector<stripChartCurve_t *> curves;
    QWidget *drawing = nullptr;
    paintCounter_t counter;
    long next = 0;
};

void scrollStep(benchmark::State &state)
{
    scrollFixture_t fixture(state.range(0));
    for (auto _ : state) {
        fixture.step();
        flushPaints();
    }
    state.counters["paints"] =
        benchmark::Counter(double(fixture.counter.paints), benchmark::Counter::kAvgIterations);
}
BENCHMARK(scrollStep)->Arg(1000)->Arg(18000)->ArgName("points")->Unit(benchmark::kMicrosecond);

void fullRepaint(benchmark::State &state)
{
    scrollFixture_t fixture(state.range(0));
    for (auto _ : state) {
        fixture.step();
        fixture.drawing->repaint();
    }
}
BENCHMARK(fullRepaint)->Arg(1000)->Arg(18000)->ArgName("points")->Unit(benchmark::kMicrosecond);

// A whole repaint that surely runs: an OpenGL widget's repaint() may only
// schedule its frame, so it is rendered (and read back, a fixed cost) here.
void paintNow(QWidget *drawing)
{
    if (auto *glWidget = qobject_cast<QOpenGLWidget *>(drawing))
        glWidget->grabFramebuffer();
    else
        drawing->repaint();
}

// One curve of `points` points at 1 Hz, all inside the window, fed in
// batches with a repaint after each, as a running display would (the OpenGL
// back end sizes its segments while drawing); then whole repaints.
void paintOneCurve(benchmark::State &state)
{
    const long points = state.range(0);
    stripChart_t chart;
    chart.resize(600, 200);
    chart.timeBounds(Start, Start + double(points));
    auto *curve = new stripChartCurve_t;
    curve->dataDuration(double(points) + 1.0);
    chart.addCurve(curve);
    showAndWait(chart);
    QWidget *drawing = chart.findChild<stripChartImpl_t *>()->widget();
    for (long at = 0; at < points; at += 1000) {
        std::deque<stripChartCurve_t::point_t> batch;
        for (long i = at; i < std::min(points, at + 1000); ++i)
            batch.emplace_back(Start + double(i), sample(i * 10));
        curve->addPoints(batch);
        paintNow(drawing);
    }
    for (auto _ : state)
        paintNow(drawing);
    state.SetLabel(stripChartBackend());
    state.counters["segments"] = double(curve->data().segments.size());
}
BENCHMARK(paintOneCurve)->Arg(1000)->Arg(7200)->Arg(72000)->ArgName("points")->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
