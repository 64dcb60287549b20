#pragma once

#include <QBrush>
#include <QFont>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPen>
#include <QPolygonF>
#include <QRectF>
#include <QString>

#include <memory>
#include <vector>

class QGraphicsItem;

namespace quelt_display_test
{

// One drawing call with the painter state it was made in.
struct paintCall_t {
    enum kind_t { Rect, Ellipse, Text, Polygon };
    kind_t kind;
    QRectF rect;  // shapes, and the box of a text's glyphs
    QString text; // text only
    QPen pen;
    QBrush brush;
    QFont font;
    QPolygonF polygon; // polygons only, mapped through the painter's transform
};

// A paint device that records shapes and texts instead of drawing them, so
// that tests can check which pen, brush and font each shape was drawn with.
class recordingPaintDevice_t : public QPaintDevice
{
public:
    explicit recordingPaintDevice_t(QSize size = QSize(200, 100));
    ~recordingPaintDevice_t() override;

    const std::vector<paintCall_t> &calls() const;
    QPaintEngine *paintEngine() const override;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    class engine_t;
    QSize m_size;
    std::unique_ptr<engine_t> m_engine;
};

// The calls of one paint of a graphics item, with the painter's font set first.
std::vector<paintCall_t> paintCalls(QGraphicsItem &item, const QFont &font = QFont());
// The shapes of the calls, in order, without the texts.
std::vector<paintCall_t> shapesOf(const std::vector<paintCall_t> &calls);
// The first text call, or null.
const paintCall_t *textOf(const std::vector<paintCall_t> &calls);

} // namespace quelt_display_test
