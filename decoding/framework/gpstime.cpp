#include "decoding/framework/gpstime.h"

#include <cmath>
#include <cstdint>

namespace quelt
{

namespace
{

struct leapSecond_t {
    double offset; // GPS-UTC in seconds
    double since;  // Unix time (UTC) from which it applies
};

// The leap seconds announced by the IERS since the GPS epoch, newest first.
const leapSecond_t leapSeconds[] = {
    {18, 1483228800}, // 2017-01-01
    {17, 1435708800}, // 2015-07-01
    {16, 1341100800}, // 2012-07-01
    {15, 1230768000}, // 2009-01-01
    {14, 1136073600}, // 2006-01-01
    {13, 915148800},  // 1999-01-01
    {12, 867715200},  // 1997-07-01
    {11, 820454400},  // 1996-01-01
    {10, 773020800},  // 1994-07-01
    {9, 741484800},   // 1993-07-01
    {8, 709948800},   // 1992-07-01
    {7, 662688000},   // 1991-01-01
    {6, 631152000},   // 1990-01-01
    {5, 567993600},   // 1988-01-01
    {4, 489024000},   // 1985-07-01
    {3, 425865600},   // 1983-07-01
    {2, 394329600},   // 1982-07-01
    {1, 362793600},   // 1981-07-01
};

// The full week of the announced change. The broadcast week keeps only its
// low 8 bits; the change lies within 128 weeks of any time it is used for, so
// take the candidate nearest to `aroundWeek`.
int64_t changeWeek(uint32_t wnLsf, int64_t aroundWeek)
{
    int64_t diff = static_cast<int64_t>(wnLsf & 0xFFu) - (aroundWeek & 0xFF);
    if (diff >= 128)
        diff -= 256;
    else if (diff < -128)
        diff += 256;
    return aroundWeek + diff;
}

// Seconds since the GPS epoch, counted without leap seconds (as UTC counts),
// of the day boundary at which the new offset takes over.
double changeTime(const gps2utc_t &p, int64_t aroundWeek)
{
    return static_cast<double>(changeWeek(p.wnLsf, aroundWeek)) * secondsPerWeek +
           static_cast<double>(p.dn) * secondsPerDay;
}

} // namespace

gpsTime_t::gpsTime_t(double unixTime, const gps2utc_t &p) : week_(0), weekSeconds_(0.0)
{
    if (!std::isfinite(unixTime))
        return;
    const double whole = std::floor(unixTime);
    const double utcCount = whole - gpsEpochUnix; // UTC seconds since the GPS epoch
    const int64_t utcWeek = static_cast<int64_t>(std::floor(utcCount / secondsPerWeek));
    const double offset = utcCount >= changeTime(p, utcWeek) ? p.deltaTlsf : p.deltaTls;
    const double gps = utcCount + offset;
    const double week = std::floor(gps / secondsPerWeek);
    week_ = static_cast<unsigned>(static_cast<int64_t>(week));
    weekSeconds_ = gps - week * secondsPerWeek + (unixTime - whole);
}

double gpsTime_t::toUnix() const
{
    const double t = static_cast<double>(week_) * secondsPerWeek + gpsEpochUnix + weekSeconds_;
    for (const leapSecond_t &leap : leapSeconds) {
        if (leap.since <= t - leap.offset)
            return t - leap.offset;
    }
    return t;
}

double gpsTime_t::toUnix(const gps2utc_t &p) const
{
    const double gps = static_cast<double>(week_) * secondsPerWeek + weekSeconds_;
    // The new offset applies once the UTC time it gives has reached the day
    // boundary of the change, also in the weeks after the change.
    const double afterChange = gps - p.deltaTlsf;
    const double offset = afterChange >= changeTime(p, week_) ? p.deltaTlsf : p.deltaTls;
    return gpsEpochUnix + gps - offset;
}

} // namespace quelt
