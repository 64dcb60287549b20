#pragma once

#include <QColor>
#include <QGraphicsItem>

#include <memory>

namespace quelt_common_qt_gui
{

// One position marker of the polar plot: a dot, or an arrow on the outer ring
// that points along the bearing of a position beyond the plot's range. The
// item stays at its parent's origin and paints at stored scene coordinates,
// so that a whole trail of them can sit in one group at the origin.
class scatterPlotItem_t : public QGraphicsItem
{
public:
    enum type_t {
        dot = 0,   // a filled circle centred on the position
        arrow = 1, // a triangle whose base centre is the position
    };

    // The dot's diameter in pixels.
    static const double dotSize;

    explicit scatterPlotItem_t(type_t type);
    ~scatterPlotItem_t() override;

    // Storing the type does not repaint; the next setPos or colour change does.
    void setItemType(type_t type);
    type_t itemType() const;

    // Hides QGraphicsItem::setPos on purpose: x and y are the marker's scene
    // coordinates, the angle its bearing in radians clockwise from north.
    void setPos(double x, double y, double angle);
    // The stored scene coordinates (QGraphicsItem::pos stays at the origin).
    QPointF markerPos() const;
    // The arrow's rotation in degrees, clockwise.
    double angle() const;

    void setPenColor(QColor color);
    void setBrushColor(QColor color);
    QColor penColor() const;
    QColor brushColor() const;

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace quelt_common_qt_gui
