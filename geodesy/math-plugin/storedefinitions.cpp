/*
 * Looks up ellipsoids, datums and zones by id in the process-wide geodesy store and gives the
 * caller values or copies of its own. Each lookup asks first whether the id exists and then
 * whether the entry is valid, and fills error when either test fails. Datums and zones share
 * usableConfig() for these steps.
 */
#include "geodesy/math-plugin/storedefinitions.h"

#include "geodesy/config/datumconfig.h"
#include "geodesy/config/zoneconfig.h"
#include "geodesy/core/geodesystore.h"

namespace zorvgeodesy
{
namespace projmath
{

namespace
{

// A copy of the configuration of a defined datum or zone whose
// implementation could be configured.
template <typename config_t, typename lookup_t>
std::unique_ptr<config_t> usableConfig(const char *kind, const std::string &id, bool defined, lookup_t lookup,
                                       std::string &error)
{
    if (!defined) {
        error = std::string(kind) + " '" + id + "' is not defined";
        return nullptr;
    }
    // Deferred through a callable, so the store is asked for the entry only once its id is known
    // to exist.
    const auto handle = lookup();
    if (!handle.isValid()) {
        error = std::string(kind) + " '" + id + "' cannot be used: " + handle.errorString();
        return nullptr;
    }
    // The clone belongs to the caller and outlives the handle, which ends with this function.
    return std::unique_ptr<config_t>(handle.config().clone());
}

} // namespace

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
    // params is written only from here on, so a failed lookup leaves the caller's numbers as they
    // were.
    params.semiMajorAxis = ellipsoid.semiMajorAxis();
    params.reciprocalOfFlattening = ellipsoid.reciprocalOfFlattening();
    return true;
}

std::unique_ptr<datumConfig_t> storeDefinitions_t::datum(const std::string &id, std::string &error)
{
    geodesyStore_t *store = geodesyStore_t::instance();
    return usableConfig<datumConfig_t>(
        "Datum", id, store->datumExists(id), [&] { return store->datum(id); }, error);
}

std::unique_ptr<zoneConfig_t> storeDefinitions_t::zone(const std::string &id, std::string &error)
{
    geodesyStore_t *store = geodesyStore_t::instance();
    return usableConfig<zoneConfig_t>(
        "Zone", id, store->zoneExists(id), [&] { return store->zone(id); }, error);
}

} // namespace projmath
} // namespace zorvgeodesy
