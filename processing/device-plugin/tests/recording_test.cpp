// A whole processing run without the GUI: a generated recording read by the
// data thread, decoded by the receiver decoder and written by the output set.

#include "tools/sample-recording/samplerecording.h"

#include "processing/app/datathread.h"
#include "processing/core/outputtypes.h"
#include "tools/headless-run/headlessrun.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <vector>

#include <gtest/gtest.h>

namespace corvel
{
namespace
{

// The lines of a CSV file without its header, split into cells.
std::vector<QList<QByteArray>> csvLines(const QString &path, QList<QByteArray> *header = nullptr)
{
    std::vector<QList<QByteArray>> lines;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return lines;
    const QList<QByteArray> names = file.readLine().trimmed().split(',');
    if (header)
        *header = names;
    while (!file.atEnd())
        lines.push_back(file.readLine().trimmed().split(','));
    return lines;
}

class recordingRun : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        input = dir.filePath("sample.cyrrel");
        cyrrel_sample::sampleRecording_t recording(config);
        ASSERT_TRUE(recording.write(input.toStdString(), summary));
    }

    // Processes the recording with every output of the receiver family.
    void process()
    {
        run = corvel_tools::runHeadless(input,
                                        {OutputTypePvt, OutputTypeLBand, OutputTypeQc, OutputTypeDiagnostic,
                                         OutputTypeSatellite, OutputTypeSatelliteQc, OutputTypeStats},
                                        referenceStaticUnknown, trevanDataThread_t::defaultMaxPendingPieces);
    }

    QString output(const QString &type) const { return run.outputFiles.value(type); }

    QTemporaryDir dir;
    QString input;
    cyrrel_sample::sampleConfig_t config; // an hour from 23:30, across midnight
    cyrrel_sample::sampleSummary_t summary;
    corvel_tools::headlessRunResult_t run;
};

TEST_F(recordingRun, everyEpochBecomesOneLine)
{
    process();
    ASSERT_TRUE(run.opened);
    EXPECT_TRUE(run.messages.isEmpty()) << qPrintable(run.messages.join('\n'));
    ASSERT_EQ(summary.epochs, 3600u);
    ASSERT_GT(summary.damagedFrames, 5u);

    // Every epoch has a PVT1B; its sentences, statistics and channel status
    // merge into the same line, also after midnight.
    QList<QByteArray> header;
    const std::vector<QList<QByteArray>> pvt = csvLines(output(OutputTypePvt), &header);
    ASSERT_EQ(pvt.size(), size_t(summary.epochs));
    for (size_t i = 0; i < pvt.size(); ++i) {
        ASSERT_EQ(pvt[i][0], QByteArray::number(config.startTime + double(i), 'f', 3)) << "line " << i;
    }
    EXPECT_EQ(pvt.back()[1], "03/10/2024 00:29:59.000");

    // A static receiver: once the reference has settled, the offsets from it
    // stay within centimetres.
    const int deltaXY = header.indexOf("Delta XY");
    ASSERT_GE(deltaXY, 0);
    unsigned int offsets = 0;
    for (const QList<QByteArray> &line : pvt) {
        if (line[deltaXY].isEmpty())
            continue;
        ++offsets;
        EXPECT_LT(line[deltaXY].toDouble(), 0.1);
    }
    EXPECT_GT(offsets, summary.epochsWithFix - 20);

    // Per type: one line per epoch that carries its values.
    EXPECT_EQ(csvLines(output(OutputTypeLBand)).size(), size_t(summary.epochs));
    EXPECT_EQ(csvLines(output(OutputTypeDiagnostic)).size(), size_t(summary.epochs));
    EXPECT_EQ(csvLines(output(OutputTypeSatellite)).size(), size_t(summary.epochs));
    EXPECT_EQ(csvLines(output(OutputTypeQc)).size(), size_t(summary.epochsWithFix));
    EXPECT_EQ(csvLines(output(OutputTypeSatelliteQc)).size(), size_t(summary.epochsWithFix));
    EXPECT_GT(QFileInfo(output(OutputTypeStats)).size(), 0);
}

