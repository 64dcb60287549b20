/*
 * Describes a datum by a single standard name, kept apart from the name() of datumConfig_t in a
 * params_t that each object owns.
 */
#include "geodesy/config/standardconfig.h"

namespace zorvgeodesy
{

const std::string standardConfig_t::type = "standard";

struct standardConfig_t::params_t {
    std::string standardName;
};

standardConfig_t::standardConfig_t() : datumConfig_t(type), p(new params_t) {}

standardConfig_t::standardConfig_t(const standardConfig_t &other)
    : datumConfig_t(other), p(new params_t(*other.p))
{
}

standardConfig_t::~standardConfig_t() = default;

standardConfig_t *standardConfig_t::clone() const
{
    return new standardConfig_t(*this);
}

// Returns a copy, which a later setStandardName does not change; it is empty until a name is set.
std::string standardConfig_t::standardName() const
{
    return p->standardName;
}

void standardConfig_t::setStandardName(const std::string &standardName)
{
    p->standardName = standardName;
}

} // namespace zorvgeodesy
