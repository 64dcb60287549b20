#include "processing/app/context.h"

#include "base/qt/folders.h"
#include "devicelink/corrsat.h"
#include "devicelink/paths.h"
#include "processing/gui/devicepositionsettingswidget.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace corvel {

const QString context_t::defaultAppName = QStringLiteral("CorvelUI");

struct context_t::private_t
{
    quelt_common_qt::procAppType_t appType = quelt_common_qt::procAppTrevan;
    QString appName;
    QString version;
    QString resourceDir;
    QString appDataDir;
    QString userDataDir;
    QString soundsDir;
    QString settingsFile;
    QStringList warnings;

    // Creates the folder when missing and checks that files can be written
    // in it; a problem is logged and kept for the user, never fatal.
    void prepareFolder(const QString& dir, const char* createFailure, const QString& what)
    {
        if (!QDir().mkpath(dir)) {
            qWarning("%s", createFailure);
            warnings << QStringLiteral("%1: %2").arg(QString::fromLatin1(createFailure), dir);
            return;
        }
        if (!quelt_common_qt::isDirectoryWritable(dir)) {
            qWarning("%s directory %s is not writable", qPrintable(what), qPrintable(dir));
            warnings << QStringLiteral("The %1 directory %2 is not writable").arg(what, dir);
        }
    }
};

namespace {

// The value of an override variable, or a null string when it is unset or
// empty: an empty value would otherwise turn the folder into the root "/".
QString overrideFolder(const char* variable)
{
    const QString value = qEnvironmentVariable(variable);
    if (value.isEmpty())
        return QString();
    qDebug("Using override %s", variable);
    return value;
}

// The folder of the organisation's system-wide INI settings file, followed
// by the application name.
QString systemDataFolder(const QString& appName)
{
    const QSettings settings(QSettings::IniFormat, QSettings::SystemScope,
                             QCoreApplication::organizationName(), appName);
    return QStringLiteral("%1/%2").arg(QFileInfo(settings.fileName()).absolutePath(), appName);
}

} // namespace

context_t::context_t(quelt_common_qt::procAppType_t appType, const std::string& resourceHint,
                     const std::string& version, QObject* parent)
    : QObject(parent)
    , d(std::make_unique<private_t>())
{
    d->appType = appType;
    d->appName = appType == quelt_common_qt::procAppTide ? QStringLiteral("Saltrim Offline")
                                                         : QStringLiteral("Trevan");
    d->version = QString::fromStdString(version);

    QCoreApplication::setOrganizationName(QStringLiteral("Quelt"));
    QCoreApplication::setApplicationName(d->appName);
    QCoreApplication::setAttribute(Qt::AA_DontShowIconsInMenus, false);

    QString appData = overrideFolder("QUELT_APPDATA_PATH");
    if (appData.isNull())
        appData = systemDataFolder(d->appName);
    d->appDataDir = quelt_common_qt::normalizePath(appData);
    d->prepareFolder(d->appDataDir, "Could not create app data directory",
                     QStringLiteral("application data"));

    QString userData = overrideFolder("QUELT_USERDATA_PATH");
    if (userData.isNull())
        userData = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    d->userDataDir = quelt_common_qt::normalizePath(userData);
    d->prepareFolder(d->userDataDir, "Could not create user's data directory",
                     QStringLiteral("user data"));

    d->settingsFile = d->userDataDir + QStringLiteral("setting.ini");
    d->resourceDir = quelt_common_qt::normalizePath(
        QString::fromStdString(zorvcommon_qt::resourceDir(resourceHint)));
    d->soundsDir = quelt_common_qt::normalizePath(d->resourceDir + QStringLiteral("sounds"));

    // The definitions are optional: without the file the set keeps what it
    // held before (normally nothing).
    quelt_common_qt::corrSatSet_t::instance().load(
        (d->appDataDir + quelt_common_qt::SatdefsNamePrefix).toStdString());
    // Every reference position entry starts from the shared stations file; a
    // missing file only means an empty station list.
    devicePositionSettingsWidget_t::setDefaultStationsFile(d->appDataDir + QStringLiteral("default.stations"));
}

context_t::~context_t() = default;

quelt_common_qt::procAppType_t context_t::appType() const
{
    return d->appType;
}

const QString& context_t::appName() const
{
    return d->appName;
}

const QString& context_t::version() const
{
    return d->version;
}

const QString& context_t::resourceDir() const
{
    return d->resourceDir;
}

const QString& context_t::appDataDir() const
{
    return d->appDataDir;
}

const QString& context_t::userDataDir() const
{
    return d->userDataDir;
}

const QString& context_t::soundsDir() const
{
    return d->soundsDir;
}

const QString& context_t::currentSettingsFile() const
{
    return d->settingsFile;
}

QString context_t::soundFilePath(const QString& fileName) const
{
    return d->soundsDir + fileName;
}

const QStringList& context_t::warnings() const
{
    return d->warnings;
}

} // namespace corvel
