#include "widgets/stripchart/simplestripchartwidget.h"

#include "widgets/stripchart/simplecurverenderer.h"
#include "widgets/stripchart/simplestripchartimpl.h"
#include "widgets/stripchart/stripchartcurve.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>

namespace zorvcommon_qt_gui
{

simpleStripChartWidget_t::simpleStripChartWidget_t(simpleStripChartImpl_t *model)
    : QWidget(nullptr), m_model(model)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_MouseTracking);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    connect(m_model, &stripChartImpl_t::timeBoundsChanged, this, &simpleStripChartWidget_t::scrollWindow);
    connect(m_model, &stripChartImpl_t::valueBoundsChanged, this, qOverload<>(&QWidget::update));
}

void simpleStripChartWidget_t::setPendingScroll(int pixels)
{
    m_pendingScroll = pixels;
}

double simpleStripChartWidget_t::pixelFloor(double coordinate)
{
    return std::floor(coordinate + PixelEpsilon);
}

void simpleStripChartWidget_t::updateSpan(double from, double to)
{
    m_model->autoscaleValues();
    if (from > m_model->maxTime() || to < m_model->minTime())
        return;
    const double scale = m_model->timeScale();
    // Clamp before converting: far-away times must not overflow an int.
    const double limit = width() + 2.0 * PenReach;
    const double left = std::clamp(pixelFloor((from - m_model->minTime()) * scale), -limit, limit);
    const double right = std::clamp(pixelFloor((to - m_model->minTime()) * scale), -limit, limit);
    if (!(left <= right))
        return;
    update(QRect(QPoint(int(left) - PenReach, 0), QPoint(int(right) + PenReach, height() - 1)));
}

void simpleStripChartWidget_t::scrollWindow()
{
    const int shift = m_pendingScroll;
    m_pendingScroll = 0;
    const qreal ratio = devicePixelRatioF();
    // At a ratio that is not whole, a shift by logical pixels does not line
    // up with the device pixels: draw everything anew instead.
    if (shift == 0 || std::abs(shift) >= width() || ratio != std::floor(ratio)) {
        update();
        return;
    }
    // Qt moves the pending repaints with the pixels and repaints the strip
    // that becomes uncovered.
    scroll(shift, 0);
}

void simpleStripChartWidget_t::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_model->setSize(unsigned(std::max(0, width())), unsigned(std::max(0, height())));
}

void simpleStripChartWidget_t::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setBackground(QBrush(m_model->backgroundColor(), Qt::SolidPattern));
    paintContext_t context;
    context.painter = &painter;
    context.originTime = m_model->minTime();
    context.originValue = m_model->maxValue();
    context.timeScale = m_model->timeScale();
    context.valueScale = m_model->valueScale();
    context.height = height();
    const QList<stripChartCurve_t *> curves = m_model->curves();
    for (const QRect &rect : event->region()) {
        // Each rectangle alone: a faded line drawn twice where two
        // rectangles meet would come out darker than in one full repaint.
        painter.setClipRect(rect);
        painter.eraseRect(rect);
        // Lines ending up to the pen's reach outside the rectangle still
        // touch it.
        context.clipLeft = rect.left();
        context.clipRight = rect.right();
        context.fromTime = context.originTime + (rect.left() - PenReach) / context.timeScale;
        context.toTime = context.originTime + (rect.right() + 1 + PenReach) / context.timeScale;
        for (stripChartCurve_t *curve : curves) {
            if (auto *renderer = qobject_cast<simpleCurveRenderer_t *>(curve->renderer()))
                renderer->paint(context);
        }
    }
    emitMousePos();
}

void simpleStripChartWidget_t::mouseMoveEvent(QMouseEvent *event)
{
    m_mouseInside = true;
    m_mouseX = event->position().x();
    m_mouseY = event->position().y();
    emitMousePos();
}

void simpleStripChartWidget_t::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    m_mouseInside = false;
    emitMousePos();
}

void simpleStripChartWidget_t::emitMousePos()
{
    const QPointF at = m_model->dataAt(m_mouseInside, m_mouseX, m_mouseY);
    emit mousePos(at.x(), at.y());
}

} // namespace zorvcommon_qt_gui
