#pragma once

#include "protocols/nmea/nmea.h"

namespace zorvnmea
{

// Views of the position, time and satellite sentences of a GNSS receiver.

// GGA: fix data. Tokens: 1 time, 2/3 latitude, 4/5 longitude, 6 quality,
// 7 satellites, 8 HDOP, 9/10 altitude and unit, 11/12 geoidal separation and
// unit, 13 age of differential data, 14 differential station.
class gga_t : public nmea_t
{
public:
    enum quality_t : unsigned {
        INVALID = 0,
        GPS_FIX = 1,
        DGPS_FIX = 2,
        PPS_FIX = 3,
        RTK_FIXED = 4,
        RTK_FLOAT = 5,
        ESTIMATED = 6,
        MANUAL = 7,
        SIMULATION = 8
    };

    gga_t() = default;
    explicit gga_t(const decoder_t *decoder) : nmea_t(decoder) {}
    gga_t(const nmea_t &other) : nmea_t(other) {}

    bool timeofday(double &out) const;
    // The time of day on the decoder's tracked day.
    bool tstamp(double &out) const;
    bool latitude(double &out) const;
    bool longitude(double &out) const;
    // 0 and false above 8.
    bool quality(quality_t &out) const;
    bool satellites_used(unsigned &out) const;
    bool hdop(double &out) const;
    // Altitude and geoidal separation only in metres ("M").
    bool altitude(double &out) const;
    bool geoidal_separation(double &out) const;
    bool geoidal_height(double &out) const;
    bool differential_age(double &out) const;
    bool differential_station_id(unsigned &out) const;
};

// GLL: position. Tokens 1/2 latitude, 3/4 longitude, 5 time, 6 status, 7 mode.
class gll_t : public nmea_t
{
public:
    // Fixed underlying types, so that any number a caller stores (a builder
    // refuses those out of range) stays a valid value.
    enum status_t : int { WARNING = 0, ACTIVE = 1 };
    enum mode_t : int {
        AUTONOMOUS = 0,
        DIFFERENTIAL = 1,
        ESTIMATED = 2,
        MANUAL = 3,
        SIMULATED = 4,
        NOT_VALID = 5
    };

    gll_t() = default;
    explicit gll_t(const decoder_t *decoder) : nmea_t(decoder) {}
    gll_t(const nmea_t &other) : nmea_t(other) {}

    bool latitude(double &out) const;
    bool longitude(double &out) const;
    bool timeofday(double &out) const;
    bool tstamp(double &out) const;
    bool status(status_t &out) const;
    bool mode(mode_t &out) const;
};

// GSA: DOP and the satellites used. Token 1 setting mode, 2 fix mode,
// 3 to 14 satellites, 15 PDOP, 16 HDOP, 17 VDOP.
class gsa_t : public nmea_t
{
public:
    // The letter's character code.
    enum setting_mode_t : unsigned { MANUAL = 'M', AUTOMATIC = 'A' };
    // The token's number, as sent (1 no fix, 2 2D, 3 3D).
    enum status_mode_t : unsigned { NO_FIX = 1, FIX_2D = 2, FIX_3D = 3 };

    gsa_t() = default;
    explicit gsa_t(const decoder_t *decoder) : nmea_t(decoder) {}
    gsa_t(const nmea_t &other) : nmea_t(other) {}

    bool setting_mode(setting_mode_t &out) const;
    bool status_mode(status_mode_t &out) const;
    // Satellite n from 1 to 12.
    bool sv_id(unsigned &id, unsigned n) const;
    bool pdop(double &out) const;
    bool hdop(double &out) const;
    bool vdop(double &out) const;
};

// GST: pseudorange error statistics (metres).
class gst_t : public nmea_t
{
public:
    gst_t() = default;
    explicit gst_t(const decoder_t *decoder) : nmea_t(decoder) {}
    gst_t(const nmea_t &other) : nmea_t(other) {}

