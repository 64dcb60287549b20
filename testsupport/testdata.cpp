#include "testsupport/testdata.h"

#include <QDir>
#include <QFileInfo>

namespace quelt_test {

QString sharedDataDir()
{
    QString dir = qEnvironmentVariable("QUELT_SHARED_DATA_DIR");
    if (dir.isEmpty())
        dir = QStringLiteral(QUELT_DEFAULT_SHARED_DATA_DIR);
    return QFileInfo(dir).isDir() ? QDir(dir).absolutePath() : QString();
}

QString sharedDataFile(const QString &relativePath)
{
    const QString dir = sharedDataDir();
    if (dir.isEmpty())
        return QString();
    const QString path = dir + QLatin1Char('/') + relativePath;
    return QFileInfo(path).isFile() ? path : QString();
}

} // namespace quelt_test
