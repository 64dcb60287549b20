/*
 * Stores a time graph and its curves as flat, prefixed keys and tells which output columns the
 * graph needs. The graph handles the base class's values first, then its axis, and then passes
 * each curve a numbered prefix below its own; loading walks the same numbers again. The column
 * queries look only at the curves in memory, so they describe a stored graph only after load().
 */
#include "processing/core/timedatagraphconfig.h"

#include "processing/core/graphconfigvalues.h"

namespace corvel
{

namespace
{

// For the graph prefix "graph_0_" and index 2 this gives "graph_0_set_2_", so the curve's source
// lies under "graph_0_set_2_source". Both save() and load() build their keys with it, which keeps
// them in step.
std::string dataSetPrefix(const std::string &graphPrefix, int index)
{
    return graphPrefix + "set_" + std::to_string(index) + "_";
}

} // namespace

dataSetConfig_t::dataSetConfig_t() : color(QStringLiteral("#ff0000")) {}

void dataSetConfig_t::save(zorvconfig::config_t *config, const std::string &prefix) const
{
    writeConfigText(config, prefix + "source", source);
    writeConfigText(config, prefix + "column", column);
    writeConfigText(config, prefix + "color", color);
}

void dataSetConfig_t::load(const zorvconfig::config_t *config, const std::string &prefix)
{
    readConfigText(config, prefix + "source", source);
    readConfigText(config, prefix + "column", column);
    readConfigText(config, prefix + "color", color);
}

timeDataGraphConfig_t::timeDataGraphConfig_t() : graphConfig_t(graphTimeData) {}

graphConfig_t *timeDataGraphConfig_t::clone() const
{
    // The caller owns the copy. It carries the curves and also the time range and grid settings
    // that save() leaves out.
    return new timeDataGraphConfig_t(*this);
}

void timeDataGraphConfig_t::save(zorvconfig::config_t *config, const std::string &prefix) const
{
    graphConfig_t::save(config, prefix);
    writeConfigText(config, prefix + "y_axis_label", yAxisLabel);
    writeConfigNumber(config, prefix + "y_axis_top_value", yAxisTopValue);
    writeConfigNumber(config, prefix + "y_axis_bottom_value", yAxisBottomValue);
    writeConfigNumber(config, prefix + "y_axis_line_interval", yAxisLineInterval);
    // Numbered from 0 without gaps, because load() stops at the first number it cannot use.
    for (int m = 0; m < dataSets.size(); ++m)
        dataSets.at(m).save(config, dataSetPrefix(prefix, m));
}

void timeDataGraphConfig_t::load(const zorvconfig::config_t *config, const std::string &prefix)
{
    graphConfig_t::load(config, prefix);
    readConfigText(config, prefix + "y_axis_label", yAxisLabel);
    readConfigNumber(config, prefix + "y_axis_top_value", yAxisTopValue);
    readConfigNumber(config, prefix + "y_axis_bottom_value", yAxisBottomValue);
    readConfigNumber(config, prefix + "y_axis_line_interval", yAxisLineInterval);

    // The data sets run from 0 up to the first one without a source or a
    // column; later numbers are not looked at.
    dataSets.clear();
    for (int m = 0;; ++m) {
        // A fresh object each round, so that no text of the curve before can stand in for a
        // missing key and keep the loop going.
        dataSetConfig_t dataSet;
        dataSet.load(config, dataSetPrefix(prefix, m));
        if (dataSet.source.isEmpty() || dataSet.column.isEmpty())
            break;
        dataSets.append(dataSet);
    }
}

QSet<QString> timeDataGraphConfig_t::inputTypes() const
{
    QSet<QString> types;
    // Several curves may come from one output; the set holds its type once.
    for (const dataSetConfig_t &dataSet : dataSets)
        types.insert(dataSet.source);
    return types;
}

QSet<QString> timeDataGraphConfig_t::columnsForType(const QString &type) const
{
    QSet<QString> columns;
    for (const dataSetConfig_t &dataSet : dataSets) {
        if (dataSet.source == type)
            columns.insert(dataSet.column);
    }
    return columns;
}

} // namespace corvel
