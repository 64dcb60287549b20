#include "testsupport/userinput.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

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

void reachAndType(QWidget *before, QLineEdit *text, fieldReach_t how, QPoint at, const QString &keys,
                  int lefts)
{
    before->setFocus(Qt::OtherFocusReason);
    switch (how) {
    case fieldReach_t::clickFrom:
        clickAndType(text, keys, at);
        return;
    case fieldReach_t::selectAll:
    case fieldReach_t::emptied:
        clickAndType(text, QString(), text->rect().center());
        ASSERT_EQ(QApplication::focusWidget(), text);
        QTest::keyClick(text, Qt::Key_A, Qt::ControlModifier);
        if (how == fieldReach_t::emptied)
            QTest::keyClick(text, Qt::Key_Backspace);
        QTest::keyClicks(text, keys);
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
        clickAndType(text, keys, at);
        return;
    default:
        break;
    }
    QTest::keyClicks(text, keys);
}

} // namespace quelt_test
