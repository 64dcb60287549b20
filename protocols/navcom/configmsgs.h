/*
 * Pairs a read-only view with a builder for each configuration message. A view decodes on every
 * call from fixed offsets counted from the start of the frame, where byte 6 is the first byte
 * after id and length. A builder gathers values through setters and turns them into bytes in
 * build_contents(). The offsets in a view and the encode order of its builder describe one layout
 * and have to be changed together. Builder constructors call reset(), so a new object and a reset
 * one start from the same values.
 */
#pragma once

// Navigation, base-station and correction commands: time and position,
// navigation filter, antenna, tracking limits, reference station, RTCM base
// output, RTK modes, SBAS satellites and L-band channels. Builder and view
// of each id share the layout, as in controlmsgs.h.
#include "protocols/navcom/msg.h"
#include "protocols/navcom/msgbuilder.h"

#include <array>
#include <cstdint>

namespace nct2000d
{

// Navigation configuration.
class msg_0x49_t : public msg_t
{
public:
    // A stored 100 reads as a limit of 10.0; the byte can express at most 25.5.
    static constexpr double MAX_PDOP_SCALE = 0.1;
    // The age is stored in steps of five seconds, so 60 reads as 300 and the largest byte as 1275.
    static constexpr double MAX_DIFFERENTIAL_AGE_SCALE = 5.0;

