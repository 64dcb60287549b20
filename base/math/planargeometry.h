#pragma once

namespace zorvcommon
{
namespace math
{

// Clips the segment (x0, y0)-(x1, y1) in place to the rectangle
// [xMin, xMax] x [yMin, yMax], bounds included (Liang-Barsky). False, with the
// points unchanged, when nothing of the segment lies in the rectangle, and
// always for a segment of no length.
bool clipLineToRegion(double xMin, double xMax, double yMin, double yMax, double &x0, double &y0, double &x1,
                      double &y1);

// Distance and azimuth from (x0, y0) to (x1, y1) in a plane with x east and
// y north: the azimuth runs clockwise from north (+y), in [0, 2*pi) radians.
// Points closer than one millimetre on both axes (in metre units) give
// distance 0 and azimuth 0.
void calcDistanceAzimuth(double x0, double y0, double x1, double y1, double &distance, double &azimuth);

// The point at `distance` along `azimuth` (as above) from (x0, y0); a
// distance of one millimetre or less (or a negative one) gives the start point.
void calcEndCoord(double x0, double y0, double distance, double azimuth, double &x1, double &y1);

} // namespace math
} // namespace zorvcommon
