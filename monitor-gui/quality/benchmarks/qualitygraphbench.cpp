// Quality graph costs at 10 Hz over the half hour a graph shows: catching up
// with a whole history in one update (binding a graph, or clearing it), and
// the steady state of one display refresh: ten graphs and a standard and an
// attitude panel, one new item of each quantity, painted. The steady state
// also runs with the graphs alone and the panels alone, to tell the points'
// cost from the indicators' restyling.
#include "devicelink/messages/msgenums.h"
#include "devicelink/testsupport/testdevice.h"
#include "devicelink/testsupport/testdeviceinfo.h"
#include "monitor-gui/frame/alertsoundsettings.h"
#include "monitor-gui/frame/guisettings.h"
#include "monitor-gui/frame/stylemanager.h"
#include "monitor-gui/quality/graph.h"
#include "monitor-gui/quality/qualitygraphs.h"
#include "monitor-gui/quality/qualitypanels.h"
#include "monitor-gui/quality/widgetquality.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

using namespace quelt_common_qt_gui;
using quelt_test::testDevice_t;

namespace
{

const double GraphStart = 1718359500.0;
const long HistoryItems = 18000; // 30 minutes at 10 Hz

void flushEvents()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// Sheets for the quality tags, as an application registers them, so that
// the indicators' restyling costs what it costs in the program. Alerts
// stay silent.
void registerQualitySheets()
{
    guiSettings_t::get()->setQualityAlertSoundSettings(alertSoundSettings_t(false, QString(), 1));
    styleManager_t *styles = styleManager_t::get();
    styles->setSheet({widgetQuality_t::goodString},
                     QStringLiteral("QGroupBox { background-color: #00ff00; }"));
    styles->setSheet({widgetQuality_t::warnString},
                     QStringLiteral("QGroupBox { background-color: #ffff00; }"));
    styles->setSheet({widgetQuality_t::badString},
                     QStringLiteral("QGroupBox { background-color: #ff0000; }"));
}

// A device whose every graphed and panelled quantity reports at 10 Hz.
class device_t
{
public:
    device_t()
        : m_info(quelt_test::makeDeviceInfo("yorra", QStringLiteral("Yorra"))), m_device(m_info, nullptr)
    {
    }

    testDevice_t *get() { return &m_device; }
    double now() const { return GraphStart + double(m_next) * 0.1; }

    // One item of every quantity, 0.1 s after the previous one; the values
    // wander through the quality classes.
    void step()
    {
        const double t = GraphStart + double(m_next) * 0.1;
        const double wave = std::sin(double(m_next) * 0.01);
        const float dop = float(2.5 + 2.0 * wave);
        m_device.updateDataHdop(true, dop, t);
        m_device.updateDataVdop(true, dop * 1.5f, t);
        m_device.updateDataPdop(true, dop * 2.0f, t);
        m_device.updateDataSatUseCount(quint32(6 + 3 * wave), t);
        m_device.updateDataDiffAge(true, float(15 + 10 * wave), t);
        m_device.updateDataDiffType(quint16(wave > 0 ? 2 : 1), t);
        m_device.updateDataFigureOfMerit(true, dop, t);
        m_device.updateDataDualFreq(wave > -0.5, t);
        m_device.updateFtest(wave > -0.8, t);
        m_device.updateDataAuto2D3DFix(true, t);
        m_device.updateDataFixType(quelt_common_qt::fixType_t(wave > -0.9 ? 2 : 1), t);
        m_device.updateCorrSatSnr(float(5 + 3 * wave), t);
        m_device.updateCorrNetNumber(wave > 0 ? 1 : 0, t);
        m_device.updateRoll(float(0.1 * wave), t);
        m_device.updatePitch(float(0.05 * wave), t);
        m_device.updateHeave(float(10 * wave), t);
        ++m_next;
    }

private:
    quelt_common_qt::deviceInfo_t m_info;
    testDevice_t m_device;
    long m_next = 0;
};

// Binding a graph to a full history and drawing it in one update.
void catchUp(benchmark::State &state)
{
    device_t device;
    for (long i = 0; i < HistoryItems; ++i)
        device.get()->hdopHistory().add(float(2.5 + 2.0 * std::sin(double(i) * 0.01)),
                                        GraphStart + double(i) * 0.1);
    graph_t graph;
    graph.resize(324, 156);
    graph.show();
    flushEvents();
    hdopGraph_t source;
    graph.setSource(&source);
    const double now = GraphStart + double(HistoryItems) * 0.1;
    for (auto _ : state) {
        graph.clear();
        graph.update(now, device.get());
    }
    state.SetItemsProcessed(state.iterations() * HistoryItems);
}
BENCHMARK(catchUp)->Unit(benchmark::kMillisecond);

// Ten graphs and the two panels in one window, caught up with half an hour
// of every quantity; each iteration is one refresh with one new item each.
void steadyState(benchmark::State &state, bool withGraphs, bool withPanels)
{
    registerQualitySheets();
    device_t device;
    for (long i = 0; i < HistoryItems; ++i)
        device.step();

    QWidget window;
    auto *layout = new QGridLayout(&window);
    std::vector<std::unique_ptr<qualityGraph_t>> sources;
    sources.emplace_back(new diffTypeGraph_t);
    sources.emplace_back(new numSatsGraph_t);
    sources.emplace_back(new diffAgeGraph_t);
    sources.emplace_back(new hdopGraph_t);
    sources.emplace_back(new vdopGraph_t);
    sources.emplace_back(new pdopGraph_t);
    sources.emplace_back(new freqGraph_t);
    sources.emplace_back(new fixTypeGraph_t);
    sources.emplace_back(new ftestGraph_t);
    sources.emplace_back(new figureOfMeritGraph_t);
    std::vector<graph_t *> graphs;
    if (withGraphs) {
        for (std::size_t i = 0; i < sources.size(); ++i) {
            auto *graph = new graph_t(&window);
            graph->setSource(sources[i].get());
            layout->addWidget(graph, int(i / 2), int(i % 2));
            graphs.push_back(graph);
        }
    }
    std::vector<qualityDisplayWidget_t *> panels;
    if (withPanels) {
        panels.push_back(new qualityPanel_t(&window));
        panels.push_back(new attitudeQualityDisplayWidget_t(&window));
        layout->addWidget(panels[0], 0, 2, 5, 1);
        layout->addWidget(panels[1], 0, 3, 5, 1);
    }
    window.resize(1200, 900);
    window.show();
    for (graph_t *graph : graphs)
        graph->update(device.now(), device.get());
    flushEvents();

    for (auto _ : state) {
        device.step();
        const double now = device.now();
        for (graph_t *graph : graphs)
            graph->update(now, device.get());
        for (qualityDisplayWidget_t *panel : panels)
            panel->update(now, device.get());
        flushEvents();
    }
}
BENCHMARK_CAPTURE(steadyState, graphsAndPanels, true, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(steadyState, graphsOnly, true, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(steadyState, panelsOnly, false, true)->Unit(benchmark::kMicrosecond);

} // namespace
