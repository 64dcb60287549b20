#include "monitor-gui/displays/polar/errorellipsewidget.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsScene>
#include <QPen>
#include <QVector>

#include <cmath>

namespace quelt_common_qt_gui
{

namespace
{

const double EllipseZ = 5.0;

bool allFinite(std::initializer_list<double> values)
{
    for (double value : values)
        if (!std::isfinite(value))
            return false;
    return true;
}

} // namespace

struct errorEllipseWidget_t::private_t {
    QVector<QGraphicsEllipseItem *> ellipses;
};

errorEllipseWidget_t::errorEllipseWidget_t(QWidget *parent)
    : baseGraphWidget_t(parent, true), d(std::make_unique<private_t>())
{
}

errorEllipseWidget_t::~errorEllipseWidget_t()
{
    clear();
}

void errorEllipseWidget_t::addEllipse(double orientation, double semiMajor, double semiMinor, double range,
                                      QColor color)
{
    if (semiMinor > semiMajor)
        return;
    // The range divides the graph radius; a negative axis has no ellipse.
    if (!allFinite({orientation, semiMajor, semiMinor, range}) || range <= 0.0 || semiMinor < 0.0)
        return;

    const double scale = graphRadius() / range; // pixels per unit: the range reaches the outer ring
    const QPointF centre = sceneRect().center();
    const double a = scale * semiMinor;
    const double b = scale * semiMajor;

    // Drawn with the major axis north-south, then turned clockwise from north.
    auto *ellipse = scene()->addEllipse(QRectF(centre.x() - a, centre.y() - b, 2 * a, 2 * b));
    ellipse->setZValue(EllipseZ);
    ellipse->setPen(QPen(QBrush(color), 2, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
    ellipse->setBrush(Qt::NoBrush);
    ellipse->setTransformOriginPoint(centre);
    ellipse->setRotation(orientation);
    d->ellipses.append(ellipse);
}

void errorEllipseWidget_t::clear()
{
    baseGraphWidget_t::clear();
    qDeleteAll(d->ellipses);
    d->ellipses.clear();
}

} // namespace quelt_common_qt_gui
