#pragma once

#include "processing/core/graphconfig.h"

#include <QList>

namespace corvel
{

// One curve of a time-data graph: a CSV column of one output type's file,
// drawn in one colour (a colour name or "#rrggbb").
class dataSetConfig_t
{
public:
    dataSetConfig_t();

    void save(zorvconfig::config_t *config, const std::string &prefix) const;
    void load(const zorvconfig::config_t *config, const std::string &prefix);

    QString source;
    QString column;
    QString color;
};

// Curves of CSV columns over time, with a fixed value axis.
class timeDataGraphConfig_t : public graphConfig_t
{
public:
    timeDataGraphConfig_t();

    graphConfig_t *clone() const override;
    void save(zorvconfig::config_t *config, const std::string &prefix) const override;
    void load(const zorvconfig::config_t *config, const std::string &prefix) override;
    QSet<QString> inputTypes() const override;
    QSet<QString> columnsForType(const QString &type) const override;

    QString yAxisLabel;
    double yAxisTopValue = 10.0;
    double yAxisBottomValue = 0.0;
    double yAxisLineInterval = 2.0;
    // Ends of the time axis in Unix seconds; 0 takes the run's first or last
    // epoch. Set by the graph editors only, never stored in the file.
    double startTime = 0;
    double endTime = 0;
    // Time grid spacing: chosen from the span when automatic, else
    // lineInterval seconds. Not stored in the file either.
    bool autoLineInterval = true;
    double lineInterval = 0;
    QList<dataSetConfig_t> dataSets;
};

} // namespace corvel
