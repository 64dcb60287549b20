#pragma once

#include "devicelink/model/remotecontroller.h"
#include "devicelink/model/remotedevice.h"
#include "devicelink/testsupport/fakecontroller.h"
#include "monitor-gui/frame/guisettings.h"

#include <gtest/gtest.h>

#include <string>

namespace quelt_display_test
{

// A client of the fake controller with a wind device of type "kestal" on
// port 0 (and further serial ports up to `lastPort` without devices), speeds
// shown in metres per second. The GUI settings return to their defaults
// afterwards.
class windDeviceTest_t : public ::testing::Test
{
protected:
    explicit windDeviceTest_t(int lastPort = 0) : m_lastPort(lastPort) {}

    void SetUp() override
    {
        quelt_common_qt_gui::guiSettings_t::get()->useDefaults();
        quelt_common_qt_gui::guiSettings_t::get()->setSpeedUnit(quelt_common_qt::speedUnitMps);
        ASSERT_TRUE(fake.connectClient(client));
        ASSERT_TRUE(fake.initialize());
        for (int id = 0; id <= m_lastPort; ++id)
            ASSERT_NE(fake.addSerialPort(id, "COM" + std::to_string(id)), nullptr);
        device = fake.setDeviceType(0, "kestal");
        ASSERT_NE(device, nullptr);
    }

    void TearDown() override { quelt_common_qt_gui::guiSettings_t::get()->useDefaults(); }

    void sendSpeed(double metresPerSecond, double t)
    {
        ASSERT_TRUE(fake.sendTrueWindSpeed(0, metresPerSecond, t));
    }
    void sendDirection(double radians, double t) { ASSERT_TRUE(fake.sendTrueWindDirection(0, radians, t)); }

    quelt_test::fakeController_t fake;
    quelt_common_qt::remoteController_t client;
    quelt_common_qt::remoteDevice_t *device = nullptr;

private:
    int m_lastPort;
};

} // namespace quelt_display_test
