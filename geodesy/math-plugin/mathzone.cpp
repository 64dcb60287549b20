/*
 * Checks a zone's parameters by writing its projection definition on WGS84 and having PROJ create
 * it.
 */
#include "geodesy/math-plugin/mathzone.h"

#include "geodesy/math-plugin/projdefinitions.h"
#include "geodesy/math-plugin/projoperation.h"

namespace zorvgeodesy
{
namespace projmath
{

mathZone_t::mathZone_t() = default;

mathZone_t::~mathZone_t() = default;

bool mathZone_t::_configure(const zoneConfig_t &config)
{
    std::string definition;
    std::string error;
    // A local trial object: it goes away on return, and the plug-in string is set only when
    // creation succeeded.
    projOperation_t projection;
    if (!projectionDefinition(config, Wgs84Ellipsoid, definition, error) ||
        !projection.create(definition, error)) {
        setErrorString(error);
        return false;
    }
    setPluginString(QByteArray::fromStdString(definition));
    return true;
}

} // namespace projmath
} // namespace zorvgeodesy
