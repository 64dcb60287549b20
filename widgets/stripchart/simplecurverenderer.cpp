#include "widgets/stripchart/simplecurverenderer.h"

#include "widgets/stripchart/simplestripchartimpl.h"
#include "widgets/stripchart/simplestripchartwidget.h"
#include "widgets/stripchart/stripchartcurvedata.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace zorvcommon_qt_gui
{

namespace
{

using point_t = stripChartCurve_t::point_t;

// The pixels of a line two pixels wide between whole-pixel end points, as
// runs of rectangles. Qt's own line and path rasterisers cut a line at the
// clip rectangle with their own rounding, so a line repainted inside a narrow
// strip could differ by a pixel from the same line in a full repaint. Here
// each pixel follows from the end points alone; the clip columns only limit
// the work.
class lineRasterizer_t
{
public:
    lineRasterizer_t(QPainter &painter, int clipLeft, int clipRight, int height)
        : m_painter(painter), m_clipLeft(clipLeft), m_clipRight(clipRight), m_height(height)
    {
    }

    void draw(double x1, double y1, double x2, double y2, const QColor &color)
    {
        if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2))
            return; // a value that is not a number has no place on the plot
        const double dx = x2 - x1;
        const double dy = y2 - y1;
        if (std::abs(dx) >= std::abs(dy))
            drawAlongColumns(x1, y1, x2, y2, dx, dy, color);
        else
            drawAlongRows(x1, y1, x2, y2, dx, dy, color);
    }

private:
    // Mostly horizontal: one pixel pair per column.
    void drawAlongColumns(double x1, double y1, double x2, double y2, double dx, double dy,
                          const QColor &color)
    {
        const double first = std::max(std::min(x1, x2), double(m_clipLeft));
        const double last = std::min(std::max(x1, x2), double(m_clipRight));
        if (first > last)
            return;
        int runStart = int(first);
        double runRow = rowAt(x1, y1, dx, dy, first);
        for (int column = int(first) + 1; column <= int(last) + 1; ++column) {
            const double row = column <= int(last) ? rowAt(x1, y1, dx, dy, column) : std::nan("");
            if (row == runRow)
                continue;
            fill(runStart, runRow - 1, column - runStart, 2, color);
            runStart = column;
            runRow = row;
        }
    }

    // Mostly vertical: one pixel pair per row, rows limited to the widget.
    void drawAlongRows(double x1, double y1, double x2, double y2, double dx, double dy, const QColor &color)
    {
        const double first = std::max(std::min(y1, y2), -1.0);
        const double last = std::min(std::max(y1, y2), double(m_height));
        if (first > last)
            return;
        int runStart = int(first);
        double runColumn = columnAt(x1, y1, dx, dy, first);
        for (int row = int(first) + 1; row <= int(last) + 1; ++row) {
            const double column = row <= int(last) ? columnAt(x1, y1, dx, dy, row) : std::nan("");
            if (column == runColumn)
                continue;
            if (runColumn >= m_clipLeft - 1 && runColumn <= m_clipRight + 1)
                fill(runColumn - 1, runStart, 2, row - runStart, color);
            runStart = row;
            runColumn = column;
        }
    }

    static double rowAt(double x1, double y1, double dx, double dy, double column)
    {
        return dx == 0.0 ? y1 : std::floor(y1 + (column - x1) * dy / dx + 0.5);
    }

    static double columnAt(double x1, double y1, double dx, double dy, double row)
    {
        return std::floor(x1 + (row - y1) * dx / dy + 0.5);
    }

    void fill(double x, double y, int width, int height, const QColor &color)
    {
        // Rows far outside the widget are left out before they could overflow.
        if (y + height < -1 || y > m_height + 1)
            return;
        m_painter.fillRect(QRect(int(x), int(y), width, height), color);
    }

    QPainter &m_painter;
    int m_clipLeft;
    int m_clipRight;
    int m_height;
};

} // namespace

simpleCurveRenderer_t::simpleCurveRenderer_t(stripChartCurveData_t *data) : stripChartCurveRenderer_t(data) {}

void simpleCurveRenderer_t::attachWidget(QWidget *widget)
{
    auto *simpleWidget = qobject_cast<simpleStripChartWidget_t *>(widget);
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

void simpleCurveRenderer_t::paint(paintContext_t &context)
{
    const stripChartCurveData_t &data = *curveData();
    const auto &points = data.points;
    if (points.empty())
        return;
    auto a = std::lower_bound(points.begin(), points.end(), context.fromTime,
                              [](const point_t &p, double t) { return p.time < t; });
    auto b = std::upper_bound(a, points.end(), context.toTime,
                              [](double t, const point_t &p) { return t < p.time; });
    // One point beyond each side, so that the lines entering and leaving the
    // rectangle are drawn.
    if (a != points.begin())
        --a;
    if (b == points.end())
        --b;

    lineRasterizer_t rasterizer(*context.painter, context.clipLeft, context.clipRight, context.height);
    for (auto it = a; it != b; ++it) {
        const point_t &p = *it;
        const point_t &q = *(it + 1);
        QColor color = q.color.isValid() ? q.color : data.color;
        if (q.time - p.time > data.gapThreshold)
            color.setAlpha(color.alpha() / 4);
        rasterizer.draw(
            simpleStripChartWidget_t::pixelFloor((p.time - context.originTime) * context.timeScale),
            simpleStripChartWidget_t::pixelFloor((context.originValue - p.value) * context.valueScale),
            simpleStripChartWidget_t::pixelFloor((q.time - context.originTime) * context.timeScale),
            simpleStripChartWidget_t::pixelFloor((context.originValue - q.value) * context.valueScale),
            color);
    }
}

} // namespace zorvcommon_qt_gui
