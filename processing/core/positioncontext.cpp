#include "processing/core/positioncontext.h"

#include "geodesy/core/coordsystem.h"
#include "geodesy/core/coordsystemidentifier.h"
#include "geodesy/core/utm.h"
#include "processing/core/averages.h"
#include "processing/core/devicesettings.h"
#include "processing/core/valueids.h"

#include <cmath>

namespace corvel
{

using zorvgeodesy::coordLLE_t;
using zorvgeodesy::coordXYZ_t;

struct positionContext_t::private_t {
    referenceMode_t mode = referenceDynamic;
    unsigned int sampleCount = defaultStaticAverageSampleCount;
    unsigned int averaged = 0;
    bool referenceValid = false;
    coordLLE_t reference;
    bool projectedValid = false;
    coordXYZ_t projected; // the reference in the current UTM zone
    zorvgeodesy::coordSystemIdentifier_t zoneId;
    zorvgeodesy::coordSystemXY_t zoneSystem;
    // The zone of the latest position. It looks its coordinate system up
    // only when the zone changes, which a run hardly ever does.
    zorvgeodesy::utm_t utm{nullptr};

    void projectReference() { projectedValid = zoneSystem.fromStandard(reference, projected); }

    // The reference freezes at the mean of the first N positions; true
    // while it still moves.
    bool addToReference(const coordLLE_t &position)
    {
        if (averaged >= sampleCount)
            return false;
        reference.setLatitude(
            reduceAngleSigned(addToAverageAngle(position.latitude(), reference.latitude(), averaged)));
        reference.setLongitude(
            reduceAngleSigned(addToAverageAngle(position.longitude(), reference.longitude(), averaged)));
        reference.setElevation(addToAverage(position.elevation(), reference.elevation(), averaged));
        ++averaged;
        if (averaged == sampleCount)
            referenceValid = true;
        return true;
    }
};

namespace
{

// Whether the zone object takes the location: a location it refuses (not a
// valid one, beyond the UTM latitudes or the 60 zones) leaves it without a
// zone, which a zone object kept from the position before would not show.
bool hasUtmZone(const zorvgeodesy::coordLL_t &location)
{
    constexpr double southernLimit = -1.3962634015954636; // -80 degrees
    constexpr double northernLimit = 1.4660765716752369;  // 84 degrees
    if (!location.isValid() || location.latitude() > northernLimit || location.latitude() < southernLimit)
        return false;
    const double zone = std::floor(location.longitude() * 180.0 / 3.141592653589793 / 6.0) + 31;
    return zone >= 1 && zone <= 60;
}

} // namespace

positionContext_t::positionContext_t() : d(new private_t) {}

positionContext_t::~positionContext_t() = default;

referenceMode_t positionContext_t::referenceMode() const
{
    return d->mode;
}

void positionContext_t::setReferenceMode(referenceMode_t mode)
{
    d->mode = mode;
}

unsigned int positionContext_t::staticAverageSampleCount() const
{
    return d->sampleCount;
}

void positionContext_t::setStaticAverageSampleCount(unsigned int count)
{
    d->sampleCount = count;
}

unsigned int positionContext_t::averagedCount() const
{
    return d->averaged;
}

const coordLLE_t &positionContext_t::referencePosition() const
{
    return d->reference;
}

bool positionContext_t::referencePositionValid() const
{
    return d->referenceValid;
}

void positionContext_t::setReferencePosition(const coordLLE_t &position)
{
    d->reference = position;
    d->referenceValid = true;
    d->averaged = 0;
    zorvgeodesy::utm_t utm(nullptr);
    utm.setLocation(zorvgeodesy::coordLL_t(position));
    d->zoneId = utm.coordSystemId();
    d->zoneSystem = utm.coordSystem();
    d->projectReference();
}

void positionContext_t::clearReferencePosition()
{
    d->referenceValid = false;
    d->projectedValid = false;
    d->averaged = 0;
}

void positionContext_t::setSettings(const deviceSettings_t *settings)
{
    if (!settings)
        return;
    d->mode = settings->referenceMode();
    if (d->mode != referenceStaticKnown)
        clearReferencePosition();
    else if (const devicePositionSettings_t *reference = settings->positionSettings())
        setReferencePosition(reference->position);
}

void positionContext_t::addPosition(const coordLLE_t &position, dataValues_t &values)
{
    const zorvgeodesy::coordLL_t location(position);
    std::unique_ptr<zorvgeodesy::utm_t> refused;
    zorvgeodesy::utm_t *zone = &d->utm;
    if (!hasUtmZone(location)) {
        refused.reset(new zorvgeodesy::utm_t(nullptr));
        zone = refused.get();
    }
    zorvgeodesy::utm_t &utm = *zone;
    utm.setLocation(location);
    values.insert(ValueUtmZone, utm.zone());

    // Offsets are measured in the zone of the current position: a reference
    // in another zone is projected into this one.
    const zorvgeodesy::coordSystemIdentifier_t zoneId = utm.coordSystemId();
    if (zoneId != d->zoneId) {
        d->zoneId = zoneId;
        d->zoneSystem = utm.coordSystem();
        d->projectedValid = false;
        if (d->zoneSystem.isValid() && d->referenceValid)
            d->projectReference();
    }

    coordXYZ_t grid;
    bool gridValid = false;
    if (d->zoneSystem.isValid()) {
        gridValid = d->zoneSystem.fromStandard(position, grid);
        if (gridValid) {
            values.insert(ValueUtmEasting, grid.x());
            values.insert(ValueUtmNorthing, grid.y());
        }
    }

    if (d->mode != referenceStaticKnown && d->mode != referenceStaticUnknown)
        return;
    if (d->mode == referenceStaticUnknown) {
        const bool moved = d->addToReference(position);
        if (d->referenceValid) {
            values.insert(ValueRefLat, toDegrees(d->reference.latitude()));
            values.insert(ValueRefLon, toDegrees(d->reference.longitude()));
            values.insert(ValueRefHeight, d->reference.elevation());
            // A frozen reference keeps its projection (a new zone projects
            // it again above).
            if (d->zoneSystem.isValid() && (moved || !d->projectedValid))
                d->projectReference();
        }
    }
    if (d->projectedValid && gridValid) {
        const double dE = grid.x() - d->projected.x();
        const double dN = grid.y() - d->projected.y();
        const double dH = grid.z() - d->projected.z();
        values.insert(ValueDeltaX, dE);
        values.insert(ValueDeltaY, dN);
        values.insert(ValueDeltaZ, dH);
        values.insert(ValueDeltaXY, std::sqrt(dE * dE + dN * dN));
        values.insert(ValueDeltaXYZ, std::sqrt(dE * dE + dN * dN + dH * dH));
    }
}

} // namespace corvel
