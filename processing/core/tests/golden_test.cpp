/*
 * Runs each golden case and compares the bytes it produces with a stored file. The cases come from
 * goldenCases and are run by runGoldenCase in a temporary directory. On a mismatch the actual
 * output is kept in the build tree and the failure message shows the first differing line.
 */
#include "processing/core/tests/goldencases.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace corvel_test
{
namespace
{

// Where two byte strings first differ, as "line N: expected | actual".
std::string firstDifference(const QByteArray &expected, const QByteArray &actual)
{
    const QList<QByteArray> expectedLines = expected.split('\n');
    const QList<QByteArray> actualLines = actual.split('\n');
    for (int i = 0; i < qMax(expectedLines.size(), actualLines.size()); ++i) {
        const QByteArray e = expectedLines.value(i, "<none>");
        const QByteArray a = actualLines.value(i, "<none>");
        if (e != a)
            return "line " + std::to_string(i + 1) + ":\n  expected " + e.toStdString() + "\n  actual   " +
                   a.toStdString();
    }
    return "no difference";
}

class GoldenTest : public ::testing::TestWithParam<goldenCase_t>
{
};

TEST_P(GoldenTest, WritesTheExpectedBytes)
{
    const goldenCase_t &goldenCase = GetParam();
    // The namespace is needed: the variable being declared already hides the function of the same
    // name inside its own initializer.
    QFile expectedFile(corvel_test::expectedFile(goldenCase));
    ASSERT_TRUE(expectedFile.open(QIODevice::ReadOnly)) << qPrintable(expectedFile.fileName());
    const QByteArray expected = expectedFile.readAll();

    QTemporaryDir workDir;
    QByteArray actual;
    QString error;
    ASSERT_TRUE(runGoldenCase(goldenCase, workDir.path(), actual, error)) << qPrintable(error);

    if (actual != expected) {
        // Keep the actual file in the build tree for a side-by-side look.
        const QString kept =
            QStringLiteral(QUELT_BINARY_DIR "/tests/golden-actual/") + goldenCase.name + goldenCase.suffix;
        // Opening a QFile for writing does not create missing directories.
        QDir().mkpath(QFileInfo(kept).path());
        QFile keptFile(kept);
        if (keptFile.open(QIODevice::WriteOnly))
            keptFile.write(actual);
        FAIL() << goldenCase.name << " differs from its golden file (actual kept in " << qPrintable(kept)
               << ")\n"
               << firstDifference(expected, actual);
    }
}

INSTANTIATE_TEST_SUITE_P(Outputs, GoldenTest, ::testing::ValuesIn(goldenCases()),
                         [](const ::testing::TestParamInfo<goldenCase_t> &info) {
                             // GoogleTest accepts only unique names made of letters, digits and
                             // underscores here, which limits how cases can be named.
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace corvel_test
