#pragma once

#include <QByteArray>
#include <QList>

class QTextStream;

namespace corvel
{

class deltaSeries_t;

// Order statistics, mean and spread of a series of differences, and their
// block in a statistics report.
class deltaStats_t
{
public:
    // Sorts the values in place (the only copy of the series a report keeps)
    // and computes every figure; false, with the figures untouched and the
    // statistics not valid, for an empty series.
    bool compute(QList<double> &values);
    // The same figures of a series that may lie partly in its temporary
    // file (two passes over it in ascending order); false, and not valid,
    // also when the file cannot be read back.
    bool compute(deltaSeries_t &values);
    // "Delta <label> Statistics" and one line per figure, "--" for every
    // figure while not valid. Numbers take the stream's notation and
    // precision.
    void write(QTextStream &stream, const QByteArray &label) const;

    bool valid = false;
    double minimum = 0.0;
    double maximum = 0.0;
    double median = 0.0;
    double mean = 0.0;
    double standardDeviation = 0.0;
    double variance = 0.0;
    double percentile68 = 0.0;
    double percentile95 = 0.0;
    double percentile997 = 0.0;
};

} // namespace corvel
