/*
 * Answers questions about the definitions held by the configuration manager and builds datum, zone
 * and coordinate system handles from them on first request, keeping each in a cache so that later
 * requests get the same one. Custom additions and updates copy the custom definition, change the
 * copy, hand it back to the manager, bring the cache in line and only then emit a signal. The free
 * functions and the coordSystem_t methods at the end go through the single instance, so they share
 * its definitions and caches.
 */
#include "geodesy/core/geodesystore.h"

#include "geodesy/config/coordsystemconfig.h"
#include "geodesy/config/datumconfig.h"
#include "geodesy/config/geodesyids.h"
#include "geodesy/config/zoneconfig.h"
#include "geodesy/core/configmanager.h"
#include "geodesy/plugin/coordsystemimpl.h"
#include "geodesy/plugin/datumimpl.h"
#include "geodesy/plugin/zoneimpl.h"

#include <QDateTime>
#include <QtGlobal>

#include <algorithm>
#include <cstdint>
#include <map>

namespace zorvgeodesy
{

namespace
{

// The name lookups return this for an id without a definition, so they always give something to
// display.
const char *const Unknown = "UNKNOWN";
// Display names of coordinate systems are kept within the size they have
// always had.
constexpr std::size_t MaxSystemNameLength = 999;

// The order of the result is that of the map; for a std::map the ids come out ascending.
template <typename map_t> std::vector<std::string> keysOf(const map_t &map)
{
    std::vector<std::string> keys;
    keys.reserve(map.size());
    for (const auto &entry : map)
        keys.push_back(entry.first);
    return keys;
}

template <typename map_t, typename key_t> bool contains(const map_t &map, const key_t &key)
{
    return map.find(key) != map.end();
}

} // namespace

struct geodesyStore_t::private_t {
    // Holds the bare implementation rather than a handle; coordSystem() wraps it in a new handle
    // on each request. The date is part of the key, so one datum and zone can have many entries.
    std::map<coordSystemIdentifier_t, QSharedPointer<coordSystemImpl_t>> coordSystems;
    std::map<std::string, datum_t> datums;
    std::map<std::string, zone_t> zones;
    configManager_t manager;

