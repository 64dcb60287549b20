/*
 * Reads geodesy definitions from an XML document into maps, merges or subtracts such sets, and
 * writes datums and zones back to XML. load() hands each top-level element to a loader, which
 * walks the children with forEachChildElement and leaves building datum and zone objects to the
 * factory. An ellipsoid, datum or zone that cannot be read is reported and skipped, while a group
 * or coordSystem entry without a required attribute stops the whole load. What was read before the
 * stop stays in the maps.
 */
#include "geodesy/core/configdef.h"

#include "geodesy/config/geodesyids.h"
#include "geodesy/core/factory.h"

#include <QtGlobal>

#include <memory>

namespace zorvgeodesy
{

namespace
{

const char *const LoadFunction = "zorvgeodesy::configDef_t::load";
const char *const LoadEllipsoidsFunction = "zorvgeodesy::configDef_t::loadEllipsoids";
const char *const LoadEllipsoidFunction = "zorvgeodesy::configDef_t::loadEllipsoid";
const char *const LoadDatumsFunction = "zorvgeodesy::configDef_t::loadDatums";
const char *const LoadGroupsFunction = "zorvgeodesy::configDef_t::loadGroups";
const char *const LoadZonesFunction = "zorvgeodesy::configDef_t::loadZones";
const char *const LoadCoordSystemsFunction = "zorvgeodesy::configDef_t::loadCoordSystems";

// The child elements of an element, in document order.
template <typename F> void forEachChildElement(const QDomElement &parent, F f)
{
    // The callback returns false to end the walk early. The walk itself returns nothing, so
    // callers that need the outcome capture a flag by reference.
    for (QDomElement child = parent.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        if (!f(child))
            return;
    }
}

std::string attribute(const QDomElement &element, const char *name)
{
    // A missing attribute gives an empty string, so callers of this helper cannot tell missing
    // from empty; where that matters they ask hasAttribute().
    return element.attribute(QString::fromLatin1(name)).toStdString();
}

void warnUnhandled(const char *function, const QDomElement &element)
{
    qWarning("%s: Unhandled tag '%s' at line %d", function, qPrintable(element.tagName()),
             element.lineNumber());
}

QSharedPointer<coordSystemConfig_t> declaration(const std::string &datumId, const std::string &zoneId)
{
    // Only the two ids are set. Name and date keep their defaults, an empty string and -1.0.
    QSharedPointer<coordSystemConfig_t> config(new coordSystemConfig_t);
    config->setDatumId(datumId);
    config->setZoneId(zoneId);
    return config;
}

template <typename map_t> void mergeMap(map_t &into, const map_t &from)
{
    // insert() leaves an existing key alone, so on a clash the entry already in into wins. Shared
    // pointers are copied as pointers: both definitions then refer to the same configuration
    // object.
    for (const auto &entry : from)
        into.insert(entry);
}

template <typename map_t> void subtractMap(map_t &from, const map_t &keys)
{
    // Only keys are compared, so an entry goes even if its value differs from the one in keys.
    // Keys not found are ignored.
    for (const auto &entry : keys)
        from.erase(entry.first);
}

// A section of the written form: one element per entry, in key order, as
// the factory writes the configuration, with the key as its "id".
template <typename map_t, typename config_t>
void appendSection(QDomElement &root, const char *sectionTag, const char *entryTag, const map_t &entries,
                   void (*write)(QDomElement &, const config_t &))
{
    // QDom objects are handles to shared nodes. This one refers to the document that owns root,
    // and a section appended while still empty can be filled afterwards.
    QDomDocument document = root.ownerDocument();
    QDomElement section = document.createElement(QString::fromLatin1(sectionTag));
    root.appendChild(section);
    for (const auto &entry : entries) {
        QDomElement element = document.createElement(QString::fromLatin1(entryTag));
        write(element, *entry.second);
        // Set after write(), so the map key replaces any id the writer may have put there.
        element.setAttribute(QStringLiteral("id"), QString::fromStdString(entry.first));
        section.appendChild(element);
    }
}

std::string numberText(const char *label, double value)
{
    // Fixed notation with six decimals: the label "a = " and 6378137 give "a = 6378137.000000".
    return std::string(label) + QString::number(value, 'f', 6).toStdString();
}

} // namespace

bool configDef_t::load(const QDomDocument &document)
{
    // A document without sections counts as loaded, as nothing sets this to false.
    bool ok = true;
    forEachChildElement(document.documentElement(), [this, &ok](const QDomElement &section) {
        const QString tag = section.tagName();
        if (tag == QLatin1String("ellipsoids"))
            ok = loadEllipsoids(section);
        else if (tag == QLatin1String("datums"))
            ok = loadDatums(section);
        else if (tag == QLatin1String("groups"))
            ok = loadGroups(section);
        else if (tag == QLatin1String("coordSystems"))
            ok = loadCoordSystems(section);
        else if (tag == QLatin1String("zones"))
            ok = loadUngroupedZones(section);
        else
            qWarning("configDef_t::%s:Unhandled tag '%s' at line %d", LoadFunction, qPrintable(tag),
                     section.lineNumber());
        // An unknown tag leaves ok true, so it only warns. The walk ends at the first false, so a
        // later section cannot overwrite a failure with true.
        return ok;
    });
    return ok;
}

bool configDef_t::loadEllipsoids(const QDomElement &section)
{
    // The result of loadEllipsoid() is not used: an unreadable ellipsoid is left out and its
    // neighbours still load.
    forEachChildElement(section, [this](const QDomElement &child) {
        if (child.tagName() == QLatin1String("ellipsoid"))
            loadEllipsoid(child);
        else
            warnUnhandled(LoadEllipsoidsFunction, child);
        return true;
    });
    return true;
}

bool configDef_t::loadEllipsoid(const QDomElement &element)
{
    // -1.0 means not given, which the branches below test with < 0.0. With a = 6378137 and rf =
    // 298.257 read, b is still -1.0, so the major axis and flattening are used. With a and b read,
    // rf is negative and the axes are used.
    double a = -1.0, b = -1.0, rf = -1.0;
    ellipsoid_t ellipsoid;
    bool readable = true;
    forEachChildElement(element, [&](const QDomElement &child) {
        const QString tag = child.tagName();
        // Points at the variable for this tag, so the three numbers share one parsing path; null
        // means that the tag is not a number.
        double *number = tag == QLatin1String("semimajorAxis")       ? &a
                         : tag == QLatin1String("semiminorAxis")     ? &b
                         : tag == QLatin1String("inverseFlattening") ? &rf
                                                                     : nullptr;
        if (number) {
            bool ok = false;
            const double value = child.text().toDouble(&ok);
            if (!ok) {
                qCritical("ellipsoid_t::%s: Bad %s format (%s, expected double) at line %d ",
                          LoadEllipsoidFunction, qPrintable(tag), qPrintable(child.text()),
                          child.lineNumber());
                // Returning false only ends the walk over the children; readable carries the
                // failure out to the enclosing function.
                readable = false;
                return false;
            }
            *number = value;
        } else if (tag == QLatin1String("label")) {
            ellipsoid.setName(child.text().toStdString());
        } else {
            qWarning("ellipsoid_t::%s: Unhandled tag '%s' at line %d", LoadEllipsoidFunction, qPrintable(tag),
                     child.lineNumber());
        }
        return true;
    });
    if (!readable)
        return false;

    // Two of the three numbers define the ellipsoid; all three leave it
    // undefined.
    if (rf < 0.0)
        ellipsoid.setAxes(a, b);
    else if (b < 0.0)
        ellipsoid.setMajorAxisAndFlattening(a, rf);
    else if (a < 0.0)
        ellipsoid.setMinorAxisAndFlattening(b, rf);
    // The message names two numbers, preferring a and rf when they are positive. If only a = 5 was
    // read, it shows "a = 5.000000, b = -1.000000", where -1 marks the axis that was not given.
    if (!ellipsoid.isValid()) {
        const std::string first = a > 0.0 ? numberText("a = ", a) : numberText("b = ", b);
        const std::string second = rf > 0.0 ? numberText("rf = ", rf) : numberText("b = ", b);
        qWarning("ellipsoid_t::%s: Invalid ellipsoid named '%s' defined (%s, %s)", LoadEllipsoidFunction,
                 ellipsoid.name().c_str(), first.c_str(), second.c_str());
    }

    const std::string id = attribute(element, "id");
    if (id.empty()) {
        qCritical("configManager_t::%s: Ellipsoid requires id attribute at line %d", LoadEllipsoidFunction,
                  element.lineNumber());
        return false;
    }
    // emplace() does not overwrite, so the first ellipsoid with a given id stays.
    ellipsoids.emplace(id, ellipsoid);
    return true;
}

bool configDef_t::loadDatums(const QDomElement &section)
{
    forEachChildElement(section, [this](const QDomElement &child) {
        if (child.tagName() != QLatin1String("datum")) {
            warnUnhandled(LoadDatumsFunction, child);
            return true;
        }
        // The shared pointer owns the new object from here on, so the early returns below release
        // it.
        QSharedPointer<datumConfig_t> config(factory::datumConfigFromXML(child));
        if (!config)
            return true; // the factory has said why
        const std::string id = attribute(child, "id");
        if (id.empty()) {
            qWarning("configDef_t::%s: Failed to read 'id' for '%s' on line %d", LoadDatumsFunction,
                     config->name().c_str(), child.lineNumber());
            return true;
        }
        // If the id is repeated, the first datum stays, and so does the coordinate system declared
        // for it below.
        datums.emplace(id, config);
        // Every datum can be used with plain longitude and latitude.
        coordSystems.emplace(coordSystemIdentifier_t(id, ZONE_LL, -1.0), declaration(id, ZONE_LL));
        return true;
    });
    return true;
}

bool configDef_t::loadGroups(const QDomElement &section)
{
    bool ok = true;
    // A group without an id or a name attribute ends the walk and makes load() fail. An empty name
    // is accepted, since only the presence of the attribute is tested.
    forEachChildElement(section, [this, &ok](const QDomElement &child) {
        if (child.tagName() != QLatin1String("group")) {
            warnUnhandled(LoadGroupsFunction, child);
            return true;
        }
        const std::string id = attribute(child, "id");
        if (id.empty()) {
            qCritical("%s: Failed to read 'id' for group on line %d", LoadGroupsFunction, child.lineNumber());
            ok = false;
        } else if (!child.hasAttribute(QStringLiteral("name"))) {
            qCritical("%s: Group with unspecified name at line %d", LoadGroupsFunction, child.lineNumber());
            ok = false;
        } else {
            // operator[] creates the group or reopens an earlier one with this id. A second
            // element thus replaces the name and adds its zones to the list already there.
            groups[id].name = attribute(child, "name");
            loadZones(id, child);
        }
        return ok;
    });
    return ok;
}

// A null groupId means zones outside any group. Otherwise it points at the caller's string, which
// is used only during the call.
void configDef_t::readZones(const QDomElement &parent, const std::string *groupId)
{
    forEachChildElement(parent, [this, groupId](const QDomElement &child) {
        if (child.tagName() == QLatin1String("zone"))
            readZone(child, groupId);
        else
            warnUnhandled(LoadZonesFunction, child);
        return true;
    });
}

void configDef_t::readZone(const QDomElement &element, const std::string *groupId)
{
    // A null result skips this zone alone, and the walk in readZones() goes on.
    QSharedPointer<zoneConfig_t> config(factory::zoneConfigFromXML(element));
    if (!config)
        return;
    const std::string id = attribute(element, "id");
    if (id.empty()) {
        qWarning("configDef_t::%s: Failed to read 'id' for '%s' on line %d", LoadZonesFunction,
                 config->name().c_str(), element.lineNumber());
        return;
    }
    // The group must be set before the object goes into the map, as emplace() leaves an entry
    // already stored under this id untouched.
    if (groupId)
        config->setGroupId(*groupId);
    zones.emplace(id, config);
    // zoneIds follows document order, while the zones map is ordered by id.
    if (groupId)
        groups[*groupId].zoneIds.push_back(id);
}

bool configDef_t::loadZones(const std::string &groupId, const QDomElement &group)
{
    // Zone problems do not reach the result, so a group with unreadable zones still loads.
    readZones(group, &groupId);
    return true;
}

bool configDef_t::loadUngroupedZones(const QDomElement &section)
{
    readZones(section, nullptr);
    return true;
}

bool configDef_t::loadCoordSystems(const QDomElement &section)
{
    const std::string groupId = attribute(section, "id");
    // The section itself describes a group. Its label is the display name, with the name attribute
    // as fallback: label "UTM zones" with name "utm" gives "UTM zones", and without a label the
    // result is "utm".
    const QString name = section.attribute(QStringLiteral("name"));
    groups[groupId].name = section.attribute(QStringLiteral("label"), name).toStdString();

    bool ok = true;
    forEachChildElement(section, [this, &ok](const QDomElement &child) {
        if (child.tagName() != QLatin1String("coordSystem")) {
            qWarning("%s: Unhandled tag '%s'", LoadCoordSystemsFunction, qPrintable(child.tagName()));
            return true;
        }
        // Only the presence of datum and zone is tested. The first entry lacking either one ends
        // the walk and makes load() fail.
        if (!child.hasAttribute(QStringLiteral("datum"))) {
            qCritical("%s: Coord System with unspecified datum at line %d", LoadCoordSystemsFunction,
                      child.lineNumber());
            ok = false;
        } else if (!child.hasAttribute(QStringLiteral("zone"))) {
            qCritical("%s: Coord System with unspecified zone at line %d", LoadCoordSystemsFunction,
                      child.lineNumber());
            ok = false;
        } else {
            const std::string datum = attribute(child, "datum");
            const std::string zone = attribute(child, "zone");
            // The ids are not looked up in datums or zones, so the sections may come in any order.
            // The -1.0 in the key matches the default date of the new configuration.
            coordSystems.emplace(coordSystemIdentifier_t(datum, zone, -1.0), declaration(datum, zone));
        }
        return ok;
    });
    return ok;
}

void configDef_t::merge(const configDef_t &other)
{
    // Entries are taken or left whole. A group present on both sides keeps its own name and zone
    // list, and the other list is not added to it.
    mergeMap(groups, other.groups);
    mergeMap(ellipsoids, other.ellipsoids);
    mergeMap(datums, other.datums);
    mergeMap(zones, other.zones);
    mergeMap(coordSystems, other.coordSystems);
}

void configDef_t::subtract(const configDef_t &other)
{
    // This does not simply undo merge(). With datums x and y here and y and z in other, merging
    // gives x, y and z; subtracting then leaves only x, as y is removed by its key.
    subtractMap(groups, other.groups);
    subtractMap(ellipsoids, other.ellipsoids);
    subtractMap(datums, other.datums);
    subtractMap(zones, other.zones);
    subtractMap(coordSystems, other.coordSystems);
}

QDomDocument configDef_t::toDocument() const
{
    QDomDocument document;
    // load() does not check the name of the root element; it looks only at the sections below it.
    QDomElement root = document.createElement(QStringLiteral("geodesy"));
    document.appendChild(root);
    // The factory function passed in also determines config_t for the template. The section tags
    // are ones that load() accepts, and zones read back from here come in through
    // loadUngroupedZones().
    appendSection(root, "datums", "datum", datums, &factory::datumConfigToXML);
    appendSection(root, "zones", "zone", zones, &factory::zoneConfigToXML);
    return document;
}

} // namespace zorvgeodesy
