// Compass rose costs: a heading update at 10 Hz turns the star and 360
// degree markers and places 36 labels, with and without painting the result;
// a redraw after a resize rebuilds the markers. The share of one core that
// a heading update takes at 10 Hz is reported as "load_10Hz".
#include "monitor-gui/displays/polar/compassrosewidget.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>

using quelt_common_qt_gui::compassRoseWidget_t;

namespace
{

const double UpdatesPerSecond = 10.0;

// Opens the redraw to the benchmark.
class benchCompass_t : public compassRoseWidget_t
{
public:
    using compassRoseWidget_t::drawGrid;
};

void flushEvents()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// A heading that moves a little every update, as a turning vessel's does.
float headingAt(long update)
{
    return float(std::fmod(update * 0.013, 2.0 * M_PI));
}

void compassSetHeading(benchmark::State &state)
{
    const bool paint = state.range(0) != 0;
    benchCompass_t compass;
    compass.resize(616, 320);
    compass.show();
    flushEvents();
    long update = 0;
    double seconds = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        compass.setHeading(headingAt(++update));
        if (paint)
            compass.repaint();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["load_10Hz"] = benchmark::Counter(seconds * UpdatesPerSecond / double(state.iterations()));
}
BENCHMARK(compassSetHeading)->Arg(0)->Arg(1)->ArgName("painted")->Unit(benchmark::kMicrosecond);

void compassRedrawAfterResize(benchmark::State &state)
{
    benchCompass_t compass;
    compass.show();
    long update = 0;
    for (auto _ : state) {
        ++update;
        compass.resize(update % 2 ? 616 : 500, update % 2 ? 320 : 300);
        compass.drawGrid();
        compass.repaint();
    }
}
BENCHMARK(compassRedrawAfterResize)->Unit(benchmark::kMillisecond);

} // namespace
