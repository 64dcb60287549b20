#pragma once

#include "protocols/starfire/diagmsg.h"

namespace starfire
{

// Diagnostic frame 0x02, navigation solution: each getter reads its field in
// place. Frames of at least 103 bytes hold every field; in a shorter one the
// fields past its body read 0. The caller picks the view by msg_id().
class msg_0x02_t : public diag_msg_t
{
public:
    // The receiver's own codes, passed on unchanged.
    enum diff_type_t : unsigned char {};

    msg_0x02_t() = default;
    explicit msg_0x02_t(const msg_t *msg) : diag_msg_t(msg) {}

    unsigned utc_week() const;
    // Whole seconds into the week.
    unsigned utc_week_seconds() const;
    unsigned utc_year() const;
    unsigned utc_month() const;
    unsigned utc_day() const;
    unsigned utc_hour() const;
    unsigned utc_minute() const;
    unsigned utc_second() const;
    nav_mode_t nav_mode() const;
    // Satellite PRN 1 to 32 used in the solution (bit prn - 1 of the
    // mask; other numbers wrap modulo 32).
    bool sat_used(unsigned prn) const;
    // Radians.
    double latitude() const;
    // Radians.
    double longitude() const;
    double ellipsoidal_height() const;
    double altitude_re_msl() const;
    unsigned num_sats_used() const;
    gps_quality_t gps_quality() const;
    unsigned gps2sf_buffer_input_pointer() const;
    unsigned gps2sf_buffer_output_pointer() const;
    unsigned sf2gps_buffer_input_pointer() const;
    unsigned sf2gps_buffer_output_pointer() const;
    double diff_correction_age() const;
    double nav_gdop() const;
    double nav_pdop() const;
    double nav_hdop() const;
    double nav_vdop() const;
    double nav_tdop() const;
    unsigned sf2gps_buffer_drop_count() const;
    unsigned gps2sf_buffer_drop_count() const;
    unsigned almanac_collection_status() const;
    gps_receiver_type_t gps_receiver_type() const;
    // Radians.
    double elevation_mask() const;
    double sog() const;
    // (90 - course) degrees in radians, not normalised.
    double cog() const;
    diff_type_t diff_type() const;
    // Hundredths of a second.
    unsigned utc_hsecond() const;
    double nav_pfom() const;
    // Unix seconds UTC of utc_week, utc_week_seconds and utc_hsecond.
    double utc_tstamp() const;

private:
    static constexpr unsigned UTC_WEEK_OFFSET = 6;
    static constexpr unsigned UTC_WEEK_SECONDS_OFFSET = 8;
    static constexpr unsigned UTC_YEAR_OFFSET = 12;
    static constexpr unsigned UTC_MONTH_OFFSET = 14;
    static constexpr unsigned UTC_DAY_OFFSET = 15;
    static constexpr unsigned UTC_HOUR_OFFSET = 16;
    static constexpr unsigned UTC_MINUTE_OFFSET = 17;
    static constexpr unsigned UTC_SECOND_OFFSET = 18;
    static constexpr unsigned NAV_MODE_OFFSET = 19;
    static constexpr unsigned SATS_USED_OFFSET = 20;
    static constexpr unsigned LATITUDE_OFFSET = 24;
    static constexpr unsigned LONGITUDE_OFFSET = 32;
    static constexpr unsigned ELLIPSOIDAL_HEIGHT_OFFSET = 40;
    static constexpr unsigned ALTITUDE_RE_MSL_OFFSET = 48;
    static constexpr unsigned NUM_SATS_USED_OFFSET = 56;
    static constexpr unsigned GPS_QUALITY_OFFSET = 57;
    static constexpr unsigned GPS2SF_BUFFER_INPUT_PTR_OFFSET = 60;
    static constexpr unsigned GPS2SF_BUFFER_OUTPUT_PTR_OFFSET = 62;
    static constexpr unsigned SF2GPS_BUFFER_INPUT_PTR_OFFSET = 64;
    static constexpr unsigned SF2GPS_BUFFER_OUTPUT_PTR_OFFSET = 66;
    static constexpr unsigned DIFF_CORRECTION_AGE_OFFSET = 68;
    static constexpr unsigned NAV_GDOP_OFFSET = 70;
    static constexpr unsigned NAV_PDOP_OFFSET = 72;
    static constexpr unsigned NAV_HDOP_OFFSET = 74;
    static constexpr unsigned NAV_VDOP_OFFSET = 76;
    static constexpr unsigned NAV_TDOP_OFFSET = 78;
    static constexpr unsigned SF2GPS_BUFFER_DROP_COUNT_OFFSET = 80;
    static constexpr unsigned GPS2SF_BUFFER_DROP_COUNT_OFFSET = 82;
    static constexpr unsigned ALMANAC_COLLECTION_STATUS_OFFSET = 84;
    static constexpr unsigned GPS_RECEIVER_TYPE_OFFSET = 86;
    static constexpr unsigned ELEVATION_MASK_OFFSET = 87;
    static constexpr unsigned SOG_OFFSET = 88;
    static constexpr unsigned COG_OFFSET = 92;
    static constexpr unsigned DIFFERENTIAL_TYPE_OFFSET = 96;
    static constexpr unsigned UTC_HSECOND_OFFSET = 97;
    static constexpr unsigned NAV_PFOM_OFFSET = 98;
};

} // namespace starfire
