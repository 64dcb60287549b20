// Fuzzes the graph configuration reader: any file must read without a crash
// or a hang, every graph read must be complete, and what the graphs save must
// read back to the same graphs.
#include "processing/core/graphconfigset.h"
#include "processing/core/scatterplotconfig.h"
#include "processing/core/timedatagraphconfig.h"

#include "base/config/config.h"

#include <QDir>
#include <QFile>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <unistd.h>
#include <vector>

namespace
{

using configList_t = std::vector<std::unique_ptr<corvel::graphConfig_t>>;

// The process id keeps fuzzers running in parallel off each other's files, and the tag keeps the
// two files of one process apart.
QString scratchFile(const char *tag)
{
    return QDir::tempPath() +
           QStringLiteral("/corvel-graphconfig-fuzz-%1-%2.cfg").arg(getpid()).arg(QString::fromLatin1(tag));
}

// Owning the graphs here frees them after every input, so memory does not grow over a long run.
configList_t readGraphs(const QString &path)
{
    configList_t configs;
    for (corvel::graphConfig_t *config : corvel::graphConfigSet_t().read(path))
        configs.emplace_back(config);
    return configs;
}

// The fields that survive saving unchanged (numbers keep two decimals only).
QStringList textsOf(const corvel::graphConfig_t &config)
{
    // The type comes first, so graphs of different types never compare equal. Each data set adds
    // three texts, so a lost set changes the length.
    QStringList texts{QString::number(config.graphType()), config.title};
    if (const auto *timeData = dynamic_cast<const corvel::timeDataGraphConfig_t *>(&config)) {
        texts << timeData->yAxisLabel;
        for (const corvel::dataSetConfig_t &dataSet : timeData->dataSets)
            texts << dataSet.source << dataSet.column << dataSet.color;
    } else if (const auto *scatter = dynamic_cast<const corvel::scatterPlotConfig_t *>(&config)) {
        texts << scatter->color;
    }
    return texts;
}

} // namespace

// Takes one input through read, check, save, second read and comparison. A broken rule ends in
// abort(), which the fuzzer reports as a crash.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QString input = scratchFile("in");
    static const QString saved = scratchFile("saved");
    {
        // The inner block closes the file before it is read.
        QFile file(input);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }

    const configList_t configs = readGraphs(input);
    zorvconfig::config_t out;
    for (size_t n = 0; n < configs.size(); ++n) {
        const corvel::graphConfig_t &config = *configs[n];
        if (config.graphType() != corvel::graphTimeData && config.graphType() != corvel::graphScatterPlot)
            std::abort();
        if (const auto *timeData = dynamic_cast<const corvel::timeDataGraphConfig_t *>(&config)) {
            for (const corvel::dataSetConfig_t &dataSet : timeData->dataSets)
                if (dataSet.source.isEmpty() || dataSet.column.isEmpty())
                    std::abort();
        }
        // Graphs are numbered anew from 0 by their place in the list. Skipped graphs in the input
        // leave no gap, which would otherwise end the second read early.
        const std::string prefix = "graph_" + std::to_string(n) + "_";
        out.set(prefix + "type", corvel::graphTypeConfigString(config.graphType()));
        config.save(&out, prefix);
    }
    if (!out.write(QFile::encodeName(saved).toStdString()))
        std::abort();

    const configList_t readBack = readGraphs(saved);
    if (readBack.size() != configs.size())
        std::abort();
    // The sizes were compared first, so the index is valid in both lists.
    for (size_t n = 0; n < configs.size(); ++n)
        if (textsOf(*configs[n]) != textsOf(*readBack[n]))
            std::abort();

    // Reached only when all checks pass; an abort leaves both files in place.
    QFile::remove(input);
    QFile::remove(saved);
    return 0;
}
