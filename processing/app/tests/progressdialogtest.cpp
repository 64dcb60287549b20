/*
 * Checks the progress dialog's display and the ways of leaving it. One test feeds percentages and
 * reads the child widgets back; the other two count processingCancelled signals to tell a cancel
 * by the user from a plain hide. Each dialog is driven directly, without a processing run behind
 * it.
 */
#include "processing/app/processingprogressdialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using corvel::processingProgressDialog_t;

TEST(progressDialogTest, ShowsThePercentageCutOnTheBarAndWithTwoDecimals)
{
    processingProgressDialog_t dialog;
    auto *bar = dialog.findChild<QProgressBar *>(QStringLiteral("progressBar"));
    auto *label = dialog.findChild<QLabel *>(QStringLiteral("percentLabel"));
    // findChild() gives null when no child has that object name, and ASSERT ends the test before
    // the pointers are used.
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(label, nullptr);
    // Not modal: the main window stays closable while a run reads.
    EXPECT_FALSE(dialog.isModal());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Processing Data"));

    const struct {
        double percent;
        int bar;
        const char *label;
    } cases[] = {
        {0, 0, "0.00%"},
        {12.345, 12, "12.35%"},
        {99.999, 99, "100.00%"},
        {100, 100, "100.00%"},
    };
    // Bar and label may disagree near a whole number: 99.999 is cut to 99 on the bar but rounded
    // to "100.00%" in the label.
    for (const auto &c : cases) {
        dialog.setPercentDone(c.percent);
        EXPECT_EQ(bar->value(), c.bar) << c.percent;
        EXPECT_EQ(label->text(), QString::fromLatin1(c.label)) << c.percent;
    }
}

// Escape, the window's close button and Cancel all cancel: the dialog never
// just hides while the run goes on.
TEST(progressDialogTest, EscapeCloseAndCancelAllCancel)
{
    const struct {
        const char *how;
        std::function<void(processingProgressDialog_t &)> act;
    } cases[] = {
        {"Escape", [](processingProgressDialog_t &dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); }},
        {"close", [](processingProgressDialog_t &dialog) { dialog.close(); }},
        {"Cancel",
         [](processingProgressDialog_t &dialog) {
             dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))
                 ->button(QDialogButtonBox::Cancel)
                 ->click();
         }},
    };
    for (const auto &c : cases) {
        // A new dialog and spy for each case keep the signal count from carrying over.
        processingProgressDialog_t dialog;
        QSignalSpy cancelled(&dialog, &processingProgressDialog_t::processingCancelled);
        dialog.show();
        c.act(dialog);
        // Exactly one signal is expected, so a route that both rejects and closes must not report
        // twice.
        EXPECT_EQ(cancelled.count(), 1) << c.how;
        EXPECT_FALSE(dialog.isVisible()) << c.how;
    }
}

// The session hides the dialog when the run ends: that is no cancel.
TEST(progressDialogTest, HidingDoesNotCancel)
{
    processingProgressDialog_t dialog;
    QSignalSpy cancelled(&dialog, &processingProgressDialog_t::processingCancelled);
    dialog.show();
    dialog.hide();
    EXPECT_EQ(cancelled.count(), 0);
}