    msg_0x49_t() = default;
    explicit msg_0x49_t(const msg_t *m) : msg_t(m) {}
    // Bits 1 to 3 of byte 6 mean the same in most views here; msg_0x52_t is the exception, as its
    // reports use this byte for status.
    bool store_nvram() const { return bit(6, 1); }
    bool use_acknak() const { return bit(6, 2); }
    bool use_defaults() const { return bit(6, 3); }
    unsigned char observables() const { return u8(7); }
    unsigned char min_sv() const { return u8(8); }
    double max_pdop() const { return u8(9) * MAX_PDOP_SCALE; }
    unsigned char elevation_mask() const { return u8(10); }
    // Bits 0 to 7 of this byte match the numbers that the builder's setters pass to set() for
    // m_navFlags.
    bool constrain_height() const { return bit(11, 0); }
    bool use_iono_corrections() const { return bit(11, 1); }
    bool use_tropo_corrections() const { return bit(11, 2); }
    bool use_dgps_tropo_corrections() const { return bit(11, 3); }
    bool force_2d() const { return bit(11, 4); }
    bool use_manual_height() const { return bit(11, 5); }
    bool use_set() const { return bit(11, 6); }
    bool use_height_bias() const { return bit(11, 7); }
    double constrained_height() const { return f32(12); }
    // The whole differential word; the flag accessors below pick single bits from it through
    // diff_bit().
    std::uint16_t diff_flags() const { return u16(16); }
    bool use_dgps() const { return diff_bit(0); }
    bool require_dgps() const { return diff_bit(1); }
    bool ignore_tgd() const { return diff_bit(2); }
    bool invert_rtk_observable_phase() const { return diff_bit(3); }
    bool no_rtk_navigation() const { return diff_bit(4); }
    bool no_rcp_navigation() const { return diff_bit(5); }
    // The numbering jumps from 5 to 7 because the builder holds bit 6 at zero.
    bool use_dual_frequency() const { return diff_bit(7); }
    bool ignore_rtcm_1_9() const { return diff_bit(8); }
    bool ignore_rtcm_rtk() const { return diff_bit(9); }
    bool ignore_wct() const { return diff_bit(10); }
    bool ignore_rtg() const { return diff_bit(11); }
    bool ignore_waas() const { return diff_bit(12); }
    bool ignore_cmr() const { return diff_bit(13); }
    bool ignore_nct_rtk() const { return diff_bit(14); }
    bool ignore_rtg_backing() const { return diff_bit(15); }
    double max_differential_age() const { return u8(18) * MAX_DIFFERENTIAL_AGE_SCALE; }
    std::uint16_t dgps_station_id() const { return u16(19); }
    unsigned char navigation_rate() const { return u8(21); }
    // The complete options byte, which also shows bits that have no accessor of their own, such as
    // bit 3.
    unsigned char all_nmea_options() const { return u8(22); }
    // False on a frame too short to hold byte 22.
    bool nct_gga_ref_stat() const { return bit(22, 0); }
    unsigned char reserved() const { return u8(23); }

private:
    // Decodes the word afresh and moves the wanted bit to the bottom, so n must lie within 0 to
    // 15.
    bool diff_bit(unsigned n) const { return (diff_flags() >> n) & 1u; }
};

// Keeps the two flag groups as ready bit masks and the other settings as plain values. Limits are
// held in the caller's units, and the conversion to tenths or steps of five seconds waits until
// the frame is built.
class msg_0x49_builder_t : public msg_builder_t
{
public:
    // The zeros in the member initialisers don't last: reset() replaces many of them with working
    // defaults such as 3 satellites. Called from a constructor, the virtual function resolves to
    // this class's version.
    msg_0x49_builder_t() { reset(); }
    void reset() override;
    void store_nvram(bool on) { m_control.store_nvram = on; }
    // reset() switches this on explicitly, so a caller who wants no acknowledgement has to turn it
    // off.
    void use_acknak(bool on) { m_control.use_acknak = on; }
    void use_defaults(bool on) { m_control.use_defaults = on; }
    void min_sats(unsigned n) { m_minSats = n; }
    // One decimal survives the encoding, with the rest cut off: 2.57 reads back as 2.5.
    void max_pdop(double pdop) { m_maxPdop = pdop; }
    void elevation_mask(unsigned degrees) { m_elevationMask = degrees; }
    void constrain_height(bool on) { set(m_navFlags, 0, on); }
    void use_iono_corrections(bool on) { set(m_navFlags, 1, on); }
    void use_tropo_corrections(bool on) { set(m_navFlags, 2, on); }
    void use_dgps_tropo_corrections(bool on) { set(m_navFlags, 3, on); }
    void force_2d(bool on) { set(m_navFlags, 4, on); }
    void use_manual_height(bool on) { set(m_navFlags, 5, on); }
    void use_set(bool on) { set(m_navFlags, 6, on); }
    void use_height_bias(bool on) { set(m_navFlags, 7, on); }
    // Held as a double but sent as a 32-bit float, so about seven significant digits survive. The
    // value doesn't set the constrain_height flag, which has its own setter.
    void constrained_height(double metres) { m_constrainedHeight = metres; }
    void use_dgps(bool on) { set(m_diffFlags, 0, on); }
    void require_dgps(bool on) { set(m_diffFlags, 1, on); }
    void ignore_tgd(bool on) { set(m_diffFlags, 2, on); }
    void invert_rtk_observable_phase(bool on) { set(m_diffFlags, 3, on); }
    void no_rtk_navigation(bool on) { set(m_diffFlags, 4, on); }
    void no_rcp_navigation(bool on) { set(m_diffFlags, 5, on); }
    // Bit 6 is skipped here, and build_contents() masks it out of the word as well.
    void use_dual_frequency(bool on) { set(m_diffFlags, 7, on); }
    void ignore_rtcm_1_9(bool on) { set(m_diffFlags, 8, on); }
    void ignore_rtcm_rtk(bool on) { set(m_diffFlags, 9, on); }
    void ignore_wct(bool on) { set(m_diffFlags, 10, on); }
    void ignore_rtg(bool on) { set(m_diffFlags, 11, on); }
    void ignore_waas(bool on) { set(m_diffFlags, 12, on); }
    void ignore_cmr(bool on) { set(m_diffFlags, 13, on); }
    void ignore_nct_rtk(bool on) { set(m_diffFlags, 14, on); }
    void ignore_rtg_backing(bool on) { set(m_diffFlags, 15, on); }
    // Takes seconds, but whole steps of five are sent: 12 is encoded as 2 and reads back as 10.
    void max_differential_age(unsigned seconds) { m_maxDifferentialAge = seconds; }
    void dgps_station_id(unsigned id) { m_dgpsStationId = id; }
    void navigation_rate(unsigned rate) { m_navigationRate = rate; }
    // Already on after reset(), because the options byte starts as 0x01.
    void nct_gga_ref_stat(bool on) { set(m_nmeaOptions, 0, on); }
    // Sets 0x08 in the options byte. The view has no named accessor for it, so it is visible
    // through all_nmea_options().
    void nmea_mystery_bit3(bool on) { set(m_nmeaOptions, 3, on); }
    void reserved(unsigned char value) { m_reserved = value; }

protected:
    void build_contents() override;

private:
    // Changes one bit in place and leaves the others: with flags 0x46, switching off bit 6 gives
    // 0x06. Setting a bit twice has no further effect.
    static void set(unsigned &flags, unsigned n, bool on)
    {
        flags = on ? flags | (1u << n) : flags & ~(1u << n);
    }

