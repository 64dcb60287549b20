/*
 * Moves points between a datum and WGS84, between geographic and plane coordinates, and along
 * geodesic lines. _configure builds the shift, projection and line objects from the definition
 * source; until it has succeeded, the conversions stop at ready() and return false with the
 * configuration's error. Angles are radians, and PROJ receives longitude as x and latitude as y.
 */
#include "geodesy/math-plugin/mathcoordsystem.h"

#include "geodesy/config/coordsystemconfig.h"
#include "geodesy/config/datumconfig.h"
#include "geodesy/config/zoneconfig.h"
#include "geodesy/math-plugin/definitionsource.h"
#include "geodesy/math-plugin/geodesicline.h"
#include "geodesy/math-plugin/projoperation.h"

#include <cmath>

namespace zorvgeodesy
{
namespace projmath
{

namespace
{

constexpr double Pi = 3.14159265358979323846;

// An inverse projection at a zone's edge may come back a few picometres
// beyond the date line (-180 - 3e-12 degrees): bring such longitudes back
// into [-180, 180] degrees instead of refusing a point the zone produced.
double wrapLongitude(double longitude)
{
    // std::remainder takes off the nearest multiple of 2 Pi: 190 degrees becomes -170, and -180 -
    // 3e-12 becomes 180 - 3e-12, the same meridian seen from the other side. Values already in
    // range, both ends included, are returned unchanged.
    if (longitude < -Pi || longitude > Pi) {
        longitude = std::remainder(longitude, 2.0 * Pi);
        if (longitude < -Pi)
            longitude = -Pi;
        else if (longitude > Pi)
            longitude = Pi;
    }
    return longitude;
}

} // namespace

// The line object exists exactly while configured is true, so the methods may use it without a
// null check once ready() has passed.
struct mathCoordSystem_t::private_t {
    std::shared_ptr<definitionSource_t> source;
    projOperation_t shift;
    projOperation_t projection; // not valid for a geographic system
    std::unique_ptr<geodesicLine_t> line;
    bool configured = false;
    // Read only while configured is false, so a text left from an earlier failure does no harm
    // after a success.
    std::string configureError = "coord system not configured";

