#pragma once

#include "geodesy/plugin/zoneimpl.h"

namespace zorvgeodesy
{
namespace projmath
{

// A zone of type "tmerc", "lcc", "omerc" or "sterea". A zone has no ellipsoid
// of its own (each coordinate system projects on its datum's), so
// configuring checks the parameters on the WGS84 ellipsoid; the PROJ
// definition on that ellipsoid becomes the plug-in string.
class mathZone_t : public zoneImpl_t
{
public:
    mathZone_t();
    ~mathZone_t() override;

private:
    bool _configure(const zoneConfig_t &config) override;
};

} // namespace projmath
} // namespace zorvgeodesy