    control_t m_control;
    unsigned m_minSats = 0;
    double m_maxPdop = 0.0;
    unsigned m_elevationMask = 0;
    unsigned m_navFlags = 0;
    double m_constrainedHeight = 0.0;
    // Sixteen flag bits kept in a wider type; the word is cut to size when it is encoded.
    unsigned m_diffFlags = 0;
    // In seconds, not in the steps of five that the frame carries.
    unsigned m_maxDifferentialAge = 0;
    unsigned m_dgpsStationId = 0;
    unsigned m_navigationRate = 0;
    unsigned m_nmeaOptions = 0;
    unsigned char m_reserved = 0;
};

// Time and position the receiver starts from.
class msg_0x46_t : public msg_t
{
public:
    msg_0x46_t() = default;
    explicit msg_0x46_t(const msg_t *m) : msg_t(m) {}
    bool use_acknak() const { return bit(6, 2); }
    // The two flags say which half of the message counts. Week, seconds and coordinates have their
    // place in the frame either way.
    bool use_time() const { return bit(7, 0); }
    bool use_position() const { return bit(7, 1); }
    std::uint16_t gps_week() const { return u16(8); }
    std::uint32_t gps_week_seconds() const { return u32(10); }
    // Returned as stored, with no scale or change of unit, unlike the reference position in
    // msg_0x51_t, which is converted to radians.
    double latitude() const { return f64(14); }
    double longitude() const { return f64(22); }
    double ellipsoidal_height() const { return f32(30); }
};

// Setting a time or a position doesn't mark it for use; use_time() and use_position() have to be
// called as well, since both start as false. The values are encoded even when their flag is off.
class msg_0x46_builder_t : public msg_builder_t
{
public:
    msg_0x46_builder_t() { reset(); }
    void reset() override;
    void use_acknack(bool on) { m_useAcknak = on; }
    void use_time(bool on) { m_useTime = on; }
    void use_position(bool on) { m_usePosition = on; }
    void gps_week(unsigned week) { m_week = week; }
    void gps_week_seconds(unsigned seconds) { m_seconds = seconds; }
    void latitude(double value) { m_latitude = value; }
    void longitude(double value) { m_longitude = value; }
    // Encoded as a 32-bit float, while latitude and longitude keep full double precision.
    void ellipsoidal_height(double metres) { m_height = metres; }

protected:
    void build_contents() override;

private:
    bool m_useAcknak = false;
    bool m_useTime = false;
    bool m_usePosition = false;
    unsigned m_week = 0;
    unsigned m_seconds = 0;
    double m_latitude = 0.0;
    double m_longitude = 0.0;
    double m_height = 0.0;
};

// Antenna geometry.
class msg_0x4B_t : public msg_t
{
public:
    // One count is a millimetre for all three lengths; view and builder use the same constants so
    // that they can't drift apart.
    static constexpr double PHASE_CENTER_ADJUSTMENT_SCALE = 0.001;
    static constexpr double ANTENNA_SLANT_RANGE_SCALE = 0.001;
    static constexpr double ANTENNA_RADIUS_SCALE = 0.001;

    msg_0x4B_t() = default;
    explicit msg_0x4B_t(const msg_t *m) : msg_t(m) {}
    bool store_nvram() const { return bit(6, 1); }
    bool use_acknak() const { return bit(6, 2); }
    bool use_defaults() const { return bit(6, 3); }
    // A signed byte, so the adjustment ranges from -0.128 to 0.127 m.
    double phase_center_adjustment() const { return s8(7) * PHASE_CENTER_ADJUSTMENT_SCALE; }
    // An unsigned word of millimetres, which reaches 65.535 m.
    double antenna_slant_range() const { return u16(8) * ANTENNA_SLANT_RANGE_SCALE; }
    double antenna_radius() const { return u16(10) * ANTENNA_RADIUS_SCALE; }
};

// Holds the lengths in metres as given and rounds them to millimetres on building, so setting a
// value repeatedly adds no rounding error.
class msg_0x4B_builder_t : public msg_builder_t
{
public:
    msg_0x4B_builder_t() { reset(); }
    void reset() override;
    void store_nvram(bool on) { m_control.store_nvram = on; }
    void use_acknack(bool on) { m_control.use_acknak = on; }
    void use_defaults(bool on) { m_control.use_defaults = on; }
    void phase_center(double metres) { m_phaseCenter = metres; }
    void slant_range(double metres) { m_slantRange = metres; }
    void ant_radius(double metres) { m_antRadius = metres; }

protected:
    void build_contents() override;

private:
    control_t m_control;
    double m_phaseCenter = 0.0;
    double m_slantRange = 0.0;
    double m_antRadius = 0.0;
};

// Tracking limits and site id.
class msg_0x50_t : public msg_t
{
public:
    msg_0x50_t() = default;
    explicit msg_0x50_t(const msg_t *m) : msg_t(m) {}
    bool store_nvram() const { return bit(6, 1); }
    bool use_acknak() const { return bit(6, 2); }
    bool use_defaults() const { return bit(6, 3); }
    unsigned char elevation_mask() const { return u8(7); }
    unsigned char min_p1p2() const { return u8(8); }
    // Byte 9 in this message; msg_0x5A_t carries a site id too, but at byte 8.
    std::uint16_t site_id() const { return u16(9); }
};

// The members have the widths of the frame fields, so a larger argument is already narrowed at the
// setter call.
class msg_0x50_builder_t : public msg_builder_t
{
public:
    msg_0x50_builder_t() { reset(); }
    void reset() override;
    void store_nvram(bool on) { m_control.store_nvram = on; }
    void use_acknack(bool on) { m_control.use_acknak = on; }
    void use_defaults(bool on) { m_control.use_defaults = on; }
    void elev_mask(unsigned char degrees) { m_elevMask = degrees; }
    void min_p1p2_use(unsigned char value) { m_minP1P2 = value; }
    void site_id(std::uint16_t id) { m_siteId = id; }

protected:
    void build_contents() override;

private:
    control_t m_control;
    unsigned char m_elevMask = 0;
    unsigned char m_minP1P2 = 0;
    std::uint16_t m_siteId = 0;
};

// Reference position: 36-bit latitude and longitude as in the position
// report (a signed high word and a low nibble each).
class msg_0x51_t : public msg_t
{
public:
    // Degrees per count. The divisor is 3600 * 32768, so a count is 1/32768 of an arc second. 180
    // degrees takes about 21.2 billion counts, more than 32 bits hold, hence the extra nibble.
    static constexpr double LAT_LON_SCALE = 1.0 / 117964800.0;
    // Height counts are 1/1024 m, so 1.5 m is 1536.
    static constexpr double ELLIPSOIDAL_HEIGHT_SCALE = 1.0 / 1024.0;
    // How the reference position is obtained (the receiver's code).
    enum mode_t : unsigned char { MODE_OFF = 0, MODE_ENTERED = 1, MODE_AVERAGED = 2 };

