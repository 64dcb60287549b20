/*
 * Decodes a compact status frame on demand: a getter reads its field at a fixed offset and keeps
 * no copy. Angles come out in radians, and values stored in tenths are scaled to whole units. The
 * time stamp has no field of its own; it is composed from three other getters.
 */
#include "protocols/starfire/msg0x09.h"

namespace starfire
{

namespace
{
constexpr double pi_2 = 1.5707963267948966;
} // namespace

unsigned msg_0x09_t::utc_week() const
{
    return read_u16(UTC_WEEK_OFFSET);
}

unsigned msg_0x09_t::utc_week_seconds() const
{
    return read_u32(UTC_WEEK_SECONDS_OFFSET);
}

bool msg_0x09_t::sat_used(unsigned prn) const
{
    // PRN 1 is bit 0 and PRN 32 is bit 31. The mask with 31 keeps the shift below the word width,
    // since a shift by 32 or more would be undefined; PRN 33 therefore tests bit 0 again and PRN 0
    // tests bit 31.
    return (read_u32(SATS_USED_OFFSET) >> ((prn - 1u) & 31u) & 1u) != 0;
}

double msg_0x09_t::latitude() const
{
    return radians(read_f64(LATITUDE_OFFSET));
}

double msg_0x09_t::longitude() const
{
    return radians(read_f64(LONGITUDE_OFFSET));
}

double msg_0x09_t::altitude_re_msl() const
{
    return read_f64(ALTITUDE_RE_MSL_OFFSET);
}

msg_0x09_t::nav_mode_t msg_0x09_t::nav_mode() const
{
    // The cast does not check the byte, so a value outside the enumerators reaches the caller
    // unchanged.
    return static_cast<nav_mode_t>(read_u8(NAV_MODE_OFFSET));
}

msg_0x09_t::gps_quality_t msg_0x09_t::gps_quality() const
{
    return static_cast<gps_quality_t>(read_u8(GPS_QUALITY_OFFSET));
}

double msg_0x09_t::diff_correction_age() const
{
    // The field counts tenths: a raw 25 gives 2.5.
    return read_u16(DIFF_CORRECTION_AGE_OFFSET) * 0.1;
}

double msg_0x09_t::sog() const
{
    return read_f32(SOG_OFFSET);
}

double msg_0x09_t::cog() const
{
    // Turns a clockwise course from north into a counter-clockwise angle from east: course 0 gives
    // pi/2, 90 gives 0 and 270 gives -pi.
    return pi_2 - radians(read_f32(COG_OFFSET));
}

double msg_0x09_t::nav_pdop() const
{
    return read_u16(NAV_PDOP_OFFSET) * 0.1;
}

unsigned msg_0x09_t::sf_signal_quality() const
{
    return read_u16(SF_SIGNAL_QUALITY_OFFSET);
}

double msg_0x09_t::sf_signal_snr() const
{
    return read_f32(SF_SIGNAL_SNR_OFFSET);
}

unsigned msg_0x09_t::sf_receive_count() const
{
    return read_u32(SF_RECEIVE_COUNT_OFFSET);
}

unsigned msg_0x09_t::sf_idle_count() const
{
    return read_u32(SF_IDLE_COUNT_OFFSET);
}

unsigned msg_0x09_t::sf_bad_count() const
{
    return read_u32(SF_BAD_COUNT_OFFSET);
}

unsigned msg_0x09_t::num_sats_used() const
{
    return read_u8(NUM_SATS_USED_OFFSET);
}

bool msg_0x09_t::dsp_locked() const
{
    return read_flag(DSP_LOCKED_OFFSET);
}

unsigned msg_0x09_t::sf_sw_version_major() const
{
    return read_u8(SF_SW_VERSION_MAJOR_OFFSET);
}

unsigned msg_0x09_t::sf_sw_version_minor() const
{
    return read_u8(SF_SW_VERSION_MINOR_OFFSET);
}

unsigned msg_0x09_t::sf_serial_num() const
{
    return read_u32(SF_SERIAL_NUM_OFFSET);
}

unsigned msg_0x09_t::sf_hw_version() const
{
    return read_u16(SF_HW_VERSION_OFFSET);
}

msg_0x09_t::gps_receiver_type_t msg_0x09_t::gps_receiver_type() const
{
    return static_cast<gps_receiver_type_t>(read_u8(GPS_RECEIVER_TYPE_OFFSET));
}

unsigned msg_0x09_t::nav_rate() const
{
    return read_u8(NAV_RATE_OFFSET);
}

double msg_0x09_t::elevation_mask() const
{
    // Whole degrees in one byte; 10 becomes about 0.1745.
    return radians(read_u8(ELEVATION_MASK_OFFSET));
}

unsigned msg_0x09_t::utc_hsecond() const
{
    return read_u8(UTC_HSECOND_OFFSET);
}

unsigned msg_0x09_t::hobbs_counter() const
{
    return read_u32(HOBBS_COUNTER_OFFSET);
}

double msg_0x09_t::utc_tstamp() const
{
    // The hundredths are added as a fraction before the conversion, so 50 adds half a second to
    // the whole seconds.
    return tstamp(utc_week(), utc_week_seconds() + 0.01 * utc_hsecond());
}

} // namespace starfire
