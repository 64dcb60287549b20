// A whole processing run over NMEA lines whose positions, times of day and
// dates no receiver can mean: the placeholders that receivers write without a
// fix, a longitude without its leading zero, a 25th hour, month 13. Such a
// field reads as missing: the sentence gives no value of it, a GGA without a
// time no epoch, a ZDA without a date no day.

#include "decoding/framework/tests/nmeatestutil.h"
#include "processing/app/datathread.h"
#include "processing/core/deviceinfo.h"
#include "processing/core/outputtypes.h"
#include "processing/device-plugin/testsupport/csvtable.h"
#include "processing/device-plugin/yorradeviceinfo.h"
#include "testsupport/messagelog.h"
#include "tools/headless-run/headlessrun.h"
#include "tools/sample-recording/samplerecording.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <iterator>
#include <map>
#include <set>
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

// DOPs, unit variances and error ellipse axes no receiver can report, and a
// height whose two parts are within the limit but whose sum is not: their
// cells stay empty, their neighbours are kept, and no cell is a 300-digit
// number.
TEST(unreadableFieldsRun, giveNoAbsurdNumberAndNoSummedHeightBeyondTheLimit)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto pnctGst = [](const char *time, const char *fields) {
        return quelt_test::withChecksum(std::string("$PNCTGST,") + time + "," + fields);
    };
    const std::string text = zda("120000.00", "04,07,2002") + ggaWith("120001.00", "1e308", "73.2", "0.0") +
                             ggaWith("120002.00", "1000001", "73.2", "0.0") +
                             ggaWith("120003.00", "1000000", "73.2", "0.0") +
                             // 9e7 m and 9e7 m: each a height a receiver reports, their sum not.
                             ggaWith("120004.00", "0.9", "90000000", "90000000") +
                             ggaWith("120005.00", "0.9", "50000000", "50000000") +
                             pnctGst("120006.00", "1e308,1e308,0.008,35.0,0.010,0.009,0.020,1") +
                             pnctGst("120007.00", "-1e308,0.012,-1e308,1e308,1e9,0.009,0.020,1") +
                             pnctGst("120008.00", "1000001,0.012,0.008,35.0,0.010,0.009,0.020,1") +
                             pnctGst("120009.00", "1.05,0.012,0.008,35.0,0.010,0.009,0.020,1");
    const QString input = writeRecording(dir, "absurd.cyrrel", text);
    ASSERT_FALSE(input.isEmpty());

    const corvel_tools::headlessRunResult_t run =
        corvel_tools::runHeadless(input, {OutputTypePvt, OutputTypeQc, OutputTypeStats}, referenceDynamic,
                                  trevanDataThread_t::defaultMaxPendingPieces);
    ASSERT_TRUE(run.opened);
    EXPECT_TRUE(run.messages.isEmpty()) << qPrintable(run.messages.join('\n'));

    const corvel_test::csvTable_t pvt = corvel_test::readCsvTable(run.outputFiles.value(OutputTypePvt));
    ASSERT_TRUE(pvt.faults.isEmpty()) << qPrintable(pvt.faults.join('\n'));
    const int lat = int(pvt.header.indexOf("Lat"));
    const int height = int(pvt.header.indexOf("Height"));
    const int hdop = int(pvt.header.indexOf("HDOP"));
    ASSERT_GE(lat, 0);
    ASSERT_GE(height, 0);
    ASSERT_GE(hdop, 0);
    // The PVT output carries the unit variance too: of the $PNCTGST
    // sentences only the last, whose variance reads, gives it a line.
    ASSERT_EQ(pvt.rows.size(), 6u);
    EXPECT_EQ(pvt.rows[5].value(0), QByteArray::number(midnight20020704 + 43209, 'f', 3));
    const struct {
        bool hasHdop, hasHeight;
    } rows[] = {{false, true}, {false, true}, {true, true}, {true, false}, {true, true}};
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(pvt.rows[i].join(',').toStdString());
        EXPECT_EQ(pvt.rows[i].value(0), QByteArray::number(midnight20020704 + 43201 + double(i), 'f', 3));
        EXPECT_EQ(pvt.rows[i].value(lat), "-36.84846100");
        EXPECT_EQ(!pvt.rows[i].value(hdop).isEmpty(), rows[i].hasHdop);
        EXPECT_EQ(!pvt.rows[i].value(height).isEmpty(), rows[i].hasHeight);
    }
    EXPECT_EQ(pvt.rows[4].value(height), "100000000.0000");

    const corvel_test::csvTable_t qc = corvel_test::readCsvTable(run.outputFiles.value(OutputTypeQc));
    ASSERT_TRUE(qc.faults.isEmpty()) << qPrintable(qc.faults.join('\n'));
    const int variance = int(qc.header.indexOf("QA/QC Unit Variance"));
    const int semiMajor = int(qc.header.indexOf("QA/QC Semi-Major Axis"));
    const int semiMinor = int(qc.header.indexOf("QA/QC Semi-Minor Axis"));
    const int orientation = int(qc.header.indexOf("QA/QC Orientation"));
    const int latitude = int(qc.header.indexOf("QA/QC Latitude"));
    ASSERT_GE(variance, 0);
    ASSERT_GE(semiMajor, 0);
    ASSERT_GE(semiMinor, 0);
    ASSERT_GE(orientation, 0);
    ASSERT_GE(latitude, 0);
    ASSERT_EQ(qc.rows.size(), 4u);
    EXPECT_EQ(qc.rows[0].value(variance), "");
    EXPECT_EQ(qc.rows[0].value(semiMajor), "");
    EXPECT_FALSE(qc.rows[0].value(semiMinor).isEmpty());
    EXPECT_EQ(qc.rows[1].value(variance), "");
    EXPECT_FALSE(qc.rows[1].value(semiMajor).isEmpty());
    EXPECT_EQ(qc.rows[1].value(semiMinor), "");
    EXPECT_EQ(qc.rows[1].value(orientation), "");
    EXPECT_EQ(qc.rows[1].value(latitude), "");
    EXPECT_EQ(qc.rows[2].value(variance), "");
    EXPECT_EQ(qc.rows[3].value(variance), "1.050");

    QFile report(run.outputFiles.value(OutputTypeStats));
    ASSERT_TRUE(report.open(QIODevice::ReadOnly));
    const QByteArray stats = report.readAll();
    EXPECT_FALSE(stats.toLower().contains("inf") || stats.toLower().contains("nan")) << stats.constData();
    for (const QByteArray &line : stats.split('\n'))
        EXPECT_LT(line.size(), 120) << line.constData();
}