    msg_0x51_t() = default;
    explicit msg_0x51_t(const msg_t *m) : msg_t(m) {}
    bool store_nvram() const { return bit(6, 1); }
    bool use_acknak() const { return bit(6, 2); }
    // The byte is cast as it stands, so a code above 2 yields a mode_t that equals none of the
    // enumerators.
    mode_t mode() const { return static_cast<mode_t>(u8(7)); }
    std::uint32_t seconds_averaged() const { return u32(8); }
    // Byte 24 is shared: its upper half completes the latitude and its lower half the longitude.
    // With 0x36 the nibbles are 3 and 6.
    double latitude() const { return coordinate(12, u8(24) >> 4); }
    double longitude() const { return coordinate(16, u8(24) & 0x0F); }
    double ellipsoidal_height() const { return s32(20) * ELLIPSOIDAL_HEIGHT_SCALE; }

private:
    // Returns radians. The nibble must be within 0 to 15, which both callers ensure by shifting or
    // masking the byte.
    double coordinate(unsigned highOffset, unsigned lowNibble) const;
};

// Takes angles in radians and keeps them unconverted; build_contents() turns them into 36-bit
// counts and splits off the nibbles. The mode starts as MODE_OFF, and entering coordinates doesn't
// change it.
class msg_0x51_builder_t : public msg_builder_t
{
public:
    msg_0x51_builder_t() { reset(); }
    void reset() override;
    void store_nvram(bool on) { m_control.store_nvram = on; }
    void use_acknack(bool on) { m_control.use_acknak = on; }
    void mode(msg_0x51_t::mode_t value) { m_mode = value; }
    void seconds_averaged(unsigned seconds) { m_secondsAveraged = seconds; }
    // Radians, matching what the view returns; a value in degrees would be encoded about 57 times
    // too large.
    void latitude(double radians) { m_latitude = radians; }
    void longitude(double radians) { m_longitude = radians; }
    void ellipsoidal_height(double metres) { m_height = metres; }

protected:
    void build_contents() override;

private:
    control_t m_control;
    msg_0x51_t::mode_t m_mode = msg_0x51_t::MODE_OFF;
    unsigned m_secondsAveraged = 0;
    double m_latitude = 0.0;
    double m_longitude = 0.0;
    double m_height = 0.0;
};

// RTCM base output. Byte 6 of a report carries status bits, not the
// command's control bits.
class msg_0x52_t : public msg_t
{
public:
    enum type_1_9_t : unsigned char { TYPE_1 = 0, TYPE_9 = 1 };

