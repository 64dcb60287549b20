/*
 * Builds paths from the folder of the running program, with both folder functions going through
 * one helper. No function here checks that the resulting path exists.
 */
#include "base/qt/folders.h"

#include <QCoreApplication>
#include <QDir>

namespace zorvcommon_qt
{

namespace
{

std::string programSubFolder(const std::string &hint, const char *caller)
{
    // The caller's name is passed in so that the fatal message tells which public function got the
    // empty hint.
    if (hint.empty())
        qFatal("%s invalid search hint", caller);
    return QCoreApplication::applicationDirPath().toStdString() + "/" + hint;
}

} // namespace

std::string pluginDir(const std::string &hint)
{
    return programSubFolder(hint, "zorvcommon_qt::pluginDir");
}

std::string resourceDir(const std::string &hint)
{
    return programSubFolder(hint, "zorvcommon_qt::resourceDir");
}

std::string resourceFilePath(const std::string &path, const std::string &hint)
{
    const QString qpath = QString::fromStdString(path);
    // Must be tested first, because resourceDir ends the program on an empty hint.
    if (QDir::isAbsolutePath(qpath))
        return path;
    return QDir(QString::fromStdString(resourceDir(hint))).absoluteFilePath(qpath).toStdString();
}

std::string sharedLibraryFileName(const std::string &name)
{
    return name + ".so";
}

} // namespace zorvcommon_qt
