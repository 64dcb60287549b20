/*
 * Turns the bytes of receiver frames into typed values. The message classes add accessors over
 * msg_t and decode from the frame at each call, so nothing is cached and the calls need no order.
 * Fixed fields use constant offsets, while satellite blocks use an offset computed from a
 * zero-based index. Ephemeris and almanac fields go through bit readers that count bits from 1 and
 * use the GPS word numbers, with words 3 to 10 stored in 24 bytes. Payload accessors return
 * pointers, which may be null.
 */
#pragma once

// Views of raw measurements, navigation-message data (ephemeris, almanac,
// ionosphere and UTC), differential corrections, SBAS messages and
// pass-through data. All reads are bounded by the frame (see msg_t).
#include "protocols/navcom/msg.h"

#include <cstdint>
#include <memory>

namespace nct2000d
{

// Raw measurements: a status byte and 16-byte satellite blocks.
class msg_0xB0_t : public msg_t
{
public:
    static constexpr double L1_WAVELENGTH = 299792458.0 / 1575.42e6;
    static constexpr double L2_WAVELENGTH = 299792458.0 / 1227.6e6;
    static constexpr double GPS_WEEK_SECONDS_SCALE = 0.001;
    // The raw unit is 1/16 of an L1 wavelength, about 0.0119 m.
    static constexpr double SAT_INFO_PSEUDORANGE_SCALE = L1_WAVELENGTH / 16.0;
    static constexpr double SAT_INFO_L1_PHASE_SCALE = L1_WAVELENGTH / 256.0;
    // L2 phase counts 1/256 of its own longer wavelength, about 0.244 m, so the L1 scale does not
    // fit it.
    static constexpr double SAT_INFO_L2_PHASE_SCALE = L2_WAVELENGTH / 256.0;

    msg_0xB0_t() = default;
    explicit msg_0xB0_t(const msg_t *m) : msg_t(m) {}
    std::uint16_t gps_week() const { return u16(6); }
    // Raw milliseconds: 345600500 becomes 345600.5 seconds.
    double gps_week_seconds() const { return u32(8) * GPS_WEEK_SECONDS_SCALE; }
    unsigned char time_slew_accumulator() const { return u8(12); }
    // Byte 13 is shared: bit 7 is this flag, bits 4 to 6 the clock state and bits 0 to 3 the
    // satellite count.
    bool navigation_valid() const { return bit(13, 7); }
    // True when at least one of the three bits is set.
    bool clock_stable() const { return (u8(13) & 0x70) != 0; }
    // At most 15. The satellite accessors below do not compare their index with this count, so
    // loops must stop at it.
    unsigned num_sats() const { return u8(13) & 0x0F; }

