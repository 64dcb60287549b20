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

} // namespace quelt_test
