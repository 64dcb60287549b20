/*
 * Turns a graph type into a newly allocated editor, through one factory object made on first use.
 */
#include "processing/gui/graphconfigwidgetfactory.h"

#include "processing/gui/scatterplotconfigwidget.h"
#include "processing/gui/timedatagraphconfigwidget.h"

namespace corvel
{

graphConfigWidgetFactory_t *graphConfigWidgetFactory_t::INSTANCE = nullptr;

graphConfigWidgetFactory_t *graphConfigWidgetFactory_t::instance()
{
    if (!INSTANCE)
        INSTANCE = new graphConfigWidgetFactory_t;
    return INSTANCE;
}

graphConfigWidget_t *graphConfigWidgetFactory_t::create(graphType_t type) const
{
    switch (type) {
    case graphTimeData:
        return new timeDataGraphConfigWidget_t;
    case graphScatterPlot:
        return new scatterPlotConfigWidget_t;
    // graphTypeNone, the base editor's own answer, also ends here, so callers must test for null
    // before using the result.
    default:
        return nullptr;
    }
}

} // namespace corvel