    // The top three bits of this byte are the validity flags, so they are masked off.
    unsigned char sat_id(unsigned i) const { return u8(base(i)) & 0x1F; }
    // Test the matching flag before using a measurement; the value accessors do not look at the
    // flags.
    bool sat_ca_l1_valid(unsigned i) const { return bit(base(i), 7); }
    bool sat_p1_valid(unsigned i) const { return bit(base(i), 6); }
    bool sat_p2_l2_valid(unsigned i) const { return bit(base(i), 5); }
    unsigned char sat_channel(unsigned i) const { return u8(base(i) + 1) & 0x0F; }
    // Shares its byte with the channel. The high nibble counts up from 35, so 0xA3 means channel 3
    // and a value of 45, and the range is 35 to 50.
    unsigned sat_ca_cno(unsigned i) const { return (u8(base(i) + 1) >> 4) + 35u; }
    double sat_ca_pseudorange(unsigned i) const { return pseudorange(i) * SAT_INFO_PSEUDORANGE_SCALE; }
    double sat_ca_pseudorange_cycle(unsigned i) const { return pseudorange(i) * 0.0625; }
    // Low 4 bits of the word whose upper 20 bits are the phase. With 4 bits it wraps after 15, so
    // compare for a change, not for an increase.
    unsigned sat_l1_cycle_slip_counter(unsigned i) const { return u24(base(i) + 6) & 0x0F; }
    // Metres from the 20-bit phase alone, which reaches about 390 m either side of zero. The cycle
    // form adds the pseudorange.
    double sat_l1_carrier_phase(unsigned i) const { return phase(base(i) + 6) * SAT_INFO_L1_PHASE_SCALE; }
    double sat_l1_carrier_phase_cycle(unsigned i) const;
    double sat_p1_ca_pseudorange(unsigned i) const { return s16(base(i) + 9) * SAT_INFO_PSEUDORANGE_SCALE; }
    // A signed difference from the C/A pseudorange, not a full range; the L2 phase calculation
    // adds the two.
    double sat_p2_ca_pseudorange(unsigned i) const { return s16(base(i) + 11) * SAT_INFO_PSEUDORANGE_SCALE; }
    // Counted in L1 cycles although it belongs to L2: raw 32 gives 2.0.
    double sat_p2_ca_pseudorange_cycle(unsigned i) const { return s16(base(i) + 11) / 16.0; }
    unsigned sat_l2_cycle_slip_counter(unsigned i) const { return u24(base(i) + 13) & 0x0F; }
    double sat_l2_carrier_phase(unsigned i) const { return phase(base(i) + 13) * SAT_INFO_L2_PHASE_SCALE; }
    // Returns L2 cycles built from three fields of the block: the pseudorange, the P2 difference
    // and the L2 phase.
    double sat_l2_carrier_phase_cycle(unsigned i) const;

    // The signed 20-bit phase in bits 4-23 of the 24-bit word at offset.
    std::int32_t phase(unsigned offset) const;

private:
    // Blocks start at byte 14, so satellite 2 begins at 46. A huge index would wrap around in 32
    // bits and could land back inside the frame; the fallback offset lies far past it and leaves
    // room for the small offsets that callers add.
    static unsigned base(unsigned i) { return i < 0x08000000u ? 14 + 16 * i : 0x80000000u; }
    // A double holds every 32-bit integer exactly, so nothing is lost before scaling.
    double pseudorange(unsigned i) const { return static_cast<double>(u32(base(i) + 2)); }
};

// Ephemeris: subframes 1 to 3 as words 3 to 10.
class msg_0x81_t : public msg_t
{
public:
    msg_0x81_t() = default;
    explicit msg_0x81_t(const msg_t *m) : msg_t(m) {}
    unsigned char sat_id() const { return u8(6); }
    std::uint16_t gps_week() const { return u16(7); }
    std::uint32_t gps_week_seconds() const { return u32(9); }
    std::uint16_t iodc() const { return u16(13); }
    // Subframe n + 1 (n = 0 to 2), null outside the frame.
    const unsigned char *subframe(unsigned n) const { return n < 3 ? block(15 + 24 * n, 24) : nullptr; }
    // Word w (3 to 10) of subframe sf (1 to 3).
    const unsigned char *word(unsigned sf, unsigned w) const;

    // The two-bit field whose single bits the next two methods test: with value 2 the first is
    // true and the second false.
    unsigned sub1_l2_codes() const { return bits(1, 3, 11, 2); }
    bool sub1_ca_on_l2() const { return bits(1, 3, 11, 1); }
    bool sub1_p_on_l2() const { return bits(1, 3, 12, 1); }
    unsigned sub1_ura_index() const { return bits(1, 3, 13, 4); }
    double sub1_ura() const;
    unsigned sub1_sv_health() const { return bits(1, 3, 17, 6); }
    // The 10-bit number is split: two high bits in word 3, eight low bits in word 8. High part 1
    // and low part 44 give 300.
    unsigned sub1_iodc() const { return bits(1, 3, 23, 2) * 256 + bits(1, 8, 1, 8); }
    // The low 8 bits of the IODC, to be matched with the issue numbers in subframes 2 and 3. If
    // they differ, the subframes belong to different data sets and must not be combined.
    unsigned sub1_iode() const { return bits(1, 8, 1, 8); }
    bool sub1_l2_pdata_flag() const { return bits(1, 4, 1, 1); }
    double sub1_tgd() const { return sbits(1, 7, 17, 8) * POW2N31; }
    // Sent in steps of 16 seconds: raw 450 gives 7200.
    double sub1_toc() const { return bits(1, 8, 9, 16) * 16.0; }
    double sub1_af2() const { return sbits(1, 9, 1, 8) * POW2N55; }
    double sub1_af1() const { return sbits(1, 9, 9, 16) * POW2N43; }
    double sub1_af0() const { return sbits(1, 10, 1, 22) * POW2N31; }

