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
// that holds it. The form grows, as far as its screen allows and no further
// than the texts need, to show every column whole. `givingColumn` takes the
// width that the other columns, each as wide as its texts, leave in the
// list: what does not fit is taken from it alone, whose texts are then
// shortened as the tree's elide mode says. Works before the form is first
// shown, also when it is called again as rows are added, so that the form
// can be placed at its final size.
void fitColumns(QWidget &form, QTreeView &tree, int givingColumn);

} // namespace treeColumnFit
} // namespace quelt_common_qt_gui