    msg_0x52_t() = default;
    explicit msg_0x52_t(const msg_t *m) : msg_t(m) {}
    // In other messages bit 3 of this byte is use_defaults, so the usual control accessors are
    // left out of this view.
    bool rtk_output_active() const { return bit(6, 3); }
    bool dynamic_rtcm_mode() const { return bit(6, 4); }
    bool reference_position() const { return bit(6, 5); }
    bool rtcm_request() const { return bit(6, 6); }
    bool rtcm_active() const { return bit(6, 7); }
    type_1_9_t ctrl_type_1_or_9() const { return bit(7, 0) ? TYPE_9 : TYPE_1; }
    // The bit is inverted, set meaning no correction. Since bit() gives false for a byte that
    // isn't there, inside() is needed to stop a short frame from reporting the correction as on.
    bool ctrl_correct_tgd() const { return inside(7, 1) && !bit(7, 1); }
    bool ctrl_invert_rtk_phase() const { return bit(7, 2); }
    bool ctrl_dynamic_rtcm() const { return bit(7, 3); }
    bool ctrl_extended_ref_pos() const { return bit(7, 4); }
    bool ctrl_output_rtk() const { return bit(7, 5); }
    // Inverted as well, with a set bit selecting types 20 and 21, and guarded by inside() for the
    // same reason.
    bool ctrl_rtk_type_18_19() const { return inside(7, 1) && !bit(7, 6); }
    bool ctrl_output_code_corr() const { return bit(7, 7); }
    std::uint16_t station_id() const { return u16(8); }
    std::uint16_t max_bit_rate() const { return u16(10); }
    std::uint16_t code_correction_rate() const { return u16(12); }
    // The three rates from here on are single bytes, while the code correction rate before them
    // takes two.
    unsigned char type_3_22_msg_rate() const { return u8(14); }
    unsigned char type_16_msg_rate() const { return u8(15); }
    unsigned char rtk_correction_rate() const { return u8(16); }
};

// Keeps the options as separate bools and packs them into byte 7 on building. The inversion of the
// TGD bit is done there, so callers deal with plain on and off.
class msg_0x52_builder_t : public msg_builder_t
{
public:
    msg_0x52_builder_t() { reset(); }
    void reset() override;
    void store_nvram(bool on) { m_control.store_nvram = on; }
    void use_acknack(bool on) { m_control.use_acknak = on; }
    void use_defaults(bool on) { m_control.use_defaults = on; }
    // Sets the 0x10 bit of the control byte, whose meaning is not known.
    void mystery(bool on) { m_control.clear_output = on; }
    void enable_type9(bool on) { m_type9 = on; }
    // On clears bit 1 of the flags byte and off sets it, so a builder fresh from reset() sends
    // 0x02.
    void enable_tgd(bool on) { m_tgd = on; }
    void enable_invert_rtk(bool on) { m_invertRtk = on; }
    void enable_dynamic_rtcm(bool on) { m_dynamicRtcm = on; }
    void enable_extended_ref(bool on) { m_extendedRef = on; }
    void enable_rtk(bool on) { m_rtk = on; }
    // Chooses between message types and doesn't switch the output on; enable_rtk() controls a
    // different bit.
    void enable_rtk_20_21(bool on) { m_rtk2021 = on; }
    void enable_code_corr(bool on) { m_codeCorr = on; }
    void station_id(std::uint16_t id) { m_stationId = id; }
    void max_bit_rate(std::uint16_t rate) { m_maxBitRate = rate; }
    void code_corr_rate(std::uint16_t rate) { m_codeCorrRate = rate; }
    void type_3_22_rate(unsigned char rate) { m_type322Rate = rate; }
    void type_16_rate(unsigned char rate) { m_type16Rate = rate; }
    void rtk_rate(unsigned char rate) { m_rtkRate = rate; }

protected:
    void build_contents() override;

private:
    control_t m_control;
    bool m_type9 = false;
    bool m_tgd = false;
    bool m_invertRtk = false;
    bool m_dynamicRtcm = false;
    bool m_extendedRef = false;
    bool m_rtk = false;
    bool m_rtk2021 = false;
    bool m_codeCorr = false;
    std::uint16_t m_stationId = 0;
    std::uint16_t m_maxBitRate = 0;
    std::uint16_t m_codeCorrRate = 0;
    unsigned char m_type322Rate = 0;
    unsigned char m_type16Rate = 0;
    unsigned char m_rtkRate = 0;
};

// RTK mode parameters in one of two forms.
class msg_0x53_t : public msg_t
{
public:
    // Two-bit code in the top of the first byte of the second form. The value 3 fits the bits but
    // has no name here.
    enum pos_model_t : unsigned char { POS_MODEL_STATIC = 0, POS_MODEL_KINEMATIC = 1, POS_MODEL_DYNAMIC = 2 };
    enum multipath_t : unsigned char { MULTIPATH_LOW = 0, MULTIPATH_HIGH = 1 };

    // Reader of the RTK form (bytes 7 to 12).
    struct rtk_t {
        // Not owned: it points into the frame's bytes and is valid no longer than they are. It
        // stays null until get_rtk() succeeds, and the accessors read through it unchecked, so
        // test that result first.
        const unsigned char *data = nullptr;
        unsigned char min_elev_search() const { return data[0]; }
        unsigned char min_elev_nav() const { return data[1]; }
        unsigned char min_elev_code() const { return data[2]; }
        unsigned char min_elev_p1p2() const { return data[3]; }
        unsigned char min_p1p2_smooth() const { return data[4]; }
        unsigned char max_rtk_age() const { return data[5]; }
    };
    // Reader of the other form (bytes 7 to 12).
    struct ultra_t {
        // The same rule as in rtk_t: null until get_ultra() returns true, and tied to the life of
        // the frame's bytes.
        const unsigned char *data = nullptr;
        // With a first byte of 0x44 the shift leaves 1, the kinematic model.
        pos_model_t pos_model() const { return static_cast<pos_model_t>(data[0] >> 6); }
        // The mask removes the position model above these two bits; 0x44 gives 4 after the shift
        // and 0, low, after the mask.
        multipath_t multipath() const { return static_cast<multipath_t>((data[0] >> 4) & 3); }
        bool time_sync() const { return data[0] & 0x08; }
        bool rtk_enable() const { return data[0] & 0x04; }
        unsigned char cutoff() const { return data[1]; }
        unsigned char cutoff_ambig() const { return data[2]; }
        // Low byte first: 300 is stored as 0x2C, 0x01.
        std::uint16_t max_data_age() const { return static_cast<std::uint16_t>(data[3] | (data[4] << 8)); }
        unsigned char max_data_age_ambig() const { return data[5]; }
    };

