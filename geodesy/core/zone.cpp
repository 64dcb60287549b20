/*
 * Forwards each query on a zone handle to the implementation it shares with its copies.
 */
#include "geodesy/core/zone.h"

#include "geodesy/config/zoneconfig.h"
#include "geodesy/core/factory.h"
#include "geodesy/plugin/zoneimpl.h"

namespace zorvgeodesy
{

// A base implementation is used instead of a null pointer, so the forwarding methods have an
// object to call.
zone_t::zone_t() : m_impl(new zoneImpl_t) {}

zone_t::zone_t(const zoneConfig_t &config) : m_impl(factory::createZoneImpl(config)) {}

// Copies only the shared pointer; the implementation lives until its last handle is gone.
zone_t::zone_t(const zone_t &other) = default;

zone_t &zone_t::operator=(const zone_t &other) = default;

zone_t::~zone_t() = default;

const std::string &zone_t::type() const
{
    return m_impl->config().type();
}

const zoneConfig_t &zone_t::config() const
{
    return m_impl->config();
}

bool zone_t::isValid() const
{
    return m_impl->isValid();
}

const std::string &zone_t::errorString() const
{
    return m_impl->errorString();
}

const QByteArray &zone_t::pluginString() const
{
    return m_impl->pluginString();
}

} // namespace zorvgeodesy