    unsigned sub2_iode() const { return bits(2, 3, 1, 8); }
    double sub2_crs() const { return sbits(2, 3, 9, 16) / 32.0; }
    double sub2_deltan() const { return sbits(2, 4, 1, 16) * PI2N43; }
    // The 32-bit value starts in the last 8 bits of word 4 and runs on through word 5. This relies
    // on the words being packed as 24 data bits with no parity between them.
    double sub2_m0() const { return sbits(2, 4, 17, 32) * PI2N31; }
    double sub2_cuc() const { return sbits(2, 6, 1, 16) * POW2N29; }
    // Read unsigned, unlike the angles around it: eccentricity has no sign, so the top bit is part
    // of the magnitude.
    double sub2_e() const { return bits(2, 6, 17, 32) * POW2N33; }
    double sub2_cus() const { return sbits(2, 8, 1, 16) * POW2N29; }
    double sub2_roota() const { return bits(2, 8, 17, 32) * POW2N19; }
    double sub2_toe() const { return bits(2, 10, 1, 16) * 16.0; }
    // The single bit right after the 16 bits of toe.
    bool sub2_fit_interval_flag() const { return bits(2, 10, 17, 1); }

    double sub3_cic() const { return sbits(3, 3, 1, 16) * POW2N29; }
    double sub3_omega0() const { return sbits(3, 3, 17, 32) * PI2N31; }
    double sub3_cis() const { return sbits(3, 5, 1, 16) * POW2N29; }
    double sub3_i0() const { return sbits(3, 5, 17, 32) * PI2N31; }
    double sub3_crc() const { return sbits(3, 7, 1, 16) / 32.0; }
    double sub3_omega() const { return sbits(3, 7, 17, 32) * PI2N31; }
    double sub3_omegadot() const { return sbits(3, 9, 1, 24) * PI2N43; }
    unsigned sub3_iode() const { return bits(3, 10, 1, 8); }
    // 14 signed bits that follow the 8-bit issue number; the width also fixes which bit is the
    // sign.
    double sub3_idot() const { return sbits(3, 10, 9, 14) * PI2N43; }

private:
    // Takes subframes as 1 to 3 and subtracts 1 for subframe(), which counts from 0. Bit 1 is the
    // most significant bit of a word.
    std::uint32_t bits(unsigned sf, unsigned word, unsigned firstBit, unsigned width) const;
    // Like bits, but the first bit of the field is its sign.
    std::int32_t sbits(unsigned sf, unsigned word, unsigned firstBit, unsigned width) const;
};

// Ephemeris issue list.
class msg_0x82_t : public msg_t
{
public:
    msg_0x82_t() = default;
    explicit msg_0x82_t(const msg_t *m) : msg_t(m) {}
    unsigned num_sats() const { return count_from_length(4, 4); }
    // Entries are 4 bytes, id then issue number, so entry 2 is read at bytes 14 and 16. An index
    // past the count returns 0 instead of whatever follows the list.
    std::uint16_t sat_id(unsigned i) const { return i < num_sats() ? u16(6 + 4 * i) : 0; }
    std::uint16_t sat_iodc(unsigned i) const { return i < num_sats() ? u16(8 + 4 * i) : 0; }
};

// Ionosphere and UTC parameters.
class msg_0x83_t : public msg_t
{
public:
    static constexpr double ALPHA0_SCALE = 1.0 / 1073741824.0; // 2^-30
    static constexpr double ALPHA1_SCALE = 1.0 / 134217728.0;  // 2^-27
    static constexpr double ALPHA2_SCALE = 1.0 / 16777216.0;   // 2^-24
    static constexpr double ALPHA3_SCALE = 1.0 / 16777216.0;   // 2^-24
    // The beta scales are above 1, so the signed byte is widened: raw 3 in beta0 gives 6144.
    static constexpr double BETA0_SCALE = 2048.0;
    static constexpr double BETA1_SCALE = 16384.0;
    static constexpr double BETA2_SCALE = 65536.0;
    static constexpr double BETA3_SCALE = 65536.0;
    static constexpr double A0_SCALE = 1.0 / 1073741824.0;       // 2^-30
    static constexpr double A1_SCALE = 1.0 / 1125899906842624.0; // 2^-50

