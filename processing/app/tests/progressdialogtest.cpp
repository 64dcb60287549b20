#include "processing/app/processingprogressdialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using corvel::processingProgressDialog_t;

TEST(progressDialogTest, ShowsThePercentageCutOnTheBarAndWithTwoDecimals)
{
    processingProgressDialog_t dialog;
    auto* bar = dialog.findChild<QProgressBar*>(QStringLiteral("progressBar"));
    auto* label = dialog.findChild<QLabel*>(QStringLiteral("percentLabel"));
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(dialog.isModal());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Processing Data"));

    const struct {
        double percent;
        int bar;
        const char* label;
    } cases[] = {
        {0, 0, "0.00%"}, {12.345, 12, "12.35%"}, {99.999, 99, "100.00%"}, {100, 100, "100.00%"},
    };
    for (const auto& c : cases) {
        dialog.setPercentDone(c.percent);
        EXPECT_EQ(bar->value(), c.bar) << c.percent;
        EXPECT_EQ(label->text(), QString::fromLatin1(c.label)) << c.percent;
    }
}

TEST(progressDialogTest, OnlyTheCancelButtonCancels)
{
    processingProgressDialog_t dialog;
    QSignalSpy cancelled(&dialog, &processingProgressDialog_t::processingCancelled);
    dialog.show();
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(cancelled.count(), 0);

    dialog.show();
    auto* buttons = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    ASSERT_NE(buttons, nullptr);
    buttons->button(QDialogButtonBox::Cancel)->click();
    EXPECT_EQ(cancelled.count(), 1);
    EXPECT_FALSE(dialog.isVisible());
}
