#pragma once

#include <memory>

namespace zorvcommon
{

// Turns a time of day (seconds since midnight, as NMEA sentences carry it)
// into a full timestamp near a known time, the hint. The time of day is put
// on the UTC day (the hint's, the one before or the one after) that brings it
// within 12 hours of the hint, and accepted only within 120 seconds of it.
class timeOfDayDecoder_t
{
public:
    timeOfDayDecoder_t();
    timeOfDayDecoder_t(const timeOfDayDecoder_t &other);
    timeOfDayDecoder_t &operator=(const timeOfDayDecoder_t &other);
    ~timeOfDayDecoder_t();

    // The known time in Unix seconds (UTC), kept as whole seconds. A time
    // before 1970 or not a finite number leaves the decoder without a hint.
    void timestampHint(double unixSeconds);

    // The timestamp in Unix seconds, or -1 without a hint or when the time of
    // day lies more than 120 seconds from the hint.
    double decodeTimeOfDay(double secondsOfDay) const;

private:
    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace zorvcommon
