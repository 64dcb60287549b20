/*
 * Holds the parameters of an oblique Mercator zone in a params_t owned by each object, while the
 * zoneConfig_t base receives the type name. Copying and cloning duplicate the parameters,
 * including those still at DBL_MAX.
 */
#include "geodesy/config/omconfig.h"

#include "geodesy/config/configfield_p.h"

#include <cfloat>

namespace zorvgeodesy
{

const std::string omConfig_t::type = "omerc";

struct omConfig_t::params_t {
    double originLatitude = DBL_MAX;
    double originLongitude = DBL_MAX;
    double falseNorthing = DBL_MAX;
    double falseEasting = DBL_MAX;
    // In degrees, unlike the origin angles: a line at 45 degrees is held as 45.0, not as 0.785.
    double azimuth = DBL_MAX;
    double scale = DBL_MAX;
};

omConfig_t::omConfig_t() : zoneConfig_t(type), p(new params_t) {}

omConfig_t::omConfig_t(const omConfig_t &other) : zoneConfig_t(other), p(new params_t(*other.p)) {}

omConfig_t::~omConfig_t() = default;

omConfig_t *omConfig_t::clone() const
{
    return new omConfig_t(*this);
}

ZORVGEODESY_CONFIG_FIELD(omConfig_t, originLatitude, setOriginLatitude, originLatitude)
ZORVGEODESY_CONFIG_FIELD(omConfig_t, originLongitude, setOriginLongitude, originLongitude)
ZORVGEODESY_CONFIG_FIELD(omConfig_t, falseNorthing, setFalseNorthing, falseNorthing)
ZORVGEODESY_CONFIG_FIELD(omConfig_t, falseEasting, setFalseEasting, falseEasting)
ZORVGEODESY_CONFIG_FIELD(omConfig_t, azimuth, setAzimuth, azimuth)
ZORVGEODESY_CONFIG_FIELD(omConfig_t, scale, setScale, scale)

} // namespace zorvgeodesy