    msg_0x53_t() = default;
    explicit msg_0x53_t(const msg_t *m) : msg_t(m) {}
    bool store_nvram() const { return bit(6, 1); }
    bool use_ack() const { return bit(6, 2); }
    bool use_defaults() const { return bit(6, 3); }
    // Point the reader at the frame; false (reader unchanged) when the frame
    // does not hold the six bytes.
    bool get_rtk(rtk_t &reader) const { return point(reader.data); }
    // Success means that the six bytes are there, not that they hold this form. Neither getter
    // looks at the contents, so the caller has to know which form the frame carries.
    bool get_ultra(ultra_t &reader) const { return point(reader.data); }

private:
    bool point(const unsigned char *&data) const;
};

// Holds the settings of both forms side by side, with a flag for the one to be sent. The form is
// chosen by asking for its settings, and the last call before building decides.
class msg_0x53_builder_t : public msg_builder_t
{
public:
    // Plain values with their defaults as initialisers, separate from the reader of the same name
    // in the view. The order on the wire is set in build_contents().
    struct rtk_t {
        unsigned char min_elev_search = 10;
        unsigned char min_elev_nav = 10;
        unsigned char min_elev_code = 7;
        unsigned char min_elev_p1p2 = 7;
        unsigned char min_p1p2_smooth = 100;
        unsigned char max_rtk_age = 3;
        // Assigning a new object restores the initialisers above, so the defaults are stated in
        // one place.
        void reset() { *this = rtk_t(); }
    };
    // The first four members share one byte when encoded; the defaults give 0x44.
    struct ultra_t {
        msg_0x53_t::pos_model_t pos_model = msg_0x53_t::POS_MODEL_KINEMATIC;
        msg_0x53_t::multipath_t multipath = msg_0x53_t::MULTIPATH_LOW;
        bool time_sync = false;
        bool rtk_enable = true;
        unsigned char cutoff = 7;
        unsigned char cutoff_ambig = 10;
        std::uint16_t max_data_age = 300;
        unsigned char max_data_age_ambig = 15;
        void reset() { *this = ultra_t(); }
    };

    msg_0x53_builder_t() { reset(); }
    void reset() override;
    void store_nvram(bool on) { m_control.store_nvram = on; }
    void use_acknack(bool on) { m_control.use_acknak = on; }
    void use_defaults(bool on) { m_control.use_defaults = on; }
    // Select the form sent and return its settings.
    rtk_t &rtk_mode()
    {
        m_ultra = false;
        return m_rtkSettings;
    }
    ultra_t &ultra_mode()
    {
        // Switches the form and leaves the RTK settings untouched, so going back finds them as
        // they were. The reference returned points into this builder and must not outlive it. Even
        // a call meant just to read the settings changes what is sent.
        m_ultra = true;
        return m_ultraSettings;
    }

protected:
    void build_contents() override;

private:
    control_t m_control;
    // False selects the RTK form, which is also what reset() goes back to.
    bool m_ultra = false;
    rtk_t m_rtkSettings;
    ultra_t m_ultraSettings;
};

// SBAS satellites.
class msg_0x55_t : public msg_t
{
public:
    msg_0x55_t() = default;
    explicit msg_0x55_t(const msg_t *m) : msg_t(m) {}
    bool store_nvram() const { return bit(6, 1); }
    bool use_acknak() const { return bit(6, 2); }
    bool use_defaults() const { return bit(6, 3); }
    unsigned char sbas_prn_1() const { return u8(7); }
    unsigned char sbas_prn_2() const { return u8(8); }
    unsigned char reserved() const { return u8(9); }
};

// Two satellite numbers and a spare byte, sent as given with no check of their range.
class msg_0x55_builder_t : public msg_builder_t
{
public:
    msg_0x55_builder_t() { reset(); }
    void reset() override;
    void use_acknack(bool on) { m_control.use_acknak = on; }
    void store_nvram(bool on) { m_control.store_nvram = on; }
    void use_defaults(bool on) { m_control.use_defaults = on; }
    void sbas_prn_1(unsigned char prn) { m_prn1 = prn; }
    void sbas_prn_2(unsigned char prn) { m_prn2 = prn; }
    void reserved(unsigned char value) { m_reserved = value; }

protected:
    void build_contents() override;

private:
    control_t m_control;
    unsigned char m_prn1 = 0;
    unsigned char m_prn2 = 0;
    unsigned char m_reserved = 0;
};

// Station identification: fixed-width texts.
class msg_0x56_t : public msg_t
{
public:
    // The widths fix the offsets in the view: 8 + 8 = 16 for the code, 16 + 16 = 32 for the
    // description. Changing one moves the fields behind it.
    static constexpr unsigned SHORT_STATION_ID_SIZE = 8;
    static constexpr unsigned COGO_CODE_SIZE = 16;
    static constexpr unsigned LONG_STATION_DESC_SIZE = 50;

