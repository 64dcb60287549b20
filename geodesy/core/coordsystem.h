#pragma once

#include "geodesy/config/coordinates.h"
#include "geodesy/core/coordsystemidentifier.h"
#include "geodesy/core/datum.h"
#include "geodesy/core/zone.h"

#include <QSharedPointer>

#include <string>

namespace zorvgeodesy
{

class coordSystemConfig_t;
class coordSystemImpl_t;
class geodesyStore_t;

// A handle on a coordinate system: a datum with a zone (a projection, or
// "lonlat") and, for time-dependent datums, a date. Copies share one
// implementation from the math plug-in, including its error text.
//
// Every conversion between two systems passes through "standard"
// coordinates: WGS84 longitude, latitude and ellipsoidal height. "Own"
// coordinates are grid values of the system's projection or geographic values
// on its datum, told apart by the tag of coordUVW_t/coordUV_t.
//
// Failures are reported by the result, DBL_MAX outputs and errorString().
class coordSystem_t
{
public:
    // An unconfigured base implementation: invalid, "coord system not
    // configured", and every conversion fails.
    coordSystem_t();
    coordSystem_t(const coordSystem_t &other);
    virtual ~coordSystem_t();
    coordSystem_t &operator=(const coordSystem_t &other);

    // Same implementation object, not equal configurations.
    bool operator==(const coordSystem_t &other) const;
    bool operator!=(const coordSystem_t &other) const;

    const coordSystemConfig_t &config() const;
    bool isLL() const;
    bool isValid() const;
    const std::string &errorString() const;
    const std::string &name() const;
    // The default identifier while the system is not valid.
    coordSystemIdentifier_t coordSystemId() const;
    // The zone and datum of the configuration, as the geodesy store gives
    // them, and whether that datum depends on the date.
    zone_t zone() const;
    datum_t datum() const;
    bool needsTime() const;

    // Datum shift between the system's datum and WGS84.
    bool toWGS84(const coordLLE_t &in, coordLLE_t &out) const;
    bool fromWGS84(const coordLLE_t &in, coordLLE_t &out) const;
    bool toWGS84(const coordLL_t &in, coordLL_t &out) const;
    bool fromWGS84(const coordLL_t &in, coordLL_t &out) const;

    bool factors(const coordLL_t &point, zone_t::factors_t &factors) const;
    // Projection on the system's datum, and its inverse.
    bool fromLL(const coordLL_t &in, coordXY_t &out) const;
    bool toLL(const coordXY_t &in, coordLL_t &out) const;

    bool fromStandard(const coordLLE_t &in, coordUVW_t &out) const;
    bool fromStandard(const coordLL_t &in, coordUV_t &out) const;
    bool toStandard(const coordUVW_t &in, coordLLE_t &out) const;
    bool toStandard(const coordUV_t &in, coordLL_t &out) const;

    // End point from a start, a distance (m) and an azimuth (rad). On grid
    // coordinates with `geodetic` false this is plane geometry, which works
    // without the math plug-in.
    bool traverse(const coordLLE_t &start, double distance, double azimuth, bool geodetic,
                  coordLLE_t &end) const;
    bool traverse(const coordXYZ_t &start, double distance, double azimuth, bool geodetic,
                  coordXYZ_t &end) const;
    bool traverse(const coordUVW_t &start, double distance, double azimuth, bool geodetic,
                  coordUVW_t &end) const;
    // Distance and azimuth from a start to an end.
    bool inverse(const coordLLE_t &start, const coordLLE_t &end, bool geodetic, double &distance,
                 double &azimuth) const;
    bool inverse(const coordXYZ_t &start, const coordXYZ_t &end, bool geodetic, double &distance,
                 double &azimuth) const;
    bool inverse(const coordUVW_t &start, const coordUVW_t &end, bool geodetic, double &distance,
                 double &azimuth) const;

protected:
    // The configured implementation the math plug-in gives for the
    // configuration. Declared systems are handed out by the geodesy store,
    // which caches one per identifier.
    explicit coordSystem_t(const coordSystemConfig_t &config);

private:
    void setErrorString(const std::string &error) const;

    QSharedPointer<coordSystemImpl_t> m_impl;

    friend class geodesyStore_t;
};

// A view for projected systems: conversions in plain grid values.
class coordSystemXY_t : public coordSystem_t
{
public:
    coordSystemXY_t();
    coordSystemXY_t(const coordSystem_t &system);
    coordSystemXY_t(const coordSystemXY_t &other);
    coordSystemXY_t &operator=(const coordSystemXY_t &other);
    ~coordSystemXY_t() override;

    using coordSystem_t::fromStandard;
    using coordSystem_t::toStandard;
    // The output is DBL_MAX unless the result is grid, also on success.
    bool fromStandard(const coordLLE_t &in, coordXYZ_t &out) const;
    bool fromStandard(const coordLL_t &in, coordXY_t &out) const;
    bool toStandard(const coordXYZ_t &in, coordLLE_t &out) const;
    bool toStandard(const coordXY_t &in, coordLL_t &out) const;
};

// A view for geographic systems: conversions in plain longitude/latitude.
class coordSystemLL_t : public coordSystem_t
{
public:
    coordSystemLL_t();
    coordSystemLL_t(const coordSystem_t &system);
    coordSystemLL_t(const coordSystemLL_t &other);
    coordSystemLL_t &operator=(const coordSystemLL_t &other);
    ~coordSystemLL_t() override;

    using coordSystem_t::fromStandard;
    using coordSystem_t::toStandard;
    // The output is DBL_MAX unless the result is geographic, also on success.
    bool fromStandard(const coordLLE_t &in, coordLLE_t &out) const;
    bool fromStandard(const coordLL_t &in, coordLL_t &out) const;
    bool toStandard(const coordLLE_t &in, coordLLE_t &out) const;
    bool toStandard(const coordLL_t &in, coordLL_t &out) const;
};

// Converts between two systems through standard coordinates. On failure the
// text of the system whose step failed goes to `error` when it is not null.
bool convert(coordSystem_t source, const coordUVW_t &in, coordSystem_t target, coordUVW_t &out,
             std::string *error = nullptr);
// The typed forms give an output of DBL_MAX whenever the conversion fails.
bool convert(coordSystemLL_t source, const coordLLE_t &in, coordSystemLL_t target, coordLLE_t &out,
             std::string *error = nullptr);
bool convert(coordSystemXY_t source, const coordXYZ_t &in, coordSystemXY_t target, coordXYZ_t &out,
             std::string *error = nullptr);
bool convert(coordSystemLL_t source, const coordLLE_t &in, coordSystemXY_t target, coordXYZ_t &out,
             std::string *error = nullptr);
bool convert(coordSystemXY_t source, const coordXYZ_t &in, coordSystemLL_t target, coordLLE_t &out,
             std::string *error = nullptr);

} // namespace zorvgeodesy
