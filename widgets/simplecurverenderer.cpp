/*
 * Draws one curve straight from its list of points each time the chart paints, without keeping any
 * prepared pieces of the picture. When points come or go, the touched time span is passed to the
 * attached chart widget. paint() picks the points for the context's time range and joins
 * neighbours with lines, so the points must be sorted by time. drawLine() drops coordinates that
 * are not finite and cuts very long lines before they reach the painter.
 */
#include "widgets/simplecurverenderer.h"

#include "widgets/simplestripchartimpl.h"
#include "widgets/simplestripchartwidget.h"
#include "widgets/stripchartcurvedata.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace zorvcommon_qt_gui {

namespace {

using point_t = stripChartCurve_t::point_t;

// Coordinates up to this size are drawn as they are; lines to points further
// away are first cut to the widget, as they would overflow the painter's
// integer coordinates.
const double CoordinateLimit = 1 << 22;

// Cuts the line to the rectangle (Liang-Barsky); false when nothing of it is
// inside.
bool clipLine(double& x1, double& y1, double& x2, double& y2, double left, double top, double right,
              double bottom)
{
    // Points on the line are x1 + t * dx, y1 + t * dy with t from 0 to 1; t0 and t1 close in on
    // the part inside. For x from -100 to 100 and left = -8, the left edge gives r = -92 / -200 =
    // 0.46, so the line starts at -100 + 0.46 * 200 = -8.
    double t0 = 0.0;
    double t1 = 1.0;
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - left, right - x1, y1 - top, bottom - y1};
    for (int i = 0; i < 4; ++i) {
        // The line is parallel to this edge, so there is no crossing to divide for: it is either
        // wholly outside or not limited by the edge.
        if (p[i] == 0.0) {
            if (q[i] < 0.0)
                return false;
            continue;
        }
        const double r = q[i] / p[i];
        if (p[i] < 0.0)
            t0 = std::max(t0, r);
        else
            t1 = std::min(t1, r);
        if (t0 > t1)
            return false;
    }
    // Kept aside because the far end is still computed from the old x1 and y1.
    const double startX = x1 + t0 * dx;
    const double startY = y1 + t0 * dy;
    x2 = x1 + t1 * dx;
    y2 = y1 + t1 * dy;
    x1 = startX;
    y1 = startY;
    return true;
}

void drawLine(QPainter& painter, const paintContext_t& context, double x1, double y1, double x2, double y2)
{
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2))
        return; // a value that is not a number has no place on the plot
    const bool near = std::abs(x1) < CoordinateLimit && std::abs(y1) < CoordinateLimit &&
                      std::abs(x2) < CoordinateLimit && std::abs(y2) < CoordinateLimit;
    if (!near) {
        const double margin = 8.0;
        if (!clipLine(x1, y1, x2, y2, -margin, -margin, context.width + margin, context.height + margin))
            return;
        // int() cuts towards zero, so the fractions left by clipping are floored first: -7.5
        // becomes -8, not -7.
        x1 = std::floor(x1);
        y1 = std::floor(y1);
        x2 = std::floor(x2);
        y2 = std::floor(y2);
    }
    painter.drawLine(int(x1), int(y1), int(x2), int(y2));
}

} // namespace

simpleCurveRenderer_t::simpleCurveRenderer_t(stripChartCurveData_t* data) : stripChartCurveRenderer_t(data) {}

// Null, another kind of widget or the present chart changes nothing. removeCurve() has to run
// while m_widget still names the former chart.
void simpleCurveRenderer_t::attachWidget(QWidget* widget)
{
    auto* simpleWidget = qobject_cast<simpleStripChartWidget_t*>(widget);
    if (!simpleWidget || simpleWidget == m_widget)
        return;
    // Being attached elsewhere takes the curve out of the previous chart.
    if (m_widget)
        m_widget->model()->removeCurve(curveData()->owner);
    m_widget = simpleWidget;
}

int simpleCurveRenderer_t::segmentLength() const
{
    return SegmentLength;
}

// Nothing is prepared per segment, since paint() reads the points themselves.
void simpleCurveRenderer_t::buildSegment(int, int, int) {}
void simpleCurveRenderer_t::deleteSegment(int, int, int) {}
void simpleCurveRenderer_t::rebuildHead(int, int) {}
void simpleCurveRenderer_t::rebuildTail(int, int) {}

void simpleCurveRenderer_t::pointsAdded(int, double fromTime, double toTime)
{
    if (m_widget)
        m_widget->updateSpan(fromTime, toTime);
}

void simpleCurveRenderer_t::pointsRemoved(int, double fromTime, double toTime)
{
    if (m_widget)
        m_widget->updateSpan(fromTime, toTime);
}

void simpleCurveRenderer_t::paint(paintContext_t& context)
{
    const stripChartCurveData_t& data = *curveData();
    const auto& points = data.points;
    if (points.empty())
        return;
    auto a = std::lower_bound(points.begin(), points.end(), context.fromTime,
                              [](const point_t& p, double t) { return p.time < t; });
    auto b = std::upper_bound(a, points.end(), context.toTime,
                              [](double t, const point_t& p) { return t < p.time; });
    // One point beyond each side, so that the lines entering and leaving the
    // rectangle are drawn.
    if (a != points.begin())
        --a;
    if (b == points.end())
        --b;

    QPainter& painter = *context.painter;
    QPen pen(data.color, PenWidth);
    painter.setPen(pen);
    // b is the end point of the last line, so it + 1 stays valid; a single point draws nothing.
    for (auto it = a; it != b; ++it) {
        const point_t& p = *it;
        const point_t& q = *(it + 1);
        // A line takes the colour of its later point, or the curve's if that has none. Across a
        // gap longer than the threshold it gets a quarter of the opacity, such as alpha 255 / 4 =
        // 63.
        QColor color = q.color.isValid() ? q.color : data.color;
        if (q.time - p.time > data.gapThreshold)
            color.setAlpha(color.alpha() / 4);
        if (color != pen.color()) {
            pen.setColor(color);
            painter.setPen(pen);
        }
        drawLine(painter, context, simpleStripChartWidget_t::pixelFloor((p.time - context.originTime) * context.timeScale),
                 simpleStripChartWidget_t::pixelFloor((context.originValue - p.value) * context.valueScale),
                 simpleStripChartWidget_t::pixelFloor((q.time - context.originTime) * context.timeScale),
                 simpleStripChartWidget_t::pixelFloor((context.originValue - q.value) * context.valueScale));
    }
}

} // namespace zorvcommon_qt_gui
