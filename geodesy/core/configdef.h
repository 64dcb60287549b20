#pragma once

#include "geodesy/config/coordsystemconfig.h"
#include "geodesy/config/datumconfig.h"
#include "geodesy/config/zoneconfig.h"
#include "geodesy/core/coordsystemidentifier.h"
#include "geodesy/core/ellipsoid.h"

#include <QDomDocument>
#include <QDomElement>
#include <QSharedPointer>

#include <map>
#include <string>
#include <vector>

namespace zorvgeodesy
{

// A zone group: its display name and its zone ids in file order (an id may
// appear twice).
struct groupDef_t {
    std::string name;
    std::vector<std::string> zoneIds;
};

// One set of geodesy definitions, as one definition file (or several merged)
// gives them. Keys compare exactly; adding an entry whose key is present
// keeps the present one, so the first definition of a key wins. Copies share
// the configuration objects.
//
// Definition file: a root element of any name whose children are the
// sections "ellipsoids", "datums", "groups", "coordSystems" and "zones".
// Datum and zone elements carry their type-specific content in the form the
// math plug-in reads; without the plug-in they cannot be read.
class configDef_t
{
public:
    std::map<std::string, groupDef_t> groups;
    std::map<std::string, ellipsoid_t> ellipsoids;
    std::map<std::string, QSharedPointer<datumConfig_t>> datums;
    std::map<std::string, QSharedPointer<zoneConfig_t>> zones;
    std::map<coordSystemIdentifier_t, QSharedPointer<coordSystemConfig_t>> coordSystems;

    // Reads the sections of the document into this definition. A section
    // whose reading fails stops the reading (false); what was read stays.
    bool load(const QDomDocument &document);

    bool loadEllipsoids(const QDomElement &section);
    bool loadEllipsoid(const QDomElement &ellipsoid);
    bool loadDatums(const QDomElement &section);
    bool loadGroups(const QDomElement &section);
    bool loadZones(const std::string &groupId, const QDomElement &group);
    bool loadCoordSystems(const QDomElement &section);
    // A "zones" section: zones that belong to no group.
    bool loadUngroupedZones(const QDomElement &section);

    // Adds the other definition's entries whose keys this one lacks.
    void merge(const configDef_t &other);
    // Erases the entries whose keys the other definition holds.
    void subtract(const configDef_t &other);

    // The written form of the custom file: "geodesy" holding "datums" and
    // "zones" (ellipsoids, groups and coordinate systems are not written).
    QDomDocument toDocument() const;

private:
    // The "zone" children of a group or a "zones" section, and one "zone"
    // element; `groupId` is null for zones of no group.
    void readZones(const QDomElement &parent, const std::string *groupId);
    void readZone(const QDomElement &element, const std::string *groupId);
};

} // namespace zorvgeodesy
