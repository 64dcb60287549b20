#pragma once

#include <QString>

namespace quelt_test {

// The folder of real-device recordings shared beside the repository, or an
// empty string when it is absent (tests then skip with a message).
QString sharedDataDir();

// A path below the shared data folder, or empty when that file is absent.
QString sharedDataFile(const QString &relativePath);

} // namespace quelt_test

// Skips the current test with a message when the shared recordings are absent.
#define QUELT_REQUIRE_SHARED_FILE(var, relativePath)                                      \
    const QString var = quelt_test::sharedDataFile(relativePath);                         \
    if (var.isEmpty())                                                                    \
    GTEST_SKIP() << "shared data file " << qPrintable(QString(relativePath))              \
                 << " is absent; skipping the real-data test"
