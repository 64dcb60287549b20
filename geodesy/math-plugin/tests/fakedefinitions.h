/*
 * Serves ellipsoids, datums and zones from public maps that a test fills before it configures a
 * coordinate system. A missing id gives a short text such as "no zone utm_99n", which the tests
 * compare with the system's error.
 */
#pragma once

#include "geodesy/config/datumconfig.h"
#include "geodesy/config/zoneconfig.h"
#include "geodesy/math-plugin/definitionsource.h"

#include <map>
#include <memory>
#include <string>

namespace zorvgeodesy
{
namespace projmath
{

// Definitions held in maps, in place of the geodesy store.
class fakeDefinitions_t : public definitionSource_t
{
public:
    std::map<std::string, ellipsoidParams_t> ellipsoids{{"wgs84", Wgs84Ellipsoid}};
    // Entries must not be null, since datum() clones them without a test, and zone() does the
    // same; reading a new id with operator[] would insert a null one.
    std::map<std::string, std::shared_ptr<datumConfig_t>> datums;
    std::map<std::string, std::shared_ptr<zoneConfig_t>> zones;

    bool ellipsoid(const std::string &id, ellipsoidParams_t &params, std::string &error) override
    {
        const auto it = ellipsoids.find(id);
        if (it == ellipsoids.end()) {
            error = "no ellipsoid " + id;
            return false;
        }
        params = it->second;
        return true;
    }

    std::unique_ptr<datumConfig_t> datum(const std::string &id, std::string &error) override
    {
        const auto it = datums.find(id);
        if (it == datums.end()) {
            error = "no datum " + id;
            return nullptr;
        }
        // A copy, so what the caller does with it leaves the map entry unchanged for the next
        // system.
        return std::unique_ptr<datumConfig_t>(it->second->clone());
    }

    std::unique_ptr<zoneConfig_t> zone(const std::string &id, std::string &error) override
    {
        const auto it = zones.find(id);
        if (it == zones.end()) {
            error = "no zone " + id;
            return nullptr;
        }
        return std::unique_ptr<zoneConfig_t>(it->second->clone());
    }
};

} // namespace projmath
} // namespace zorvgeodesy
