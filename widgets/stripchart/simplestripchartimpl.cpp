#include "widgets/stripchart/simplestripchartimpl.h"

#include "widgets/stripchart/simplestripchartwidget.h"

#include <algorithm>
#include <cmath>

namespace zorvcommon_qt_gui
{

simpleStripChartImpl_t::simpleStripChartImpl_t(stripChart_t *chart)
    : stripChartImpl_t(chart), m_widget(new simpleStripChartWidget_t(this))
{
    connect(m_widget, &simpleStripChartWidget_t::mousePos, this, &stripChartImpl_t::mousePos);
}

simpleStripChartImpl_t::~simpleStripChartImpl_t()
{
    delete m_widget;
}

QWidget *simpleStripChartImpl_t::widget() const
{
    return m_widget;
}

void simpleStripChartImpl_t::scrollTime(double time)
{
    if (!std::isfinite(time))
        return;
    const double span = maxTime() - minTime();
    const double scale = timeScale();
    const long long columns = width();
    if (time < minTime() || time > maxTime() + span || !(scale > 0.0) || columns <= 0) {
        // A jump back, or forward by more than a window: draw everything anew.
        timeBounds(time - span, time);
        return;
    }
    // The smallest whole number of pixels, not less than the width, whose end
    // time reaches `time`. Being a hair short of it (rounding of the window's
    // end) counts as reaching it, or a scroll to the current end would move
    // the window by a pixel.
    const double reach = (time - minTime()) * scale - simpleStripChartWidget_t::PixelEpsilon;
    long long pixels = std::max(columns, static_cast<long long>(std::ceil(reach)) - 1);
    while (pixels < reach)
        ++pixels;
    if (pixels == columns)
        return; // already inside the window
    m_widget->setPendingScroll(int(columns - pixels));
    const double end = minTime() + pixels / scale;
    timeBounds(end - span, end);
}

} // namespace zorvcommon_qt_gui
