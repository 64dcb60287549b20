/*
 * Answers a blocking message box by polling from timers that run inside the box's own event loop,
 * and finds or closes the boxes over a window. The answer has to be arranged before the call that
 * opens the box, since that call returns only once the box closes.
 */
#include "processing/gui/tests/messageboxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QTimer>

namespace corvel_test
{

namespace
{

void answerWhenShown(answer_t answer, QString *text, const std::function<void(QMessageBox *)> &seen,
                     int triesLeft)
{
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!box) {
        // The box may not be up yet; look again shortly.
        if (triesLeft > 0)
            QTimer::singleShot(10, [=] { answerWhenShown(answer, text, seen, triesLeft - 1); });
        return;
    }
    if (text)
        *text = box->text();
    if (seen)
        seen(box);
    switch (answer) {
    case answer_t::yes:
        box->button(QMessageBox::Yes)->click();
        break;
    case answer_t::no:
        box->button(QMessageBox::No)->click();
        break;
    case answer_t::escape:
        QTest::keyClick(box, Qt::Key_Escape);
        break;
    }
}

} // namespace

void answerNextMessageBox(answer_t answer, QString *text, std::function<void(QMessageBox *)> seen)
{
    // 500 retries 10 ms apart give the box about five seconds to appear; after that the polling
    // stops silently and *text stays unwritten.
    QTimer::singleShot(0, [=] { answerWhenShown(answer, text, seen, 500); });
}

QList<QMessageBox *> messageBoxes(QWidget *window, const QString &title)
{
    QApplication::processEvents();
    QList<QMessageBox *> boxes;
    for (QMessageBox *box : window->findChildren<QMessageBox *>())
        if (box->isVisible() && box->windowTitle() == title)
            boxes.append(box);
    return boxes;
}

void closeMessageBoxes(QWidget *window)
{
    for (QMessageBox *box : window->findChildren<QMessageBox *>())
        box->close();
    // Closing may only post a box's deletion; sending those events here carries it out before
    // returning.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace corvel_test
