/*
 * Tests satForecaster_t end to end against a second computation kept in the same place. An almanac
 * goes through gpsPosition to earth-fixed coordinates, through lookAt to elevation and azimuth,
 * and as a list of refSat_t through leastSquaresDops to the DOP values that expectDopsMatch
 * compares. Some tests take the whole chain from the almanac; others feed the forecaster's own
 * directions back through asRef, which checks only the DOP arithmetic. The tests fill an almanac
 * store, hand its address to the forecaster, set position and time, and then call forecast. Angles
 * are in radians and lengths in metres unless a name ends in Deg.
 */
#include "devicelink/helpers/timeutil.h"
#include "devicelink/satellites/almmgr.h"
#include "devicelink/satellites/satforecaster.h"
#include "devicelink/satellites/yuma.h"
#include "testsupport/testdata.h"

#include <QFile>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <vector>

using namespace quelt_common_qt;

namespace
{

constexpr double Rad = M_PI / 180.0;

// ---- An independent reference: textbook orbit, local frame and least squares.

struct refSat_t {
    // GPS satellites use their PRN and GLONASS satellites their slot plus 64, so slot 21 is 85.
    // leastSquaresDops tells the constellations apart by id > 64 alone.
    unsigned id;
    // Azimuth counts from north through east and lies in 0 to 2 pi, as lookAt returns it.
    double elevation, azimuth;
};

// ok stays false when the equations cannot be solved, and the zeros then carry no meaning;
// expectDopsMatch checks ok before it reads them.
struct refDops_t {
    bool ok = false;
    double pdop = 0, hdop = 0, vdop = 0, tdop = 0, gdop = 0;
};

// GPS almanac position with Kepler's equation solved to convergence.
void gpsPosition(const almanacGps_t &alm, int week, double sow, double pos[3])
{
    const double mu = 3.986005e14, earthRate = 7.2921151467e-5;
    const double a = alm.sqrtA * alm.sqrtA;
    // Signed seconds from the almanac's reference time, so times before it work too. For week
    // 2301, second 174034.5 and an almanac of week 2300, second 0, this is 604800 + 174034.5 =
    // 778834.5.
    const double tk = (week - alm.gpsWeek) * 604800.0 + sow - alm.gpsWeekSec;
    const double m = alm.meanAnom + std::sqrt(mu / (a * a * a)) * tk;
    double e = m;
    // Each pass shrinks the error by about the factor of the eccentricity. With the synthetic
    // values of 0.005 to 0.008 a hundred passes go far beyond double precision, so no stop test is
    // needed.
    for (int i = 0; i < 100; ++i)
        e = m + alm.eccentricity * std::sin(e);
    // atan2 keeps the quadrant of the true anomaly, which a plain arctangent of the quotient would
    // lose on half of the orbit.
    const double nu = std::atan2(std::sqrt(1 - alm.eccentricity * alm.eccentricity) * std::sin(e),
                                 std::cos(e) - alm.eccentricity);
    const double u = nu + alm.argPerigee;
    const double r = a * (1 - alm.eccentricity * std::cos(e));
    // omega0 refers to the start of the week, not to the almanac's reference second. The earth's
    // turn up to that second therefore has to be taken off separately from the turn during tk.
    const double node = alm.omega0 + (alm.omegaDot - earthRate) * tk - earthRate * alm.gpsWeekSec;
    const double xp = r * std::cos(u), yp = r * std::sin(u);
    // Rotates the position in the orbital plane by the inclination and then by the node, which
    // already contains the earth's rotation, so the result is earth-fixed and can be used with
    // lookAt directly.
    pos[0] = xp * std::cos(node) - yp * std::cos(alm.inclination) * std::sin(node);
    pos[1] = xp * std::sin(node) + yp * std::cos(alm.inclination) * std::cos(node);
    pos[2] = yp * std::sin(alm.inclination);
}

// Forms the vector from observer to satellite and projects it on the local east, north and up
// axes. The observer is on the ellipsoid, with lat and lon in radians and h in metres; sat must be
// earth-fixed.
refSat_t lookAt(unsigned id, const double sat[3], double lat, double lon, double h)
{
    const double a = 6378137.0, e2 = 0.006694379990141317;
    // Radius of curvature across the meridian. It grows with latitude, and the z coordinate below
    // needs it reduced by 1 - e2 because the ellipsoid is flattened.
    const double n = a / std::sqrt(1 - e2 * std::sin(lat) * std::sin(lat));
    const double obs[3] = {(n + h) * std::cos(lat) * std::cos(lon), (n + h) * std::cos(lat) * std::sin(lon),
                           (n * (1 - e2) + h) * std::sin(lat)};
    const double d[3] = {sat[0] - obs[0], sat[1] - obs[1], sat[2] - obs[2]};
    const double len = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    const double east = -std::sin(lon) * d[0] + std::cos(lon) * d[1];
    const double north =
        -std::sin(lat) * std::cos(lon) * d[0] - std::sin(lat) * std::sin(lon) * d[1] + std::cos(lat) * d[2];
    const double up =
        std::cos(lat) * std::cos(lon) * d[0] + std::cos(lat) * std::sin(lon) * d[1] + std::sin(lat) * d[2];
    double az = std::atan2(east, north);
    // atan2 gives -pi to pi, while the tests compare azimuths by plain difference. Due west comes
    // out as -pi/2 and becomes 3 pi/2.
    if (az < 0)
        az += 2 * M_PI;
    return {id, std::asin(up / len), az};
}

// Least squares of the satellites' unit vectors with one clock unknown per
// constellation present; the covariance by Gauss-Jordan elimination.
refDops_t leastSquaresDops(const std::vector<refSat_t> &sats)
{
    // The first loop only collects which constellations occur; columns are given out afterwards. A
    // map sorts false before true, so GPS gets column 3 and GLONASS 4 when both are present, and a
    // single constellation gets column 3 with no empty column that would make the matrix singular.
    std::map<bool, int> clockColumn; // glonass? -> column
    for (const refSat_t &s : sats)
        clockColumn.emplace(s.id > 64, 0);
    int next = 3;
    for (auto &c : clockColumn)
        c.second = next++;
    const int n = next;
    // Left half for the normal matrix, right half for the identity, which the elimination turns
    // into the inverse.
    std::vector<std::vector<double>> a(n, std::vector<double>(2 * n, 0.0));
    for (const refSat_t &s : sats) {
        std::vector<double> row(n, 0.0);
        // Direction cosines in the order north, east, up. The sums for hdop and vdop below rely on
        // this order.
        row[0] = std::cos(s.elevation) * std::cos(s.azimuth);
        row[1] = std::cos(s.elevation) * std::sin(s.azimuth);
        row[2] = std::sin(s.elevation);
        row[clockColumn[s.id > 64]] = 1.0;
        // Adds this satellite's share of the normal matrix at once, so the design matrix is never
        // stored.
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j)
                a[i][j] += row[i] * row[j];
    }
    for (int i = 0; i < n; ++i)
        a[i][n + i] = 1.0;
    for (int col = 0; col < n; ++col) {
        // Takes the largest remaining entry of the column as pivot, which limits rounding errors
        // and avoids dividing by a zero that a row swap can cure.
        int pivot = col;
        for (int r = col + 1; r < n; ++r)
            if (std::fabs(a[r][col]) > std::fabs(a[pivot][col]))
                pivot = r;
        // No usable pivot means too few satellites or directions that do not fix all unknowns. The
        // empty result has ok == false.
        if (std::fabs(a[pivot][col]) < 1e-12)
            return {};
        std::swap(a[col], a[pivot]);
        const double p = a[col][col];
        for (double &v : a[col])
            v /= p;
        // Clears the column in the rows above the pivot as well as below, so no back substitution
        // is needed and the right half ends up as the inverse.
        for (int r = 0; r < n; ++r) {
            if (r == col)
                continue;
            const double f = a[r][col];
            for (int j = 0; j < 2 * n; ++j)
                a[r][j] -= f * a[col][j];
        }
    }
    // Only the diagonal of the inverse matters here: the variances of north, east, up and the
    // clocks.
    auto q = [&](int i) { return a[i][n + i]; };
    // With two constellations both clock variances are added, so tdop and gdop cover both clocks.
    double clock = 0;
    for (int c = 3; c < n; ++c)
        clock += q(c);
    refDops_t dops;
    dops.ok = true;
    dops.hdop = std::sqrt(q(0) + q(1));
    dops.vdop = std::sqrt(q(2));
    dops.pdop = std::sqrt(q(0) + q(1) + q(2));
    dops.tdop = std::sqrt(clock);
    dops.gdop = std::sqrt(q(0) + q(1) + q(2) + clock);
    return dops;
}

