/*
 * Checks how the plug-in registry copes with a folder that holds broken plug-ins beside working
 * ones. The registry is a singleton that loads once, so its debug output can be caught only during
 * that load. The tests share one record of it and can run in any order, provided each one makes
 * the record before it touches the registry.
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

// The registry loads once per process: whichever test comes first records
// what that load wrote, and every test reads the record.
const std::vector<messageLog_t::message_t> &loadMessages()
{
    // The static initializer runs once, on the first call. The log has to exist before instance()
    // triggers the load, and its messages are kept in the static after the log itself is gone.
    static const std::vector<messageLog_t::message_t> messages = [] {
        messageLog_t log;
        allDeviceInfo_t::instance();
        return log.messages();
    }();
    return messages;
}

QStringList debugLines()
{
    QStringList lines;
    for (const messageLog_t::message_t &m : loadMessages())
        if (m.type == QtDebugMsg)
            lines << m.text;
    return lines;
}

TEST(BrokenPlugins, ForeignPluginIsSkippedWithItsTypeName)
{
    EXPECT_TRUE(debugLines().contains("Invalid plugin object for type brevon"))
        << qPrintable(debugLines().join('\n'));
    // A skipped plug-in leaves no entry behind, so the lookup gives null.
    EXPECT_EQ(allDeviceInfo_t::instance().findByNewType("brevon"), nullptr);
}

TEST(BrokenPlugins, UnloadableFileIsReportedWithTheLoadersText)
{
    const QStringList lines = debugLines().filter("Failed to load plugin for type kestal : ");
    ASSERT_EQ(lines.size(), 1) << qPrintable(debugLines().join('\n'));
    // What remains after the fixed prefix is the loader's own text, which must be there and name
    // the file. Its exact wording is not compared.
    const QString loaderText =
        lines.front().mid(QStringLiteral("Failed to load plugin for type kestal : ").size());
    EXPECT_FALSE(loaderText.isEmpty());
    EXPECT_TRUE(loaderText.contains("quelt-remote-device-kestal.so")) << qPrintable(loaderText);
    EXPECT_EQ(allDeviceInfo_t::instance().findByNewType("kestal"), nullptr);
}

TEST(BrokenPlugins, OnlyTheFailuresAreReported)
{
    // One line for "brevon" and one for "kestal"; a plug-in that loads must write no debug line.
    EXPECT_EQ(debugLines().size(), 2) << qPrintable(debugLines().join('\n'));
}

TEST(BrokenPlugins, TheOthersLoadInTableOrder)
{
    // Called for its side effect. If this test ran first and went straight to instance(), the load
    // would go unrecorded, and the tests that read the record would find it empty.
    loadMessages();
    std::vector<std::string> types;
    for (const deviceInfo_t *info : allDeviceInfo_t::instance().info())
        types.push_back(info->newType);
    // The order matters as well as the content, since the vectors are compared element by element.
    const std::vector<std::string> expected = {"yorra", "hemisphereVector", "hemisphereEclipse", "lbl"};
    EXPECT_EQ(types, expected);
}

TEST(BrokenPlugins, TheEarlierOfTwoEqualOldTypesWins)
{
    loadMessages();
    const allDeviceInfo_t &registry = allDeviceInfo_t::instance();
    // Two loaded types share the old name "hemisphere". The factory lookup must pick the same
    // winner as findByOldType, because remotePort_t creates its device from that lookup.
    const deviceInfo_t *found = registry.findByOldType("hemisphere");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->newType, "hemisphereVector");
    remoteDeviceFactory_t *factory = registry.remoteDeviceFactory("hemisphere");
    ASSERT_NE(factory, nullptr);
    EXPECT_EQ(factory->info().newType, "hemisphereVector");
    // The later one is still listed and found by its other names.
    ASSERT_NE(registry.findByDesc("Hemisphere Eclipse"), nullptr);
    EXPECT_EQ(registry.findByDesc("Hemisphere Eclipse")->newType, "hemisphereEclipse");
}

} // namespace
