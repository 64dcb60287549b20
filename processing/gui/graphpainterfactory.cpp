/*
 * Turns a graph type into a newly allocated painter, through one shared factory object.
 */
#include "processing/gui/graphpainterfactory.h"

#include "processing/gui/scatterplotpainter.h"
#include "processing/gui/timedatagraphpainter.h"

namespace corvel
{

graphPainterFactory_t *graphPainterFactory_t::INSTANCE = nullptr;

graphPainterFactory_t *graphPainterFactory_t::instance()
{
    // A local static is initialised once even when threads race to the first call; INSTANCE stays
    // null until then.
    static graphPainterFactory_t *const created = INSTANCE = new graphPainterFactory_t;
    return created;
}

graphPainter_t *graphPainterFactory_t::create(graphType_t type) const
{
    switch (type) {
    case graphTimeData:
        return new timeDataGraphPainter_t;
    case graphScatterPlot:
        return new scatterPlotPainter_t;
    default:
        return nullptr;
    }
}

} // namespace corvel
