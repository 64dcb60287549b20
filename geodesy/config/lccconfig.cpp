/*
 * Holds the parameters of a Lambert conformal conic zone in a params_t owned by each object,
 * beside the state of the zoneConfig_t base. DBL_MAX marks a parameter as not set, which keeps 0.0
 * usable as a real longitude or false easting.
 */
#include "geodesy/config/lccconfig.h"

#include "geodesy/config/configfield_p.h"

#include <cfloat>

namespace zorvgeodesy
{

const std::string lccConfig_t::type = "lcc";

struct lccConfig_t::params_t {
    type_t lccType = ONE_STANDARD_PARALLEL;
    double secantLatitude1 = DBL_MAX;
    double secantLatitude2 = DBL_MAX;
    double originLatitude = DBL_MAX;
    double originLongitude = DBL_MAX;
    double falseNorthing = DBL_MAX;
    double falseEasting = DBL_MAX;
    double scale = DBL_MAX;
};

lccConfig_t::lccConfig_t() : zoneConfig_t(type), p(new params_t) {}

// Copies the parameters into a new params_t, so changes to a copy or clone do not reach the
// source.
lccConfig_t::lccConfig_t(const lccConfig_t &other) : zoneConfig_t(other), p(new params_t(*other.p)) {}

lccConfig_t::~lccConfig_t() = default;

lccConfig_t *lccConfig_t::clone() const
{
    return new lccConfig_t(*this);
}

lccConfig_t::type_t lccConfig_t::lccType() const
{
    return p->lccType;
}

// Leaves both secant latitudes as they are, so values entered for the other form stay stored after
// a switch.
void lccConfig_t::setLccType(type_t lccType)
{
    p->lccType = lccType;
}

ZORVGEODESY_CONFIG_FIELD(lccConfig_t, secantLatitude1, setSecantLatitude1, secantLatitude1)
ZORVGEODESY_CONFIG_FIELD(lccConfig_t, secantLatitude2, setSecantLatitude2, secantLatitude2)
ZORVGEODESY_CONFIG_FIELD(lccConfig_t, originLatitude, setOriginLatitude, originLatitude)
ZORVGEODESY_CONFIG_FIELD(lccConfig_t, originLongitude, setOriginLongitude, originLongitude)
ZORVGEODESY_CONFIG_FIELD(lccConfig_t, falseNorthing, setFalseNorthing, falseNorthing)
ZORVGEODESY_CONFIG_FIELD(lccConfig_t, falseEasting, setFalseEasting, falseEasting)
ZORVGEODESY_CONFIG_FIELD(lccConfig_t, scale, setScale, scale)

} // namespace zorvgeodesy
