#pragma once

#include "devicelink/model/position.h"
#include "devicelink/settings/xyz.h"

#include <QPointF>
#include <QVector>

// Great-circle bearings, ranges and destination points on a sphere, vector
// rotations about the axes and plane polygon measures for the navigation and
// target displays. Angles are radians, distances metres.
namespace quelt_common_qt
{

constexpr double GreatCircleRadius = 6378137.0; // metres
constexpr double PolygonPointTolerance = 1e-12;

// Initial bearing from the first point to the second, [0, 2*pi) clockwise
// from north; 0 for equal points.
double calcBearing(double lat1, double lon1, double lat2, double lon2);
double calcBearing(const position_t &from, const position_t &to);

double calcRange(double lat1, double lon1, double lat2, double lon2);
double calcRange(const position_t &from, const position_t &to);

// The point at `range` and `bearing` from (lat, lon); the longitude is
// returned as computed, without wrapping.
void targetFromRB(double lat, double lon, double range, double bearing, double &outLat, double &outLon);
// The same with the longitude taken into (-pi, pi].
position_t targetFromRB(const position_t &from, double range, double bearing);

xyz_t rotateX(const xyz_t &v, double angle);
xyz_t rotateY(const xyz_t &v, double angle);
// Turns the vector the opposite way to rotateX and rotateY for a positive
// angle.
xyz_t rotateZ(const xyz_t &v, double angle);
// Forward: Y, then X, then Z; backward undoes the forward rotation.
xyz_t rotate(const xyz_t &v, double angleX, double angleY, double angleZ, bool forward);

// A ring whose last point repeats the first is taken as closed. Positive for
// counter-clockwise order when signed.
double calcPolygonArea(const QVector<QPointF> &points, bool signedArea);
// A polygon without area gives the mean of its corners.
QPointF calcCentroid(const QVector<QPointF> &points);

} // namespace quelt_common_qt
