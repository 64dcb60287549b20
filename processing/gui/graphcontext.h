#pragma once

#include <QMap>
#include <QString>

namespace corvel
{

// What graphs are drawn from: one finished processing run.
class graphContext_t
{
public:
    graphContext_t();
    graphContext_t(const graphContext_t &other);
    graphContext_t &operator=(const graphContext_t &other);
    ~graphContext_t();

    // The processed input file.
    QString inputFile;
    // Output type name ("PVT", ...) to the CSV file the run wrote for it;
    // only outputs that were written are present.
    QMap<QString, QString> outputFiles;
    // Unix seconds (UTC) of the run's first and last epoch; 0 without epochs.
    double startTime;
    double endTime;
};

} // namespace corvel
