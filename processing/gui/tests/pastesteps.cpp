#include "processing/gui/tests/pastesteps.h"

#include "testsupport/userinput.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace corvel_test
{

namespace
{

// Chooses Paste in the context menu once it is up, from inside its own
// event loop, with the keys a user would press. `seen` ends the look-out.
void choosePasteWhenShown(const std::shared_ptr<bool> &seen, int triesLeft)
{
    if (*seen)
        return;
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    if (!menu) {
        if (triesLeft > 0)
            QTimer::singleShot(10, [=] { choosePasteWhenShown(seen, triesLeft - 1); });
        return;
    }
    *seen = true;
    for (QAction *action : menu->actions()) {
        // "&Paste", with its shortcut after a tab.
        if (action->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&')) ==
            QLatin1String("Paste")) {
            menu->setActiveAction(action);
            QTest::keyClick(menu, Qt::Key_Return);
            return;
        }
    }
    ADD_FAILURE() << "the context menu has no Paste";
    menu->close();
}

} // namespace

void paste(QWidget *field, pasteWay_t how, const QString &text)
{
    QApplication::clipboard()->setText(text);
    switch (how) {
    case pasteWay_t::ctrlV:
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : field, Qt::Key_V,
                        Qt::ControlModifier);
        break;
    case pasteWay_t::contextMenu: {
        // The right click, then the context menu that the window system
        // asks for with it (a simulated click alone brings up none).
        const QPoint at = field->rect().center();
        auto seen = std::make_shared<bool>(false);
        QTimer::singleShot(0, [=] { choosePasteWhenShown(seen, 100); });
        QTest::mouseClick(field, Qt::RightButton, Qt::NoModifier, at);
        QContextMenuEvent request(QContextMenuEvent::Mouse, at, field->mapToGlobal(at));
        QApplication::sendEvent(field, &request);
        // A line edit pops its menu up without waiting for the choice.
        if (!*seen)
            choosePasteWhenShown(seen, 0);
        if (!*seen)
            ADD_FAILURE() << "no context menu came up";
        *seen = true;
        // The window has the focus again once the menu is gone, as on a
        // desktop; the offscreen platform leaves no window active.
        QCoreApplication::processEvents();
        QWidget *window = field->window();
        if (!window->isActiveWindow()) {
            window->activateWindow();
            if (!QTest::qWaitForWindowActive(window))
                ADD_FAILURE() << "the window did not become active again";
        }
        break;
    }
    }
    QCoreApplication::processEvents();
}

const char *describe(numberEntryWay_t how)
{
    switch (how) {
    case numberEntryWay_t::tab:
        return "typed after Tab";
    case numberEntryWay_t::clickFrom:
        return "typed after a click from another field";
    case numberEntryWay_t::tabCtrlV:
        return "Tab, Ctrl+V";
    case numberEntryWay_t::clickContextMenu:
        return "a click from another field, the context menu's Paste";
    }
    return "";
}

bool byClick(numberEntryWay_t how)
{
    return how == numberEntryWay_t::clickFrom || how == numberEntryWay_t::clickContextMenu;
}

void enterNumber(QWidget *before, QLineEdit *text, numberEntryWay_t how, QPoint at, const QString &number)
{
    before->setFocus(Qt::OtherFocusReason);
    if (byClick(how)) {
        const bool typed = how == numberEntryWay_t::clickFrom;
        quelt_test::clickAndType(text, typed ? number : QString(), at);
        if (!typed)
            paste(text, pasteWay_t::contextMenu, number);
        return;
    }
    QTest::keyClick(before, Qt::Key_Tab);
    QCoreApplication::processEvents();
    // A spin box, not its text, holds the focus of its text.
    QWidget *focus = QApplication::focusWidget();
    if (how == numberEntryWay_t::tab && focus)
        QTest::keyClicks(focus, number);
    else
        paste(text, pasteWay_t::ctrlV, number);
}

} // namespace corvel_test