// A failed ASSERT leaves only this helper, and the calling test goes on. The status is asserted
// before the values because the forecaster writes DOPs only on success.
void expectDopsMatch(const satForecastOutput_t &out, const refDops_t &ref)
{
    ASSERT_TRUE(ref.ok);
    ASSERT_EQ(out.dopStatus, 0);
    EXPECT_NEAR(out.pdop, ref.pdop, 1e-6);
    EXPECT_NEAR(out.hdop, ref.hdop, 1e-6);
    EXPECT_NEAR(out.vdop, ref.vdop, 1e-6);
    EXPECT_NEAR(out.tdop, ref.tdop, 1e-6);
    EXPECT_NEAR(out.gdop, ref.gdop, 1e-6);
}

// Copies the forecaster's own directions, so a test that builds its reference from them says
// nothing about whether the orbits are right.
std::vector<refSat_t> asRef(const satForecastOutput_t &out)
{
    std::vector<refSat_t> sats;
    for (const satForecastSat_t &s : out.satellites)
        sats.push_back({s.id, s.elevation, s.azimuth});
    return sats;
}

// A synthetic GPS constellation: 6 planes of 4 satellites.
almanacGps_t syntheticGps(unsigned prn)
{
    // Works for PRN 1 to 24, giving plane 0 to 5 and slot 0 to 3. PRN 6 is plane 1, slot 1: node
    // at 60 degrees, eccentricity 0.006, mean anomaly 90 + 15 - 180 = -75 degrees.
    const unsigned plane = (prn - 1) / 4, slot = (prn - 1) % 4;
    almanacGps_t alm;
    alm.prn = quint8(prn);
    alm.gpsWeek = 2300;
    alm.gpsWeekSec = 0;
    alm.sqrtA = 5153.6;
    alm.eccentricity = 0.005 + 0.001 * slot;
    alm.inclination = 55 * Rad;
    alm.omegaDot = -8e-9;
    alm.omega0 = plane * 60 * Rad;
    alm.argPerigee = 0.3 * plane;
    // The 15 degrees per plane stagger neighbouring planes. Taking off pi keeps the result between
    // -180 and 165 degrees.
    alm.meanAnom = (slot * 90 + plane * 15) * Rad - M_PI;
    return alm;
}

