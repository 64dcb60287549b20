/*
 * Drives Qt widgets the way a user would, with simulated clicks, keys and clipboard pastes, and
 * checks where the focus and cursor end up. reachAndType and enterNumber first give the focus to
 * another field, then come into the tested one by click or Tab, and leave the text itself to putIn
 * or to plain key clicks. What ties the steps together is application-wide state: the focus
 * widget, the active popup and the clipboard. The window should therefore be active (showActive)
 * before the other calls, and queued events are run between steps that depend on each other.
 */
#include "testsupport/userinput.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace quelt_test
{

namespace
{

// Chooses Paste in the context menu once it is up, from inside its own
// event loop (a spin box waits for the choice), with the keys a user would
// press. `seen` ends the look-out.
void choosePasteWhenShown(const std::shared_ptr<bool> &seen, int triesLeft)
{
    // The timer set in putIn and the direct call after the event share this flag, so whichever
    // meets the menu first makes the choice and the other does nothing.
    if (*seen)
        return;
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    if (!menu) {
        // With 100 tries 10 ms apart the look-out lasts about a second. With 0 it looks once and
        // leaves `seen` false, which putIn reports as a failure.
        if (triesLeft > 0)
            QTimer::singleShot(10, [=] { choosePasteWhenShown(seen, triesLeft - 1); });
        return;
    }
    *seen = true;
    for (QAction *action : menu->actions()) {
        // "&Paste", with its shortcut after a tab.
        if (action->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&')) ==
            QLatin1String("Paste")) {
            // Return triggers the menu's active action, so Paste has to be made active first.
            menu->setActiveAction(action);
            QTest::keyClick(menu, Qt::Key_Return);
            return;
        }
    }
    ADD_FAILURE() << "the context menu has no Paste";
    // A menu run in its own event loop holds up its caller until it closes, so it is closed even
    // when there is nothing to choose.
    menu->close();
}

} // namespace

bool showActive(QWidget &window)
{
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

// `form` must not have a layout yet. It becomes the parent of both fields, so `entry` is deleted
// with it unless it is destroyed earlier.
QLineEdit *placeAsTabOnlyEntry(QWidget &form, QWidget *entry)
{
    auto *layout = new QHBoxLayout(&form);
    auto *before = new QLineEdit(&form);
    // Parented after `before` was made, the entry follows it in the focus chain, which is what
    // lets Tab lead from one to the other.
    entry->setParent(&form);
    entry->setFocusPolicy(Qt::TabFocus);
    layout->addWidget(before);
    layout->addWidget(entry);
    return before;
}

void clickAndType(QWidget *widget, const QString &keys, QPoint at)
{
    // QPoint(0, 0) counts as null, so a click in the very corner cannot be asked for and lands in
    // the centre.
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at.isNull() ? widget->rect().center() : at);
    // A selection or focus that the click queued comes first, as between a
    // user's click and keys.
    QCoreApplication::processEvents();
    // The focus is looked up only now because the click may have moved it, or left it where it
    // was. Empty `keys` make the call a plain click, as reachAndType uses it.
    if (QWidget *focus = QApplication::focusWidget())
        QTest::keyClicks(focus, keys);
}

QPoint cursorPoint(QLineEdit *text, int position)
{
    const int y = text->height() / 2;
    int first = -1;
    int last = -1;
    // Tries each pixel column, since the width of a character depends on the font.
    for (int x = 0; x < text->width(); ++x) {
        if (text->cursorPositionAt(QPoint(x, y)) == position) {
            if (first < 0)
                first = x;
            last = x;
        }
    }
    // If columns 12 to 19 give the position, the result is x = (12 + 19) / 2 = 15. Check for the
    // null point before passing it on: clickAndType and putIn would take it for the centre.
    return first < 0 ? QPoint() : QPoint((first + last) / 2, y);
}

// For a text that ends left of the middle the click maps to the end of the text, where selecting
// everything would also put the cursor, so a longer text makes the stricter check.
bool clickPutsTheCursorThere(QWidget *from, QLineEdit *text)
{
    from->setFocus(Qt::OtherFocusReason);
    const QPoint middle = text->rect().center();
    QTest::mouseClick(text, Qt::LeftButton, Qt::NoModifier, middle);
    return QApplication::focusWidget() == text && text->cursorPosition() == text->cursorPositionAt(middle);
}

// Moves the focus for real and leaves it on the field found. The result is also null when nothing
// has the focus after Backtab.
QWidget *fieldBefore(QLineEdit *text)
{
    text->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(text, Qt::Key_Backtab);
    QWidget *before = QApplication::focusWidget();
    return before == text ? nullptr : before;
}

const char *describe(fieldReach_t how)
{
    // Without a default label compilers can warn about an enumerator that has no name here; the
    // empty string is for values outside the enumeration.
    switch (how) {
    case fieldReach_t::tab:
        return "Tab";
    case fieldReach_t::clickFrom:
        return "click from another field";
    case fieldReach_t::selectAll:
        return "selected";
    case fieldReach_t::emptied:
        return "emptied";
    case fieldReach_t::tabEmptied:
        return "Tab, Backspace";
    case fieldReach_t::endLeft:
        return "End, Left";
    case fieldReach_t::clickInside:
        return "second click";
    }
    return "";
}

const char *describe(putIn_t how)
{
    switch (how) {
    case putIn_t::typed:
        return "typed";
    case putIn_t::ctrlV:
        return "pasted by Ctrl+V";
    case putIn_t::shiftInsert:
        return "pasted by Shift+Insert";
    case putIn_t::contextMenu:
        return "pasted by the context menu";
    }
    return "";
}

void putIn(QLineEdit *text, putIn_t how, const QString &keys, QPoint at)
{
    // Typing leaves the clipboard alone and returns without running queued events, unlike the
    // pastes below.
    if (how == putIn_t::typed) {
        QTest::keyClicks(text, keys);
        return;
    }
    QGuiApplication::clipboard()->setText(keys);
    switch (how) {
    case putIn_t::ctrlV:
        QTest::keyClick(text, Qt::Key_V, Qt::ControlModifier);
        break;
    case putIn_t::shiftInsert:
        QTest::keyClick(text, Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case putIn_t::contextMenu: {
        // The right click, then the context menu that the window system
        // asks for with it (a simulated click alone brings up none).
        const QPoint point = at.isNull() ? text->rect().center() : at;
        QTest::mouseClick(text, Qt::RightButton, Qt::NoModifier, point);
        // What the click queued (the selection of a field clicked into from
        // another) comes before the choice, as while the user reaches for
        // Paste.
        QCoreApplication::processEvents();
        auto seen = std::make_shared<bool>(false);
        // Queued before the event is sent: a widget that waits for the choice inside sendEvent
        // would otherwise block with nobody to choose. The lambda holds its own share of the flag,
        // so a late timer still finds it after this function has returned.
        QTimer::singleShot(0, [=] { choosePasteWhenShown(seen, 100); });
        QContextMenuEvent request(QContextMenuEvent::Mouse, point, text->mapToGlobal(point));
        QApplication::sendEvent(text, &request);
        // A line edit pops its menu up without waiting for the choice.
        if (!*seen)
            choosePasteWhenShown(seen, 0);
        // Setting the flag after this check stops a timer with tries left from choosing in a menu
        // that a later step opens.
        if (!*seen)
            ADD_FAILURE() << "no context menu came up";
        *seen = true;
        // The window has the focus again once the menu is gone, as on a
        // desktop; the offscreen platform leaves no window active.
        QCoreApplication::processEvents();
        QWidget *window = text->window();
        if (!window->isActiveWindow()) {
            window->activateWindow();
            if (!QTest::qWaitForWindowActive(window))
                ADD_FAILURE() << "the window did not become active again";
        }
        break;
    }
    default:
        break;
    }
    // Lets whatever the paste queued take effect before the caller reads the field.
    QCoreApplication::processEvents();
}

// The click ways finish inside the first switch; the others start with Tab and finish below it. A
// failed ASSERT leaves only this function, so the calling test goes on unless it checks for fatal
// failures.
void reachAndType(QWidget *before, QLineEdit *text, fieldReach_t how, QPoint at, const QString &keys,
                  int lefts, putIn_t put)
{
    before->setFocus(Qt::OtherFocusReason);
    switch (how) {
    case fieldReach_t::clickFrom:
        if (put == putIn_t::contextMenu) {
            // The right click itself comes from the other field.
            putIn(text, put, keys, at);
            return;
        }
        clickAndType(text, QString(), at);
        ASSERT_EQ(QApplication::focusWidget(), text);
        putIn(text, put, keys);
        return;
    case fieldReach_t::selectAll:
    case fieldReach_t::emptied:
        clickAndType(text, QString(), text->rect().center());
        ASSERT_EQ(QApplication::focusWidget(), text);
        QTest::keyClick(text, Qt::Key_A, Qt::ControlModifier);
        if (how == fieldReach_t::emptied)
            QTest::keyClick(text, Qt::Key_Backspace);
        putIn(text, put, keys);
        return;
    default:
        break;
    }
    QTest::keyClick(before, Qt::Key_Tab);
    QCoreApplication::processEvents();
    // The focus must be on `text` itself. The inner line edit of a spin box does not pass here;
    // enterNumber is the one that accepts it.
    ASSERT_EQ(QApplication::focusWidget(), text);
    switch (how) {
    case fieldReach_t::tabEmptied:
        QTest::keyClick(text, Qt::Key_Backspace);
        break;
    // With "1234" and `lefts` 2 the cursor ends between 2 and 3.
    case fieldReach_t::endLeft:
        QTest::keyClick(text, Qt::Key_End);
        for (int i = 0; i < lefts; ++i)
            QTest::keyClick(text, Qt::Key_Left);
        break;
    case fieldReach_t::clickInside:
        clickAndType(text, QString(), at);
        putIn(text, put, keys, at);
        return;
    // Plain Tab needs no further key: a QLineEdit selects its content when Tab brings the focus,
    // so the text put in replaces it.
    default:
        break;
    }
    putIn(text, put, keys);
}

// {tab, ctrlV} reads "pasted by Ctrl+V after Tab".
std::string describe(numberEntryWay_t how)
{
    return std::string(describe(how.put)) + " after " + describe(how.reach);
}

// Any reach other than clickFrom is treated as Tab.
void enterNumber(QWidget *before, QLineEdit *text, numberEntryWay_t how, QPoint at, const QString &number)
{
    before->setFocus(Qt::OtherFocusReason);
    if (how.reach == fieldReach_t::clickFrom) {
        const bool typed = how.put == putIn_t::typed;
        // Typed keys go to whatever the click focused, while a paste is sent to `text` itself,
        // with a context menu opening at its centre and not at `at`.
        clickAndType(text, typed ? number : QString(), at);
        if (!typed)
            putIn(text, how.put, number);
        return;
    }
    QTest::keyClick(before, Qt::Key_Tab);
    QCoreApplication::processEvents();
    QWidget *focus = QApplication::focusWidget();
    // A spin box keeps the focus itself and its line edit is a child of it, hence the ancestor
    // test.
    ASSERT_TRUE(focus == text || (focus && focus->isAncestorOf(text)));
    if (how.put == putIn_t::typed)
        QTest::keyClicks(focus, number);
    else
        putIn(text, how.put, number);
}

QString takeShownRefusal()
{
    QString shown;
    // If several such labels are visible, all are hidden and the text of the last one met is
    // returned. Hiding them keeps a later call from reporting the same refusal again.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        auto *note = qobject_cast<QLabel *>(window);
        if (note && note->objectName() == QLatin1String("pasteRefusal") && note->isVisible()) {
            shown = note->text();
            note->hide();
        }
    }
    return shown;
}

} // namespace quelt_test
