#pragma once

#include "protocols/starfire/diagmsg.h"

namespace starfire
{

// Diagnostic frame 0x09, compact status: each getter reads its field in place.
// Frames of at least 100 bytes hold every field; in a shorter one the fields
// past its body read 0. The caller picks the view by msg_id().
class msg_0x09_t : public diag_msg_t
{
public:
    msg_0x09_t() = default;
    explicit msg_0x09_t(const msg_t *msg) : diag_msg_t(msg) {}

    unsigned utc_week() const;
    // Whole seconds into the week.
    unsigned utc_week_seconds() const;
    // Satellite PRN 1 to 32 used in the solution (bit prn - 1 of the
    // mask; other numbers wrap modulo 32).
    bool sat_used(unsigned prn) const;
    // Radians.
    double latitude() const;
    // Radians.
    double longitude() const;
    double altitude_re_msl() const;
    nav_mode_t nav_mode() const;
    gps_quality_t gps_quality() const;
    double diff_correction_age() const;
    double sog() const;
    // (90 - course) degrees in radians, not normalised.
    double cog() const;
    double nav_pdop() const;
    unsigned sf_signal_quality() const;
    // Single precision here.
    double sf_signal_snr() const;
    unsigned sf_receive_count() const;
    unsigned sf_idle_count() const;
    unsigned sf_bad_count() const;
    unsigned num_sats_used() const;
    bool dsp_locked() const;
    unsigned sf_sw_version_major() const;
    unsigned sf_sw_version_minor() const;
    unsigned sf_serial_num() const;
    unsigned sf_hw_version() const;
    gps_receiver_type_t gps_receiver_type() const;
    unsigned nav_rate() const;
    // Radians.
    double elevation_mask() const;
    // Hundredths of a second.
    unsigned utc_hsecond() const;
    unsigned hobbs_counter() const;
    // Unix seconds UTC of utc_week, utc_week_seconds and utc_hsecond.
    double utc_tstamp() const;

private:
    static constexpr unsigned UTC_WEEK_OFFSET = 6;
    static constexpr unsigned UTC_WEEK_SECONDS_OFFSET = 8;
    static constexpr unsigned SATS_USED_OFFSET = 12;
    static constexpr unsigned LATITUDE_OFFSET = 16;
    static constexpr unsigned LONGITUDE_OFFSET = 24;
    static constexpr unsigned ALTITUDE_RE_MSL_OFFSET = 32;
    static constexpr unsigned NAV_MODE_OFFSET = 40;
    static constexpr unsigned GPS_QUALITY_OFFSET = 41;
    static constexpr unsigned DIFF_CORRECTION_AGE_OFFSET = 42;
    static constexpr unsigned SOG_OFFSET = 44;
    static constexpr unsigned COG_OFFSET = 48;
    static constexpr unsigned NAV_PDOP_OFFSET = 52;
    static constexpr unsigned SF_SIGNAL_QUALITY_OFFSET = 54;
    static constexpr unsigned SF_SIGNAL_SNR_OFFSET = 56;
    static constexpr unsigned SF_RECEIVE_COUNT_OFFSET = 60;
    static constexpr unsigned SF_IDLE_COUNT_OFFSET = 64;
    static constexpr unsigned SF_BAD_COUNT_OFFSET = 68;
    static constexpr unsigned NUM_SATS_USED_OFFSET = 76;
    static constexpr unsigned DSP_LOCKED_OFFSET = 77;
    static constexpr unsigned SF_SW_VERSION_MAJOR_OFFSET = 78;
    static constexpr unsigned SF_SW_VERSION_MINOR_OFFSET = 79;
    static constexpr unsigned SF_SERIAL_NUM_OFFSET = 80;
    static constexpr unsigned SF_HW_VERSION_OFFSET = 84;
    static constexpr unsigned GPS_RECEIVER_TYPE_OFFSET = 86;
    static constexpr unsigned NAV_RATE_OFFSET = 87;
    static constexpr unsigned ELEVATION_MASK_OFFSET = 88;
    static constexpr unsigned UTC_HSECOND_OFFSET = 89;
    static constexpr unsigned HOBBS_COUNTER_OFFSET = 92;
};

} // namespace starfire
