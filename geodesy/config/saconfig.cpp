/*
 * Holds the parameters of an oblique stereographic zone in a params_t owned by each object; copies
 * and clones get their own.
 */
#include "geodesy/config/saconfig.h"

#include "geodesy/config/configfield_p.h"

#include <cfloat>

namespace zorvgeodesy
{

const std::string saConfig_t::type = "sterea";

struct saConfig_t::params_t {
    // An origin at 0.0 is a real position, so DBL_MAX rather than zero marks a parameter not set
    // yet.
    double originLatitude = DBL_MAX;
    double originLongitude = DBL_MAX;
    double falseNorthing = DBL_MAX;
    double falseEasting = DBL_MAX;
    double scale = DBL_MAX;
};

saConfig_t::saConfig_t() : zoneConfig_t(type), p(new params_t) {}

saConfig_t::saConfig_t(const saConfig_t &other) : zoneConfig_t(other), p(new params_t(*other.p)) {}

saConfig_t::~saConfig_t() = default;

// Returns the concrete class, so code holding a saConfig_t needs no cast; the caller owns the
// copy.
saConfig_t *saConfig_t::clone() const
{
    return new saConfig_t(*this);
}

ZORVGEODESY_CONFIG_FIELD(saConfig_t, originLatitude, setOriginLatitude, originLatitude)
ZORVGEODESY_CONFIG_FIELD(saConfig_t, originLongitude, setOriginLongitude, originLongitude)
ZORVGEODESY_CONFIG_FIELD(saConfig_t, falseNorthing, setFalseNorthing, falseNorthing)
ZORVGEODESY_CONFIG_FIELD(saConfig_t, falseEasting, setFalseEasting, falseEasting)
ZORVGEODESY_CONFIG_FIELD(saConfig_t, scale, setScale, scale)

} // namespace zorvgeodesy
