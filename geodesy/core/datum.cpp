/*
 * Passes each query on to the shared implementation, taking the type and the need for a date from
 * the configuration it holds. Both constructors set the pointer to a new object, so the methods
 * use it without a null test.
 */
#include "geodesy/core/datum.h"

#include "geodesy/config/datumconfig.h"
#include "geodesy/core/factory.h"
#include "geodesy/plugin/datumimpl.h"

namespace zorvgeodesy
{

datum_t::datum_t() : m_impl(new datumImpl_t) {}

datum_t::datum_t(const datumConfig_t &config) : m_impl(factory::createDatumImpl(config)) {}

datum_t::datum_t(const datum_t &other) = default;

datum_t &datum_t::operator=(const datum_t &other) = default;

datum_t::~datum_t() = default;

const std::string &datum_t::type() const
{
    return m_impl->config().type();
}

const datumConfig_t &datum_t::config() const
{
    return m_impl->config();
}

bool datum_t::isValid() const
{
    return m_impl->isValid();
}

const std::string &datum_t::errorString() const
{
    return m_impl->errorString();
}

const QByteArray &datum_t::pluginString() const
{
    return m_impl->pluginString();
}

bool datum_t::needsTime() const
{
    return m_impl->config().needsTime();
}

bool datum_t::setDate(double date)
{
    // A refused date returns before configure runs. An accepted one can still give false, when
    // configuring for it fails.
    if (!m_impl->setDate(date))
        return false;
    return m_impl->configure(m_impl->config());
}

} // namespace zorvgeodesy
