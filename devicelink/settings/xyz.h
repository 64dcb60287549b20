#pragma once

namespace quelt_common_qt
{

// A three-dimensional vector or offset.
struct xyz_t {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;

    xyz_t() = default;
    xyz_t(double x_, double y_, double z_) : x(x_), y(y_), z(z_) {}

    bool operator==(const xyz_t &o) const { return x == o.x && y == o.y && z == o.z; }
    bool operator!=(const xyz_t &o) const { return !(*this == o); }
    // Every component differs by less than the tolerance.
    bool fuzzyEqual(const xyz_t &other, double tolerance) const;
};

} // namespace quelt_common_qt
