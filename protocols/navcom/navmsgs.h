/*
 * Each view is built from a decoded msg_t, shares its buffer and computes a field when its
 * accessor is called, so nothing is cached. Offsets count from the first frame byte, which puts
 * the payload at 6. Constructors do not compare the id with the view, so the caller must choose
 * the view by command(), and for 0x78 by sub_id() as well. A field the frame does not hold reads
 * 0, which looks the same as a transmitted 0; indexed accessors behave likewise, so loops should
 * be limited by the block count.
 */
#pragma once

// Views of the navigation output: position and velocity, error statistics,
// time tags, clock state, channel status, visible satellites and reference
// station coordinates. All reads are bounded by the frame (see msg_t).
#include "protocols/navcom/msg.h"

#include <cstdint>

namespace nct2000d
{

// Enumerated results are the raw bit fields; the receiver's values carry no names here.
using nav_valid_mode_t = unsigned char;
using nav_failure_code_t = unsigned char;
using ext_nav_mode_t = unsigned char;
using engine_status_t = unsigned char;
using time_status_t = unsigned char;
using position_status_t = unsigned char;
using reason_t = unsigned char;
using sat_tracking_status_t = unsigned char;

// Position, velocity and navigation status.
class msg_0xB1_t : public msg_t
{
public:
    // A raw 345600500 becomes 345600.5 seconds.
    static constexpr double GPS_WEEK_SECONDS_SCALE = 0.001;
    // The divisor is 3600 * 32768, so one raw unit is 1/32768 of an arc second. 45 degrees is raw
    // 5308416000, more than 32 bits hold, which is why coordinate() joins a 32-bit word with a
    // nibble in 64 bits.
    static constexpr double LAT_LON_SCALE = 1.0 / 117964800.0;
    static constexpr double ELLIPSOIDAL_HEIGHT_SCALE = 1.0 / 1024.0;
    static constexpr double ALTITUDE_SCALE = 1.0 / 1024.0;
    static constexpr double VEL_NORTH_SCALE = 1.0 / 1024.0;
    static constexpr double VEL_EAST_SCALE = 1.0 / 1024.0;
    static constexpr double VEL_UP_SCALE = 1.0 / 1024.0;
    static constexpr double FOM_SCALE = 0.01;
    static constexpr double GDOP_SCALE = 0.1;
    static constexpr double PDOP_SCALE = 0.1;
    static constexpr double HDOP_SCALE = 0.1;
    static constexpr double VDOP_SCALE = 0.1;
    static constexpr double TDOP_SCALE = 0.1;
    static constexpr double MAX_CORR_AGE_SCALE = 0.1;
    static constexpr double ANT_HEIGHT_SCALE = 0.001;
    // This is 2 to the power -20, so a raw 524288 is 0.5.
    static constexpr double SIGMA_SCALE = 1.0 / 1048576.0;
    static constexpr double SET_DELTA_SCALE = 0.001;

    msg_0xB1_t() = default;
    explicit msg_0xB1_t(const msg_t *m) : msg_t(m) {}

    // Works on a bare pointer without knowing the frame's bounds; the velocity accessors use the
    // bounded s24() instead.
    static std::int32_t decode_s24(const unsigned char *p);

