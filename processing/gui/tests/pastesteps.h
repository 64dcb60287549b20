#pragma once

#include <QPoint>
#include <QString>

class QLineEdit;
class QWidget;

namespace corvel_test
{

// How a user pastes into the field that has the focus.
enum class pasteWay_t {
    ctrlV,       // Ctrl+V
    contextMenu, // a right click into the field, then the menu's Paste
};

// Puts `text` on the clipboard, as a copy from elsewhere does, and pastes it
// into `field` (the text field that has the focus, or the widget that holds
// it) the way given.
void paste(QWidget *field, pasteWay_t how, const QString &text);

// The ways a user puts a number into a field, typed or pasted.
enum class numberEntryWay_t {
    tab,              // Tab from the field before, then the keys
    clickFrom,        // a click from the field before, then the keys
    tabCtrlV,         // Tab from the field before, then Ctrl+V
    clickContextMenu, // a click from the field before, then the context menu's Paste
};

inline const numberEntryWay_t NumberEntryWays[] = {numberEntryWay_t::tab, numberEntryWay_t::clickFrom,
                                                   numberEntryWay_t::tabCtrlV,
                                                   numberEntryWay_t::clickContextMenu};

const char *describe(numberEntryWay_t how);

// Whether the way reaches the field by a click, whose place matters.
bool byClick(numberEntryWay_t how);

// Gives `before` the focus, reaches `text` the way given (a click lands at
// `at`) and types or pastes `number` there.
void enterNumber(QWidget *before, QLineEdit *text, numberEntryWay_t how, QPoint at, const QString &number);

} // namespace corvel_test
