#pragma once

#include "widgets/stripchart/stripchartcurve.h"

#include <QColor>
#include <QWidget>

#include <deque>

namespace zorvcommon_qt_gui
{
class stripChart_t;
}

namespace quelt_common_qt_gui
{

// The chart of a quality graph: a strip chart with one curve whose points
// carry their own colours, keeping the last `duration` seconds.
class graphWidget_t : public QWidget
{
    Q_OBJECT

public:
    explicit graphWidget_t(QWidget *parent = nullptr);
    ~graphWidget_t() override;

    int duration() const;

public slots:
    void scrollTime(double tstamp_);
    // A time not later than the newest point's is dropped.
    void addValue(double tstamp_, double value_, QColor color_);
    // The same for a run of points in one step: the curve then segments,
    // ages and autoscales once for the run instead of once per point.
    void addValues(const std::deque<zorvcommon_qt_gui::stripChartCurve_t::point_t> &points_);
    void setDuration(int duration_);
    void clear();

signals:
    // The chart's mouse position in data coordinates; NaN for both when the
    // mouse left the chart.
    void mousePos(double x_, double y_);

private:
    zorvcommon_qt_gui::stripChart_t *m_chart;
    zorvcommon_qt_gui::stripChartCurve_t *m_curve;
    int m_duration = 1800;
};

} // namespace quelt_common_qt_gui
