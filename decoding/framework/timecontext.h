#pragma once

#include "decoding/framework/gpstime.h"
#include "decoding/framework/timetypes.h"

#include <memory>

namespace quelt
{

// The time state of one decoded stream: what the stream has told so far
// (GPS-to-UTC parameters, date, GPS week) and the conversion of its GPS times
// and times of day to Unix seconds in UTC.
class timeContext_t
{
public:
    timeContext_t();
    ~timeContext_t();
    timeContext_t(const timeContext_t &) = delete;
    timeContext_t &operator=(const timeContext_t &) = delete;

    void setGps2Utc(const gps2utc_t &params);
    void setDate(const date_t &date);
    void setGpsWeek(unsigned week);
    // A complete GPS time from the stream: its week, and the time of week
    // against which later times of week are checked for a week rollover.
    void setGpsTime(const gpsTime_t &time);
    // Stores the UTC date of a Unix time.
    void setDateFromUnix(double unixTime);

    // Whether the stream has named a date (a date, or a time that has one).
    bool knowsDate() const;

    // With the broadcast parameters once they are set, else with the built-in leap seconds.
    double gpsTimeToUnix(const gpsTime_t &time) const;
    // 0.0 while no GPS week is known. A time of week that falls by more than
    // half a week against the last one means the week has rolled over
    // without a message that says so: the week is advanced (until a GPS time
    // of the stream sets it again). One that rises by more than half a week
    // is late from the week before and is converted in that week.
    double gpsWeekSecondsToUnix(double weekSeconds);
    // 0.0 while no date is known. A leap second (23:59:60.x) counts only on
    // 30 June and 31 December (0.0 on any other date) and is stamped within
    // its own day, in the day's last hundredth of a second (see
    // zorvcommon::unixSecondsOfDay), so that it never becomes the next
    // midnight.
    double timeOfDayToUnix(const timeOfDay_t &timeOfDay) const;

    // A value kept for the callers (the time of the stream's last timed item); 0.0 until set.
    double defaultTimestamp() const;
    void setDefaultTimestamp(double timestamp);

private:
    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace quelt
