/*
 * Keeps one marker and one centre line per name on a polar plot. addPosition converts radius and
 * bearing to scene coordinates and creates or reuses both items; removePosition deletes them.
 * Clearing, also on destruction, removes every name through that same path.
 */
#include "monitor-gui/displays/polar/positioncomparisonwidget.h"

#include "monitor-gui/displays/polar/scatterplotitem.h"

#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QMap>
#include <QPen>

#include <cmath>

namespace quelt_common_qt_gui
{

namespace
{

const double LineZ = 2.0;
const double MarkerZ = 3.0;

} // namespace

// Both maps hold the same names: addPosition fills them together and removePosition empties them
// together, which lets clear walk the markers alone.
struct positionComparisonWidget_t::private_t {
    QMap<QString, scatterPlotItem_t *> markers;
    QMap<QString, QGraphicsLineItem *> lines;
};

positionComparisonWidget_t::positionComparisonWidget_t(QWidget *parent)
    : baseGraphWidget_t(parent, true), d(std::make_unique<private_t>())
{
}

positionComparisonWidget_t::~positionComparisonWidget_t()
{
    clear();
}

void positionComparisonWidget_t::addPosition(const QString &name, double radius, double bearing,
                                             const QColor &colour)
{
    if (!std::isfinite(radius) || !std::isfinite(bearing))
        return;

    // Each call sets the type anew, so a name crossing the outer ring turns
    // from dot to arrow in place.
    const bool beyond = radius >= 1.0;
    const double r = beyond ? 1.0 : radius;
    const scatterPlotItem_t::type_t type = beyond ? scatterPlotItem_t::arrow : scatterPlotItem_t::dot;
    scatterPlotItem_t *marker = d->markers.value(name);
    if (marker) {
        marker->setItemType(type);
    } else {
        marker = new scatterPlotItem_t(type);
        d->markers.insert(name, marker);
        scene()->addItem(marker);
    }
    // Bearing counts from north, so sine gives the east part and cosine the north part: radius 0.5
    // at pi / 2 passes 0.5 and about 0.
    const double x = item2SceneX(r * std::sin(bearing));
    const double y = item2SceneY(r * std::cos(bearing));
    marker->setZValue(MarkerZ);
    marker->setPos(x, y, bearing);
    marker->setBrushColor(colour);
    marker->setPenColor(colour);

    QGraphicsLineItem *line = d->lines.value(name);
    if (!line) {
        line = new QGraphicsLineItem();
        scene()->addItem(line);
        d->lines.insert(name, line);
        line->setZValue(LineZ);
    }
    const QRectF rect = sceneRect();
    line->setLine(rect.left() + rect.width() / 2, rect.top() + rect.height() / 2, x, y);
    line->setPen(QPen(QBrush(colour, Qt::SolidPattern), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
}

void positionComparisonWidget_t::removePosition(const QString &name)
{
    // take returns null for an unknown name, and deleting null does nothing. Deleting an item also
    // takes it out of its scene.
    delete d->markers.take(name);
    delete d->lines.take(name);
}

void positionComparisonWidget_t::clear()
{
    baseGraphWidget_t::clear();
    // The keys are copied first because removePosition changes the map during the loop.
    const QStringList names = d->markers.keys();
    for (const QString &name : names)
        removePosition(name);
}

} // namespace quelt_common_qt_gui
