// Loading a stations file of many stations into the position entry, as at
// start-up and after Save or Delete: the time until the form answers.
// Not a test: run build-release/bench/zorvcommon-qt-gui-bench (its main
// makes the application object).
#include "processing/gui/devicepositionsettingswidget.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace
{

void loadStations(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("many.stations"));
    QFile out(file);
    if (!dir.isValid() || !out.open(QIODevice::WriteOnly)) {
        state.SkipWithError("no temporary stations file");
        return;
    }
    const long stations = state.range(0);
    for (long i = 0; i < stations; ++i)
        out.write("174.76333600,-36.84846100," + QByteArray::number(i % 500) + ".2500,Station " +
                  QByteArray::number(i) + '\n');
    out.close();

    corvel::devicePositionSettingsWidget_t widget;
    for (auto _ : state) {
        widget.setStationsFile(file);
        benchmark::DoNotOptimize(widget.getSettings());
    }
    state.counters["stations/s"] =
        benchmark::Counter(double(stations) * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(loadStations)->Arg(20000)->Arg(100000)->ArgName("stations")->Unit(benchmark::kMillisecond);

} // namespace
