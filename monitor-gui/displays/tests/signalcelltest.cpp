/*
 * Checks a cell that shows two signal levels as progress bars. The tests reach the bars by object
 * name through bar(), feed updateSignals(), and read back value, text and hidden state. A level
 * outside 0 to 64 leaves its bar's value alone, while exactly -2 for L2 also hides that bar, and
 * no tested update brings it back.
 */
#include "testsupport/qstringprinter.h"

#include "monitor-gui/displays/satellites/signalcell.h"

#include <QLayout>
#include <QProgressBar>

#include <gtest/gtest.h>

#include <limits>

using namespace quelt_common_qt_gui;

namespace
{

// Null if the cell has no bar of that name.
QProgressBar *bar(const signalCell_t &cell, const char *name)
{
    return cell.findChild<QProgressBar *>(QString::fromLatin1(name));
}

TEST(SignalCell, IsAThinCellOfTwoBars)
{
    signalCell_t cell;
    EXPECT_EQ(cell.objectName(), QStringLiteral("signalCell"));
    EXPECT_EQ(cell.parentWidget(), nullptr);
    EXPECT_EQ(cell.size(), QSize(250, 30));
    EXPECT_EQ(cell.minimumHeight(), 30);
    EXPECT_EQ(cell.maximumHeight(), 30);
    EXPECT_EQ(cell.sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    EXPECT_EQ(cell.sizePolicy().horizontalPolicy(), QSizePolicy::Preferred);
    ASSERT_NE(cell.layout(), nullptr);
    EXPECT_EQ(cell.layout()->contentsMargins(), QMargins(0, 2, 0, 2));
    EXPECT_EQ(cell.layout()->spacing(), 0);

    for (const char *name : {"l1Signal", "l2Signal"}) {
        SCOPED_TRACE(name);
        QProgressBar *signal = bar(cell, name);
        ASSERT_NE(signal, nullptr);
        EXPECT_EQ(signal->minimum(), 0);
        EXPECT_EQ(signal->maximum(), 64);
        EXPECT_EQ(signal->value(), 0);
        EXPECT_EQ(signal->format(), QStringLiteral("%v"));
        EXPECT_EQ(signal->alignment(), Qt::AlignCenter);
        EXPECT_TRUE(signal->isTextVisible());
        EXPECT_TRUE(signal->styleSheet().contains(QStringLiteral("#0097a9")));
    }
    // L1 above L2.
    EXPECT_EQ(cell.layout()->indexOf(bar(cell, "l1Signal")), 0);
    EXPECT_EQ(cell.layout()->indexOf(bar(cell, "l2Signal")), 1);
}

TEST(SignalCell, LevelsUpdateTheirBarsAndMinusTwoHidesL2)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct caseRow_t {
        const char *what;
        double l1;
        double l2;
        int l1Shown;
        int l2Shown;
        bool l2Hidden;
    };
    // One cell through all rows, starting from L1 10 and L2 20.
    const caseRow_t cases[] = {
        {"truncated; -2 hides L2", 45.7, -2, 45, 20, true},
        {"negative L1 keeps it; hidden L2 still updates", -1, 30, 45, 30, true},
        {"zero is a level; -1 keeps L2", 0, -1, 0, 30, true},
        {"above the range keeps the bars", 70, 64.9, 0, 64, true},
        {"not a number keeps the bars", nan, nan, 0, 64, true},
        {"huge values keep the bars", 1e300, -1e300, 0, 64, true},
    };
    signalCell_t cell;
    cell.updateSignals(10, 20);
    EXPECT_EQ(bar(cell, "l1Signal")->value(), 10);
    EXPECT_EQ(bar(cell, "l2Signal")->value(), 20);
    EXPECT_FALSE(bar(cell, "l2Signal")->isHidden());
    for (const caseRow_t &row : cases) {
        SCOPED_TRACE(row.what);
        cell.updateSignals(row.l1, row.l2);
        EXPECT_EQ(bar(cell, "l1Signal")->value(), row.l1Shown);
        EXPECT_EQ(bar(cell, "l1Signal")->text(), QString::number(row.l1Shown));
        EXPECT_EQ(bar(cell, "l2Signal")->value(), row.l2Shown);
        // isHidden() and not isVisible(), as the cell is never shown and its bars would count as
        // invisible either way.
        EXPECT_EQ(bar(cell, "l2Signal")->isHidden(), row.l2Hidden);
        EXPECT_FALSE(bar(cell, "l1Signal")->isHidden());
    }
}

TEST(SignalCell, OnlyExactlyMinusTwoHidesL2)
{
    // -2.5 cut to a whole number would be -2, so the comparison has to be made before the fraction
    // is dropped.
    for (double l2 : {-1.0, -2.5, -1.9999, -3.0}) {
        // A new cell per value, since a hidden bar would stay hidden in later rounds.
        signalCell_t cell;
        cell.updateSignals(5, l2);
        EXPECT_FALSE(bar(cell, "l2Signal")->isHidden()) << l2;
        EXPECT_EQ(bar(cell, "l2Signal")->value(), 0) << l2;
    }
}

} // namespace
