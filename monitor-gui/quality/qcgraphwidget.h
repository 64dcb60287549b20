#pragma once

#include <QWidget>

namespace zorvcommon_qt_gui
{
class ruler_t;
class stripChartCurve_t;
class stripChart_t;
} // namespace zorvcommon_qt_gui

namespace quelt_common_qt_gui
{

// The chart of one QC graph: a strip chart over the last `duration` seconds,
// a time ruler below it in minutes back from now and a value ruler on its
// left that follows the chart's value bounds.
class qcGraphWidget_t : public QWidget
{
    Q_OBJECT

public:
    explicit qcGraphWidget_t(double duration, QWidget *parent = nullptr);
    ~qcGraphWidget_t() override;

    double duration() const;

    // The chart shows (time - duration, time).
    void setCurrentTimestamp(double time);
    // The value ruler takes the chart's current (autoscaled) value bounds.
    void updateScale();

    // Empties the curves; the subclasses own them.
    virtual void clear();

protected:
    zorvcommon_qt_gui::stripChart_t *stripChart() const;
    zorvcommon_qt_gui::ruler_t *timeRuler() const;
    zorvcommon_qt_gui::ruler_t *valueRuler() const;

    // A curve of the window's duration with a 2 s gap threshold in the given
    // colour, added to the chart; the widget is its Qt parent.
    zorvcommon_qt_gui::stripChartCurve_t *makeCurve(const QColor &color);

private:
    double m_duration;
    zorvcommon_qt_gui::stripChart_t *m_chart;
    zorvcommon_qt_gui::ruler_t *m_timeRuler;
    zorvcommon_qt_gui::ruler_t *m_valueRuler;
};

} // namespace quelt_common_qt_gui
