/*
 * Checks how the reports found beside outputs tell whether those outputs came from another
 * recording. The fixture writes small reports and a CSV file into a temporary directory, and
 * recordingOfOutputs::other compares the name it reads from them with that of the input. An empty
 * result means no other recording was found, which covers a match as well as files that name
 * nothing. Further tests take a report from a real statsOutput_t and the paths that reportFiles
 * derives from the input.
 */
#include "processing/core/recordingofoutputs.h"
#include "processing/core/statsoutput.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace corvel
{
namespace
{

class recordingOfOutputsTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    QString path(const char *name) const { return dir.filePath(QString::fromLatin1(name)); }

    // A report that a run of `input` wrote beside it.
    QString writeReport(const char *name, const QString &input)
    {
        QFile report(path(name));
        EXPECT_TRUE(report.open(QIODevice::WriteOnly));
        report.write("Start Time:\t--\nEnd Time:\t--\nRaw Data File: " + input.toLocal8Bit() + "\n\n");
        // The name is copied out before the local QFile is destroyed, and that destruction closes
        // the file, so the text is on disk when other reads it.
        return report.fileName();
    }

    QString writeCsv(const char *name)
    {
        QFile csv(path(name));
        EXPECT_TRUE(csv.open(QIODevice::WriteOnly));
        csv.write("Unix Time,UTC Time,Lat\r\n");
        return csv.fileName();
    }

    QTemporaryDir dir;
};

TEST_F(recordingOfOutputsTest, TheReportTellsWhoseResultsTheFilesHold)
{
    const QString input = path("site7.2024.03.10.cyrrel");
    const QString csv = writeCsv("site7.csv");
    // The initialisers write the reports before the loop starts, so each needs a file name of its
    // own, a.stat to h.stat. The expected names carry no folder, whether the report used slashes
    // or backslashes, and the moved-folder case shows that a different folder alone does not make
    // another recording.
    const struct {
        const char *what;
        QStringList files;
        const char *other;
    } cases[] = {
        {"another recording",
         {csv, writeReport("a.stat", path("site7.2024.03.09.cyrrel"))},
         "site7.2024.03.09.cyrrel"},
        {"the same recording", {csv, writeReport("b.stat", input)}, ""},
        {"the same recording in a moved folder",
         {writeReport("c.stat", QStringLiteral("/mnt/old/site7.2024.03.10.cyrrel"))},
         ""},
        {"another recording named by a report written on Windows",
         {writeReport("d.stat", QStringLiteral("C:\\survey\\site7.2024.03.09.cyrrel"))},
         "site7.2024.03.09.cyrrel"},
        {"a report without a name, then one with",
         {writeReport("e.stat", QString()), writeReport("f.stat", QStringLiteral("/x/site7.cyrrel"))},
         "site7.cyrrel"},
        {"the first report that names one decides",
         {writeReport("g.stat", input), writeReport("h.stat", QStringLiteral("/x/site7.cyrrel"))},
         ""},
        {"CSV files only", {csv}, ""},
        {"a report that is gone", {path("gone.stat")}, ""},
        {"no files", {}, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(recordingOfOutputs::other(c.files, input), QString::fromLatin1(c.other)) << c.what;
}

TEST_F(recordingOfOutputsTest, AReportOfARunNamesItsRecording)
{
    statsOutput_t report;
    report.setInputFile(path("site7.2024.03.09.cyrrel"));
    ASSERT_TRUE(report.open());
    report.flush();
    report.close();
    // The output name keeps only the part before the first dot, so both recordings used here would
    // write site7.stat; the name inside the report is what tells them apart.
    EXPECT_EQ(report.outputFile(), path("site7.stat"));
    EXPECT_EQ(recordingOfOutputs::other({report.outputFile()}, path("site7.2024.03.10.cyrrel")),
              QStringLiteral("site7.2024.03.09.cyrrel"));
    EXPECT_EQ(recordingOfOutputs::other({report.outputFile()}, path("site7.2024.03.09.cyrrel")), QString());
}

// The reports beside a recording's outputs are found from the input path
// alone, as their writers name them, whether or not a run writes them.
TEST_F(recordingOfOutputsTest, TheReportsBesideTheOutputsAreNamedFromTheInput)
{
    const QString input = path("site7.2024.03.10.cyrrel");
    EXPECT_EQ(recordingOfOutputs::reportFiles(input),
              QStringList({path("site7.stat"), path("site7.attitudeStat")}));

    const struct {
        const char *what;
        const char *report;
        const char *reportedInput;
        const char *other;
    } cases[] = {
        {"a position report of another recording", "site7.stat", "site7.2024.03.09.cyrrel",
         "site7.2024.03.09.cyrrel"},
        {"a heading report of another recording", "site7.attitudeStat", "site7.2024.03.08.cyrrel",
         "site7.2024.03.08.cyrrel"},
        {"a report of this recording", "site7.stat", "site7.2024.03.10.cyrrel", ""},
        {"a report of a recording of another name", "other.stat", "other.cyrrel", ""},
    };
    for (const auto &c : cases) {
        // A directory for each case keeps the site7.stat of one from being found in another, and
        // leaves at least one of the two listed reports absent, which other must pass over.
        QTemporaryDir caseDir;
        ASSERT_TRUE(caseDir.isValid());
        const QString caseInput = caseDir.filePath(QStringLiteral("site7.2024.03.10.cyrrel"));
        QFile report(caseDir.filePath(QString::fromLatin1(c.report)));
        ASSERT_TRUE(report.open(QIODevice::WriteOnly));
        report.write("Start Time:\t--\nEnd Time:\t--\nRaw Data File: " +
                     caseDir.filePath(QString::fromLatin1(c.reportedInput)).toLocal8Bit() + "\n\n");
        // Closing writes out what QFile has buffered; report is still in scope when other reads
        // the file.
        report.close();
        EXPECT_EQ(recordingOfOutputs::other(recordingOfOutputs::reportFiles(caseInput), caseInput),
                  QString::fromLatin1(c.other))
            << c.what;
    }
}

} // namespace
} // namespace corvel
