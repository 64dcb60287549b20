/*
 * Checks a datum by looking up its ellipsoid, writing its shift definition and having PROJ create
 * it.
 */
#include "geodesy/math-plugin/mathdatum.h"

#include "geodesy/config/datumconfig.h"
#include "geodesy/math-plugin/definitionsource.h"
#include "geodesy/math-plugin/projoperation.h"

namespace zorvgeodesy
{
namespace projmath
{

mathDatum_t::mathDatum_t(std::shared_ptr<definitionSource_t> source) : m_source(std::move(source)) {}

mathDatum_t::~mathDatum_t() = default;

bool mathDatum_t::setDate(double date)
{
    // Only stored: the date takes effect at the next _configure, so it has to be set before
    // configuring.
    m_date = date;
    return true;
}

bool mathDatum_t::_configure(const datumConfig_t &config)
{
    std::string error;
    ellipsoidParams_t ellipsoid{};
    if (!m_source->ellipsoid(config.ellipsoidId(), ellipsoid, error)) {
        setErrorString(error);
        return false;
    }
    std::string definition;
    // Created just to see whether PROJ accepts the definition, and dropped on return; only the
    // text is kept.
    projOperation_t shift;
    if (!datumShiftDefinition(config, ellipsoid, m_date, definition, error) ||
        !shift.create(definition, error)) {
        setErrorString(error);
        return false;
    }
    setPluginString(QByteArray::fromStdString(definition));
    return true;
}

} // namespace projmath
} // namespace zorvgeodesy
