#pragma once

// What the forms of the coordinate system selector and the two editor hosts
// share. Their lists show a display name and keep an id string as item data,
// and no list holds two items of the same id.

#include <string>

class QComboBox;
class QGridLayout;
class QLayout;
class QObject;
class QVBoxLayout;
class QWidget;

namespace zorvgeodesy {
namespace gui {

// Adds the item unless the list already holds its id.
void addItemOnce(QComboBox *list, const std::string &text, const std::string &id);
// -1 when no item has the id.
int indexOfId(const QComboBox *list, const std::string &id);
// Empty for -1 or an index out of range.
std::string idAt(const QComboBox *list, int index);
// Empty when no item is current.
std::string currentId(const QComboBox *list);

// A label (text translated in `context`) in column 0 and `field` in column 1
// of `row`; the label is returned so that the row can be shown or hidden.
QWidget *addLabelledRow(QGridLayout *grid, int row, const char *context, const char *labelName, const char *text,
                        QWidget *field);

// The frame in column 2 that spans the form's rows and holds the hosted
// parameter editor; returns the frame's layout "verticalLayout_2".
QVBoxLayout *addEditorFrame(QGridLayout *grid, const char *frameName, int rowSpan);

// Takes the parameter editor a host shows out of service. The editor may be
// the sender of the very signal that made the host replace it, so it is taken
// out of the layout, cut off from the host and hidden now, and deleted only
// once control is back in the event loop.
void retireHostedEditor(QWidget *editor, QLayout *layout, QObject *host);

} // namespace gui
} // namespace zorvgeodesy
