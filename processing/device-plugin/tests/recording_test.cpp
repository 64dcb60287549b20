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

namespace corvel {
namespace {

// The lines of a CSV file without its header, split into cells.
std::vector<QList<QByteArray>> csvLines(const QString& path, QList<QByteArray>* header = nullptr)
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

    QString output(const QString& type) const { return run.outputFiles.value(type); }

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
    for (const QList<QByteArray>& line : pvt) {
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

} // namespace
} // namespace corvel
