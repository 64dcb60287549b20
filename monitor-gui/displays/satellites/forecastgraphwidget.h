#pragma once

#include "widgets/stripchart/stripchartcurve.h"

#include <QColor>
#include <QWidget>

#include <deque>

namespace zorvcommon_qt_gui
{
class ruler_t;
class stripChart_t;
} // namespace zorvcommon_qt_gui

namespace quelt_common_qt_gui
{

// One forecast quantity over time: a strip chart with one grey curve and a
// value ruler on its left that follows the chart's autoscale.
class forecastGraphWidget_t : public QWidget
{
    Q_OBJECT

public:
    explicit forecastGraphWidget_t(QWidget *parent = nullptr);
    ~forecastGraphWidget_t() override;

    // The chart's width in pixels: the forecast display takes one forecast
    // per pixel column.
    int dataWidth() const;
    int duration() const;

    zorvcommon_qt_gui::stripChart_t *stripChart() const;
    zorvcommon_qt_gui::stripChartCurve_t *curve() const;
    zorvcommon_qt_gui::ruler_t *ruler() const;

    // Lines between points further apart than this are drawn faded, as gaps
    // in the data.
    void setGapThreshold(double seconds);
    double gapThreshold() const;

signals:
    void mousePos(double x_, double y_);

public slots:
    void updateScale();
    void timeBounds(double min_, double max_);
    void scrollTime(double time_);
    void addPoint(double time_, double value_, QColor color_);
    void addPoint(double time_, double value_);
    // Adds the points and scrolls the chart to the last one.
    void addValues(const std::deque<zorvcommon_qt_gui::stripChartCurve_t::point_t> &points_);
    // Keeps the window's start and makes it `seconds_` long.
    void setDuration(int seconds_);
    void clear();

private:
    zorvcommon_qt_gui::stripChartCurve_t *m_curve;
    zorvcommon_qt_gui::stripChart_t *m_chart;
    zorvcommon_qt_gui::ruler_t *m_ruler;
    int m_duration = 1200;
};

} // namespace quelt_common_qt_gui
