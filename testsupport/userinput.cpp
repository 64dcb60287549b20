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
#include <QWidget>

#include <gtest/gtest.h>

#include <clocale>

namespace quelt_test
{

bool showActive(QWidget &window)
{
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

QLineEdit *placeAsTabOnlyEntry(QWidget &form, QWidget *entry)
{
    auto *layout = new QHBoxLayout(&form);
    auto *before = new QLineEdit(&form);
    entry->setParent(&form);
    entry->setFocusPolicy(Qt::TabFocus);
    layout->addWidget(before);
    layout->addWidget(entry);
    return before;
}

void clickAndType(QWidget *widget, const QString &keys, QPoint at)
{
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at.isNull() ? widget->rect().center() : at);
    // A selection or focus that the click queued comes first, as between a
    // user's click and keys.
    QCoreApplication::processEvents();
    if (QWidget *focus = QApplication::focusWidget())
        QTest::keyClicks(focus, keys);
}

QPoint cursorPoint(QLineEdit *text, int position)
{
    const int y = text->height() / 2;
    int first = -1;
    int last = -1;
    for (int x = 0; x < text->width(); ++x) {
        if (text->cursorPositionAt(QPoint(x, y)) == position) {
            if (first < 0)
                first = x;
            last = x;
        }
    }
    return first < 0 ? QPoint() : QPoint((first + last) / 2, y);
}

bool clickPutsTheCursorThere(QWidget *from, QLineEdit *text)
{
    from->setFocus(Qt::OtherFocusReason);
    const QPoint middle = text->rect().center();
    QTest::mouseClick(text, Qt::LeftButton, Qt::NoModifier, middle);
    return QApplication::focusWidget() == text && text->cursorPosition() == text->cursorPositionAt(middle);
}

QWidget *fieldBefore(QLineEdit *text)
{
    text->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(text, Qt::Key_Backtab);
    QWidget *before = QApplication::focusWidget();
    return before == text ? nullptr : before;
}

const char *describe(fieldReach_t how)
{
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
        // The right click, then the menu that the window system asks for.
        const QPoint point = at.isNull() ? text->rect().center() : at;
        QTest::mouseClick(text, Qt::RightButton, Qt::NoModifier, point);
        QCoreApplication::processEvents();
        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, point, text->mapToGlobal(point));
        QCoreApplication::sendEvent(text, &menuEvent);
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr) << "no context menu";
        QAction *paste = nullptr;
        for (QAction *action : menu->actions()) {
            if (action->text().startsWith(QLatin1String("&Paste")))
                paste = action;
        }
        ASSERT_NE(paste, nullptr) << "no Paste in the context menu";
        ASSERT_TRUE(paste->isEnabled());
        menu->close();
        paste->trigger();
        // The window the menu came from is active again, with the focus in
        // the field, as a window manager makes it; the offscreen platform
        // leaves no window active after a popup.
        QCoreApplication::processEvents();
        if (!text->window()->isActiveWindow()) {
            text->window()->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(text->window()));
        }
        EXPECT_EQ(QApplication::focusWidget(), text);
        break;
    }
    default:
        break;
    }
    QCoreApplication::processEvents();
}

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
    ASSERT_EQ(QApplication::focusWidget(), text);
    switch (how) {
    case fieldReach_t::tabEmptied:
        QTest::keyClick(text, Qt::Key_Backspace);
        break;
    case fieldReach_t::endLeft:
        QTest::keyClick(text, Qt::Key_End);
        for (int i = 0; i < lefts; ++i)
            QTest::keyClick(text, Qt::Key_Left);
        break;
    case fieldReach_t::clickInside:
        clickAndType(text, QString(), at);
        putIn(text, put, keys, at);
        return;
    default:
        break;
    }
    putIn(text, put, keys);
}

QString takeShownRefusal()
{
    QString shown;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        auto *note = qobject_cast<QLabel *>(window);
        if (note && note->objectName() == QLatin1String("pasteRefusal") && note->isVisible()) {
            shown = note->text();
            note->hide();
        }
    }
    return shown;
}

const char *const UserLocales[2] = {"C", "de_DE.UTF-8"};

userLocale_t::userLocale_t(const char *name) : m_oldDefault(QLocale())
{
    if (const char *old = std::setlocale(LC_ALL, nullptr))
        m_oldC = old;
    QLocale::setDefault(QLocale(QString::fromLatin1(name)));
    std::setlocale(LC_ALL, name);
    std::setlocale(LC_NUMERIC, "C");
}

userLocale_t::~userLocale_t()
{
    QLocale::setDefault(m_oldDefault);
    std::setlocale(LC_ALL, m_oldC.c_str());
}

} // namespace quelt_test
