#pragma once

#include <QList>
#include <QString>

namespace corvel
{

class graphConfig_t;

// Reads the graphs of a graph configuration file. Graph n (from 0) keeps
// its keys under "graph_<n>_", its "type" key naming "time_data" or
// "scatter_plot"; the first n without a type key ends the file's graphs.
class graphConfigSet_t
{
public:
    // New configurations in file order, owned by the caller. Empty when the
    // file cannot be read or describes no graph. A graph of an unknown type
    // is skipped.
    QList<graphConfig_t *> read(const QString &path) const;
};

} // namespace corvel
