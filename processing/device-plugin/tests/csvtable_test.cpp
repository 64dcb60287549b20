// The check of every cell that the processing fuzz target and the runs over
// damaged recordings make of the outputs they read back.

#include "processing/device-plugin/testsupport/csvtable.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

TEST(csvTable, cellsAreShortPlainNumbersDatesOfTheReceiverYearsOrText)
{
    // The limit is 24 characters with the sign counted: 24 nines pass and 25 fail, while a minus
    // passes before 23 nines and fails before 24.
    const QByteArray longest(24, '9');
    // Both time columns are held to the same range, closed at its start and open at its end:
    // 315532800 is the first second of 1980 and passes, 4102444800 is the first of 2100 and fails.
    // Dates put the month first, so 04/21 passes and 13/01 does not. "1e308" is well within the
    // length limit, so its refusal shows that exponents are not allowed.
    const struct {
        const char *column;
        QByteArray cell;
        bool ok;
    } cases[] = {
        {"Lat", "", true},
        {"Lat", "-36.84846100", true},
        {"Sats Used", "16", true},
        {"Height", "-0.0000", true},
        {"Height", longest, true},
        {"Height", longest + "9", false},
        {"Height", "-" + QByteArray(23, '9'), true},
        {"Height", "-" + longest, false},
        {"Correction Age", "1" + QByteArray(308, '0') + ".0", false}, // 1e308
        {"SNR", "250000003761866554969172213760.0", false},           // 1e30 as a float
        {"Height", "1e308", false},
        {"Height", "+5.0", false},
        {"Height", "5.", false},
        {"Height", ".5", false},
        {"Height", "5 ", false},
        {"Height", "inf", false},
        {"Height", "-inf", false},
        {"Height", "NaN", false},
        {"Height", "Infinity", false},
        {"UTC Time", "03/09/2024 23:59:30.000", true},
        {"UTC Time", "01/01/1980 00:00:00.000", true},
        {"UTC Time", "12/31/2099 23:59:59.999", true},
        {"UTC Time", "04/21/2024 17:02:29.295", true},
        {"UTC Time", "12/31/1979 23:59:59.999", false},
        {"UTC Time", "01/01/2100 00:00:00.000", false},
        {"UTC Time", "01/01/3236 00:00:00.000", false},
        {"UTC Time", "13/01/2024 00:00:00.000", false},
        {"UTC Time", "03/09/2024 23:59:30", false},
        {"Unix Time", "1710028770.000", true},
        {"Unix Time", "315532800.000", true},
        {"Unix Time", "315532799.999", false},
        {"Unix Time", "4102444800.000", false},
        {"Unix Time", "0.000", false},
        {"UTM Zone", "60", true},
        {"Name", "EXT", true},
    };
    for (const auto &c : cases) {
        const QString fault = corvel_test::cellFault(c.column, c.cell);
        // An empty fault means that the cell was accepted. The message cuts the cell to 60
        // characters because one of the cases is 311 long.
        EXPECT_EQ(fault.isEmpty(), c.ok)
            << c.column << " " << c.cell.left(60).constData() << ": " << qPrintable(fault);
    }
}

// A file with such cells is refused by name of line and column; past twenty
// faults only their number is told.
TEST(csvTable, readingTellsTheCellsThatFail)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("run.csv"));
    QByteArray text = "Unix Time,UTC Time,Correction Age,\r\n"
                      "1710028770.000,03/09/2024 23:59:30.000,2.0,\r\n"
                      "1713718949.295,04/21/2024 17:02:29.295,1" +
                      QByteArray(308, '0') + ".0,\r\n";
    for (int i = 0; i < 30; ++i)
        text += "1710028771.000,03/09/2024 23:59:31.000,inf,\r\n";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(text), text.size());
    // Closed so that buffered text is in the file before it is read back.
    file.close();

    const corvel_test::csvTable_t table = corvel_test::readCsvTable(path);
    // Rows with a fault are still kept: 2 written singly and 30 from the loop.
    EXPECT_EQ(table.rows.size(), 32u);
    // 31 cells fail: 20 are told one by one and a last entry sums up the other 11. The check is
    // fatal because the lines below index the list up to 20.
    ASSERT_EQ(table.faults.size(), 21);
    EXPECT_TRUE(table.faults[0].startsWith(QStringLiteral("line 3, column \"Correction Age\": \"1000")))
        << qPrintable(table.faults[0]);
    EXPECT_EQ(table.faults[1],
              QStringLiteral("line 4, column \"Correction Age\": \"inf\" is no finite number"));
    EXPECT_EQ(table.faults[20], QStringLiteral("11 more cells like these"));
}

} // namespace
