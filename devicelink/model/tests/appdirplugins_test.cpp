#include "devicelink/helpers/paths.h"
#include "devicelink/model/alldeviceinfo.h"
#include "devicelink/model/deviceinfo.h"

#include <QCoreApplication>
#include <QDir>
#include <gtest/gtest.h>

using namespace quelt_common_qt;

namespace
{

// OSTRAND_PLUGIN_PATH is set but empty: the program's own plugin folder,
// which holds the one plug-in "lunder", is searched.
TEST(AppDirPlugins, EmptyPluginPathMeansTheProgramsPluginFolder)
{
    ASSERT_TRUE(qEnvironmentVariableIsSet("OSTRAND_PLUGIN_PATH"));
    ASSERT_TRUE(qEnvironmentVariableIsEmpty("OSTRAND_PLUGIN_PATH"));

    const QString expected =
        QDir(QCoreApplication::applicationDirPath()).filePath("plugin/quelt-remote-device-lunder.so");
    EXPECT_EQ(QDir::cleanPath(pluginPathname("quelt-remote-device-lunder")), QDir::cleanPath(expected));

    const allDeviceInfo_t &registry = allDeviceInfo_t::instance();
    ASSERT_EQ(registry.info().size(), 1);
    EXPECT_EQ(registry.info().front()->newType, deviceNameLunder);
    EXPECT_NE(registry.remoteDeviceFactory(deviceNameLunder), nullptr);
}

} // namespace
