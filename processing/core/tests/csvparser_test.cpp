/*
 * Checks how a header line becomes a column map and how data lines become timed values. Most tests
 * drive the parser through a recorder that listens to its two signals and keeps what they deliver.
 * The input type and the wanted names are set first, then a header is mapped, and only then are
 * data lines parsed, because a line is read against the current map. The cases run from damaged
 * lines and number forms, compared with Qt's own reader, to stored output files and signals
 * delivered to another thread.
 */
#include "processing/core/csvparser.h"
#include "processing/core/tests/goldencases.h"

#include <QCoreApplication>
#include <QFile>
#include <QMetaType>
#include <QThread>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace corvel_test
{
namespace
{

using corvel::csvColumnMap_t;
using corvel::csvData_t;
using corvel::csvParser_t;

// One columnData emission. The members stand in the order of the signal's arguments, which the
// recorder relies on when it fills the struct from a braced list.
struct emittedLine_t {
    QString type;
    double tstamp;
    csvData_t values;
};

// A parser with its signals recorded.
class recordingParser_t
{
public:
    // Both lambdas run inside the emitting call, so a test can look at the results as soon as
    // mapColumns or parseLine returns. They hold a pointer to this recorder, which stays good
    // because the QObject member keeps the recorder from being copied or moved.
    recordingParser_t(const QString &type, const QSet<QString> &columns)
    {
        parser.setInputType(type);
        parser.setColumnNames(columns);
        QObject::connect(&parser, &csvParser_t::columnsMapped,
                         [this](const QString &type, const csvColumnMap_t &map) {
                             mappedType = type;
                             maps.push_back(map);
                         });
        QObject::connect(&parser, &csvParser_t::columnData,
                         [this](const QString &type, double tstamp, const csvData_t &values) {
                             lines.push_back({type, tstamp, values});
                         });
    }

    csvParser_t parser;
    QString mappedType;
    // One entry for each columnsMapped signal, so the size also tells how many headers were
    // accepted.
    std::vector<csvColumnMap_t> maps;
    std::vector<emittedLine_t> lines;
};

// Field numbers count from 0 at Unix Time, which puts Delta X at 8 and Delta Y at 9. There is no
// comma after the last name, so the line end directly follows Delta XYZ.
const QByteArray pvtHeader = "Unix Time,UTC Time,Lat,Lon,Height,UTM Easting,UTM Northing,UTM Zone,Delta X,"
                             "Delta Y,Delta Z,Delta XY,Delta XYZ\r\n";

TEST(CsvParser, MapsOnlyTheWantedColumnsOfAHeader)
{
    recordingParser_t recorder(QStringLiteral("PVT"), {QStringLiteral("Delta X"), QStringLiteral("Delta Y")});
    EXPECT_EQ(recorder.parser.inputType(), "PVT");
    EXPECT_EQ(recorder.parser.columnNames().size(), 2);
    ASSERT_TRUE(recorder.parser.mapColumns(pvtHeader));
    ASSERT_EQ(recorder.maps.size(), 1u);
    EXPECT_EQ(recorder.mappedType, "PVT");
    EXPECT_EQ(recorder.maps[0], (csvColumnMap_t{{"Delta X", 8}, {"Delta Y", 9}}));
    EXPECT_EQ(recorder.maps[0].columnIndex(QStringLiteral("Delta X")), 8);
    // Delta Z is in the header, at field 10, but was not asked for, so it is looked up like an
    // unknown name and gives -1.
    EXPECT_EQ(recorder.maps[0].columnIndex(QStringLiteral("Delta Z")), -1);
}

TEST(CsvParser, AHeaderWithoutWantedColumnsMapsNothing)
{
    recordingParser_t recorder(QStringLiteral("PVT"), {QStringLiteral("Delta X")});
    ASSERT_TRUE(recorder.parser.mapColumns(pvtHeader));
    // A second header replaces the map even when it fails, and names are
    // compared untrimmed.
    EXPECT_FALSE(recorder.parser.mapColumns("Unix Time,UTC Time, Delta X,Delta X \r\n"));
    // The rejected header sends no signal, so the count still shows only the first one.
    EXPECT_EQ(recorder.maps.size(), 1u);
    // Field 8 of this line holds 7.5, a good Delta X under the first map. If that map had survived
    // the rejected header, a line would be recorded here.
    recorder.parser.parseLine("100,x,1,2,3,4,5,6,7.5,8");
    EXPECT_TRUE(recorder.lines.empty());
}

TEST(CsvParser, ANameTwiceKeepsItsLastIndex)
{
    recordingParser_t recorder(QStringLiteral("QA/QC"), {QStringLiteral("A")});
    // A stands at fields 1 and 3, and the later one wins. The comma at the end leaves an empty
    // fifth field, which was not asked for.
    ASSERT_TRUE(recorder.parser.mapColumns("Unix Time,A,B,A,"));
    EXPECT_EQ(recorder.maps.at(0).columnIndex(QStringLiteral("A")), 3);
}

// Damaged and partial data lines, against a map of Delta X (field 1) and
// Delta Y (field 2).
TEST(CsvParser, ReadsOnlyWholeNumbersOfTimedLines)
{
    struct lineCase_t {
        const char *line;
        bool emitted;
        double deltaX; // NaN when absent
        double deltaY;
    };
    // NaN can mark an absent value because the parser emits finite numbers only. It has to be
    // tested with qIsNaN, since NaN is unequal even to itself.
    const double none = qQNaN();
    const lineCase_t cases[] = {
        {"100.5,1.5,-2.5,", true, 1.5, -2.5},
        {"100.5,,0.5,", true, none, 0.5},           // empty cell: no value that epoch
        {"100.5,1.5", true, 1.5, none},             // line cut short
        {"100.5,1.5,2,extra,fields", true, 1.5, 2}, // fields after the map's
        {"100.5,1.5x,2,", true, none, 2},           // trailing characters
        {"100.5, 1.5,2,", true, none, 2},           // leading space
        {"100.5,1.5,2\r\n", true, 1.5, none},       // line end left in the last field
        {"100.5,1;5,2,", true, none, 2},
        {"100.5,nan,inf,", false, none, none}, // not finite: nothing to draw
        {"100.5,,,", false, none, none},       // a time but no value
        {",1.5,2.5,", false, none, none},      // no time
        {"abc,1.5,2.5,", false, none, none},
        {"1e400,1.5,2.5,", false, none, none}, // time out of range
        {"Unix Time,Delta X,Delta Y,", false, none, none},
        {"", false, none, none},
        {"\r\n", false, none, none},
        {"100.5\r\n", false, none, none},
        {"\x01\xff,\x80", false, none, none},
    };
    for (const lineCase_t &c : cases) {
        // Each case gets its own recorder, so the line count checked below belongs to this line
        // alone.
        recordingParser_t recorder(QStringLiteral("PVT"),
                                   {QStringLiteral("Delta X"), QStringLiteral("Delta Y")});
        ASSERT_TRUE(recorder.parser.mapColumns("Unix Time,Delta X,Delta Y,\r\n"));
        recorder.parser.parseLine(QByteArray(c.line));
        SCOPED_TRACE(c.line);
        ASSERT_EQ(recorder.lines.size(), c.emitted ? 1u : 0u);
        if (!c.emitted)
            continue;
        const emittedLine_t &line = recorder.lines[0];
        EXPECT_EQ(line.type, "PVT");
        EXPECT_EQ(line.tstamp, 100.5);
        double value = 0;
        // The result of getValue tells whether the column was read at all. The number is compared
        // only if one is expected, because value may still hold what an earlier call left there.
        EXPECT_EQ(line.values.getValue(1, value), !qIsNaN(c.deltaX));
        if (!qIsNaN(c.deltaX)) {
            EXPECT_EQ(value, c.deltaX);
        }
        EXPECT_EQ(line.values.getValue(2, value), !qIsNaN(c.deltaY));
        if (!qIsNaN(c.deltaY)) {
            EXPECT_EQ(value, c.deltaY);
        }
        // Field 0 is the time. It is passed as tstamp and must not appear among the values as
        // well.
        EXPECT_FALSE(line.values.getValue(0, value));
    }
}

// Plain decimals, as the outputs write them, read to the very double Qt's
// reader gives; other forms (exponents, "+") still read.
TEST(CsvParser, NumbersReadAsQtReadsThem)
{
    recordingParser_t recorder(QStringLiteral("PVT"), {QStringLiteral("Delta X")});
    ASSERT_TRUE(recorder.parser.mapColumns("Unix Time,Delta X,"));
    // Forms at the edges of the reader: signs, no digits on one side of the point, exponents and
    // more digits than a double can hold. For example 9007199254740993 is 2^53 + 1, which no
    // double represents, so both readers have to round it alike.
    std::vector<QByteArray> texts = {"+1.5",
                                     "1e3",
                                     "-2.5E-3",
                                     "0.1",
                                     "-0",
                                     "5.",
                                     ".25",
                                     "-.75",
                                     "123456789012345678901234567890.5",
                                     "0.30000000000000004",
                                     "-0.000",
                                     "9007199254740993",
                                     "900719925474099.3",
                                     "0.0000000000000000000001",
                                     "0.00000000000000000000001",
                                     "6334568.000000",
                                     "-33.12345679"};
    // A fixed seed gives the same 2000 texts in every run, so a failure can be repeated.
    std::uint64_t state = 99;
    for (int i = 0; i < 2000; ++i) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        // The top four bits give 0 to 15, and the remainder by 10 leaves 0 to 9 decimals.
        const int decimals = int(state >> 60) % 10;
        // The top 53 bits divided by 2^53 lie in [0, 1), and less 0.5 in [-0.5, 0.5). The exponent
        // runs from -3 to 8, so sizes reach from below 0.0005 up to 5e7.
        const double value =
            (double(state >> 11) / double(1ULL << 53) - 0.5) * std::pow(10.0, int(state % 12) - 3);
        texts.push_back(QByteArray::number(value, 'f', decimals));
    }
    for (const QByteArray &text : texts) {
        recorder.lines.clear();
        recorder.parser.parseLine("1700000000.125," + text + ",");
        ASSERT_EQ(recorder.lines.size(), 1u) << text.constData();
        // The fraction .125 is exact in binary, so the time can be compared without a tolerance.
        EXPECT_EQ(recorder.lines[0].tstamp, 1700000000.125);
        double value = 0;
        ASSERT_TRUE(recorder.lines[0].values.getValue(1, value)) << text.constData();
        EXPECT_EQ(value, text.toDouble()) << text.constData();
        // Zero and minus zero compare equal, so the check above cannot tell "-0" from "0"; the
        // sign bit can.
        EXPECT_EQ(std::signbit(value), std::signbit(text.toDouble())) << text.constData();
    }
}

// The files the outputs write read back to the numbers they hold; the last
// column of each header is mapped too, since every cell ends in a comma.
TEST(CsvParser, ReadsTheGoldenOutputFiles)
{
    struct goldenColumn_t {
        const char *file;
        const char *type;
        const char *column;
        // Only one column is wanted, so a line without a value in it emits nothing and has no
        // entry here. The points follow the order of the file, not of time: the UTM Zone case goes
        // from 1700000000.123 back to 1001.
        std::vector<std::pair<double, double>> points; // time, value
    };
    const goldenColumn_t cases[] = {
        {"pvt", "PVT", "Delta Y", {{1700000000.123, 1.234568}}},
        {"pvt", "PVT", "QA/QC Unit Variance", {{1700000000.123, 1.001}, {1700000001.0, 1.0}}},
        {"pvt", "PVT", "Sats Used", {{1700000000.123, 12}, {1700000004.5, 8}}},
        {"pvt", "PVT", "UTM Zone", {{1700000000.123, 56}, {1001.0, 3}}},
        {"qaqc", "QA/QC", "QA/QC F-Test", {{1700000000.2, 1}, {1700000001.2, 1}}},
        {"diag", "Diagnostic", "G2 AGC V", {{1700000000.0, 0.2}, {1700000001.0, -0.0}}},
        {"attitude", "Heading and Attitude", "Heading", {{1700000000.1, 123.457}, {1700000000.2, 360}}},
        {"sat", "Satellite", "PRN03 Elevation", {{1700000000.0, 45.68}}},
        {"sat", "Satellite", "PRNG24 Elevation", {{1700000001.0, 5.5}}},
        {"sat_qaqc", "Satellite QA/QC", "PRN32 Bias", {{1700000002.5, -0.0}}},
        {"lband", "L-Band", "Channel 3 SNR", {{1700000000.0, 38.1}}},
        {"lband", "L-Band", "Channel 2 Status", {{1700000002.0, 7}}},
    };
    for (const goldenColumn_t &c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.column);
        QFile file(goldenDir() + '/' + c.file + ".csv");
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(file.fileName());
        recordingParser_t recorder(QString::fromLatin1(c.type), {QString::fromLatin1(c.column)});
        // The reader threads hand over whole lines, line end included.
        ASSERT_TRUE(recorder.parser.mapColumns(file.readLine()));
        while (!file.atEnd())
            recorder.parser.parseLine(file.readLine());
        ASSERT_EQ(recorder.lines.size(), c.points.size());
        // The field number depends on the header of each file, so it is taken from the map instead
        // of being kept in the table.
        const int index = recorder.maps.at(0).columnIndex(QString::fromLatin1(c.column));
        for (size_t i = 0; i < c.points.size(); ++i) {
            EXPECT_EQ(recorder.lines[i].type, c.type);
            EXPECT_DOUBLE_EQ(recorder.lines[i].tstamp, c.points[i].first);
            double value = 0;
            ASSERT_TRUE(recorder.lines[i].values.getValue(index, value));
            EXPECT_DOUBLE_EQ(value, c.points[i].second);
        }
    }
}

