#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <ostream>
#include <vector>

namespace corvel
{
class deviceOutput_t;
}

namespace corvel_test
{

// One output type run over a committed set of epochs: "<name>.epochs" in the
// golden folder is the input, "<name><suffix>" the file the output must write.
struct goldenCase_t {
    enum kind_t { Plain, Satellite, Lband };

    const char *name;
    kind_t kind;
    std::function<corvel::deviceOutput_t *()> makeOutput;
    const char *suffix = ".csv";
};

// Test names and failure messages show the case by its name.
inline void PrintTo(const goldenCase_t &goldenCase, std::ostream *out)
{
    *out << goldenCase.name;
}

const std::vector<goldenCase_t> &goldenCases();

// The golden folder in the source tree.
QString goldenDir();
// The expected file of a case in the golden folder.
QString expectedFile(const goldenCase_t &goldenCase);

// Feeds the epochs of the case to a fresh output that writes into workDir and
// returns the bytes of the written file. The output's input file is the
// fixed path goldenInputFile, which the reports name. On failure returns false and says
// why in error.
extern const char *const goldenInputFile;

bool runGoldenCase(const goldenCase_t &goldenCase, const QString &workDir, QByteArray &written,
                   QString &error);

} // namespace corvel_test
