#pragma once

#include <QSet>
#include <QString>

#include <string>

namespace zorvconfig
{
class config_t;
}

namespace corvel
{

// The kinds of graph a configuration file can describe. GraphTypeNone is
// what an unknown type text maps to and what a plain graphConfig_t holds.
enum graphType_t { graphTimeData = 0, graphScatterPlot = 1, graphTypeNone = 2 };

// The type whose configuration text equals `text` exactly (case included),
// else graphTypeNone.
graphType_t graphTypeFromConfigString(const std::string &text);
// The configuration text of a type ("time_data", "scatter_plot"), or an
// empty string for any other value.
const std::string &graphTypeConfigString(graphType_t type);

// One graph of a graph configuration file: its title and type. Derived
// classes add their own fields and the keys that store them. Configurations
// are held and deleted through base pointers.
class graphConfig_t
{
public:
    graphConfig_t();
    graphConfig_t(const graphConfig_t &other);
    graphConfig_t &operator=(const graphConfig_t &other);
    virtual ~graphConfig_t();

    graphType_t graphType() const;

    // A new copy of the same class; the caller owns it.
    virtual graphConfig_t *clone() const;
    // Writes (save) or reads (load) the fields under keys that begin with
    // `prefix`; load leaves a field whose key is absent at its value.
    virtual void save(zorvconfig::config_t *config, const std::string &prefix) const;
    virtual void load(const zorvconfig::config_t *config, const std::string &prefix);
    // The output type names whose CSV files the graph reads.
    virtual QSet<QString> inputTypes() const;
    // The CSV columns the graph reads from the file of one output type.
    virtual QSet<QString> columnsForType(const QString &type) const;

    QString title;

protected:
    explicit graphConfig_t(graphType_t type);

private:
    graphType_t m_type;
};

} // namespace corvel
