#pragma once

#include <QPoint>
#include <QString>

class QWidget;

namespace quelt_test
{

// Shows the window and waits until it is the active one, so that focus
// moves and keys reach its widgets as on a user's screen. False when it did
// not become active.
bool showActive(QWidget &window);

// A user's click into `widget` at `at` (its centre when null), which moves
// the focus by the focus policies as a real click does, then `keys` typed
// into whatever has the focus afterwards.
void clickAndType(QWidget *widget, const QString &keys, QPoint at = QPoint());

} // namespace quelt_test
