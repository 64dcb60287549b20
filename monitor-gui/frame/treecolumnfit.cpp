#include "monitor-gui/frame/treecolumnfit.h"

#include "monitor-gui/frame/screenfit.h"

#include <QHeaderView>
#include <QLayout>
#include <QStyle>
#include <QTreeView>

#include <algorithm>

namespace quelt_common_qt_gui
{
namespace treeColumnFit
{

void fitColumns(QWidget &form, QTreeView &tree, int givingColumn)
{
    // Fonts, frames and the layout's geometry as they will be shown.
    form.ensurePolished();
    if (QLayout *layout = form.layout())
        layout->activate();

    // The widths the texts need, as a section sized to its contents has.
    QHeaderView *header = tree.header();
    const QAbstractItemView &view = tree;
    int giving = 0;
    int others = 0;
    for (int column = 0; column < header->count(); ++column) {
        if (header->isSectionHidden(column))
            continue;
        const int needed = std::max(view.sizeHintForColumn(column), header->sectionSizeHint(column));
        (column == givingColumn ? giving : others) += needed;
    }
    // Everything of the form beside the tree's viewport, with room for the
    // vertical scroll bar that a long list brings. Taken from the tree's own
    // width, which its layout sets also while the form is hidden.
    const int scrollBar = tree.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &tree);
    const int around = form.width() - tree.width() + 2 * tree.frameWidth() + scrollBar;
    if (giving + others + around > form.width()) {
        form.resize(giving + others + around, form.height());
        screenFit::fitToScreen(form);
    }
    const int room = form.width() - around;
    if (giving + others <= room) {
        header->setSectionResizeMode(givingColumn, QHeaderView::ResizeToContents);
        return;
    }
    header->setSectionResizeMode(givingColumn, QHeaderView::Interactive);
    header->resizeSection(givingColumn, std::max(room - others, header->minimumSectionSize()));
}

} // namespace treeColumnFit
} // namespace quelt_common_qt_gui
