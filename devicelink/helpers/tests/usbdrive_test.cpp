/*
 * Checks the search for a drive by path and the clearing of the registered instance. A small
 * subclass fills the inherited drive list by hand, so no real drive is needed.
 */
#include "devicelink/helpers/usbdrive.h"

#include <gtest/gtest.h>

using namespace quelt_common_qt;

namespace
{

class fakeDriveManager_t : public usbDriveManager_t
{
public:
    void addDrive(const QString &mountPoint, const QString &label)
    {
        usbDrive_t drive;
        drive.setMountPoint(mountPoint);
        drive.setLabel(label);
        m_drives.append(drive);
    }
    // The function is pure virtual and must be defined before the fake can be created; the search
    // does not call it.
    bool driveSpace(const usbDrive_t &, quint64 &, quint64 &) override { return false; }
};

} // namespace

TEST(UsbDrive, FindDriveByLongestMountPoint)
{
    fakeDriveManager_t manager;
    manager.addDrive("/media/usb", "short");
    manager.addDrive("/media/usb/data/", "long");
    // The longest of the three mount points, but it differs in case and so must lose to
    // "/media/usb/data/".
    manager.addDrive("/media/USB/data/x", "other case");

    const usbDrive_t *drive = manager.findDriveByPath("/media/usb/data/x");
    ASSERT_NE(drive, nullptr);
    EXPECT_EQ(drive->label(), "long");
    ASSERT_NE(manager.findDriveByPath("/media/usb2"), nullptr);
    EXPECT_EQ(manager.findDriveByPath("/media/usb2")->label(), "short");
    EXPECT_EQ(manager.findDriveByPath("/home"), nullptr);
}

TEST(UsbDrive, InstanceForgottenWhenDestroyed)
{
    auto *manager = new fakeDriveManager_t;
    usbDriveManager_t::setInstance(manager);
    EXPECT_EQ(usbDriveManager_t::get(), manager);
    delete manager;
    EXPECT_EQ(usbDriveManager_t::get(), nullptr);
}
