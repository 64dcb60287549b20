#include "decoding/framework/zdamsg.h"

#include "base/common/calendar.h"

namespace quelt
{

zdaMsg_t::~zdaMsg_t() = default;

bool zdaMsg_t::decodeDate(date_t &date) const
{
    unsigned day = 0;
    unsigned month = 0;
    unsigned year = 0;
    if (!decodeField(2, day) || !decodeField(3, month) || !decodeField(4, year) ||
        !zorvcommon::isCalendarDate(day, month, year) || !zorvcommon::isReceiverYear(year))
        return false;
    date = {year, month, day};
    return true;
}

bool zdaMsg_t::decodeLocalOffset(int &minutes) const
{
    int hours = 0;
    int zoneMinutes = 0;
    if (!decodeField(5, hours) || !decodeField(6, zoneMinutes) || zoneMinutes < 0 || zoneMinutes > 59)
        return false;
    // Real zones lie within 13 hours of UTC; anything beyond is a damaged
    // field, and refusing it also keeps hours * 60 from overflowing.
    if (hours < -13 || hours > 13)
        return false;
    // "-00" reads as 0 hours: the sign is taken from the text, so that zones
    // west of UTC by less than an hour keep it.
    const std::string &text = field(5)->toString();
    const bool west = hours < 0 || text.find('-') != std::string::npos;
    minutes = hours * 60 + (west ? -zoneMinutes : zoneMinutes);
    return true;
}

} // namespace quelt