almanacGlonass_t syntheticGlonass(unsigned slot, unsigned day)
{
    almanacGlonass_t alm;
    alm.slot = quint8(slot);
    alm.available = true;
    alm.fourYearPeriod = 8;
    alm.dayNumber = day;
    // slot % 3 puts the satellites into three groups 120 degrees apart, and the small term per
    // slot keeps orbits within a group from coinciding.
    alm.lambda = (slot % 3) * 120 * Rad - M_PI + slot * 0.1;
    alm.inclination = 64.8 * Rad;
    alm.eccentricity = 0.001;
    alm.argPerigee = slot * 0.4;
    // Seconds into the almanac's day. The largest, 24000 for slot 24, is still inside that day.
    alm.tLambda = 1000.0 * slot;
    alm.period = 40544.0;
    return alm;
}

} // namespace

// Walks through the status codes in the order in which inputs are supplied. With position and time
// both missing, the position is reported first (1); the missing time (2) shows only once a
// position is set.
TEST(SatForecaster, InputStatus)
{
    satForecaster_t forecaster;
    almMgrGps_t gps;
    for (unsigned prn = 1; prn <= 24; ++prn)
        gps.update(syntheticGps(prn));
    forecaster.setAlmMgrGps(&gps);

    satForecastOutput_t out;
    // A marker value that must survive the failed forecast.
    out.pdop = 7.0;
    forecaster.forecast(out);
    EXPECT_EQ(out.status, 1u);
    EXPECT_TRUE(out.satellites.isEmpty());
    EXPECT_EQ(out.dopStatus, 3);
    EXPECT_EQ(out.pdop, 7.0) << "DOPs are written only on success";

    forecaster.setPosition(0.5, 0.2, 0);
    forecaster.forecast(out);
    EXPECT_EQ(out.status, 2u);

    forecaster.setForecastTime(gpsTimeToUnix(2300, 3600));
    forecaster.forecast(out);
    EXPECT_EQ(out.status, 0u);
}

