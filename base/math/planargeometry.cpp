#include "base/math/planargeometry.h"

#include <cmath>

namespace zorvcommon
{
namespace math
{

namespace
{

constexpr double pi = 3.14159265358979323846;
// Below this, in metre units, two points count as one.
constexpr double deadZone = 0.001;

bool inside(double xMin, double xMax, double yMin, double yMax, double x, double y)
{
    return x >= xMin && x <= xMax && y >= yMin && y <= yMax;
}

// One edge of the Liang-Barsky test: narrows [t0, t1] to the part of the
// segment on the inner side of the edge; false when nothing is left.
bool clipEdge(double p, double q, double &t0, double &t1)
{
    if (p == 0)
        return q <= 0;
    const double r = q / p;
    if (p > 0) {
        if (r > t1)
            return false;
        if (r > t0)
            t0 = r;
    } else {
        if (r < t0)
            return false;
        if (r < t1)
            t1 = r;
    }
    return true;
}

} // namespace

bool clipLineToRegion(double xMin, double xMax, double yMin, double yMax, double &x0, double &y0, double &x1,
                      double &y1)
{
    const double dx = x1 - x0;
    const double dy = y1 - y0;
    if (dx == 0 && dy == 0)
        return false;
    if (inside(xMin, xMax, yMin, yMax, x0, y0) && inside(xMin, xMax, yMin, yMax, x1, y1))
        return true;

    double t0 = 0;
    double t1 = 1;
    if (!clipEdge(dx, xMin - x0, t0, t1) || !clipEdge(-dx, x0 - xMax, t0, t1) ||
        !clipEdge(dy, yMin - y0, t0, t1) || !clipEdge(-dy, y0 - yMax, t0, t1))
        return false;

    // The far end first: both ends are measured from the original start.
    if (t1 < 1) {
        x1 = x0 + t1 * dx;
        y1 = y0 + t1 * dy;
    }
    if (t0 > 0) {
        x0 = x0 + t0 * dx;
        y0 = y0 + t0 * dy;
    }
    return true;
}

void calcDistanceAzimuth(double x0, double y0, double x1, double y1, double &distance, double &azimuth)
{
    const double dx = x1 - x0;
    const double dy = y1 - y0;
    if (std::fabs(dx) <= deadZone && std::fabs(dy) <= deadZone) {
        distance = 0;
        azimuth = 0;
        return;
    }
    distance = std::sqrt(dx * dx + dy * dy);
    azimuth = pi / 2 - std::atan2(dy, dx);
    if (azimuth < 0)
        azimuth += 2 * pi;
    // A tiny negative angle plus 2*pi can round up to 2*pi itself.
    if (azimuth >= 2 * pi)
        azimuth -= 2 * pi;
}

void calcEndCoord(double x0, double y0, double distance, double azimuth, double &x1, double &y1)
{
    if (distance <= deadZone) {
        x1 = x0;
        y1 = y0;
        return;
    }
    const double a = pi / 2 - azimuth;
    x1 = x0 + distance * std::cos(a);
    y1 = y0 + distance * std::sin(a);
}

} // namespace math
} // namespace zorvcommon
