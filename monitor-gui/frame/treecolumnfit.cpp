#include "monitor-gui/frame/treecolumnfit.h"

#include "monitor-gui/frame/screenfit.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QLayout>
#include <QResizeEvent>
#include <QStyle>
#include <QTreeView>

#include <algorithm>

namespace quelt_common_qt_gui
{
namespace treeColumnFit
{

namespace
{

// A hidden window that is resized only notes the new size: its layouts
// place their widgets at the size they last saw until the window is shown.
// Delivering the noted resizes, the window's before its children's, as
// showing would, lays the widgets out at the window's present size, so that
// their widths can be measured while the window stays hidden.
void deliverPendingResizes(QWidget &widget)
{
    if (widget.testAttribute(Qt::WA_PendingResizeEvent)) {
        widget.setAttribute(Qt::WA_PendingResizeEvent, false);
        QResizeEvent resized(widget.size(), QSize());
        QCoreApplication::sendEvent(&widget, &resized);
    }
    for (QObject *child : widget.children()) {
        if (auto *childWidget = qobject_cast<QWidget *>(child); childWidget && !childWidget->isWindow())
            deliverPendingResizes(*childWidget);
    }
}

} // namespace

void fitColumns(QWidget &form, QTreeView &tree, int givingColumn)
{
    // Fonts, frames and the layout's geometry as they will be shown.
    form.ensurePolished();
    if (QLayout *layout = form.layout())
        layout->activate();
    deliverPendingResizes(form);

    // The widths the texts need, as a section sized to its contents has.
    QHeaderView *header = tree.header();
    const QAbstractItemView &view = tree;
    int needed = 0;
    for (int column = 0; column < header->count(); ++column) {
        if (!header->isSectionHidden(column))
            needed += std::max(view.sizeHintForColumn(column), header->sectionSizeHint(column));
    }
    // Everything of the form beside the tree's viewport, with room for the
    // vertical scroll bar that a long list brings. Taken from the tree's own
    // width, laid out at the form's present width above.
    const int scrollBar = tree.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &tree);
    const int around = form.width() - tree.width() + 2 * tree.frameWidth() + scrollBar;
    if (needed + around > form.width()) {
        form.resize(needed + around, form.height());
        screenFit::fitToScreen(form);
        deliverPendingResizes(form);
    }
    // The other columns keep the width their texts need; the giving column
    // takes the rest of the list's width, whatever the form's width is now
    // or becomes: its texts whole where the form could grow for them,
    // shortened where it could not.
    for (int column = 0; column < header->count(); ++column) {
        header->setSectionResizeMode(column, column == givingColumn ? QHeaderView::Stretch
                                                                    : QHeaderView::ResizeToContents);
    }
    header->setStretchLastSection(false);
}

} // namespace treeColumnFit
} // namespace quelt_common_qt_gui
