#pragma once

#include <limits>

namespace quelt_common_qt
{

// A latitude/longitude pair in radians; each component has its own flag and
// a missing one holds the largest double.
struct position_t {
    bool latitudeValid = false;
    double latitude = std::numeric_limits<double>::max();
    bool longitudeValid = false;
    double longitude = std::numeric_limits<double>::max();

    position_t() = default;
    position_t(double lat, double lon)
        : latitudeValid(true), latitude(lat), longitudeValid(true), longitude(lon)
    {
    }

    bool isValid() const { return latitudeValid && longitudeValid; }

    bool operator==(const position_t &o) const
    {
        return latitudeValid == o.latitudeValid && latitude == o.latitude &&
               longitudeValid == o.longitudeValid && longitude == o.longitude;
    }
    bool operator!=(const position_t &o) const { return !(*this == o); }
};

} // namespace quelt_common_qt
