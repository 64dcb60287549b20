/*
 * Holds the settings of a scatter plot of the horizontal offsets from the reference, and names the
 * output type and the two columns it draws from. save and load extend those of graphConfig_t under
 * the same prefix and must use the same keys.
 */
#include "processing/core/scatterplotconfig.h"

#include "processing/core/graphconfigvalues.h"
#include "processing/core/outputtypes.h"
#include "processing/core/valueids.h"

namespace corvel
{

// Both names come from the value identifier table, which numColumn_t::forValue also reads for its
// column headers. The lookup result is used unchecked, so both identifiers need a row there.
const QString scatterPlotConfig_t::DeltaXColumn = QString::fromLatin1(valueIdInfo(ValueDeltaX)->columnName);
const QString scatterPlotConfig_t::DeltaYColumn = QString::fromLatin1(valueIdInfo(ValueDeltaY)->columnName);

scatterPlotConfig_t::scatterPlotConfig_t() : graphConfig_t(graphScatterPlot), color(QStringLiteral("#ff0000"))
{
}

// Returns a new copy that the caller must take ownership of.
graphConfig_t *scatterPlotConfig_t::clone() const
{
    return new scatterPlotConfig_t(*this);
}

void scatterPlotConfig_t::save(zorvconfig::config_t *config, const std::string &prefix) const
{
    graphConfig_t::save(config, prefix);
    writeConfigNumber(config, prefix + "radius", radius);
    writeConfigNumber(config, prefix + "ring_interval", ringInterval);
    writeConfigText(config, prefix + "color", color);
}

void scatterPlotConfig_t::load(const zorvconfig::config_t *config, const std::string &prefix)
{
    graphConfig_t::load(config, prefix);
    readConfigNumber(config, prefix + "radius", radius);
    readConfigNumber(config, prefix + "ring_interval", ringInterval);
    readConfigText(config, prefix + "color", color);
}

QSet<QString> scatterPlotConfig_t::inputTypes() const
{
    return {OutputTypePvt};
}

QSet<QString> scatterPlotConfig_t::columnsForType(const QString &type) const
{
    // Any type but the one inputTypes lists yields an empty set.
    if (type != OutputTypePvt)
        return {};
    return {DeltaXColumn, DeltaYColumn};
}

} // namespace corvel
