/*
 * Writes and reads the almanac records field by field, in a fixed order that is the wire layout
 * itself. These operators add no tags or separators, so each writer and its reader must name the
 * same fields in the same order, and a changed field width shifts what follows.
 */
#include "devicelink/satellites/almanac.h"

#include "devicelink/messages/msgdecoder.h"
#include "devicelink/messages/msgencoder.h"

namespace quelt_common_qt
{

msgEncoder_t &operator<<(msgEncoder_t &enc, const almanacGps_t &alm)
{
    // The integers take 1 + 1 + 2 + 4 bytes and the nine doubles 72, which gives the record's 80
    // bytes.
    return enc << alm.prn << alm.health << alm.gpsWeek << alm.gpsWeekSec << alm.meanAnom << alm.eccentricity
               << alm.inclination << alm.argPerigee << alm.sqrtA << alm.omegaDot << alm.omega0 << alm.af0
               << alm.af1;
}

msgDecoder_t &operator>>(msgDecoder_t &dec, almanacGps_t &alm)
{
    return dec >> alm.prn >> alm.health >> alm.gpsWeek >> alm.gpsWeekSec >> alm.meanAnom >>
           alm.eccentricity >> alm.inclination >> alm.argPerigee >> alm.sqrtA >> alm.omegaDot >> alm.omega0 >>
           alm.af0 >> alm.af1;
}

msgEncoder_t &operator<<(msgEncoder_t &enc, const almanacGlonass_t &alm)
{
    return enc << alm.slot << alm.available << alm.fourYearPeriod << alm.dayNumber << alm.tau << alm.lambda
               << alm.inclination << alm.eccentricity << alm.argPerigee << alm.tLambda << alm.period
               << alm.periodRate;
}

msgDecoder_t &operator>>(msgDecoder_t &dec, almanacGlonass_t &alm)
{
    return dec >> alm.slot >> alm.available >> alm.fourYearPeriod >> alm.dayNumber >> alm.tau >> alm.lambda >>
           alm.inclination >> alm.eccentricity >> alm.argPerigee >> alm.tLambda >> alm.period >>
           alm.periodRate;
}

// Takes the common base, so the BeiDou, Galileo and SBAS records share this one pair of operators.
msgEncoder_t &operator<<(msgEncoder_t &enc, const almanacShort_t &alm)
{
    return enc << alm.id << alm.value;
}

msgDecoder_t &operator>>(msgDecoder_t &dec, almanacShort_t &alm)
{
    return dec >> alm.id >> alm.value;
}

} // namespace quelt_common_qt