    // What lookups normally read. The custom definition below is the part that the add and update
    // functions may change.
    const configDef_t &combined() const { return manager.definitions(); }
    const configDef_t &custom() const { return manager.customDefinition(); }
};

namespace
{

// Custom datums and zones are kept alike; this names the parts of one kind.
template <typename handle_t, typename config_t> struct customKind_t {
    // Pointers to members let one template reach either the datum or the zone maps, in the
    // definition here and in the store's cache below.
    std::map<std::string, QSharedPointer<config_t>> configDef_t::*definitions;
    std::map<std::string, handle_t> geodesyStore_t::private_t::*cache;
    // A printf format that takes the function name first and the id second, the order addCustom
    // passes them in.
    const char *staleWarning;
    const char *addFunction;
    const char *updateFunction;
};

const customKind_t<datum_t, datumConfig_t> DatumKind = {
    &configDef_t::datums, &geodesyStore_t::private_t::datums,
    "geodesyStore_t::%s: Datum (%s) exists for which there is no stored configuration in the custom "
    "definition",
    "zorvgeodesy::geodesyStore_t::addCustomDatum", "zorvgeodesy::geodesyStore_t::updateCustomDatum"};

const customKind_t<zone_t, zoneConfig_t> ZoneKind = {
    &configDef_t::zones, &geodesyStore_t::private_t::zones,
    "geodesyStore_t::%s: Zone (%s) exists for which there is no storedconfiguration in the custom definition",
    "zorvgeodesy::geodesyStore_t::addCustomZone", "zorvgeodesy::geodesyStore_t::updateCustomZone"};

// Registers a new definition together with its ready handle. The id must be unused in the combined
// definitions; a duplicate is refused with false and nothing is changed.
template <typename handle_t, typename config_t>
bool addCustom(geodesyStore_t::private_t &d, const customKind_t<handle_t, config_t> &kind,
               const std::string &id, const handle_t &handle)
{
    if (contains(d.combined().*kind.definitions, id))
        return false;
    // Works on a copy, because the manager gives out its definition as const and takes changes
    // only through setCustomDefinition. The clone keeps the stored configuration separate from the
    // one inside the handle.
    configDef_t custom = d.custom();
    (custom.*kind.definitions)[id] = QSharedPointer<config_t>(handle.config().clone());
    d.manager.setCustomDefinition(custom);
    // A handle cached under an id that has left the definitions (a custom
    // file read from another folder replaced it) is stale: the new one takes
    // its place.
    auto &cache = d.*kind.cache;
    if (contains(cache, id))
        qWarning(kind.staleWarning, kind.addFunction, id.c_str());
    // The erase is needed because emplace leaves an existing entry as it is, which would keep the
    // stale handle.
    cache.erase(id);
    cache.emplace(id, handle);
    return true;
}

// Replaces the configuration of an existing custom entry. Only the custom definition is searched,
// so an id defined elsewhere is refused with false and no warning.
template <typename handle_t, typename config_t, typename reconfigure_t>
bool updateCustom(geodesyStore_t::private_t &d, const customKind_t<handle_t, config_t> &kind,
                  const std::string &id, const config_t &config, reconfigure_t reconfigure)
{
    configDef_t custom = d.custom();
    auto &definitions = custom.*kind.definitions;
    const auto it = definitions.find(id);
    if (it == definitions.end())
        return false;
    // The cached implementation was created for its type and is only configured again, not
    // rebuilt, so an update may change the settings but not the type.
    if (it->second->type() != config.type()) {
        qWarning("geodesyStore_t::%s: Type mismatch. Existing type (%s) Param type (%s)", kind.updateFunction,
                 it->second->type().c_str(), config.type().c_str());
        return false;
    }
    // Copying the definition copies shared pointers, not the configurations behind them. Pointing
    // the entry at a clone leaves the object that the current definition still uses unchanged.
    it->second = QSharedPointer<config_t>(config.clone());
    d.manager.setCustomDefinition(custom);
    // Runs after the manager has the new definition, because the callback fetches the handle by id
    // and may have to build it from the stored definitions.
    reconfigure();
    return true;
}

// The handle made from the definition `id`, made once and then kept; a null
// handle, with `notFound` warned, when no definition has that id.
template <typename handle_t, typename config_t>
handle_t cachedHandle(std::map<std::string, handle_t> &cache,
                      const std::map<std::string, QSharedPointer<config_t>> &definitions,
                      const std::string &id, const char *notFound, const char *function)
{
    const auto cached = cache.find(id);
    if (cached != cache.end())
        return cached->second;
    const auto it = definitions.find(id);
    if (it == definitions.end()) {
        qWarning(notFound, function, id.c_str());
        // The miss is not cached, so the same id can succeed once a definition for it has been
        // loaded.
        return handle_t();
    }
    const handle_t made(*it->second);
    // The cache keeps a copy of the handle that is returned; for datums both then share one
    // implementation, which is what lets updateCustomDatum reach handles already given out.
    cache.emplace(id, made);
    return made;
}

// The name of `id` in the combined definitions, else in the custom one.
template <typename config_t>
std::string nameOf(const geodesyStore_t::private_t &d,
                   std::map<std::string, QSharedPointer<config_t>> configDef_t::*definitions,
                   const std::string &id)
{
    // The first match wins, so the name in the combined definitions takes precedence when both
    // have the id.
    for (const configDef_t *definition : {&d.combined(), &d.custom()}) {
        const auto it = (definition->*definitions).find(id);
        if (it != (definition->*definitions).end())
            return it->second->name();
    }
    return Unknown;
}

} // namespace

geodesyStore_t *geodesyStore_t::instance()
{
    // Built on the first call, which the language makes thread-safe, and destroyed at program
    // exit. Callers must not delete the pointer.
    static geodesyStore_t store;
    return &store;
}

geodesyStore_t::geodesyStore_t() : QObject(nullptr), d(new private_t) {}

geodesyStore_t::~geodesyStore_t() = default;

bool geodesyStore_t::loadDefinitions(const std::string &folder)
{
    const bool loaded = d->manager.loadFolder(folder);
    // Listeners hear only of a successful load.
    if (loaded)
        emit datumListUpdated();
    return loaded;
}

bool geodesyStore_t::ellipsoidExists(const std::string &id) const
{
    return contains(d->combined().ellipsoids, id);
}

bool geodesyStore_t::datumExists(const std::string &id) const
{
    return contains(d->combined().datums, id);
}

bool geodesyStore_t::groupExists(const std::string &id) const
{
    return contains(d->combined().groups, id);
}

bool geodesyStore_t::zoneExists(const std::string &id) const
{
    // The ZONE_LL zone counts as existing even when no definition lists it; zoneIds() returns only
    // what the definitions hold.
    return id == ZONE_LL || contains(d->combined().zones, id);
}

std::string geodesyStore_t::groupName(const std::string &id) const
{
    const auto it = d->combined().groups.find(id);
    return it == d->combined().groups.end() ? Unknown : it->second.name;
}

std::string geodesyStore_t::ellipsoidName(const std::string &id) const
{
    const auto it = d->combined().ellipsoids.find(id);
    return it == d->combined().ellipsoids.end() ? Unknown : it->second.name();
}

std::string geodesyStore_t::datumName(const std::string &id) const
{
    return nameOf(*d, &configDef_t::datums, id);
}

std::string geodesyStore_t::zoneName(const std::string &id) const
{
    if (id == ZONE_LL)
        return ZONE_LL_NAME;
    return nameOf(*d, &configDef_t::zones, id);
}

std::vector<std::string> geodesyStore_t::ellipsoidIds() const
{
    return keysOf(d->combined().ellipsoids);
}

std::vector<std::string> geodesyStore_t::datumIds() const
{
    return keysOf(d->combined().datums);
}

std::vector<std::string> geodesyStore_t::groupIds() const
{
    return keysOf(d->combined().groups);
}

std::vector<std::string> geodesyStore_t::zoneIds() const
{
    return keysOf(d->combined().zones);
}

std::vector<std::string> geodesyStore_t::customDatumIds() const
{
    return keysOf(d->custom().datums);
}

std::vector<std::string> geodesyStore_t::customZoneIds() const
{
    return keysOf(d->custom().zones);
}

std::vector<std::string> geodesyStore_t::selectableDatums(unsigned short regions) const
{
    std::vector<std::string> ids;
    for (const configDef_t *definition : {&d->combined(), &d->custom()}) {
        for (const auto &entry : definition->datums) {
            // The regions are bit masks and one common bit is enough: a request of 6 (binary 110)
            // matches a datum with 2 (010) but not one with 1 (001), and a request of 0 matches
            // none. The search keeps an id found in both definitions from being listed twice,
            // while combined entries stay in front.
            if ((entry.second->regions() & regions) != 0 &&
                std::find(ids.begin(), ids.end(), entry.first) == ids.end())
                ids.push_back(entry.first);
        }
    }
    return ids;
}

std::vector<std::string> geodesyStore_t::selectableGroups(const std::string &datumId) const
{
    const auto it = d->combined().datums.find(datumId);
    return it == d->combined().datums.end() ? std::vector<std::string>() : it->second->supportedGroupIds();
}

std::vector<std::string> geodesyStore_t::selectableZones(const std::string &datumId,
                                                         const std::string &groupId) const
{
    if (!datumExists(datumId))
        return {};
    // The custom group offers every custom zone, without asking whether a coordinate system is
    // declared for it and the datum.
    if (groupId == GROUP_CUSTOM)
        return customZoneIds();
    const auto group = d->combined().groups.find(groupId);
    if (group == d->combined().groups.end())
        return {};
    std::vector<std::string> ids;
    for (const std::string &zoneId : group->second.zoneIds) {
        // Keeps the zones, in the group's order, that have a declared system with this datum and
        // no date. The date is part of the key, so a system declared only for a particular date
        // does not count.
        if (contains(d->combined().coordSystems, coordSystemIdentifier_t(datumId, zoneId, -1.0)))
            ids.push_back(zoneId);
    }
    return ids;
}

ellipsoid_t geodesyStore_t::ellipsoid(const std::string &id) const
{
    const auto it = d->combined().ellipsoids.find(id);
    if (it == d->combined().ellipsoids.end()) {
        qWarning("geodesyStore_t::%s: Ellipsoid definition not found '%s'",
                 "zorvgeodesy::geodesyStore_t::ellipsoid", id.c_str());
        return ellipsoid_t();
    }
    // Returns a copy with its own data, so changing it does not affect the definitions. Unlike
    // datums and zones, ellipsoids need no cache.
    return it->second;
}

datum_t geodesyStore_t::datum(const std::string &id)
{
    return cachedHandle(d->datums, d->combined().datums, id,
                        "geodesyStore_t::%s: Datum definition not found '%s'",
                        "zorvgeodesy::geodesyStore_t::datum");
}

zone_t geodesyStore_t::zone(const std::string &id)
{
    return cachedHandle(d->zones, d->combined().zones, id,
                        "geodesyStore_t::%s: Zone definition not found '%s'",
                        "zorvgeodesy::geodesyStore_t::zone");
}

std::string geodesyStore_t::groupForZone(const std::string &zoneId)
{
    if (zoneId == ZONE_LL)
        return GROUP_LL;
    // Goes through zone(), so asking for the group can create and cache the zone. For an unknown
    // id that call warns, and the answer comes from an empty handle's configuration.
    return zone(zoneId).config().groupId();
}

// Tries the cache, then a declared system with exactly this key, then a system made up for a
// time-dependent datum. Only the last two results are named and cached; a failure returns a
// default system and stays uncached.
coordSystem_t geodesyStore_t::coordSystem(const coordSystemIdentifier_t &id)
{
    coordSystem_t system;
    // An id lacking its datum or zone part gets the default system without a warning.
    if (!id.isValid())
        return system;
    const auto cached = d->coordSystems.find(id);
    if (cached != d->coordSystems.end()) {
        system.m_impl = cached->second;
        return system;
    }

    const auto declared = d->combined().coordSystems.find(id);
    if (declared != d->combined().coordSystems.end()) {
        system = coordSystem_t(*declared->second);
    } else if (datumExists(id.datumId()) && zoneExists(id.zoneId()) && datum(id.datumId()).needsTime()) {
        // A time-dependent datum gives a system for every date asked for.
        coordSystemConfig_t config;
        // Both ids are known to exist at this point. The existence tests come first in the
        // condition because datum() would warn about an unknown id.
        config.setDatumId(id.datumId());
        config.setZoneId(id.zoneId());
        config.setDate(id.date());
        system = coordSystem_t(config);
    } else {
        qWarning("geodesyStore_t::%s: Coordinate System definition not found '%s,%s,%.2f'",
                 "zorvgeodesy::geodesyStore_t::coordSystem", id.datumId().c_str(), id.zoneId().c_str(),
                 id.date());
        return system;
    }
    // Named before it is cached, so that each later request finds the name already in place.
    system.m_impl->setName(coordSystemName(id));
    d->coordSystems.emplace(id, system.m_impl);
    return system;
}

std::string geodesyStore_t::coordSystemName(const coordSystemIdentifier_t &id) const
{
    // Unknown ids do not fail here; they show up as UNKNOWN in the name.
    std::string name = datumName(id.datumId()) + ", " + zoneName(id.zoneId());
    const auto datum = d->combined().datums.find(id.datumId());
    if (datum != d->combined().datums.end() && datum->second->needsTime()) {
        // Whole seconds since 1970 as an unsigned 32-bit count, shown as a
        // UTC date: library code does not depend on the process's time zone.
        const auto seconds = static_cast<std::uint32_t>(static_cast<std::int64_t>(id.date()));
        const QDateTime date = QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC);
        // For example, 86400.9 is cut to 86400 seconds, one day after the start of 1970, and adds
        // ", 01/02/1970": month first, then day.
        name += ", " + date.toString(QStringLiteral("MM/dd/yyyy")).toStdString();
    }
    if (name.size() > MaxSystemNameLength)
        name.resize(MaxSystemNameLength);
    return name;
}

