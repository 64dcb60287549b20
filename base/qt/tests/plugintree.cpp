/*
 * Builds throw-away plug-in folders for tests: catalogue XML under resource/ and copies of the
 * test library under plugin/, both inside one temporary directory beside the test executable.
 * pluginDef produces text suited to addCatalogue, and addLibrary copies to the path that
 * libraryPath computes. The hints are relative to the executable's folder, while the other path
 * getters start from the temporary directory's own path.
 */
#include "base/qt/tests/plugintree.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace zorvcommon_qt_test
{

QByteArray pluginDef(std::initializer_list<catalogueType> types)
{
    QByteArray xml = "<?xml version=\"1.0\"?>\n<pluginDef>\n";
    for (const catalogueType &t : types) {
        // Wrapping the first literal in QByteArray makes + join text; two plain char pointers
        // cannot be added.
        xml += QByteArray("  <group name=\"") + t.group + "\">\n";
        xml += QByteArray("    <type name=\"") + t.type + "\"";
        if (t.version)
            xml += QByteArray(" version=\"") + t.version + "\"";
        if (t.alias)
            xml += QByteArray(" alias=\"") + t.alias + "\"";
        xml += ">\n";
        if (t.featureName)
            xml += QByteArray("      <config><name>") + t.featureName +
                   "</name><description>about it</description></config>\n";
        xml += "    </type>\n  </group>\n";
    }
    return xml + "</pluginDef>\n";
}

pluginTree::pluginTree() : dir_(QCoreApplication::applicationDirPath() + QStringLiteral("/plugintree-XXXXXX"))
{
    // Taken after dir_ exists, since QTemporaryDir replaces the XXXXXX only when it creates the
    // folder.
    relativeName_ = QDir(QCoreApplication::applicationDirPath()).relativeFilePath(dir_.path());
}

std::string pluginTree::resourceHint() const
{
    return (relativeName_ + QStringLiteral("/resource")).toStdString();
}

std::string pluginTree::pluginHint() const
{
    return (relativeName_ + QStringLiteral("/plugin")).toStdString();
}

QString pluginTree::catalogueFolder(const QString &folder) const
{
    return dir_.filePath(
        QStringLiteral("resource/plugins/%1/%2").arg(QString::fromStdString(testFamily), folder));
}

QString pluginTree::libraryBase() const
{
    return dir_.filePath(QStringLiteral("plugin/plugins/") + QString::fromStdString(testFamily));
}

QString pluginTree::libraryPath(const QString &folder) const
{
    return libraryBase() + QLatin1Char('/') + folder + QLatin1Char('/') + QString::fromStdString(testFamily) +
           QStringLiteral(".so");
}

void pluginTree::addCatalogue(const QString &folder, const QByteArray &content)
{
    const QString path = catalogueFolder(folder);
    // ASSERT_TRUE leaves only this function, so the calling test runs on after a failure here.
    ASSERT_TRUE(QDir().mkpath(path)) << qPrintable(path);
    QFile file(path + QStringLiteral("/pluginDef.xml"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << qPrintable(file.fileName());
    file.write(content);
}

void pluginTree::addLibrary(const QString &folder)
{
    const QString target = libraryPath(folder);
    // QFile::copy creates no folders and refuses an existing target, so each folder can be filled
    // only once.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(target).path())) << qPrintable(target);
    ASSERT_TRUE(QFile::copy(QStringLiteral(TEST_PLUGIN_FILE), target)) << qPrintable(target);
}

} // namespace zorvcommon_qt_test
