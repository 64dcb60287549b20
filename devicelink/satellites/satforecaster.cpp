/*
 * Predicts which GPS and GLONASS satellites stand above the elevation mask at a given place and
 * time, and how good their geometry is for positioning. Position, time and almanac stores are set
 * first; forecast then propagates each usable almanac to an Earth-fixed position, turns it into a
 * direction from the observer, and feeds the kept directions to the DOP computation. Orbit
 * constants are cached per satellite and rebuilt on demand after a store signals a change. The
 * stores are borrowed, and their destruction is noticed through a signal.
 */
#include "devicelink/satellites/satforecaster.h"

#include "devicelink/helpers/constants.h"
#include "devicelink/helpers/timeutil.h"
#include "devicelink/satellites/almmgr.h"
#include "devicelink/satellites/satgeometry.h"

#include <array>
#include <cmath>
#include <vector>

namespace quelt_common_qt
{

namespace
{

constexpr double GpsMu = 3.986005e14;             // m^3/s^2
constexpr double GlonassMu = 3.9860044e14;        // m^3/s^2
constexpr double EarthRotation = 7.2921151467e-5; // rad/s
constexpr double GlonassEarthRotation = 7.292115e-5;
constexpr int MaxWeeksFromAlmanac = 24;
// Slots 1..24 become ids 65..88, clear of GPS 1..32; computeDops relies on this to tell the two
// apart.
constexpr unsigned GlonassIdOffset = 64;

// Orbit constants of one GPS almanac.
struct gpsOrbit_t {
    bool valid = false;
    double a = 0, n0 = 0, e = 0, e2 = 0, sqrt1e2 = 0;
    double sinW = 0, cosW = 0, sinI = 0, cosI = 0;
    double omegaRate = 0;  // omega dot - earth rotation
    double omegaStart = 0; // omega0 - earth rotation * toa

    void build(const almanacGps_t &alm)
    {
        a = alm.sqrtA * alm.sqrtA;
        n0 = std::sqrt(GpsMu / (a * a * a));
        e = alm.eccentricity;
        e2 = e * e;
        sqrt1e2 = std::sqrt(1.0 - e2);
        sinW = std::sin(alm.argPerigee);
        cosW = std::cos(alm.argPerigee);
        sinI = std::sin(alm.inclination);
        cosI = std::cos(alm.inclination);
        omegaRate = alm.omegaDot - EarthRotation;
        omegaStart = alm.omega0 - EarthRotation * alm.gpsWeekSec;
        valid = true;
    }

    // ECEF position at the given GPS time; false more than 24 weeks away.
    bool propagate(const almanacGps_t &alm, int week, double seconds, double pos[3]) const
    {
        // Full weeks make this span work across week ends: almanac week 2200, second 503808 and
        // forecast week 2201, second 0 give 604800 - 503808 = 100992 s.
        const double tk = double(week - int(alm.gpsWeek)) * 604800.0 + (seconds - double(alm.gpsWeekSec));
        // Written as a negated test so that a NaN is rejected too.
        if (!(std::fabs(tk) <= MaxWeeksFromAlmanac * 604800.0))
            return false;
        const double m = alm.meanAnom + n0 * tk;
        const double sinM = std::sin(m), cosM = std::cos(m);
        // Starts from the series solution of Kepler's equation to second order in e, close enough
        // for the small-step approximation below.
        double ecc = m + e * sinM + e2 * sinM * cosM;
        double sinE = std::sin(ecc), cosE = std::cos(ecc);
        // Three fixed-point steps; each small step rotates sin and cos.
        for (int step = 0; step < 3; ++step) {
            const double next = m + e * sinE;
            const double delta = next - ecc;
            // For a small delta, the cosine is about 1 - delta^2 / 2 and the sine about delta; the
            // angle-sum formulas then update sinE and cosE without new trigonometric calls. The
            // old sinE is still needed for cosE, hence the temporary s.
            const double cosD = 1.0 - delta * delta / 2.0;
            const double sinD = delta;
            const double s = sinE * cosD + cosE * sinD;
            cosE = cosE * cosD - sinE * sinD;
            sinE = s;
            ecc = next;
        }
        const double denominator = 1.0 - e * cosE;
        const double r = a * denominator;
        const double cosNu = (cosE - e) / denominator;
        const double sinNu = sqrt1e2 * sinE / denominator;
        const double x = r * (cosNu * cosW - sinNu * sinW); // r cos(nu + omega)
        const double y = r * (sinNu * cosW + cosNu * sinW); // r sin(nu + omega)
        // Longitude of the node in the rotating frame: omega0 plus its own drift over tk, less the
        // Earth's turn since the start of the almanac week.
        const double node = omegaRate * tk + omegaStart;
        const double sinO = std::sin(node), cosO = std::cos(node);
        pos[0] = x * cosO - y * cosI * sinO;
        pos[1] = x * sinO + y * cosI * cosO;
        pos[2] = y * sinI;
        return true;
    }
};

// Orbit constants of one GLONASS almanac.
struct glonassOrbit_t {
    bool valid = false;
    double cosI = 0, sinI = 0, n = 0;

