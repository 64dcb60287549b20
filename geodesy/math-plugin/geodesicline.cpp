/*
 * Solves the two geodesic tasks, end point from distance and azimuth and the reverse, with
 * GeographicLib's C routines. The constructor prepares an ellipsoid and a sphere, and the
 * `geodetic` flag of each call picks one of them. Callers use radians and the library degrees, so
 * angles are converted on the way in and out.
 */
#include "geodesy/math-plugin/geodesicline.h"

#include <geodesic.h>

#include <cmath>

namespace zorvgeodesy
{
namespace projmath
{

namespace
{

constexpr double Pi = 3.141592653589793;
constexpr double RadToDeg = 180.0 / Pi;
constexpr double DegToRad = Pi / 180.0;

double azimuthInRange(double degrees)
{
    // geod_inverse() gives azimuths from -180 to 180 degrees, while the result here runs from 0 up
    // to but not including 2 pi: -90 becomes -pi/2 and then 3 pi/2, about 4.712.
    double radians = degrees * DegToRad;
    if (radians < 0.0)
        radians += 2.0 * Pi;
    // A tiny negative angle plus 2 pi can round to 2 pi itself, which is brought back to 0 here.
    if (radians >= 2.0 * Pi)
        radians -= 2.0 * Pi;
    return radians;
}

} // namespace

struct geodesicLine_t::private_t {
    geod_geodesic ellipsoid;
    geod_geodesic sphere;

    const geod_geodesic &pick(bool geodetic) const { return geodetic ? ellipsoid : sphere; }
};

geodesicLine_t::geodesicLine_t(const ellipsoidParams_t &e) : d(new private_t)
{
    const double a = e.semiMajorAxis;
    const double f = 1.0 / e.reciprocalOfFlattening;
    geod_init(&d->ellipsoid, a, f);
    const double b = a * (1.0 - f);
    // The sphere has the mean radius (2a + b) / 3 and no flattening: a = 6378137 and b =
    // 6356752.314 give about 6371008.771.
    geod_init(&d->sphere, (2.0 * a + b) / 3.0, 0.0);
}

geodesicLine_t::~geodesicLine_t() = default;

bool geodesicLine_t::traverse(double longitude, double latitude, double distance, double azimuth,
                              bool geodetic, double &endLongitude, double &endLatitude) const
{
    double lat2 = 0.0, lon2 = 0.0, azi2 = 0.0;
    geod_direct(&d->pick(geodetic), latitude * RadToDeg, longitude * RadToDeg, azimuth * RadToDeg, distance,
                &lat2, &lon2, &azi2);
    // Checked before the outputs are written, so a failed call leaves the caller's variables as
    // they were.
    if (!std::isfinite(lat2) || !std::isfinite(lon2))
        return false;
    endLongitude = lon2 * DegToRad;
    endLatitude = lat2 * DegToRad;
    return true;
}

bool geodesicLine_t::inverse(double longitude1, double latitude1, double longitude2, double latitude2,
                             bool geodetic, double &distance, double &azimuth) const
{
    double s12 = 0.0, azi1 = 0.0, azi2 = 0.0;
    geod_inverse(&d->pick(geodetic), latitude1 * RadToDeg, longitude1 * RadToDeg, latitude2 * RadToDeg,
                 longitude2 * RadToDeg, &s12, &azi1, &azi2);
    if (!std::isfinite(s12) || !std::isfinite(azi1))
        return false;
    distance = s12;
    azimuth = azimuthInRange(azi1);
    return true;
}

} // namespace projmath
} // namespace zorvgeodesy
