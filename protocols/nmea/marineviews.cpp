/*
 * Reads single fields out of decoded marine instrument sentences and converts them to the units of
 * the views. A getter names the position of its token, counted from the address at 0, and takes
 * the value from the decoder or through a helper of nmea_t. Where a unit or reference letter goes
 * with a number, the number is given only when that letter fits. No getter keeps a result, so they
 * may be called in any order and read whatever sentence the decoder holds at that moment.
 */
#include "protocols/nmea/marineviews.h"

#include "protocols/nmea/decoder.h"
#include "protocols/nmea/viewletters.h"

namespace zorvnmea
{

namespace
{

// Dividing km/h by 3.6 gives m/s: 36 / 3.6 = 10.
constexpr double KPH_TO_MPS_DIVISOR = 3.6;
constexpr double KILOMETRE = 1000.0;
constexpr double NAUTICAL_MILE = 1852.0;
constexpr double STATUTE_MILE = 1609.34;

} // namespace

// dpt_t

bool dpt_t::depth(double &out) const
{
    return tokens().value(out, 1);
}

bool dpt_t::offset(double &out) const
{
    return tokens().value(out, 2);
}

bool dpt_t::rangeScale(double &out) const
{
    return tokens().value(out, 3);
}

// hdg_t

bool hdg_t::sensor_heading(double &out) const
{
    return radians(out, 1);
}

// The direction letter is required: 2.5 with "W" gives -2.5 degrees as radians, while a number
// without "E" or "W" gives no value. The heading getters below then fail as well.
bool hdg_t::deviation(double &out) const
{
    return eastWest(out, 2, 3);
}

bool hdg_t::variation(double &out) const
{
    return eastWest(out, 4, 5);
}

// Fails when either part is missing; an absent deviation is not taken as zero, so callers who
// accept an uncorrected heading must read sensor_heading themselves.
bool hdg_t::magnetic_heading(double &out) const
{
    double heading = 0, correction = 0;
    if (!sensor_heading(heading) || !deviation(correction)) {
        out = 0;
        return false;
    }
    // A sensor heading of 350 degrees with 15 degrees east gives 365, which is brought back to 5.
    out = normaliseHeading(heading + correction);
    return true;
}

// Builds on magnetic_heading, so it needs sensor heading, deviation and variation all present, and
// the sum is wrapped once after each correction.
bool hdg_t::true_heading(double &out) const
{
    double heading = 0, correction = 0;
    if (!magnetic_heading(heading) || !variation(correction)) {
        out = 0;
        return false;
    }
    out = normaliseHeading(heading + correction);
    return true;
}

// hdt_t

bool hdt_t::heading(double &out) const
{
    // The comma expression clears out and yields false, so a wrong or missing reference letter
    // leaves no old heading behind.
    return is(2, 'T') ? radians(out, 1) : (out = 0, false);
}

// mwd_t

bool mwd_t::windDirectionTrue(double &out) const
{
    return is(2, 'T') ? radians(out, 1) : (out = 0, false);
}

bool mwd_t::windDirectionMagnetic(double &out) const
{
    return is(4, 'M') ? radians(out, 3) : (out = 0, false);
}

// The knots and m/s fields are read independently, so a sentence that fills only one of them still
// gives a speed through the matching getter.
bool mwd_t::windSpeedFromKnots(double &out) const
{
    return withUnit(out, 5, 6, 'N', KNOTS_TO_MPS_ROUNDED);
}

bool mwd_t::windSpeedFromMps(double &out) const
{
    return withUnit(out, 7, 8, 'M');
}

// mwv_t

bool mwv_t::windAngle(double &out) const
{
    return radians(out, 1);
}

bool mwv_t::reference(reference_t &out) const
{
    return letters::pick(tokens(), 2, letters::WIND_REFERENCE, out);
}

// Does not look at the status token; a caller who cares about it asks valid() as well.
bool mwv_t::windSpeed(double &out) const
{
    char unit = 0;
    if (!tokens().value(unit, 4) || !tokens().value(out, 3)) {
        out = 0;
        return false;
    }
    switch (unit) {
    case 'K':
        out /= KPH_TO_MPS_DIVISOR;
        return true;
    case 'M':
        return true;
    case 'N':
        out *= KNOTS_TO_MPS_ROUNDED;
        return true;
    case 'S':
        out *= MPH_TO_MPS;
        return true;
    // The number is already in out here, so it must be cleared: without its unit it would pass for
    // m/s.
    default:
        out = 0;
        return false;
    }
}

bool mwv_t::valid() const
{
    return is(5, 'A');
}

// rot_t

bool rot_t::rot(double &out) const
{
    // Degrees per minute to radians per second.
    if (!is(2, 'A') || !radians(out, 1)) {
        out = 0;
        return false;
    }
    // radians() has already turned degrees into radians, leaving only the minute: 180 degrees per
    // minute become 3.1416 and then 0.05236 radians per second.
    out /= 60.0;
    return true;
}

// rpm_t

bool rpm_t::source(source_t &out) const
{
    return letters::pick(tokens(), 1, letters::RPM_SOURCE, out);
}

bool rpm_t::sourceNumber(unsigned &out) const
{
    return tokens().value(out, 2);
}

bool rpm_t::speed(double &out) const
{
    return tokens().value(out, 3);
}

bool rpm_t::pitch(double &out) const
{
    return tokens().value(out, 4);
}

bool rpm_t::status(status_t &out) const
{
    return letters::pick(tokens(), 5, letters::STATUS, out);
}

// ths_t

bool ths_t::heading(double &out) const
{
    return is(2, 'A') ? radians(out, 1) : (out = 0, false);
}

// ttm_t

bool ttm_t::number(unsigned &out) const
{
    return tokens().value(out, 1);
}

// Shared by the distance and speed getters. It leaves out untouched on failure, so callers must
// test the result before using the unit.
bool ttm_t::units(speedDistanceUnits_t &out) const
{
    char letter = 0;
    if (!firstLetter(letter, 10) || (letter != KILOMETRES && letter != NAUTICAL && letter != STATUTE))
        return false;
    // The enumerators are the letters themselves, so the cast is valid once the letter has been
    // compared with all three.
    out = static_cast<speedDistanceUnits_t>(letter);
    return true;
}

bool ttm_t::distanceWithUnits(double &out, unsigned index) const
{
    speedDistanceUnits_t unit = NAUTICAL;
    if (!units(unit) || !tokens().value(out, index)) {
        out = 0;
        return false;
    }
    // 2.5 with unit "N" gives 2.5 * 1852 = 4630 metres. Only the three letters that units()
    // accepts get this far, so the last branch means statute miles.
    out *= unit == KILOMETRES ? KILOMETRE : unit == NAUTICAL ? NAUTICAL_MILE : STATUTE_MILE;
    return true;
}

// One value token serves both references. As the reference token must equal the letter asked for,
// at most one of the relative and true getters succeeds for a sentence.
bool ttm_t::angleWhen(double &out, unsigned valueIndex, unsigned referenceIndex, char reference) const
{
    return is(referenceIndex, reference) ? radians(out, valueIndex) : (out = 0, false);
}

bool ttm_t::distance(double &out) const
{
    return distanceWithUnits(out, 2);
}

bool ttm_t::relativeBearing(double &out) const
{
    return angleWhen(out, 3, 4, 'R');
}

bool ttm_t::trueBearing(double &out) const
{
    return angleWhen(out, 3, 4, 'T');
}

bool ttm_t::speed(double &out) const
{
    speedDistanceUnits_t unit = NAUTICAL;
    if (!units(unit) || !tokens().value(out, 5)) {
        out = 0;
        return false;
    }
    // The unit letter for distances also sets the speed unit: K means km/h, N knots and S statute
    // miles per hour.
    if (unit == KILOMETRES)
        out /= KPH_TO_MPS_DIVISOR;
    else if (unit == NAUTICAL)
        out *= KNOTS_TO_MPS_ROUNDED;
    else
        out *= MPH_TO_MPS;
    return true;
}

bool ttm_t::relativeCourse(double &out) const
{
    return angleWhen(out, 6, 7, 'R');
}

bool ttm_t::trueCourse(double &out) const
{
    return angleWhen(out, 6, 7, 'T');
}

bool ttm_t::closestTargetDistance(double &out) const
{
    return distanceWithUnits(out, 8);
}

bool ttm_t::closestTargetTime(double &out) const
{
    if (!tokens().value(out, 9))
        return false;
    // 2.5 minutes become 150 seconds. The sign is kept.
    out *= 60.0;
    return true;
}

bool ttm_t::name(std::string &out) const
{
    if (!tokens().value(out, 11) || out.empty())
        out = "UNKNOWN";
    return true;
}

bool ttm_t::status(targetStatus_t &out) const
{
    char letter = 0;
    if (!firstLetter(letter, 12) || (letter != LOST && letter != QUERY && letter != TRACKING))
        return false;
    out = static_cast<targetStatus_t>(letter);
    return true;
}

// A missing token also reads as false, and the result does not tell it apart from another letter.
bool ttm_t::referenceTarget(bool &out) const
{
    out = is(13, 'R');
    return true;
}

bool ttm_t::timeofday(double &out) const
{
    return tokens().timeofday(out, 14);
}

bool ttm_t::tstamp(double &out) const
{
    return tokens().tstamp(out, 14);
}

bool ttm_t::acquisitionType(acquisitionType_t &out) const
{
    char letter = 0;
    if (!firstLetter(letter, 15) || (letter != AUTOMATIC && letter != MANUAL && letter != REPORTED))
        return false;
    out = static_cast<acquisitionType_t>(letter);
    return true;
}

} // namespace zorvnmea
