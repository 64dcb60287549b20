/*
 * Keeps the five parameters of a Transverse Mercator zone in a private struct, beside the name,
 * group and type held by zoneConfig_t.
 */
#include "geodesy/config/tmconfig.h"

#include "geodesy/config/configfield_p.h"

#include <cfloat>

namespace zorvgeodesy
{

const std::string tmConfig_t::type = "tmerc";

struct tmConfig_t::params_t {
    double originLatitude = DBL_MAX;
    double originLongitude = DBL_MAX;
    double falseNorthing = DBL_MAX;
    double falseEasting = DBL_MAX;
    double scale = DBL_MAX;
};

tmConfig_t::tmConfig_t() : zoneConfig_t(type), p(new params_t) {}

// The base copies its own data; a fresh params_t keeps later changes to one object out of the
// other.
tmConfig_t::tmConfig_t(const tmConfig_t &other) : zoneConfig_t(other), p(new params_t(*other.p)) {}

// Defined here because unique_ptr needs the complete params_t to delete it.
tmConfig_t::~tmConfig_t() = default;

tmConfig_t *tmConfig_t::clone() const
{
    return new tmConfig_t(*this);
}

ZORVGEODESY_CONFIG_FIELD(tmConfig_t, originLatitude, setOriginLatitude, originLatitude)
ZORVGEODESY_CONFIG_FIELD(tmConfig_t, originLongitude, setOriginLongitude, originLongitude)
ZORVGEODESY_CONFIG_FIELD(tmConfig_t, falseNorthing, setFalseNorthing, falseNorthing)
ZORVGEODESY_CONFIG_FIELD(tmConfig_t, falseEasting, setFalseEasting, falseEasting)
ZORVGEODESY_CONFIG_FIELD(tmConfig_t, scale, setScale, scale)

} // namespace zorvgeodesy
