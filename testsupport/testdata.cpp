/*
 * Finds recordings below a shared folder and reads position reports out of them. Each lookup
 * returns a verdict with either paths or a message, so the caller decides whether to go on, skip
 * or fail. The overloads without a folder ask sharedDataDir() and pass its answer on, where an
 * empty string stands for an absent folder.
 */
#include "testsupport/testdata.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

namespace quelt_test
{

QString sharedDataDir()
{
    // Read afresh on each call, so a test can point the lookups elsewhere while it runs. Unset and
    // empty both fall back to the built-in folder.
    QString dir = qEnvironmentVariable("QUELT_SHARED_DATA_DIR");
    if (dir.isEmpty())
        dir = QStringLiteral(QUELT_DEFAULT_SHARED_DATA_DIR);
    return QFileInfo(dir).isDir() ? QDir(dir).absolutePath() : QString();
}

namespace
{

sharedDataLookup_t absent(const QString &what)
{
    sharedDataLookup_t lookup;
    lookup.verdict = sharedDataLookup_t::folderAbsent;
    lookup.message =
        QStringLiteral("the shared data folder is absent; skipping the real-data test of %1").arg(what);
    return lookup;
}

sharedDataLookup_t missing(const QString &what, const QString &dataDir)
{
    sharedDataLookup_t lookup;
    lookup.verdict = sharedDataLookup_t::fileMissing;
    // Both texts go into one arg() call: with chained calls, a "%2" inside the file name would
    // itself be replaced.
    lookup.message = QStringLiteral("the shared data file %1 is missing from %2").arg(what, dataDir);
    return lookup;
}

} // namespace

sharedDataLookup_t lookUpSharedFile(const QString &dataDir, const QString &relativePath)
{
    // Must come before the path is built: an empty folder would turn "nmea/a.log" into
    // "/nmea/a.log", a path from the file system's root.
    if (dataDir.isEmpty())
        return absent(relativePath);
    const QString path = dataDir + QLatin1Char('/') + relativePath;
    if (!QFileInfo(path).isFile())
        return missing(relativePath, dataDir);
    return {sharedDataLookup_t::found, {path}, QString()};
}

sharedDataLookup_t lookUpSharedFile(const QString &relativePath)
{
    return lookUpSharedFile(sharedDataDir(), relativePath);
}

sharedDataLookup_t lookUpSharedFiles(const QString &dataDir, const QString &folder, const QString &nameFilter)
{
    const QString what = folder + QLatin1Char('/') + nameFilter;
    if (dataDir.isEmpty())
        return absent(what);
    const QDir dir(dataDir + QLatin1Char('/') + folder);
    // A folder that does not exist lists no names, just like one without a match, so both end in
    // the same verdict below.
    const QStringList names = dir.entryList({nameFilter}, QDir::Files, QDir::Name);
    if (names.isEmpty())
        return missing(what, dataDir);
    sharedDataLookup_t lookup{sharedDataLookup_t::found, {}, QString()};
    for (const QString &name : names)
        lookup.paths.append(dir.filePath(name));
    return lookup;
}

sharedDataLookup_t lookUpSharedFiles(const QString &folder, const QString &nameFilter)
{
    return lookUpSharedFiles(sharedDataDir(), folder, nameFilter);
}

QList<reportedPosition_t> reportedPositions(const QString &chkPath)
{
    QList<reportedPosition_t> reports;
    QFile file(chkPath);
    if (!file.open(QIODevice::ReadOnly))
        return reports;
    for (const QByteArray &line : file.readAll().split('\n')) {
        // Passes over lines that are not JSON objects, and the empty piece that split() leaves
        // after a final line break.
        if (!line.startsWith('{'))
            continue;
        // A line cut short parses to a null document, whose object is empty; it then fails the
        // class check below and is skipped.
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
