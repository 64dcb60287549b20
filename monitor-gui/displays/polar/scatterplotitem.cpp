#include "monitor-gui/displays/polar/scatterplotitem.h"

#include "monitor-gui/displays/polar/gradients.h"

#include <QPainter>
#include <QPolygon>

#include <cmath>

namespace quelt_common_qt_gui
{

namespace
{

// Pointing up (north) before rotation: the tip 10 pixels ahead of a base 6
// pixels wide.
const QPoint ArrowOutline[3] = {QPoint(0, -10), QPoint(3, 0), QPoint(-3, 0)};

// Whatever way the arrow turns, its tip and pen stay within this distance of
// its base centre.
const double ArrowReach = 11.0;

} // namespace

const double scatterPlotItem_t::dotSize = 8.0;

struct scatterPlotItem_t::private_t {
    type_t type = dot;
    QColor penColor = Qt::white;
    QColor brushColor = Qt::white;
    double x = 0.0;
    double y = 0.0;
    double angle = 0.0; // degrees, clockwise
};

scatterPlotItem_t::scatterPlotItem_t(type_t type) : d(std::make_unique<private_t>())
{
    d->type = type;
}

scatterPlotItem_t::~scatterPlotItem_t() = default;

void scatterPlotItem_t::setItemType(type_t type)
{
    if (type == d->type)
        return;
    // The arrow reaches further than the dot: the scene's index must learn
    // the new extent before it changes.
    prepareGeometryChange();
    d->type = type;
}

scatterPlotItem_t::type_t scatterPlotItem_t::itemType() const
{
    return d->type;
}

void scatterPlotItem_t::setPos(double x, double y, double angle)
{
    prepareGeometryChange();
    d->x = x;
    d->y = y;
    d->angle = angle * 180.0 / M_PI;
    update();
}

QPointF scatterPlotItem_t::markerPos() const
{
    return QPointF(d->x, d->y);
}

double scatterPlotItem_t::angle() const
{
    return d->angle;
}

void scatterPlotItem_t::setPenColor(QColor color)
{
    d->penColor = color;
    update();
}

void scatterPlotItem_t::setBrushColor(QColor color)
{
    d->brushColor = color;
    update();
}

QColor scatterPlotItem_t::penColor() const
{
    return d->penColor;
}

QColor scatterPlotItem_t::brushColor() const
{
    return d->brushColor;
}

QRectF scatterPlotItem_t::boundingRect() const
{
    // The view repaints only what the bounding rectangle covers, so the
    // arrow's rectangle holds its tip at any rotation.
    const double half = d->type == arrow ? ArrowReach : dotSize * 0.5;
    return QRectF(d->x - half, d->y - half, 2 * half, 2 * half);
}

void scatterPlotItem_t::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->save();
    painter->setPen(
        QPen(QBrush(d->penColor, Qt::SolidPattern), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
    // Coloured markers are shaded like the satellites of the sky plot; the
    // white of older positions stays flat.
    if (d->brushColor == QColor(Qt::white))
        painter->setBrush(QBrush(d->brushColor, Qt::SolidPattern));
    else
        painter->setBrush(QBrush(satelliteInnerObject(d->brushColor)));

    if (d->type == arrow) {
        painter->translate(d->x, d->y);
        painter->rotate(d->angle);
        painter->drawPolygon(ArrowOutline, 3, Qt::OddEvenFill);
    } else {
        painter->drawEllipse(
            QRect(int(d->x - dotSize * 0.5), int(d->y - dotSize * 0.5), int(dotSize), int(dotSize)));
    }
    painter->restore();
}

} // namespace quelt_common_qt_gui
