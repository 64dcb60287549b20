#include "processing/gui/tests/controlimages.h"

#include "processing/gui/graphcontext.h"
#include "processing/gui/scatterplotpainter.h"
#include "processing/gui/tests/paintertesthelpers.h"
#include "processing/gui/timedatagraphpainter.h"

#include "processing/core/outputtypes.h"
#include "processing/core/scatterplotconfig.h"

#include <cmath>
#include <string>
#include <vector>

namespace corvel_test
{

namespace
{

// One hour of two curves with everything a time-data graph draws: grid and
// labels of both axes, the legend, the title, the rotated axis label, a gap
// in the data and a stretch above the top of the value axis.
QImage renderTimeData()
{
    corvel::graphContext_t context;
    context.startTime = 1700000000;
    context.endTime = 1700003600;
    corvel::timeDataGraphConfig_t config =
        timeDataConfig(-2, 2, 0.5, {{"Delta X", "#0000ff"}, {"Delta Y", "green"}});
    config.title = QStringLiteral("Horizontal Deltas");
    config.yAxisLabel = QStringLiteral("Metres");

    corvel::timeDataGraphPainter_t painter;
    painter.init(&context, config);
    painter.setColumnMap(corvel::OutputTypePvt, corvel::csvColumnMap_t{{"Delta X", 8}, {"Delta Y", 9}});
    for (int second = 0; second <= 3600; ++second) {
        if (second > 1200 && second < 1500)
            continue; // no fix for five minutes
        const double t = context.startTime + second;
        const double dx = 1.5 * std::sin(second / 300.0);
        const double dy = second > 2400 && second < 2700 ? 3.0 : std::cos(second / 500.0);
        painter.handleColumnData(corvel::OutputTypePvt, t, corvel::csvData_t{{8, dx}, {9, dy}});
    }
    painter.finish();
    return painter.image();
}

// A curve per satellite: 32 legend entries wrap into rows above the plot,
// none cut at the left, and the plot starts below the last row.
QImage renderManyCurves()
{
    corvel::graphContext_t context;
    context.startTime = 1700000000;
    context.endTime = 1700000600;
    const char *const colours[] = {"#0000ff", "#ff0000", "#008000", "#ff8000",
                                   "#800080", "#008080", "#000000", "#808000"};
    std::vector<std::string> names;
    corvel::timeDataGraphConfig_t config = timeDataConfig(30, 55, 5);
    for (int satellite = 1; satellite <= 32; ++satellite) {
        names.push_back((satellite <= 24 ? "GP" : "RN") + std::to_string(100 + satellite).substr(1) + " L1");
        corvel::dataSetConfig_t set;
        set.source = corvel::OutputTypeSatellite;
        set.column = QString::fromStdString(names.back());
        set.color = QLatin1String(colours[(satellite - 1) % 8]);
        config.dataSets.append(set);
    }
    config.title = QStringLiteral("L1 Signal to Noise");
    config.yAxisLabel = QStringLiteral("dB-Hz");

    corvel::timeDataGraphPainter_t painter;
    painter.init(&context, config);
    corvel::csvColumnMap_t columns;
    for (int i = 0; i < 32; ++i)
        columns.insert(QString::fromStdString(names[i]), i);
    painter.setColumnMap(corvel::OutputTypeSatellite, columns);
    for (int second = 0; second <= 600; ++second) {
        corvel::csvData_t values;
        for (int i = 0; i < 32; ++i)
            values.insert(i, 32 + i * 0.7 + std::sin((second + 40 * i) / 60.0));
        painter.handleColumnData(corvel::OutputTypeSatellite, context.startTime + second, values);
    }
    painter.finish();
    return painter.image();
}

// Offsets on a spiral inside rings every half metre of a 2.5 m radius, some
// beyond the outer ring.
QImage renderScatter()
{
    corvel::graphContext_t context;
    corvel::scatterPlotConfig_t config;
    config.title = QStringLiteral("Horizontal Scatter");
    config.radius = 2.5;
    config.ringInterval = 0.5;
    config.color = QStringLiteral("#ff0000");

    corvel::scatterPlotPainter_t painter;
    painter.init(&context, config);
    painter.setColumnMap(corvel::OutputTypePvt, corvel::csvColumnMap_t{{"Delta X", 1}, {"Delta Y", 2}});
    for (int i = 0; i < 2000; ++i) {
        const double r = i * 0.0015;
        const double angle = i * 0.05;
        painter.handleColumnData(corvel::OutputTypePvt, i,
                                 corvel::csvData_t{{1, r * std::cos(angle)}, {2, r * std::sin(angle)}});
    }
    painter.finish();
    return painter.image();
}

} // namespace

const std::vector<controlImage_t> &controlImages()
{
    static const std::vector<controlImage_t> images = {
        {"time-data", renderTimeData},
        {"scatter", renderScatter},
        {"time-data-legend-rows", renderManyCurves},
    };
    return images;
}

QString controlImageDir()
{
    return QStringLiteral(CORVEL_CONTROL_IMAGE_DIR);
}

} // namespace corvel_test
