#pragma once

#include "devicelink/helpers/procapptype.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <string>

namespace corvel
{

// What every window, dialog and session of a processing application shares:
// the application's name and version and the folders it reads and writes.
// Everything is fixed at construction and never changes afterwards.
class context_t : public QObject
{
    Q_OBJECT

public:
    // The single-instance id of the processing applications.
    static const QString defaultAppName;

    // Names the application, fixes its folders (creating the user's),
    // loads the correction-satellite definitions and sets the stations
    // files. Never fails: folder problems are logged and kept in warnings().
    context_t(quelt_common_qt::procAppType_t appType, const std::string &resourceHint,
              const std::string &version, QObject *parent = nullptr);
    ~context_t() override;

    quelt_common_qt::procAppType_t appType() const;
    const QString &appName() const;
    const QString &version() const;

    // Each folder ends in "/", so file names are appended directly.
    const QString &resourceDir() const;
    const QString &appDataDir() const;
    const QString &userDataDir() const;
    const QString &soundsDir() const;

    // "setting.ini" in the user data folder.
    const QString &currentSettingsFile() const;
    QString soundFilePath(const QString &fileName) const;

    // Problems met while the folders were set up (a user data folder that
    // could not be created), for the main window to show once it can.
    const QStringList &warnings() const;

private:
    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace corvel