// A time that cannot be expressed as a date up to the end of year 9999 must be refused, and the
// forecast then reports status 2.
TEST(SatForecaster, TimeWithoutCalendarDateCountsAsNoTime)
{
    satForecaster_t forecaster;
    forecaster.setPosition(0.5, 0.2, 0);
    for (double t : {std::nan(""), HUGE_VAL, -HUGE_VAL, 1e300, -1e300, 253402300800.0}) {
        // Sets a good time first, so the test also shows that a refused value clears the earlier
        // time instead of leaving it in force.
        forecaster.setForecastTime(gpsTimeToUnix(2300, 3600));
        forecaster.setForecastTime(t);
        EXPECT_FALSE(forecaster.forecastTimeValid()) << t;
        satForecastOutput_t out;
        forecaster.forecast(out);
        EXPECT_EQ(out.status, 2u) << t;
    }
    forecaster.setForecastTime(253402300799.0); // the last second of year 9999
    EXPECT_TRUE(forecaster.forecastTimeValid());
}

TEST(SatForecaster, SatelliteCountsDecideDopStatus)
{
    // With the mask below the horizon every stored satellite is counted.
    const struct {
        // Four directions match the four unknowns in number, yet the forecaster is expected to
        // give status 3 there and to compute DOPs only from five satellites on.
        unsigned gpsSatellites;
        int dopStatus;
    } cases[] = {{4, 3}, {5, 0}, {6, 0}, {24, 0}};
    for (const auto &c : cases) {
        almMgrGps_t gps;
        // Spreads the chosen PRNs over the whole constellation: five satellites give 4, 9, 14, 19
        // and 24. The multiplication has to come first, since c.gpsSatellites may exceed prn and
        // the integer quotient would be 0.
        for (unsigned prn = 1; prn <= c.gpsSatellites; ++prn)
            gps.update(syntheticGps(prn * 24 / c.gpsSatellites));
        satForecaster_t forecaster;
        forecaster.setAlmMgrGps(&gps);
        forecaster.setPosition(40 * Rad, -100 * Rad, 1000);
        forecaster.setForecastTime(gpsTimeToUnix(2300, 7200));
        forecaster.setElevationMask(-M_PI / 2);
        satForecastOutput_t out;
        forecaster.forecast(out);
        EXPECT_EQ(unsigned(out.satellites.size()), c.gpsSatellites);
        // GPS alone is enough: no clock term for the absent GLONASS.
        EXPECT_EQ(out.dopStatus, c.dopStatus) << c.gpsSatellites << " satellites";
        if (out.dopStatus == 0)
            expectDopsMatch(out, leastSquaresDops(asRef(out)));
    }
}