// The GGA's age of corrections, the GBS errors, bias and noise and the
// $PNCTMDE statistic and minimal detectable errors at 1e308, -1e25 and 1e30:
// their cells stay empty, the rest of each line is kept, and every cell of
// the outputs passes the check (no 311-character number).
TEST(unreadableFieldsRun, giveNoAbsurdAgeErrorOrStatistic)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto sentence = quelt_test::withChecksum;
    std::string text = zda("120000.00", "04,07,2002");
    const char *const numbers[] = {"1e308", "-1e25", "1e30", "2.5"};
    for (int i = 0; i < 4; ++i) {
        const std::string time = "12000" + std::to_string(i + 1) + ".00";
        const std::string n = numbers[i];
        text +=
            sentence("$GPGGA," + time + ",3650.90766,S,17445.80016,E,2,08,0.9,73.2,M,0.0,M," + n + ",0100") +
            sentence("$GPGBS," + time + "," + n + "," + n + "," + n + ",19,0.0012," + n + "," + n) +
            sentence("$PNCTMDE," + time + ",12,2," + n + "," + n + "," + n + "," + n + "," + n);
    }
    const QString input = writeRecording(dir, "absurd.cyrrel", text);
    ASSERT_FALSE(input.isEmpty());

    const corvel_tools::headlessRunResult_t run =
        corvel_tools::runHeadless(input, {OutputTypePvt, OutputTypeSatelliteQc, OutputTypeStats},
                                  referenceDynamic, trevanDataThread_t::defaultMaxPendingPieces);
    ASSERT_TRUE(run.opened);
    EXPECT_TRUE(run.messages.isEmpty()) << qPrintable(run.messages.join('\n'));

    const corvel_test::csvTable_t pvt = corvel_test::readCsvTable(run.outputFiles.value(OutputTypePvt));
    ASSERT_TRUE(pvt.faults.isEmpty()) << qPrintable(pvt.faults.join('\n'));
    const int lat = int(pvt.header.indexOf("Lat"));
    const int age = int(pvt.header.indexOf("Correction Age"));
    ASSERT_GE(lat, 0);
    ASSERT_GE(age, 0);
    ASSERT_EQ(pvt.rows.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(pvt.rows[i].join(',').toStdString());
        EXPECT_EQ(pvt.rows[i].value(0), QByteArray::number(midnight20020704 + 43201 + i, 'f', 3));
        EXPECT_EQ(pvt.rows[i].value(lat), "-36.84846100");
        EXPECT_EQ(pvt.rows[i].value(age), i == 3 ? QByteArray("2.5") : QByteArray());
    }

    // The GBS of an absurd epoch gives nothing; the $PNCTMDE its type alone.
    const corvel_test::csvTable_t qc =
        corvel_test::readCsvTable(run.outputFiles.value(OutputTypeSatelliteQc));
    ASSERT_TRUE(qc.faults.isEmpty()) << qPrintable(qc.faults.join('\n'));
    ASSERT_EQ(qc.rows.size(), 4u);
    const QList<QByteArray> lastRow = qc.rows[3];
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(qc.rows[i].join(',').toStdString());
        int filled = 0;
        for (int column = 2; column < qc.rows[i].size(); ++column)
            filled += qc.rows[i][column].isEmpty() ? 0 : 1;
        EXPECT_EQ(filled, 1) << "the MDE type alone";
    }
    int filled = 0;
    for (int column = 2; column < lastRow.size(); ++column) {
        if (!lastRow[column].isEmpty()) {
            ++filled;
            EXPECT_TRUE(lastRow[column] == "2.00" || lastRow[column] == "2.50")
                << lastRow[column].constData();
        }
    }
    EXPECT_EQ(filled, 11) << "five GBS and six $PNCTMDE values";
}

