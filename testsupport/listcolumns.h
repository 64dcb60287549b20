#pragma once

class QTreeView;

namespace quelt_test
{

// What a user sees of a shown list whose one column, `givingColumn` (long
// file names, say), gives way so that the others keep their texts whole:
// every other column as wide as its texts; the giving column takes the rest
// of the list's width, no less than its texts need unless the window
// already spans its screen; no column out of view and no sideways
// scrolling. When the window `grew` for the texts, it grew no further than
// they need: the giving column is then no wider than its texts plus the
// room the list keeps for a vertical scroll bar while it shows none.
void expectColumnsFillTheList(const QTreeView &tree, int givingColumn, bool grew);

} // namespace quelt_test