    void build(const almanacGlonass_t &alm)
    {
        cosI = std::cos(alm.inclination);
        sinI = std::sin(alm.inclination);
        n = 2.0 * M_PI / alm.period;
        valid = true;
    }

    // ECEF position with the secular J2 terms; false when Kepler's equation
    // does not converge.
    bool propagate(const almanacGlonass_t &alm, int day, double secondsOfDay, double pos[3]) const
    {
        // Seconds since the node passage on the almanac's day. The signed cast matters for an
        // earlier forecast day: day 99 against almanac day 100 gives -1 day, where unsigned
        // arithmetic would wrap.
        const double dt =
            secondsOfDay + double(day - (long long)alm.dayNumber) * SECONDS_PER_DAY - alm.tLambda;
        const double a = std::cbrt(GlonassMu / (n * n));
        // The factor pi / 180 / 86400 turns the 5 and 10 degrees per day of the next two lines
        // into rad/s.
        const double f = std::pow(6378136.0 / a, 3.5) * M_PI / 180.0 / 86400.0;
        const double w = alm.argPerigee + 5.0 * f * (5.0 * cosI * cosI - 1.0) * dt;
        const double lambda = alm.lambda + (-10.0 * f * cosI - GlonassEarthRotation) * dt;
        const double ecc = alm.eccentricity;

        // Eccentric anomaly for a true anomaly equal to w; by symmetry, it gives the time from the
        // node to perigee.
        const double e0 = 2.0 * std::atan(std::sqrt((1.0 - ecc) / (1.0 + ecc)) * std::tan(w / 2.0));
        double tPerigee = (e0 - ecc * std::sin(e0)) / n;
        // The arctangent gives a negative e0 for w between pi and 2 pi, so a period is added: with
        // zero eccentricity and w = 3 pi / 2, minus a quarter period becomes three quarters.
        if (w > M_PI)
            tPerigee += alm.period;
        const double m = n * (dt - tPerigee);
        double e = m;
        // A NaN also fails this test and skips the loop; addSatellite then drops the position that
        // results.
        if (std::fabs(m) > 1e-8) {
            int iterations = 0;
            for (;;) {
                const double next = m + ecc * std::sin(e);
                const bool done = std::fabs(next - e) <= 1e-8;
                e = next;
                if (done)
                    break;
                if (++iterations > 1000)
                    return false;
            }
        }
        const double x = a * (std::cos(e) - ecc);
        const double y = a * std::sqrt(1.0 - ecc * ecc) * std::sin(e);
        const double sinL = std::sin(lambda), cosL = std::cos(lambda);
        const double sinW = std::sin(w), cosW = std::cos(w);
        pos[0] = x * (cosL * cosW - sinL * sinW * cosI) - y * (cosL * sinW + sinL * cosW * cosI);
        pos[1] = x * (sinL * cosW + cosL * sinW * cosI) + y * (cosL * cosW * cosI - sinL * sinW);
        pos[2] = x * sinW * sinI + y * cosW * sinI;
        return true;
    }
};

struct lineOfSight_t {
    unsigned id;
    double neu[3];
};

} // namespace

struct satForecaster_t::private_t {
    double latitude = 0, longitude = 0, height = 0;
    bool positionValid = false;
    double observer[3] = {0, 0, 0};
    double rot[3][3] = {};

    double time = 0;
    bool timeValid = false;
    int gpsWeek = 0;
    double gpsSeconds = 0;
    int glonassDay = 0;
    double glonassSeconds = 0;

    double mask = 0;

    almMgrGps_t *gps = nullptr;
    std::array<gpsOrbit_t, 32> gpsOrbits;
    almMgrGlonass_t *glonass = nullptr;
    std::array<glonassOrbit_t, 24> glonassOrbits;

