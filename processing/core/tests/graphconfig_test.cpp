/*
 * Checks how graph configurations are read from text files, saved, cloned and created. Most reader
 * tests pass literal file text to readGraphs, which writes it to a temporary file and returns the
 * graphs as owned pointers; asTimeData and asScatter then give access to the fields of the
 * concrete class. The later tests build configurations in code and check the saved keys, the data
 * columns they ask for, and the factory. Together they fix the file format: numbered keys,
 * defaults for what is missing, and where reading stops.
 */
#include "processing/core/graphconfigfactory.h"
#include "processing/core/graphconfigset.h"
#include "processing/core/scatterplotconfig.h"
#include "processing/core/timedatagraphconfig.h"

#include "base/config/config.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <clocale>
#include <memory>
#include <vector>

namespace corvel_test
{
namespace
{

using corvel::graphConfig_t;
using corvel::scatterPlotConfig_t;
using corvel::timeDataGraphConfig_t;

using configList_t = std::vector<std::unique_ptr<graphConfig_t>>;

// Writes the text as a configuration file and reads its graphs.
configList_t readGraphs(const QByteArray &text)
{
    // The folder and its file are removed when this function returns, so the graphs must be fully
    // read by then.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("graphs.cfg"));
    QFile file(path);
    // ASSERT macros cannot be used in a function that returns a value, so the failure is recorded
    // and the read still goes on.
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        ADD_FAILURE() << "cannot write " << qPrintable(path);
    // Closing writes out buffered bytes; without it the reader could see a short or empty file.
    file.close();
    configList_t configs;
    // read() hands over raw pointers, and each one is wrapped at once so that it is deleted with
    // the list.
    for (graphConfig_t *config : corvel::graphConfigSet_t().read(path))
        configs.emplace_back(config);
    return configs;
}

// A cast to a reference throws std::bad_cast if the graph is of another class, so a wrong type
// fails the test instead of giving false fields. The result is valid only while the list that owns
// the graph lives.
const timeDataGraphConfig_t &asTimeData(const std::unique_ptr<graphConfig_t> &config)
{
    return dynamic_cast<const timeDataGraphConfig_t &>(*config);
}

const scatterPlotConfig_t &asScatter(const std::unique_ptr<graphConfig_t> &config)
{
    return dynamic_cast<const scatterPlotConfig_t &>(*config);
}

// A key is built from the graph number, then for data sets the set number, then the field name.
// The two graphs and two sets here show that fields do not leak between numbers.
TEST(GraphConfigSet, ReadsEveryKeyOfBothGraphTypes)
{
    const configList_t configs = readGraphs("graph_0_type='time_data'\n"
                                            "graph_0_title='Horizontal Error'\n"
                                            "graph_0_y_axis_label='Metres'\n"
                                            "graph_0_y_axis_top_value='2.50'\n"
                                            "graph_0_y_axis_bottom_value='-2.50'\n"
                                            "graph_0_y_axis_line_interval='0.50'\n"
                                            "graph_0_set_0_source='PVT'\n"
                                            "graph_0_set_0_column='Delta XY'\n"
                                            "graph_0_set_0_color='#0000ff'\n"
                                            "graph_0_set_1_source='QA/QC'\n"
                                            "graph_0_set_1_column='QA/QC Height'\n"
                                            "graph_0_set_1_color='darkgreen'\n"
                                            "graph_1_type='scatter_plot'\n"
                                            "graph_1_title='Scatter'\n"
                                            "graph_1_radius='3.00'\n"
                                            "graph_1_ring_interval='0.25'\n"
                                            "graph_1_color='blue'\n");
    // Stops the test here if the count is wrong, since the indexing below would go out of range.
    ASSERT_EQ(configs.size(), 2u);

    ASSERT_EQ(configs[0]->graphType(), corvel::graphTimeData);
    const timeDataGraphConfig_t &timeData = asTimeData(configs[0]);
    EXPECT_EQ(timeData.title, "Horizontal Error");
    EXPECT_EQ(timeData.yAxisLabel, "Metres");
    // Exact comparison works because 2.5, -2.5 and 0.5 have exact binary values; the same holds
    // for the radius and ring interval below.
    EXPECT_EQ(timeData.yAxisTopValue, 2.5);
    EXPECT_EQ(timeData.yAxisBottomValue, -2.5);
    EXPECT_EQ(timeData.yAxisLineInterval, 0.5);
    ASSERT_EQ(timeData.dataSets.size(), 2);
    EXPECT_EQ(timeData.dataSets[0].source, "PVT");
    EXPECT_EQ(timeData.dataSets[0].column, "Delta XY");
    EXPECT_EQ(timeData.dataSets[0].color, "#0000ff");
    EXPECT_EQ(timeData.dataSets[1].source, "QA/QC");
    EXPECT_EQ(timeData.dataSets[1].column, "QA/QC Height");
    EXPECT_EQ(timeData.dataSets[1].color, "darkgreen");
    // The time axis is never stored in the file.
    EXPECT_EQ(timeData.startTime, 0);
    EXPECT_EQ(timeData.endTime, 0);
    EXPECT_TRUE(timeData.autoLineInterval);

    ASSERT_EQ(configs[1]->graphType(), corvel::graphScatterPlot);
    const scatterPlotConfig_t &scatter = asScatter(configs[1]);
    EXPECT_EQ(scatter.title, "Scatter");
    EXPECT_EQ(scatter.radius, 3.0);
    EXPECT_EQ(scatter.ringInterval, 0.25);
    EXPECT_EQ(scatter.color, "blue");
}

// A type key alone is enough for a graph, and a source with a column is enough for a data set. The
// missing colour falls back to "#ff0000" and does not drop the set.
TEST(GraphConfigSet, MissingKeysKeepTheDefaults)
{
    const configList_t configs = readGraphs("graph_0_type='time_data'\n"
                                            "graph_0_set_0_source='PVT'\n"
                                            "graph_0_set_0_column='HDOP'\n"
                                            "graph_1_type='scatter_plot'\n");
    ASSERT_EQ(configs.size(), 2u);
    const timeDataGraphConfig_t &timeData = asTimeData(configs[0]);
    EXPECT_EQ(timeData.title, "");
    EXPECT_EQ(timeData.yAxisLabel, "");
    EXPECT_EQ(timeData.yAxisTopValue, 10.0);
    EXPECT_EQ(timeData.yAxisBottomValue, 0.0);
    EXPECT_EQ(timeData.yAxisLineInterval, 2.0);
    ASSERT_EQ(timeData.dataSets.size(), 1);
    EXPECT_EQ(timeData.dataSets[0].color, "#ff0000");

    const scatterPlotConfig_t &scatter = asScatter(configs[1]);
    EXPECT_EQ(scatter.title, "");
    EXPECT_EQ(scatter.radius, 5.0);
    EXPECT_EQ(scatter.ringInterval, 1.0);
    EXPECT_EQ(scatter.color, "#ff0000");
}

// Numbers read like the C library's atof in the C locale: a leading number
// counts, anything else gives 0.
TEST(GraphConfigSet, ReadsNumbersInTheCLocale)
{
    // In a locale with a decimal comma, the C library would read "1,5" as 1.5 and "1.75" as 1. The
    // expected values 1.0 and 1.75 therefore show that the process locale has no effect. A key
    // that is present but not a number, such as "abc", gives 0 and not the default radius of 5.
    struct numberCase_t {
        const char *text;
        double value;
    };
    const numberCase_t cases[] = {
        {"1.75", 1.75}, {"-0.25", -0.25}, {"  3.5", 3.5}, {"2.5e1", 25.0},
        {"1,5", 1.0},   {"7.5 m", 7.5},   {"abc", 0.0},   {"", 0.0},
    };
    // A comma-decimal locale must not change the reading.
    const bool germanLocale = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    // If the German locale is missing, setlocale returns null and leaves the locale as it was, so
    // the cases still run but prove less.
    for (const numberCase_t &c : cases) {
        const configList_t configs =
            readGraphs(QByteArray("graph_0_type='scatter_plot'\ngraph_0_radius='") + c.text + "'\n");
        ASSERT_EQ(configs.size(), 1u) << c.text;
        EXPECT_EQ(asScatter(configs[0]).radius, c.value) << "text \"" << c.text << "\"";
    }
    // The locale belongs to the whole process, so it is set back for the tests that run later.
    std::setlocale(LC_NUMERIC, "C");
    if (!germanLocale)
        GTEST_LOG_(INFO) << "de_DE.UTF-8 is not installed; read in the C locale only";
}

// Numbering has to start at 0 without gaps: a lone graph_1 is not found, because the search ends
// when graph_0 has no type.
TEST(GraphConfigSet, GraphsEndAtTheFirstMissingTypeKey)
{
    EXPECT_TRUE(readGraphs("graph_1_type='time_data'\n").empty());
    EXPECT_TRUE(readGraphs("# no graphs at all\n").empty());
    EXPECT_TRUE(readGraphs("").empty());
}

// An unknown type differs from a missing one: the graph is left out, but reading goes on. The
// position in the result is then not the number in the file, as graph_1 lands at index 0.
// "TIME_DATA" counts as unknown because case matters.
TEST(GraphConfigSet, SkipsAGraphOfAnUnknownTypeAndReadsOn)
{
    const configList_t configs = readGraphs("graph_0_type='pie_chart'\n"
                                            "graph_0_title='Pie'\n"
                                            "graph_1_type='time_data'\n"
                                            "graph_1_title='Second'\n"
                                            "graph_2_type='TIME_DATA'\n");
    ASSERT_EQ(configs.size(), 1u);
    EXPECT_EQ(configs[0]->title, "Second");
}

// Set 1 has a source and a colour but no column, so the list ends there. Set 2 is complete and
// still not read; a gap cuts off everything after it.
TEST(GraphConfigSet, DataSetsEndAtTheFirstIncompleteSet)
{
    const configList_t configs = readGraphs("graph_0_type='time_data'\n"
                                            "graph_0_set_0_source='PVT'\n"
                                            "graph_0_set_0_column='HDOP'\n"
                                            "graph_0_set_1_source='PVT'\n"
                                            "graph_0_set_1_color='blue'\n"
                                            "graph_0_set_2_source='PVT'\n"
                                            "graph_0_set_2_column='VDOP'\n");
    ASSERT_EQ(configs.size(), 1u);
    const timeDataGraphConfig_t &timeData = asTimeData(configs[0]);
    ASSERT_EQ(timeData.dataSets.size(), 1);
    EXPECT_EQ(timeData.dataSets[0].column, "HDOP");
}

TEST(GraphConfigSet, TextsAreLatin1Bytes)
{
    // The single byte b0 is the degree sign in Latin-1 but not valid UTF-8 by itself, so reading
    // the file as UTF-8 would fail this test. The escape ends at the bracket, which is not a hex
    // digit.
    const configList_t configs = readGraphs("graph_0_type='time_data'\n"
                                            "graph_0_y_axis_label='Elevation (\xb0)'\n");
    ASSERT_EQ(configs.size(), 1u);
    EXPECT_EQ(asTimeData(configs[0]).yAxisLabel, QString::fromUtf8("Elevation (\u00b0)"));
}

TEST(GraphConfigSet, AnUnreadableFileGivesNoGraphs)
{
    QTemporaryDir dir;
    // A path with no file and, below, a path that is a folder both give an empty list, so a caller
    // cannot tell them from a file without graphs.
    EXPECT_TRUE(corvel::graphConfigSet_t().read(dir.filePath(QStringLiteral("absent.cfg"))).isEmpty());
    EXPECT_TRUE(corvel::graphConfigSet_t().read(dir.path()).isEmpty());
}

// Saving loses precision on purpose of the format: 50.126 is written as 50.13 and 0.333 as 0.33,
// while -1.5 comes back unchanged.
TEST(GraphConfig, SavedKeysReadBackWithTwoDecimals)
{
    timeDataGraphConfig_t timeData;
    timeData.title = QStringLiteral("Heights");
    timeData.yAxisLabel = QStringLiteral("m");
    timeData.yAxisTopValue = 50.126;
    timeData.yAxisBottomValue = -1.5;
    timeData.yAxisLineInterval = 0.333;
    // The colour is left alone so that the test also shows a default being written out as a key.
    corvel::dataSetConfig_t dataSet;
    dataSet.source = QStringLiteral("PVT");
    dataSet.column = QStringLiteral("Height");
    timeData.dataSets = {dataSet};
    scatterPlotConfig_t scatter;
    scatter.radius = 2.0;

    QTemporaryDir dir;
    const std::string path = dir.filePath(QStringLiteral("saved.cfg")).toStdString();
    zorvconfig::config_t file;
    // Whole-file writers add the type keys themselves.
    file.set("graph_0_type", corvel::graphTypeConfigString(timeData.graphType()));
    // The prefix must match the one used for the type key, or the reader would find a graph with
    // only default fields.
    timeData.save(&file, "graph_0_");
    file.set("graph_1_type", corvel::graphTypeConfigString(scatter.graphType()));
    scatter.save(&file, "graph_1_");
    ASSERT_TRUE(file.write(path));

    std::string text;
    // These checks look at the stored text itself, which the numbers read back further down could
    // not show.
    ASSERT_TRUE(file.get("graph_0_y_axis_line_interval", text));
    EXPECT_EQ(text, "0.33");
    ASSERT_TRUE(file.get("graph_0_set_0_color", text));
    EXPECT_EQ(text, "#ff0000");
    EXPECT_FALSE(file.exists("graph_0_start_time"));

    configList_t configs;
    for (graphConfig_t *config : corvel::graphConfigSet_t().read(QString::fromStdString(path)))
        configs.emplace_back(config);
    ASSERT_EQ(configs.size(), 2u);
    const timeDataGraphConfig_t &readBack = asTimeData(configs[0]);
    EXPECT_EQ(readBack.title, "Heights");
    EXPECT_EQ(readBack.yAxisLabel, "m");
    // The text "50.13" and the literal 50.13 convert to the same double, so exact comparison is
    // right here.
    EXPECT_EQ(readBack.yAxisTopValue, 50.13);
    EXPECT_EQ(readBack.yAxisBottomValue, -1.5);
    EXPECT_EQ(readBack.yAxisLineInterval, 0.33);
    ASSERT_EQ(readBack.dataSets.size(), 1);
    EXPECT_EQ(readBack.dataSets[0].column, "Height");
    EXPECT_EQ(asScatter(configs[1]).radius, 2.0);
}

// Sources that occur in several data sets are merged: four sets give two input types, and each
// type collects the columns of its own sets. The order of the sets does not matter, as the results
// are compared as sets.
TEST(GraphConfig, InputTypesAndColumnsFollowTheDataSets)
{
    timeDataGraphConfig_t timeData;
    const std::pair<const char *, const char *> sets[] = {
        {"PVT", "HDOP"}, {"QA/QC", "QA/QC Height"}, {"PVT", "VDOP"}, {"QA/QC", "QA/QC F-Test"}};
    for (const auto &set : sets) {
        corvel::dataSetConfig_t dataSet;
        dataSet.source = QString::fromLatin1(set.first);
        dataSet.column = QString::fromLatin1(set.second);
        timeData.dataSets.append(dataSet);
    }
    EXPECT_EQ(timeData.inputTypes(), (QSet<QString>{"PVT", "QA/QC"}));
    EXPECT_EQ(timeData.columnsForType("QA/QC"), (QSet<QString>{"QA/QC Height", "QA/QC F-Test"}));
    EXPECT_EQ(timeData.columnsForType("PVT"), (QSet<QString>{"HDOP", "VDOP"}));
    // Source names are matched with case, so "pvt" finds nothing.
    EXPECT_TRUE(timeData.columnsForType("pvt").isEmpty());

    // A scatter plot has no data sets to derive this from; a default one already asks for the two
    // PVT columns it draws.
    const scatterPlotConfig_t scatter;
    EXPECT_EQ(scatter.inputTypes(), QSet<QString>{"PVT"});
    EXPECT_EQ(scatter.columnsForType("PVT"), (QSet<QString>{"Delta X", "Delta Y"}));
    EXPECT_TRUE(scatter.columnsForType("Statistics").isEmpty());

    // The base class can be used by itself and then asks for no input.
    const graphConfig_t plain;
    EXPECT_EQ(plain.graphType(), corvel::graphTypeNone);
    EXPECT_TRUE(plain.inputTypes().isEmpty());
}

TEST(GraphConfig, CloneCopiesTheClassAndItsDataSets)
{
    timeDataGraphConfig_t original;
    original.title = QStringLiteral("Original");
    original.dataSets.append(corvel::dataSetConfig_t());
    // Called through the base class, so the test fails if clone() is not overridden and returns a
    // plain graphConfig_t. The caller owns the copy.
    std::unique_ptr<graphConfig_t> copy(static_cast<const graphConfig_t &>(original).clone());
    ASSERT_EQ(copy->graphType(), corvel::graphTimeData);
    auto &copied = dynamic_cast<timeDataGraphConfig_t &>(*copy);
    // Changing the copy must not reach the original, whose colour is checked below; a shared list
    // of data sets would show up there.
    copied.dataSets[0].color = QStringLiteral("blue");
    EXPECT_EQ(copied.title, "Original");
    EXPECT_EQ(original.dataSets[0].color, "#ff0000");

    // The source is a temporary that is gone after this statement, so the copy has to stand alone.
    std::unique_ptr<graphConfig_t> scatterCopy(scatterPlotConfig_t().clone());
    EXPECT_NE(dynamic_cast<scatterPlotConfig_t *>(scatterCopy.get()), nullptr);
}

// Neither case nor blanks are forgiven: "time_data " with a trailing blank is no known type.
TEST(GraphConfig, TypeStringsMatchExactly)
{
    EXPECT_EQ(corvel::graphTypeFromConfigString("time_data"), corvel::graphTimeData);
    EXPECT_EQ(corvel::graphTypeFromConfigString("scatter_plot"), corvel::graphScatterPlot);
    EXPECT_EQ(corvel::graphTypeFromConfigString("TIME_DATA"), corvel::graphTypeNone);
    EXPECT_EQ(corvel::graphTypeFromConfigString("time_data "), corvel::graphTypeNone);
    EXPECT_EQ(corvel::graphTypeConfigString(corvel::graphScatterPlot), "scatter_plot");
    EXPECT_EQ(corvel::graphTypeConfigString(corvel::graphTypeNone), "");
}

// The factory is one shared object, while each graph it creates belongs to the caller, hence the
// unique_ptr wrappers.
TEST(GraphConfigFactory, MakesDefaultsOfKnownTypesOnly)
{
    corvel::graphConfigFactory_t *factory = corvel::graphConfigFactory_t::instance();
    EXPECT_EQ(factory, corvel::graphConfigFactory_t::instance());
    EXPECT_EQ(factory, corvel::graphConfigFactory_t::INSTANCE);
    std::unique_ptr<graphConfig_t> timeData(factory->create(corvel::graphTimeData));
    std::unique_ptr<graphConfig_t> scatter(factory->create(corvel::graphScatterPlot));
    ASSERT_NE(dynamic_cast<timeDataGraphConfig_t *>(timeData.get()), nullptr);
    ASSERT_NE(dynamic_cast<scatterPlotConfig_t *>(scatter.get()), nullptr);
    // Callers must check for null, because a type without a class gives no object; the value -1
    // below is handled the same way.
    EXPECT_EQ(factory->create(corvel::graphTypeNone), nullptr);
    EXPECT_EQ(factory->create(static_cast<corvel::graphType_t>(-1)), nullptr);
}

} // namespace
} // namespace corvel_test