    msg_0x56_t() = default;
    explicit msg_0x56_t(const msg_t *m) : msg_t(m) {}
    bool store_nvram() const { return bit(6, 1); }
    bool use_defaults() const { return bit(6, 3); }
    // A text that fills all 8 bytes has no terminating zero, so read it with the field width as a
    // limit and not as a C string.
    const char *short_station_id() const { return text(8, SHORT_STATION_ID_SIZE); }
    const unsigned char *cogo_code() const { return block(16, COGO_CODE_SIZE); }
    // Use it together with long_station_desc_len(), as a description of full width has no
    // terminator either.
    const char *long_station_desc() const { return text(32, long_station_desc_len()); }
    // The announced length, but never more than the field or the frame holds.
    unsigned long_station_desc_len() const;

private:
    // Gives a pointer into the frame and copies nothing, so the text lasts as long as the frame's
    // bytes.
    const char *text(unsigned offset, unsigned width) const
    {
        return reinterpret_cast<const char *>(block(offset, width));
    }
};

// Copies the texts into fixed arrays, so the caller's buffers are free again after each setter.
// Unlike most builders here it has no setter for the acknowledgement bit.
class msg_0x56_builder_t : public msg_builder_t
{
public:
    msg_0x56_builder_t() { reset(); }
    void reset() override;
    void store_nvram(bool on) { m_control.store_nvram = on; }
    void use_defaults(bool on) { m_control.use_defaults = on; }
    // Each field keeps the first bytes that fit and is zero-filled.
    void short_station_id(const char *text, unsigned n);
    // Raw bytes, which may contain zeros; n decides how much is taken, up to 16.
    void cogo_code(const unsigned char *bytes, unsigned n);
    void long_station_desc(const char *text, unsigned n);

protected:
    void build_contents() override;

private:
    control_t m_control;
    std::array<unsigned char, msg_0x56_t::SHORT_STATION_ID_SIZE> m_shortId{};
    std::array<unsigned char, msg_0x56_t::COGO_CODE_SIZE> m_cogo{};
    std::array<unsigned char, msg_0x56_t::LONG_STATION_DESC_SIZE> m_longDesc{};
    // Bytes kept in m_longDesc after clipping. It is set together with the text, so the two must
    // not be changed apart.
    unsigned m_longDescLength = 0;
};

// Site id.
class msg_0x5A_t : public msg_t
{
public:
    msg_0x5A_t() = default;
    explicit msg_0x5A_t(const msg_t *m) : msg_t(m) {}
    bool store_nvram() const { return bit(6, 1); }
    bool use_acknak() const { return bit(6, 2); }
    bool use_defaults() const { return bit(6, 3); }
    std::uint16_t site_id() const { return u16(8); }
};

// A zero byte is sent between the control byte and the id, which is why the view finds the id at
// byte 8.
class msg_0x5A_builder_t : public msg_builder_t
{
public:
    msg_0x5A_builder_t() { reset(); }
    void reset() override;
    void store_nvram(bool on) { m_control.store_nvram = on; }
    void use_acknack(bool on) { m_control.use_acknak = on; }
    void use_defaults(bool on) { m_control.use_defaults = on; }
    void site_id(std::uint16_t id) { m_siteId = id; }

protected:
    void build_contents() override;

private:
    control_t m_control;
    std::uint16_t m_siteId = 0;
};

// Position offsets and accrued run time; the caller supplies the crc.
class msg_0x5D_t : public msg_t
{
public:
    msg_0x5D_t() = default;
    explicit msg_0x5D_t(const msg_t *m) : msg_t(m) {}
    bool store_nvram() const { return bit(6, 1); }
    bool use_acknak() const { return bit(6, 2); }
    bool use_defaults() const { return bit(6, 3); }
    unsigned char dgps_source() const { return u8(7); }
    // The offsets are three doubles in a row, hence the steps of eight bytes, and are returned
    // without scaling.
    double delta_x() const { return f64(8); }
    double delta_y() const { return f64(16); }
    double delta_z() const { return f64(24); }
    std::uint32_t accrued_runtime() const { return u32(32); }
    std::uint32_t gps_tow_time() const { return u32(36); }
    std::uint16_t crc() const { return u16(40); }
    unsigned char is_valid() const { return u8(42); }
    unsigned char reserved() const { return u8(43); }
};

// Passes the values through unscaled. The crc isn't computed from the other fields, so changing
// one of them calls for a new crc() from the caller.
class msg_0x5D_builder_t : public msg_builder_t
{
public:
    msg_0x5D_builder_t() { reset(); }
    void reset() override;
    void store_nvram(bool on) { m_control.store_nvram = on; }
    void use_acknack(bool on) { m_control.use_acknak = on; }
    void use_defaults(bool on) { m_control.use_defaults = on; }
    void dgps_source(unsigned char source) { m_dgpsSource = source; }
    // The index is the position in the frame, as build_contents() encodes the array from front to
    // back.
    void delta_x(double value) { m_delta[0] = value; }
    void delta_y(double value) { m_delta[1] = value; }
    void delta_z(double value) { m_delta[2] = value; }
    void accrued_runtime(std::uint32_t value) { m_accruedRuntime = value; }
    void gps_tow_time(std::uint32_t value) { m_towTime = value; }
    void crc(std::uint16_t value) { m_crc = value; }

protected:
    void build_contents() override;

private:
    control_t m_control;
    unsigned char m_dgpsSource = 0;
    std::array<double, 3> m_delta{};
    std::uint32_t m_accruedRuntime = 0;
    std::uint32_t m_towTime = 0;
    std::uint16_t m_crc = 0;
};

// L-band satellite entry.
class msg_0xC3_t : public msg_t
{
public:
    msg_0xC3_t() = default;
    explicit msg_0xC3_t(const msg_t *m) : msg_t(m) {}
    bool store_nvram() const { return bit(6, 1); }
    bool use_defaults() const { return bit(6, 3); }
    bool factory_nvram() const { return bit(6, 6); }
    // The whole control byte, of which the three flag accessors above show single bits.
    unsigned char action() const { return u8(6); }
    unsigned char port() const { return u8(7); }
    // Any nonzero byte counts as set, while the builder writes exactly 1.
    bool enter_flag() const { return u8(8) != 0; }
    std::uint16_t sat_id() const { return u16(9); }
    std::uint32_t frequency() const { return u32(11); }

