/*
 * Loads the built receiver plug-in and checks what its factory hands out: device info, decoder,
 * settings widget and output set. Each test fetches the factory anew with loadedFactory and stops
 * at once if that gives null. Objects the factory creates go straight into a unique_ptr. The
 * output tests build settings with settingsWithOutputs, pass them to the set and compare the types
 * it reports or the first lines of the files it writes.
 */
#include "processing/core/device.h"
#include "processing/core/deviceinfo.h"
#include "processing/core/devicesettings.h"
#include "processing/core/gnssdeviceoutputset.h"
#include "processing/gui/devicecommonsettingsgui.h"
#include "processing/plugin-interface/devicefactory.h"

#include <QFile>
#include <QPluginLoader>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace corvel;

namespace
{

const QStringList AllOffered{"PVT",       "L-Band",          "QA/QC",     "Diagnostic",
                             "Satellite", "Satellite QA/QC", "Statistics"};

// The factory as the device store meets it: the root object of the built
// plug-in, reached through the interface id.
deviceFactory_t *loadedFactory()
{
    // Destroying a QPluginLoader does not unload the library, so the root object outlives this
    // local loader and the returned pointer stays usable.
    QPluginLoader loader(QStringLiteral(CORVEL_DEVICE_PLUGIN_FILE));
    QObject *root = loader.instance();
    EXPECT_NE(root, nullptr) << loader.errorString().toStdString();
    return qobject_cast<deviceFactory_t *>(root);
}

std::unique_ptr<deviceSettings_t> settingsWithOutputs(const QStringList &types)
{
    auto settings = std::make_unique<deviceSettings_t>();
    deviceOutputSettings_t outputs;
    outputs.setTypesEnabled(types);
    settings->setOutputSettings(outputs);
    return settings;
}

// Returns an empty array when the file cannot be opened, so a missing output fails the caller's
// count or prefix check.
QByteArray firstLine(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readLine() : QByteArray();
}

TEST(yorraDeviceFactoryTest, RootObjectIsTheOneFactoryOfTheReceiverFamily)
{
    deviceFactory_t *factory = loadedFactory();
    ASSERT_NE(factory, nullptr);
    EXPECT_TRUE(factory->inherits("corvel::deviceFactory_t"));
    EXPECT_EQ(factory->qt_metacast(CORVEL_DEVICE_FACTORY_IID), static_cast<void *>(factory));
    // A second loader must reach the existing instance, not build another.
    EXPECT_EQ(loadedFactory(), factory);

    const deviceInfo_t *info = factory->deviceInfo();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(factory->deviceInfo(), info);
    EXPECT_EQ(info->typeId, QStringLiteral("yorra"));
    EXPECT_EQ(info->displayName, QStringLiteral("Cyrrel"));
    EXPECT_EQ(info->fileSuffix, QStringLiteral("cyrrel"));
    EXPECT_EQ(info->outputTypes, AllOffered);
    EXPECT_EQ(info->appMask, 3);
    EXPECT_EQ(info->flags, 514);
}

TEST(yorraDeviceFactoryTest, DecoderDescribesTheSameDeviceType)
{
    deviceFactory_t *factory = loadedFactory();
    ASSERT_NE(factory, nullptr);
    const std::unique_ptr<device_t> device(factory->createDevice());
    ASSERT_NE(device, nullptr);
    // A parent would delete the object too, so the unique_ptr needs it to have none.
    EXPECT_EQ(device->parent(), nullptr);
    // Compares addresses: decoder and factory must share one description, not hold equal copies.
    EXPECT_EQ(device->deviceInfo(), factory->deviceInfo());
}

TEST(yorraDeviceFactoryTest, SettingsWidgetOffersReferencePositionAndHeading)
{
    deviceFactory_t *factory = loadedFactory();
    ASSERT_NE(factory, nullptr);
    std::unique_ptr<deviceSettingsGui_t> widget(factory->createDeviceSettingsGui());
    ASSERT_NE(dynamic_cast<deviceCommonSettingsGui_t *>(widget.get()), nullptr);
    EXPECT_EQ(widget->parent(), nullptr);
    widget->show();
    const std::unique_ptr<deviceSettings_t> settings(widget->getSettings());
    EXPECT_NE(settings->positionSettings(), nullptr);
    EXPECT_NE(settings->headingSettings(), nullptr);
}

TEST(yorraDeviceFactoryTest, OutputSetAddsDiagnosticToTheGnssOutputs)
{
    // Pairs of enabled types and the types then reported. The reported list is expected in
    // alphabetical order, not the offered one: AllOffered starts with PVT, its result with
    // Diagnostic.
    struct outputCase_t {
        QStringList enabled;
        QStringList created;
    } const cases[] = {
        {AllOffered, {"Diagnostic", "L-Band", "PVT", "QA/QC", "Satellite", "Satellite QA/QC", "Statistics"}},
        {{"PVT"}, {"PVT"}},
        {{"Diagnostic"}, {"Diagnostic"}},
        {{}, {}},
        {{"diagnostic"}, {}}, // names are exact
    };
    deviceFactory_t *factory = loadedFactory();
    ASSERT_NE(factory, nullptr);
    for (const outputCase_t &c : cases) {
        const std::unique_ptr<deviceOutputSet_t> outputs(factory->createDeviceOutputSet());
        ASSERT_NE(outputs, nullptr);
        EXPECT_EQ(outputs->parent(), nullptr);
        // The settings are a temporary destroyed at the end of this statement, so the check below
        // runs without them.
        outputs->setSettings(settingsWithOutputs(c.enabled).get());
        EXPECT_EQ(outputs->typesEnabled(), c.created) << c.enabled.join(',').toStdString();
    }

    // A second run's settings replace the outputs of the first.
    const std::unique_ptr<deviceOutputSet_t> outputs(factory->createDeviceOutputSet());
    outputs->setSettings(settingsWithOutputs({"Diagnostic", "PVT"}).get());
    outputs->setSettings(settingsWithOutputs({"PVT"}).get());
    EXPECT_EQ(outputs->typesEnabled(), QStringList({"PVT"}));
}

TEST(yorraDeviceFactoryTest, OutputSetWritesThreeLbandChannelsAndTheDiagnosticFile)
{
    // Declared before the output set, so it is destroyed after it and the directory is removed
    // only once the set is gone.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    deviceFactory_t *factory = loadedFactory();
    ASSERT_NE(factory, nullptr);
    const std::unique_ptr<deviceOutputSet_t> outputs(factory->createDeviceOutputSet());
    auto *gnss = dynamic_cast<gnssDeviceOutputSet_t *>(outputs.get());
    ASSERT_NE(gnss, nullptr);
    EXPECT_EQ(gnss->numLbandChannels(), 3u);

    outputs->setSettings(settingsWithOutputs({"L-Band", "Diagnostic"}).get());
    outputs->setInputFile(dir.filePath(QStringLiteral("run.cyrrel")));
    ASSERT_TRUE(outputs->open()) << outputs->errorString().toStdString();
    // No data is sent between open and close, so the headers checked below must appear even for an
    // empty run.
    outputs->close();

    // One column name containing " SNR" is expected per L-Band channel; a missing file would give
    // 0.
    EXPECT_EQ(firstLine(dir.filePath(QStringLiteral("run_lband.csv"))).count(" SNR"), 3);
    EXPECT_TRUE(firstLine(dir.filePath(QStringLiteral("run_diag.csv"))).startsWith("Unix Time,UTC Time,"));
}

} // namespace
