#include "widgets/tests/stripchartcontrolimages.h"

#include "widgets/stripchart.h"
#include "widgets/stripchartcurve.h"

#include <QFont>

#include <cmath>

namespace zorvcommon_qt_gui_test {

namespace {

// A minute of two curves at 2 Hz: a sine with points of their own colours
// and a faded gap of four seconds, and a slower cosine in the curve's
// colour. Fixed size, font and device-pixel ratio 1.
QImage renderStripChart()
{
    using zorvcommon_qt_gui::stripChart_t;
    using zorvcommon_qt_gui::stripChartCurve_t;
    stripChart_t chart;
    chart.setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    chart.setBackgroundColor(QColor(240, 240, 240));
    chart.resize(320, 160);
    chart.timeBounds(1700000000, 1700000060);

    auto* sine = new stripChartCurve_t;
    sine->color(QColor(0, 0, 200));
    auto* cosine = new stripChartCurve_t;
    cosine->color(QColor(0, 140, 0));
    chart.addCurve(sine);
    chart.addCurve(cosine);

    std::deque<stripChartCurve_t::point_t> sinePoints;
    std::deque<stripChartCurve_t::point_t> cosinePoints;
    for (int i = 0; i <= 120; ++i) {
        const double t = 1700000000 + i * 0.5;
        if (i > 60 && i < 68)
            continue; // four seconds without data
        QColor color;
        if (i >= 20 && i < 35)
            color = QColor(220, 0, 0);
        else if (i >= 90 && i < 100)
            color = QColor(230, 150, 0);
        sinePoints.emplace_back(t, 3 * std::sin(i / 10.0), color);
        cosinePoints.emplace_back(t, 1.5 * std::cos(i / 25.0) - 0.5);
    }
    sine->addPoints(sinePoints);
    cosine->addPoints(cosinePoints);

    // The drawing widget must have its size before it draws.
    chart.show();
    return chart.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

const std::vector<controlImage_t>& controlImages()
{
    static const std::vector<controlImage_t> images = {
        {"stripchart-two-curves", renderStripChart},
    };
    return images;
}

QString controlImageDir()
{
    return QStringLiteral(ZORVCOMMON_QT_GUI_CONTROL_IMAGE_DIR);
}

} // namespace zorvcommon_qt_gui_test
