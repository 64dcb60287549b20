/*
 * Keeps the three parts of the key in a heap object that each identifier owns alone, so copying or
 * assigning copies the parts and identifiers never share state. Declaring the copy operations
 * suppresses the moves, so even a temporary is copied and d is not left null.
 */
#include "geodesy/core/coordsystemidentifier.h"

#include <tuple>

namespace zorvgeodesy
{

struct coordSystemIdentifier_t::private_t {
    std::string datumId;
    std::string zoneId;
    double date = -1.0;
};

coordSystemIdentifier_t::coordSystemIdentifier_t() : d(new private_t) {}

coordSystemIdentifier_t::coordSystemIdentifier_t(const std::string &datumId, const std::string &zoneId,
                                                 double date)
    : d(new private_t{datumId, zoneId, date})
{
}

coordSystemIdentifier_t::coordSystemIdentifier_t(const coordSystemIdentifier_t &other)
    : d(new private_t(*other.d))
{
}

coordSystemIdentifier_t &coordSystemIdentifier_t::operator=(const coordSystemIdentifier_t &other)
{
    *d = *other.d;
    return *this;
}

coordSystemIdentifier_t::~coordSystemIdentifier_t() = default;

std::string coordSystemIdentifier_t::datumId() const
{
    return d->datumId;
}

std::string coordSystemIdentifier_t::zoneId() const
{
    return d->zoneId;
}

double coordSystemIdentifier_t::date() const
{
    return d->date;
}

bool coordSystemIdentifier_t::isValid() const
{
    return !d->datumId.empty() && !d->zoneId.empty();
}

bool coordSystemIdentifier_t::operator==(const coordSystemIdentifier_t &other) const
{
    // Dates are compared exactly: ids whose dates differ by a fraction of a second are different
    // keys.
    return d->datumId == other.d->datumId && d->zoneId == other.d->zoneId && d->date == other.d->date;
}

bool coordSystemIdentifier_t::operator!=(const coordSystemIdentifier_t &other) const
{
    return !(*this == other);
}

bool coordSystemIdentifier_t::operator<(const coordSystemIdentifier_t &other) const
{
    // The first differing part decides: ("A", "9", 5.0) sorts before ("B", "1", -1.0) on the datum
    // id alone.
    return std::tie(d->datumId, d->zoneId, d->date) <
           std::tie(other.d->datumId, other.d->zoneId, other.d->date);
}

} // namespace zorvgeodesy
