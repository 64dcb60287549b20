/*
 * Paints a gauge from a range, a reference point, a setpoint and a feedback value. The setters
 * store a changed value and ask for a repaint, while an unchanged one returns at once.
 * paintEvent() then turns the values into pixels afresh, with the range spread over the area
 * inside the frame. setRange() keeps the maximum above the minimum, on which the division in
 * paintEvent() relies.
 */
#include "widgets/slidinggauge.h"

#include <QPainter>
#include <QtDebug>

#include <algorithm>
#include <cmath>

namespace zorvcommon_qt_gui
{

struct slidingGauge_t::private_t {
    double minimum = 0;
    double maximum = 1.0;
    double referencePoint = 0;
    double setpoint = 0;
    double feedback = 0;
    bool showValue = true;
    Qt::Orientation orientation = Qt::Vertical;
    QColor fillColor = Qt::green;
    QColor lineColor = Qt::red;
};

namespace
{

// Nearest integer, halves away from zero. Values far off the gauge are held
// at a distance that still draws off the widget, never overflows.
int roundedPixels(double value)
{
    // Far inside the range of int, so adding the frame width, or a bar's start and length, cannot
    // overflow either: 1e7 + 1e7 is only 2e7.
    const double limit = 1e7;
    // Tested first because clamp() lets NaN through and lround() has no defined result for it. A
    // NaN feedback thus gives length 0 and no bar.
    if (std::isnan(value))
        return 0;
    return int(std::lround(std::clamp(value, -limit, limit)));
}

// The rectangle whose corner pixels are the two points, in whatever order
// they come: a bar below the reference point runs from the reference row
// down, one above it from the reference row (included) up.
QRect spanningRect(QPoint a, QPoint b)
{
    return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                 QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
}

} // namespace

slidingGauge_t::slidingGauge_t(QWidget *parent) : QFrame(parent), d(std::make_unique<private_t>()) {}

slidingGauge_t::~slidingGauge_t() = default;

double slidingGauge_t::minimum() const
{
    return d->minimum;
}

double slidingGauge_t::maximum() const
{
    return d->maximum;
}

double slidingGauge_t::range() const
{
    return d->maximum - d->minimum;
}

double slidingGauge_t::referencePoint() const
{
    return d->referencePoint;
}

double slidingGauge_t::setpoint() const
{
    return d->setpoint;
}

double slidingGauge_t::feedback() const
{
    return d->feedback;
}

Qt::Orientation slidingGauge_t::orientation() const
{
    return d->orientation;
}

void slidingGauge_t::setRange(double minimum, double maximum)
{
    if (minimum == d->minimum && maximum == d->maximum)
        return;
    // Written as a negation so that a NaN bound is refused too, since comparing NaN with > gives
    // false. The other values are not adjusted and may lie outside the new range.
    if (!(maximum - minimum > 0)) {
        qDebug("slidingGuauge_t::%s: Failed to set range - Max does not exceed min",
               "zorvcommon_qt_gui::slidingGauge_t::setRange");
        return;
    }
    d->minimum = minimum;
    d->maximum = maximum;
    update();
}

void slidingGauge_t::setReferencePoint(double value)
{
    if (value == d->referencePoint)
        return;
    d->referencePoint = value;
    update();
}

void slidingGauge_t::setSetpoint(double value)
{
    if (value == d->setpoint)
        return;
    d->setpoint = value;
    update();
}

void slidingGauge_t::setFeedback(double value)
{
    if (value == d->feedback)
        return;
    d->feedback = value;
    update();
}

void slidingGauge_t::setOrientation(const Qt::Orientation &orientation)
{
    if (orientation == d->orientation)
        return;
    d->orientation = orientation;
    update();
}

void slidingGauge_t::setFillColor(const QColor &color)
{
    if (color == d->fillColor)
        return;
    d->fillColor = color;
    update();
}

void slidingGauge_t::setLineColor(const QColor &color)
{
    if (color == d->lineColor)
        return;
    d->lineColor = color;
    update();
}

void slidingGauge_t::showValue(bool show)
{
    if (show == d->showValue)
        return;
    d->showValue = show;
    update();
}

void slidingGauge_t::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);

    const int fw = frameWidth();
    const QRect inner = frameRect().adjusted(fw, fw, -fw, -fw);
    const double span = d->maximum - d->minimum;

    QLine setpointLine;
    QRect bar;
    if (d->orientation == Qt::Vertical) {
        // Rows count downwards, so distances are taken from the maximum. With a range of 0 to 100,
        // 200 rows inside the frame, reference point 50 and feedback 25, scale is 2, r is fw + 100
        // and length is 50, so the bar fills rows r to r + 49.
        const double scale = inner.height() / span;
        const int s = fw + roundedPixels((d->maximum - d->setpoint) * scale);
        const int r = fw + roundedPixels((d->maximum - d->referencePoint) * scale);
        const int length = roundedPixels((d->referencePoint - d->feedback) * scale);
        setpointLine = QLine(inner.left(), s, inner.right() + 1, s);
        if (length != 0)
            bar = spanningRect(QPoint(inner.left(), r), QPoint(inner.right(), r + length - 1));
    } else {
        // Columns grow with the value, so the differences are the other way round: feedback above
        // the reference point gives a positive length and a bar to the right.
        const double scale = inner.width() / span;
        const int s = fw + roundedPixels((d->setpoint - d->minimum) * scale);
        const int r = fw + roundedPixels((d->referencePoint - d->minimum) * scale);
        const int length = roundedPixels((d->feedback - d->referencePoint) * scale);
        setpointLine = QLine(s, inner.top(), s, inner.bottom() + 1);
        if (length != 0)
            bar = spanningRect(QPoint(r, inner.top()), QPoint(r + length - 1, inner.bottom()));
    }

    QPainter painter(this);
    // Still null when the feedback is less than half a pixel from the reference point.
    if (!bar.isNull())
        painter.fillRect(bar, d->fillColor);
    painter.setPen(QPen(d->lineColor));
    painter.drawLine(setpointLine);

    if (d->showValue) {
        // Drawn last, so the number lies on top of bar and line; it has no decimals, 12.6 showing
        // as 13.
        painter.setPen(QPen(palette().color(QPalette::WindowText)));
        painter.drawText(inner, Qt::AlignCenter, QString::number(d->feedback, 'f', 0));
    }
}

} // namespace zorvcommon_qt_gui