    std::uint16_t gps_week() const { return u16(6); }
    double gps_week_seconds() const { return u32(8) * GPS_WEEK_SECONDS_SCALE; }
    static unsigned max_sats() { return 32; }
    // The mask is one little-endian word: PRN 1 is bit 0 of byte 12 and PRN 32 is bit 7 of byte
    // 15.
    bool sat_used(unsigned prn) const { return prn_bit(12, prn); }
    // Byte 24 carries the lowest four bits of both coordinates, the upper nibble for latitude and
    // the lower for longitude. The result is in radians.
    double latitude() const { return coordinate(16, u8(24) >> 4); }
    double longitude() const { return coordinate(20, u8(24) & 0x0F); }
    bool nav_valid() const { return bit(25, 7); }
    bool nav_3d() const { return bit(25, 6); }
    bool used_topo() const { return bit(25, 5); }
    bool clock_stable() const { return bit(25, 4); }
    bool pps_valid() const { return bit(25, 3); }
    bool dual_freq() const { return bit(25, 2); }
    // The two bits can only give 0 to 3, so 4 is free to mark a solution that is not valid; an
    // invalid frame gives 4 as well.
    nav_valid_mode_t nav_valid_mode() const { return nav_valid() ? (u8(25) & 0x03) : 4; }
    // Overlaps the flags above and the mode bits, so nav_valid() has to tell which reading
    // applies. Byte 0xC2 gives nav_valid, nav_3d and mode 2, yet would read here as 0x42.
    nav_failure_code_t nav_failure_code() const { return u8(25) & 0x7F; }
    double ellipsoidal_height() const { return s32(26) * ELLIPSOIDAL_HEIGHT_SCALE; }
    double altitude() const { return s32(30) * ALTITUDE_SCALE; }
    // A signed 24-bit field in steps of 1/1024 covers -8192 to just under 8192.
    double velocity_north() const { return s24(34) * VEL_NORTH_SCALE; }
    double velocity_east() const { return s24(37) * VEL_EAST_SCALE; }
    double velocity_up() const { return s24(40) * VEL_UP_SCALE; }
    double position_fom() const { return u8(43) * FOM_SCALE; }
    double gdop() const { return u8(44) * GDOP_SCALE; }
    double pdop() const { return u8(45) * PDOP_SCALE; }
    double hdop() const { return u8(46) * HDOP_SCALE; }
    double vdop() const { return u8(47) * VDOP_SCALE; }
    double tdop() const { return u8(48) * TDOP_SCALE; }
    unsigned char time_fom() const { return u8(49); }
    double max_corr_age() const { return u16(50) * MAX_CORR_AGE_SCALE; }
    bool dgps_ignore_rtcm() const { return bit(52, 0); }
    bool dgps_ignore_rtcm_rtk() const { return bit(52, 1); }
    bool dgps_ignore_wct() const { return bit(52, 2); }
    bool dgps_ignore_rtg() const { return bit(52, 3); }
    bool dgps_ignore_waas() const { return bit(52, 4); }
    bool dgps_ignore_cmr() const { return bit(52, 5); }
    bool dgps_ignore_rtk() const { return bit(52, 6); }
    ext_nav_mode_t ext_nav_mode() const { return u8(53); }
    // Signed, so a raw -1500 gives -1.5.
    double antenna_height() const { return s16(54) * ANT_HEIGHT_SCALE; }
    bool use_antenna_height() const { return bit(56, 0); }
    bool rtg_backing() const { return bit(56, 1); }

