/*
 * Creates the OpenGL drawing widget for a chart, passes its mouse positions on as the model's own
 * signal and deletes it with the model.
 */
#include "widgets/stripchart/glstripchartimpl.h"

#include "widgets/stripchart/glstripchartwidget.h"

namespace zorvcommon_qt_gui
{

glStripChartImpl_t::glStripChartImpl_t(stripChart_t *chart)
    : stripChartImpl_t(chart), m_widget(new glStripChartWidget_t(this))
{
    connect(m_widget, &glStripChartWidget_t::mousePos, this, &stripChartImpl_t::mousePos);
}

glStripChartImpl_t::~glStripChartImpl_t()
{
    delete m_widget;
}

QWidget *glStripChartImpl_t::widget() const
{
    return m_widget;
}

} // namespace zorvcommon_qt_gui
