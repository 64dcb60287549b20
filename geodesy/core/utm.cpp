/*
 * Turns a position into a UTM zone number and hemisphere, then fetches the WGS84 coordinate system
 * of that zone from the store. setLocation checks the position and hands its result to setZone,
 * the only place that changes the state. The getters read what setZone stored last, and validity
 * is that of the fetched system, not of the zone number.
 */
#include "geodesy/core/utm.h"

#include "geodesy/config/geodesyids.h"
#include "geodesy/core/geodesystore.h"

#include <QtGlobal>

#include <cmath>
#include <cstdio>

namespace zorvgeodesy
{

namespace
{

constexpr double Pi = 3.141592653589793;
constexpr double SouthernLimit = -1.3962634015954636; // -80 degrees
constexpr double NorthernLimit = 1.4660765716752369;  // 84 degrees

} // namespace

struct utm_t::private_t {
    unsigned int zone = 0;
    hemisphere_t hemisphere = NORTH;
    coordSystem_t system;
};

utm_t::utm_t(QObject *parent) : QObject(parent), d(new private_t) {}

utm_t::~utm_t() = default;

void utm_t::setLocation(const coordLL_t &location)
{
    if (!location.isValid()) {
        qWarning("utm_t::setLocation: Given location is invalid Lon: %.9f, Lat:%.9f",
                 location.longitude() * 180.0 / Pi, location.latitude() * 180.0 / Pi);
        return;
    }
    if (location.latitude() > NorthernLimit || location.latitude() < SouthernLimit) {
        qWarning("utm_t::setLocation: Latitude must be between -80 and 84");
        return;
    }
    const double degrees = location.longitude() * 180.0 / Pi;
    // Zones are 6 degrees wide and zone 31 starts at 0. floor matters west of Greenwich: -0.006
    // degrees gives -1 and zone 30, where a plain cast would give 31. Exactly 180 degrees gives
    // 61, which setZone refuses.
    const int zone = static_cast<int>(std::floor(degrees / 6.0)) + 31;
    setZone(static_cast<unsigned int>(zone), location.latitude() < 0.0 ? SOUTH : NORTH);
}

void utm_t::setZone(unsigned int zone, hemisphere_t hemisphere)
{
    if (zone == d->zone && hemisphere == d->hemisphere)
        return;
    if (zone < 1 || zone > 60) {
        qWarning("utm_t::setZone: Cannot set zone outside of range [1-60], zone_ = %d",
                 static_cast<int>(zone));
        return;
    }
    d->zone = zone;
    d->hemisphere = hemisphere;
    char zoneId[16];
    std::snprintf(zoneId, sizeof zoneId, "utm_%02u%c", zone, hemisphere == SOUTH ? 's' : 'n');
    // The new system is in place before the signal, so receivers can read it. The signal is sent
    // even if the store has no such system.
    d->system = getCoordSystem(DATUM_WGS84, zoneId, -1.0);
    emit zoneChanged();
}

unsigned int utm_t::zone() const
{
    return d->zone;
}

utm_t::hemisphere_t utm_t::hemisphere() const
{
    return d->hemisphere;
}

bool utm_t::isValid() const
{
    return d->system.isValid();
}

coordSystemXY_t utm_t::coordSystem() const
{
    return coordSystemXY_t(d->system);
}

coordSystemIdentifier_t utm_t::coordSystemId() const
{
    return d->system.coordSystemId();
}

} // namespace zorvgeodesy
