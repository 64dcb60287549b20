/*
 * Checks how the model behaves when no device plugin is available. The registry must be empty
 * without logging anything, and loading a device on a port must fail with a signal and a readable
 * error text.
 */
#include "devicelink/model/alldeviceinfo.h"
#include "devicelink/model/remotedevice.h"
#include "devicelink/model/remoteserialport.h"
#include "devicelink/testsupport/testcontroller.h"
#include "testsupport/messagelog.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace quelt_common_qt;

namespace
{

TEST(NoPlugins, RegistryIsEmptyAndSilent)
{
    // The log exists before the registry is requested, so a message caused by that request would
    // be caught.
    messageLog_t log;
    const allDeviceInfo_t &registry = allDeviceInfo_t::instance();
    EXPECT_TRUE(log.messages().empty()) << qPrintable(log.all());
    EXPECT_TRUE(registry.info().isEmpty());
    for (const std::string &type : allDeviceInfo_t::typeNames()) {
        EXPECT_EQ(registry.findByOldType(type), nullptr);
        EXPECT_EQ(registry.findByNewType(type), nullptr);
        EXPECT_EQ(registry.remoteDeviceFactory(type), nullptr);
    }
    EXPECT_EQ(registry.findByDesc("Output"), nullptr);
}

TEST(NoPlugins, PortReportsTheMissingFactory)
{
    quelt_test::testController_t controller;
    remoteSerialPort_t *port = controller.addSerialPort(1, "COM1");
    QSignalSpy failed(port, &remotePort_t::errorLoadingPlugin);
    QSignalSpy updated(port, &remotePort_t::deviceUpdated);

    EXPECT_EQ(controller.loadDevice(1, deviceNameYorra), nullptr);
    EXPECT_EQ(failed.count(), 1);
    // A failed load still announces a device change, once and with a null pointer. The assertion
    // stops the test before at(0) could index an empty list.
    ASSERT_EQ(updated.count(), 1);
    EXPECT_EQ(updated.at(0).at(0).value<remoteDevice_t *>(), nullptr);
    EXPECT_EQ(port->pluginLoadError(), "failed to get remote device factory for old type yorra");
}

} // namespace
