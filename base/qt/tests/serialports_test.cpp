#include "base/qt/serialports.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

TEST(SerialPorts, NamesAreCharacterDevicesBelowDev)
{
    // The list may well be empty on a machine without serial ports.
    const std::vector<std::string> names = zorvcommon_qt::hardware::getAvailableSerialPortNames();
    for (const std::string &name : names) {
        EXPECT_EQ(name.rfind("/dev/", 0), 0u) << name;
        struct stat info {
        };
        ASSERT_EQ(stat(name.c_str(), &info), 0) << name;
        EXPECT_TRUE(S_ISCHR(info.st_mode)) << name;
    }
}
