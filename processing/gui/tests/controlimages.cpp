#include "processing/gui/tests/controlimages.h"

#include "processing/gui/graphcontext.h"
#include "processing/gui/scatterplotpainter.h"
#include "processing/gui/tests/paintertesthelpers.h"
#include "processing/gui/timedatagraphpainter.h"

#include "processing/core/outputtypes.h"
#include "processing/core/scatterplotconfig.h"

#include <cmath>

namespace corvel_test {

namespace {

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

const std::vector<controlImage_t>& controlImages()
{
    static const std::vector<controlImage_t> images = {
        {"time-data", renderTimeData},
        {"scatter", renderScatter},
    };
    return images;
}

QString controlImageDir()
{
    return QStringLiteral(CORVEL_CONTROL_IMAGE_DIR);
}

} // namespace corvel_test
