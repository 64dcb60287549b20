/*
 * Finds the items of the polar displays in their scenes by type, z value and place, and returns
 * them in a fixed order that tests can index. The pointers still belong to the scene, so they must
 * not be used after a redraw or clear() that deletes their items. The remaining helpers wait for a
 * display's redraw timer and restore the GUI settings.
 */
#include "monitor-gui/displays/tests/graphprobe.h"

#include "monitor-gui/frame/guisettings.h"

#include <QGraphicsScene>
#include <QSignalSpy>
#include <QTimer>

#include <algorithm>

namespace quelt_display_test
{

QList<QGraphicsEllipseItem *> gridRings(const QGraphicsScene *scene)
{
    QList<QGraphicsEllipseItem *> rings;
    for (QGraphicsItem *item : scene->items()) {
        auto *ring = qgraphicsitem_cast<QGraphicsEllipseItem *>(item);
        // Data drawn over the grid (error ellipses) lies above z 1.
        if (ring && !ring->parentItem() && ring->zValue() <= 1)
            rings.append(ring);
    }
    // Before the first redraw every ring is empty; the outer one still comes
    // last, known by its place below the others.
    std::sort(rings.begin(), rings.end(), [](QGraphicsEllipseItem *a, QGraphicsEllipseItem *b) {
        if (a->rect().width() != b->rect().width())
            return a->rect().width() < b->rect().width();
        return a->zValue() > b->zValue();
    });
    return rings;
}

QList<QGraphicsLineItem *> gridSpokes(const QGraphicsScene *scene)
{
    QList<QGraphicsLineItem *> spokes;
    for (QGraphicsItem *item : scene->items())
        if (auto *spoke = qgraphicsitem_cast<QGraphicsLineItem *>(item))
            spokes.append(spoke);
    std::sort(spokes.begin(), spokes.end(),
              [](QGraphicsLineItem *a, QGraphicsLineItem *b) { return a->rotation() < b->rotation(); });
    return spokes;
}

QGraphicsTextItem *labelOf(const QGraphicsItem *item)
{
    // Null unless the item has exactly one child and that child is a text item, so a missing or a
    // second label shows up in the test.
    const QList<QGraphicsItem *> children = item->childItems();
    return children.size() == 1 ? qgraphicsitem_cast<QGraphicsTextItem *>(children.front()) : nullptr;
}

QList<quelt_common_qt_gui::scatterPlotItem_t *> scatterMarkers(const QGraphicsScene *scene)
{
    QList<quelt_common_qt_gui::scatterPlotItem_t *> markers;
    for (QGraphicsItem *item : scene->items(Qt::AscendingOrder))
        if (auto *marker = dynamic_cast<quelt_common_qt_gui::scatterPlotItem_t *>(item))
            markers.append(marker);
    return markers;
}

QTimer *redrawTimer(const QWidget *display)
{
    return display->findChild<QTimer *>(QStringLiteral("redrawTimer"), Qt::FindDirectChildrenOnly);
}

bool waitForRedrawTicks(const QWidget *display)
{
    QSignalSpy spy(redrawTimer(display), &QTimer::timeout);
    // Each wait() runs the event loop for at most five seconds, so a stopped timer ends in false
    // and not in a hang.
    while (spy.count() < 2)
        if (!spy.wait(5000))
            return false;
    return true;
}

settingsRestorer_t::settingsRestorer_t() = default;

// Being a destructor, this also runs when a failed ASSERT leaves the test early.
settingsRestorer_t::~settingsRestorer_t()
{
    quelt_common_qt_gui::guiSettings_t::get()->useDefaults();
}

} // namespace quelt_display_test