    msg_0x83_t() = default;
    explicit msg_0x83_t(const msg_t *m) : msg_t(m) {}
    std::uint16_t gps_week() const { return u16(6); }
    std::uint32_t gps_week_seconds() const { return u32(8); }
    double alpha0() const { return s8(12) * ALPHA0_SCALE; }
    double alpha1() const { return s8(13) * ALPHA1_SCALE; }
    double alpha2() const { return s8(14) * ALPHA2_SCALE; }
    double alpha3() const { return s8(15) * ALPHA3_SCALE; }
    double beta0() const { return s8(16) * BETA0_SCALE; }
    double beta1() const { return s8(17) * BETA1_SCALE; }
    double beta2() const { return s8(18) * BETA2_SCALE; }
    double beta3() const { return s8(19) * BETA3_SCALE; }
    double a0() const { return s32(20) * A0_SCALE; }
    // Three bytes wide; byte 27 is not read and the next field starts at 28.
    double a1() const { return s24(24) * A1_SCALE; }
    // Steps of 4096 seconds: 147 gives 602112, the last step within a week of 604800 seconds.
    double utc_reference_time() const { return u8(28) * 4096.0; }
    // Holds just the low 8 bits of a week number, which repeat every 256 weeks. The full week has
    // to be found with the help of gps_week.
    unsigned char utc_reference_week() const { return u8(29); }
    int time_difference_dTLS() const { return s8(30); }
    // Also cut to 8 bits, so compare it with the current week modulo 256.
    unsigned char week_of_leap_seconds() const { return u8(31); }
    unsigned char day_of_leap_seconds() const { return u8(32); }
    // Signed, like dTLS. It takes the place of that value once the week and day given above have
    // passed.
    int time_difference_dTLSF() const { return s8(33); }
};

// Almanac page (words 3 to 10 of a subframe 4 or 5 page).
class msg_0x44_t : public msg_t
{
public:
    // The nominal inclination of 0.3 semicircles: 54 degrees, or about 0.9425 radians.
    static constexpr double RADIAN_DOT3 = 0.3 * 3.14159265358979323846;

    // Reads the almanac fields of the page words.
    class alm_t
    {
    public:
        // Keeps the pointer without a copy or a check: it must address 24 readable bytes that
        // outlive this object. get_alm tests the block before it builds a reader.
        explicit alm_t(const unsigned char *data) : m_data(data) {}
        unsigned data_id() const { return bits(3, 1, 2); }
        unsigned sv_id() const { return bits(3, 3, 6); }
        double e() const { return bits(3, 9, 16) * POW2N21; }
        double toa() const { return bits(4, 1, 8) * 4096.0; }
        double delta_i() const { return sbits(4, 9, 16) * PI2N19; }
        // The page sends the difference from the nominal angle, so a raw 0 gives about 0.9425
        // radians, not zero.
        double i0() const { return RADIAN_DOT3 + delta_i(); }
        double omegadot() const { return sbits(5, 1, 16) * PI2N38; }
        unsigned sv_health() const { return bits(5, 17, 8); }
        // Unsigned and a whole word wide, while the angles in the next three words are signed.
        double roota() const { return bits(6, 1, 24) * POW2N11; }
        double omega0() const { return sbits(7, 1, 24) * PI2N23; }
        double omega() const { return sbits(8, 1, 24) * PI2N23; }
        double m0() const { return sbits(9, 1, 24) * PI2N23; }
        // Its 11 bits lie on both sides of af1 in word 10, so a single sbits call cannot read it.
        double af0() const;
        // Bits 9 to 19, between the two parts of af0.
        double af1() const { return sbits(10, 9, 11) * POW2N38; }
        const unsigned char *data() const { return m_data; }