// Statistics report lines that do not name the input.
QStringList reportLines(const QString &path)
{
    QStringList lines;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return lines;
    while (!file.atEnd()) {
        const QString line = QString::fromLatin1(file.readLine());
        if (!line.contains("Raw Data File"))
            lines << line;
    }
    return lines;
}

// A copy tool wrote one epoch twice in a row, and later a span of ten
// epochs again after itself: the line outputs keep what the recording holds,
// the report counts every epoch once, and the repeats are counted.
TEST(repeatedSpans, reportCountsEveryEpochOnce)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    cyrrel_sample::sampleConfig_t config;
    config.epochs = 300;
    cyrrel_sample::sampleRecording_t recording(config);
    cyrrel_sample::sampleSummary_t summary;
    std::vector<std::string> epochs;
    for (unsigned i = 0; i < config.epochs; ++i)
        epochs.push_back(recording.epoch(i, summary));
    std::string clean, repeated;
    for (unsigned i = 0; i < config.epochs; ++i) {
        clean += epochs[i];
        repeated += epochs[i];
        if (i == 120)
            repeated += epochs[i];
        if (i == 209) {
            for (unsigned j = 200; j <= 209; ++j)
                repeated += epochs[j];
        }
    }
    const QStringList types{OutputTypePvt, OutputTypeDiagnostic, OutputTypeStats};
    const auto process = [&](const char *name, const std::string &bytes) {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), qint64(bytes.size()));
        file.close();
        return corvel_tools::runHeadless(file.fileName(), types, referenceStaticUnknown,
                                         trevanDataThread_t::defaultMaxPendingPieces);
    };
    const corvel_tools::headlessRunResult_t once = process("clean.cyrrel", clean);
    const corvel_tools::headlessRunResult_t twice = process("repeated.cyrrel", repeated);
    ASSERT_TRUE(once.opened && twice.opened);
    EXPECT_EQ(once.repeatedEpochs, 0u);
    EXPECT_EQ(twice.repeatedEpochs, 10u);

    // The lines of the repeated span are written again, after the span.
    EXPECT_EQ(csvLines(twice.outputFiles.value(OutputTypeDiagnostic)).size(), size_t(config.epochs + 10));
    EXPECT_EQ(csvLines(twice.outputFiles.value(OutputTypePvt)).size(), size_t(config.epochs + 10));
    const QStringList report = reportLines(once.outputFiles.value(OutputTypeStats));
    ASSERT_GT(report.size(), 5);
    EXPECT_EQ(reportLines(twice.outputFiles.value(OutputTypeStats)), report);
}

// The receiver lost every binary message around the GPS week rollover (the
// week turns at 1710028782, Unix time, epoch 42): the diagnostics frames of
// those epochs carry only a time of week, which wraps to zero while the last
// week heard is the old one.
class weekRolloverRun : public recordingRun
{
public:
    weekRolloverRun()
    {
        config.startTime = 1710028740.0;
        config.epochs = 120;
        config.lostBinaryFirst = 38;
        config.lostBinaryEpochs = 10;
    }
};

TEST_F(weekRolloverRun, epochsAfterALostWeekKeepTheirTimes)
{
    process();
    ASSERT_TRUE(run.opened);
    // Every diagnostics frame is there, at its own second.
    const std::vector<QList<QByteArray>> diag = csvLines(output(OutputTypeDiagnostic));
    ASSERT_EQ(diag.size(), size_t(summary.epochs));
    for (size_t i = 0; i < diag.size(); ++i)
        ASSERT_EQ(diag[i][0], QByteArray::number(config.startTime + double(i), 'f', 3)) << "line " << i;
    // No file has a time outside the recording or out of order.
    for (const QString &type : {OutputTypePvt, OutputTypeLBand, OutputTypeQc, OutputTypeSatellite}) {
        double last = 0;
        for (const QList<QByteArray> &line : csvLines(output(type))) {
            const double time = line[0].toDouble();
            ASSERT_GT(time, last) << type.toStdString();
            ASSERT_LE(time, summary.lastEpochTime) << type.toStdString();
            last = time;
        }
    }
}

} // namespace
} // namespace corvel
