/*
 * Puts a chart and two rulers in a grid and moves the chart's time window. For an update,
 * setCurrentTimestamp sets the end of the window, points are added to the curves, and updateScale
 * then copies the chart's value bounds to the ruler, so it has to come last. Subclasses get their
 * curves from makeCurve and keep the pointers themselves, which is why clear() has nothing to
 * empty here.
 */
#include "monitor-gui/quality/qcgraphwidget.h"

#include "monitor-gui/frame/guisettings.h"
#include "widgets/ruler.h"
#include "widgets/stripchart/stripchart.h"
#include "widgets/stripchart/stripchartcurve.h"

#include <QGridLayout>

namespace quelt_common_qt_gui
{

using zorvcommon_qt_gui::ruler_t;
using zorvcommon_qt_gui::stripChart_t;

qcGraphWidget_t::qcGraphWidget_t(double duration, QWidget *parent)
    : QWidget(parent), m_duration(duration), m_chart(new stripChart_t(this)), m_timeRuler(new ruler_t(this)),
      m_valueRuler(new ruler_t(this))
{
    auto *grid = new QGridLayout(this);
    grid->setRowStretch(0, 1);
    grid->setRowStretch(1, 0);
    grid->setColumnStretch(0, 0);
    grid->setColumnStretch(1, 1);

    grid->addWidget(m_chart, 0, 1);
    m_chart->timeBounds(-duration, 0.0);
    m_chart->valueBounds(0.0, 1.0);
    m_chart->autoscaleValue(true);

    // Minutes back from now: 0 at the right edge, the whole window at the left.
    grid->addWidget(m_timeRuler, 1, 1);
    m_timeRuler->axisLocation(ruler_t::Below);
    m_timeRuler->interactive(false);
    // A duration of 1800 s gives a ruler from 0 to 30 minutes. It counts back from now, so it
    // stays fixed while the chart's time bounds move.
    m_timeRuler->range(0.0, duration / 60.0);
    m_timeRuler->showMinorTicks(true);
    m_timeRuler->invert(true);
    m_timeRuler->tickTable({{5.0, 5}}, 1.0);

    grid->addWidget(m_valueRuler, 0, 0);
    m_valueRuler->axisLocation(ruler_t::Left);
    m_valueRuler->interactive(false);
    m_valueRuler->showMinorTicks(false);

    guiSettings_t *settings = guiSettings_t::get();
    connect(settings, &guiSettings_t::backgroundGraphColorChanged, m_chart,
            &stripChart_t::setBackgroundColor);
    // The connection brings only later changes, so the colour in force now is set once here.
    m_chart->setBackgroundColor(settings->backgroundGraphColor());
}

qcGraphWidget_t::~qcGraphWidget_t() = default;

double qcGraphWidget_t::duration() const
{
    return m_duration;
}

void qcGraphWidget_t::setCurrentTimestamp(double time)
{
    m_chart->timeBounds(time - m_duration, time);
}

void qcGraphWidget_t::updateScale()
{
    m_valueRuler->range(m_chart->minValueBound(), m_chart->maxValueBound());
}

void qcGraphWidget_t::clear() {}

stripChart_t *qcGraphWidget_t::stripChart() const
{
    return m_chart;
}

ruler_t *qcGraphWidget_t::timeRuler() const
{
    return m_timeRuler;
}

ruler_t *qcGraphWidget_t::valueRuler() const
{
    return m_valueRuler;
}

// Subclasses can call it in their member initialisers, as the base class and its chart are built
// by then.
zorvcommon_qt_gui::stripChartCurve_t *qcGraphWidget_t::makeCurve(const QColor &color)
{
    auto *curve = new zorvcommon_qt_gui::stripChartCurve_t(this);
    curve->dataDuration(m_duration);
    curve->gapThreshold(2.0);
    m_chart->addCurve(curve);
    curve->color(color);
    return curve;
}

} // namespace quelt_common_qt_gui
