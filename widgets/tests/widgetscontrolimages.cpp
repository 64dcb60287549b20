#include "widgets/tests/widgetscontrolimages.h"

#include "widgets/ruler.h"
#include "widgets/stripchart/stripchart.h"
#include "widgets/stripchart/stripchartcurve.h"

#include <QFont>
#include <QStyle>
#include <QStyleFactory>

#include <cmath>
#include <deque>

namespace zorvcommon_qt_gui_test
{

namespace
{

using zorvcommon_qt_gui::ruler_t;

// Font, style and palette pinned, so that only the ruler's own drawing can
// change the image.
QImage renderRuler(ruler_t &ruler, QSize size)
{
    QFont pinned(QStringLiteral("DejaVu Sans"));
    pinned.setPointSize(8);
    ruler.setFont(pinned);
    // setStyle does not take the style over: the widget owns it as a child.
    QStyle *style = QStyleFactory::create(QStringLiteral("Fusion"));
    style->setParent(&ruler);
    ruler.setStyle(style);
    QPalette palette = ruler.style()->standardPalette();
    ruler.setPalette(palette);
    ruler.resize(size);
    return ruler.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Below a plot over 0 … 10 with the indicator at 6.5 and 2 … 4 highlighted.
QImage renderHorizontalRuler()
{
    ruler_t ruler;
    ruler.axisLocation(ruler_t::Below);
    ruler.range(0, 10);
    ruler.indicator(6.5);
    ruler.highlightRange(2, 4);
    return renderRuler(ruler, QSize(300, 40));
}

// Left of a plot over -1 … 1 with the indicator at 0.25 and -0.5 … 0
// highlighted.
QImage renderVerticalRuler()
{
    ruler_t ruler;
    ruler.axisLocation(ruler_t::Left);
    ruler.range(-1, 1);
    ruler.indicator(0.25);
    ruler.highlightRange(-0.5, 0);
    return renderRuler(ruler, QSize(50, 200));
}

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

    auto *sine = new stripChartCurve_t;
    sine->color(QColor(0, 0, 200));
    auto *cosine = new stripChartCurve_t;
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

// Ten minutes of two noisy curves at 1 Hz on a white chart of 600 by 450,
// both with a gap of 20 s whose line is drawn faded. The OpenGL back end
// draws the same data into the same picture (glstripchart_test.cpp).
QImage renderStripChartGap()
{
    using zorvcommon_qt_gui::stripChart_t;
    using zorvcommon_qt_gui::stripChartCurve_t;
    stripChart_t chart;
    chart.setBackgroundColor(Qt::white);
    chart.resize(600, 450);
    const double start = 1700000000;
    chart.timeBounds(start, start + 600);

    auto *blue = new stripChartCurve_t;
    blue->color(QColor(0, 0, 200));
    auto *green = new stripChartCurve_t;
    green->color(QColor(0, 140, 0));
    chart.addCurve(blue);
    chart.addCurve(green);

    // A fixed pseudo-random sequence, the same on every platform.
    unsigned state = 12345;
    auto noise = [&state] {
        state = state * 1103515245u + 12345u;
        return double((state >> 16) & 0x7fff) / 0x7fff - 0.5;
    };
    std::deque<stripChartCurve_t::point_t> bluePoints;
    std::deque<stripChartCurve_t::point_t> greenPoints;
    for (int s = 0; s <= 600; ++s) {
        if (s > 290 && s < 310)
            continue; // twenty seconds without data
        const double t = start + s;
        bluePoints.emplace_back(t, 2.0 + 1.5 * std::sin(s / 70.0) + 0.6 * noise());
        greenPoints.emplace_back(t, -1.5 + std::cos(s / 110.0) + 0.6 * noise());
    }
    blue->addPoints(bluePoints);
    green->addPoints(greenPoints);

    chart.show();
    return chart.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

const std::vector<quelt_test::controlImage_t> &controlImages()
{
    static const std::vector<quelt_test::controlImage_t> images = {
        {"ruler-horizontal", renderHorizontalRuler},
        {"ruler-vertical", renderVerticalRuler},
        {"stripchart-two-curves", renderStripChart},
        {"stripchart-gap", renderStripChartGap},
    };
    return images;
}

QString controlImageDir()
{
    return QStringLiteral(ZORVCOMMON_QT_GUI_CONTROL_IMAGE_DIR);
}

} // namespace zorvcommon_qt_gui_test
