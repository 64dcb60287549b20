/*
 * Maps graph types to their configuration texts and back through one table, and provides the base
 * graph configuration, which stores a title under a key prefix. Derived classes extend save, load
 * and the two queries about input data.
 */
#include "processing/core/graphconfig.h"

#include "processing/core/graphconfigvalues.h"

namespace corvel
{

namespace
{

struct graphTypeName_t {
    graphType_t type;
    std::string text;
};

// Every lookup walks the table in this order.
const graphTypeName_t graphTypeNames[] = {
    {graphTimeData, "time_data"},
    {graphScatterPlot, "scatter_plot"},
};

} // namespace

graphType_t graphTypeFromConfigString(const std::string &text)
{
    for (const graphTypeName_t &row : graphTypeNames) {
        if (row.text == text)
            return row.type;
    }
    return graphTypeNone;
}

const std::string &graphTypeConfigString(graphType_t type)
{
    // The function returns a reference, so the empty text must outlive the call.
    static const std::string none;
    for (const graphTypeName_t &row : graphTypeNames) {
        if (row.type == type)
            return row.text;
    }
    return none;
}

graphConfig_t::graphConfig_t() : m_type(graphTypeNone) {}

graphConfig_t::graphConfig_t(graphType_t type) : m_type(type) {}

graphConfig_t::graphConfig_t(const graphConfig_t &other) = default;

graphConfig_t &graphConfig_t::operator=(const graphConfig_t &other) = default;

graphConfig_t::~graphConfig_t() = default;

graphType_t graphConfig_t::graphType() const
{
    return m_type;
}

graphConfig_t *graphConfig_t::clone() const
{
    // Copies only the base part, so a derived class must override this to keep its own fields and
    // class.
    return new graphConfig_t(*this);
}

void graphConfig_t::save(zorvconfig::config_t *config, const std::string &prefix) const
{
    writeConfigText(config, prefix + "title", title);
}

void graphConfig_t::load(const zorvconfig::config_t *config, const std::string &prefix)
{
    readConfigText(config, prefix + "title", title);
}

QSet<QString> graphConfig_t::inputTypes() const
{
    // A plain configuration reads no files, hence the empty set here and for the columns.
    return {};
}

QSet<QString> graphConfig_t::columnsForType(const QString &type) const
{
    return {};
}

} // namespace corvel
