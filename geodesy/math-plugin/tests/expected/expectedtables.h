#pragma once

// The tables that make-expected.sh computed with PROJ's command-line tools.
// Angles in degrees, lengths in metres.

#include <cstdio>
#include <string>

namespace expected
{

constexpr double Degree = 3.141592653589793 / 180.0;
// One millimetre on the ground as an angle of latitude (in radians); no
// longitude arc is longer.
constexpr double MillimetreAngle = 0.001 / 6356752.0;

// "utm_31n", "utm_07s": the zone ids of the definition files.
inline std::string utmZoneId(unsigned zone, bool south)
{
    char id[16];
    std::snprintf(id, sizeof id, "utm_%02u%c", zone, south ? 's' : 'n');
    return id;
}

// WGS84 position -> UTM grid of its zone.
struct utmRow {
    double lon, lat;
    unsigned zone;
    bool south;
    double easting, northing;
};
inline const utmRow UtmRows[] = {
#include "geodesy/math-plugin/tests/expected/utm_wgs84.inc"
};

// Position on a Helmert datum -> WGS84.
struct shiftRow {
    const char *datum;
    double lon, lat, h;
    double wgsLon, wgsLat, wgsH;
};
inline const shiftRow ShiftRows[] = {
#include "geodesy/math-plugin/tests/expected/helmert_shift.inc"
};

// WGS84 position -> British National Grid (transverse Mercator on OSGB36).
struct gridRow {
    double lon, lat, h;
    double easting, northing;
};
inline const gridRow GridRows[] = {
#include "geodesy/math-plugin/tests/expected/helmert_grid.inc"
};

} // namespace expected
