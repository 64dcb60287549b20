#pragma once

#include "widgets/stripchart/stripchartimpl.h"

namespace zorvcommon_qt_gui
{

class simpleStripChartWidget_t;

// The chart model of the QPainter back end: it owns the drawing widget and
// advances the time window by whole pixels, so that scrolling can shift the
// pixels already drawn.
class simpleStripChartImpl_t : public stripChartImpl_t
{
    Q_OBJECT

public:
    explicit simpleStripChartImpl_t(stripChart_t *chart);
    // Deletes the drawing widget; the base then deletes the curves.
    ~simpleStripChartImpl_t() override;

    QWidget *widget() const override;
    void scrollTime(double time) override;

private:
    simpleStripChartWidget_t *m_widget;
};

} // namespace zorvcommon_qt_gui
