#pragma once

#include <memory>
#include <string>

namespace zorvgeodesy
{

// Which datum and which zone, at which date, make a coordinate system.
class coordSystemConfig_t
{
public:
    coordSystemConfig_t();
    coordSystemConfig_t(const coordSystemConfig_t &other);
    coordSystemConfig_t &operator=(const coordSystemConfig_t &other);
    ~coordSystemConfig_t();

    // A new heap copy; the caller owns it.
    coordSystemConfig_t *clone() const;

    const std::string &name() const;
    const std::string &datumId() const;
    // "lonlat" (ZONE_LL) for plain longitude/latitude.
    const std::string &zoneId() const;
    // Seconds since 1970 UTC for time-dependent datums; -1.0 for none.
    double date() const;

    void setName(const std::string &name);
    void setDatumId(const std::string &datumId);
    void setZoneId(const std::string &zoneId);
    void setDate(double date);

private:
    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace zorvgeodesy
