#include "monitor-gui/displays/polar/scatterplotwidget.h"

#include "monitor-gui/displays/polar/scatterplotitem.h"

#include <QGraphicsItemGroup>
#include <QGraphicsScene>

#include <cmath>

namespace quelt_common_qt_gui
{

namespace
{

const double NewestZ = 5.0;
const double OlderZ = 4.0;

} // namespace

struct scatterPlotWidget_t::private_t {
    // Parent of every marker, oldest first: the older markers share z 4 and
    // keep the order they were added in, the newest alone has z 5.
    QGraphicsItemGroup *markers = nullptr;
};

scatterPlotWidget_t::scatterPlotWidget_t(QWidget *parent)
    : baseGraphWidget_t(parent, true), d(std::make_unique<private_t>())
{
    d->markers = scene()->createItemGroup({});
    d->markers->setZValue(NewestZ);
}

scatterPlotWidget_t::~scatterPlotWidget_t()
{
    delete d->markers;
}

void scatterPlotWidget_t::addPosition(double radius, double bearing)
{
    // A corrupt position would put a marker at NaN in the scene's index.
    if (!std::isfinite(radius) || !std::isfinite(bearing))
        return;
    if (first())
        setFirst(false);

    const QList<QGraphicsItem *> markers = d->markers->childItems();
    if (!markers.isEmpty()) {
        auto *newest = static_cast<scatterPlotItem_t *>(markers.back());
        newest->setZValue(OlderZ);
        newest->setPenColor(Qt::white);
        newest->setBrushColor(Qt::white);
    }

    // Beyond the range the arrow stands on the outer ring, pointing out.
    const bool beyond = radius >= 1.0;
    const double r = beyond ? 1.0 : radius;
    auto *marker = new scatterPlotItem_t(beyond ? scatterPlotItem_t::arrow : scatterPlotItem_t::dot);
    marker->setPos(item2SceneX(r * std::sin(bearing)), item2SceneY(r * std::cos(bearing)), bearing);
    marker->setZValue(NewestZ);
    marker->setPenColor(Qt::black);
    marker->setBrushColor(drawColor());
    d->markers->addToGroup(marker);
}

void scatterPlotWidget_t::clearPoints()
{
    clear();
    // Deleting a marker takes it out of the group.
    const QList<QGraphicsItem *> markers = d->markers->childItems();
    qDeleteAll(markers);
}

void scatterPlotWidget_t::purgePoints(int count)
{
    if (count <= 0)
        return;
    const QList<QGraphicsItem *> markers = d->markers->childItems();
    int removed = 0;
    for (QGraphicsItem *marker : markers) {
        if (removed >= count)
            break;
        if (!marker)
            continue;
        delete marker;
        ++removed;
    }
}

} // namespace quelt_common_qt_gui
