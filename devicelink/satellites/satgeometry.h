#pragma once

#include <QString>

namespace quelt_common_qt
{

// Look angles of a geostationary satellite from an observer on the ground.
// The range takes degrees and gives km; elevation and azimuth take and give
// radians, the azimuth clockwise from north.
double satelliteRange(double satelliteLongitude, double observerLatitude, double observerLongitude);
double satelliteElevation(double satelliteLongitude, double observerLatitude, double observerLongitude);
double satelliteAzimuth(double satelliteLongitude, double observerLatitude, double observerLongitude);

// Sort order of satellite names: numbers by value, then B<n>, E<n>, G<n> by
// their number, then other names as text, then the empty name. Strict.
bool satNameCompare(const QString &a, const QString &b);

// Text of a forecast status or DOP status.
QString satForecastErrorString(int status);

// Small vector helpers on double[3].
void vectdiff(const double a[3], const double b[3], double out[3]);
double vectdot(const double a[3], const double b[3]);
double vectlen(const double a[3]);
void vectscale(const double a[3], double s, double out[3]);
// out = a / |a| (out may be a); returns |a|.
double vectunit(const double a[3], double out[3]);

// WGS-84 geodetic (radians, metres) to earth-centred earth-fixed, and the
// rotation whose columns are the local north, east and up unit vectors.
void geo2ecef(double latitude, double longitude, double height, double ecef[3], double rot[3][3]);
// North, east and up components of an ECEF vector.
void ecef2neu(const double v[3], const double rot[3][3], double neu[3]);

// In-place operations on an n x n row-major matrix.
// Cholesky factor L (m = L Lt) into the lower triangle; false when m is not
// positive definite.
bool findCholesky(double *m, int n);
// Lower triangle holding L (diagonal also given) replaced by L^-1.
void invertLowerTriangular(double *m, double *diagonal, int n);
// m replaced by its inverse; false (m partly changed) when not positive definite.
bool invertPosDefiniteSymmetric(double *m, int n);

} // namespace quelt_common_qt