TEST(SatForecaster, SyntheticSkyAgreesWithIndependentOrbits)
{
    almMgrGps_t gps;
    for (unsigned prn = 1; prn <= 24; ++prn)
        gps.update(syntheticGps(prn));
    const double lat = -37 * Rad, lon = 175 * Rad, h = 50, mask = 5 * Rad;
    const int week = 2301;
    const double sow = 86400 * 2 + 1234.5;

    satForecaster_t forecaster;
    forecaster.setAlmMgrGps(&gps);
    forecaster.setPosition(lat, lon, h);
    forecaster.setElevationMask(mask);
    // The conversion is given whole seconds, so the fraction of 174034.5 is cut off and added back
    // afterwards. The almanac is more than a week old at this time, which exercises the week
    // difference.
    forecaster.setForecastTime(gpsTimeToUnix(week, unsigned(sow)) + 0.5);
    satForecastOutput_t out;
    forecaster.forecast(out);

    std::vector<refSat_t> visible;
    for (unsigned prn = 1; prn <= 24; ++prn) {
        double pos[3];
        gpsPosition(syntheticGps(prn), week, sow, pos);
        const refSat_t s = lookAt(prn, pos, lat, lon, h);
        // Within 1e-6 rad of the mask, rounding could put the satellite on different sides in the
        // two computations, and the lists would differ for no real reason.
        ASSERT_GT(std::fabs(s.elevation - mask), 1e-6) << "satellite too close to the mask for the test";
        // A satellite exactly on the mask counts as visible.
        if (s.elevation >= mask)
            visible.push_back(s);
    }
    // Asserted before the loop, which indexes both lists together. The reference is filled by
    // rising PRN, so the forecaster's order is checked as well.
    ASSERT_EQ(out.satellites.size(), int(visible.size()));
    for (std::size_t i = 0; i < visible.size(); ++i) {
        EXPECT_EQ(out.satellites[int(i)].id, visible[i].id);
        EXPECT_NEAR(out.satellites[int(i)].elevation, visible[i].elevation, 1e-8);
        EXPECT_NEAR(out.satellites[int(i)].azimuth, visible[i].azimuth, 1e-8);
    }
    expectDopsMatch(out, leastSquaresDops(visible));
}

