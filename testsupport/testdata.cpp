#include "testsupport/testdata.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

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

QList<reportedPosition_t> reportedPositions(const QString &chkPath)
{
    QList<reportedPosition_t> reports;
    QFile file(chkPath);
    if (!file.open(QIODevice::ReadOnly))
        return reports;
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (!line.startsWith('{'))
            continue;
        const QJsonObject tpv = QJsonDocument::fromJson(line).object();
        if (tpv.value(QStringLiteral("class")).toString() != QStringLiteral("TPV") ||
            !tpv.contains(QStringLiteral("lat")))
            continue;
        reportedPosition_t report;
        report.time = QDateTime::fromString(tpv.value(QStringLiteral("time")).toString(), Qt::ISODateWithMs);
        report.latitude = tpv.value(QStringLiteral("lat")).toDouble();
        report.longitude = tpv.value(QStringLiteral("lon")).toDouble();
        report.line = line;
        reports.append(report);
    }
    return reports;
}

} // namespace quelt_test
