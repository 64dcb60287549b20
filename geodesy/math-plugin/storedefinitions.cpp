#include "geodesy/math-plugin/storedefinitions.h"

#include "geodesy/config/datumconfig.h"
#include "geodesy/config/zoneconfig.h"
#include "geodesy/core/geodesystore.h"

namespace zorvgeodesy {
namespace projmath {

bool storeDefinitions_t::ellipsoid(const std::string &id, ellipsoidParams_t &params, std::string &error)
{
    geodesyStore_t *store = geodesyStore_t::instance();
    if (!store->ellipsoidExists(id)) {
        error = "Ellipsoid '" + id + "' is not defined";
        return false;
    }
    const ellipsoid_t ellipsoid = store->ellipsoid(id);
    if (!ellipsoid.isValid()) {
        error = "Ellipsoid '" + id + "' is not a valid ellipsoid";
        return false;
    }
    params.semiMajorAxis = ellipsoid.semiMajorAxis();
    params.reciprocalOfFlattening = ellipsoid.reciprocalOfFlattening();
    return true;
}

std::unique_ptr<datumConfig_t> storeDefinitions_t::datum(const std::string &id, std::string &error)
{
    geodesyStore_t *store = geodesyStore_t::instance();
    if (!store->datumExists(id)) {
        error = "Datum '" + id + "' is not defined";
        return nullptr;
    }
    const datum_t datum = store->datum(id);
    if (!datum.isValid()) {
        error = "Datum '" + id + "' cannot be used: " + datum.errorString();
        return nullptr;
    }
    return std::unique_ptr<datumConfig_t>(datum.config().clone());
}

std::unique_ptr<zoneConfig_t> storeDefinitions_t::zone(const std::string &id, std::string &error)
{
    geodesyStore_t *store = geodesyStore_t::instance();
    if (!store->zoneExists(id)) {
        error = "Zone '" + id + "' is not defined";
        return nullptr;
    }
    const zone_t zone = store->zone(id);
    if (!zone.isValid()) {
        error = "Zone '" + id + "' cannot be used: " + zone.errorString();
        return nullptr;
    }
    return std::unique_ptr<zoneConfig_t>(zone.config().clone());
}

} // namespace projmath
} // namespace zorvgeodesy