TEST(SatForecaster, RealAlmanacAgreesWithIndependentComputation)
{
    QUELT_REQUIRE_SHARED_FILE(path, "almanac/test_input_yuma377.txt");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    QTextStream in(&file);
    yumaAlmanacReader_t reader;
    // The file carries only week 377. The reference time lets the reader settle on 377 + 1024 =
    // 1401, the week used below.
    reader.setReferenceTime(1163548800.0); // November 2006
    almMgrGps_t gps;
    // Has to be connected before readAll, which announces the records while it reads.
    QObject::connect(&reader, &yumaAlmanacReader_t::foundAlmanac, &gps, &almMgrGps_t::update);
    reader.readAll(in);
    ASSERT_EQ(gps.num(), 30u);

    const struct {
        // Offsets from the almanac's reference second 319488. Even the extremes, 247488 for -20 h
        // and 429288 for 30.5 h, stay inside week 1401.
        double latDeg, lonDeg, height, maskDeg, hoursAfterToa;
    } places[] = {
        {48.1, 11.6, 520, 10, 2.0},
        {-33.9, 151.2, 40, 5, 30.5},
        {64.1, -21.9, 10, 15, -20.0},
    };
    for (const auto &p : places) {
        SCOPED_TRACE(testing::Message() << p.latDeg << "," << p.lonDeg << " +" << p.hoursAfterToa << " h");
        const int week = 1401;
        const double sow = 319488 + p.hoursAfterToa * 3600;
        satForecaster_t forecaster;
        forecaster.setAlmMgrGps(&gps);
        forecaster.setPosition(p.latDeg * Rad, p.lonDeg * Rad, p.height);
        forecaster.setElevationMask(p.maskDeg * Rad);
        forecaster.setForecastTime(gpsTimeToUnix(week, 0) + sow);
        satForecastOutput_t out;
        forecaster.forecast(out);

        std::vector<refSat_t> visible;
        for (unsigned prn = 1; prn <= 32; ++prn) {
            const almanacGps_t *alm = gps.almanac(prn);
            // Absent and unhealthy satellites are left out of the reference, so the comparison of
            // ids requires the forecaster to leave them out too.
            if (!alm || alm->health != 0)
                continue;
            double pos[3];
            gpsPosition(*alm, week, sow, pos);
            const refSat_t s = lookAt(prn, pos, p.latDeg * Rad, p.lonDeg * Rad, p.height);
            ASSERT_GT(std::fabs(s.elevation - p.maskDeg * Rad), 1e-6) << "PRN " << prn << " sits on the mask";
            if (s.elevation >= p.maskDeg * Rad)
                visible.push_back(s);
        }
        // With fewer than five the forecaster would report no DOPs, and the comparison below could
        // not work.
        ASSERT_GE(visible.size(), 5u);
        ASSERT_EQ(out.satellites.size(), int(visible.size()));
        for (std::size_t i = 0; i < visible.size(); ++i)
            EXPECT_EQ(out.satellites[int(i)].id, visible[i].id);
        expectDopsMatch(out, leastSquaresDops(visible));
    }
}

TEST(SatForecaster, MixedConstellationsUseTwoClockTerms)
{
    almMgrGps_t gps;
    // PRNs 1, 5, 9, 13, 17 and 21, one from each plane; the GLONASS loop adds slots 1, 6, 11, 16
    // and 21.
    for (unsigned prn = 1; prn <= 24; prn += 4)
        gps.update(syntheticGps(prn));
    almMgrGlonass_t glonass;
    for (unsigned slot = 1; slot <= 24; slot += 5)
        glonass.update(syntheticGlonass(slot, 200));
    satForecaster_t forecaster;
    forecaster.setAlmMgrGps(&gps);
    forecaster.setAlmMgrGlonass(&glonass);
    forecaster.setPosition(55 * Rad, 37 * Rad, 150);
    forecaster.setElevationMask(-M_PI / 2);
    // Falls on the day the GLONASS almanacs are dated, 5000 seconds after its start.
    forecaster.setForecastTime(glonassDateToUnix(8, 200) + 5000.0);
    satForecastOutput_t out;
    forecaster.forecast(out);
    ASSERT_EQ(out.satellites.size(), 6 + 5);
    // GPS satellites come first in the output, followed by GLONASS with 64 added to the slot.
    EXPECT_EQ(out.satellites.front().id, 1u);
    EXPECT_EQ(out.satellites.back().id, 21u + 64u);
    expectDopsMatch(out, leastSquaresDops(asRef(out)));
    EXPECT_GT(out.tdop, 0.0);
}