    // Extension block: only in frames with L of at least 82, and only for
    // fields inside the payload.
    bool l2_synth(unsigned prn) const { return extension(58, 4) && prn_bit(58, prn); }
    // The presence test comes first because a frame can be long enough for some extension fields
    // and not for others.
    double slow_nav_sigma() const { return extension(62, 4) ? u32(62) * SIGMA_SCALE : 0.0; }
    double l1pnav_sigma() const { return extension(66, 4) ? u32(66) * SIGMA_SCALE : 0.0; }
    bool l1pnav_sat_used(unsigned prn) const { return extension(70, 4) && prn_bit(70, prn); }
    double set_delta_north() const { return extension(74, 4) ? s32(74) * SET_DELTA_SCALE : 0.0; }
    double set_delta_east() const { return extension(78, 4) ? s32(78) * SET_DELTA_SCALE : 0.0; }
    // Needs L of at least 84. With L = 82 the frame has 86 bytes and its payload ends at offset
    // 84, so set_delta_east() is still present and this gives 0.0.
    double set_delta_up() const { return extension(82, 4) ? s32(82) * SET_DELTA_SCALE : 0.0; }
    // The last extension byte, present from L = 85 on.
    nav_failure_code_t l1pnav_failure_code() const { return extension(86, 1) ? u8(86) : 0; }

private:
    bool prn_bit(unsigned offset, unsigned prn) const;
    // The offsets passed here are small constants, so the sum of offset and width cannot wrap.
    bool extension(unsigned offset, unsigned width) const;
    // lowNibble must be 0 to 15; a larger value would spill into the high word's part.
    double coordinate(unsigned highOffset, unsigned lowNibble) const;
};

// Position error statistics.
class msg_0xB5_t : public msg_t
{
public:
    static constexpr double GPS_WEEK_SECONDS_SCALE = 0.001;
    msg_0xB5_t() = default;
    explicit msg_0xB5_t(const msg_t *m) : msg_t(m) {}
    std::uint16_t gps_week() const { return u16(6); }
    double gps_week_seconds() const { return u32(8) * GPS_WEEK_SECONDS_SCALE; }
    double nav_range_rms() const { return f64(12); }
    double stddev_semi_major_error() const { return f64(20); }
    double stddev_semi_minor_error() const { return f64(28); }
    // The one field of this view that is converted, from degrees to radians; the neighbouring
    // doubles are returned as sent.
    double semi_major_orient() const { return f64(36) * D2R; }
    double stddev_lat_error() const { return f64(44); }
    double stddev_lon_error() const { return f64(52); }
    double stddev_alt_error() const { return f64(60); }
};

// Quality-control statistics with GBS, MDE and slow-navigation blocks, each
// kind preceded by its count.
class msg_0x9D_t : public msg_t
{
public:
    // A divisor, unlike the multiplying scales of the other views: a raw 1536 gives 1.5.
    static constexpr double QC_ERROR_SCALE = 1024.0;
    // Radians per raw unit: 16200 gives a quarter of a full turn, pi / 2.
    static constexpr double QC_ANGLE_SCALE = 3.14159265358979323846 / 32400.0;
    static constexpr unsigned GBS_BLOCK_SIZE = 14;
    static constexpr unsigned MDE_BLOCK_SIZE = 12;
    static constexpr unsigned SLOWNAV_BLOCK_SIZE = 2;

    // Readers of one block; their fields are not decoded.
    struct gbs_t {
        // Points into the frame's own buffer, so it lasts no longer than that buffer. It is null
        // after a failed get_gbs_block().
        const unsigned char *data = nullptr;
    };
    struct mde_t {
        const unsigned char *data = nullptr;
    };
    struct slownav_t {
        const unsigned char *data = nullptr;
    };

