// A whole processing run without the GUI: a generated recording read by the
// data thread, decoded by the receiver decoder and written by the output set.

#include "tools/sample-recording/samplerecording.h"

#include "processing/app/datathread.h"
#include "processing/core/csvoutputs.h"
#include "processing/core/devicesettings.h"
#include "processing/core/gnssdeviceoutputset.h"
#include "processing/core/outputtypes.h"
#include "processing/core/tests/emissionrecorder.h"
#include "processing/device-plugin/yorradevice.h"

#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cmath>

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
        auto settings = corvel_test::settingsWith({OutputTypePvt, OutputTypeLBand, OutputTypeQc,
                                                   OutputTypeDiagnostic, OutputTypeSatellite,
                                                   OutputTypeSatelliteQc, OutputTypeStats},
                                                  referenceStaticUnknown);
        outputs.setNumLbandChannels(3);
        outputs.setSettings(settings.get());
        auto* diagnostics = new diagOutput_t;
        diagnostics->setSettings(settings.get());
        outputs.addOutput(OutputTypeDiagnostic, diagnostics);
        outputs.setInputFile(input);
        ASSERT_TRUE(outputs.open()) << qPrintable(outputs.errorString());

        auto* device = new yorraDevice_t;
        QObject::connect(device, &device_t::dataGenerated, &outputs, &deviceOutputSet_t::receiveData);
        QObject::connect(device, &device_t::satDataGenerated, &outputs, &deviceOutputSet_t::receiveSatData);
        QObject::connect(device, &device_t::lbandDataGenerated, &outputs, &deviceOutputSet_t::receiveLbandData);
        device->setSettings(settings.get());

        trevanDataThread_t thread(device, input);
        QObject::connect(&thread, &trevanDataThread_t::errorOccurred,
                         [this](const QString& text) { errors << text; });
        QEventLoop loop;
        QObject::connect(&thread, &QThread::finished, &loop, &QEventLoop::quit);
        thread.start();
        loop.exec();
        thread.wait();
        outputs.flush();
        outputs.close();
    }

    QString output(const QString& type) const { return outputs.outputFiles().value(type); }

    QTemporaryDir dir;
    QString input;
    cyrrel_sample::sampleConfig_t config; // an hour from 23:30, across midnight
    cyrrel_sample::sampleSummary_t summary;
    gnssDeviceOutputSet_t outputs;
    QStringList errors;
};

TEST_F(recordingRun, everyEpochBecomesOneLine)
{
    process();
    EXPECT_TRUE(errors.isEmpty()) << qPrintable(errors.join('\n'));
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
