/*
 * Presents the chart to callers while its state lives in a model made by the back end factory.
 * Calls pass straight to that model, and its signals come back out as the chart's own. The model's
 * drawing widget fills the chart through a layout without margins.
 */
#include "widgets/stripchart/stripchart.h"

#include "widgets/stripchart/stripchartbackend.h"
#include "widgets/stripchart/stripchartimpl.h"

#include <QPalette>
#include <QVBoxLayout>

namespace zorvcommon_qt_gui
{

stripChart_t::stripChart_t(QWidget *parent) : QWidget(parent), m_impl(createStripChartImpl(this))
{
    connect(m_impl, &stripChartImpl_t::timeBoundsChanged, this, &stripChart_t::timeBoundsChanged);
    connect(m_impl, &stripChartImpl_t::valueBoundsChanged, this, &stripChart_t::valueBoundsChanged);
    connect(m_impl, &stripChartImpl_t::valueAutoscaleChanged, this, &stripChart_t::valueAutoscaleChanged);
    connect(m_impl, &stripChartImpl_t::mousePos, this, &stripChart_t::mousePos);
    // Seeds the background once from the palette; the chart has no handler that follows a later
    // palette change.
    m_impl->setBackgroundColor(palette().color(QPalette::Window));
    auto *layout = new QVBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_impl->widget());
    setLayout(layout);
}

stripChart_t::~stripChart_t()
{
    // Must happen before the QWidget base deletes its children: the layout made the drawing widget
    // a child of the chart, and the QPainter model deletes that widget itself. Deleted here, the
    // widget leaves the chart's child list and is not deleted a second time.
    delete m_impl;
}

QSize stripChart_t::minimumSizeHint() const
{
    return QSize(50, 50);
}

bool stripChart_t::addCurve(stripChartCurve_t *curve)
{
    return m_impl->addCurve(curve);
}

bool stripChart_t::removeCurve(stripChartCurve_t *curve)
{
    return m_impl->removeCurve(curve);
}

bool stripChart_t::autoscaleValue() const
{
    return m_impl->autoscaleValue();
}

double stripChart_t::minTimeBound() const
{
    return m_impl->minTime();
}

double stripChart_t::maxTimeBound() const
{
    return m_impl->maxTime();
}

double stripChart_t::minValueBound() const
{
    return m_impl->minValue();
}

double stripChart_t::maxValueBound() const
{
    return m_impl->maxValue();
}

void stripChart_t::scrollTime(double time_)
{
    m_impl->scrollTime(time_);
}

void stripChart_t::timeBounds(double min_, double max_)
{
    m_impl->timeBounds(min_, max_);
}

void stripChart_t::valueBounds(double min_, double max_)
{
    m_impl->valueBounds(min_, max_);
}

void stripChart_t::minValueRange(double range_)
{
    m_impl->minValueRange(range_);
}

void stripChart_t::autoscaleValue(bool enable_)
{
    m_impl->autoscaleValue(enable_);
}

void stripChart_t::setBackgroundColor(const QColor &color_)
{
    m_impl->setBackgroundColor(color_);
}

} // namespace zorvcommon_qt_gui