    msg_0x9D_t() = default;
    explicit msg_0x9D_t(const msg_t *m) : msg_t(m) {}
    std::uint16_t gps_week() const { return u16(6); }
    // Returned as the raw count, with no scale applied.
    std::uint32_t gps_week_seconds() const { return u32(8); }
    std::uint16_t unit_variance() const { return u16(12); }
    double stddev_semimajor_error() const { return u16(14) / QC_ERROR_SCALE; }
    double stddev_semiminor_error() const { return u16(16) / QC_ERROR_SCALE; }
    double orient_semimajor_error() const { return u16(18) * QC_ANGLE_SCALE; }
    double stddev_latitude_error() const { return u16(20) / QC_ERROR_SCALE; }
    double stddev_longitude_error() const { return u16(22) / QC_ERROR_SCALE; }
    double stddev_geodetic_height_error() const { return u16(24) / QC_ERROR_SCALE; }
    unsigned char fisher_test() const { return u8(26); }
    unsigned gbs_block_count() const { return u8(27); }
    // The position of this count depends on the GBS count before it. If the frame ends early the
    // count reads 0, so no block is offered.
    unsigned mde_block_count() const { return u8(mde_count_offset()); }
    unsigned slownav_block_count() const { return u8(slownav_count_offset()); }
    // Fails when i is not below the count, or when the count promises a block that the frame does
    // not wholly contain.
    bool get_gbs_block(unsigned i, gbs_t &reader) const;
    bool get_mde_block(unsigned i, mde_t &reader) const;
    bool get_slownav_block(unsigned i, slownav_t &reader) const;

private:
    // With 2 GBS and 3 MDE blocks the MDE count is at 28 + 28 = 56, its blocks start at 57, the
    // slow-navigation count is at 57 + 36 = 93 and its blocks start at 94. Counts are single
    // bytes, so these sums stay far from overflow.
    unsigned mde_count_offset() const { return 28 + GBS_BLOCK_SIZE * gbs_block_count(); }
    unsigned slownav_count_offset() const
    {
        return mde_count_offset() + 1 + MDE_BLOCK_SIZE * mde_block_count();
    }
    // Returns null for an index outside count, and otherwise relies on block() to check the
    // frame's end.
    const unsigned char *nth_block(unsigned first, unsigned count, unsigned size, unsigned i) const;
};

// Time tag.
class msg_0x84_t : public msg_t
{
public:
    msg_0x84_t() = default;
    explicit msg_0x84_t(const msg_t *m) : msg_t(m) {}
    std::uint16_t gps_week() const { return u16(6); }
    // Already a double on the wire, so no scale is applied.
    double gps_week_seconds() const { return f64(8); }
    bool valid_at_1pps() const { return bit(16, 0); }
    unsigned char time_fom() const { return u8(17); }
};

// Event latch time tag.
class msg_0xB4_t : public msg_t
{
public:
    msg_0xB4_t() = default;
    explicit msg_0xB4_t(const msg_t *m) : msg_t(m) {}
    std::uint16_t gps_week() const { return u16(6); }
    double gps_week_seconds() const { return f64(8); }
    // Two independent bits of one byte, so both latches can be reported in the same message.
    bool primary_event_latch() const { return bit(16, 0); }
    bool secondary_event_latch() const { return bit(16, 1); }
    unsigned char time_fom() const { return u8(17); }
};

// Clock and oscillator state.
class msg_0xEF_t : public msg_t
{
public:
    static constexpr double GPS_WEEK_SECONDS_SCALE = 0.001;
    msg_0xEF_t() = default;
    explicit msg_0xEF_t(const msg_t *m) : msg_t(m) {}
    std::uint16_t gps_week() const { return u16(6); }
    double gps_week_seconds() const { return u32(8) * GPS_WEEK_SECONDS_SCALE; }
    int osc_temperature() const { return u8(12); }
    unsigned char nav_status() const { return u8(13); }
    double nav_clock_offset() const { return f64(14); }
    float nav_clock_drift() const { return f32(22); }
    float osc_filter_drift_est() const { return f32(26); }
    std::int32_t accum_time_slew_value() const { return s32(30); }
};

// Channel status and DOP with 14-byte satellite blocks.
class msg_0x86_t : public msg_t
{
public:
    static constexpr double PDOP_SCALE = 0.1;
    static constexpr double SAT_INFO_CA_CNO_SCALE = 0.25;
    static constexpr double SAT_INFO_P2_CNO_SCALE = 0.25;
    static constexpr double SAT_INFO_DGPS_AGE_SCALE = 0.1;

    msg_0x86_t() = default;
    explicit msg_0x86_t(const msg_t *m) : msg_t(m) {}
    std::uint16_t gps_week() const { return u16(6); }
    std::uint32_t gps_week_seconds() const { return u32(8); }
    // Byte 12 packs four fields: bits 0-2, bit 3, bits 4-5 and bits 6-7. For example, 0x9A gives
    // engine status 2, almanac valid, time status 1 and position status 2.
    engine_status_t engine_status() const { return u8(12) & 0x07; }
    bool almanac_valid() const { return bit(12, 3); }
    time_status_t time_status() const { return (u8(12) >> 4) & 0x03; }
    position_status_t position_status() const { return (u8(12) >> 6) & 0x03; }
    bool solution_valid() const { return u16(13) & 0x01; }
    bool clock_stable() const { return u16(13) & 0x02; }
    bool dgps_position() const { return u16(13) & 0x04; }
    bool solved_height() const { return u16(13) & 0x08; }
    // Bits 8 to 11 of the word are the low nibble of byte 14; the four flags above come from byte
    // 13.
    reason_t solution_invalid_reason() const { return (u16(13) >> 8) & 0x0F; }
    unsigned char num_sats_visible() const { return u8(15); }
    unsigned char num_sats_tracked() const { return u8(16); }
    unsigned char num_sats_used() const { return u8(17); }
    double pdop() const { return u8(18) * PDOP_SCALE; }
    // The 22 bytes are the 20 before the first block plus checksum and ETX, so a 50-byte frame has
    // 2 blocks. valid() is needed because a rejected frame can leave its size behind.
    unsigned num_sat_blocks() const { return valid() && size() >= 22 ? (size() - 22) / 14 : 0; }

