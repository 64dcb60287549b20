#pragma once

#include <QPoint>
#include <QString>

#include <string>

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

// The field that Backtab from `text` reaches: the one a user comes from by
// Tab. Null when Backtab stays in `text`.
QWidget *fieldBefore(QLineEdit *text);

// How a user brings the cursor into a text field before typing.
enum class fieldReach_t {
    tab,         // Tab from the field before
    clickFrom,   // a click at the place given, from the field before
    selectAll,   // a click, then Ctrl+A
    emptied,     // a click, Ctrl+A and Backspace
    tabEmptied,  // Tab and Backspace
    endLeft,     // Tab, End and Left as often as given
    clickInside, // Tab, then a click at the place given into the field
};

// Names the way, for the traces of a table of cases.
const char *describe(fieldReach_t how);

// How a user puts a text into the field that has the focus.
enum class putIn_t {
    typed,       // key by key
    ctrlV,       // copied and pasted by Ctrl+V
    shiftInsert, // copied and pasted by Shift+Insert
    contextMenu, // copied, then a right click and the menu's Paste
};

// Names the way, for the traces of a table of cases.
const char *describe(putIn_t how);

// Puts `keys` into `text`, which has the focus, as `how` does; a paste
// leaves `keys` on the clipboard. The context menu opens at `at` (the
// field's centre when null).
void putIn(QLineEdit *text, putIn_t how, const QString &keys, QPoint at = QPoint());

// Moves the focus to `before`, brings the cursor into `text` as `how` does
// (a click at `at`; `lefts` presses of Left after End) and types `keys`, or
// puts them in as `put` does.
void reachAndType(QWidget *before, QLineEdit *text, fieldReach_t how, QPoint at, const QString &keys,
                  int lefts, putIn_t put = putIn_t::typed);

// The ways a user puts a number into a field of a form: typed or pasted,
// after Tab or after a click from another field.
struct numberEntryWay_t {
    fieldReach_t reach; // tab or clickFrom
    putIn_t put;
};
inline constexpr numberEntryWay_t NumberEntryWays[] = {
    {fieldReach_t::tab, putIn_t::typed},
    {fieldReach_t::clickFrom, putIn_t::typed},
    {fieldReach_t::tab, putIn_t::ctrlV},
    {fieldReach_t::clickFrom, putIn_t::contextMenu},
};

// Names the way, for the traces of a table of cases.
std::string describe(numberEntryWay_t how);

// Moves the focus to `before`, reaches `text` as `how` does (a click lands
// at `at`) and types or pastes `number` there. `text` may be a spin box's
// text field, whose box holds the focus and takes the keys.
void enterNumber(QWidget *before, QLineEdit *text, numberEntryWay_t how, QPoint at, const QString &number);

// The text of the refusal of a paste shown beside a field; empty when none
// is shown. Hides it.
QString takeShownRefusal();

} // namespace quelt_test
