#include "processing/app/context.h"

#include "base/qt/folders.h"
#include "devicelink/helpers/paths.h"
#include "devicelink/satellites/corrsat.h"
#include "processing/gui/devicepositionsettingswidget.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace corvel
{

const QString context_t::defaultAppName = QStringLiteral("CorvelUI");

struct context_t::private_t {
    quelt_common_qt::procAppType_t appType = quelt_common_qt::procAppTrevan;
    QString appName;
    QString version;
    QString resourceDir;
    QString appDataDir;
    QString userDataDir;
    QString soundsDir;
    QString settingsFile;
    QStringList warnings;

    // Creates the user's folder when missing; a problem is logged and kept
    // for the user, never fatal. Whether files can be written there shows
    // when the user asks for a write (a failure then says why).
    void prepareUserFolder(const QString &dir)
    {
        if (!QDir().mkpath(dir)) {
            const char *text = "Could not create user's data directory";
            qWarning("%s", text);
            warnings << QStringLiteral("%1: %2").arg(QString::fromLatin1(text), dir);
        }
    }
};

namespace
{

// The value of an override variable, or a null string when it is unset or
// empty: an empty value would otherwise turn the folder into the root "/".
QString overrideFolder(const char *variable)
{
    const QString value = qEnvironmentVariable(variable);
    if (value.isEmpty())
        return QString();
    qDebug("Using override %s", variable);
    return value;
}

// The shared files shipped with the program, read-only for the user: the
// share/ folder beside the program's own folder, as an installed tree
// (PREFIX/bin, PREFIX/share/Quelt/<application>) and the build tree lay
// them out.
QString sharedDataFolder(const QString &appName)
{
    return QDir::cleanPath(
        QStringLiteral("%1/../share/%2/%3")
            .arg(QCoreApplication::applicationDirPath(), QCoreApplication::organizationName(), appName));
}

} // namespace

context_t::context_t(quelt_common_qt::procAppType_t appType, const std::string &resourceHint,
                     const std::string &version, QObject *parent)
    : QObject(parent), d(std::make_unique<private_t>())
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
        appData = sharedDataFolder(d->appName);
    // Only read: neither created nor checked for writing.
    d->appDataDir = quelt_common_qt::normalizePath(appData);

    QString userData = overrideFolder("QUELT_USERDATA_PATH");
    if (userData.isNull())
        userData = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    d->userDataDir = quelt_common_qt::normalizePath(userData);
    d->prepareUserFolder(d->userDataDir);

    d->settingsFile = d->userDataDir + QStringLiteral("setting.ini");
    d->resourceDir =
        quelt_common_qt::normalizePath(QString::fromStdString(zorvcommon_qt::resourceDir(resourceHint)));
    d->soundsDir = quelt_common_qt::normalizePath(d->resourceDir + QStringLiteral("sounds"));

    // The definitions are optional: without the file the set keeps what it
    // held before (normally nothing).
    quelt_common_qt::corrSatSet_t::instance().load(
        (d->appDataDir + quelt_common_qt::SatdefsNamePrefix).toStdString());
    // The user's stations are saved in the user data folder; until there
    // are any, the list starts from the shipped file. A missing file only
    // means an empty station list.
    devicePositionSettingsWidget_t::setDefaultStationsFile(d->userDataDir +
                                                           QStringLiteral("default.stations"));
    devicePositionSettingsWidget_t::setSharedStationsFile(d->appDataDir + QStringLiteral("default.stations"));
}

context_t::~context_t() = default;

quelt_common_qt::procAppType_t context_t::appType() const
{
    return d->appType;
}

const QString &context_t::appName() const
{
    return d->appName;
}

const QString &context_t::version() const
{
    return d->version;
}

const QString &context_t::resourceDir() const
{
    return d->resourceDir;
}

const QString &context_t::appDataDir() const
{
    return d->appDataDir;
}

const QString &context_t::userDataDir() const
{
    return d->userDataDir;
}

const QString &context_t::soundsDir() const
{
    return d->soundsDir;
}

const QString &context_t::currentSettingsFile() const
{
    return d->settingsFile;
}

QString context_t::soundFilePath(const QString &fileName) const
{
    return d->soundsDir + fileName;
}

const QStringList &context_t::warnings() const
{
    return d->warnings;
}

} // namespace corvel
