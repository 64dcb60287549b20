/*
 * Sets a ruler beside a strip chart with a single curve and keeps the ruler's range equal to the
 * chart's value bounds, following the chart's signal. Points go to the curve, time bounds and
 * scrolling to the chart, and a new duration to both. Adding a batch also scrolls the chart to its
 * last point; adding a single point leaves the scrolling to the caller.
 */
#include "monitor-gui/displays/satellites/forecastgraphwidget.h"

#include "monitor-gui/frame/guisettings.h"
#include "widgets/ruler.h"
#include "widgets/stripchart/stripchart.h"

#include <QHBoxLayout>

namespace quelt_common_qt_gui
{

using zorvcommon_qt_gui::ruler_t;
using zorvcommon_qt_gui::stripChart_t;
using zorvcommon_qt_gui::stripChartCurve_t;

forecastGraphWidget_t::forecastGraphWidget_t(QWidget *parent) : QWidget(parent)
{
    // The curve is made before the chart, so it is deleted first and leaves
    // the chart's set through its destroyed() signal.
    m_curve = new stripChartCurve_t(this);
    m_curve->color(Qt::gray);
    m_curve->dataDuration(m_duration);
    m_curve->gapThreshold(2.0);

    m_chart = new stripChart_t(this);
    m_chart->addCurve(m_curve);
    // Until real times arrive the window ends at 0 and reaches back one duration.
    m_chart->timeBounds(-m_duration, 0.0);
    m_chart->autoscaleValue(true);

    m_ruler = new ruler_t(this);
    m_ruler->axisLocation(ruler_t::Left);
    m_ruler->interactive(false);
    m_ruler->showMinorTicks(false);

    guiSettings_t *settings = guiSettings_t::get();
    connect(settings, &guiSettings_t::backgroundGraphColorChanged, m_chart,
            &stripChart_t::setBackgroundColor);
    connect(m_chart, &stripChart_t::valueBoundsChanged, this, &forecastGraphWidget_t::updateScale);
    connect(m_chart, &stripChart_t::mousePos, this, &forecastGraphWidget_t::mousePos);
    // The signal connected above reports only later changes, so the present colour is set by hand.
    m_chart->setBackgroundColor(settings->backgroundGraphColor());

    auto *layout = new QHBoxLayout(this);
    layout->addWidget(m_ruler);
    // The stretch of 1 gives the chart the spare width, and the ruler takes none of it.
    layout->addWidget(m_chart, 1);
    // The curve and autoscaling were set up before the signal was connected, so the ruler is
    // brought into line once here.
    updateScale();
}

forecastGraphWidget_t::~forecastGraphWidget_t() = default;

int forecastGraphWidget_t::dataWidth() const
{
    // The chart's width alone, without the ruler beside it.
    return m_chart->width();
}

int forecastGraphWidget_t::duration() const
{
    return m_duration;
}

stripChart_t *forecastGraphWidget_t::stripChart() const
{
    return m_chart;
}

stripChartCurve_t *forecastGraphWidget_t::curve() const
{
    return m_curve;
}

ruler_t *forecastGraphWidget_t::ruler() const
{
    return m_ruler;
}

void forecastGraphWidget_t::updateScale()
{
    m_ruler->range(m_chart->minValueBound(), m_chart->maxValueBound());
}

void forecastGraphWidget_t::timeBounds(double min_, double max_)
{
    m_chart->timeBounds(min_, max_);
}

void forecastGraphWidget_t::scrollTime(double time_)
{
    m_chart->scrollTime(time_);
}

void forecastGraphWidget_t::addPoint(double time_, double value_, QColor color_)
{
    m_curve->addPoint(time_, value_, color_);
}

void forecastGraphWidget_t::addPoint(double time_, double value_)
{
    m_curve->addPoint(time_, value_, QColor());
}

void forecastGraphWidget_t::addValues(const std::deque<stripChartCurve_t::point_t> &points_)
{
    // Calling back() on an empty deque below would be undefined.
    if (points_.empty())
        return;
    m_curve->addPoints(points_);
    // Takes the last element, not the largest time, so the points are expected in time order.
    m_chart->scrollTime(points_.back().time);
}

void forecastGraphWidget_t::setDuration(int seconds_)
{
    m_duration = seconds_;
    m_curve->dataDuration(seconds_);
    // The left edge stays put and the right edge moves: a window starting at 100 with a new
    // duration of 600 runs from 100 to 700.
    const double start = m_chart->minTimeBound();
    m_chart->timeBounds(start, start + seconds_);
}

void forecastGraphWidget_t::clear()
{
    // Only the curve's points go; the time bounds are not reset here.
    m_curve->clear();
}

void forecastGraphWidget_t::setGapThreshold(double seconds)
{
    m_curve->gapThreshold(seconds);
}

double forecastGraphWidget_t::gapThreshold() const
{
    return m_curve->gapThreshold();
}

} // namespace quelt_common_qt_gui
