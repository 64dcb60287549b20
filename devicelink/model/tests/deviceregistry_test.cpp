/*
 * Checks the process-wide registry of device types and the plugins behind it. Each entry carries
 * an old name, a new name and a description, and every lookup searches just one of them. The
 * expected list, counts and flags belong to a fixed set of twelve plugins, so adding or removing
 * one means changing several tests here.
 */
#include "devicelink/model/alldeviceinfo.h"
#include "devicelink/model/deviceinfo.h"
#include "devicelink/model/remotedevicefactory.h"
#include "testsupport/messagelog.h"

#include <QDir>
#include <QPluginLoader>
#include <gtest/gtest.h>

using namespace quelt_common_qt;

namespace
{

TEST(DeviceRegistry, ListsTheLoadedTypesInTableOrder)
{
    const allDeviceInfo_t &registry = allDeviceInfo_t::instance();
    EXPECT_EQ(&registry, &allDeviceInfo_t::instance());

    std::vector<std::string> types;
    for (const deviceInfo_t *info : registry.info())
        types.push_back(info->newType);
    // The comparison covers order as well as content, so a type that moves within the registry
    // fails here too.
    const std::vector<std::string> expected = {
        "yorra",
        "kestal",
        "lunder",
        "brevon",
        "output",
        "hemisphereVector",
        "hemisphereEclipse",
        "hemisphereV500",
        "hemisphereR623",
        "nmea",
        "gyro",
        "tss",
    };
    EXPECT_EQ(types, expected);
}

TEST(DeviceRegistry, KnowsTwentyFiveTypeNames)
{
    const QList<std::string> &names = allDeviceInfo_t::typeNames();
    // There are more known names than loaded types: 25 here against the 12 entries that info()
    // lists.
    ASSERT_EQ(names.size(), 25);
    EXPECT_EQ(names.front(), deviceNameNone);
    EXPECT_EQ(names.at(3), deviceNameLunder);
    EXPECT_EQ(names.back(), deviceNameLbl);
    EXPECT_EQ(oldDeviceNameOutput, "native");
}

TEST(DeviceRegistry, LooksTypesUpByEachName)
{
    const allDeviceInfo_t &registry = allDeviceInfo_t::instance();
    // Old and new names are not interchangeable. This type is "native" by its old name and
    // "output" by its new one, and each name is unknown to the other lookup.
    const deviceInfo_t *output = registry.findByOldType("native");
    ASSERT_NE(output, nullptr);
    EXPECT_EQ(output->newType, "output");
    EXPECT_EQ(output->description, "Output");
    EXPECT_EQ(registry.findByNewType("output"), output);
    EXPECT_EQ(registry.findByOldType("output"), nullptr);
    EXPECT_EQ(registry.findByDesc("Output"), output);
    EXPECT_EQ(registry.findByNewType("sim"), nullptr);

    remoteDeviceFactory_t *factory = registry.remoteDeviceFactory("native");
    ASSERT_NE(factory, nullptr);
    // Addresses are compared: the factory must refer to the registry's own entry, not to an equal
    // copy.
    EXPECT_EQ(&factory->info(), output);
    EXPECT_EQ(registry.remoteDeviceFactory("output"), nullptr);
    EXPECT_EQ(registry.remoteDeviceFactory(""), nullptr);
}

TEST(DeviceRegistry, FindByDescriptionIsCaseSensitive)
{
    const allDeviceInfo_t &registry = allDeviceInfo_t::instance();
    EXPECT_NE(registry.findByDesc("Hemisphere Vector"), nullptr);
    EXPECT_EQ(registry.findByDesc("hemisphere vector"), nullptr);
    EXPECT_EQ(registry.findByDesc("YORRA"), nullptr);
    // A trailing space is enough to miss, so descriptions are matched without trimming.
    EXPECT_EQ(registry.findByDesc("Yorra "), nullptr);
}

TEST(DeviceRegistry, DescriptionsCarryWhatThePluginsSet)
{
    const allDeviceInfo_t &registry = allDeviceInfo_t::instance();
    const deviceInfo_t *yorra = registry.findByNewType("yorra");
    ASSERT_NE(yorra, nullptr);
    // Comparing the masked value with the whole constant also holds for a flag made of several
    // bits.
    EXPECT_EQ(yorra->flags & deviceInfo_t::FlagQueltReceiver, deviceInfo_t::FlagQueltReceiver);
    EXPECT_TRUE(yorra->deviceWidget);
    EXPECT_EQ(yorra->correctionModes.size(), 3);
    ASSERT_EQ(yorra->alarms.size(), 2);
    EXPECT_FALSE(yorra->alarms.at(0).flag);
    EXPECT_TRUE(yorra->alarms.at(1).flag);
    EXPECT_EQ(yorra->alarms.at(1).text, "Temperature");

    const deviceInfo_t *r623 = registry.findByNewType("hemisphereR623");
    ASSERT_NE(r623, nullptr);
    // The complete value is compared, 0x82302, so an additional bit fails as much as a missing
    // one.
    EXPECT_EQ(r623->flags, 0x2u | 0x100u | 0x200u | 0x2000u | 0x80000u);
    EXPECT_TRUE(r623->alarms.isEmpty());
}

TEST(DeviceRegistry, EveryTestPluginAnnouncesTheFactoryInterface)
{
    const QDir dir(qEnvironmentVariable("OSTRAND_PLUGIN_PATH"));
    const QStringList files = dir.entryList({"quelt-remote-device-*.so"}, QDir::Files);
    // Without this count an empty directory would let the loop below pass without checking
    // anything.
    ASSERT_EQ(files.size(), 12);
    for (const QString &file : files) {
        QPluginLoader loader(dir.filePath(file));
        // The metadata can be read without loading the library, so no plugin code needs to run for
        // this check.
        EXPECT_EQ(loader.metaData().value("IID").toString(), QStringLiteral(QUELT_REMOTE_DEVICE_FACTORY_IID))
            << qPrintable(file);
    }
}

} // namespace
