/*
 * Turns what a QPainter draws into a list of calls that tests can inspect. The engine keeps the
 * pen, brush, font and transform from the painter's latest state changes and copies the first
 * three into each call it records. paintCalls runs one item through a fresh device, and shapesOf
 * and textOf pick from the result. The list is not cleared between paints, so a device painted on
 * twice holds the calls of both.
 */
#include "monitor-gui/displays/tests/recordingpaintdevice.h"

#include <QGraphicsItem>
#include <QPainter>
#include <QTextItem>

namespace quelt_display_test
{

class recordingPaintDevice_t::engine_t : public QPaintEngine
{
public:
    // Claiming all features keeps QPainter from emulating transforms and gradients, so shapes
    // arrive in the item's own coordinates with their original brush.
    engine_t() : QPaintEngine(QPaintEngine::AllFeatures) {}

    std::vector<paintCall_t> calls;

    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    // Only the parts flagged as dirty are taken over; the others keep the value of an earlier
    // update.
    void updateState(const QPaintEngineState &state) override
    {
        if (state.state() & DirtyPen)
            m_pen = state.pen();
        if (state.state() & DirtyBrush)
            m_brush = state.brush();
        if (state.state() & DirtyFont)
            m_font = state.font();
        if (state.state() & DirtyTransform)
            m_transform = state.transform();
    }

    void drawRects(const QRectF *rects, int count) override
    {
        for (int i = 0; i < count; ++i)
            record(paintCall_t::Rect, rects[i]);
    }
    void drawRects(const QRect *rects, int count) override
    {
        for (int i = 0; i < count; ++i)
            record(paintCall_t::Rect, QRectF(rects[i]));
    }
    void drawEllipse(const QRectF &rect) override { record(paintCall_t::Ellipse, rect); }
    void drawEllipse(const QRect &rect) override { record(paintCall_t::Ellipse, QRectF(rect)); }
    void drawTextItem(const QPointF &baseline, const QTextItem &item) override
    {
        // The box the text's glyphs take, from its baseline.
        const QRectF box(baseline.x(), baseline.y() - item.ascent(), item.width(),
                         item.ascent() + item.descent());
        calls.push_back(
            {paintCall_t::Text, m_transform.mapRect(box), item.text(), m_pen, m_brush, m_font, QPolygonF()});
    }
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawPolygon(const QPointF *points, int count, PolygonDrawMode) override
    {
        // The points are mapped here because the recorded call does not keep the transform.
        QPolygonF polygon;
        for (int i = 0; i < count; ++i)
            polygon.append(m_transform.map(points[i]));
        calls.push_back({paintCall_t::Polygon, QRectF(), QString(), m_pen, m_brush, m_font, polygon});
    }
    void drawPath(const QPainterPath &) override {}

private:
    void record(paintCall_t::kind_t kind, const QRectF &rect)
    {
        // The rectangle stays as the painter passed it, unlike text boxes and polygons: under a
        // translation by (10, 0) a left edge of 5 is still recorded as 5.
        calls.push_back({kind, rect, QString(), m_pen, m_brush, m_font, QPolygonF()});
    }

    QPen m_pen;
    QBrush m_brush;
    QFont m_font;
    QTransform m_transform;
};

recordingPaintDevice_t::recordingPaintDevice_t(QSize size)
    : m_size(size), m_engine(std::make_unique<engine_t>())
{
}

// Defaulted here because unique_ptr needs the complete engine_t to delete it.
recordingPaintDevice_t::~recordingPaintDevice_t() = default;

const std::vector<paintCall_t> &recordingPaintDevice_t::calls() const
{
    return m_engine->calls;
}

QPaintEngine *recordingPaintDevice_t::paintEngine() const
{
    return m_engine.get();
}

int recordingPaintDevice_t::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth:
        return m_size.width();
    case PdmHeight:
        return m_size.height();
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        // A fixed resolution makes point sizes independent of the screen: 9 points are 9 * 96 / 72
        // = 12 pixels.
        return 96;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return int(devicePixelRatioFScale());
    case PdmDepth:
        return 32;
    case PdmNumColors:
        return 0;
    default:
        return QPaintDevice::metric(metric);
    }
}

std::vector<paintCall_t> paintCalls(QGraphicsItem &item, const QFont &font)
{
    recordingPaintDevice_t device;
    QPainter painter(&device);
    painter.setFont(font);
    // The item gets neither a style option nor a widget, so its paint must not read them.
    item.paint(&painter, nullptr, nullptr);
    painter.end();
    return device.calls();
}

std::vector<paintCall_t> shapesOf(const std::vector<paintCall_t> &calls)
{
    std::vector<paintCall_t> shapes;
    for (const paintCall_t &call : calls)
        if (call.kind != paintCall_t::Text)
            shapes.push_back(call);
    return shapes;
}

// The pointer leads into the caller's vector, so that vector must outlive it and must not be a
// temporary.
const paintCall_t *textOf(const std::vector<paintCall_t> &calls)
{
    for (const paintCall_t &call : calls)
        if (call.kind == paintCall_t::Text)
            return &call;
    return nullptr;
}

} // namespace quelt_display_test
