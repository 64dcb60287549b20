/*
 * Keeps satellite records by identifier and works out where each one is seen from an observer. The
 * time stamp is set separately from the records, and isRecent judges that stamp alone. Directions
 * are calculated only for records present when setObserverPosition is called, so a record stored
 * later by setInfo needs another call.
 */
#include "processing/core/corrsatcache.h"

#include "devicelink/helpers/timeutil.h"
#include "devicelink/satellites/satgeometry.h"
#include "processing/core/averages.h"

namespace corvel
{

corrSatCache_t::corrSatCache_t() : m_timestamp(0.0) {}

double corrSatCache_t::timestamp() const
{
    return m_timestamp;
}

void corrSatCache_t::setTimestamp(double time)
{
    m_timestamp = time;
}

bool corrSatCache_t::isRecent(double now) const
{
    return quelt_common_qt::isCorrSatIdDataRecent(m_timestamp, now);
}

const corrSatInfo_t *corrSatCache_t::info(unsigned int id) const
{
    auto it = m_satellites.constFind(id);
    return it == m_satellites.cend() ? nullptr : &it.value();
}

void corrSatCache_t::setInfo(unsigned int id, const corrSatInfo_t &info)
{
    m_satellites.insert(id, info);
}

void corrSatCache_t::clear()
{
    m_satellites.clear();
}

void corrSatCache_t::setObserverPosition(double latitude, double longitude)
{
    for (corrSatInfo_t &satellite : m_satellites) {
        // Without a longitude there is nothing to calculate from; the record keeps its angles and
        // valid bits as they were.
        if (!(satellite.valid & corrSatInfo_t::LongitudeValid))
            continue;
        // Records hold degrees while the geometry works in radians, so angles are converted on the
        // way in and out.
        const double satelliteLongitude = toRadians(satellite.longitude);
        satellite.azimuth =
            toDegrees(quelt_common_qt::satelliteAzimuth(satelliteLongitude, latitude, longitude));
        satellite.elevation =
            toDegrees(quelt_common_qt::satelliteElevation(satelliteLongitude, latitude, longitude));
        satellite.valid |= corrSatInfo_t::ElevationValid | corrSatInfo_t::AzimuthValid;
    }
}

} // namespace corvel
