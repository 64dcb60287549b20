/*
 * Turns the times of a stream into Unix seconds, using context that the setters collect in one
 * private state. A flag for each of the GPS-to-UTC parameters, the date and the GPS week records
 * whether it has been supplied, and the conversions test these flags. Setters must therefore run
 * before the conversions that rely on them. Converting a bare time of week also updates the state,
 * so the order of those calls affects later results.
 */
#include "decoding/framework/timecontext.h"

#include "decoding/framework/datetime.h"

#include "base/common/calendar.h"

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
    // The latest time of week of the stream in gpsWeek; below 0 when unknown.
    double lastWeekSeconds = -1.0;
    double defaultTimestamp = 0.0;
};

timeContext_t::timeContext_t() : d(new private_t) {}

// Defined here because unique_ptr can delete private_t only where that type is complete.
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
    // A bare week number comes with no time of week. The negative mark disables both half-week
    // comparisons, so the next time of week is taken in this week and becomes the new reference.
    d->lastWeekSeconds = -1.0;
}

void timeContext_t::setGpsTime(const gpsTime_t &time)
{
    // The week goes first, because setGpsWeek() clears the time of week stored on the next line.
    setGpsWeek(time.week());
    d->lastWeekSeconds = time.weekSeconds();
}

void timeContext_t::setDateFromUnix(double unixTime)
{
    setDate(dateTime_t(unixTime).date);
}

bool timeContext_t::knowsDate() const
{
    return (d->flags & hasDate) != 0;
}

double timeContext_t::gpsTimeToUnix(const gpsTime_t &time) const
{
    return (d->flags & hasGps2Utc) ? time.toUnix(d->gps2utc) : time.toUnix();
}

double timeContext_t::gpsWeekSecondsToUnix(double weekSeconds)
{
    if (!(d->flags & hasGpsWeek))
        return 0.0;
    constexpr double HalfWeek = 7 * 86400.0 / 2;
    unsigned week = d->gpsWeek;
    // After 604790, a time of 5 lies below 604790 - 302400 = 302390, so the week advances and 5
    // becomes the reference.
    if (d->lastWeekSeconds >= 0.0 && weekSeconds < d->lastWeekSeconds - HalfWeek) {
        d->gpsWeek = ++week;
        d->lastWeekSeconds = weekSeconds;
    } else if (d->lastWeekSeconds >= 0.0 && weekSeconds > d->lastWeekSeconds + HalfWeek) {
        // After 5, a time of 604795 is above 302405 and is converted in the week before. The
        // stored week and reference stay as they are, so one late item does not disturb the ones
        // that follow. Week 0 has no predecessor and is kept.
        if (week > 0)
            --week;
    } else if (weekSeconds > d->lastWeekSeconds) {
        // Smaller backward steps are not stored, so the reference remains the latest time seen.
        d->lastWeekSeconds = weekSeconds;
    }
    return gpsTimeToUnix(gpsTime_t(week, weekSeconds));
}

double timeContext_t::timeOfDayToUnix(const timeOfDay_t &timeOfDay) const
{
    if (!(d->flags & hasDate))
        return 0.0;
    const date_t &date = d->date;
    if (!zorvcommon::isLeapSecond(timeOfDay.hours, timeOfDay.minutes, timeOfDay.seconds))
        return dateTime_t(date, timeOfDay).toTimestamp();
    // A leap second stays on the day it ends (the C library's normalisation
    // would make it the next midnight), and only where one can be inserted.
    if (!zorvcommon::mayEndWithLeapSecond(date.day, date.month))
        return 0.0;
    const double midnight = dateTime_t(date, timeOfDay_t{0, 0, 0.0}).toTimestamp();
    return midnight + zorvcommon::unixSecondsOfDay(timeOfDay.hours * 3600.0 + timeOfDay.minutes * 60.0 +
                                                   timeOfDay.seconds);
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
