/*
 * Compares vectors axis by axis, not by distance; a tolerance of 0 or a NaN component gives false.
 */
#include "devicelink/settings/xyz.h"

#include <cmath>

namespace quelt_common_qt
{

bool xyz_t::fuzzyEqual(const xyz_t &other, double tolerance) const
{
    return std::fabs(x - other.x) < tolerance && std::fabs(y - other.y) < tolerance &&
           std::fabs(z - other.z) < tolerance;
}

} // namespace quelt_common_qt
