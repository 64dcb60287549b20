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

#include <QFile>
#include <QTemporaryDir>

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
    const QString input = dir.filePath("placeholders.cyrrel");
    {
        QFile file(input);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.data(), qint64(text.size()));
    }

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

} // namespace
} // namespace corvel
