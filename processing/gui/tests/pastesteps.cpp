#include "processing/gui/tests/pastesteps.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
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

const char *describe(pasteWay_t how)
{
    switch (how) {
    case pasteWay_t::ctrlV:
        return "Ctrl+V";
    case pasteWay_t::contextMenu:
        return "context menu's Paste";
    }
    return "";
}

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

} // namespace corvel_test
