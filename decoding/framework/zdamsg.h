#pragma once

#include "decoding/framework/nmeamsg.h"

namespace quelt
{

// Time and date (ZDA).
class zdaMsg_t : public nmeaMsg_t
{
public:
    explicit zdaMsg_t(const nmeaFormat_t &format) : nmeaMsg_t(ZDA, format) {}
    ~zdaMsg_t() override;
    unsigned capabilities() const override { return hasDate | hasTimeOfDay; }
    // Day, month and four-digit year from fields 2-4; only a date the
    // calendar has, in a year from 1980 (the start of GPS time) to 2099.
    bool decodeDate(date_t &date) const override;
    bool decodeTimeOfDay(timeOfDay_t &time) const override { return decodeTimeAt(1, time); }

    // The local zone in minutes east of UTC. The minutes take the sign of the
    // hours, also for the hours "-00".
    bool decodeLocalOffset(int &minutes) const;
};

} // namespace quelt
