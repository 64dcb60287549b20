#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QPointF>

#include <vector>

class QWidget;

namespace zorvcommon_qt_gui
{

class stripChart_t;
class stripChartCurve_t;

// The state of a strip chart: curves, time window, value bounds, the scales
// that map data to pixels and the autoscale rule. Each drawing back end
// derives from it and owns the widget it draws into.
class stripChartImpl_t : public QObject
{
    Q_OBJECT

public:
    explicit stripChartImpl_t(stripChart_t *chart);
    // Deletes every curve still in the set.
    ~stripChartImpl_t() override;

    stripChartImpl_t(const stripChartImpl_t &) = delete;
    stripChartImpl_t &operator=(const stripChartImpl_t &) = delete;

    virtual QWidget *widget() const = 0;
    // Moves the window so that it ends at `time`, keeping its length.
    virtual void scrollTime(double time);

    void timeBounds(double min, double max);
    // Sets the bounds by hand and switches autoscaling off.
    void valueBounds(double min, double max);
    void minValueRange(double range);
    void autoscaleValue(bool enable);
    void setBackgroundColor(const QColor &color);
    bool addCurve(stripChartCurve_t *curve);
    bool removeCurve(stripChartCurve_t *curve);
    // Called by the drawing widget whenever it is resized.
    void setSize(unsigned width, unsigned height);
    // The autoscale pass, run after every change that can move the bounds.
    void autoscaleValues();
    // A copy, so that painting survives curves leaving the set.
    QList<stripChartCurve_t *> curves() const;

    const QColor &backgroundColor() const { return m_backgroundColor; }
    unsigned width() const { return m_width; }
    unsigned height() const { return m_height; }
    unsigned margin() const { return m_margin; }
    bool autoscaleValue() const { return m_autoscale; }
    double timeScale() const { return m_timeScale; }
    double valueScale() const { return m_valueScale; }
    double timeCenter() const { return m_timeCenter; }
    double valueCenter() const { return m_valueCenter; }
    double minTime() const { return m_minTime; }
    double maxTime() const { return m_maxTime; }
    double minValue() const { return m_minValue; }
    double maxValue() const { return m_maxValue; }
    double minValueRange() const { return m_minValueRange; }
    // The time and value under a widget pixel position; both NaN when the
    // mouse is outside the chart.
    QPointF dataAt(bool inside, double x, double y) const;

signals:
    void mousePos(double x_, double y_);
    void colorChanged();
    void timeBoundsChanged(double min_, double max_);
    void valueBoundsChanged(double min_, double max_);
    void valueAutoscaleChanged(bool enabled_);

protected slots:
    void cleanupCurve();

private:
    struct entry_t {
        stripChartCurve_t *curve;
        // The same object as a QObject, taken while it was whole: a curve in
        // destruction is only known as its QObject part.
        QObject *object;
    };

    std::vector<entry_t>::iterator find(const QObject *object);

    std::vector<entry_t> m_curves;
    QColor m_backgroundColor;
    unsigned m_width = 1;
    unsigned m_height = 1;
    unsigned m_margin = 3;
    bool m_autoscale = true;
    double m_timeScale = 1.0;
    double m_valueScale = 1.0;
    double m_timeCenter = 0.0;
    double m_valueCenter = 0.0;
    double m_minTime = -15.0;
    double m_maxTime = 0.0;
    double m_minValue = -1.0;
    double m_maxValue = 1.0;
    double m_minValueRange = 2.0;
};

} // namespace zorvcommon_qt_gui