    bool timeofday(double &out) const;
    bool tstamp(double &out) const;
    // Errors in metres within 100,000 km, the orientation within a turn
    // either way; 0 and false for a damaged field ("1e308").
    bool rms_dev(double &out) const;
    bool semi_major_dev(double &out) const;
    bool semi_minor_dev(double &out) const;
    bool semi_major_orientation(double &out) const;
    bool latitude_error_dev(double &out) const;
    bool longitude_error_dev(double &out) const;
    bool altitude_error_dev(double &out) const;
};

// GSV: satellites in view, up to four per sentence (n from 0 to 3).
class gsv_t : public nmea_t
{
public:
    gsv_t() = default;
    explicit gsv_t(const decoder_t *decoder) : nmea_t(decoder) {}
    gsv_t(const nmea_t &other) : nmea_t(other) {}

    bool num_messages(unsigned &out) const;
    bool message_num(unsigned &out) const;
    bool sats_in_view(unsigned &out) const;
    bool sv_id(unsigned &out, unsigned n) const;
    bool elevation(double &out, unsigned n) const;
    bool azimuth(double &out, unsigned n) const;
    bool snr(unsigned &out, unsigned n) const;

private:
    // The first token of satellite n, or 0 when the sentence holds no such
    // satellite.
    unsigned satelliteToken(unsigned n) const;
};

// RMC: recommended minimum data. Tokens 1 time, 2 status, 3/4 latitude,
// 5/6 longitude, 7 speed in knots, 8 course, 9 date, 10/11 magnetic
// variation, 12 mode.
class rmc_t : public nmea_t
{
public:
    using status_t = gll_t::status_t;
    using mode_t = gll_t::mode_t;

    rmc_t() = default;
    explicit rmc_t(const decoder_t *decoder) : nmea_t(decoder) {}
    rmc_t(const nmea_t &other) : nmea_t(other) {}

    bool timeofday(double &out) const;
    // The sentence's own date plus its time of day (no tracked day); a leap
    // second only on 30 June and 31 December, stamped within its day.
    bool tstamp(double &out) const;
    bool status(status_t &out) const;
    bool latitude(double &out) const;
    bool longitude(double &out) const;
    bool sog(double &out) const;
    bool cog(double &out) const;
    bool date(unsigned &day, unsigned &month, unsigned &year) const;
    bool midnight(double &out) const;
    bool magnetic_variation(double &out) const;
    bool mode(mode_t &out) const;
};

// VTG: course and speed over ground.
class vtg_t : public nmea_t
{
public:
    enum mode_t : int { AUTONOMOUS = 0, DIFFERENTIAL = 1, ESTIMATED = 2 };

    vtg_t() = default;
    explicit vtg_t(const decoder_t *decoder) : nmea_t(decoder) {}
    vtg_t(const nmea_t &other) : nmea_t(other) {}

    bool cog_true(double &out) const;
    bool cog_magnetic(double &out) const;
    bool sog_from_knots(double &out) const;
    bool sog_from_kph(double &out) const;
    bool mode(mode_t &out) const;
};

// ZDA: time and date with the local zone.
class zda_t : public nmea_t
{
public:
    zda_t() = default;
    explicit zda_t(const decoder_t *decoder) : nmea_t(decoder) {}
    zda_t(const nmea_t &other) : nmea_t(other) {}

    bool timeofday(double &out) const;
    bool day(unsigned &out) const;
    bool month(unsigned &out) const;
    bool year(unsigned &out) const;
    bool local_zone_hours(int &out) const;
    bool local_zone_minutes(int &out) const;
    // Midnight of the date, of a year from 1980 (the start of GPS time) to
    // 2099 only.
    bool midnight(double &out) const;
    // The sentence's own date plus its time of day; a leap second only on
    // 30 June and 31 December, stamped within its day.
    bool tstamp(double &out) const;
};

} // namespace zorvnmea