    // The frame must reach the end of the frequency.
    static bool check_length(const unsigned char *frame, unsigned length);
};

// Id and frequency are encoded whether the enter flag is on or off, and reset() leaves it off. The
// frequency is sent as the integer given, with no scale applied.
class msg_0xC3_builder_t : public msg_builder_t
{
public:
    msg_0xC3_builder_t() { reset(); }
    void reset() override;
    void store_nvram(bool on) { m_control.store_nvram = on; }
    void factory_nvram(bool on) { m_control.use_factory_nvram = on; }
    void use_defaults(bool on) { m_control.use_defaults = on; }
    void enter_flag(bool on) { m_enter = on; }
    void sat_id(std::uint16_t id) { m_satId = id; }
    void frequency(std::uint32_t value) { m_frequency = value; }

protected:
    void build_contents() override;

private:
    control_t m_control;
    bool m_enter = false;
    std::uint16_t m_satId = 0;
    std::uint32_t m_frequency = 0;
};

// Alternate L-band channel.
class msg_0xCD_t : public msg_t
{
public:
    msg_0xCD_t() = default;
    explicit msg_0xCD_t(const msg_t *m) : msg_t(m) {}
    bool store_nvram() const { return bit(6, 1); }
    bool use_acknak() const { return bit(6, 2); }
    bool use_defaults() const { return bit(6, 3); }
    unsigned char responded_port() const { return u8(7); }
    bool use_alt_chan() const { return u8(8) != 0; }
    // Signed, so a negative channel set in the builder comes back unchanged.
    std::int32_t alt_chan() const { return s32(9); }
};

// The channel and the flag that enables it are independent: alternate_chan() alone leaves the flag
// off, and the number is sent regardless. Eleven zero bytes follow the channel in the frame.
class msg_0xCD_builder_t : public msg_builder_t
{
public:
    msg_0xCD_builder_t() { reset(); }
    void reset() override;
    void store_nvram(bool on) { m_control.store_nvram = on; }
    void use_acknak(bool on) { m_control.use_acknak = on; }
    void use_defaults(bool on) { m_control.use_defaults = on; }
    void use_alternate_chan(bool on) { m_useAlternate = on; }
    void alternate_chan(int channel) { m_channel = channel; }

protected:
    void build_contents() override;

private:
    control_t m_control;
    bool m_useAlternate = false;
    int m_channel = 0;
};

} // namespace nct2000d
