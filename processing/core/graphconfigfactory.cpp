/*
 * Creates the default configuration object for a graph type, through a single shared factory.
 */
#include "processing/core/graphconfigfactory.h"

#include "processing/core/scatterplotconfig.h"
#include "processing/core/timedatagraphconfig.h"

namespace corvel
{

graphConfigFactory_t *graphConfigFactory_t::INSTANCE = nullptr;

graphConfigFactory_t *graphConfigFactory_t::instance()
{
    // A function-local static makes the first call thread-safe.
    static graphConfigFactory_t *const created = INSTANCE = new graphConfigFactory_t;
    return created;
}

graphConfig_t *graphConfigFactory_t::create(graphType_t type) const
{
    switch (type) {
    case graphTimeData:
        return new timeDataGraphConfig_t;
    case graphScatterPlot:
        return new scatterPlotConfig_t;
    // graphTypeNone lands here, so a type text that was not recognised ends as null, which callers
    // must check for.
    default:
        return nullptr;
    }
}

} // namespace corvel
