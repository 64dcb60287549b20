/*
 * Reads position, accuracy, satellite, course and date fields out of decoded sentences, each
 * getter naming the token positions of its own sentence type. Range-limited values go through the
 * helpers of nmea_t, and status and mode letters through the shared letter tables. Timestamps come
 * about in two ways: sentences with only a time of day leave finding the day to the decoder, while
 * those with a date combine their own midnight with their own time. No result is stored between
 * calls.
 */
#include "protocols/nmea/positionviews.h"

#include "base/common/calendar.h"
#include "base/common/receivervalues.h"
#include "protocols/nmea/decoder.h"
#include "protocols/nmea/timeonday.h"
#include "protocols/nmea/viewletters.h"

namespace zorvnmea
{

// gga_t

bool gga_t::timeofday(double &out) const
{
    return tokens().timeofday(out, 1);
}

bool gga_t::tstamp(double &out) const
{
    return tokens().tstamp(out, 1);
}

bool gga_t::latitude(double &out) const
{
    return tokens().latitude(out, 2, 3);
}

bool gga_t::longitude(double &out) const
{
    return tokens().longitude(out, 4, 5);
}

bool gga_t::quality(quality_t &out) const
{
    unsigned number = 0;
    // SIMULATION is the highest quality accepted. The test comes before the cast, so a larger
    // number is reported as INVALID with a false result.
    if (!tokens().value(number, 6) || number > SIMULATION) {
        out = INVALID;
        return false;
    }
    out = static_cast<quality_t>(number);
    return true;
}

bool gga_t::satellites_used(unsigned &out) const
{
    return tokens().value(out, 7);
}

bool gga_t::hdop(double &out) const
{
    return dilutionOfPrecision(out, 8);
}

bool gga_t::altitude(double &out) const
{
    return heightWithUnit(out, 9, 10);
}

bool gga_t::geoidal_separation(double &out) const
{
    return heightWithUnit(out, 11, 12);
}

// Altitude above mean sea level plus the geoid's separation gives the height above the ellipsoid:
// 545.4 + 46.9 = 592.3 metres. Both parts must be readable.
bool gga_t::geoidal_height(double &out) const
{
    // The sum too within the heights a receiver reports.
    double height = 0, separation = 0;
    // Two heights can each pass and their sum fail: -15 km and -10 km are both within the limit of
    // 20 km below, but -25 km is not.
    if (!altitude(height) || !geoidal_separation(separation) ||
        !zorvcommon::isReceiverHeight(height + separation)) {
        out = 0;
        return false;
    }
    out = height + separation;
    return true;
}

bool gga_t::differential_age(double &out) const
{
    // From 0 to a day: a damaged field ("1e308") reads as missing.
    return accepted(out, 13, zorvcommon::isCorrectionAge);
}

bool gga_t::differential_station_id(unsigned &out) const
{
    return tokens().value(out, 14);
}

// gll_t

bool gll_t::latitude(double &out) const
{
    return tokens().latitude(out, 1, 2);
}

bool gll_t::longitude(double &out) const
{
    return tokens().longitude(out, 3, 4);
}

bool gll_t::timeofday(double &out) const
{
    return tokens().timeofday(out, 5);
}

bool gll_t::tstamp(double &out) const
{
    return tokens().tstamp(out, 5);
}

bool gll_t::status(status_t &out) const
{
    return letters::pick(tokens(), 6, letters::STATUS, out);
}

bool gll_t::mode(mode_t &out) const
{
    return letters::pick(tokens(), 7, letters::POSITION_MODE, out);
}

// gsa_t

bool gsa_t::setting_mode(setting_mode_t &out) const
{
    char letter = 0;
    // The letter starts at 0, as firstLetter() needs, and out keeps its old value on failure.
    if (!firstLetter(letter, 1) || (letter != MANUAL && letter != AUTOMATIC))
        return false;
    out = static_cast<setting_mode_t>(letter);
    return true;
}

bool gsa_t::status_mode(status_mode_t &out) const
{
    unsigned number = 0;
    const bool ok = tokens().value(number, 2);
    // out is written even when the token cannot be read, so only the result tells whether it means
    // anything.
    out = static_cast<status_mode_t>(number);
    return ok;
}

// Slots count from 1 here, unlike the satellites of gsv_t, which count from 0. Slots 1 to 12 are
// tokens 3 to 14; a 13th would read token 15, the PDOP, as a satellite.
bool gsa_t::sv_id(unsigned &id, unsigned n) const
{
    if (n < 1 || n > 12)
        return false;
    return tokens().value(id, n + 2);
}

bool gsa_t::pdop(double &out) const
{
    return dilutionOfPrecision(out, 15);
}

bool gsa_t::hdop(double &out) const
{
    return dilutionOfPrecision(out, 16);
}

bool gsa_t::vdop(double &out) const
{
    return dilutionOfPrecision(out, 17);
}

// gst_t

bool gst_t::timeofday(double &out) const
{
    return tokens().timeofday(out, 1);
}

bool gst_t::tstamp(double &out) const
{
    return tokens().tstamp(out, 1);
}

bool gst_t::rms_dev(double &out) const
{
    return error(out, 2);
}

bool gst_t::semi_major_dev(double &out) const
{
    return error(out, 3);
}

bool gst_t::semi_minor_dev(double &out) const
{
    return error(out, 4);
}

// Given in radians, whereas the deviations around it are in metres.
bool gst_t::semi_major_orientation(double &out) const
{
    return errorOrientation(out, 5);
}

bool gst_t::latitude_error_dev(double &out) const
{
    return error(out, 6);
}

bool gst_t::longitude_error_dev(double &out) const
{
    return error(out, 7);
}

bool gst_t::altitude_error_dev(double &out) const
{
    return error(out, 8);
}

// gsv_t

bool gsv_t::num_messages(unsigned &out) const
{
    return tokens().value(out, 1);
}

bool gsv_t::message_num(unsigned &out) const
{
    return tokens().value(out, 2);
}

bool gsv_t::sats_in_view(unsigned &out) const
{
    return tokens().value(out, 3);
}

// Gives the first of a satellite's four tokens (ID, elevation, azimuth, SNR) for n from 0 to 3, so
// 4, 8, 12 or 16. 0 means no such satellite; it is free for that because token 0 is the address.
// It does not check that the tokens exist, which is left to the read that follows.
unsigned gsv_t::satelliteToken(unsigned n) const
{
    if (n > 3)
        return 0;
    // NMEA 4.10 adds a signal ID after the last satellite: four tokens per
    // satellite plus one. That token is not the start of another satellite.
    const unsigned count = tokens().numTokens();
    // The address and three header tokens come first. The comparison keeps the unsigned
    // subtraction from wrapping on a short or empty sentence.
    const unsigned afterHeader = count > 4 ? count - 4 : 0;
    // One satellite and a signal ID make 9 tokens: 5 after the header, 5 % 4 = 1 and 5 / 4 = 1. So
    // n = 1, whose first token would be the signal ID at 8, is refused, while n = 0 is still read.
    if (afterHeader % 4 == 1 && n == afterHeader / 4)
        return 0;
    return 4 + 4 * n;
}

bool gsv_t::sv_id(unsigned &out, unsigned n) const
{
    const unsigned first = satelliteToken(n);
    return first != 0 && tokens().value(out, first);
}

bool gsv_t::elevation(double &out, unsigned n) const
{
    const unsigned first = satelliteToken(n);
    // The test for 0 must come first: without it, 0 + 1 would read the message count as an
    // elevation.
    return first != 0 && radians(out, first + 1);
}

bool gsv_t::azimuth(double &out, unsigned n) const
{
    const unsigned first = satelliteToken(n);
    return first != 0 && radians(out, first + 2);
}

bool gsv_t::snr(unsigned &out, unsigned n) const
{
    const unsigned first = satelliteToken(n);
    return first != 0 && tokens().value(out, first + 3);
}

// rmc_t

bool rmc_t::timeofday(double &out) const
{
    return tokens().timeofday(out, 1);
}

// Uses the sentence's own date in token 9, so the day does not depend on the decoder's hint. Date,
// time and their combination must all succeed, otherwise out is 0.
bool rmc_t::tstamp(double &out) const
{
    double dayStart = 0, timeOfDay = 0;
    if (!tokens().midnight(dayStart, 9) || !tokens().timeofday(timeOfDay, 1) ||
        !timeOnDay(dayStart, timeOfDay, out)) {
        out = 0;
        return false;
    }
    return true;
}

bool rmc_t::status(status_t &out) const
{
    return letters::pick(tokens(), 2, letters::STATUS, out);
}

bool rmc_t::latitude(double &out) const
{
    return tokens().latitude(out, 3, 4);
}

bool rmc_t::longitude(double &out) const
{
    return tokens().longitude(out, 5, 6);
}

bool rmc_t::sog(double &out) const
{
    if (!tokens().value(out, 7))
        return false;
    // RMC has no unit token for the speed, which is in knots by definition: 10 knots are about
    // 5.144 m/s. The marine wind and target views use a separate, rounded factor, so swapping the
    // two changes results.
    out *= KNOTS_TO_MPS;
    return true;
}

bool rmc_t::cog(double &out) const
{
    return radians(out, 8);
}

bool rmc_t::date(unsigned &day, unsigned &month, unsigned &year) const
{
    return tokens().date(day, month, year, 9);
}

bool rmc_t::midnight(double &out) const
{
    return tokens().midnight(out, 9);
}

// West is negative, so the variation can be added to a magnetic heading to get the true one.
bool rmc_t::magnetic_variation(double &out) const
{
    return eastWest(out, 10, 11);
}

bool rmc_t::mode(mode_t &out) const
{
    return letters::pick(tokens(), 12, letters::POSITION_MODE, out);
}

// vtg_t

bool vtg_t::cog_true(double &out) const
{
    return is(2, 'T') ? radians(out, 1) : (out = 0, false);
}

bool vtg_t::cog_magnetic(double &out) const
{
    return is(4, 'M') ? radians(out, 3) : (out = 0, false);
}

bool vtg_t::sog_from_knots(double &out) const
{
    return withUnit(out, 5, 6, 'N', KNOTS_TO_MPS);
}

bool vtg_t::sog_from_kph(double &out) const
{
    // The factor is 1 / 3.6: 36 km/h become 10 m/s.
    return withUnit(out, 7, 8, 'K', 0.2777777777777778);
}

bool vtg_t::mode(mode_t &out) const
{
    // VTG has its own letter table, separate from the one that GLL and RMC share.
    return letters::pick(tokens(), 9, letters::VTG_MODE, out);
}

// zda_t

bool zda_t::timeofday(double &out) const
{
    return tokens().timeofday(out, 1);
}

bool zda_t::day(unsigned &out) const
{
    return tokens().value(out, 2);
}

bool zda_t::month(unsigned &out) const
{
    return tokens().value(out, 3);
}

bool zda_t::year(unsigned &out) const
{
    return tokens().value(out, 4);
}

// Signed, as zones lie on both sides of UTC. The zone fields are only reported; tstamp() does not
// apply them, since the time in ZDA is already UTC.
bool zda_t::local_zone_hours(int &out) const
{
    return tokens().value(out, 5);
}

bool zda_t::local_zone_minutes(int &out) const
{
    return tokens().value(out, 6);
}

bool zda_t::midnight(double &out) const
{
    // A receiver's year lies from the start of GPS time to 2099.
    unsigned fullYear = 0;
    if (!year(fullYear) || !zorvcommon::isReceiverYear(fullYear))
        return false;
    // Day, month and year are separate tokens here, unlike the single date token of RMC.
    return tokens().midnight(out, 2, 3, 4);
}

bool zda_t::tstamp(double &out) const
{
    double dayStart = 0, timeOfDay = 0;
    // Calls this view's own midnight() and not the decoder's, so the limit on the year holds for
    // timestamps too.
    if (!midnight(dayStart) || !tokens().timeofday(timeOfDay, 1) || !timeOnDay(dayStart, timeOfDay, out)) {
        out = 0;
        return false;
    }
    return true;
}

} // namespace zorvnmea
