/*
 * Turns datum and zone configurations into PROJ definition strings, without calling PROJ itself.
 * The configuration overloads pick the concrete type by dynamic_cast and read its parameters;
 * datum shifts then go through addShift and pipeline, while projections are written out directly.
 * Rotations and angles held in radians are converted here to the arc seconds or degrees that PROJ
 * reads. Failures return false with a reason in error and leave definition unchanged.
 */
#include "geodesy/math-plugin/projdefinitions.h"

#include "geodesy/config/helmert7config.h"
#include "geodesy/config/htdpconfig.h"
#include "geodesy/config/lccconfig.h"
#include "geodesy/config/omconfig.h"
#include "geodesy/config/saconfig.h"
#include "geodesy/config/standardconfig.h"
#include "geodesy/config/tmconfig.h"
#include "geodesy/math-plugin/standarddatums.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <ctime>
#include <initializer_list>
#include <utility>

namespace zorvgeodesy
{
namespace projmath
{

// Semi-major axis in metres and reciprocal flattening. It is the target end of each shift
// pipeline, so changing it would move all shifted points.
const ellipsoidParams_t Wgs84Ellipsoid = {6378137.0, 298.257223563};

namespace
{

constexpr double Pi = 3.141592653589793;
// About 206264.806, so a rotation of 4.8481368e-6 radians is written as roughly 1 arc second.
constexpr double RadToArcSec = 180.0 / Pi * 3600.0;
constexpr double RadToDeg = 180.0 / Pi;

// Builds "+key=value" lists.
class definitionText_t
{
public:
    explicit definitionText_t(const char *start) : m_text(start) {}

