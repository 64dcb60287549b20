/*
 * Stores two parallel sets of seven parameters, the values and their rates, plus one epoch, in a
 * params_t owned by each object. Both constructors mark the datum as needing a date through the
 * flag in datumConfig_t, which callers can read without knowing the concrete class. Nothing here
 * applies the rates to the values.
 */
#include "geodesy/config/htdpconfig.h"

#include "geodesy/config/configfield_p.h"

namespace zorvgeodesy
{

const std::string htdpConfig_t::type = "htdp";

struct htdpConfig_t::params_t {
    double translationX = 0.0;
    double translationY = 0.0;
    double translationZ = 0.0;
    double rotationX = 0.0;
    double rotationY = 0.0;
    double rotationZ = 0.0;
    double scaleFactor = 0.0;
    // The rates pair with the seven parameters above by name: rateTranslationX belongs to
    // translationX.
    double rateTranslationX = 0.0;
    double rateTranslationY = 0.0;
    double rateTranslationZ = 0.0;
    double rateRotationX = 0.0;
    double rateRotationY = 0.0;
    double rateRotationZ = 0.0;
    double rateScaleFactor = 0.0;
    // Starts at 0.0 like the rest, so an epoch that was never set reads as year 0.
    double epoch = 0.0;
};

htdpConfig_t::htdpConfig_t() : datumConfig_t(type), p(new params_t)
{
    // The base starts with the flag false, so without this call the datum would pass for a static
    // one.
    setNeedsTime(true);
}

htdpConfig_t::htdpConfig_t(const htdpConfig_t &other) : datumConfig_t(other), p(new params_t(*other.p))
{
    // The base copy already takes the flag over from the source; setting it again makes it hold
    // whatever the source carried.
    setNeedsTime(true);
}

htdpConfig_t::~htdpConfig_t() = default;

htdpConfig_t *htdpConfig_t::clone() const
{
    return new htdpConfig_t(*this);
}

// The arguments are class, getter, setter and params_t member. The rates go by three names:
// htdpTranslationX and setTimeDepTranslationX both belong to rateTranslationX.
ZORVGEODESY_CONFIG_FIELD(htdpConfig_t, translationX, setTranslationX, translationX)
ZORVGEODESY_CONFIG_FIELD(htdpConfig_t, translationY, setTranslationY, translationY)
ZORVGEODESY_CONFIG_FIELD(htdpConfig_t, translationZ, setTranslationZ, translationZ)
ZORVGEODESY_CONFIG_FIELD(htdpConfig_t, rotationX, setRotationX, rotationX)
ZORVGEODESY_CONFIG_FIELD(htdpConfig_t, rotationY, setRotationY, rotationY)
ZORVGEODESY_CONFIG_FIELD(htdpConfig_t, rotationZ, setRotationZ, rotationZ)
ZORVGEODESY_CONFIG_FIELD(htdpConfig_t, scaleFactor, setScaleFactor, scaleFactor)
ZORVGEODESY_CONFIG_FIELD(htdpConfig_t, htdpTranslationX, setTimeDepTranslationX, rateTranslationX)
ZORVGEODESY_CONFIG_FIELD(htdpConfig_t, htdpTranslationY, setTimeDepTranslationY, rateTranslationY)
ZORVGEODESY_CONFIG_FIELD(htdpConfig_t, htdpTranslationZ, setTimeDepTranslationZ, rateTranslationZ)
ZORVGEODESY_CONFIG_FIELD(htdpConfig_t, htdpRotationX, setTimeDepRotationX, rateRotationX)
ZORVGEODESY_CONFIG_FIELD(htdpConfig_t, htdpRotationY, setTimeDepRotationY, rateRotationY)
ZORVGEODESY_CONFIG_FIELD(htdpConfig_t, htdpRotationZ, setTimeDepRotationZ, rateRotationZ)
ZORVGEODESY_CONFIG_FIELD(htdpConfig_t, htdpScaleFactor, setTimeDepScaleFactor, rateScaleFactor)
ZORVGEODESY_CONFIG_FIELD(htdpConfig_t, epoch, setEpoch, epoch)

void htdpConfig_t::setTranslation(double x, double y, double z)
{
    p->translationX = x;
    p->translationY = y;
    p->translationZ = z;
}

void htdpConfig_t::setRotation(double x, double y, double z)
{
    p->rotationX = x;
    p->rotationY = y;
    p->rotationZ = z;
}

// Changes the rates alone; the translation at the epoch keeps its value.
void htdpConfig_t::setTimeDepTranslation(double x, double y, double z)
{
    p->rateTranslationX = x;
    p->rateTranslationY = y;
    p->rateTranslationZ = z;
}

void htdpConfig_t::setTimeDepRotation(double x, double y, double z)
{
    p->rateRotationX = x;
    p->rateRotationY = y;
    p->rateRotationZ = z;
}

} // namespace zorvgeodesy
