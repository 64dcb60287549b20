#pragma once

#include "geodesy/math-plugin/projdefinitions.h"

#include <memory>

namespace zorvgeodesy
{
namespace projmath
{

// Direct and inverse problems between geographic points (radians, metres),
// solved with PROJ's geodesic routines. Geodetic lines are geodesics on the
// ellipsoid; the plain ones are great circles on the sphere of the
// ellipsoid's mean radius (2a + b) / 3. Azimuths are radians clockwise from
// north in [0, 2π).
class geodesicLine_t
{
public:
    explicit geodesicLine_t(const ellipsoidParams_t &ellipsoid);
    ~geodesicLine_t();
    geodesicLine_t(const geodesicLine_t &) = delete;
    geodesicLine_t &operator=(const geodesicLine_t &) = delete;

    // The end point `distance` metres from the start along `azimuth`; the
    // height is carried over from the start. Longitudes come out in [-π, π].
    bool traverse(double longitude, double latitude, double distance, double azimuth, bool geodetic,
                  double &endLongitude, double &endLatitude) const;
    // Length and start azimuth of the line between two points.
    bool inverse(double longitude1, double latitude1, double longitude2, double latitude2, bool geodetic,
                 double &distance, double &azimuth) const;

private:
    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace projmath
} // namespace zorvgeodesy
