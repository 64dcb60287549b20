#pragma once

#include "widgets/stripchart/stripchartimpl.h"

namespace zorvcommon_qt_gui
{

class glStripChartWidget_t;

// The chart model of the OpenGL back end: it owns the drawing widget, which
// repaints the whole plot on every change.
class glStripChartImpl_t : public stripChartImpl_t
{
    Q_OBJECT

public:
    explicit glStripChartImpl_t(stripChart_t *chart);
    // Deletes the drawing widget, which releases its curves' display lists;
    // the base then deletes the curves.
    ~glStripChartImpl_t() override;

    QWidget *widget() const override;

private:
    glStripChartWidget_t *m_widget;
};

} // namespace zorvcommon_qt_gui
