#pragma once

#include <QColor>
#include <QWidget>

namespace zorvcommon_qt_gui
{

class stripChartCurve_t;
class stripChartImpl_t;

// A scrolling strip chart: curves of time-stamped values over a time window,
// value bounds that follow the data, and the mouse position in data
// coordinates. The state lives in a model of the process's drawing back end.
class stripChart_t : public QWidget
{
    Q_OBJECT

public:
    explicit stripChart_t(QWidget *parent = nullptr);
    ~stripChart_t() override;

    QSize minimumSizeHint() const override;

    // The chart owns an added curve until it is removed again; adding a
    // curve of another chart moves it here.
    bool addCurve(stripChartCurve_t *curve);
    bool removeCurve(stripChartCurve_t *curve);

    bool autoscaleValue() const;
    double minTimeBound() const;
    double maxTimeBound() const;
    double minValueBound() const;
    double maxValueBound() const;

public slots:
    void scrollTime(double time_);
    void timeBounds(double min_, double max_);
    void valueBounds(double min_, double max_);
    // A range that is not positive ends the program.
    void minValueRange(double range_);
    void autoscaleValue(bool enable_);
    void setBackgroundColor(const QColor &color_);

signals:
    void timeBoundsChanged(double left_, double right_);
    void valueBoundsChanged(double bottom_, double top_);
    void valueAutoscaleChanged(bool enabled_);
    void mousePos(double x_, double y_);

private:
    stripChartImpl_t *m_impl;
};

} // namespace zorvcommon_qt_gui
