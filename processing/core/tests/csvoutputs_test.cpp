/*
 * Checks the CSV outputs from outside: their file names, the kinds of map they accept, their
 * headers and the lines they write. Outputs are named from an input path, opened, fed and closed,
 * and then their files are read back as bytes. Tables of factory functions let one loop run over
 * different output classes.
 */
#include "processing/core/csvoutputs.h"

#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <initializer_list>
#include <limits>
#include <memory>

#include <gtest/gtest.h>

namespace corvel
{
namespace
{

// A file that cannot be opened reads as empty, so the comparison in the calling test fails rather
// than the helper.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The header of an output opened in a fresh folder.
QByteArray headerOf(deviceOutput_t &output)
{
    // The folder is removed on return, so the header is read before that and the output's file no
    // longer exists afterwards.
    QTemporaryDir dir;
    output.setInputFile(dir.filePath("run.2016.cyrrel"));
    if (!output.open())
        return QByteArray();
    output.close();
    return readAll(output.outputFile());
}

TEST(CsvOutputs, FileSuffixes)
{
    struct suffixCase_t {
        std::function<deviceOutput_t *()> make;
        const char *outputFile;
    };
    // The outputs are not opened, so the folder need not exist. Its dot must survive: only the
    // file name is cut at its first dot, turning run.2016.cyrrel into run.
    const suffixCase_t cases[] = {
        {[] { return new pvtOutput_t; }, "/d.x/run.csv"},
        {[] { return new qcOutput_t; }, "/d.x/run_qaqc.csv"},
        {[] { return new diagOutput_t; }, "/d.x/run_diag.csv"},
        {[] { return new attitudeOutput_t; }, "/d.x/run_attitude.csv"},
        {[] { return new satOutput_t; }, "/d.x/run_sat.csv"},
        {[] { return new satQcOutput_t; }, "/d.x/run_sat_qaqc.csv"},
        {[] { return new lbandOutput_t; }, "/d.x/run_lband.csv"},
    };
    for (const suffixCase_t &c : cases) {
        const std::unique_ptr<deviceOutput_t> output(c.make());
        output->setInputFile("/d.x/run.2016.cyrrel");
        EXPECT_EQ(output->outputFile(), QString::fromLatin1(c.outputFile));
    }
}

TEST(CsvOutputs, EachTakesOnlyItsKindOfMap)
{
    struct kindCase_t {
        std::function<deviceOutput_t *()> make;
        bool data, sat, lband;
    };
    const kindCase_t cases[] = {
        {[] { return new pvtOutput_t; }, true, false, false},
        {[] { return new attitudeOutput_t; }, true, false, false},
        {[] { return new satQcOutput_t; }, false, true, false},
        {[] { return new lbandOutput_t; }, false, false, true},
    };
    for (const kindCase_t &c : cases) {
        const std::unique_ptr<deviceOutput_t> output(c.make());
        EXPECT_EQ(output->receivesData(), c.data);
        EXPECT_EQ(output->receivesSatData(), c.sat);
        EXPECT_EQ(output->receivesLbandData(), c.lband);
    }
}

// No number that is not finite reaches a file: its cell stays empty, and an
// epoch with nothing else writes no line, in every kind of output.
TEST(CsvOutputs, ValuesThatAreNotFiniteLeaveTheirCellsEmpty)
{
    // The three outputs share one input path; their different suffixes keep the files apart.
    QTemporaryDir dir;
    const double inf = std::numeric_limits<double>::infinity();
    pvtOutput_t pvt;
    satOutput_t sat;
    lbandOutput_t lband;
    for (deviceOutput_t *output : std::initializer_list<deviceOutput_t *>{&pvt, &sat, &lband}) {
        output->setInputFile(dir.filePath("run.cyrrel"));
        ASSERT_TRUE(output->open());
    }
    pvt.receiveData(1.0, {{0, -36.5}, {2, -inf}, {21, qQNaN()}});
    // Nothing finite is left in this epoch, so it must not produce a line.
    pvt.receiveData(2.0, {{2, inf}, {21, -inf}});
    satDataValues_t satValues;
    satValues[3][51] = inf;
    sat.receiveSatData(3.0, satValues);
    // The infinity under 51 is still in the map. The finite value beside it is what makes the
    // epoch at 4.0 write a line, where the one at 3.0 wrote none.
    satValues[3][52] = 45.0;
    sat.receiveSatData(4.0, satValues);
    satDataValues_t channels;
    channels[0][37] = qQNaN();
    lband.receiveLbandData(5.0, channels);
    // Closed before reading, so that the files are complete.
    for (deviceOutput_t *output : std::initializer_list<deviceOutput_t *>{&pvt, &sat, &lband})
        output->close();

    const QList<QByteArray> pvtLines = readAll(pvt.outputFile()).split('\n');
    ASSERT_EQ(pvtLines.size(), 3); // the header, one line and the empty rest
    EXPECT_TRUE(pvtLines[1].startsWith("1.000,01/01/1970 00:00:01.000,-36.50000000,,,"))
        << pvtLines[1].constData();
    const QList<QByteArray> satLines = readAll(sat.outputFile()).split('\n');
    ASSERT_EQ(satLines.size(), 3);
    EXPECT_TRUE(satLines[1].startsWith("4.000,")) << satLines[1].constData();
    // One line break means that the header stands alone.
    EXPECT_EQ(readAll(lband.outputFile()).count('\n'), 1);
    for (deviceOutput_t *output : std::initializer_list<deviceOutput_t *>{&pvt, &sat, &lband}) {
        // Lower case lets the search find these words in any spelling of their letters.
        const QByteArray text = readAll(output->outputFile()).toLower();
        EXPECT_FALSE(text.contains("inf") || text.contains("nan")) << text.constData();
    }
}

TEST(SatOutputs, HeaderFieldCountsWithAndWithoutGlonass)
{
    struct countCase_t {
        std::function<satOutputBase_t *()> make;
        bool glonass;
        int fields;
    };
    // The counts fit two time columns plus a fixed number per satellite: 2 + 32 * 6 = 194, and 24
    // more satellites add 144 to give 338. For the second class the number is 15: 2 + 32 * 15 =
    // 482, and 24 * 15 = 360 more make 842.
    const countCase_t cases[] = {
        {[] { return new satOutput_t; }, true, 338},
        {[] { return new satOutput_t; }, false, 194},
        {[] { return new satQcOutput_t; }, true, 842},
        {[] { return new satQcOutput_t; }, false, 482},
    };
    for (const countCase_t &c : cases) {
        const std::unique_ptr<satOutputBase_t> output(c.make());
        // Set before headerOf opens the output, because the header depends on it.
        output->setGlonassEnabled(c.glonass);
        const QByteArray header = headerOf(*output);
        ASSERT_TRUE(header.endsWith(",\r\n"));
        // The header ends with a comma, so the commas count the fields exactly.
        EXPECT_EQ(header.count(','), c.fields) << c.fields;
        EXPECT_EQ(header.contains("PRNG24 "), c.glonass);
        // The leading comma and the trailing space make this match a whole column prefix rather
        // than part of another name.
        EXPECT_TRUE(header.contains(",PRN32 "));
    }
}

TEST(LbandOutput, WithoutChannelsOnlyTheTimeColumnsAndNoLines)
{
    QTemporaryDir dir;
    lbandOutput_t output;
    // Set before opening, since the header has to leave out the channel columns.
    output.setNumLbandChannels(0);
    output.setInputFile(dir.filePath("run.cyrrel"));
    ASSERT_TRUE(output.open());
    // The map holds a finite value for channel 0, but with no channels configured it must not
    // start a line.
    output.receiveLbandData(5.0, satDataValues_t{{0, dataValues_t{{37, 45.0}}}});
    output.flush();
    output.close();
    EXPECT_EQ(readAll(output.outputFile()), "Unix Time,UTC Time,\r\n");
}

} // namespace
} // namespace corvel
