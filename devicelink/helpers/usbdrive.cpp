/*
 * Keeps the pointer to the registered drive manager and finds the drive that holds a path.
 * Registration stores the pointer without taking ownership.
 */
#include "devicelink/helpers/usbdrive.h"

namespace quelt_common_qt
{

usbDriveManager_t *usbDriveManager_t::m_instance = nullptr;

usbDriveManager_t::usbDriveManager_t(QObject *parent) : QObject(parent) {}

usbDriveManager_t::~usbDriveManager_t()
{
    // Destroying a manager that is not the registered one must leave the registration alone.
    if (m_instance == this)
        m_instance = nullptr;
}

usbDriveManager_t *usbDriveManager_t::get()
{
    return m_instance;
}

void usbDriveManager_t::setInstance(usbDriveManager_t *manager)
{
    m_instance = manager;
}

const QList<usbDrive_t> &usbDriveManager_t::drives() const
{
    return m_drives;
}

const usbDrive_t *usbDriveManager_t::findDriveByPath(const QString &path) const
{
    const usbDrive_t *best = nullptr;
    for (const usbDrive_t &drive : m_drives) {
        if (!path.startsWith(drive.mountPoint(), Qt::CaseSensitive))
            continue;
        if (!best || drive.mountPoint().size() > best->mountPoint().size())
            best = &drive;
    }
    // Points into m_drives, so it must not be kept across a change of the list.
    return best;
}

} // namespace quelt_common_qt