    unsigned char sat_id(unsigned i) const { return u8(base(i)); }
    unsigned char sat_channel_track_status(unsigned i) const { return u8(base(i) + 1); }
    // One byte holds the three tracking states in two bits each, C/A lowest, then P1 and P2, with
    // the two sync flags on top.
    sat_tracking_status_t sat_ca_tracking_status(unsigned i) const { return u8(base(i) + 1) & 0x03; }
    sat_tracking_status_t sat_p1_tracking_status(unsigned i) const { return (u8(base(i) + 1) >> 2) & 0x03; }
    sat_tracking_status_t sat_p2_tracking_status(unsigned i) const { return (u8(base(i) + 1) >> 4) & 0x03; }
    bool sat_ca_bit_sync(unsigned i) const { return bit(base(i) + 1, 6); }
    bool sat_ca_frame_sync(unsigned i) const { return bit(base(i) + 1, 7); }
    // The low six bits; the top two are the flags read below.
    unsigned char sat_channel(unsigned i) const { return u8(base(i) + 2) & 0x3F; }
    bool sat_sa_enabled(unsigned i) const { return bit(base(i) + 2, 6); }
    bool sat_as_enabled(unsigned i) const { return bit(base(i) + 2, 7); }
    std::uint16_t sat_iodc(unsigned i) const { return u16(base(i) + 3); }
    // Whole degrees on the wire, returned in radians: 45 gives about 0.785.
    double sat_elevation(unsigned i) const { return u8(base(i) + 5) * D2R; }
    double sat_azimuth(unsigned i) const { return u16(base(i) + 6) * D2R; }
    // Quarter steps, so a raw 180 is 45.0.
    double sat_ca_cno(unsigned i) const { return u8(base(i) + 8) * SAT_INFO_CA_CNO_SCALE; }
    double sat_p2_cno(unsigned i) const { return u8(base(i) + 10) * SAT_INFO_P2_CNO_SCALE; }
    double sat_dgps_age(unsigned i) const { return u16(base(i) + 11) * SAT_INFO_DGPS_AGE_SCALE; }
    unsigned char sat_hw_channel(unsigned i) const { return u8(base(i) + 13); }
    unsigned char sat_hw_channel_type(unsigned i) const;

private:
    // Without the limit a large index would wrap: 14 * 0x80000000 is 0 in 32 bits and would read
    // block 0 again. The substitute lies beyond the largest possible frame and leaves room for the
    // field offsets added to it, so inside() rejects the read.
    static unsigned base(unsigned i) { return i < 0x08000000u ? 20 + 14 * i : 0x80000000u; }
};

// Visible satellites.
class msg_0xB2_t : public msg_t
{
public:
    msg_0xB2_t() = default;
    explicit msg_0xB2_t(const msg_t *m) : msg_t(m) {}
    unsigned char sats_visible() const { return u8(6); }
    unsigned char sats_eligible() const { return u8(7); }
    unsigned char sats_selected() const { return u8(8); }
    unsigned char almanac_sat_prn() const { return u8(9); }
    // The index is not compared with sats_visible(); blocks past the end of the frame read 0.
    unsigned char visible_sat_prn(unsigned i) const { return u8(base(i)); }
    unsigned char visible_sat_elev(unsigned i) const { return u8(base(i) + 1); }
    unsigned char visible_sat_azimuth(unsigned i) const { return u8(base(i) + 2); }

private:
    // Blocks are 4 bytes apart although three are read. The limit keeps 4 * i from wrapping back
    // into the frame.
    static unsigned base(unsigned i) { return i < 0x08000000u ? 10 + 4 * i : 0x80000000u; }
};

// A 34-bit coordinate: signed high 32 bits and two low bits.
double ecef_coordinate(std::int32_t high, unsigned low, double scale);

// Reference station ECEF position.
class msg_0x9C_t : public msg_t
{
public:
    // Applies to the joined 34-bit value, not to the high word: high 1000 and low 2 give 4002,
    // hence 4.002.
    static constexpr double ECEF_SCALE = 0.001;
    msg_0x9C_t() = default;
    explicit msg_0x9C_t(const msg_t *m) : msg_t(m) {}
    std::uint16_t station_id() const { return u16(6); }
    std::int32_t ecef_x_hi() const { return s32(8); }
    std::int32_t ecef_y_hi() const { return s32(12); }
    std::int32_t ecef_z_hi() const { return s32(16); }
    // Both low bits belong to the coordinate, so no unit is lost.
    unsigned ecef_x_lo() const { return u8(20) & 0x03; }
    // Byte 20 holds the low bits with x lowest: 0x39 gives x 1, y 2 and z 3.
    unsigned ecef_y_lo() const { return (u8(20) >> 2) & 0x03; }
    unsigned ecef_z_lo() const { return (u8(20) >> 4) & 0x03; }
    double ecef_x() const { return ecef_coordinate(ecef_x_hi(), ecef_x_lo(), ECEF_SCALE); }
    double ecef_y() const { return ecef_coordinate(ecef_y_hi(), ecef_y_lo(), ECEF_SCALE); }
    double ecef_z() const { return ecef_coordinate(ecef_z_hi(), ecef_z_lo(), ECEF_SCALE); }
};

// Container whose sub-id selects one of the two views below.
class msg_0x78_t : public msg_t
{
public:
    msg_0x78_t() = default;
    explicit msg_0x78_t(const msg_t *m) : msg_t(m) {}
    // Read this before choosing a derived view, since neither of them checks it.
    unsigned char sub_id() const { return u8(7); }
};

// Unit list.
class msg_0x78_0x01_t : public msg_0x78_t
{
public:
    msg_0x78_0x01_t() = default;
    explicit msg_0x78_0x01_t(const msg_t *m) : msg_0x78_t(m) {}
    std::uint16_t gps_week() const { return u16(8); }
    std::uint32_t gps_week_seconds() const { return u32(10); }
    // The count as sent, which may exceed what the frame holds; units beyond its end read as 0.
    unsigned char num_units() const { return u8(15); }
    std::uint16_t unit_id(unsigned i) const { return u16(base(i)); }
    unsigned char unit_config(unsigned i) const { return u8(base(i) + 2); }

private:
    // Unit i starts at 16 + 4 * i, so unit 2 is at 24. Oversized indexes go to an offset outside
    // the frame instead of wrapping.
    static unsigned base(unsigned i) { return i < 0x08000000u ? 16 + 4 * i : 0x80000000u; }
};

// Station ECEF position.
class msg_0x78_0x02_t : public msg_0x78_t
{
public:
    // Four times the step of msg_0x9C_t: high 1000 and low 1 give 4001 * 0.004 = 16.004.
    static constexpr double ECEF_SCALE = 0.004;
    msg_0x78_0x02_t() = default;
    explicit msg_0x78_0x02_t(const msg_t *m) : msg_0x78_t(m) {}
    std::uint16_t gps_week() const { return u16(8); }
    std::uint32_t gps_week_seconds() const { return u32(10); }
    std::uint16_t station_id() const { return u16(14); }
    std::int32_t ecef_x_hi() const { return s32(16); }
    std::int32_t ecef_y_hi() const { return s32(20); }
    std::int32_t ecef_z_hi() const { return s32(24); }
    // The low bits are packed from the top here, the reverse of msg_0x9C_t: 0xB4 gives x 2, y 3
    // and z 1, and bits 0-1 are not read. The two views' accessors are therefore not
    // interchangeable.
    unsigned ecef_x_lo() const { return (u8(28) >> 6) & 0x03; }
    unsigned ecef_y_lo() const { return (u8(28) >> 4) & 0x03; }
    unsigned ecef_z_lo() const { return (u8(28) >> 2) & 0x03; }
    double ecef_x() const { return ecef_coordinate(ecef_x_hi(), ecef_x_lo(), ECEF_SCALE); }
    double ecef_y() const { return ecef_coordinate(ecef_y_hi(), ecef_y_lo(), ECEF_SCALE); }
    double ecef_z() const { return ecef_coordinate(ecef_z_hi(), ecef_z_lo(), ECEF_SCALE); }
};

} // namespace nct2000d
