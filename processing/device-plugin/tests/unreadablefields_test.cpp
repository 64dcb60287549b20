// A whole processing run over NMEA lines whose positions, times of day and
// dates no receiver can mean: the placeholders that receivers write without a
// fix, a longitude without its leading zero, a 25th hour, month 13. Such a
// field reads as missing: the sentence gives no value of it, a GGA without a
// time no epoch, a ZDA without a date no day.

#include "decoding/framework/tests/nmeatestutil.h"
#include "processing/app/datathread.h"
#include "processing/core/outputtypes.h"
#include "processing/device-plugin/testsupport/csvtable.h"
#include "testsupport/messagelog.h"
#include "tools/headless-run/headlessrun.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <iterator>
#include <map>
#include <string>

#include <gtest/gtest.h>

namespace corvel
{
namespace
{

// 2002-07-04 00:00:00 UTC.
constexpr double midnight20020704 = 1025740800;

std::string gga(const char *time, const char *position)
{
    return quelt_test::withChecksum(std::string("$GPGGA,") + time + "," + position +
                                    ",1,08,0.9,73.2,M,0.0,M,,");
}

std::string zda(const char *time, const char *date)
{
    return quelt_test::withChecksum(std::string("$GPZDA,") + time + "," + date + ",00,00");
}

std::string ggaWith(const char *time, const char *hdop, const char *altitude, const char *separation)
{
    return quelt_test::withChecksum(std::string("$GNGGA,") + time + ",3650.90766,S,17445.80016,E,1,08," +
                                    hdop + "," + altitude + ",M," + separation + ",M,,");
}

// Writes the lines as a recording in the folder; empty when it cannot.
QString writeRecording(const QTemporaryDir &dir, const char *name, const std::string &text)
{
    const QString path = dir.filePath(QString::fromLatin1(name));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(text.data(), qint64(text.size())) != qint64(text.size()))
        return QString();
    return path;
}

// What one PVT line holds of the position.
struct position_t {
    QByteArray latitude;
    QByteArray longitude;
};

TEST(unreadableFieldsRun, giveNoImpossiblePositionAndNoEpochOutOfOrder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const char *good = "3650.90766,S,17445.80016,E";
    const std::string text =
        zda("120000.00", "04,07,2002") + gga("120001.00", good) +
        gga("120002.00", "36000.0000,N,72000.0000,E") +  // a telematics unit without a fix
        gga("120003.00", "8960.000000,N,17959.9999,E") + // a chipset after a cold start
        gga("250003.50", good) +                         // would be 01:00:03.5
        gga("120004.00", "3699.0000,S,18130.0000,E") + gga("126199", good) +
        gga("120005.00", "8959.9999,N,1131.000,E") + gga("120075", good) +
        gga("120006.00", "8959.9999,S,17959.9999,W") +
        // Dates no calendar has leave the day as it was.
        zda("120007.00", "00,00,2000") + zda("120007.00", "31,13,1999") + zda("120007.00", "31,02,2024") +
        gga("120008.00", good) +
        // A leap second is a time of day.
        zda("235959.00", "30,06,2015") + gga("235960.50", good);
    const QString input = writeRecording(dir, "placeholders.cyrrel", text);
    ASSERT_FALSE(input.isEmpty());

    messageLog_t log;
    const corvel_tools::headlessRunResult_t run = corvel_tools::runHeadless(
        input, {OutputTypePvt}, referenceDynamic, trevanDataThread_t::defaultMaxPendingPieces);
    ASSERT_TRUE(run.opened);
    EXPECT_TRUE(run.messages.isEmpty()) << qPrintable(run.messages.join('\n'));
    // No position off the globe reaches the UTM zone chooser (a polar one,
    // beyond the UTM latitudes, is a real position and may be named).
    EXPECT_EQ(log.count(QtWarningMsg, QStringLiteral("location is invalid")), 0) << qPrintable(log.all());

    const corvel_test::csvTable_t table = corvel_test::readCsvTable(run.outputFiles.value(OutputTypePvt));
    ASSERT_TRUE(table.faults.isEmpty()) << qPrintable(table.faults.join('\n'));
    const int lat = int(table.header.indexOf("Lat"));
    const int lon = int(table.header.indexOf("Lon"));
    ASSERT_GE(lat, 0);
    ASSERT_GE(lon, 0);

    // One line per GGA with a readable time, in order; each position field
    // is there exactly when it reads, and then on the globe.
    const QByteArray none;
    const std::map<double, position_t> expected = {
        {midnight20020704 + 43201, {"-36.84846100", "174.76333600"}},
        {midnight20020704 + 43202, {none, none}},
        {midnight20020704 + 43203, {none, "179.99999833"}},
        {midnight20020704 + 43204, {none, none}},
        {midnight20020704 + 43205, {"89.99999833", none}},
        {midnight20020704 + 43206, {"-89.99999833", "-179.99999833"}},
        {midnight20020704 + 43208, {"-36.84846100", "174.76333600"}},
        // 2015-06-30 23:59:60.5: a leap second stays on its day, in the
        // day's last hundredth of a second (it used to be the next midnight).
        {1435708799.995, {"-36.84846100", "174.76333600"}},
    };
    ASSERT_EQ(table.rows.size(), expected.size());
    auto want = expected.begin();
    for (const QList<QByteArray> &row : table.rows) {
        SCOPED_TRACE(row.join(',').toStdString());
        EXPECT_EQ(row.value(0), QByteArray::number(want->first, 'f', 3));
        EXPECT_EQ(row.value(lat), want->second.latitude);
        EXPECT_EQ(row.value(lon), want->second.longitude);
        ++want;
    }
}

// The same over ZDA years no receiver names, five-digit times, leap seconds
// on a day without one, and heights and DOPs of 1e308: every row on the
// recording's day and in order, its "UTC Time" that of its "Unix Time", every
// number finite, and the good epochs kept.
TEST(unreadableFieldsRun, giveNoRowOffTheDayAndNoNumberThatIsNotFinite)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const char *good = "3650.90766,S,17445.80016,E";
    const std::string text =
        zda("193900.00", "07,09,2018") + gga("193901.00", good) +
        // Years outside 1980-2099 name no date and keep the day.
        zda("193902.00", "07,09,0") + gga("193903.00", good) + zda("193904.00", "07,09,99999") +
        gga("193905.00", good) + zda("193906.00", "07,07,09,2018") + gga("193907.00", good) +
        zda("193908.00", "07,09,1979") + gga("193909.00", good) + zda("193910.00", "01,01,2100") +
        gga("193911.00", good) +
        // Five digits are no time of day; 23:59:60 is none on 7 September,
        // neither in a GGA nor in a ZDA, which used to move the day on.
        gga("12345", good) + gga("193912.00", good) + gga("235960.00", good) + gga("193913.00", good) +
        zda("235960.00", "07,09,2018") + gga("193914.00", good) +
        // Heights beyond 100,000 km and negative DOPs give no value.
        ggaWith("193915.00", "0.9", "-1e308", "-1e308") + ggaWith("193916.00", "0.9", "1e308", "0.0") +
        ggaWith("193917.00", "-1e308", "73.2", "0.0") +
        quelt_test::withChecksum("$GNGSA,A,3,05,12,,,,,,,,,,,-1e308,-1e308,-0.5") +
        ggaWith("193918.00", "0.9", "100000001", "0.0") + ggaWith("193919.00", "0.9", "73.2", "0.0");
    const QString input = writeRecording(dir, "damaged.cyrrel", text);
    ASSERT_FALSE(input.isEmpty());

