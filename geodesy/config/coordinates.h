#pragma once

// Coordinate values of the geodesy model. Angles are radians, lengths metres;
// a component that is missing holds DBL_MAX (coordMissing), which is also what
// default construction gives.

#include <cfloat>

namespace zorvgeodesy
{

constexpr double coordMissing = DBL_MAX;

class coordLLE_t;
class coordXYZ_t;

// Geographic position: longitude, latitude.
class coordLL_t
{
public:
    coordLL_t();
    coordLL_t(const coordLLE_t &lle); // drops the elevation

    static coordLL_t fromLonLat(double longitude, double latitude);

    double longitude() const { return m_longitude; }
    double latitude() const { return m_latitude; }
    coordLL_t &setLongitude(double longitude);
    coordLL_t &setLatitude(double latitude);

    // Latitude within ±π/2 and longitude within ±π, bounds included.
    bool isValid() const;
    bool operator==(const coordLL_t &other) const;
    bool operator!=(const coordLL_t &other) const { return !(*this == other); }
    bool operator<(const coordLL_t &other) const;

private:
    // Geographic values are made through fromLonLat only, so that the order
    // of the two angles is always spelled out at the call.
    coordLL_t(double longitude, double latitude);

    double m_longitude;
    double m_latitude;
};

// Geographic position with an elevation.
class coordLLE_t
{
public:
    coordLLE_t();
    coordLLE_t(const coordLL_t &ll); // elevation 0.0

    static coordLLE_t fromLonLatE(double longitude, double latitude, double elevation);

    double longitude() const { return m_longitude; }
    double latitude() const { return m_latitude; }
    double elevation() const { return m_elevation; }
    coordLLE_t &setLongitude(double longitude);
    coordLLE_t &setLatitude(double latitude);
    coordLLE_t &setElevation(double elevation);

    // As coordLL_t, and the elevation is present (it has no range).
    bool isValid() const;
    bool operator==(const coordLLE_t &other) const;
    bool operator!=(const coordLLE_t &other) const { return !(*this == other); }
    bool operator<(const coordLLE_t &other) const;

private:
    coordLLE_t(double longitude, double latitude, double elevation);

    double m_longitude;
    double m_latitude;
    double m_elevation;
};

// Grid position of a projection.
class coordXY_t
{
public:
    coordXY_t();
    coordXY_t(double x, double y);
    coordXY_t(const coordXYZ_t &xyz); // drops z

    static coordXY_t fromXY(double x, double y);

    double x() const { return m_x; }
    double y() const { return m_y; }
    coordXY_t &setX(double x);
    coordXY_t &setY(double y);

    // Both components present; any other value counts.
    bool isValid() const;
    bool operator==(const coordXY_t &other) const;
    bool operator!=(const coordXY_t &other) const { return !(*this == other); }
    bool operator<(const coordXY_t &other) const;

private:
    double m_x;
    double m_y;
};

// Grid position with a height.
class coordXYZ_t
{
public:
    coordXYZ_t();
    coordXYZ_t(double x, double y, double z);
    coordXYZ_t(const coordXY_t &xy); // z 0.0

    static coordXYZ_t fromXYZ(double x, double y, double z);

    double x() const { return m_x; }
    double y() const { return m_y; }
    double z() const { return m_z; }
    coordXYZ_t &setX(double x);
    coordXYZ_t &setY(double y);
    coordXYZ_t &setZ(double z);

    bool isValid() const;
    bool operator==(const coordXYZ_t &other) const;
    bool operator!=(const coordXYZ_t &other) const { return !(*this == other); }
    bool operator<(const coordXYZ_t &other) const;

private:
    double m_x;
    double m_y;
    double m_z;
};

class coordUVW_t;

// Two components that are either grid (x, y) or geographic (longitude,
// latitude); the tag says which. The components are read by conversion.
class coordUV_t
{
public:
    enum type_t { TYPE_XY = 0, TYPE_LL = 1 };

    coordUV_t();
    coordUV_t(const coordXY_t &xy);
    coordUV_t(const coordLL_t &ll);
    coordUV_t(const coordUVW_t &uvw); // keeps the kind, drops w

    static coordUV_t fromXY(double x, double y);
    static coordUV_t fromLonLat(double longitude, double latitude);

    type_t type() const { return m_type; }

    // The components when the tag is of that kind, otherwise all DBL_MAX.
    operator coordXY_t() const;
    operator coordLL_t() const;

    bool isValid() const;
    bool operator==(const coordUV_t &other) const;
    bool operator!=(const coordUV_t &other) const { return !(*this == other); }
    // By the components alone: the tag takes no part in the order.
    bool operator<(const coordUV_t &other) const;

private:
    coordUV_t(double u, double v, type_t type);

    double m_u;
    double m_v;
    type_t m_type;

    friend class coordUVW_t;
};

// Three components that are either grid (x, y, z) or geographic (longitude,
// latitude, elevation).
class coordUVW_t
{
public:
    enum type_t { TYPE_XYZ = 0, TYPE_LLE = 1 };

    coordUVW_t();
    coordUVW_t(const coordXYZ_t &xyz);
    coordUVW_t(const coordLLE_t &lle);
    coordUVW_t(const coordUV_t &uv); // keeps the kind, w 0.0

    static coordUVW_t fromXYZ(double x, double y, double z);
    static coordUVW_t fromLonLatE(double longitude, double latitude, double elevation);

    type_t type() const { return m_type; }

    operator coordXYZ_t() const;
    operator coordLLE_t() const;

    bool isValid() const;
    bool operator==(const coordUVW_t &other) const;
    bool operator!=(const coordUVW_t &other) const { return !(*this == other); }
    bool operator<(const coordUVW_t &other) const;

private:
    coordUVW_t(double u, double v, double w, type_t type);

    double m_u;
    double m_v;
    double m_w;
    type_t m_type;

    friend class coordUV_t;
};

} // namespace zorvgeodesy
