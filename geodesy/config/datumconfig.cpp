/*
 * Keeps the properties common to the datum configurations in a private_t owned by each object. The
 * type name comes in through a constructor and has no setter. Derived classes pass theirs to the
 * protected constructor, and their copy constructors go through the one here, so a copy keeps
 * type, groups and regions.
 */
#include "geodesy/config/datumconfig.h"

#include "geodesy/config/geodesyids.h"

#include <algorithm>

namespace zorvgeodesy
{

const std::string datumConfig_t::INVALID_TYPENAME = "invalid";

struct datumConfig_t::private_t {
    // Plain longitude/latitude is supported from the start, so the group list is never empty.
    explicit private_t(const std::string &type_) : type(type_), supportedGroupIds{GROUP_LL} {}

    std::string type;
    std::string name = "INVALID";
    std::string ellipsoidId;
    bool needsTime = false;
    std::vector<std::string> supportedGroupIds;
    unsigned short regions = 0;
};

datumConfig_t::datumConfig_t() : d(new private_t(INVALID_TYPENAME)) {}

datumConfig_t::datumConfig_t(const std::string &type) : d(new private_t(type)) {}

datumConfig_t::datumConfig_t(const datumConfig_t &other) : d(new private_t(*other.d)) {}

datumConfig_t::~datumConfig_t() = default;

datumConfig_t *datumConfig_t::clone() const
{
    return new datumConfig_t(*this);
}

const std::string &datumConfig_t::type() const
{
    return d->type;
}

const std::string &datumConfig_t::name() const
{
    return d->name;
}

const std::string &datumConfig_t::ellipsoidId() const
{
    return d->ellipsoidId;
}

bool datumConfig_t::needsTime() const
{
    return d->needsTime;
}

unsigned short datumConfig_t::regions() const
{
    return d->regions;
}

const std::vector<std::string> &datumConfig_t::supportedGroupIds() const
{
    return d->supportedGroupIds;
}

// Looks at the type name alone: a name still at "INVALID" or an empty ellipsoid id does not count
// against it.
bool datumConfig_t::isValid() const
{
    return d->type != INVALID_TYPENAME;
}

bool datumConfig_t::supportsGroup(const std::string &groupId) const
{
    return std::find(d->supportedGroupIds.begin(), d->supportedGroupIds.end(), groupId) !=
           d->supportedGroupIds.end();
}

void datumConfig_t::setName(const std::string &name)
{
    d->name = name;
}

void datumConfig_t::setEllipsoidId(const std::string &ellipsoidId)
{
    d->ellipsoidId = ellipsoidId;
}

void datumConfig_t::addSupportedGroup(const std::string &groupId)
{
    // Keeps the list free of duplicates and in order of first addition.
    if (!supportsGroup(groupId))
        d->supportedGroupIds.push_back(groupId);
}

void datumConfig_t::addRegion(unsigned short bits)
{
    // Adding 1 and then 4 gives 5; a bit added twice stays set.
    d->regions |= bits;
}

void datumConfig_t::setNeedsTime(bool needsTime)
{
    d->needsTime = needsTime;
}

} // namespace zorvgeodesy
