#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

namespace quelt_test {

// The folder of real-device recordings shared beside the repository, or an
// empty string when it is absent (tests then skip with a message).
QString sharedDataDir();

// A path below the shared data folder, or empty when that file is absent.
QString sharedDataFile(const QString &relativePath);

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

// Skips the current test with a message when the shared recordings are absent.
#define QUELT_REQUIRE_SHARED_FILE(var, relativePath)                                      \
    const QString var = quelt_test::sharedDataFile(relativePath);                         \
    if (var.isEmpty())                                                                    \
    GTEST_SKIP() << "shared data file " << qPrintable(QString(relativePath))              \
                 << " is absent; skipping the real-data test"
