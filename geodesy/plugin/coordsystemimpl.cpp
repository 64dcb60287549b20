/*
 * Holds the state behind a coordinate system and gives each operation a default that fails with
 * its own name as the error text. configure stores a copy of the configuration, clears the error
 * and lets the derived class prepare through _configure, whose result decides isValid(). A derived
 * class reports its faults through setErrorString, and the text stays until it is replaced or
 * configure runs again.
 */
#include "geodesy/plugin/coordsystemimpl.h"

#include "geodesy/config/coordsystemconfig.h"
#include "geodesy/config/geodesyids.h"

#include <QSharedPointer>

namespace zorvgeodesy
{

// The initial values describe a system before its first configure: invalid, with isLL true and an
// error text that says why.
struct coordSystemImpl_t::private_t {
    QSharedPointer<coordSystemConfig_t> config;
    bool valid = false;
    bool isLL = true;
    std::string error = "coord system not configured";
};

coordSystemImpl_t::coordSystemImpl_t() : d(new private_t) {}

coordSystemImpl_t::~coordSystemImpl_t() = default;

bool coordSystemImpl_t::toWGS84(const coordLLE_t &, coordLLE_t &)
{
    setErrorString("toWGS84 is unimplemented");
    return false;
}

bool coordSystemImpl_t::fromWGS84(const coordLLE_t &, coordLLE_t &)
{
    setErrorString("fromWGS84 is unimplemented");
    return false;
}

bool coordSystemImpl_t::factors(const coordLL_t &, double &, double &)
{
    setErrorString("factors is unimplemented");
    return false;
}

bool coordSystemImpl_t::fromLL(const coordLL_t &, coordXY_t &)
{
    setErrorString("fromLL is unimplemented");
    return false;
}

bool coordSystemImpl_t::toLL(const coordXY_t &, coordLL_t &)
{
    setErrorString("toLL is unimplemented");
    return false;
}

bool coordSystemImpl_t::traverse(const coordLLE_t &, double, double, bool, coordLLE_t &)
{
    setErrorString("traverse is unimplemented");
    return false;
}

bool coordSystemImpl_t::inverse(const coordLLE_t &, const coordLLE_t &, bool, double &, double &)
{
    setErrorString("inverse is unimplemented");
    return false;
}

bool coordSystemImpl_t::_configure(const coordSystemConfig_t &)
{
    // Without an override, configure leaves the system invalid and the error text empty.
    return false;
}

bool coordSystemImpl_t::configure(const coordSystemConfig_t &config)
{
    // The new copy is made before the old one is released, so config() itself may be passed in.
    // References obtained earlier from config() or name() end here.
    d->config.reset(new coordSystemConfig_t(config));
    // Has to come before _configure, or a text set there would be lost. isLL is also settled
    // first, so an override can already ask for it.
    d->error.clear();
    d->isLL = d->config->zoneId() == ZONE_LL;
    d->valid = _configure(*d->config);
    return true;
}

const coordSystemConfig_t &coordSystemImpl_t::config() const
{
    // One constant object serves all unconfigured systems; setName creates a configuration of its
    // own and does not touch this one.
    static const coordSystemConfig_t unconfigured;
    return d->config ? *d->config : unconfigured;
}

bool coordSystemImpl_t::isLL() const
{
    return d->isLL;
}

bool coordSystemImpl_t::isValid() const
{
    return d->valid;
}

const std::string &coordSystemImpl_t::errorString() const
{
    return d->error;
}

const std::string &coordSystemImpl_t::name() const
{
    return config().name();
}

void coordSystemImpl_t::setName(const std::string &name)
{
    // An unconfigured system gets an otherwise empty configuration to hold
    // the name; it stays invalid.
    if (!d->config)
        d->config.reset(new coordSystemConfig_t);
    // Only the name changes; neither isLL nor the validity is worked out again.
    d->config->setName(name);
}

void coordSystemImpl_t::setErrorString(const std::string &error)
{
    d->error = error;
}

} // namespace zorvgeodesy
