/*
 * Computes bearings, distances and destination points on a sphere, rotates vectors and measures
 * plane polygons. The position overloads pass their coordinates to the plain-number versions, and
 * the destination overload also wraps the longitude and sets validity flags. Area and centroid
 * share one signed sum over the ring, from which a repeated closing point is dropped first. No
 * state is kept between calls.
 */
#include "devicelink/helpers/planegeometry.h"

#include <cmath>

namespace quelt_common_qt
{

namespace
{

constexpr double Pi = 3.14159265358979323846;
constexpr double TwoPi = 2.0 * Pi;

// Into (-pi, pi].
double wrapLongitude(double lon)
{
    // remainder() gives [-pi, pi], so only -pi has to move to the other end: 3.5 becomes about
    // -2.783, and -pi becomes pi.
    double wrapped = std::remainder(lon, TwoPi);
    if (wrapped <= -Pi)
        wrapped += TwoPi;
    return wrapped;
}

// The polygon without a closing point that repeats the first one.
int ringSize(const QVector<QPointF> &points)
{
    // A closing point counted as a corner would weigh twice in the mean of the corners; a closed
    // square of 5 points counts as 4.
    int n = int(points.size());
    if (n >= 2 && std::fabs(points.first().x() - points.last().x()) <= PolygonPointTolerance &&
        std::fabs(points.first().y() - points.last().y()) <= PolygonPointTolerance)
        --n;
    return n;
}

double signedRingArea(const QVector<QPointF> &points, int n)
{
    double area = 0.0;
    for (int i = 0; i < n; ++i) {
        const QPointF &a = points[i];
        const QPointF &b = points[(i + 1) % n];
        // Half the cross product of each edge, with the index wrapping from the last corner to the
        // first. The square (0,0), (1,0), (1,1), (0,1) sums to 0 + 0.5 + 0.5 + 0 = 1.
        area += (a.x() * b.y() - b.x() * a.y()) / 2.0;
    }
    return area;
}

} // namespace

double calcBearing(double lat1, double lon1, double lat2, double lon2)
{
    const double dLon = lon2 - lon1;
    const double bearing =
        std::atan2(std::sin(dLon) * std::cos(lat2),
                   std::cos(lat1) * std::sin(lat2) - std::sin(lat1) * std::cos(lat2) * std::cos(dLon));
    // atan2 can be negative; a full turn added before fmod brings it into range, so -pi/2 (west)
    // becomes 3*pi/2.
    return std::fmod(bearing + TwoPi, TwoPi);
}

double calcBearing(const position_t &from, const position_t &to)
{
    return calcBearing(from.latitude, from.longitude, to.latitude, to.longitude);
}

double calcRange(double lat1, double lon1, double lat2, double lon2)
{
    const double sinHalfLat = std::sin((lat2 - lat1) / 2.0);
    const double sinHalfLon = std::sin((lon2 - lon1) / 2.0);
    // The squared sine of half the central angle. This form keeps its precision for close points,
    // where an arc cosine would lose it. A quarter of a circle gives pi/2 * 6378137, about
    // 10018754 metres.
    const double a = sinHalfLat * sinHalfLat + std::cos(lat1) * std::cos(lat2) * sinHalfLon * sinHalfLon;
    return 2.0 * std::atan2(std::sqrt(a), std::sqrt(1.0 - a)) * GreatCircleRadius;
}

double calcRange(const position_t &from, const position_t &to)
{
    return calcRange(from.latitude, from.longitude, to.latitude, to.longitude);
}

void targetFromRB(double lat, double lon, double range, double bearing, double &outLat, double &outLon)
{
    // A zero range gives back the start exactly, without rounding from the trigonometric steps.
    if (range == 0.0) {
        outLat = lat;
        outLon = lon;
        return;
    }
    const double delta = range / GreatCircleRadius;
    // The latitude has to come first, because the longitude formula uses it.
    outLat = std::asin(std::sin(lat) * std::cos(delta) + std::cos(lat) * std::sin(delta) * std::cos(bearing));
    outLon = lon + std::atan2(std::sin(bearing) * std::sin(delta) * std::cos(lat),
                              std::cos(delta) - std::sin(lat) * std::sin(outLat));
}

position_t targetFromRB(const position_t &from, double range, double bearing)
{
    // The start is returned whole, with its own validity flags and its longitude not wrapped.
    if (range == 0.0)
        return from;
    double lat = 0.0;
    double lon = 0.0;
    targetFromRB(from.latitude, from.longitude, range, bearing, lat, lon);
    position_t target;
    target.latitude = lat;
    // The strict comparison leaves a latitude exactly at a pole, or NaN, marked as not valid.
    target.latitudeValid = std::fabs(lat) < Pi / 2.0;
    // A target across the antimeridian is still a well-defined position.
    if (std::isfinite(lon)) {
        target.longitude = wrapLongitude(lon);
        target.longitudeValid = true;
    } else {
        target.longitude = lon;
    }
    return target;
}

xyz_t rotateX(const xyz_t &v, double angle)
{
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    return xyz_t(v.x, v.y * c - v.z * s, v.y * s + v.z * c);
}

xyz_t rotateY(const xyz_t &v, double angle)
{
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    return xyz_t(v.x * c + v.z * s, v.y, v.z * c - v.x * s);
}

xyz_t rotateZ(const xyz_t &v, double angle)
{
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    return xyz_t(v.x * c + v.y * s, v.y * c - v.x * s, v.z);
}

xyz_t rotate(const xyz_t &v, double angleX, double angleY, double angleZ, bool forward)
{
    // Undoing needs the reverse order as well as negated angles, since rotations about different
    // axes do not commute.
    if (forward)
        return rotateZ(rotateX(rotateY(v, angleY), angleX), angleZ);
    return rotateY(rotateX(rotateZ(v, -angleZ), -angleX), -angleY);
}

double calcPolygonArea(const QVector<QPointF> &points, bool signedArea)
{
    if (points.size() < 3)
        return 0.0;
    const double area = signedRingArea(points, ringSize(points));
    return signedArea ? area : std::fabs(area);
}

QPointF calcCentroid(const QVector<QPointF> &points)
{
    if (points.size() < 3)
        return QPointF(0.0, 0.0);
    // Three or more points leave n at 2 or higher, so the mean below does not divide by zero.
    const int n = ringSize(points);
    const double area = signedRingArea(points, n);
    if (area == 0.0) {
        // A polygon without area has no centroid of its own; the mean of its
        // corners keeps the displays' labels on it.
        QPointF sum(0.0, 0.0);
        for (int i = 0; i < n; ++i)
            sum += points[i];
        return sum / double(n);
    }
    double cx = 0.0;
    double cy = 0.0;
    for (int i = 0; i < n; ++i) {
        const QPointF &a = points[i];
        const QPointF &b = points[(i + 1) % n];
        // Dividing by the signed area cancels the direction of the ring, so clockwise and
        // counter-clockwise orders give the same point.
        const double c = (a.x() * b.y() - b.x() * a.y()) / (6.0 * area);
        cx += (a.x() + b.x()) * c;
        cy += (a.y() + b.y()) * c;
    }
    return QPointF(cx, cy);
}

} // namespace quelt_common_qt