// A generated recording whose PVT1B frames carry, with a CRC that matches, a
// latitude of 291 degrees, a longitude of 200 degrees, the lowest 32-bit
// height, GPS week 65535 (a day in 3236) or a time of week of 604,800 s,
// 999,999,999 ms or 4,294,967,295 ms, and whose other epochs carry 1e308,
// -1e25 or 1e30 in the age of corrections, the GBS, $PNCTMDE and A2DA fields
// and the L-band SNR: every cell passes the check of every output (no
// 300-digit number, no date off the receiver years), every row lies on an
// epoch of the recording and on its date and on the earth, the report spans
// the recording's own times, and every other epoch keeps its lines.
TEST(unreadableFieldsRun, aRecordingWithImpossibleBinaryFieldsKeepsItsGoodEpochs)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    cyrrel_sample::sampleConfig_t config;
    config.startTime = 1710028770.0; // 2024-03-09 23:59:30
    config.epochs = 60;
    config.damagedFrameInterval = 0;
    const auto processed = [&dir](const char *name, const cyrrel_sample::sampleConfig_t &c) {
        cyrrel_sample::sampleSummary_t summary;
        const QString input = dir.filePath(QString::fromLatin1(name));
        EXPECT_TRUE(cyrrel_sample::sampleRecording_t(c).write(input.toStdString(), summary));
        return corvel_tools::runHeadless(input, yorraDeviceInfo().outputTypes, referenceDynamic,
                                         trevanDataThread_t::defaultMaxPendingPieces);
    };
    const corvel_tools::headlessRunResult_t intact = processed("intact.cyrrel", config);
    config.impossibleFieldInterval = 5;
    config.absurdNumberInterval = 7;
    messageLog_t log;
    const corvel_tools::headlessRunResult_t run = processed("impossible.cyrrel", config);
    ASSERT_TRUE(run.opened);
    EXPECT_TRUE(run.messages.isEmpty()) << qPrintable(run.messages.join('\n'));
    EXPECT_EQ(log.count(QtWarningMsg, QStringLiteral("location is invalid")), 0) << qPrintable(log.all());

    const cyrrel_sample::sampleRecording_t recording(config);
    std::map<QByteArray, unsigned> epochOfTime;
    std::set<unsigned> impossible, absurd;
    for (unsigned e = 0; e < config.epochs; ++e) {
        epochOfTime[QByteArray::number(config.startTime + e, 'f', 3)] = e;
        if (recording.hasImpossibleField(e))
            impossible.insert(e);
        if (recording.hasAbsurdNumbers(e))
            absurd.insert(e);
    }
    ASSERT_EQ(impossible.size(), 11u); // every kind of field, at least once
    ASSERT_EQ(absurd.size(), 9u);      // every number, three times
    // The date and time of each epoch, as the outputs write them.
    const auto utcText = [&config](unsigned epoch) {
        return QDateTime::fromMSecsSinceEpoch(qint64(config.startTime + epoch) * 1000, Qt::UTC)
            .toString(QStringLiteral("MM/dd/yyyy hh:mm:ss.zzz"))
            .toLatin1();
    };

    ASSERT_EQ(run.outputFiles.size(), intact.outputFiles.size());
    for (auto it = run.outputFiles.cbegin(); it != run.outputFiles.cend(); ++it) {
        if (!it.value().endsWith(QStringLiteral(".csv")))
            continue;
        SCOPED_TRACE(qPrintable(it.key()));
        const corvel_test::csvTable_t table = corvel_test::readCsvTable(it.value());
        ASSERT_TRUE(table.faults.isEmpty()) << qPrintable(table.faults.join('\n'));
        std::map<QByteArray, QByteArray> lines;
        for (const QList<QByteArray> &row : table.rows) {
            const auto epoch = epochOfTime.find(row.value(0));
            if (epoch == epochOfTime.end()) {
                ADD_FAILURE() << "no such epoch " << row.value(0).constData();
                continue;
            }
            EXPECT_EQ(row.value(1), utcText(epoch->second)) << "epoch " << epoch->second;
            lines[row.value(0)] = row.join(',');
        }
        // The other epochs keep their lines; an L-band line also takes the
        // look angles of an earlier epoch's position, so of those only the
        // presence counts. An epoch whose diagnostics are all absurd has no
        // diagnostics line.
        const corvel_test::csvTable_t intactTable =
            corvel_test::readCsvTable(intact.outputFiles.value(it.key()));
        for (const QList<QByteArray> &row : intactTable.rows) {
            const unsigned epoch = epochOfTime.at(row.value(0));
            const bool damaged = impossible.count(epoch) || absurd.count(epoch);
            const auto found = lines.find(row.value(0));
            if (found == lines.end()) {
                EXPECT_TRUE(it.key() == OutputTypeDiagnostic && absurd.count(epoch))
                    << "epoch " << epoch << " is missing";
            } else if (!damaged && it.key() != OutputTypeLBand) {
                EXPECT_EQ(found->second.toStdString(), row.join(',').toStdString()) << "epoch " << epoch;
            }
        }
        if (it.key() != OutputTypePvt)
            continue;
        const int lat = int(table.header.indexOf("Lat"));
        const int lon = int(table.header.indexOf("Lon"));
        const int height = int(table.header.indexOf("Height"));
        const int zone = int(table.header.indexOf("UTM Zone"));
        const int age = int(table.header.indexOf("Correction Age"));
        ASSERT_GE(lat, 0);
        ASSERT_GE(lon, 0);
        ASSERT_GE(height, 0);
        ASSERT_GE(zone, 0);
        ASSERT_GE(age, 0);
        for (const QList<QByteArray> &row : table.rows) {
            SCOPED_TRACE(row.join(',').toStdString());
            EXPECT_LE(std::fabs(row.value(lat).toDouble()), 90.0);
            EXPECT_LE(std::fabs(row.value(lon).toDouble()), 180.0);
            EXPECT_GE(row.value(height).toDouble(), -20000.0);
            EXPECT_LE(row.value(height).toDouble(), 1.0e8);
            EXPECT_NE(row.value(zone), "0");
            EXPECT_LE(row.value(age).toDouble(), 86400.0);
        }
    }

    // The report spans the recording's times, as the intact one does.
    const auto firstLines = [](const QString &file) {
        QFile report(file);
        if (!report.open(QIODevice::ReadOnly))
            return QList<QByteArray>();
        const QList<QByteArray> lines = report.readAll().split('\n');
        return lines.mid(0, 2);
    };
    const QList<QByteArray> times = firstLines(run.outputFiles.value(OutputTypeStats));
    ASSERT_EQ(times.size(), 2);
    EXPECT_EQ(times, firstLines(intact.outputFiles.value(OutputTypeStats)));
    EXPECT_EQ(times[1], "End Time:\t03/10/2024 00:00:29");
}

} // namespace
} // namespace corvel
