/*
 * Checks how gnssDeviceOutputSet_t turns device settings into output files. Handing over settings
 * creates the outputs, the input file's path gives them their directory and base name, and opening
 * and closing the set writes the files that the tests read back. Channel count and GLONASS choice
 * must be set before the settings, because the outputs take them when created.
 */
#include "processing/core/devicesettings.h"
#include "processing/core/gnssdeviceoutputset.h"
#include "processing/core/outputtypes.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace corvel
{
namespace
{

QByteArray header(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readLine() : QByteArray("<unreadable>");
}

TEST(GnssDeviceOutputSet, CreatesTheOutputsOfTheEnabledTypes)
{
    gnssDeviceOutputSet_t set;
    EXPECT_TRUE(set.glonassEnabled());
    EXPECT_EQ(set.numLbandChannels(), 1u);

    deviceSettings_t settings;
    // Neither the lower-case "pvt" nor the diagnostic type yields an output, so six entries give
    // four outputs. They are reported in the set's own order, not in the order listed here.
    settings.outputSettings().setTypesEnabled({OutputTypeStats, OutputTypeDiagnostic, "pvt",
                                               OutputTypeSatellite, OutputTypeLBand,
                                               OutputTypeAttitudeStats});
    set.setNumLbandChannels(3);
    set.setGlonassEnabled(false);
    set.setSettings(&settings);
    EXPECT_EQ(set.typesEnabled(),
              (QStringList{OutputTypeAttitudeStats, OutputTypeLBand, OutputTypeSatellite, OutputTypeStats}));

    // Later changes leave the created outputs as they are.
    set.setGlonassEnabled(true);
    // Still three SNR columns are expected in the L-band header below, and no PRNG column in the
    // satellite header, as at creation.
    set.setNumLbandChannels(5);
    QTemporaryDir dir;
    set.setInputFile(dir.filePath("run.cyrrel"));
    ASSERT_TRUE(set.open()) << qPrintable(set.errorString());
    set.close();
    const QByteArray satHeader = header(dir.filePath("run_sat.csv"));
    EXPECT_TRUE(satHeader.contains("PRN32")) << satHeader.constData();
    EXPECT_FALSE(satHeader.contains("PRNG")) << satHeader.constData();
    const QByteArray lbandHeader = header(dir.filePath("run_lband.csv"));
    EXPECT_EQ(lbandHeader.count(" SNR"), 3) << lbandHeader.constData();
}

TEST(GnssDeviceOutputSet, NewSettingsReplaceTheOutputs)
{
    gnssDeviceOutputSet_t set;
    deviceSettings_t settings;
    settings.outputSettings().setTypesEnabled(
        {OutputTypePvt, OutputTypeQc, OutputTypeAttitude, OutputTypeSatelliteQc});
    set.setSettings(&settings);
    EXPECT_EQ(set.typesEnabled().size(), 4);

    settings.outputSettings().setTypesEnabled({OutputTypeDiagnostic});
    set.setSettings(&settings);
    EXPECT_TRUE(set.typesEnabled().isEmpty());
    // Diagnostic alone creates no output, and a set without outputs refuses to open and says why.
    EXPECT_FALSE(set.open());
    EXPECT_EQ(set.errorString(), "No outputs defined");

    set.setSettings(nullptr);
    EXPECT_TRUE(set.typesEnabled().isEmpty());
}

TEST(GnssDeviceOutputSet, TheReportsGetTheSettings)
{
    gnssDeviceOutputSet_t set;
    deviceSettings_t settings;
    settings.setReferenceMode(referenceDynamic);
    settings.outputSettings().setTypesEnabled({OutputTypeStats});
    set.setSettings(&settings);
    QTemporaryDir dir;
    set.setInputFile(dir.filePath("run.cyrrel"));
    ASSERT_TRUE(set.open());
    // No data is passed in, yet the report must already contain the station line taken from the
    // reference mode.
    set.flush();
    set.close();
    QFile report(dir.filePath("run.stat"));
    ASSERT_TRUE(report.open(QIODevice::ReadOnly));
    EXPECT_TRUE(report.readAll().contains("\tStation: Dynamic\n"));
}

} // namespace
} // namespace corvel
