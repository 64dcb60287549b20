// The default graphs shipped for the yorra receiver family must name columns
// exactly as the outputs write them: a misspelt column draws an empty curve
// without any message.
#include "processing/core/csvoutputs.h"
#include "processing/core/csvparser.h"
#include "processing/core/graphconfigset.h"
#include "processing/core/outputtypes.h"
#include "processing/core/scatterplotconfig.h"
#include "processing/core/timedatagraphconfig.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>

namespace corvel_test
{
namespace
{

const QString yorraGraphsPath = QStringLiteral(QUELT_SOURCE_DIR "/resources/appdata/yorragraphs.cfg");

// The header line an output writes, as the yorra family's outputs are set up
// (three L-band channels, GLONASS satellites included).
QByteArray headerOf(const QString &type)
{
    // Factories rather than objects, so that a call builds just the one output it was asked for. A
    // further output type used by a graph needs an entry here, or headerOf() returns nothing and
    // the column test stops.
    const std::map<QString, std::function<corvel::deviceOutput_t *()>> outputs = {
        {corvel::OutputTypePvt, [] { return new corvel::pvtOutput_t; }},
        {corvel::OutputTypeQc, [] { return new corvel::qcOutput_t; }},
        {corvel::OutputTypeDiagnostic, [] { return new corvel::diagOutput_t; }},
        {corvel::OutputTypeAttitude, [] { return new corvel::attitudeOutput_t; }},
        {corvel::OutputTypeSatellite, [] { return new corvel::satOutput_t; }},
        {corvel::OutputTypeSatelliteQc, [] { return new corvel::satQcOutput_t; }},
        {corvel::OutputTypeLBand,
         [] {
             auto *output = new corvel::lbandOutput_t;
             output->setNumLbandChannels(3);
             return output;
         }},
    };
    const auto found = outputs.find(type);
    if (found == outputs.end())
        return {};
    QTemporaryDir dir;
    // Declared after the folder and so destroyed before it, which means the output is gone when
    // the folder is removed.
    std::unique_ptr<corvel::deviceOutput_t> output(found->second());
    output->setInputFile(dir.filePath(QStringLiteral("run.log")));
    if (!output->open())
        return {};
    // Closed first, so that the header is read back from a finished file.
    output->close();
    QFile file(output->outputFile());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The line keeps its line ending. An output that wrote nothing gives an empty array, which the
    // caller treats as a failure just like the early returns above.
    return file.readLine();
}

class YorraGraphsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The set hands over raw pointers; each goes into a unique_ptr, so the fixture frees the
        // graphs after the test. Their order is kept because EveryDataSetInTheFileIsRead takes a
        // position in configs as the graph's number in the file.
        for (corvel::graphConfig_t *config : corvel::graphConfigSet_t().read(yorraGraphsPath))
            configs.emplace_back(config);
        // A fatal failure in SetUp() keeps the test body from running; loops over an empty list
        // would otherwise pass without checking a single graph.
        ASSERT_FALSE(configs.empty()) << "no graphs read from " << qPrintable(yorraGraphsPath);
    }

    std::vector<std::unique_ptr<corvel::graphConfig_t>> configs;
};

TEST_F(YorraGraphsTest, EveryColumnIsInItsOutputsHeader)
{
    for (const auto &config : configs) {
        for (const QString &type : config->inputTypes()) {
            const QByteArray header = headerOf(type);
            // A type without a header ends the whole test here, while a missing column further
            // down is noted and the remaining columns are still checked.
            ASSERT_FALSE(header.isEmpty())
                << qPrintable(config->title) << ": no CSV output " << qPrintable(type);
            // Mapped by the same reader that feeds the graphs.
            corvel::csvParser_t parser;
            parser.setColumnNames(config->columnsForType(type));
            corvel::csvColumnMap_t mapped;
            // Connected before mapColumns() is called, because the map reaches the test only
            // through this signal. The lambda runs directly within the emission, and the checks
            // below rely on the map being filled when the call returns.
            QObject::connect(&parser, &corvel::csvParser_t::columnsMapped,
                             [&mapped](const QString &, const corvel::csvColumnMap_t &map) { mapped = map; });
            parser.mapColumns(header);
            for (const QString &column : config->columnsForType(type))
                EXPECT_GE(mapped.columnIndex(column), 0)
                    << qPrintable(config->title) << ": \"" << qPrintable(column) << "\" is no column of "
                    << qPrintable(type);
        }
    }
}

// A gap in the data-set numbers would silently end a graph's curves early.
TEST_F(YorraGraphsTest, EveryDataSetInTheFileIsRead)
{
    QFile file(yorraGraphsPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromLatin1(file.readAll());
    // The multiline option lets ^ match at the start of every line. A line beginning with
    // "graph_3_set_0_source=" captures 3 and so adds one to setsInFile[3], whatever the number of
    // the set itself.
    const QRegularExpression sourceKey(QStringLiteral("^graph_(\\d+)_set_\\d+_source="),
                                       QRegularExpression::MultilineOption);
    std::map<int, int> setsInFile;
    // With sets 0, 1 and 3 in the file this counts three, but the loader stops at the missing 2
    // and keeps two, so the comparison of sizes below fails.
    for (auto match = sourceKey.globalMatch(text); match.hasNext();)
        ++setsInFile[match.next().captured(1).toInt()];

    int graphsInFile = 0;
    for (auto match =
             QRegularExpression(QStringLiteral("^graph_\\d+_type="), QRegularExpression::MultilineOption)
                 .globalMatch(text);
         match.hasNext(); match.next())
        ++graphsInFile;
    // A graph that the reader left out shows up here; it could also upset the pairing by position
    // in the loop below.
    EXPECT_EQ(int(configs.size()), graphsInFile);

    for (size_t n = 0; n < configs.size(); ++n) {
        const auto *timeData = dynamic_cast<const corvel::timeDataGraphConfig_t *>(configs[n].get());
        if (timeData == nullptr)
            continue;
        // For a graph without any source line, operator[] adds a zero, so its size is still
        // compared.
        EXPECT_EQ(timeData->dataSets.size(), setsInFile[int(n)]) << qPrintable(timeData->title);
    }
}

TEST_F(YorraGraphsTest, EveryGraphHasATitleAndUsableAxes)
{
    for (const auto &config : configs) {
        EXPECT_FALSE(config->title.isEmpty());
        if (const auto *timeData = dynamic_cast<const corvel::timeDataGraphConfig_t *>(config.get())) {
            EXPECT_FALSE(timeData->dataSets.isEmpty()) << qPrintable(config->title);
            // Strictly greater, since equal values would leave the axis without any span.
            EXPECT_GT(timeData->yAxisTopValue, timeData->yAxisBottomValue) << qPrintable(config->title);
            EXPECT_GT(timeData->yAxisLineInterval, 0) << qPrintable(config->title);
        } else {
            // The cast to a reference throws std::bad_cast when the graph is no scatter plot
            // either, so a third kind of graph cannot slip through unchecked.
            const auto &scatter = dynamic_cast<const corvel::scatterPlotConfig_t &>(*config);
            EXPECT_GT(scatter.radius, 0);
            EXPECT_GT(scatter.ringInterval, 0);
        }
    }
}

} // namespace
} // namespace corvel_test
