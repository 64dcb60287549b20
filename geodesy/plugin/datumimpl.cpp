/*
 * Keeps the state of a datum in an implState_t and leaves the preparation to the derived class,
 * which configure reaches through a callback to _configure. The accessors read that same state.
 */
#include "geodesy/plugin/datumimpl.h"

#include "geodesy/config/datumconfig.h"
#include "geodesy/plugin/implstate_p.h"

namespace zorvgeodesy
{

struct datumImpl_t::private_t : implState_t<datumConfig_t> {
    private_t() : implState_t("datum not configured") {}
};

datumImpl_t::datumImpl_t() : d(new private_t) {}

datumImpl_t::~datumImpl_t() = default;

bool datumImpl_t::setDate(double)
{
    // Any date is accepted and ignored, so a datum that does not depend on time needs no override.
    return true;
}

bool datumImpl_t::_configure(const datumConfig_t &)
{
    return false;
}

bool datumImpl_t::configure(const datumConfig_t &config)
{
    // The lambda is written inside a member, so it may call the private _configure, and the call
    // still reaches the override.
    return d->configure(config, "datum config is invalid",
                        [this](const datumConfig_t &c) { return _configure(c); });
}

const datumConfig_t &datumImpl_t::config() const
{
    // Needs a configuration to be present, whereas ellipsoidId answers with an empty string when
    // there is none.
    return *d->config;
}

bool datumImpl_t::isValid() const
{
    return d->valid;
}

const std::string &datumImpl_t::errorString() const
{
    return d->error;
}

const QByteArray &datumImpl_t::pluginString() const
{
    return d->pluginString;
}

std::string datumImpl_t::ellipsoidId() const
{
    return d->config ? d->config->ellipsoidId() : std::string();
}

void datumImpl_t::setErrorString(const std::string &error)
{
    d->error = error;
}

void datumImpl_t::setPluginString(const QByteArray &pluginString)
{
    d->pluginString = pluginString;
}

} // namespace zorvgeodesy
