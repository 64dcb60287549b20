#pragma once

namespace zorvgeodesy
{
namespace projmath
{

// A seven-parameter (Helmert) similarity transformation that carries
// geocentric positions on a datum to WGS84:
//   X_wgs84 = T + (1 + s * 1e-6) * R * X_datum
// with the rotations in the position-vector convention (EPSG method 9606,
// the convention of PROJ's "towgs84"): for small angles
//        |  1   -rz   ry |
//   R =  |  rz   1   -rx |
//        | -ry   rx   1  |
// Units: translations in metres, rotations in radians, the scale as the
// difference from 1 in parts per million (0 is no change of scale).
// The time-dependent form adds rates per year of each parameter (metres per
// year, radians per year, parts per million per year) about a reference epoch
// given as a decimal year.
struct helmertShift_t {
    double tx = 0.0, ty = 0.0, tz = 0.0;
    double rx = 0.0, ry = 0.0, rz = 0.0;
    double scalePpm = 0.0;

    bool isZero() const
    {
        return tx == 0.0 && ty == 0.0 && tz == 0.0 && rx == 0.0 && ry == 0.0 && rz == 0.0 && scalePpm == 0.0;
    }
};

} // namespace projmath
} // namespace zorvgeodesy