    private:
        // Word numbers run from 3 to 10, since the block does not hold words 1 and 2.
        std::uint32_t bits(unsigned word, unsigned firstBit, unsigned width) const;
        std::int32_t sbits(unsigned word, unsigned firstBit, unsigned width) const;
        // Not owned; the reader is of no use once these bytes are gone.
        const unsigned char *m_data;
    };

    msg_0x44_t() = default;
    explicit msg_0x44_t(const msg_t *m) : msg_t(m) {}
    bool store_nvram() const { return bit(6, 1); }
    bool use_acknak() const { return bit(6, 2); }
    bool use_factory_nvram() const { return bit(6, 6); }
    std::uint16_t gps_week() const { return u16(7); }
    std::uint32_t gps_week_seconds() const { return u32(9); }
    std::uint16_t almanac_week() const { return u16(13); }
    std::uint32_t almanac_week_seconds() const { return u32(15); }
    unsigned char almanac_health() const { return u8(19); }
    unsigned char almanac_source_sv() const { return u8(20); }
    unsigned data_page() const { return u8(21) & 0x7F; }
    // Bit 7 of the byte whose low 7 bits are the page: 0x83 is page 3 of subframe 5, 0x03 is page
    // 3 of subframe 4.
    bool data_is_subframe5() const { return bit(21, 7); }
    // Eight words of 3 bytes. get_alm treats a null result as a page without an almanac.
    const unsigned char *data_msg() const { return block(22, 24); }
    static const unsigned char *word(unsigned n, const unsigned char *data)
    {
        // Word 3 is at offset 0 and word 10 at 21. The length of data is not checked, so the
        // caller must supply all 24 bytes.
        return data != nullptr && n >= 3 && n <= 10 ? data + 3 * (n - 3) : nullptr;
    }
    // A reader when the page carries an almanac (subframe 5 pages 1-24,
    // subframe 4 pages 2-10) wholly inside the frame, else null.
    std::unique_ptr<alm_t> get_alm() const;
};

// Shared head of the reference-station corrections: week, time, station.
class msg_station_head_t : public msg_t
{
public:
    // Tenths of a second, not the milliseconds of the raw measurements: 1234 gives 123.4.
    static constexpr double GPS_WEEK_SECONDS_SCALE = 0.1;
    msg_station_head_t() = default;
    explicit msg_station_head_t(const msg_t *m) : msg_t(m) {}
    std::uint16_t gps_week() const { return u16(6); }
    double gps_week_seconds() const { return u32(8) * GPS_WEEK_SECONDS_SCALE; }
    std::uint16_t ref_station_id() const { return u16(12); }
    // The head ends with this byte, so the fields of the derived messages begin at 15.
    unsigned char ref_station_health() const { return u8(14); }
};

// Reference station position.
class msg_0x8C_t : public msg_station_head_t
{
public:
    msg_0x8C_t() = default;
    explicit msg_0x8C_t(const msg_t *m) : msg_station_head_t(m) {}
    // Two 8-byte doubles and a 4-byte float follow each other without padding, at offsets that are
    // not aligned for their types.
    double wgs84_latitude() const { return f64(15); }
    double wgs84_longitude() const { return f64(23); }
    float wgs84_ellipsoidal_height() const { return f32(31); }
};

// Time-tagged RTCM message.
class msg_0x8D_t : public msg_station_head_t
{
public:
    msg_0x8D_t() = default;
    explicit msg_0x8D_t(const msg_t *m) : msg_station_head_t(m) {}
    // Zero when the frame is invalid or its length does not exceed 14, so an empty message and a
    // broken one look alike here.
    unsigned rtcm_msg_len() const;
    const unsigned char *rtcm_msg() const { return block(15, rtcm_msg_len()); }
};

// Differential corrections in 18-byte satellite blocks.
class msg_0x8E_t : public msg_station_head_t
{
public:
    msg_0x8E_t() = default;
    explicit msg_0x8E_t(const msg_t *m) : msg_station_head_t(m) {}
    unsigned char correction_source() const { return u8(15); }
    // Worked out from the frame length, not read from a field. The satellite accessors do not test
    // their index against it.
    unsigned num_sats() const { return count_from_length(14, 18); }
    unsigned char sat_id(unsigned i) const { return u8(base(i)); }
    unsigned char sat_iode(unsigned i) const { return u8(base(i) + 1); }
    // Four floats follow the two one-byte fields: 2 + 4 * 4 = 18 bytes, the block size used in
    // base.
    float sat_correction(unsigned i) const { return f32(base(i) + 2); }
    float sat_correction_udre(unsigned i) const { return f32(base(i) + 6); }
    float sat_correction_rate(unsigned i) const { return f32(base(i) + 10); }
    float sat_correction_rate_udre(unsigned i) const { return f32(base(i) + 14); }

private:
    // Satellite 1 starts at byte 34. The limit keeps 18 * i from wrapping: even at the largest
    // accepted index the offset stays below 2^32.
    static unsigned base(unsigned i) { return i < 0x08000000u ? 16 + 18 * i : 0x80000000u; }
};

// SBAS message.
class msg_0xAB_t : public msg_t
{
public:
    static constexpr double GPS_WEEK_SECONDS_SCALE = 0.001;
    static constexpr double WAAS_CNO_SCALE = 0.25;
    msg_0xAB_t() = default;
    explicit msg_0xAB_t(const msg_t *m) : msg_t(m) {}
    std::uint16_t gps_week() const { return u16(6); }
    double gps_week_seconds() const { return u32(8) * GPS_WEEK_SECONDS_SCALE; }
    const unsigned char *waas_data() const { return block(12, 32); }
    // Follows waas_data, so the length is 32 when the pointer is set and 0 when it is null, never
    // a partial size.
    unsigned waas_data_len() const { return waas_data() != nullptr ? 32 : 0; }
    unsigned char waas_sat_id() const { return u8(44); }
    unsigned char waas_msg_type() const { return u8(45); }
    // Quarter steps: raw 160 gives 40.0.
    double waas_cno() const { return u8(46) * WAAS_CNO_SCALE; }
    unsigned char waas_channel() const { return u8(47); }
};

// Ionosphere corrections per satellite. The layout of the three words in each
// 15-byte block has not been confirmed against a receiver: the two last
// words overlap by one byte and only bit 30 of each is handed out.
class msg_0xB6_t : public msg_t
{
public:
    static constexpr double GPS_WEEK_SECONDS_SCALE = 0.001;
    // The accessors below do not apply the three correction scales; they hand out integers.
    static constexpr double CORR_INFO_MEAS_IONO_SCALE = 0.0001;
    static constexpr double CORR_INFO_GPS_IONO_SCALE = 0.0001;
    static constexpr double CORR_INFO_WAAS_IONO_SCALE = 0.0001;
    msg_0xB6_t() = default;
    explicit msg_0xB6_t(const msg_t *m) : msg_t(m) {}
    std::uint16_t gps_week() const { return u16(6); }
    double gps_week_seconds() const { return u32(8) * GPS_WEEK_SECONDS_SCALE; }
    // The per-satellite accessors do not check their index against this count, so the caller has
    // to.
    unsigned char corr_count() const { return u8(12); }
    unsigned char corr_format() const { return u8(13); }
    unsigned char sat_num(unsigned i) const { return u8(base(i)); }
    std::uint16_t smooth_count(unsigned i) const { return u16(base(i) + 1); }
    // The raw signed integer; with its scale of 0.0001, 25000 stands for 2.5.
    std::int32_t meas_iono(unsigned i) const { return s32(base(i) + 3); }
    std::uint32_t gps_iono(unsigned i) const { return u32(base(i) + 7) & 0x40000000u; }
    std::uint32_t waas_iono(unsigned i) const { return u32(base(i) + 10) & 0x40000000u; }

private:
    // Entry 2 begins at byte 44. Larger indexes than the limit go to one offset far past the frame
    // instead of wrapping back into it.
    static unsigned base(unsigned i) { return i < 0x08000000u ? 14 + 15 * i : 0x80000000u; }
};

using ref_type_t = unsigned char;

// Correction output intervals of a reference station. The layout has not
// been confirmed against a receiver: site id and reference type overlap in
// the first word as read here.
class msg_0xEC_t : public msg_t
{
public:
    msg_0xEC_t() = default;
    explicit msg_0xEC_t(const msg_t *m) : msg_t(m) {}
    unsigned site_id() const { return u16(6) & 0x03FF; }
    ref_type_t reference_type() const { return (u16(6) >> 2) & 0x07; }
    // The intervals are passed on as signed 16-bit values without scaling, so a negative one
    // reaches the caller unchanged.
    std::int16_t time_between_0x5e_msgs() const { return s16(8); }
    std::int16_t time_between_0x5c_msgs() const { return s16(10); }
    unsigned char num_l1_prns() const { return u8(12); }
    unsigned char num_l2_prns() const { return u8(13); }
    std::int16_t time_between_0x5b_msgs() const { return s16(14); }
    std::int16_t time_between_rtcm_2_33_msgs() const { return s16(16); }
    std::int16_t time_between_rtcm_18_19_msgs() const { return s16(18); }
    std::int16_t time_between_rtcm_20_21_msgs() const { return s16(20); }
    std::int16_t time_between_cmr_0_msgs() const { return s16(22); }
    std::int16_t time_between_cmr_1_msgs() const { return s16(24); }
};

// CMR message pass-through.
class msg_0x6D_t : public msg_t
{
public:
    msg_0x6D_t() = default;
    explicit msg_0x6D_t(const msg_t *m) : msg_t(m) {}
    unsigned cmr_msg_len() const { return length_from(6); }
    // The payload starts at byte 6 and its size follows from the frame length. Take pointer and
    // length from the same message, and test the pointer for null.
    const unsigned char *cmr_msg() const { return block(6, cmr_msg_len()); }
};

// NMEA sentence pass-through.
class msg_0x6E_t : public msg_t
{
public:
    msg_0x6E_t() = default;
    explicit msg_0x6E_t(const msg_t *m) : msg_t(m) {}
    unsigned nmea_msg_len() const { return length_from(6); }
    // No terminator is added: the text is bounded by nmea_msg_len and must not go to functions
    // that expect a null-terminated string. The cast changes just the element type.
    const char *nmea_msg() const { return reinterpret_cast<const char *>(block(6, nmea_msg_len())); }
};

// RTCM message pass-through.
class msg_0x6F_t : public msg_t
{
public:
    msg_0x6F_t() = default;
    explicit msg_0x6F_t(const msg_t *m) : msg_t(m) {}
    unsigned rtcm_msg_len() const { return length_from(6); }
    // Unlike the time-tagged RTCM message, this one has no week, time or station in front, so the
    // data begins at byte 6 instead of 15.
    const unsigned char *rtcm_msg() const { return block(6, rtcm_msg_len()); }
};

} // namespace nct2000d
