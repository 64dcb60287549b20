#pragma once

#include <QPoint>
#include <QString>

class QLineEdit;
class QWidget;

namespace quelt_test
{

// Shows the window and waits until it is the active one, so that focus
// moves and keys reach its widgets as on a user's screen. False when it did
// not become active.
bool showActive(QWidget &window);

// Lays out `entry` in `form` after a line edit of its own and gives it
// "focus by tab only", as the programs' forms hold their entries, and
// returns that line edit.
QLineEdit *placeAsTabOnlyEntry(QWidget &form, QWidget *entry);

// A user's click into `widget` at `at` (its centre when null), which moves
// the focus by the focus policies as a real click does, then `keys` typed
// into whatever has the focus afterwards.
void clickAndType(QWidget *widget, const QString &keys, QPoint at = QPoint());

// A point of `text` where a click puts the cursor at `position` of its
// text (the middle of the run of such points on the middle line); null when
// no click does.
QPoint cursorPoint(QLineEdit *text, int position);

// A click into the middle of `text` while `from` has the focus: true when
// the text then has the focus with the cursor where the click was.
bool clickPutsTheCursorThere(QWidget *from, QLineEdit *text);

} // namespace quelt_test
