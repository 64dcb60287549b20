/*
 * Holds the four values that identify a coordinate system behind a private_t pointer. Each object
 * owns its own private_t, made in the constructors and freed with the object, so copies and clones
 * never share state. The setters store what they get without checks.
 */
#include "geodesy/config/coordsystemconfig.h"

namespace zorvgeodesy
{

struct coordSystemConfig_t::private_t {
    std::string name;
    std::string datumId;
    std::string zoneId;
    double date = -1.0;
};

coordSystemConfig_t::coordSystemConfig_t() : d(new private_t) {}

coordSystemConfig_t::coordSystemConfig_t(const coordSystemConfig_t &other) : d(new private_t(*other.d)) {}

// Writes into the private_t already held, so string references handed out earlier stay valid and
// show the new values; self-assignment is harmless.
coordSystemConfig_t &coordSystemConfig_t::operator=(const coordSystemConfig_t &other)
{
    *d = *other.d;
    return *this;
}

coordSystemConfig_t::~coordSystemConfig_t() = default;

coordSystemConfig_t *coordSystemConfig_t::clone() const
{
    return new coordSystemConfig_t(*this);
}

const std::string &coordSystemConfig_t::name() const
{
    return d->name;
}

const std::string &coordSystemConfig_t::datumId() const
{
    return d->datumId;
}

const std::string &coordSystemConfig_t::zoneId() const
{
    return d->zoneId;
}

double coordSystemConfig_t::date() const
{
    return d->date;
}

void coordSystemConfig_t::setName(const std::string &name)
{
    d->name = name;
}

void coordSystemConfig_t::setDatumId(const std::string &datumId)
{
    d->datumId = datumId;
}

void coordSystemConfig_t::setZoneId(const std::string &zoneId)
{
    d->zoneId = zoneId;
}

void coordSystemConfig_t::setDate(double date)
{
    d->date = date;
}

} // namespace zorvgeodesy
