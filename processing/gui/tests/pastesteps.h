#pragma once

#include <QString>

class QWidget;

namespace corvel_test
{

// How a user pastes into the field that has the focus.
enum class pasteWay_t {
    ctrlV,       // Ctrl+V
    contextMenu, // a right click into the field, then the menu's Paste
};

// Names the way, for the traces of a table of cases.
const char *describe(pasteWay_t how);

// Puts `text` on the clipboard, as a copy from elsewhere does, and pastes it
// into `field` (the text field that has the focus, or the widget that holds
// it) the way given.
void paste(QWidget *field, pasteWay_t how, const QString &text);

} // namespace corvel_test