    // Drops what a configuration built but keeps the source, which the next one needs, and the
    // error text.
    void reset()
    {
        shift = projOperation_t();
        projection = projOperation_t();
        line.reset();
        configured = false;
    }
};

mathCoordSystem_t::mathCoordSystem_t(std::shared_ptr<definitionSource_t> source) : d(new private_t)
{
    d->source = std::move(source);
}

mathCoordSystem_t::~mathCoordSystem_t() = default;

// The constant false result lets callers set the text and leave in one return statement.
bool mathCoordSystem_t::fail(const std::string &error)
{
    setErrorString(error);
    return false;
}

bool mathCoordSystem_t::ready()
{
    return d->configured || fail(d->configureError);
}

bool mathCoordSystem_t::_configure(const coordSystemConfig_t &config)
{
    // Clearing first means that a failed reconfiguration cannot leave the previous system in use.
    d->reset();
    std::string error;
    const std::unique_ptr<datumConfig_t> datum = d->source->datum(config.datumId(), error);
    ellipsoidParams_t ellipsoid{};
    std::string definition;
    // The chain stops at the first failure, so error holds that step's reason; each step also
    // needs the result of the one before it.
    bool ok = datum && d->source->ellipsoid(datum->ellipsoidId(), ellipsoid, error) &&
              datumShiftDefinition(*datum, ellipsoid, config.date(), definition, error) &&
              d->shift.create(definition, error);
    // The zone is projected on the datum's ellipsoid, so this must follow the lookup above. The
    // definition string is reused, the shift having already been created from it.
    if (ok && !isLL()) {
        const std::unique_ptr<zoneConfig_t> zone = d->source->zone(config.zoneId(), error);
        ok = zone && projectionDefinition(*zone, ellipsoid, definition, error) &&
             d->projection.create(definition, error);
    }
    if (!ok) {
        // The shift may have been created before the zone failed; no half-built system is kept.
        d->reset();
        d->configureError = error;
        return fail(error);
    }
    d->line.reset(new geodesicLine_t(ellipsoid));
    d->configured = true;
    return true;
}

// The one shift definition runs from the datum to WGS84, so Forward serves toWGS84 and Inverse
// serves fromWGS84. Input is copied to locals and out is written last, so out keeps its value on
// failure and may be the same object as in.
bool mathCoordSystem_t::shift(bool toWgs84, const coordLLE_t &in, coordLLE_t &out)
{
    if (!ready())
        return false;
    if (!in.isValid())
        return fail("Invalid input coordinates");
    double x = in.longitude(), y = in.latitude(), z = in.elevation();
    std::string error;
    if (!d->shift.transform(toWgs84 ? projOperation_t::Forward : projOperation_t::Inverse, x, y, z, error))
        return fail(error);
    out = coordLLE_t::fromLonLatE(wrapLongitude(x), y, z);
    return true;
}

// Configuration errors come before input errors: an invalid point given to an unconfigured system
// reports the configuration's reason.
bool mathCoordSystem_t::projectionReady(bool inputValid)
{
    if (!ready())
        return false;
    if (isLL())
        return fail("A geographic coordinate system has no projection");
    return inputValid || fail("Invalid input coordinates");
}

bool mathCoordSystem_t::toWGS84(const coordLLE_t &in, coordLLE_t &out)
{
    return shift(true, in, out);
}

bool mathCoordSystem_t::fromWGS84(const coordLLE_t &in, coordLLE_t &out)
{
    return shift(false, in, out);
}

bool mathCoordSystem_t::factors(const coordLL_t &point, double &firstFactor, double &secondFactor)
{
    if (!projectionReady(point.isValid()))
        return false;
    std::string error;
    double scale = 0.0, convergence = 0.0;
    if (!d->projection.factors(point.longitude(), point.latitude(), scale, convergence, error))
        return fail(error);
    // Scale first, convergence second is the order callers rely on; both stay untouched on
    // failure.
    firstFactor = scale;
    secondFactor = convergence;
    return true;
}

bool mathCoordSystem_t::fromLL(const coordLL_t &in, coordXY_t &out)
{
    if (!projectionReady(in.isValid()))
        return false;
    // The projection works in the plane, so the height slot is a zero filler and is ignored
    // afterwards.
    double x = in.longitude(), y = in.latitude(), z = 0.0;
    std::string error;
    if (!d->projection.transform(projOperation_t::Forward, x, y, z, error))
        return fail(error);
    out = coordXY_t::fromXY(x, y);
    return true;
}

bool mathCoordSystem_t::toLL(const coordXY_t &in, coordLL_t &out)
{
    if (!projectionReady(in.isValid()))
        return false;
    double x = in.x(), y = in.y(), z = 0.0;
    std::string error;
    if (!d->projection.transform(projOperation_t::Inverse, x, y, z, error))
        return fail(error);
    out = coordLL_t::fromLonLat(wrapLongitude(x), y);
    return true;
}

bool mathCoordSystem_t::traverse(const coordLLE_t &start, double distance, double azimuth, bool geodetic,
                                 coordLLE_t &end)
{
    if (!ready())
        return false;
    if (!start.isValid())
        return fail("Invalid starting coordinate");
    double longitude = 0.0, latitude = 0.0;
    if (!d->line->traverse(start.longitude(), start.latitude(), distance, azimuth, geodetic, longitude,
                           latitude))
        return fail("Geodesic traverse failed");
    end = coordLLE_t::fromLonLatE(wrapLongitude(longitude), latitude, start.elevation());
    return true;
}

// Heights are not passed on, so two points that differ only in elevation are treated as the same
// place.
bool mathCoordSystem_t::inverse(const coordLLE_t &start, const coordLLE_t &end, bool geodetic,
                                double &distance, double &azimuth)
{
    if (!ready())
        return false;
    if (!start.isValid() || !end.isValid())
        return fail("Invalid starting or ending coordinate");
    if (!d->line->inverse(start.longitude(), start.latitude(), end.longitude(), end.latitude(), geodetic,
                          distance, azimuth))
        return fail("Geodesic inverse failed");
    return true;
}

} // namespace projmath
} // namespace zorvgeodesy
