/*
 * Builds folder, file and plug-in paths, with two environment variables taking precedence over the
 * built-in locations. The variables are read on each call, so a change made while the program runs
 * affects later results.
 */
#include "devicelink/helpers/paths.h"

#include "base/qt/folders.h"

#include <QDir>
#include <QTemporaryFile>
#include <cstdlib>

namespace quelt_common_qt
{

std::string getDataPath()
{
    const char *env = std::getenv("QUELT_DATA_PATH");
    return (env && *env) ? std::string(env) : std::string("/tmp");
}

std::string getDataPath(const std::string &name)
{
    std::string path = getDataPath();
    // An existing slash is not doubled: "/tmp" and "/tmp/" both give "/tmp/x" for the name "x".
    if (path.empty() || path.back() != '/')
        path += '/';
    return path + name;
}

QString checkTrailingSlash(const QString &path)
{
    return path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

QString normalizePath(const QString &path)
{
    QString result = checkTrailingSlash(path);
    result.replace(QDir::separator(), QLatin1Char('/'));
    return result;
}

QString sanitizeForPath(const QString &text)
{
    // Separators are in the set too, so this suits single names, not whole paths: "a/b c" becomes
    // "a_b_c".
    static const QString unsafe = QStringLiteral("\\/:*?\"<>| ");
    QString result = text;
    for (QChar &c : result)
        if (unsafe.contains(c))
            c = QLatin1Char('_');
    return result;
}

bool isDirectoryWritable(const QString &dir)
{
    // The X's are replaced by a unique part, so an existing file is not overwritten; the probe
    // file is removed when the object is destroyed.
    QTemporaryFile file(normalizePath(dir) + QStringLiteral("XXXXXX.tmp"));
    file.setAutoRemove(true);
    if (!file.open())
        return false;
    return file.write("\n", 1) > 0;
}

QString pluginPathname(QString name)
{
    QString dir = qEnvironmentVariable("OSTRAND_PLUGIN_PATH");
    if (dir.isEmpty())
        dir = QString::fromStdString(zorvcommon_qt::pluginDir("plugin/"));
    const QString file = QString::fromStdString(zorvcommon_qt::sharedLibraryFileName(name.toStdString()));
    return dir + QDir::separator() + file;
}

} // namespace quelt_common_qt
