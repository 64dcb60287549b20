#pragma once

#include <QColor>
#include <QFrame>

#include <memory>

namespace zorvcommon_qt_gui
{

// A bar gauge: the feedback as a bar growing from the reference point, the
// setpoint as a line across the gauge, and the feedback's number in the
// middle. Vertical gauges have the maximum at the top, horizontal ones the
// minimum at the left.
class slidingGauge_t : public QFrame
{
    Q_OBJECT

public:
    explicit slidingGauge_t(QWidget *parent = nullptr);
    ~slidingGauge_t() override;

    double minimum() const;
    double maximum() const;
    double range() const;
    double referencePoint() const;
    double setpoint() const;
    double feedback() const;
    Qt::Orientation orientation() const;

    void setOrientation(const Qt::Orientation &orientation);
    void setFillColor(const QColor &color);
    void setLineColor(const QColor &color);
    void showValue(bool show);

public slots:
    // Keeps the current range (with a diagnostic) unless the maximum exceeds
    // the minimum.
    void setRange(double minimum, double maximum);
    void setReferencePoint(double value);
    void setSetpoint(double value);
    void setFeedback(double value);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace zorvcommon_qt_gui
