#pragma once

// What the forms of the coordinate system selector and the two editor hosts
// share. Their lists show a display name and keep an id string as item data,
// and no list holds two items of the same id.

#include <QString>

#include <string>

class QComboBox;
class QGridLayout;
class QVBoxLayout;
class QWidget;

namespace zorvgeodesy
{
namespace gui
{

// Adds the item unless the list already holds its id.
void addItemOnce(QComboBox *list, const std::string &text, const std::string &id);
// -1 when no item has the id.
int indexOfId(const QComboBox *list, const std::string &id);
// Empty for -1 or an index out of range.
std::string idAt(const QComboBox *list, int index);
// Empty when no item is current.
std::string currentId(const QComboBox *list);

// Names `form` after its translation context, titles it "Form" and gives it
// a grid layout.
QGridLayout *newFormGrid(QWidget *form, const char *context);

// A new child of `form` with the object name `name`.
template <class Widget> Widget *newNamedWidget(QWidget *form, const char *name)
{
    auto *widget = new Widget(form);
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// A label (text translated in `context`) in column 0 and `field` in column 1
// of `row`; the label is returned so that the row can be shown or hidden.
QWidget *addLabelledRow(QGridLayout *grid, int row, const char *context, const char *labelName,
                        const char *text, QWidget *field);

// The frame in column 2 that spans the form's rows and holds the hosted
// parameter editor; returns the frame's layout "verticalLayout_2".
QVBoxLayout *addEditorFrame(QGridLayout *grid, const char *frameName, int rowSpan);

} // namespace gui
} // namespace zorvgeodesy
