#include "decoding/framework/timecontext.h"

#include "decoding/framework/datetime.h"

namespace quelt
{

namespace
{
enum : unsigned { hasGps2Utc = 1u << 0, hasDate = 1u << 1, hasGpsWeek = 1u << 2 };
}

struct timeContext_t::private_t {
    unsigned flags = 0;
    gps2utc_t gps2utc{};
    date_t date{};
    unsigned gpsWeek = 0;
    double defaultTimestamp = 0.0;
};

timeContext_t::timeContext_t() : d(new private_t) {}

timeContext_t::~timeContext_t() = default;

void timeContext_t::setGps2Utc(const gps2utc_t &params)
{
    d->gps2utc = params;
    d->flags |= hasGps2Utc;
}

void timeContext_t::setDate(const date_t &date)
{
    d->date = date;
    d->flags |= hasDate;
}

void timeContext_t::setGpsWeek(unsigned week)
{
    d->gpsWeek = week;
    d->flags |= hasGpsWeek;
}

void timeContext_t::setDateFromUnix(double unixTime)
{
    setDate(dateTime_t(unixTime).date);
}

double timeContext_t::gpsTimeToUnix(const gpsTime_t &time) const
{
    return (d->flags & hasGps2Utc) ? time.toUnix(d->gps2utc) : time.toUnix();
}

double timeContext_t::gpsWeekSecondsToUnix(double weekSeconds) const
{
    if (!(d->flags & hasGpsWeek))
        return 0.0;
    return gpsTimeToUnix(gpsTime_t(d->gpsWeek, weekSeconds));
}

double timeContext_t::timeOfDayToUnix(const timeOfDay_t &timeOfDay) const
{
    if (!(d->flags & hasDate))
        return 0.0;
    return dateTime_t(d->date, timeOfDay).toTimestamp();
}

double timeContext_t::defaultTimestamp() const
{
    return d->defaultTimestamp;
}

void timeContext_t::setDefaultTimestamp(double timestamp)
{
    d->defaultTimestamp = timestamp;
}

} // namespace quelt
