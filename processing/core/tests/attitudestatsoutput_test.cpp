/*
 * Checks the attitude report by comparing the text of its file after a flush. The fixture names
 * the output from an input path and opens it before each test; the tests then feed settings and
 * epoch maps with numeric ids. The cases cover a full report, one without data, a reference taken
 * from the epochs and a flush after closing.
 */
#include "processing/core/attitudestatsoutput.h"
#include "processing/core/devicesettings.h"
#include "processing/core/tests/testfiles.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace corvel
{
namespace
{

using corvel_test::fileBytes;

class AttitudeStatsTest : public ::testing::Test
{
protected:
    // Declared before the output so that it is destroyed after it: the folder must outlast the
    // open file.
    QTemporaryDir dir;
    attitudeStatsOutput_t output;

    void SetUp() override
    {
        // The input file has to be set before opening, because the output's name is derived from
        // it.
        output.setInputFile(dir.filePath("run.2016.cyrrel"));
        ASSERT_TRUE(output.open());
    }

    QByteArray flushed()
    {
        output.flush();
        return fileBytes(output.outputFile());
    }
};

TEST_F(AttitudeStatsTest, NamedFromTheInputAndEmptyUntilFlushed)
{
    EXPECT_EQ(output.outputFile(), dir.filePath("run.attitudeStat"));
    // The value is only collected here; the file stays empty because the text is written at flush.
    output.receiveData(1700000000, {{85, 10.0}});
    EXPECT_EQ(fileBytes(output.outputFile()), "");
}

TEST_F(AttitudeStatsTest, StaticKnownReport)
{
    deviceSettings_t settings;
    settings.setReferenceMode(referenceStaticKnown);
    deviceHeadingSettings_t heading;
    heading.heading = 1.0; // radians
    settings.setHeadingSettings(heading);
    output.setSettings(&settings);

    // The epochs arrive in reverse order of time, and their fractions are cut off, giving 22:13:20
    // and 22:13:30. The headings 350 and 20 average to 5 across north. The offsets count by size,
    // so -1.5 and 2.25 give a minimum of 1.50, a mean of 1.875 shown as 1.88, and a variance of
    // 0.28125 with a divisor of n - 1 = 1.
    output.receiveData(1700000010.9, {{85, 350.0}, {91, -1.5}, {86, 4.0}});
    output.receiveData(1700000000.2, {{85, 20.0}, {91, 2.25}});
    // This later time must not become the end time.
    output.receiveData(1800000000, {{87, 1.0}}); // nothing of the report: no time
    const QByteArray expected = "Start Time:\t11/14/2023 22:13:20\n"
                                "End Time:\t11/14/2023 22:13:30\n"
                                "Raw Data File: " +
                                dir.filePath("run.2016.cyrrel").toUtf8() +
                                "\n"
                                "\n"
                                "Reference Heading: 57.296\n"
                                "\n"
                                "Mean Heading: 5.000\n"
                                "\n"
                                "Delta Heading Statistics\n"
                                "\tMinimum: 1.50\n"
                                "\tMaximum: 2.25\n"
                                "\tMedian: 1.88\n"
                                "\t68th Percentile: 2.25\n"
                                "\t95th Percentile: 2.25\n"
                                "\t99.7th Percentile: 2.25\n"
                                "\tMean: 1.88\n"
                                "\tStandard Deviation: 0.53\n"
                                "\tVariance: 0.28\n";
    EXPECT_EQ(flushed(), expected);
    // Flushing again (a cancelled run is flushed once more) keeps one report.
    EXPECT_EQ(flushed(), expected);
}

TEST_F(AttitudeStatsTest, WithoutEpochsEveryValueIsMissing)
{
    // Heading settings are present, yet the mode decides, so the reference prints as missing.
    deviceSettings_t settings; // Dynamic: no reference heading
    deviceHeadingSettings_t heading;
    settings.setHeadingSettings(heading);
    output.setSettings(&settings);
    const QByteArray text = flushed();
    EXPECT_TRUE(text.startsWith("Start Time:\t--\nEnd Time:\t--\n")) << text.constData();
    EXPECT_TRUE(text.contains("\nReference Heading: --\n\nMean Heading: --\n\n"
                              "Delta Heading Statistics\n\tMinimum: --\n"))
        << text.constData();
    EXPECT_TRUE(text.endsWith("\tVariance: --\n"));
}

TEST_F(AttitudeStatsTest, ReferenceHeadingFromTheEpochsOfAStaticUnknownRun)
{
    output.receiveData(1, {{85, 2.0}});
    // No settings are given, so the reference can only come from id 90 of this epoch. The headings
    // 2 and 356 average to 359, where a plain mean would give 179.
    output.receiveData(2, {{85, 356.0}, {90, 359.5}, {91, -2.0}});
    const QByteArray text = flushed();
    EXPECT_TRUE(text.contains("Reference Heading: 359.500\n\nMean Heading: 359.000\n")) << text.constData();
}

TEST_F(AttitudeStatsTest, AClosedReportWritesNothing)
{
    output.receiveData(1, {{85, 1.0}});
    // Closing comes first on purpose: the later flush must leave the file empty although a value
    // was collected.
    output.close();
    output.flush();
    EXPECT_EQ(fileBytes(output.outputFile()), "");
}

} // namespace
} // namespace corvel
