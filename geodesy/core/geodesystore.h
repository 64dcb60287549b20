#pragma once

#include "geodesy/core/coordsystem.h"
#include "geodesy/core/datum.h"
#include "geodesy/core/ellipsoid.h"
#include "geodesy/core/zone.h"

#include <QObject>

#include <memory>
#include <string>
#include <vector>

namespace zorvgeodesy
{

class configManager_t;
class coordSystemIdentifier_t;
class datumConfig_t;
class zoneConfig_t;

// The process-wide owner of the geodesy definitions: ellipsoids, datums,
// zone groups with their zones and declared coordinate systems, read from the
// definition files, plus the user's custom datums and zones. Answers lookups
// by id, hands out handles and caches the datum, zone and coordinate-system
// handles it made (the caches only grow).
//
// No locks: the store and its handles are used by one thread at a time.
// Missing ids give "UNKNOWN", empty lists or invalid handles with a warning.
class geodesyStore_t : public QObject
{
    Q_OBJECT

public:
    // Created on the first call; it reads the definition folder then.
    static geodesyStore_t *instance();
    ~geodesyStore_t() override;

    // Reads the definition files of another folder (standard files after
    // everything present; a "custom.xml" there replaces the custom definition
    // in memory). Emits datumListUpdated on success.
    bool loadDefinitions(const std::string &folder);

    bool ellipsoidExists(const std::string &id) const;
    bool datumExists(const std::string &id) const;
    bool groupExists(const std::string &id) const;
    // Also true for "lonlat".
    bool zoneExists(const std::string &id) const;

    std::string groupName(const std::string &id) const;
    std::string ellipsoidName(const std::string &id) const;
    std::string datumName(const std::string &id) const;
    std::string zoneName(const std::string &id) const;

    std::vector<std::string> ellipsoidIds() const;
    std::vector<std::string> datumIds() const;
    std::vector<std::string> groupIds() const;
    std::vector<std::string> zoneIds() const;
    std::vector<std::string> customDatumIds() const;
    std::vector<std::string> customZoneIds() const;

    // Datums whose regions share a bit with the mask (custom ones last).
    std::vector<std::string> selectableDatums(unsigned short regions) const;
    std::vector<std::string> selectableGroups(const std::string &datumId) const;
    // The group's zones declared for the datum; every custom zone for the
    // group "_custom_".
    std::vector<std::string> selectableZones(const std::string &datumId, const std::string &groupId) const;

    ellipsoid_t ellipsoid(const std::string &id) const;
    datum_t datum(const std::string &id);
    zone_t zone(const std::string &id);
    // Declared systems, and for time-dependent datums one per date.
    coordSystem_t coordSystem(const coordSystemIdentifier_t &id);
    std::string groupForZone(const std::string &zoneId);

    // Custom definitions change in memory; saveCustomDefinition writes them.
    bool addCustomDatum(const std::string &id, const datum_t &datum);
    bool addCustomZone(const std::string &id, const zone_t &zone);
    bool updateCustomDatum(const std::string &id, const datumConfig_t &config);
    bool updateCustomZone(const std::string &id, const zoneConfig_t &config);

signals:
    void datumListUpdated();
    void zoneListUpdated();

public slots:
    // False (with a critical message) when "custom.xml" cannot be written.
    bool saveCustomDefinition() const;

public:
    // The store's state; opaque outside its source.
    struct private_t;

private:
    geodesyStore_t();
    std::string coordSystemName(const coordSystemIdentifier_t &id) const;

    std::unique_ptr<private_t> d;
};

// The store instance's loadDefinitions.
bool loadDefinitions(std::string folder);

// The coordinate system the store gives for the identifier.
coordSystem_t getCoordSystem(const coordSystemIdentifier_t &id);
coordSystem_t getCoordSystem(const std::string &datumId, const std::string &zoneId, double date);

} // namespace zorvgeodesy
