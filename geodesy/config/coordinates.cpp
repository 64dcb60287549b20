/*
 * Value types for geographic positions in radians and planar positions, with two or three
 * components, and the tagged coordUV_t and coordUVW_t that hold either kind. Default construction
 * fills the components with coordMissing. Constructors and setters store what they get unchecked,
 * so code that needs a usable position has to ask isValid. Going from two components to three sets
 * the third to 0.0, and going back drops it. A tagged value converts only to the kind its tag
 * names; for the other kind the result is a default-constructed coordinate.
 */
#include "geodesy/config/coordinates.h"

#include <tuple>

namespace zorvgeodesy
{

namespace
{

constexpr double HalfPi = 1.5707963267948966;
constexpr double Pi = 3.141592653589793;

// Written as positive range tests so that a NaN component fails them.
bool isValidLonLat(double longitude, double latitude)
{
    // Both ends are included, so the poles pass. The limits are radians: a latitude of 45 meant as
    // degrees fails, but 1 degree passed as 1 is taken as 1 radian. There is no test against
    // coordMissing, so a missing component is caught only because it lies outside the range.
    if (!(latitude >= -HalfPi && latitude <= HalfPi))
        return false;
    return longitude >= -Pi && longitude <= Pi;
}

} // namespace

// ---- coordLL_t

coordLL_t::coordLL_t() : m_longitude(coordMissing), m_latitude(coordMissing) {}

// Longitude comes first here and in the whole geographic family, matching x before y. Swapped
// arguments compile, and often pass isValid too: (0.8, 0.1) and (0.1, 0.8) are both in range.
coordLL_t::coordLL_t(double longitude, double latitude) : m_longitude(longitude), m_latitude(latitude) {}

coordLL_t::coordLL_t(const coordLLE_t &lle) : m_longitude(lle.longitude()), m_latitude(lle.latitude()) {}

coordLL_t coordLL_t::fromLonLat(double longitude, double latitude)
{
    return coordLL_t(longitude, latitude);
}

// Returns the object itself so that calls chain, as in setLongitude(0.1).setLatitude(0.8). The
// other setters below work the same way.
coordLL_t &coordLL_t::setLongitude(double longitude)
{
    m_longitude = longitude;
    return *this;
}

coordLL_t &coordLL_t::setLatitude(double latitude)
{
    m_latitude = latitude;
    return *this;
}

bool coordLL_t::isValid() const
{
    return isValidLonLat(m_longitude, m_latitude);
}

// Exact comparison without tolerance: a value computed as 0.1 + 0.2 does not equal 0.3. Longitudes
// -Pi and Pi also differ here, though they name the same meridian.
bool coordLL_t::operator==(const coordLL_t &other) const
{
    return m_longitude == other.m_longitude && m_latitude == other.m_latitude;
}

// Compares longitude first and latitude only on a tie, so (0.1, 0.9) comes before (0.2, 0.1). This
// gives sorted containers an order and says nothing about distance.
bool coordLL_t::operator<(const coordLL_t &other) const
{
    return std::tie(m_longitude, m_latitude) < std::tie(other.m_longitude, other.m_latitude);
}

// ---- coordLLE_t

coordLLE_t::coordLLE_t() : m_longitude(coordMissing), m_latitude(coordMissing), m_elevation(coordMissing) {}

coordLLE_t::coordLLE_t(double longitude, double latitude, double elevation)
    : m_longitude(longitude), m_latitude(latitude), m_elevation(elevation)
{
}

// The elevation becomes 0.0 and not coordMissing, so the result's validity depends on the pair
// alone. Going through coordLL_t loses height: (0.1, 0.8, 50) comes back as (0.1, 0.8, 0).
coordLLE_t::coordLLE_t(const coordLL_t &ll)
    : m_longitude(ll.longitude()), m_latitude(ll.latitude()), m_elevation(0.0)
{
}

coordLLE_t coordLLE_t::fromLonLatE(double longitude, double latitude, double elevation)
{
    return coordLLE_t(longitude, latitude, elevation);
}

coordLLE_t &coordLLE_t::setLongitude(double longitude)
{
    m_longitude = longitude;
    return *this;
}

coordLLE_t &coordLLE_t::setLatitude(double latitude)
{
    m_latitude = latitude;
    return *this;
}

coordLLE_t &coordLLE_t::setElevation(double elevation)
{
    m_elevation = elevation;
    return *this;
}

// Elevation has no range; it only has to differ from coordMissing.
bool coordLLE_t::isValid() const
{
    return isValidLonLat(m_longitude, m_latitude) && m_elevation != coordMissing;
}

bool coordLLE_t::operator==(const coordLLE_t &other) const
{
    return m_longitude == other.m_longitude && m_latitude == other.m_latitude &&
           m_elevation == other.m_elevation;
}

bool coordLLE_t::operator<(const coordLLE_t &other) const
{
    return std::tie(m_longitude, m_latitude, m_elevation) <
           std::tie(other.m_longitude, other.m_latitude, other.m_elevation);
}

// ---- coordXY_t

coordXY_t::coordXY_t() : m_x(coordMissing), m_y(coordMissing) {}

coordXY_t::coordXY_t(double x, double y) : m_x(x), m_y(y) {}

coordXY_t::coordXY_t(const coordXYZ_t &xyz) : m_x(xyz.x()), m_y(xyz.y()) {}

coordXY_t coordXY_t::fromXY(double x, double y)
{
    return coordXY_t(x, y);
}

coordXY_t &coordXY_t::setX(double x)
{
    m_x = x;
    return *this;
}

coordXY_t &coordXY_t::setY(double y)
{
    m_y = y;
    return *this;
}

// Planar values have no limits, because their size depends on the projection and unit; a component
// is rejected only when it equals coordMissing.
bool coordXY_t::isValid() const
{
    return m_x != coordMissing && m_y != coordMissing;
}

bool coordXY_t::operator==(const coordXY_t &other) const
{
    return m_x == other.m_x && m_y == other.m_y;
}

bool coordXY_t::operator<(const coordXY_t &other) const
{
    return std::tie(m_x, m_y) < std::tie(other.m_x, other.m_y);
}

// ---- coordXYZ_t

coordXYZ_t::coordXYZ_t() : m_x(coordMissing), m_y(coordMissing), m_z(coordMissing) {}

coordXYZ_t::coordXYZ_t(double x, double y, double z) : m_x(x), m_y(y), m_z(z) {}

coordXYZ_t::coordXYZ_t(const coordXY_t &xy) : m_x(xy.x()), m_y(xy.y()), m_z(0.0) {}

coordXYZ_t coordXYZ_t::fromXYZ(double x, double y, double z)
{
    return coordXYZ_t(x, y, z);
}

coordXYZ_t &coordXYZ_t::setX(double x)
{
    m_x = x;
    return *this;
}

coordXYZ_t &coordXYZ_t::setY(double y)
{
    m_y = y;
    return *this;
}

coordXYZ_t &coordXYZ_t::setZ(double z)
{
    m_z = z;
    return *this;
}

bool coordXYZ_t::isValid() const
{
    return m_x != coordMissing && m_y != coordMissing && m_z != coordMissing;
}

bool coordXYZ_t::operator==(const coordXYZ_t &other) const
{
    return m_x == other.m_x && m_y == other.m_y && m_z == other.m_z;
}

bool coordXYZ_t::operator<(const coordXYZ_t &other) const
{
    return std::tie(m_x, m_y, m_z) < std::tie(other.m_x, other.m_y, other.m_z);
}

// ---- coordUV_t

coordUV_t::coordUV_t() : m_u(coordMissing), m_v(coordMissing), m_type(TYPE_XY) {}

// The tag is taken at the caller's word and decides how isValid and the conversions read the two
// numbers. fromXY and fromLonLat set it to match their arguments.
coordUV_t::coordUV_t(double u, double v, type_t type) : m_u(u), m_v(v), m_type(type) {}

coordUV_t::coordUV_t(const coordXY_t &xy) : m_u(xy.x()), m_v(xy.y()), m_type(TYPE_XY) {}

coordUV_t::coordUV_t(const coordLL_t &ll) : m_u(ll.longitude()), m_v(ll.latitude()), m_type(TYPE_LL) {}

// The two classes have separate tag enums, so the tag is translated: TYPE_LLE becomes TYPE_LL, and
// TYPE_XYZ becomes TYPE_XY. The third component is dropped.
coordUV_t::coordUV_t(const coordUVW_t &uvw)
    : m_u(uvw.m_u), m_v(uvw.m_v), m_type(uvw.m_type == coordUVW_t::TYPE_LLE ? TYPE_LL : TYPE_XY)
{
}

coordUV_t coordUV_t::fromXY(double x, double y)
{
    return coordUV_t(x, y, TYPE_XY);
}

coordUV_t coordUV_t::fromLonLat(double longitude, double latitude)
{
    return coordUV_t(longitude, latitude, TYPE_LL);
}

// A mismatch must not pass radians off as planar values: fromLonLat(0.1, 0.8) converted to
// coordXY_t gives coordMissing in both components. Test the tag or the result before using it.
coordUV_t::operator coordXY_t() const
{
    return m_type == TYPE_XY ? coordXY_t(m_u, m_v) : coordXY_t();
}

coordUV_t::operator coordLL_t() const
{
    return m_type == TYPE_LL ? coordLL_t::fromLonLat(m_u, m_v) : coordLL_t();
}

bool coordUV_t::isValid() const
{
    // The same numbers can be valid under one tag only: (100, 200) passes as TYPE_XY but fails the
    // radian limits as TYPE_LL.
    return m_type == TYPE_LL ? isValidLonLat(m_u, m_v) : coordXY_t(m_u, m_v).isValid();
}

// The tag takes part, so fromXY(1, 1) and fromLonLat(1, 1) are not equal.
bool coordUV_t::operator==(const coordUV_t &other) const
{
    return m_u == other.m_u && m_v == other.m_v && m_type == other.m_type;
}

bool coordUV_t::operator<(const coordUV_t &other) const
{
    return std::tie(m_u, m_v) < std::tie(other.m_u, other.m_v);
}

// ---- coordUVW_t

coordUVW_t::coordUVW_t() : m_u(coordMissing), m_v(coordMissing), m_w(coordMissing), m_type(TYPE_XYZ) {}

coordUVW_t::coordUVW_t(double u, double v, double w, type_t type) : m_u(u), m_v(v), m_w(w), m_type(type) {}

coordUVW_t::coordUVW_t(const coordXYZ_t &xyz) : m_u(xyz.x()), m_v(xyz.y()), m_w(xyz.z()), m_type(TYPE_XYZ) {}

coordUVW_t::coordUVW_t(const coordLLE_t &lle)
    : m_u(lle.longitude()), m_v(lle.latitude()), m_w(lle.elevation()), m_type(TYPE_LLE)
{
}

// Adds a third component of 0.0 and translates the tag the other way, so (1, 2, 3) sent through
// coordUV_t returns as (1, 2, 0) with its kind kept.
coordUVW_t::coordUVW_t(const coordUV_t &uv)
    : m_u(uv.m_u), m_v(uv.m_v), m_w(0.0), m_type(uv.m_type == coordUV_t::TYPE_LL ? TYPE_LLE : TYPE_XYZ)
{
}

coordUVW_t coordUVW_t::fromXYZ(double x, double y, double z)
{
    return coordUVW_t(x, y, z, TYPE_XYZ);
}

coordUVW_t coordUVW_t::fromLonLatE(double longitude, double latitude, double elevation)
{
    return coordUVW_t(longitude, latitude, elevation, TYPE_LLE);
}

// Follows the same rule as coordUV_t: a TYPE_LLE value gives a coordXYZ_t with all three
// components missing, and no projection is attempted.
coordUVW_t::operator coordXYZ_t() const
{
    return m_type == TYPE_XYZ ? coordXYZ_t(m_u, m_v, m_w) : coordXYZ_t();
}

coordUVW_t::operator coordLLE_t() const
{
    return m_type == TYPE_LLE ? coordLLE_t::fromLonLatE(m_u, m_v, m_w) : coordLLE_t();
}

bool coordUVW_t::isValid() const
{
    // A geographic value gets the radian limits for u and v, while w only has to be present; a
    // planar one is left to coordXYZ_t's own check.
    if (m_type == TYPE_LLE)
        return isValidLonLat(m_u, m_v) && m_w != coordMissing;
    return coordXYZ_t(m_u, m_v, m_w).isValid();
}

bool coordUVW_t::operator==(const coordUVW_t &other) const
{
    return m_u == other.m_u && m_v == other.m_v && m_w == other.m_w && m_type == other.m_type;
}

bool coordUVW_t::operator<(const coordUVW_t &other) const
{
    return std::tie(m_u, m_v, m_w) < std::tie(other.m_u, other.m_v, other.m_w);
}

} // namespace zorvgeodesy
