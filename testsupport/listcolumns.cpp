/*
 * Checks a laid-out tree view's column widths against what its texts need. One column, the giving
 * one, may be narrower or wider than its texts, while the other visible ones must fit theirs
 * exactly. The widths summed in the loop then decide how much the giving column should have had
 * and whether the window's size is justified. The checks do not stop at a failure, so one call can
 * report several.
 */
#include "testsupport/listcolumns.h"

#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTreeView>

#include <gtest/gtest.h>

#include <algorithm>

namespace quelt_test
{

namespace
{

// The room a window keeps free beside it, on its screen, for the frame that
// a window manager adds (the offscreen platform adds none).
const int FrameAllowance = 16;

// QTreeView makes sizeHintForColumn protected while the base class has it public, hence the base
// reference; the virtual call still reaches the tree's own version.
int textWidth(const QTreeView &tree, int column)
{
    const QAbstractItemView &view = tree;
    return std::max(view.sizeHintForColumn(column), tree.header()->sectionSizeHint(column));
}

} // namespace

void expectColumnsFillTheList(const QTreeView &tree, int givingColumn, bool grew)
{
    const QHeaderView *header = tree.header();
    const int listWidth = tree.viewport()->width();
    int all = 0;
    int othersNeed = 0;
    for (int column = 0; column < header->count(); ++column) {
        if (header->isSectionHidden(column))
            continue;
        all += header->sectionSize(column);
        EXPECT_LE(header->sectionViewportPosition(column) + header->sectionSize(column), listWidth)
            << "column " << column << " runs out of view";
        if (column == givingColumn)
            continue;
        othersNeed += textWidth(tree, column);
        EXPECT_EQ(header->sectionSize(column), textWidth(tree, column))
            << "column " << column << " is not as wide as its texts";
    }
    EXPECT_EQ(all, listWidth) << "the columns leave room unused in the list";
    EXPECT_EQ(tree.horizontalScrollBar()->maximum(), 0) << "the list scrolls sideways";

    const int giving = header->sectionSize(givingColumn);
    const int givingNeeds = textWidth(tree, givingColumn);
    // With a list of 300, others needing 220 and 120 wanted here, at least 80 is required.
    EXPECT_GE(giving, std::min(givingNeeds, listWidth - othersNeed))
        << "the giving column is shortened (" << giving << " of " << givingNeeds
        << ") beside room in the list";
    const QWidget *window = tree.window();
    if (giving < givingNeeds) {
        // A shortened column is accepted only when the window already spans the screen, give or
        // take the frame.
        EXPECT_GE(window->frameGeometry().width() + FrameAllowance,
                  window->screen()->availableGeometry().width())
            << "the giving column is shortened (" << giving << " of " << givingNeeds
            << ") while the window could still grow";
    }
    if (grew) {
        // A hidden vertical scroll bar may leave its width to the list, so that much excess is
        // allowed.
        const int scrollBarRoom = tree.verticalScrollBar()->isVisible()
                                      ? 0
                                      : tree.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &tree);
        EXPECT_LE(listWidth, givingNeeds + othersNeed + scrollBarRoom)
            << "the window grew beyond what the texts need";
    }
}

} // namespace quelt_test
