#pragma once

#include "geodesy/plugin/coordsystemimpl.h"

#include <memory>

namespace zorvgeodesy
{
namespace projmath
{

class definitionSource_t;

// A coordinate system computed with PROJ: the datum's shift to WGS84, the
// zone's projection on the datum's ellipsoid (none for "lonlat"), and
// geodesic lines on that ellipsoid. `factors` gives the point scale factor
// first and the meridian convergence (radians) second; a geographic system
// has no projection and no factors.
class mathCoordSystem_t : public coordSystemImpl_t
{
public:
    explicit mathCoordSystem_t(std::shared_ptr<definitionSource_t> source);
    ~mathCoordSystem_t() override;

    bool toWGS84(const coordLLE_t &in, coordLLE_t &out) override;
    bool fromWGS84(const coordLLE_t &in, coordLLE_t &out) override;
    bool factors(const coordLL_t &point, double &firstFactor, double &secondFactor) override;
    bool fromLL(const coordLL_t &in, coordXY_t &out) override;
    bool toLL(const coordXY_t &in, coordLL_t &out) override;
    bool traverse(const coordLLE_t &start, double distance, double azimuth, bool geodetic,
                  coordLLE_t &end) override;
    bool inverse(const coordLLE_t &start, const coordLLE_t &end, bool geodetic, double &distance,
                 double &azimuth) override;

private:
    bool _configure(const coordSystemConfig_t &config) override;
    // False, with the reason as error text, until a configuration succeeded.
    bool ready();
    bool fail(const std::string &error);
    // The datum shift in either direction.
    bool shift(bool toWgs84, const coordLLE_t &in, coordLLE_t &out);
    // False, with the reason, when the system cannot project this input.
    bool projectionReady(bool inputValid);

    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace projmath
} // namespace zorvgeodesy
