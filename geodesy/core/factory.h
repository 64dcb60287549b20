#pragma once

// The geodesy model's side of the math plug-in: creates implementations and
// configurations through it and converts configurations to and from their XML
// elements. Without the plug-in, creations fall back to the base classes
// (never valid), XML reads return null and XML writes leave the element as it
// was.

#include <QDomElement>

#include <string>

namespace zorvgeodesy
{

class coordSystemConfig_t;
class coordSystemImpl_t;
class datumConfig_t;
class datumImpl_t;
class zoneConfig_t;
class zoneImpl_t;

namespace factory
{

// Every creation returns a new object that the caller owns, never null.
coordSystemImpl_t *createCoordSystemImpl();
coordSystemImpl_t *createCoordSystemImpl(const coordSystemConfig_t &config);
zoneImpl_t *createZoneImpl(const std::string &type);
zoneImpl_t *createZoneImpl(const zoneConfig_t &config);
datumImpl_t *createDatumImpl(const std::string &type);
datumImpl_t *createDatumImpl(const datumConfig_t &config);

// On success the element becomes the plug-in's element for the configuration
// with the attributes "type", "name" (and for datums "ellipsoid") set.
void datumConfigToXML(QDomElement &element, const datumConfig_t &config);
void zoneConfigToXML(QDomElement &element, const zoneConfig_t &config);

// A new configuration read from a "datum" or "zone" element, or null.
datumConfig_t *datumConfigFromXML(QDomElement element);
zoneConfig_t *zoneConfigFromXML(QDomElement element);

} // namespace factory
} // namespace zorvgeodesy
