#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

namespace quelt_common_qt_gui
{

// Message boxes whose text may hold long unbroken runs, such as file paths:
// a message box wraps its text only between words, so a long path would run
// off the box's right edge. Such a text is shown in a read-only text area
// that wraps anywhere and scrolls when it is taller than the screen allows;
// the box's text() stays the text given.
namespace longTextBox
{

// Puts the text area in place of the box's label when a line of its text is
// wider than the box may grow; a short text is left to the label.
void fitText(QMessageBox &box);

// Makes the box wide enough for a window manager to show its title whole
// beside the title bar's icon and buttons: a box is only as wide as its text
// and buttons, and a short text under a longer title ("Errors in Graph
// Configuration" over one line) would have the title cut.
void fitTitle(QMessageBox &box);

// The width that fitTitle gives a box with that title at least.
int titleWidth(const QMessageBox &box);

// A critical box with the single button OK, fitted as above (text and
// title); returns when the user has answered.
void critical(QWidget *parent, const QString &title, const QString &text);

} // namespace longTextBox
} // namespace quelt_common_qt_gui