TEST(SatForecaster, GlonassAlmanacOfALaterDayGoesBackInTime)
{
    // The same orbit stated one day later with the node time a day earlier
    // must give the same sky: the day difference is signed, not wrapped.
    const double t = glonassDateToUnix(8, 300) + 40000.0;
    satForecastOutput_t results[2];
    for (int shifted = 0; shifted < 2; ++shifted) {
        almMgrGlonass_t glonass;
        for (unsigned slot = 1; slot <= 24; ++slot) {
            almanacGlonass_t alm = syntheticGlonass(slot, 300);
            // In the second run slot 1 has day 301 and node time 1000 - 86400 = -85400 s, the same
            // instant as day 300 at 1000 s.
            alm.dayNumber += unsigned(shifted);
            alm.tLambda -= shifted * 86400.0;
            glonass.update(alm);
        }
        satForecaster_t forecaster;
        forecaster.setAlmMgrGlonass(&glonass);
        forecaster.setPosition(10 * Rad, 20 * Rad, 0);
        forecaster.setForecastTime(t);
        forecaster.forecast(results[shifted]);
    }
    // Two empty skies would agree as well, so there must be something to compare.
    ASSERT_GT(results[0].satellites.size(), 0);
    ASSERT_EQ(results[0].satellites.size(), results[1].satellites.size());
    for (int i = 0; i < results[0].satellites.size(); ++i) {
        EXPECT_EQ(results[0].satellites[i].id, results[1].satellites[i].id);
        EXPECT_NEAR(results[0].satellites[i].elevation, results[1].satellites[i].elevation, 1e-9);
        EXPECT_NEAR(results[0].satellites[i].azimuth, results[1].satellites[i].azimuth, 1e-9);
    }
}

TEST(SatForecaster, FollowsStoreChangesAndLoss)
{
    // Held by pointer so that the store can be destroyed while the forecaster still refers to it.
    auto gps = std::make_unique<almMgrGps_t>();
    for (unsigned prn = 1; prn <= 24; ++prn)
        gps->update(syntheticGps(prn));
    satForecaster_t forecaster;
    forecaster.setAlmMgrGps(gps.get());
    forecaster.setPosition(0.7, 0.1, 0);
    forecaster.setElevationMask(-M_PI / 2);
    forecaster.setForecastTime(gpsTimeToUnix(2300, 600));
    satForecastOutput_t before;
    forecaster.forecast(before);

    // A newer almanac with another orbit size must not use the cached orbit.
    almanacGps_t changed = syntheticGps(1);
    // One second later is enough to make this record newer than the one stored.
    changed.gpsWeekSec = 1;
    // The semi-major axis is the square of this: about 42250 km instead of 26560 km, a change that
    // shows clearly in the elevation.
    changed.sqrtA = 6500.0;
    gps->update(changed);
    satForecastOutput_t after;
    forecaster.forecast(after);
    double pos[3];
    gpsPosition(changed, 2300, 600, pos);
    const refSat_t expected = lookAt(1, pos, 0.7, 0.1, 0);
    ASSERT_EQ(after.satellites.front().id, 1u);
    EXPECT_NEAR(after.satellites.front().elevation, expected.elevation, 1e-8);
    // Makes sure that the change of orbit was large enough to tell a stale result from a fresh
    // one.
    EXPECT_GT(std::fabs(after.satellites.front().elevation - before.satellites.front().elevation), 1e-3);

    // Destroying the store must reset the forecaster's pointer. The forecast still succeeds with
    // status 0, and the list left in the reused output is emptied.
    gps.reset();
    EXPECT_EQ(forecaster.almMgrGps(), nullptr);
    forecaster.forecast(after);
    EXPECT_EQ(after.status, 0u);
    EXPECT_TRUE(after.satellites.isEmpty());
}

// Pins the limit to the second: exactly 24 weeks from the almanac all six satellites are still
// used, one second more and none is.
TEST(SatForecaster, AlmanacMoreThan24WeeksAwayIsLeftOut)
{
    almMgrGps_t gps;
    for (unsigned prn = 1; prn <= 6; ++prn)
        gps.update(syntheticGps(prn));
    satForecaster_t forecaster;
    forecaster.setAlmMgrGps(&gps);
    forecaster.setPosition(0.7, 0.1, 0);
    forecaster.setElevationMask(-M_PI / 2);
    satForecastOutput_t out;
    forecaster.setForecastTime(gpsTimeToUnix(2324, 0));
    forecaster.forecast(out);
    EXPECT_EQ(out.satellites.size(), 6);
    forecaster.setForecastTime(gpsTimeToUnix(2324, 1));
    forecaster.forecast(out);
    EXPECT_TRUE(out.satellites.isEmpty());
}