    const corvel_tools::headlessRunResult_t run =
        corvel_tools::runHeadless(input, {OutputTypePvt, OutputTypeStats}, referenceDynamic,
                                  trevanDataThread_t::defaultMaxPendingPieces);
    ASSERT_TRUE(run.opened);
    EXPECT_TRUE(run.messages.isEmpty()) << qPrintable(run.messages.join('\n'));

    const corvel_test::csvTable_t table = corvel_test::readCsvTable(run.outputFiles.value(OutputTypePvt));
    ASSERT_TRUE(table.faults.isEmpty()) << qPrintable(table.faults.join('\n'));
    const int height = int(table.header.indexOf("Height"));
    const int hdop = int(table.header.indexOf("HDOP"));
    const int pdop = int(table.header.indexOf("PDOP"));
    ASSERT_GE(height, 0);
    ASSERT_GE(hdop, 0);
    ASSERT_GE(pdop, 0);

    // 2018-09-07 00:00:00 UTC; one row per good GGA.
    constexpr double sep7th2018 = 1536278400;
    const int goodSeconds[] = {1, 3, 5, 7, 9, 11, 12, 13, 14, 15, 16, 17, 18, 19};
    ASSERT_EQ(table.rows.size(), std::size(goodSeconds));
    double previous = 0.0;
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        const QList<QByteArray> &row = table.rows[i];
        SCOPED_TRACE(row.join(',').toStdString());
        const double unixTime = row.value(0).toDouble();
        EXPECT_DOUBLE_EQ(unixTime, sep7th2018 + 19 * 3600 + 39 * 60 + goodSeconds[i]);
        EXPECT_GT(unixTime, previous);
        previous = unixTime;
        const QDateTime utc =
            QDateTime::fromString(QString::fromLatin1(row.value(1)), "MM/dd/yyyy hh:mm:ss.zzz");
        ASSERT_TRUE(utc.isValid());
        EXPECT_EQ(QDateTime(utc.date(), utc.time(), Qt::UTC).toMSecsSinceEpoch(), qint64(unixTime * 1000));
        for (const QByteArray &cell : row) {
            if (cell.isEmpty() || cell == row.value(1))
                continue;
            bool ok = false;
            EXPECT_TRUE(std::isfinite(cell.toDouble(&ok)) && ok && cell.size() < 24) << cell.constData();
        }
    }
    // The damaged heights and DOPs leave their cells empty, the good ones are there.
    EXPECT_EQ(table.rows[8].value(height), "73.2000");
    EXPECT_EQ(table.rows[9].value(height), "");
    EXPECT_EQ(table.rows[10].value(height), "");
    EXPECT_EQ(table.rows[11].value(hdop), "");
    EXPECT_EQ(table.rows[11].value(height), "73.2000");
    EXPECT_EQ(table.rows[11].value(pdop), "");
    EXPECT_EQ(table.rows[12].value(height), "");
    EXPECT_EQ(table.rows[13].value(hdop), "0.9");

    QFile report(run.outputFiles.value(OutputTypeStats));
    ASSERT_TRUE(report.open(QIODevice::ReadOnly));
    const QByteArray stats = report.readAll();
    EXPECT_FALSE(stats.toLower().contains("inf") || stats.toLower().contains("nan")) << stats.constData();
    EXPECT_TRUE(stats.startsWith("Start Time:\t09/07/2018 19:39:01\nEnd Time:\t09/07/2018 19:39:19\n"))
        << stats.constData();
    EXPECT_TRUE(stats.contains("\tHeight: 73.200\n")) << stats.constData();
}

} // namespace
} // namespace corvel
