/*
 * Runs the configuring of a zone through a private state object that holds the configuration, the
 * valid flag, the error text and the plug-in string. configure() hands that state a callback to
 * the virtual _configure(), where a derived class does its own preparation; the getters read from
 * the same state.
 */
#include "geodesy/plugin/zoneimpl.h"

#include "geodesy/config/zoneconfig.h"
#include "geodesy/plugin/implstate_p.h"

namespace zorvgeodesy
{

struct zoneImpl_t::private_t : implState_t<zoneConfig_t> {
    private_t() : implState_t("zone not configured") {}
};

zoneImpl_t::zoneImpl_t() : d(new private_t) {}

// Defined here because unique_ptr needs private_t to be complete to delete it.
zoneImpl_t::~zoneImpl_t() = default;

bool zoneImpl_t::_configure(const zoneConfig_t &)
{
    return false;
}

bool zoneImpl_t::configure(const zoneConfig_t &config)
{
    return d->configure(config, "zone config is invalid",
                        [this](const zoneConfig_t &c) { return _configure(c); });
}

const zoneConfig_t &zoneImpl_t::config() const
{
    return *d->config;
}

bool zoneImpl_t::isValid() const
{
    return d->valid;
}

const std::string &zoneImpl_t::errorString() const
{
    return d->error;
}

const QByteArray &zoneImpl_t::pluginString() const
{
    return d->pluginString;
}

void zoneImpl_t::setErrorString(const std::string &error)
{
    d->error = error;
}

void zoneImpl_t::setPluginString(const QByteArray &pluginString)
{
    d->pluginString = pluginString;
}

} // namespace zorvgeodesy
