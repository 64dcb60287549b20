/*
 * Checks the window that holds the graph pages: its size and place on the screen, and the question
 * it asks on closing. Sizes come from the screenFit helper, which is tested with fixed numbers and
 * also through real windows on the current screen. Closing is driven by both close() and Escape,
 * with the message box answer arranged beforehand.
 */
#include "monitor-gui/frame/screenfit.h"
#include "processing/app/dlggraphs.h"
#include "processing/app/tests/testhelpers.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

#include <QScreen>

#include <gtest/gtest.h>

using corvel::dlgGraphs_t;

TEST(graphsWindowTest, ShowsItsWidgetAsTheCurrentPage)
{
    auto *widget = new QLabel(QStringLiteral("graphs"));
    dlgGraphs_t window(widget);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Graphs"));
    EXPECT_FALSE(window.isModal());
    namespace screenFit = quelt_common_qt_gui::screenFit;
    // The expected size is computed with the helper for the current screen, since a fixed 1250 by
    // 935 would fail on a smaller one.
    EXPECT_EQ(window.size(),
              screenFit::fitted(QRect(window.pos(), QSize(1250, 935)), screenFit::frameAllowance(window),
                                window.screen()->availableGeometry())
                  .size());
    auto *stack = window.findChild<QStackedWidget *>(QStringLiteral("pageStack"));
    ASSERT_NE(stack, nullptr);
    EXPECT_EQ(stack->currentWidget(), widget);
    EXPECT_TRUE(window.isAncestorOf(widget));
}

// 1250 by 935 where it fits; a 1600 by 1000 screen at 1.75 times scaling
// offers about 914 by 571 and the window shrinks to stay on it.
TEST(graphsWindowTest, KeepsItsSizeWhereItFitsElseFitsTheScreen)
{
    // The frame allowance of 16 by 48 comes off the available area before the size is limited. 914
    // by 571 leaves 898 by 523, and 1266 by 983 leaves exactly 1250 by 935, the smallest area that
    // needs no shrinking. Width and height are limited separately: a height of 700 gives 652 while
    // the width stays 1250.
    const struct {
        QRect available;
        QSize expected;
    } cases[] = {
        {QRect(0, 0, 1920, 1040), QSize(1250, 935)},
        {QRect(0, 0, 1266, 983), QSize(1250, 935)},
        {QRect(0, 0, 914, 571), QSize(898, 523)},
        {QRect(100, 50, 1920, 700), QSize(1250, 652)},
    };
    for (const auto &c : cases)
        EXPECT_EQ(quelt_common_qt_gui::screenFit::fitted(QRect(c.available.topLeft(), QSize(1250, 935)),
                                                         QSize(16, 48), c.available)
                      .size(),
                  c.expected)
            << c.available.width() << "x" << c.available.height();
}

// Wherever the window stands when it is shown (a window manager put the
// 1250 by 935 window at y = 80 on a screen 1000 pixels high), it opens within
// the screen's available area, its frame included.
TEST(graphsWindowTest, OpensWithinTheScreenWhereverItWasPut)
{
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    // One place near the top left, one that pushes the window past the bottom right corner, and
    // one that starts above and left of the screen.
    const QPoint places[] = {
        available.topLeft() + QPoint(175, 80),
        available.bottomRight() - QPoint(100, 100),
        available.topLeft() - QPoint(500, 300),
    };
    for (const QPoint &place : places) {
        dlgGraphs_t window(new QWidget);
        window.move(place);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        const QRect frame = window.frameGeometry();
        EXPECT_TRUE(available.contains(frame))
            << "put at " << place.x() << "," << place.y() << ": " << frame.x() << "," << frame.y() << " "
            << frame.width() << "x" << frame.height() << " on " << available.width() << "x"
            << available.height();
    }
}

TEST(graphsWindowTest, ClosingAsksAndEndsTheSessionOnlyOnYes)
{
    const struct {
        const char *how;
        QMessageBox::StandardButton answer;
        bool escape;
    } cases[] = {
        {"close, No", QMessageBox::No, false},
        {"close, Yes", QMessageBox::Yes, false},
        {"Escape, No", QMessageBox::No, true},
        {"Escape, Yes", QMessageBox::Yes, true},
    };
    for (const auto &c : cases) {
        // QPointer turns null if the window is deleted, which is how the check at the end notices
        // a window that disposed of itself.
        QPointer<dlgGraphs_t> window = new dlgGraphs_t(new QWidget);
        QSignalSpy finished(window.data(), &QDialog::finished);
        window->show();
        QString text;
        QString title;
        // Must come before the close or key press, because the question appears during that call.
        corvel_test::answerNextMessageBox(c.answer, &text, &title);
        if (c.escape)
            QTest::keyClick(window.data(), Qt::Key_Escape);
        else
            window->close();

        EXPECT_EQ(title, QStringLiteral("Closing")) << c.how;
        EXPECT_EQ(text, QStringLiteral(
                            "Closing this window will close the active session.  Do you want to continue?"))
            << c.how;
        const bool yes = c.answer == QMessageBox::Yes;
        ASSERT_EQ(finished.count(), yes ? 1 : 0) << c.how;
        if (yes) {
            EXPECT_EQ(finished.first().first().toInt(), 1) << c.how;
        }
        EXPECT_EQ(window->isVisible(), !yes) << c.how;
        // Disposing of the window is left to the session that owns it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_FALSE(window.isNull()) << c.how;
        delete window.data();
    }
}