TEST(CsvParser, MapTypesAreRegisteredByName)
{
    // A lookup by name finds only types already registered under exactly that name, namespace
    // included.
    EXPECT_TRUE(QMetaType::fromName("corvel::csvColumnMap_t").isValid());
    EXPECT_TRUE(QMetaType::fromName("corvel::csvData_t").isValid());
}

// Parsers live in reader threads; their results must cross to the GUI thread.
TEST(CsvParser, SignalsReachAnotherThreadQueued)
{
    csvParser_t parser;
    parser.setInputType(QStringLiteral("PVT"));
    parser.setColumnNames({QStringLiteral("Delta Y")});
    // Lives in the test's thread. As the context object of both connections it decides where the
    // lambdas run, so the two results below are written by this thread alone and need no lock.
    QObject receiver;
    csvColumnMap_t receivedMap;
    std::vector<double> receivedTimes;
    QObject::connect(
        &parser, &csvParser_t::columnsMapped, &receiver,
        [&](const QString &, const csvColumnMap_t &map) { receivedMap = map; }, Qt::QueuedConnection);
    QObject::connect(
        &parser, &csvParser_t::columnData, &receiver,
        [&](const QString &, double tstamp, const csvData_t &) { receivedTimes.push_back(tstamp); },
        Qt::QueuedConnection);
    // Only the calls are made in the worker, so both signals are emitted there and posted to the
    // receiver's thread.
    QThread *worker = QThread::create([&parser] {
        parser.mapColumns("Unix Time,Delta Y,");
        parser.parseLine("5,1.0,");
        parser.parseLine("6,2.0,");
    });
    worker->start();
    // Once the worker has ended, every emission has been posted and the parser is no longer used
    // by two threads.
    worker->wait();
    delete worker;
    // The posted calls run here, in the order they were sent, which is why time 5 comes before 6.
    QCoreApplication::processEvents();
    EXPECT_EQ(receivedMap.columnIndex(QStringLiteral("Delta Y")), 1);
    EXPECT_EQ(receivedTimes, (std::vector<double>{5, 6}));
}

} // namespace
} // namespace corvel_test
