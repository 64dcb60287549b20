#include "testsupport/userinput.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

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

bool clickPutsTheCursorThere(QWidget *from, QLineEdit *text)
{
    from->setFocus(Qt::OtherFocusReason);
    const QPoint middle = text->rect().center();
    QTest::mouseClick(text, Qt::LeftButton, Qt::NoModifier, middle);
    return QApplication::focusWidget() == text && text->cursorPosition() == text->cursorPositionAt(middle);
}

} // namespace quelt_test
