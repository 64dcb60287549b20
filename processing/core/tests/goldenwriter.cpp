// Rewrites the expected CSV files of the golden cases from their epochs.
// Run only through regenerate-golden.sh, after checking the new output by
// eye; the tests themselves never write into the golden folder.
#include "processing/core/tests/goldencases.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <clocale>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    QTemporaryDir workDir;
    int failures = 0;
    for (const corvel_test::goldenCase_t &goldenCase : corvel_test::goldenCases()) {
        QByteArray written;
        QString error;
        QFile expected(corvel_test::expectedFile(goldenCase));
        if (!corvel_test::runGoldenCase(goldenCase, workDir.path(), written, error)) {
            std::fprintf(stderr, "%s: %s\n", goldenCase.name, qPrintable(error));
            ++failures;
        } else if (!expected.open(QIODevice::WriteOnly) || expected.write(written) != written.size()) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(expected.fileName()),
                         qPrintable(expected.errorString()));
            ++failures;
        } else {
            std::printf("wrote %s\n", qPrintable(expected.fileName()));
        }
    }
    return failures == 0 ? 0 : 1;
}
