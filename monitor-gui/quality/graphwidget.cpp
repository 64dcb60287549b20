/*
 * Joins one strip chart with its single curve. Points go straight to the curve, while scrolling
 * and time bounds go to the chart, so storing data and moving the visible window are separate
 * calls. m_duration ties the two together: it is both the time the curve keeps data and the width
 * of the chart's window.
 */
#include "monitor-gui/quality/graphwidget.h"

#include "monitor-gui/frame/guisettings.h"
#include "widgets/stripchart/stripchart.h"

#include <QHBoxLayout>

namespace quelt_common_qt_gui
{

using zorvcommon_qt_gui::stripChart_t;
using zorvcommon_qt_gui::stripChartCurve_t;

graphWidget_t::graphWidget_t(QWidget *parent) : QWidget(parent)
{
    m_curve = new stripChartCurve_t(this);
    m_curve->color(Qt::gray);
    m_curve->dataDuration(m_duration);
    // Quality items arrive about once a second; only a real pause fades.
    m_curve->gapThreshold(2.0);

    m_chart = new stripChart_t(this);
    m_chart->addCurve(m_curve);
    m_chart->timeBounds(-m_duration, 0);
    m_chart->autoscaleValue(true);

    guiSettings_t *settings = guiSettings_t::get();
    connect(settings, &guiSettings_t::backgroundGraphColorChanged, m_chart,
            &stripChart_t::setBackgroundColor);
    connect(m_chart, &stripChart_t::mousePos, this, &graphWidget_t::mousePos);
    // The connection only reports later changes, so the current colour is applied once here.
    m_chart->setBackgroundColor(settings->backgroundGraphColor());

    auto *layout = new QHBoxLayout(this);
    layout->addWidget(m_chart);
}

// The curve stays a child of this widget, which deletes it after the chart.
graphWidget_t::~graphWidget_t()
{
    // Runs before the base destructor deletes the children, while chart and curve both still
    // exist.
    m_chart->removeCurve(m_curve);
}

int graphWidget_t::duration() const
{
    return m_duration;
}

void graphWidget_t::scrollTime(double tstamp_)
{
    m_chart->scrollTime(tstamp_);
}

void graphWidget_t::addValue(double tstamp_, double value_, QColor color_)
{
    m_curve->addPoint(tstamp_, value_, color_);
}

void graphWidget_t::addValues(const std::deque<stripChartCurve_t::point_t> &points_)
{
    m_curve->addPoints(points_);
}

void graphWidget_t::setDuration(int duration_)
{
    m_duration = duration_;
    m_curve->dataDuration(duration_);
    // The left bound stays put: from -1800..0, a duration of 600 gives -1800..-1200.
    const double from = m_chart->minTimeBound();
    m_chart->timeBounds(from, from + duration_);
}

void graphWidget_t::clear()
{
    m_curve->clear();
    m_chart->scrollTime(m_chart->minTimeBound() - m_duration);
}

} // namespace quelt_common_qt_gui
