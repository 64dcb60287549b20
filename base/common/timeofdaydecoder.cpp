#include "base/common/timeofdaydecoder.h"

#include <cmath>
#include <cstdint>
#include <ctime>

namespace zorvcommon
{

namespace
{

const double SecondsPerDay = 86400.0;
const double HalfDay = 43200.0;
const double AcceptedDistance = 120.0;
// Years beyond what a broken-down time can hold are no dates.
const double LatestHint = 1.0e15;

} // namespace

struct timeOfDayDecoder_t::private_t {
    // All Unix seconds; -1 while unknown.
    double hint = -1;
    double previousMidnight = -1;
    double midnight = -1;
    double nextMidnight = -1;
};

timeOfDayDecoder_t::timeOfDayDecoder_t() : d(std::make_unique<private_t>()) {}

timeOfDayDecoder_t::timeOfDayDecoder_t(const timeOfDayDecoder_t &other)
    : d(std::make_unique<private_t>(*other.d))
{
}

timeOfDayDecoder_t &timeOfDayDecoder_t::operator=(const timeOfDayDecoder_t &other)
{
    if (this != &other)
        *d = *other.d;
    return *this;
}

timeOfDayDecoder_t::~timeOfDayDecoder_t() = default;

void timeOfDayDecoder_t::timestampHint(double unixSeconds)
{
    // 64-bit whole seconds: hints after 2038 are as good as any other.
    if (!(unixSeconds >= 0 && unixSeconds < LatestHint)) {
        d->hint = -1;
        return;
    }
    const std::int64_t whole = static_cast<std::int64_t>(unixSeconds);
    if (unixSeconds >= d->midnight && unixSeconds <= d->nextMidnight && d->midnight >= 0) {
        d->hint = static_cast<double>(whole);
        return;
    }
    const std::time_t t = static_cast<std::time_t>(whole);
    std::tm day{};
    if (!gmtime_r(&t, &day)) {
        d->hint = -1;
        return;
    }
    day.tm_hour = 0;
    day.tm_min = 0;
    day.tm_sec = 0;
    const double midnight = static_cast<double>(timegm(&day));
    d->hint = static_cast<double>(whole);
    d->midnight = midnight;
    d->previousMidnight = midnight - SecondsPerDay;
    d->nextMidnight = midnight + SecondsPerDay;
}

double timeOfDayDecoder_t::decodeTimeOfDay(double secondsOfDay) const
{
    if (d->hint < 0)
        return -1;
    double t = d->midnight + secondsOfDay;
    double distance = t - d->hint;
    if (distance < -HalfDay)
        t = d->nextMidnight + secondsOfDay;
    else if (distance > HalfDay)
        t = d->previousMidnight + secondsOfDay;
    distance = t - d->hint;
    // Written so that a time of day that is not a number fails too.
    if (distance >= -AcceptedDistance && distance <= AcceptedDistance)
        return t;
    return -1;
}

} // namespace zorvcommon
