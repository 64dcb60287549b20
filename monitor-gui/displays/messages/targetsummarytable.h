#pragma once

#include "devicelink/model/remotedevice.h"
#include "devicelink/model/remotepositiontarget.h"

#include <QList>
#include <QMap>
#include <QSize>
#include <QTreeWidget>

#include <initializer_list>
#include <string>

namespace quelt_common_qt_gui
{

class scrollBarTreeWidget_t;

// What the position and status summaries of a device's targets share: their
// form and the pass that refreshes their rows.
namespace targetSummaryTable
{

// Names the widget (when it has no name yet), sizes and titles it, and fills
// it with the sortable, read-only table "treeWidget" with these column
// headers, translated in the context of the widget's name.
scrollBarTreeWidget_t *build(QWidget *widget, const char *defaultObjectName, const QSize &size,
                             std::initializer_list<const char *> headers);

// One refresh: clears every row's updated mark, lets `updateTarget` refresh
// or add the rows of each target the device lists (none for a null device),
// then deletes every row still unmarked, rows that follow one another too.
template <typename Item, typename UpdateTarget>
void refresh(QTreeWidget *tree, const quelt_common_qt::remoteDevice_t *device, UpdateTarget &&updateTarget)
{
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        static_cast<Item *>(tree->topLevelItem(i))->setUpdated(false);

    if (device) {
        const QMap<std::string, const quelt_common_qt::remotePositionTarget_t *> targets =
            device->allPositionTargets();
        for (const quelt_common_qt::remotePositionTarget_t *target : targets)
            if (target)
                updateTarget(target);
    }

    // Collected first: deleting while walking the rows would skip the row
    // after each one deleted.
    QList<QTreeWidgetItem *> stale;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        if (!static_cast<Item *>(tree->topLevelItem(i))->updated())
            stale.append(tree->topLevelItem(i));
    qDeleteAll(stale);
}

} // namespace targetSummaryTable

} // namespace quelt_common_qt_gui
