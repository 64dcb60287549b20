/*
 * Computes ranges, look angles and coordinate conversions for satellites, inverts symmetric
 * matrices, orders satellite names and words status codes. The geostationary formulas treat the
 * earth as a sphere, while geo2ecef uses the WGS-84 ellipsoid and yields the rotation that
 * ecef2neu applies. Matrix inversion works on the caller's array in a fixed order: findCholesky,
 * then invertLowerTriangular, then the product of the inverted factors. Nothing changeable is kept
 * between calls.
 */
#include "devicelink/satellites/satgeometry.h"

#include "devicelink/helpers/constants.h"

#include <QRegularExpression>
#include <cmath>
#include <vector>

namespace quelt_common_qt
{

namespace
{

constexpr double WgsSemiMajorAxis = 6378137.0;
constexpr double WgsEccentricitySquared = 0.006694379990141317;
// Geostationary orbit radius in earth radii (42164.16 km / 6378.16 km).
constexpr double GeoOrbitRatio = 6.610709044614748;

} // namespace

// Law of cosines on a spherical earth: directly below the satellite the second term is 0 and the
// range is sqrt(35786^2) = 35786 km.
double satelliteRange(double satelliteLongitude, double observerLatitude, double observerLongitude)
{
    const double lat = observerLatitude / 57.29578;
    const double dLon = (observerLongitude - satelliteLongitude) / 57.29578;
    // 35786^2 and 2 * 6378.16 * 42164.16 (km^2).
    return std::sqrt(1280637796.0 + 537859517.4912001 * (1.0 - std::cos(lat) * std::cos(dLon)));
}

double satelliteElevation(double satelliteLongitude, double observerLatitude, double observerLongitude)
{
    // Cosine of the angle at the earth's centre. At 1 the divisor below is 0 and atan of infinity
    // gives pi/2, the zenith; under 1 / 6.61 = 0.151 the elevation is negative.
    const double c = std::cos(observerLongitude - satelliteLongitude) * std::cos(observerLatitude);
    return std::atan((c * GeoOrbitRatio - 1.0) / (std::sqrt(1.0 - c * c) * GeoOrbitRatio));
}

double satelliteAzimuth(double satelliteLongitude, double observerLatitude, double observerLongitude)
{
    // Directly below the satellite the quotient further down would be 0 / 0.
    if (satelliteLongitude == observerLongitude && observerLatitude == 0.0)
        return 0.0;
    double d = observerLongitude - satelliteLongitude;
    if (d < -M_PI)
        d += 2 * M_PI;
    else if (d > M_PI)
        d -= 2 * M_PI;
    // North of the equator the satellite lies around south. At latitude 45 degrees, 10 degrees
    // east of it, atan(0.1763 / 0.7071) is 14 degrees and the azimuth 194.
    double a = M_PI + std::atan(std::tan(d) / std::sin(observerLatitude));
    if (observerLatitude < 0)
        a -= M_PI;
    if (a < 0)
        a += 2 * M_PI;
    // Beyond 90 degrees of longitude tan repeats, so the direction must be reversed. Doing this
    // before the wrap above could leave a negative angle.
    if (d < -M_PI / 2)
        a -= M_PI;
    else if (d > M_PI / 2)
        a += M_PI;
    return a;
}

namespace
{

// Enumerator order is the sort order, and classB, classE and classG must stay consecutive for
// classify to index them.
enum nameClass_t { classNumber, classB, classE, classG, classOther, classEmpty };

struct satName_t {
    nameClass_t cls;
    double number = 0;
};

satName_t classify(const QString &name)
{
    // Anchored at the end, so 12a falls through to classOther; the lettered patterns are not, so
    // b12x counts as B with 12.
    static const QRegularExpression number(QStringLiteral("^(\\-?\\d+(\\.\\d+)?$)"),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression lettered[] = {
        QRegularExpression(QStringLiteral("^B(\\d+)"), QRegularExpression::CaseInsensitiveOption),
        QRegularExpression(QStringLiteral("^E(\\d+)"), QRegularExpression::CaseInsensitiveOption),
        QRegularExpression(QStringLiteral("^G(\\d+)"), QRegularExpression::CaseInsensitiveOption),
    };
    if (number.match(name).hasMatch())
        return {classNumber, name.toDouble()};
    for (int i = 0; i < 3; ++i) {
        const QRegularExpressionMatch m = lettered[i].match(name);
        if (m.hasMatch())
            return {nameClass_t(classB + i), m.captured(1).toDouble()};
    }
    return {name.isEmpty() ? classEmpty : classOther};
}

} // namespace

bool satNameCompare(const QString &a, const QString &b)
{
    const satName_t x = classify(a);
    const satName_t y = classify(b);
    if (x.cls != y.cls)
        return x.cls < y.cls;
    switch (x.cls) {
    case classOther:
        return a < b;
    case classEmpty:
        return false;
    default:
        return x.number < y.number;
    }
}

QString satForecastErrorString(int status)
{
    switch (status) {
    case 0:
        return QStringLiteral("Success");
    case 1:
        return QStringLiteral("No valid user position");
    case 2:
        return QStringLiteral("No valid forecast time");
    case 3:
        return QStringLiteral("Not enough satellites");
    case 4:
        return QStringLiteral("Poor DOP environment");
    default:
        return UnknownString;
    }
}

void vectdiff(const double a[3], const double b[3], double out[3])
{
    for (int i = 0; i < 3; ++i)
        out[i] = a[i] - b[i];
}

double vectdot(const double a[3], const double b[3])
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

double vectlen(const double a[3])
{
    return std::sqrt(vectdot(a, a));
}

void vectscale(const double a[3], double s, double out[3])
{
    for (int i = 0; i < 3; ++i)
        out[i] = s * a[i];
}

// The vector must not be zero: 1 / len would be infinite and out NaN.
double vectunit(const double a[3], double out[3])
{
    const double len = vectlen(a);
    vectscale(a, 1.0 / len, out);
    return len;
}

void geo2ecef(double latitude, double longitude, double height, double ecef[3], double rot[3][3])
{
    const double sinLat = std::sin(latitude), cosLat = std::cos(latitude);
    const double sinLon = std::sin(longitude), cosLon = std::cos(longitude);
    const double g = WgsEccentricitySquared * sinLat * sinLat;
    // Near the equator the series form avoids a square root of almost 1.
    const double n = std::fabs(sinLat) < 0.0001 ? WgsSemiMajorAxis * (1.0 + g / 2.0)
                                                : WgsSemiMajorAxis / std::sqrt(1.0 - g);
    ecef[0] = (n + height) * cosLat * cosLon;
    ecef[1] = (n + height) * cosLat * sinLon;
    // The ellipsoid's normal misses the centre, hence the second term; at a pole it turns 6399594
    // m into 6356752 m.
    ecef[2] = (n + height) * sinLat - n * WgsEccentricitySquared * sinLat;

    rot[0][0] = -sinLat * cosLon;
    rot[0][1] = -sinLon;
    rot[0][2] = cosLat * cosLon;
    rot[1][0] = -sinLat * sinLon;
    rot[1][1] = cosLon;
    rot[1][2] = cosLat * sinLon;
    rot[2][0] = cosLat;
    rot[2][1] = 0.0;
    rot[2][2] = sinLat;
}

void ecef2neu(const double v[3], const double rot[3][3], double neu[3])
{
    // The columns are orthonormal, so the transpose undoes the rotation. neu must not be v, which
    // is read throughout.
    for (int i = 0; i < 3; ++i)
        neu[i] = rot[0][i] * v[0] + rot[1][i] * v[1] + rot[2][i] * v[2];
}

bool findCholesky(double *m, int n)
{
    // Reads the upper triangle and writes L column by column: {4, 2, 2, 5} gets 2 and 2 on the
    // diagonal and 1 below.
    for (int a = 0; a < n; ++a) {
        for (int j = a; j < n; ++j) {
            double x = m[a * n + j];
            for (int k = 0; k < a; ++k)
                x -= m[j * n + k] * m[a * n + k];
            if (j == a) {
                // The negated test also refuses NaN.
                if (!(x > 0.0))
                    return false;
                m[a * n + a] = std::sqrt(x);
            } else {
                m[j * n + a] = x / m[a * n + a];
            }
        }
    }
    return true;
}

void invertLowerTriangular(double *m, double *diagonal, int n)
{
    // Column j of L^-1 solves L x = e_j; x is written over column j, whose
    // entries of L are no longer needed once the row below is done.
    for (int j = 0; j < n; ++j) {
        m[j * n + j] = 1.0 / diagonal[j];
        // Goes downwards because each row uses the x values above it. For L = {2, 0, 1, 2} the
        // entry below the diagonal becomes -(1 * 0.5) / 2 = -0.25.
        for (int i = j + 1; i < n; ++i) {
            double sum = 0.0;
            for (int k = j; k < i; ++k)
                sum += m[i * n + k] * m[k * n + j];
            m[i * n + j] = -sum / diagonal[i];
        }
    }
}

bool invertPosDefiniteSymmetric(double *m, int n)
{
    if (!findCholesky(m, n))
        return false;
    std::vector<double> diagonal(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        diagonal[static_cast<std::size_t>(i)] = m[i * n + i];
    invertLowerTriangular(m, diagonal.data(), n);
    // m^-1 = (L^-1)t L^-1, from the lower triangle alone.
    std::vector<double> inverse(static_cast<std::size_t>(n * n));
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j <= i; ++j) {
            double sum = 0.0;
            // Starts at i because L^-1 is zero above its diagonal, where m still holds its old
            // values.
            for (int k = i; k < n; ++k)
                sum += m[k * n + i] * m[k * n + j];
            inverse[static_cast<std::size_t>(i * n + j)] = inverse[static_cast<std::size_t>(j * n + i)] = sum;
        }
    }
    std::copy(inverse.begin(), inverse.end(), m);
    return true;
}

} // namespace quelt_common_qt