    std::vector<lineOfSight_t> lines;
};

satForecaster_t::satForecaster_t(QObject *parent) : QObject(parent), d(new private_t) {}

satForecaster_t::~satForecaster_t() = default;

void satForecaster_t::setPosition(double latitude, double longitude, double height)
{
    d->latitude = latitude;
    d->longitude = longitude;
    d->height = height;
    d->positionValid = true;
    geo2ecef(latitude, longitude, height, d->observer, d->rot);
}

bool satForecaster_t::positionValid() const
{
    return d->positionValid;
}

double satForecaster_t::latitude() const
{
    return d->latitude;
}

double satForecaster_t::longitude() const
{
    return d->longitude;
}

double satForecaster_t::height() const
{
    return d->height;
}

void satForecaster_t::setForecastTime(double unixSeconds)
{
    d->time = unixSeconds;
    // A time without a calendar date counts as no time at all.
    d->timeValid = hasFourDigitYear(unixSeconds);
    // The week and day numbers of an earlier time stay behind here; checkInputs keeps them out of
    // use through timeValid.
    if (!d->timeValid)
        return;
    unixToGpsTime(unixSeconds, d->gpsWeek, d->gpsSeconds);
    int fourYearInterval = 0;
    unixToGlonassTime(unixSeconds, fourYearInterval, d->glonassDay, d->glonassSeconds);
}

bool satForecaster_t::forecastTimeValid() const
{
    return d->timeValid;
}

double satForecaster_t::forecastTime() const
{
    return d->time;
}

// The value is compared with the result of asin, so it must be in radians; satForecastConfig_t
// carries its mask in degrees.
void satForecaster_t::setElevationMask(double radians)
{
    d->mask = radians;
}

double satForecaster_t::elevationMask() const
{
    return d->mask;
}

void satForecaster_t::setAlmMgrGps(almMgrGps_t *store)
{
    // Dropping the old connections keeps the former store from clearing this cache or, when
    // destroyed, from resetting the new pointer. Setting the same store again also ends with one
    // set of connections.
    if (d->gps)
        disconnect(d->gps, nullptr, this, nullptr);
    clearGpsCache();
    d->gps = store;
    if (!store)
        return;
    connect(store, &QObject::destroyed, this, &satForecaster_t::noticeAlmMgrGpsDestroyed);
    connect(store, &almMgrGps_t::cleared, this, qOverload<>(&satForecaster_t::clearGpsCache));
    connect(store, &almMgrGps_t::almanacUpdated, this,
            qOverload<const almanacGps_t &>(&satForecaster_t::clearGpsCache));
}

almMgrGps_t *satForecaster_t::almMgrGps() const
{
    return d->gps;
}

void satForecaster_t::setAlmMgrGlonass(almMgrGlonass_t *store)
{
    if (d->glonass)
        disconnect(d->glonass, nullptr, this, nullptr);
    clearGlonassCache();
    d->glonass = store;
    if (!store)
        return;
    connect(store, &QObject::destroyed, this, &satForecaster_t::noticeAlmMgrGlonassDestroyed);
    connect(store, &almMgrGlonass_t::cleared, this, qOverload<>(&satForecaster_t::clearGlonassCache));
    connect(store, &almMgrGlonass_t::almanacUpdated, this,
            qOverload<const almanacGlonass_t &>(&satForecaster_t::clearGlonassCache));
}

almMgrGlonass_t *satForecaster_t::almMgrGlonass() const
{
    return d->glonass;
}

void satForecaster_t::clearGpsCache()
{
    for (gpsOrbit_t &orbit : d->gpsOrbits)
        orbit.valid = false;
}

void satForecaster_t::clearGpsCache(const almanacGps_t &alm)
{
    if (alm.prn >= 1 && alm.prn <= 32)
        d->gpsOrbits[alm.prn - 1].valid = false;
}

void satForecaster_t::clearGlonassCache()
{
    for (glonassOrbit_t &orbit : d->glonassOrbits)
        orbit.valid = false;
}

void satForecaster_t::clearGlonassCache(const almanacGlonass_t &alm)
{
    if (alm.slot >= 1 && alm.slot <= 24)
        d->glonassOrbits[alm.slot - 1].valid = false;
}

void satForecaster_t::noticeAlmMgrGpsDestroyed()
{
    // The store is going away, so forecast must stop reading it; GPS satellites are then left out
    // until a new store is set.
    d->gps = nullptr;
    clearGpsCache();
}

void satForecaster_t::noticeAlmMgrGlonassDestroyed()
{
    d->glonass = nullptr;
    clearGlonassCache();
}

int satForecaster_t::checkInputs() const
{
    if (!d->positionValid)
        return 1;
    // A negative week means a time before the GPS epoch.
    if (!d->timeValid || d->gpsWeek < 0)
        return 2;
    return 0;
}

void satForecaster_t::forecast(satForecastOutput_t &out)
{
    // Emptied on every call, so that with bad inputs computeDops finds no lines and reports status
    // 3.
    d->lines.clear();
    out.satellites.clear();
    out.status = unsigned(checkInputs());
    if (out.status == 0) {
        if (d->gps)
            forecastGps(out);
        if (d->glonass)
            forecastGlonass(out);
    }
    computeDops(out);
}

void satForecaster_t::addSatellite(unsigned id, const double position[3], satForecastOutput_t &out)
{
    double los[3], neu[3];
    vectdiff(position, d->observer, los);
    // With unit length, the up component is the sine of the elevation.
    vectunit(los, los);
    ecef2neu(los, d->rot, neu);
    const double elevation = std::asin(neu[2]);
    // Also leaves out a satellite whose corrupt almanac gives no number.
    if (!(elevation >= d->mask))
        return;
    // Clockwise from north: due west gives -pi / 2, which becomes 3 pi / 2.
    double azimuth = std::atan2(neu[1], neu[0]);
    if (azimuth < 0)
        azimuth += 2 * M_PI;
    out.satellites.append({id, elevation, azimuth});
    d->lines.push_back({id, {neu[0], neu[1], neu[2]}});
}

void satForecaster_t::forecastGps(satForecastOutput_t &out)
{
    for (unsigned prn = 1; prn <= 32; ++prn) {
        const almanacGps_t *alm = d->gps->almanac(prn);
        if (!alm || alm->health != 0)
            continue;
        gpsOrbit_t &orbit = d->gpsOrbits[prn - 1];
        // Built on first use after a change, then shared by forecasts for different times.
        if (!orbit.valid)
            orbit.build(*alm);
        double position[3];
        if (orbit.propagate(*alm, d->gpsWeek, d->gpsSeconds, position))
            addSatellite(prn, position, out);
    }
}

void satForecaster_t::forecastGlonass(satForecastOutput_t &out)
{
    for (unsigned slot = 1; slot <= 24; ++slot) {
        const almanacGlonass_t *alm = d->glonass->almanac(slot);
        if (!alm || !alm->available)
            continue;
        glonassOrbit_t &orbit = d->glonassOrbits[slot - 1];
        if (!orbit.valid)
            orbit.build(*alm);
        double position[3];
        if (orbit.propagate(*alm, d->glonassDay, d->glonassSeconds, position))
            addSatellite(slot + GlonassIdOffset, position, out);
    }
}

void satForecaster_t::computeDops(satForecastOutput_t &out)
{
    // Five is the largest number of unknowns, three coordinates and two clocks; the same minimum
    // applies when only one constellation is present and four unknowns remain. The DOP fields are
    // not touched on this return, so they count only when dopStatus is 0.
    if (d->lines.size() < 5) {
        out.dopStatus = 3;
        return;
    }
    // One receiver clock term per constellation that has satellites: the
    // column of a constellation without any would make the matrix singular.
    bool hasGps = false, hasGlonass = false;
    for (const lineOfSight_t &l : d->lines)
        (l.id > GlonassIdOffset ? hasGlonass : hasGps) = true;
    const int clocks = int(hasGps) + int(hasGlonass);
    const int n = 3 + clocks;

    // Normal matrix HtH, rows of H being (north, east, up, clock terms).
    double normal[5 * 5] = {};
    for (const lineOfSight_t &l : d->lines) {
        double row[5] = {l.neu[0], l.neu[1], l.neu[2], 0.0, 0.0};
        const bool glonass = l.id > GlonassIdOffset;
        // GLONASS uses column 4 only next to GPS; alone, it takes column 3, so that no column
        // stays zero.
        row[(glonass && hasGps) ? 4 : 3] = 1.0;
        // Packed with stride n rather than 5, the layout that the inversion and q also use: with n
        // = 4, row 1 starts at element 4.
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j)
                normal[i * n + j] += row[i] * row[j];
    }
    if (!invertPosDefiniteSymmetric(normal, n)) {
        out.dopStatus = 4;
        return;
    }
    // After the inversion in place, the diagonal holds the variance of each unknown per unit of
    // range variance.
    auto q = [&](int i) { return normal[i * n + i]; };
    double clockVariance = 0;
    for (int c = 3; c < n; ++c)
        clockVariance += q(c);
    // For example, 0.5, 0.5 and 2.25 on the diagonal give HDOP 1, VDOP 1.5 and PDOP sqrt(3.25),
    // about 1.80; GDOP adds the clock variances under the root.
    out.hdop = std::sqrt(q(0) + q(1));
    out.vdop = std::sqrt(q(2));
    out.pdop = std::sqrt(q(0) + q(1) + q(2));
    out.tdop = std::sqrt(clockVariance);
    out.gdop = std::sqrt(q(0) + q(1) + q(2) + clockVariance);
    out.dopStatus = 0;
}

} // namespace quelt_common_qt
