/*
 * Turns raw fields of a navigation frame into the units callers work with. Angles arrive in
 * degrees and leave in radians, tenths are scaled to whole units, and code bytes are cast to their
 * enums without a range check. Every getter reads the frame afresh, so nothing is cached;
 * utc_tstamp() is the one that combines others. A zero may mean a short frame as well as a real
 * value.
 */
#include "protocols/starfire/msg0x02.h"

namespace starfire
{

namespace
{
// A quarter turn in radians, used by cog() to move the zero direction from north to east.
constexpr double pi_2 = 1.5707963267948966;
} // namespace

unsigned msg_0x02_t::utc_week() const
{
    return read_u16(UTC_WEEK_OFFSET);
}

unsigned msg_0x02_t::utc_week_seconds() const
{
    return read_u32(UTC_WEEK_SECONDS_OFFSET);
}

unsigned msg_0x02_t::utc_year() const
{
    return read_u16(UTC_YEAR_OFFSET);
}

unsigned msg_0x02_t::utc_month() const
{
    return read_u8(UTC_MONTH_OFFSET);
}

unsigned msg_0x02_t::utc_day() const
{
    return read_u8(UTC_DAY_OFFSET);
}

unsigned msg_0x02_t::utc_hour() const
{
    return read_u8(UTC_HOUR_OFFSET);
}

unsigned msg_0x02_t::utc_minute() const
{
    return read_u8(UTC_MINUTE_OFFSET);
}

unsigned msg_0x02_t::utc_second() const
{
    return read_u8(UTC_SECOND_OFFSET);
}

msg_0x02_t::nav_mode_t msg_0x02_t::nav_mode() const
{
    return static_cast<nav_mode_t>(read_u8(NAV_MODE_OFFSET));
}

// PRN 1 tests bit 0 and PRN 32 bit 31. The & 31 keeps the shift below the width of the mask, as a
// larger shift would be undefined; in return PRN 33 answers for PRN 1, and PRN 0 for PRN 32.
bool msg_0x02_t::sat_used(unsigned prn) const
{
    return (read_u32(SATS_USED_OFFSET) >> ((prn - 1u) & 31u) & 1u) != 0;
}

double msg_0x02_t::latitude() const
{
    return radians(read_f64(LATITUDE_OFFSET));
}

double msg_0x02_t::longitude() const
{
    return radians(read_f64(LONGITUDE_OFFSET));
}

double msg_0x02_t::ellipsoidal_height() const
{
    return read_f64(ELLIPSOIDAL_HEIGHT_OFFSET);
}

double msg_0x02_t::altitude_re_msl() const
{
    return read_f64(ALTITUDE_RE_MSL_OFFSET);
}

unsigned msg_0x02_t::num_sats_used() const
{
    return read_u8(NUM_SATS_USED_OFFSET);
}

msg_0x02_t::gps_quality_t msg_0x02_t::gps_quality() const
{
    return static_cast<gps_quality_t>(read_u8(GPS_QUALITY_OFFSET));
}

unsigned msg_0x02_t::gps2sf_buffer_input_pointer() const
{
    return read_u16(GPS2SF_BUFFER_INPUT_PTR_OFFSET);
}

unsigned msg_0x02_t::gps2sf_buffer_output_pointer() const
{
    return read_u16(GPS2SF_BUFFER_OUTPUT_PTR_OFFSET);
}

unsigned msg_0x02_t::sf2gps_buffer_input_pointer() const
{
    return read_u16(SF2GPS_BUFFER_INPUT_PTR_OFFSET);
}

unsigned msg_0x02_t::sf2gps_buffer_output_pointer() const
{
    return read_u16(SF2GPS_BUFFER_OUTPUT_PTR_OFFSET);
}

double msg_0x02_t::diff_correction_age() const
{
    // Sent in tenths: raw 25 gives 2.5. The DOP getters below scale the same way, so their largest
    // value is 6553.5.
    return read_u16(DIFF_CORRECTION_AGE_OFFSET) * 0.1;
}

double msg_0x02_t::nav_gdop() const
{
    return read_u16(NAV_GDOP_OFFSET) * 0.1;
}

double msg_0x02_t::nav_pdop() const
{
    return read_u16(NAV_PDOP_OFFSET) * 0.1;
}

double msg_0x02_t::nav_hdop() const
{
    return read_u16(NAV_HDOP_OFFSET) * 0.1;
}

double msg_0x02_t::nav_vdop() const
{
    return read_u16(NAV_VDOP_OFFSET) * 0.1;
}

double msg_0x02_t::nav_tdop() const
{
    return read_u16(NAV_TDOP_OFFSET) * 0.1;
}

unsigned msg_0x02_t::sf2gps_buffer_drop_count() const
{
    return read_u16(SF2GPS_BUFFER_DROP_COUNT_OFFSET);
}

unsigned msg_0x02_t::gps2sf_buffer_drop_count() const
{
    return read_u16(GPS2SF_BUFFER_DROP_COUNT_OFFSET);
}

unsigned msg_0x02_t::almanac_collection_status() const
{
    return read_u16(ALMANAC_COLLECTION_STATUS_OFFSET);
}

msg_0x02_t::gps_receiver_type_t msg_0x02_t::gps_receiver_type() const
{
    return static_cast<gps_receiver_type_t>(read_u8(GPS_RECEIVER_TYPE_OFFSET));
}

double msg_0x02_t::elevation_mask() const
{
    // The mask is an unsigned byte of whole degrees, so it has no fractions or negative angles: 10
    // becomes about 0.1745.
    return radians(read_u8(ELEVATION_MASK_OFFSET));
}

double msg_0x02_t::sog() const
{
    return read_f32(SOG_OFFSET);
}

// Converts a clockwise course from north into a counterclockwise angle from east. Course 0 gives
// pi/2, 90 gives 0 and 270 gives -pi, so callers that need a fixed range must wrap the result. A
// missing field reads as course 0 and gives pi/2.
double msg_0x02_t::cog() const
{
    return pi_2 - radians(read_f32(COG_OFFSET));
}

msg_0x02_t::diff_type_t msg_0x02_t::diff_type() const
{
    return static_cast<diff_type_t>(read_u8(DIFFERENTIAL_TYPE_OFFSET));
}

unsigned msg_0x02_t::utc_hsecond() const
{
    return read_u8(UTC_HSECOND_OFFSET);
}

double msg_0x02_t::nav_pfom() const
{
    // One byte in tenths, so the result runs from 0 to 25.5.
    return read_u8(NAV_PFOM_OFFSET) / 10.0;
}

// Adds the hundredths to the whole seconds before the conversion: 100 seconds and 25 hundredths
// pass 100.25. The calendar getters, utc_year() to utc_second(), play no part in it.
double msg_0x02_t::utc_tstamp() const
{
    return tstamp(utc_week(), utc_week_seconds() + 0.01 * utc_hsecond());
}

} // namespace starfire
