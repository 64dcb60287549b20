#pragma once

#include <QColor>
#include <QObject>

#include <deque>
#include <memory>

namespace zorvcommon_qt_gui
{

class stripChartCurveRenderer_t;
struct stripChartCurveData_t;

// One curve of a strip chart: time-ordered points that keep only the last
// data duration of seconds. Older points are grouped into fixed-length
// segments with a summary each, so that the chart's autoscale asks for the
// extent inside its window without scanning every point.
class stripChartCurve_t : public QObject
{
    Q_OBJECT

public:
    struct point_t {
        point_t() = default;
        point_t(double time_, double value_, const QColor &color_ = QColor())
            : time(time_), value(value_), color(color_)
        {
        }
        double time = 0.0;
        double value = 0.0;
        // Colour of the line that ends at this point; invalid means the
        // curve's colour.
        QColor color;
    };

    // A finished segment over the point indices first .. last; its last
    // point is the first point of the next segment (or of the head) and is
    // not counted in it.
    struct segment_t {
        int id = 0;
        double startTime = 0.0;
        double startValue = 0.0;
        double endTime = 0.0;
        double endValue = 0.0;
        double minimum = 0.0;
        double maximum = 0.0;
        int pointCount = 0;
    };

    explicit stripChartCurve_t(QObject *parent = nullptr);
    ~stripChartCurve_t() override;

    stripChartCurve_t(const stripChartCurve_t &) = delete;
    stripChartCurve_t &operator=(const stripChartCurve_t &) = delete;

    // Applied at the next addition of points.
    void dataDuration(double seconds);
    double dataDuration() const;
    // Applies to what is drawn from then on.
    void gapThreshold(double seconds);
    double gapThreshold() const;

    const QColor &color() const;
    stripChartCurveRenderer_t *renderer() const;
    // Points, segments and counts, read by the back ends and by tests.
    const stripChartCurveData_t &data() const;

    double timeMin() const;
    double timeMax() const;
    double valueMin() const;
    double valueMax() const;
    // Extent of the values between two times; segments that only partly
    // overlap the range contribute their whole extremes.
    double valueMin(double from, double to) const;
    double valueMax(double from, double to) const;
    // Time of the oldest (newest) point whose value lies in [low, high];
    // 0 when none does.
    double timeMin(double low, double high) const;
    double timeMax(double low, double high) const;

public slots:
    void color(const QColor &color_);
    void addPoint(double time_, double value_, QColor color_ = QColor());
    void addPoints(const std::deque<stripChartCurve_t::point_t> &points_);
    void clear();

signals:
    void colorChanged(const QColor &color_);

private:
    std::unique_ptr<stripChartCurveData_t> d;
};

} // namespace zorvcommon_qt_gui
