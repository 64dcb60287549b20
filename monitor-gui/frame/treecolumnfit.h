#pragma once

class QTreeView;
class QWidget;

namespace quelt_common_qt_gui
{

// Keeps every column of a list readable within its window: long texts in
// one column (file names, say) would otherwise push the others out of view,
// reachable only by scrolling sideways.
namespace treeColumnFit
{

// Makes every shown column of `tree` fit the width of `form`, the window
// that holds it. The form grows, as far as its screen allows, to show every
// column whole; what still does not fit is taken from `givingColumn` alone,
// whose texts are then shortened as the tree's elide mode says. The other
// columns keep the width their texts need. Works before the form is first
// shown, so that it can be placed at its final size.
void fitColumns(QWidget &form, QTreeView &tree, int givingColumn);

} // namespace treeColumnFit
} // namespace quelt_common_qt_gui
