#pragma once

#include <memory>
#include <string>

namespace zorvgeodesy
{

// The key of a coordinate system: datum id, zone id ("lonlat" for
// geographic systems) and, for time-dependent datums, a date in seconds since
// 1970 (-1.0 for none).
class coordSystemIdentifier_t
{
public:
    coordSystemIdentifier_t();
    coordSystemIdentifier_t(const std::string &datumId, const std::string &zoneId, double date);
    coordSystemIdentifier_t(const coordSystemIdentifier_t &other);
    coordSystemIdentifier_t &operator=(const coordSystemIdentifier_t &other);
    ~coordSystemIdentifier_t();

    std::string datumId() const;
    std::string zoneId() const;
    double date() const;

    // Both ids set; the date plays no part.
    bool isValid() const;

    bool operator==(const coordSystemIdentifier_t &other) const;
    bool operator!=(const coordSystemIdentifier_t &other) const;
    // By datum id, then zone id, then date.
    bool operator<(const coordSystemIdentifier_t &other) const;

private:
    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace zorvgeodesy
