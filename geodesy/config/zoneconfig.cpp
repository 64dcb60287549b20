/*
 * Stores the type, name and group of a zone behind a private pointer; derived classes pass in
 * their type name.
 */
#include "geodesy/config/zoneconfig.h"

namespace zorvgeodesy
{

const std::string zoneConfig_t::INVALID_TYPENAME = "invalid";

struct zoneConfig_t::private_t {
    // Validity is settled here from the type name alone, so the setters never change it.
    explicit private_t(const std::string &type_) : type(type_), valid(type_ != INVALID_TYPENAME) {}

    std::string type;
    std::string name;
    std::string groupId;
    bool valid;
};

zoneConfig_t::zoneConfig_t() : d(new private_t(INVALID_TYPENAME)) {}

zoneConfig_t::zoneConfig_t(const std::string &type) : d(new private_t(type)) {}

// Copies the whole private_t, including valid, so the two objects share nothing.
zoneConfig_t::zoneConfig_t(const zoneConfig_t &other) : d(new private_t(*other.d)) {}

zoneConfig_t::~zoneConfig_t() = default;

zoneConfig_t *zoneConfig_t::clone() const
{
    return new zoneConfig_t(*this);
}

const std::string &zoneConfig_t::type() const
{
    return d->type;
}

const std::string &zoneConfig_t::name() const
{
    return d->name;
}

const std::string &zoneConfig_t::groupId() const
{
    return d->groupId;
}

bool zoneConfig_t::isValid() const
{
    return d->valid;
}

void zoneConfig_t::setName(const std::string &name)
{
    d->name = name;
}

void zoneConfig_t::setGroupId(const std::string &groupId)
{
    d->groupId = groupId;
}

} // namespace zorvgeodesy
