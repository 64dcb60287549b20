#pragma once

#include "devicelink/helpers/usbdrive.h"

#include <QDialog>

#include <memory>

namespace quelt_common_qt_gui
{

// Lets the user pick one of the attached USB drives, listed with their free
// and total space, which is refreshed every two seconds.
class usbDriveSelectDialog_t : public QDialog
{
    Q_OBJECT

public:
    // The manager is not owned and must outlive the dialog.
    usbDriveSelectDialog_t(quelt_common_qt::usbDriveManager_t *manager, QWidget *parent = nullptr);
    ~usbDriveSelectDialog_t() override;

    quelt_common_qt::usbDriveManager_t *manager() const;

signals:
    void driveSelected(quelt_common_qt::usbDrive_t drive_);

private slots:
    void checkSelection();
    void driveSelected();
    void updateDriveCount();
    void updateDriveSpace();
    void handleDriveAttached(quelt_common_qt::usbDrive_t drive);
    void handleDriveUpdated(quelt_common_qt::usbDrive_t drive);
    void handleDriveRemoved(quelt_common_qt::usbDrive_t drive);

private:
    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace quelt_common_qt_gui
