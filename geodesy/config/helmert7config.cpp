/*
 * Stores the seven parameters in a params_t owned by each object, on top of the state that
 * datumConfig_t keeps. setTranslation and setRotation store three values at once, as given and
 * without a range check.
 */
#include "geodesy/config/helmert7config.h"

#include "geodesy/config/configfield_p.h"

namespace zorvgeodesy
{

// Hides the base accessor type(): on a helmert7Config_t the bare name means this static string,
// and the type name of an instance is read through a datumConfig_t reference.
const std::string helmert7Config_t::type = "helmert7";

// Parameters start at 0.0, so one that was never set cannot be told from one set to zero.
struct helmert7Config_t::params_t {
    double translationX = 0.0;
    double translationY = 0.0;
    double translationZ = 0.0;
    double rotationX = 0.0;
    double rotationY = 0.0;
    double rotationZ = 0.0;
    double scaleFactor = 0.0;
};

helmert7Config_t::helmert7Config_t() : datumConfig_t(type), p(new params_t) {}

helmert7Config_t::helmert7Config_t(const helmert7Config_t &other)
    : datumConfig_t(other), p(new params_t(*other.p))
{
}

helmert7Config_t::~helmert7Config_t() = default;

helmert7Config_t *helmert7Config_t::clone() const
{
    return new helmert7Config_t(*this);
}

ZORVGEODESY_CONFIG_FIELD(helmert7Config_t, translationX, setTranslationX, translationX)
ZORVGEODESY_CONFIG_FIELD(helmert7Config_t, translationY, setTranslationY, translationY)
ZORVGEODESY_CONFIG_FIELD(helmert7Config_t, translationZ, setTranslationZ, translationZ)
ZORVGEODESY_CONFIG_FIELD(helmert7Config_t, rotationX, setRotationX, rotationX)
ZORVGEODESY_CONFIG_FIELD(helmert7Config_t, rotationY, setRotationY, rotationY)
ZORVGEODESY_CONFIG_FIELD(helmert7Config_t, rotationZ, setRotationZ, rotationZ)
ZORVGEODESY_CONFIG_FIELD(helmert7Config_t, scaleFactor, setScaleFactor, scaleFactor)

void helmert7Config_t::setTranslation(double x, double y, double z)
{
    p->translationX = x;
    p->translationY = y;
    p->translationZ = z;
}

void helmert7Config_t::setRotation(double x, double y, double z)
{
    p->rotationX = x;
    p->rotationY = y;
    p->rotationZ = z;
}

} // namespace zorvgeodesy
