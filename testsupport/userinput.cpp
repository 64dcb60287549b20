#include "testsupport/userinput.h"

#include <QApplication>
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

void clickAndType(QWidget *widget, const QString &keys, QPoint at)
{
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at.isNull() ? widget->rect().center() : at);
    // A selection or focus that the click queued comes first, as between a
    // user's click and keys.
    QCoreApplication::processEvents();
    if (QWidget *focus = QApplication::focusWidget())
        QTest::keyClicks(focus, keys);
}

} // namespace quelt_test
