#pragma once

#include "protocols/nmea/nmea.h"

#include <string>

namespace zorvnmea
{

// Views of the heading, wind, depth, engine and target sentences of marine
// instruments.

// DPT: depth below the transducer, transducer offset, range scale (metres).
class dpt_t : public nmea_t
{
public:
    dpt_t() = default;
    explicit dpt_t(const decoder_t *decoder) : nmea_t(decoder) {}
    dpt_t(const nmea_t &other) : nmea_t(other) {}

    bool depth(double &out) const;
    bool offset(double &out) const;
    bool rangeScale(double &out) const;
};

// HDG: sensor heading with magnetic deviation and variation (E positive).
class hdg_t : public nmea_t
{
public:
    hdg_t() = default;
    explicit hdg_t(const decoder_t *decoder) : nmea_t(decoder) {}
    hdg_t(const nmea_t &other) : nmea_t(other) {}

    bool sensor_heading(double &out) const;
    bool deviation(double &out) const;
    bool variation(double &out) const;
    // Sensor heading + deviation, within 0 to 2 pi.
    bool magnetic_heading(double &out) const;
    // Magnetic heading + variation, within 0 to 2 pi.
    bool true_heading(double &out) const;
};

// HDT: true heading.
class hdt_t : public nmea_t
{
public:
    hdt_t() = default;
    explicit hdt_t(const decoder_t *decoder) : nmea_t(decoder) {}
    hdt_t(const nmea_t &other) : nmea_t(other) {}

    bool heading(double &out) const;
};

// MWD: wind direction (true and magnetic) and speed.
class mwd_t : public nmea_t
{
public:
    mwd_t() = default;
    explicit mwd_t(const decoder_t *decoder) : nmea_t(decoder) {}
    mwd_t(const nmea_t &other) : nmea_t(other) {}

    bool windDirectionTrue(double &out) const;
    bool windDirectionMagnetic(double &out) const;
    bool windSpeedFromKnots(double &out) const;
    bool windSpeedFromMps(double &out) const;
};

// MWV: wind angle and speed, relative or true.
class mwv_t : public nmea_t
{
public:
    enum reference_t : int { RELATIVE = 0, THEORETICAL = 1 };

    mwv_t() = default;
    explicit mwv_t(const decoder_t *decoder) : nmea_t(decoder) {}
    mwv_t(const nmea_t &other) : nmea_t(other) {}

    bool windAngle(double &out) const;
    bool reference(reference_t &out) const;
    // Speed in m/s from the units K, M, N or S.
    bool windSpeed(double &out) const;
    // True when the status token is "A".
    bool valid() const;
};

// ROT: rate of turn, radians per second.
class rot_t : public nmea_t
{
public:
    rot_t() = default;
    explicit rot_t(const decoder_t *decoder) : nmea_t(decoder) {}
    rot_t(const nmea_t &other) : nmea_t(other) {}

    bool rot(double &out) const;
};

// RPM: engine or shaft revolutions.
class rpm_t : public nmea_t
{
public:
    // Fixed underlying types: an out-of-range number stays a valid value
    // that the builder can refuse.
    enum source_t : int { ENGINE = 0, SHAFT = 1 };
    enum status_t : int { WARNING = 0, ACTIVE = 1 };

    rpm_t() = default;
    explicit rpm_t(const decoder_t *decoder) : nmea_t(decoder) {}
    rpm_t(const nmea_t &other) : nmea_t(other) {}

    bool source(source_t &out) const;
    bool sourceNumber(unsigned &out) const;
    bool speed(double &out) const;
    bool pitch(double &out) const;
    bool status(status_t &out) const;
};

// THS: true heading with its mode; only an autonomous ("A") heading is read.
class ths_t : public nmea_t
{
public:
    ths_t() = default;
    explicit ths_t(const decoder_t *decoder) : nmea_t(decoder) {}
    ths_t(const nmea_t &other) : nmea_t(other) {}

    bool heading(double &out) const;
};

// TTM: a tracked target. Distances and speeds follow the unit letter of
// token 10 (K, N or S).
class ttm_t : public nmea_t
{
public:
    enum targetStatus_t : unsigned { LOST = 'L', QUERY = 'Q', TRACKING = 'T' };
    enum acquisitionType_t : unsigned { AUTOMATIC = 'A', MANUAL = 'M', REPORTED = 'R' };
    enum speedDistanceUnits_t : unsigned { KILOMETRES = 'K', NAUTICAL = 'N', STATUTE = 'S' };

    ttm_t() = default;
    explicit ttm_t(const decoder_t *decoder) : nmea_t(decoder) {}
    ttm_t(const nmea_t &other) : nmea_t(other) {}

    bool number(unsigned &out) const;
    bool distance(double &out) const;
    bool relativeBearing(double &out) const;
    bool trueBearing(double &out) const;
    bool speed(double &out) const;
    bool relativeCourse(double &out) const;
    bool trueCourse(double &out) const;
    bool closestTargetDistance(double &out) const;
    // Minutes, as seconds.
    bool closestTargetTime(double &out) const;
    // "UNKNOWN" when missing or empty; always true.
    bool name(std::string &out) const;
    bool status(targetStatus_t &out) const;
    // True for "R"; the result is always true.
    bool referenceTarget(bool &out) const;
    bool timeofday(double &out) const;
    bool tstamp(double &out) const;
    bool acquisitionType(acquisitionType_t &out) const;

private:
    bool units(speedDistanceUnits_t &out) const;
    bool distanceWithUnits(double &out, unsigned index) const;
    bool angleWhen(double &out, unsigned valueIndex, unsigned referenceIndex, char reference) const;
};

} // namespace zorvnmea
