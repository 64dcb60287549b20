/*
 * Checks the text report that statsOutput_t writes from received epochs. Values arrive through
 * receiveData, flush writes the report, and the tests then read the file, either as raw bytes or
 * split by parseReport into sections and labels. Small tests pin figures that can be worked out by
 * hand, along with missing, infinite and overflowing values and the reading back of the input
 * name. The last test sends noisy positions through positionContext_t into the report and compares
 * it with statistics computed from the noise itself.
 */
#include "processing/core/averages.h"
#include "processing/core/devicesettings.h"
#include "processing/core/positioncontext.h"
#include "processing/core/statsoutput.h"
#include "processing/core/tests/testfiles.h"
#include "processing/core/tests/utmtestsupport.h"
#include "processing/core/valueids.h"

#include "geodesy/core/coordsystem.h"
#include "geodesy/core/utm.h"

#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace corvel
{
namespace
{

using corvel_test::fileBytes;

// The "label: value" lines of a report by section: the text of the last line
// without a tab before them (a block title) and the label, e.g.
// report["Delta X Statistics"]["Mean"].
QMap<QString, QMap<QString, QString>> parseReport(const QByteArray &text)
{
    QMap<QString, QMap<QString, QString>> report;
    QString section;
    for (const QByteArray &rawLine : text.split('\n')) {
        const QString line = QString::fromUtf8(rawLine);
        if (line.isEmpty())
            continue;
        const int colon = line.indexOf(QLatin1String(": "));
        // A title is a line with neither a leading tab nor a colon followed by a space. "Mean
        // Position:" ends in a bare colon and so counts as a title with the colon kept, which is
        // why the tests look it up under that spelling.
        if (!line.startsWith('\t') && colon < 0) {
            section = line.trimmed();
            continue;
        }
        const QString label = line.left(colon >= 0 ? colon : line.size()).trimmed();
        const QString value = colon >= 0 ? line.mid(colon + 2).trimmed() : QString();
        // An untabbed line with a value is filed under its own label, as in report["Raw Data
        // File"]["Raw Data File"]. Doubly tabbed lines such as RMSE X lose their nesting and sit
        // beside Horizontal Accuracy in the same section.
        report[line.startsWith('\t') ? section : label][label] = value;
    }
    return report;
}

class StatsOutputTest : public ::testing::Test
{
protected:
    // Declared before output so that it is destroyed after it: the directory still exists when
    // output goes.
    QTemporaryDir dir;
    statsOutput_t output;

    void SetUp() override
    {
        output.setInputFile(dir.filePath("run.cyrrel"));
        ASSERT_TRUE(output.open());
    }

    QByteArray flushed()
    {
        output.flush();
        return fileBytes(output.outputFile());
    }
};

TEST_F(StatsOutputTest, NssdaFiguresOfTwoOffsets)
{
    // RMSE X is sqrt((9 + 16) / 2) = 3.536 and RMSE Y the same, RMSE R is sqrt(12.5 + 12.5) = 5,
    // and 1.7308 * 5 gives 8.654. No height offset is received, so the vertical figures read "--".
    output.receiveData(1, {{ValueDeltaX, 3.0}, {ValueDeltaY, 4.0}});
    output.receiveData(2, {{ValueDeltaX, 4.0}, {ValueDeltaY, 3.0}});
    const QByteArray text = flushed();
    EXPECT_TRUE(text.endsWith("NSSDA Statistics\n"
                              "\tHorizontal Accuracy: 8.654\n"
                              "\t\tRMSE R: 5.000\n"
                              "\t\tRMSE X: 3.536\n"
                              "\t\tRMSE Y: 3.536\n"
                              "\tVertical Accuracy: --\n"
                              "\t\tRMSE Z: --\n"))
        << text.constData();
    EXPECT_EQ(output.outputFile(), dir.filePath("run.stat"));
}

TEST_F(StatsOutputTest, MeanLatitudeOfTwoEpochsAndTheStationOfTheMode)
{
    deviceSettings_t settings;
    settings.setReferenceMode(referenceStaticUnknown);
    output.setSettings(&settings);
    // The mean is (-1 + 3) / 2 = 1, shown with eight decimals. The mode's display text appears as
    // the station, and the reference latitude reads "--" since no epoch brings one.
    output.receiveData(1, {{ValueLat, -1.0}});
    output.receiveData(2, {{ValueLat, 3.0}});
    const auto report = parseReport(flushed());
    EXPECT_EQ(report["Reference Position"]["Station"], "Static Unknown");
    EXPECT_EQ(report["Reference Position"]["Latitude"], "--");
    EXPECT_EQ(report["Mean Position:"]["Latitude"], "1.00000000");
    EXPECT_EQ(report["Mean Position:"]["Longitude"], "--");
    // Without a longitude there is no UTM position and no zone.
    EXPECT_EQ(report["Mean Position:"]["UTM Zone"], "--");
}

TEST_F(StatsOutputTest, FlushingTwiceKeepsOneReport)
{
    output.receiveData(1, {{ValueDeltaZ, 1.0}});
    const QByteArray first = flushed();
    EXPECT_EQ(flushed(), first);
    // Values gather over flushes while the file is rewritten: the 1.0 received before the first
    // flush still counts, giving sqrt((1 + 9) / 2) = 2.236, and the NSSDA block appears once.
    output.receiveData(2, {{ValueDeltaZ, 3.0}});
    const QByteArray second = flushed();
    EXPECT_EQ(second.count("NSSDA Statistics"), 1);
    EXPECT_EQ(parseReport(second)["NSSDA Statistics"]["RMSE Z"], "2.236");
}

// No value that is not finite reaches the report: such values of an epoch
// count as missing, and a figure whose sum overflows reads "--". The times
// are those of the 64-bit count the CSV files show.
TEST_F(StatsOutputTest, ValuesThatAreNotFiniteGiveNoFigure)
{
    const double inf = std::numeric_limits<double>::infinity();
    // Neither value of this epoch is finite, so it must not set the start time, which the report
    // takes from the next epoch.
    output.receiveData(1, {{ValueHeight, -inf}, {ValueLat, qQNaN()}});
    // 4294967296 is 2^32, one more than an unsigned 32-bit count of seconds can hold; the half
    // second is dropped in the time shown, 06:28:16.
    output.receiveData(4294967296.5, {{ValueLat, -36.5}, {ValueHeight, inf}, {ValueDeltaX, inf}});
    output.receiveData(4294967297.0, {{ValueDeltaZ, 1e308}});
    output.receiveData(4294967298.0, {{ValueDeltaZ, 1e308}});
    const QByteArray text = flushed();
    EXPECT_FALSE(text.toLower().contains("inf") || text.toLower().contains("nan")) << text.constData();
    const auto report = parseReport(text);
    EXPECT_TRUE(text.startsWith("Start Time:\t02/07/2106 06:28:16\nEnd Time:\t02/07/2106 06:28:18\n"))
        << text.constData();
    EXPECT_EQ(report["Mean Position:"]["Latitude"], "-36.50000000");
    EXPECT_EQ(report["Mean Position:"]["Height"], "--");
    EXPECT_EQ(report["Delta X Statistics"]["Mean"], "--");
    EXPECT_EQ(report["Delta Z Statistics"]["Minimum"], QString::number(1e308, 'f', 3));
    EXPECT_EQ(report["Delta Z Statistics"]["Mean"], "--"); // the sum overflows
    EXPECT_EQ(report["NSSDA Statistics"]["RMSE Z"], "--");
}

// The file information names the input exactly as given, and reads back so
// from the report.
TEST_F(StatsOutputTest, TheReportNamesItsInputFileForWhoeverReadsItBack)
{
    output.receiveData(1, {{ValueLat, 3.0}});
    flushed();
    EXPECT_EQ(statsOutputBase_t::readInputFileOfReport(output.outputFile()), dir.filePath("run.cyrrel"));
    EXPECT_EQ(statsOutputBase_t::readInputFileOfReport(dir.filePath("absent.stat")), QString());
}

TEST(ReportFileInfo, TheRawDataFileLineNamesTheInput)
{
    // The name is taken without its line end, be it LF, CR LF or the end of the data, and spaces
    // within it are kept. The same label on the fourth line gives nothing, so text further down a
    // file does not pass for the input name.
    const struct {
        const char *what;
        QByteArray head;
        const char *input;
    } cases[] = {
        {"a report", "Start Time:\t--\nEnd Time:\t--\nRaw Data File: /data/site 7.cyrrel\n\nReference",
         "/data/site 7.cyrrel"},
        {"CR LF line ends", "Start Time:\t--\r\nEnd Time:\t--\r\nRaw Data File: C:\\runs\\day1.log\r\n",
         "C:\\runs\\day1.log"},
        {"cut after the name", "Start Time:\t--\nEnd Time:\t--\nRaw Data File: /data/a.cyrrel",
         "/data/a.cyrrel"},
        {"no name", "Start Time:\t--\nEnd Time:\t--\nRaw Data File: \n", ""},
        {"a CSV file", "Unix Time,UTC Time,Lat\n1,2,3\n", ""},
        {"beyond the file information", "a\nb\nc\nRaw Data File: /data/a.cyrrel\n", ""},
        {"nothing", "", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(statsOutputBase_t::inputFileOfReport(c.head), QString::fromLatin1(c.input)) << c.what;
}

// A static receiver whose positions scatter around a surveyed mark with
// known noise: the offsets that the position context derives go into the
// report, whose figures must match those computed here straight from the
// noise.
TEST(StaticReceiver, ReportAgreesWithAnIndependentComputation)
{
    ASSERT_UTM_AVAILABLE();
    const double markLatitude = toRadians(-41.2865);
    const double markLongitude = toRadians(174.7762);
    const double markHeight = 21.5;
    const zorvgeodesy::coordLLE_t mark =
        zorvgeodesy::coordLLE_t::fromLonLatE(markLongitude, markLatitude, markHeight);

    zorvgeodesy::utm_t utm(nullptr);
    // The grid is that of the zone the mark lies in. Noise is added in this grid, and a few
    // centimetres do not leave the zone, so the offsets that the context derives should come back
    // as the noise drawn.
    utm.setLocation(zorvgeodesy::coordLL_t(mark));
    const zorvgeodesy::coordSystemXY_t grid = utm.coordSystem();
    zorvgeodesy::coordXYZ_t markGrid;
    ASSERT_TRUE(grid.fromStandard(mark, markGrid));

    deviceSettings_t settings;
    settings.setReferenceMode(referenceStaticKnown);
    devicePositionSettings_t reference;
    reference.stationName = "WGTN mark";
    reference.position = mark;
    settings.setPositionSettings(reference);

    positionContext_t context;
    context.setSettings(&settings);
    QTemporaryDir dir;
    statsOutput_t output;
    output.setSettings(&settings);
    output.setInputFile(dir.filePath("static.cyrrel"));
    ASSERT_TRUE(output.open());

    // Noise in grid east, north and up, as a receiver with a 2 cm / 3 cm /
    // 5 cm spread would show.
    std::mt19937 generator(20240611);
    // The seed is fixed, but the values normal_distribution makes of it can differ between
    // standard libraries. The expected figures are computed from the values drawn, so they follow
    // either way.
    std::normal_distribution<double> east(0.0, 0.02), north(0.0, 0.03), up(0.0, 0.05);
    const int epochs = 3000;
    std::vector<double> dE, dN, dU, dH, d3;
    double latitudeSum = 0.0, heightSum = 0.0;
    for (int i = 0; i < epochs; ++i) {
        dE.push_back(east(generator));
        dN.push_back(north(generator));
        dU.push_back(up(generator));
        dH.push_back(std::hypot(dE.back(), dN.back()));
        d3.push_back(std::sqrt(dH.back() * dH.back() + dU.back() * dU.back()));
        const zorvgeodesy::coordXYZ_t noisy(markGrid.x() + dE.back(), markGrid.y() + dN.back(),
                                            markGrid.z() + dU.back());
        zorvgeodesy::coordLLE_t position;
        ASSERT_TRUE(grid.toStandard(noisy, position));
        latitudeSum += position.latitude();
        heightSum += position.elevation();

        dataValues_t values{{ValueLat, toDegrees(position.latitude())},
                            {ValueLon, toDegrees(position.longitude())},
                            {ValueHeight, position.elevation()}};
        // Adds the offsets to the map that already holds the position, so it must run before
        // receiveData; otherwise the report would have no delta figures.
        context.addPosition(position, values);
        output.receiveData(1700000000.0 + i * 0.1, values);
    }
    output.flush();
    const auto report = parseReport(fileBytes(output.outputFile()));

    // Figures of a series as the report defines them, computed apart.
    struct series_t {
        const char *section;
        std::vector<double> values;
    };
    const series_t series[] = {{"Delta X Statistics", dE},
                               {"Delta Y Statistics", dN},
                               {"Delta Z Statistics", dU},
                               {"Delta XY Statistics", dH},
                               {"Delta XYZ Statistics", d3}};
    // Three decimals in the report, and the round trip through geographic
    // coordinates adds well under a micrometre.
    const double tolerance = 0.0005 + 1e-6;
    for (const series_t &s : series) {
        std::vector<double> sorted = s.values;
        std::sort(sorted.begin(), sorted.end());
        const double n = double(sorted.size());
        double sum = 0.0;
        for (double v : sorted)
            sum += v;
        const double mean = sum / n;
        double squares = 0.0;
        for (double v : sorted)
            squares += (v - mean) * (v - mean);
        const QMap<QString, QString> &block = report[s.section];
        ASSERT_EQ(block.size(), 9) << s.section;
        // With 3000 sorted values the median averages indexes 1499 and 1500, and the 68th
        // percentile is the value at index 2040, with no interpolation. Spread is taken about the
        // mean with n - 1 = 2999 as the divisor.
        const std::pair<const char *, double> expected[] = {
            {"Minimum", sorted.front()},
            {"Maximum", sorted.back()},
            {"Median", (sorted[epochs / 2 - 1] + sorted[epochs / 2]) / 2.0},
            {"68th Percentile", sorted[size_t(0.68 * n)]},
            {"95th Percentile", sorted[size_t(0.95 * n)]},
            {"99.7th Percentile", sorted[size_t(0.997 * n)]},
            {"Mean", mean},
            {"Standard Deviation", std::sqrt(squares / (n - 1.0))},
            {"Variance", squares / (n - 1.0)},
        };
        for (const auto &[label, value] : expected)
            EXPECT_NEAR(block.value(label).toDouble(), value, tolerance) << s.section << ' ' << label;
    }

    // The noise is what it was made to be: the spread comes back within a
    // few percent, and 95 % of the horizontal offsets lie inside the radius
    // that a 2 cm by 3 cm normal spread gives.
    EXPECT_NEAR(report["Delta X Statistics"]["Standard Deviation"].toDouble(), 0.02, 0.002);
    EXPECT_NEAR(report["Delta Y Statistics"]["Standard Deviation"].toDouble(), 0.03, 0.002);
    EXPECT_NEAR(report["Delta Z Statistics"]["Standard Deviation"].toDouble(), 0.05, 0.003);

    // Unlike the standard deviation, this is taken about zero, the mark, and divides by n, so a
    // constant offset from the mark would count in full.
    auto rmse = [](const std::vector<double> &values) {
        double squares = 0.0;
        for (double v : values)
            squares += v * v;
        return std::sqrt(squares / double(values.size()));
    };
    const double rmseR = std::hypot(rmse(dE), rmse(dN));
    const QMap<QString, QString> &nssda = report["NSSDA Statistics"];
    EXPECT_NEAR(nssda["RMSE X"].toDouble(), rmse(dE), tolerance);
    EXPECT_NEAR(nssda["RMSE Y"].toDouble(), rmse(dN), tolerance);
    EXPECT_NEAR(nssda["RMSE R"].toDouble(), rmseR, tolerance);
    EXPECT_NEAR(nssda["RMSE Z"].toDouble(), rmse(dU), tolerance);
    // The factors must apply to unrounded RMSE figures: a rounding error of 0.0005 multiplied by
    // 1.96 would be 0.00098, more than the tolerance.
    EXPECT_NEAR(nssda["Horizontal Accuracy"].toDouble(), 1.7308 * rmseR, tolerance);
    EXPECT_NEAR(nssda["Vertical Accuracy"].toDouble(), 1.96 * rmse(dU), tolerance);

    // The reference is the mark, the mean position lies next to it.
    const QMap<QString, QString> &ref = report["Reference Position"];
    EXPECT_EQ(ref["Station"], "WGTN mark");
    EXPECT_EQ(ref["Latitude"], "-41.28650000");
    EXPECT_EQ(ref["Height"], "21.500");
    EXPECT_EQ(ref["UTM Zone"], "60");
    EXPECT_NEAR(ref["WGS84 UTM Easting"].toDouble(), markGrid.x(), 0.00005);
    EXPECT_NEAR(ref["WGS84 UTM Northing"].toDouble(), markGrid.y(), 0.00005);
    const QMap<QString, QString> &meanPosition = report["Mean Position:"];
    EXPECT_NEAR(meanPosition["Latitude"].toDouble(), toDegrees(latitudeSum / epochs), 5e-9);
    EXPECT_NEAR(meanPosition["Height"].toDouble(), heightSum / epochs, 0.0005);
    // Compared with the mark itself: the mean of the north noise is expected to be around 0.03 /
    // sqrt(3000) = 0.0005 m, well inside the limit of 0.005.
    EXPECT_NEAR(meanPosition["WGS84 UTM Northing"].toDouble(), markGrid.y(), 0.005);
    EXPECT_EQ(meanPosition["UTM Zone"], "60");
}

} // namespace
} // namespace corvel
