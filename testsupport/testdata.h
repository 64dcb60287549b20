#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace quelt_test
{

// The folder of real-device recordings shared beside the repository, or an
// empty string when it is absent (tests then skip with a message).
QString sharedDataDir();

// What a real-data test does about the recordings it names. A machine
// without the shared folder skips; with the folder there, a named file or
// folder that is missing is a lost or renamed recording, and the test fails
// naming it instead of passing unseen as a skip.
struct sharedDataLookup_t {
    enum verdict_t { found, folderAbsent, fileMissing };
    verdict_t verdict = folderAbsent;
    QStringList paths; // what was found, in name order
    QString message;   // why the test skips or fails
};

// The file `relativePath` below `dataDir`, which is empty when the shared
// folder is absent.
sharedDataLookup_t lookUpSharedFile(const QString &dataDir, const QString &relativePath);
sharedDataLookup_t lookUpSharedFile(const QString &relativePath);

// Every file of the sub-folder `folder` below `dataDir` that matches
// `nameFilter` ("*.log"); a folder that is missing or holds none of them
// counts as a missing file.
sharedDataLookup_t lookUpSharedFiles(const QString &dataDir, const QString &folder,
                                     const QString &nameFilter);
sharedDataLookup_t lookUpSharedFiles(const QString &folder, const QString &nameFilter);

// One position report of a recording's ".chk" file (gpsd's JSON output): a
// TPV line that carries a latitude and longitude, in degrees.
struct reportedPosition_t {
    QDateTime time; // invalid when the report has no readable time
    double latitude = 0.0;
    double longitude = 0.0;
    QByteArray line;
};

// Every position report of the file in file order; empty when it cannot be read.
QList<reportedPosition_t> reportedPositions(const QString &chkPath);

} // namespace quelt_test

// Skips the current test when the shared recordings are absent and fails it
// when they are there without the named file; `var` holds the file's path.
#define QUELT_REQUIRE_SHARED_FILE(var, relativePath)                                                         \
    QUELT_ACT_ON_SHARED_DATA_(var##Lookup, quelt_test::lookUpSharedFile(relativePath));                      \
    const QString var = var##Lookup.paths.value(0)

// The same for every file of a sub-folder that matches `nameFilter`; `var`
// holds their paths in name order.
#define QUELT_REQUIRE_SHARED_FILES(var, folder, nameFilter)                                                  \
    QUELT_ACT_ON_SHARED_DATA_(var##Lookup, quelt_test::lookUpSharedFiles(folder, nameFilter));               \
    const QStringList var = var##Lookup.paths

#define QUELT_ACT_ON_SHARED_DATA_(lookup, lookUp)                                                            \
    const quelt_test::sharedDataLookup_t lookup = lookUp;                                                    \
    if (lookup.verdict == quelt_test::sharedDataLookup_t::fileMissing)                                       \
        GTEST_FAIL() << qPrintable(lookup.message);                                                          \
    if (lookup.verdict == quelt_test::sharedDataLookup_t::folderAbsent)                                      \
    GTEST_SKIP() << qPrintable(lookup.message)