    // Adds the separating blank and the plus sign itself, so keys are given bare: add("x_0",
    // 500000.0) appends " +x_0=500000".
    definitionText_t &add(const char *key, double value)
    {
        m_text += std::string(" +") + key + "=" + projNumber(value);
        return *this;
    }
    // Appends ready-made text after a blank; unlike the keyed form it adds no plus sign, so the
    // text must bring its own.
    definitionText_t &add(const char *text)
    {
        m_text += std::string(" ") + text;
        return *this;
    }
    definitionText_t &addEllipsoid(const ellipsoidParams_t &ellipsoid)
    {
        return add("a", ellipsoid.semiMajorAxis).add("rf", ellipsoid.reciprocalOfFlattening);
    }
    const std::string &text() const { return m_text; }

private:
    std::string m_text;
};

// Compares exactly, without tolerance: GRS80 (298.257222101) has the same axis as WGS84 but still
// counts as different.
bool sameEllipsoid(const ellipsoidParams_t &a, const ellipsoidParams_t &b)
{
    return a.semiMajorAxis == b.semiMajorAxis && a.reciprocalOfFlattening == b.reciprocalOfFlattening;
}

// PROJ's Helmert step takes metres, arc seconds and parts per million, so only the rotations are
// converted. The convention has to be stated because the opposite one reverses the sign of the
// rotations.
definitionText_t &addShift(definitionText_t &text, const helmertShift_t &shift)
{
    text.add("x", shift.tx).add("y", shift.ty).add("z", shift.tz);
    text.add("rx", shift.rx * RadToArcSec)
        .add("ry", shift.ry * RadToArcSec)
        .add("rz", shift.rz * RadToArcSec);
    return text.add("s", shift.scalePpm).add("+convention=position_vector");
}

// Geographic on the datum -> geocentric -> Helmert -> geographic on WGS84.
// With an observation year, the time of every point is set to it before the
// Helmert step in either direction (PROJ takes the time of a time-dependent
// Helmert from the point itself).
std::string pipeline(const ellipsoidParams_t &ellipsoid, const definitionText_t &helmert,
                     const double *observationYear = nullptr)
{
    definitionText_t text("+proj=pipeline");
    if (observationYear)
        text.add("+step +proj=set").add("v_4", *observationYear);
    // The Helmert text starts with its own "+proj=helmert", so a bare "+step" goes before it. The
    // result reads "+step +proj=cart +a=... +rf=... +step +proj=helmert +x=...".
    text.add("+step +proj=cart").addEllipsoid(ellipsoid).add("+step").add(helmert.text().c_str());
    text.add("+step +inv +proj=cart").addEllipsoid(Wgs84Ellipsoid);
    // An inverse run takes the steps from last to first, so this closing step is the one that sets
    // the time before the Helmert is undone.
    if (observationYear)
        text.add("+step +proj=set").add("v_4", *observationYear);
    return text.text();
}

// A template because both seven-parameter configurations offer the same getters. Values are copied
// without conversion, so the rotations must already be radians.
template <typename config_t> helmertShift_t staticParameters(const config_t &config)
{
    helmertShift_t shift;
    shift.tx = config.translationX();
    shift.ty = config.translationY();
    shift.tz = config.translationZ();
    shift.rx = config.rotationX();
    shift.ry = config.rotationY();
    shift.rz = config.rotationZ();
    shift.scalePpm = config.scaleFactor();
    return shift;
}

// Each parameter a projection needs, with its name for the error text.
bool allSet(std::initializer_list<std::pair<const char *, double>> parameters, std::string &error)
{
    for (const auto &parameter : parameters) {
        // DBL_MAX marks a parameter that was never given. Zero counts as set, so an origin on the
        // equator passes; the first missing name in list order is the one reported.
        if (parameter.second == DBL_MAX) {
            error = std::string("Zone parameter not set: ") + parameter.first;
            return false;
        }
    }
    return true;
}

} // namespace

// std::to_chars writes the shortest text that reads back as the same double and ignores the
// locale, so the decimal separator is a point even where the user's is a comma. That text takes at
// most 24 characters, well within the buffer.
std::string projNumber(double value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// The year in UTC plus the elapsed share of its actual length, so leap years divide by 366 days.
// For example, 962496000 is 2 July 2000, 183 days into the year, and gives 2000.5.
double decimalYear(double secondsSince1970)
{
    // floor rather than a plain cast, which would round -0.5 up to 0 and pick 1970 instead of
    // 1969.
    const std::time_t whole = static_cast<std::time_t>(std::floor(secondsSince1970));
    std::tm parts{};
    gmtime_r(&whole, &parts);
    std::tm start{};
    start.tm_year = parts.tm_year;
    // Days of the month count from 1 while months count from 0; a zero here would mean the last
    // day of the previous December.
    start.tm_mday = 1;
    std::tm next = start;
    next.tm_year += 1;
    const double yearStart = static_cast<double>(timegm(&start));
    const double yearEnd = static_cast<double>(timegm(&next));
    return 1900.0 + parts.tm_year + (secondsSince1970 - yearStart) / (yearEnd - yearStart);
}

std::string datumShiftDefinition(const ellipsoidParams_t &ellipsoid, const helmertShift_t &shift)
{
    // Both conditions are needed: with a zero shift but another ellipsoid, latitude and height
    // still change, so the full pipeline has to run.
    if (shift.isZero() && sameEllipsoid(ellipsoid, Wgs84Ellipsoid))
        return "+proj=noop";
    definitionText_t helmert("+proj=helmert");
    return pipeline(ellipsoid, addShift(helmert, shift));
}

// PROJ applies each parameter as value + rate * (observation year - epoch). With x = 1 m, dx =
// 0.002 m per year, epoch 2010 and observation 2020, the shift in x is 1.02 m. There is no
// shortcut for zero parameters here.
std::string datumShiftDefinition(const ellipsoidParams_t &ellipsoid, const helmertShift_t &shift,
                                 const helmertShift_t &ratesPerYear, double epochYear, double observationYear)
{
    definitionText_t helmert("+proj=helmert");
    addShift(helmert, shift);
    helmert.add("dx", ratesPerYear.tx).add("dy", ratesPerYear.ty).add("dz", ratesPerYear.tz);
    // The rates need the same conversion as the rotations they change, here to arc seconds per
    // year.
    helmert.add("drx", ratesPerYear.rx * RadToArcSec)
        .add("dry", ratesPerYear.ry * RadToArcSec)
        .add("drz", ratesPerYear.rz * RadToArcSec);
    helmert.add("ds", ratesPerYear.scalePpm).add("t_epoch", epochYear);
    return pipeline(ellipsoid, helmert, &observationYear);
}

bool datumShiftDefinition(const datumConfig_t &config, const ellipsoidParams_t &ellipsoid, double date,
                          std::string &definition, std::string &error)
{
    // The type of the object decides, not its type() string, which serves only for the error text
    // at the end.
    if (const auto *standard = dynamic_cast<const standardConfig_t *>(&config)) {
        helmertShift_t shift;
        if (!standardDatumShift(standard->standardName(), shift)) {
            error = "Unknown standard datum name '" + standard->standardName() + "'";
            return false;
        }
        definition = datumShiftDefinition(ellipsoid, shift);
        return true;
    }
    if (const auto *helmert = dynamic_cast<const helmert7Config_t *>(&config)) {
        definition = datumShiftDefinition(ellipsoid, staticParameters(*helmert));
        return true;
    }
    if (const auto *htdp = dynamic_cast<const htdpConfig_t *>(&config)) {
        helmertShift_t rates;
        rates.tx = htdp->htdpTranslationX();
        rates.ty = htdp->htdpTranslationY();
        rates.tz = htdp->htdpTranslationZ();
        rates.rx = htdp->htdpRotationX();
        rates.ry = htdp->htdpRotationY();
        rates.rz = htdp->htdpRotationZ();
        rates.scalePpm = htdp->htdpScaleFactor();
        // With the epoch itself as observation year the elapsed time is zero, so the rates add
        // nothing and the static parameters apply. A date of 0 is a real date, 1970.0.
        const double year = date < 0.0 ? htdp->epoch() : decimalYear(date);
        definition = datumShiftDefinition(ellipsoid, staticParameters(*htdp), rates, htdp->epoch(), year);
        return true;
    }
    error = "Datum type '" + config.type() + "' is not supported";
    return false;
}

bool projectionDefinition(const zoneConfig_t &config, const ellipsoidParams_t &ellipsoid,
                          std::string &definition, std::string &error)
{
    if (const auto *tm = dynamic_cast<const tmConfig_t *>(&config)) {
        // Checked before any text is built, since an unset value would otherwise be written out as
        // an enormous number.
        if (!allSet({{"lat0", tm->originLatitude()},
                     {"lon0", tm->originLongitude()},
                     {"x0", tm->falseEasting()},
                     {"y0", tm->falseNorthing()},
                     {"k", tm->scale()}},
                    error))
            return false;
        definitionText_t text("+proj=tmerc");
        // Origin angles go from radians to degrees: 0.15707963 becomes 9. False easting and
        // northing stay in metres.
        text.add("lat_0", tm->originLatitude() * RadToDeg).add("lon_0", tm->originLongitude() * RadToDeg);
        text.add("k_0", tm->scale()).add("x_0", tm->falseEasting()).add("y_0", tm->falseNorthing());
        definition = text.addEllipsoid(ellipsoid).text();
        return true;
    }
    if (const auto *lcc = dynamic_cast<const lccConfig_t *>(&config)) {
        if (!allSet({{"lat0", lcc->originLatitude()},
                     {"lon0", lcc->originLongitude()},
                     {"x0", lcc->falseEasting()},
                     {"y0", lcc->falseNorthing()},
                     {"lat1", lcc->secantLatitude1()}},
                    error))
            return false;
        definitionText_t text("+proj=lcc");
        text.add("lat_1", lcc->secantLatitude1() * RadToDeg);
        // Two parallels fix the scale by themselves, so lat2 is required and a configured scale is
        // ignored. With one parallel it is the reverse: k is required and lat2 may stay unset. The
        // checks sit in the branches for that reason.
        if (lcc->lccType() == lccConfig_t::TWO_STANDARD_PARALLELS) {
            if (!allSet({{"lat2", lcc->secantLatitude2()}}, error))
                return false;
            text.add("lat_2", lcc->secantLatitude2() * RadToDeg);
        } else {
            if (!allSet({{"k", lcc->scale()}}, error))
                return false;
            text.add("k_0", lcc->scale());
        }
        text.add("lat_0", lcc->originLatitude() * RadToDeg).add("lon_0", lcc->originLongitude() * RadToDeg);
        text.add("x_0", lcc->falseEasting()).add("y_0", lcc->falseNorthing());
        definition = text.addEllipsoid(ellipsoid).text();
        return true;
    }
    if (const auto *om = dynamic_cast<const omConfig_t *>(&config)) {
        if (!allSet({{"lat0", om->originLatitude()},
                     {"lon0", om->originLongitude()},
                     {"x0", om->falseEasting()},
                     {"y0", om->falseNorthing()},
                     {"azimuth", om->azimuth()},
                     {"k", om->scale()}},
                    error))
            return false;
        // Hotine oblique Mercator about the projection centre: the false
        // easting and northing apply at the centre, the azimuth (degrees)
        // is that of the central line.
        definitionText_t text("+proj=omerc");
        // For omerc the longitude of the centre goes under lonc, not lon_0 as in the other
        // projections here.
        text.add("lat_0", om->originLatitude() * RadToDeg).add("lonc", om->originLongitude() * RadToDeg);
        // The azimuth is already in degrees, so it must not get the RadToDeg factor that the
        // origin angles need.
        text.add("alpha", om->azimuth()).add("k_0", om->scale());
        text.add("x_0", om->falseEasting()).add("y_0", om->falseNorthing());
        definition = text.addEllipsoid(ellipsoid).text();
        return true;
    }
    // Takes the same five parameters as the transverse Mercator branch, but for the oblique
    // stereographic projection, whose origin is the point of tangency when k is 1.
    if (const auto *sa = dynamic_cast<const saConfig_t *>(&config)) {
        if (!allSet({{"lat0", sa->originLatitude()},
                     {"lon0", sa->originLongitude()},
                     {"x0", sa->falseEasting()},
                     {"y0", sa->falseNorthing()},
                     {"k", sa->scale()}},
                    error))
            return false;
        definitionText_t text("+proj=sterea");
        text.add("lat_0", sa->originLatitude() * RadToDeg).add("lon_0", sa->originLongitude() * RadToDeg);
        text.add("k_0", sa->scale()).add("x_0", sa->falseEasting()).add("y_0", sa->falseNorthing());
        definition = text.addEllipsoid(ellipsoid).text();
        return true;
    }
    // Reached when none of the casts matched. A newly added zone type needs its own branch above,
    // or configuring it ends here.
    error = "Zone type '" + config.type() + "' is not supported";
    return false;
}

} // namespace projmath
} // namespace zorvgeodesy
