#pragma once

// Turning datum and zone configurations into PROJ definition texts. Pure
// functions: nothing here touches PROJ itself.

#include "geodesy/math-plugin/helmertshift.h"

#include <string>

namespace zorvgeodesy
{

class datumConfig_t;
class zoneConfig_t;

namespace projmath
{

struct ellipsoidParams_t {
    double semiMajorAxis;          // metres
    double reciprocalOfFlattening; // 1/f
};

extern const ellipsoidParams_t Wgs84Ellipsoid;

// A number as PROJ reads it back exactly, whatever the process locale.
std::string projNumber(double value);

// Seconds since 1970-01-01 UTC as a decimal year (2000.5 is mid-2000).
double decimalYear(double secondsSince1970);

// The operation that carries geographic positions (longitude, latitude in
// radians, ellipsoidal height in metres) on a datum with the given ellipsoid
// to WGS84; its inverse carries them back.
std::string datumShiftDefinition(const ellipsoidParams_t &ellipsoid, const helmertShift_t &shift);
// The time-dependent form, evaluated at a fixed observation year.
std::string datumShiftDefinition(const ellipsoidParams_t &ellipsoid, const helmertShift_t &shift,
                                 const helmertShift_t &ratesPerYear, double epochYear,
                                 double observationYear);

// The shift of a datum configuration of one of the types "standard",
// "helmert7" and "htdp". `date` (seconds since 1970) matters only for "htdp";
// a negative date takes the parameters at their reference epoch. False with
// the reason in `error` for a type or standard name that is not served.
bool datumShiftDefinition(const datumConfig_t &config, const ellipsoidParams_t &ellipsoid, double date,
                          std::string &definition, std::string &error);

// The projection of a zone configuration of one of the types "tmerc", "lcc",
// "omerc" and "sterea" on the given ellipsoid. False with the reason in
// `error` when the type is not served or a parameter it needs is not set.
bool projectionDefinition(const zoneConfig_t &config, const ellipsoidParams_t &ellipsoid,
                          std::string &definition, std::string &error);

} // namespace projmath
} // namespace zorvgeodesy
