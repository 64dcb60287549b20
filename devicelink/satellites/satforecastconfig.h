#pragma once

#include <QMetaType>

namespace quelt_common_qt
{

// What a satellite forecast is asked for: where the observer stands, from
// when and for how long, and above which elevation satellites count.
struct satForecastConfig_t {
    double latitude = 0.0;      // rad
    double longitude = 0.0;     // rad
    double height = 0.0;        // m, ellipsoidal
    double startTime = 0.0;     // Unix seconds, UTC
    double elevationMask = 0.0; // degrees
    int duration = 24;          // hours

    bool operator==(const satForecastConfig_t &o) const
    {
        return latitude == o.latitude && longitude == o.longitude && height == o.height &&
               startTime == o.startTime && elevationMask == o.elevationMask && duration == o.duration;
    }
    bool operator!=(const satForecastConfig_t &o) const { return !(*this == o); }
};

} // namespace quelt_common_qt

Q_DECLARE_METATYPE(quelt_common_qt::satForecastConfig_t)
