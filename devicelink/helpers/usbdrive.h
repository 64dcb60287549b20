#pragma once

#include <QList>
#include <QObject>
#include <QString>

namespace quelt_common_qt
{

// One USB drive as the platform reports it.
class usbDrive_t
{
public:
    explicit usbDrive_t(bool isVirtual = false) : m_isVirtual(isVirtual) {}

    QString devicePath() const { return m_devicePath; }
    void setDevicePath(const QString &path) { m_devicePath = path; }
    QString mountPoint() const { return m_mountPoint; }
    void setMountPoint(const QString &path) { m_mountPoint = path; }
    QString label() const { return m_label; }
    void setLabel(const QString &label) { m_label = label; }
    QString volumeId() const { return m_volumeId; }
    void setVolumeId(const QString &id) { m_volumeId = id; }
    bool isVirtual() const { return m_isVirtual; }
    void setVirtual(bool isVirtual) { m_isVirtual = isVirtual; }

private:
    QString m_devicePath;
    QString m_mountPoint;
    QString m_label;
    QString m_volumeId;
    bool m_isVirtual;
};

// The list of attached USB drives. A platform-specific subclass detects the
// drives and registers itself with setInstance.
class usbDriveManager_t : public QObject
{
    Q_OBJECT
public:
    explicit usbDriveManager_t(QObject *parent = nullptr);
    ~usbDriveManager_t() override;

    static usbDriveManager_t *get();
    static void setInstance(usbDriveManager_t *manager);

    const QList<usbDrive_t> &drives() const;

    // The drive whose mount point is the longest prefix of the path (the
    // first of equally long ones), or null.
    const usbDrive_t *findDriveByPath(const QString &path) const;

    // Total and free bytes of a drive; false when they cannot be read.
    virtual bool driveSpace(const usbDrive_t &drive, quint64 &total, quint64 &free) = 0;

signals:
    void driveAttached(const quelt_common_qt::usbDrive_t &drive);
    void driveRemoved(const quelt_common_qt::usbDrive_t &drive);
    void driveUpdated(const quelt_common_qt::usbDrive_t &drive);

protected:
    // The subclass keeps the list current.
    QList<usbDrive_t> m_drives;

private:
    static usbDriveManager_t *m_instance;
};

} // namespace quelt_common_qt