bool geodesyStore_t::addCustomDatum(const std::string &id, const datum_t &datum)
{
    if (!addCustom(*d, DatumKind, id, datum))
        return false;
    // Emitted after the definition and the cache are both in place, so a slot that queries the
    // store finds the new datum.
    emit datumListUpdated();
    return true;
}

bool geodesyStore_t::addCustomZone(const std::string &id, const zone_t &zone)
{
    if (!addCustom(*d, ZoneKind, id, zone))
        return false;
    emit zoneListUpdated();
    return true;
}

bool geodesyStore_t::updateCustomDatum(const std::string &id, const datumConfig_t &config)
{
    // Every handle that shares the cached datum sees the new configuration.
    if (!updateCustom(*d, DatumKind, id, config, [&] { datum(id).m_impl->configure(config); }))
        return false;
    emit datumListUpdated();
    return true;
}

bool geodesyStore_t::updateCustomZone(const std::string &id, const zoneConfig_t &config)
{
    // The callback reaches into the handle for its implementation and configures that in place,
    // instead of putting a new handle in the cache.
    if (!updateCustom(*d, ZoneKind, id, config, [&] { zone(id).m_impl->configure(config); }))
        return false;
    emit zoneListUpdated();
    return true;
}

bool geodesyStore_t::saveCustomDefinition() const
{
    return d->manager.saveCustomDefinition();
}

bool loadDefinitions(std::string folder)
{
    return geodesyStore_t::instance()->loadDefinitions(folder);
}

coordSystem_t getCoordSystem(const coordSystemIdentifier_t &id)
{
    return geodesyStore_t::instance()->coordSystem(id);
}

coordSystem_t getCoordSystem(const std::string &datumId, const std::string &zoneId, double date)
{
    return getCoordSystem(coordSystemIdentifier_t(datumId, zoneId, date));
}

// The parts of a coordinate system, as the store knows them.

zone_t coordSystem_t::zone() const
{
    // Looked up by id on each call rather than stored in the system, so the result is the handle
    // the store currently caches for that zone.
    return geodesyStore_t::instance()->zone(config().zoneId());
}

datum_t coordSystem_t::datum() const
{
    return geodesyStore_t::instance()->datum(config().datumId());
}

bool coordSystem_t::needsTime() const
{
    // Asks the datum, not the system's own configuration, so the call may create and cache the
    // datum. An unknown datum id is warned about, and a default datum answers.
    return datum().needsTime();
}

} // namespace zorvgeodesy
