#pragma once

#include "decoding/framework/timetypes.h"

namespace quelt
{

// A GPS time: the full week number (not modulo 1024) and the seconds of the week.
class gpsTime_t
{
public:
    gpsTime_t(unsigned week, double weekSeconds) : week_(week), weekSeconds_(weekSeconds) {}
    // The GPS time of a UTC Unix time, with the broadcast leap-second parameters.
    gpsTime_t(double unixTime, const gps2utc_t &params);

    unsigned week() const { return week_; }
    double weekSeconds() const { return weekSeconds_; }

    // UTC Unix time, with the built-in table of leap seconds.
    double toUnix() const;
    // UTC Unix time, with the broadcast leap-second parameters.
    double toUnix(const gps2utc_t &params) const;

private:
    unsigned week_;
    double weekSeconds_;
};

} // namespace quelt
