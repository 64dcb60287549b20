/*
 * Encodes the configuration commands and holds the few view methods too long for the header. In
 * each builder, reset() loads the starting values and build_contents() writes them between init(),
 * which is given the message id, and fini(). The encode calls must keep their order and widths,
 * because the views read the same fields at fixed byte offsets; one call added or resized moves
 * all fields behind it. Values held in physical units are turned into counts at this point, so
 * setters can be called in any order beforehand.
 */
#include "protocols/navcom/configmsgs.h"

#include <algorithm>
#include <cstring>

namespace nct2000d
{

// The one reset() here that loads a working configuration and not mostly zeros, so a new builder
// already describes a usable filter setup.
void msg_0x49_builder_t::reset()
{
    m_control = control_t{};
    m_control.use_acknak = true;
    m_minSats = 3;
    m_maxPdop = 10.0;
    m_elevationMask = 7;
    // Bits 1, 2 and 6, the same positions that the setters pass to set() and the view reads from
    // byte 11.
    m_navFlags = 0x46; // iono, tropo and SET corrections
    m_constrainedHeight = 0.0;
    // Bits 0, 7 and 15 of the differential word.
    m_diffFlags = 0x8081; // DGPS, dual frequency, ignore RTG backing
    m_maxDifferentialAge = 300;
    m_dgpsStationId = 0;
    m_navigationRate = 1;
    m_nmeaOptions = 0x01; // GGA reference station
    m_reserved = 0;
}

void msg_0x49_builder_t::build_contents()
{
    init(0x49);
    encode_u8(m_control.byte());
    encode_u8(0);
    encode_u8(m_minSats);
    // Sent in tenths, so 10.0 becomes 100 and the view multiplies by 0.1 again. Further decimals
    // are cut off: 2.57 is sent as 25.
    encode_u8(static_cast<unsigned>(truncated(m_maxPdop * 10.0, 1.0)));
    encode_u8(m_elevationMask);
    encode_u8(m_navFlags);
    encode_f32(m_constrainedHeight);
    // Bit 6 of the differential word is always 0.
    encode_u16(m_diffFlags & ~0x40u);
    // Sent in steps of five seconds by integer division: 300 gives 60, and so does 304, as the
    // remainder is lost.
    encode_u8(m_maxDifferentialAge / 5);
    encode_u16(m_dgpsStationId);
    encode_u8(m_navigationRate);
    encode_u8(m_nmeaOptions);
    encode_u8(m_reserved);
    fini();
}

void msg_0x46_builder_t::reset()
{
    m_useAcknak = m_useTime = m_usePosition = false;
    m_week = m_seconds = 0;
    m_latitude = m_longitude = m_height = 0.0;
}

void msg_0x46_builder_t::build_contents()
{
    init(0x46);
    encode_u8(m_useAcknak ? 0x04 : 0);
    // This command has no control_t; the acknowledgement bit is placed by hand at bit 2, where the
    // view looks for it.
    encode_u8((m_useTime ? 0x01 : 0) | (m_usePosition ? 0x02 : 0));
    encode_u16(m_week);
    encode_u32(m_seconds);
    encode_f64(m_latitude);
    encode_f64(m_longitude);
    encode_f32(m_height);
    fini();
}

void msg_0x4B_builder_t::reset()
{
    m_control = control_t{};
    m_phaseCenter = m_slantRange = m_antRadius = 0.0;
}

void msg_0x4B_builder_t::build_contents()
{
    init(0x4B);
    encode_u8(m_control.byte());
    // The three lengths are rounded to whole millimetres, so 0.0524 m is sent as 52. The view
    // reads this first one as a signed byte and the other two as unsigned words.
    encode_u8(static_cast<unsigned>(rounded(m_phaseCenter, msg_0x4B_t::PHASE_CENTER_ADJUSTMENT_SCALE)));
    encode_u16(static_cast<unsigned>(rounded(m_slantRange, msg_0x4B_t::ANTENNA_SLANT_RANGE_SCALE)));
    encode_u16(static_cast<unsigned>(rounded(m_antRadius, msg_0x4B_t::ANTENNA_RADIUS_SCALE)));
    fini();
}

void msg_0x50_builder_t::reset()
{
    m_control = control_t{};
    m_elevMask = m_minP1P2 = 0;
    m_siteId = 0;
}

void msg_0x50_builder_t::build_contents()
{
    init(0x50);
    encode_u8(m_control.byte());
    encode_u8(m_elevMask);
    encode_u8(m_minP1P2);
    encode_u16(m_siteId);
    encode_u8(0);
    fini();
}

// Joins the signed upper 32 bits with the low four. The widening comes before the multiplication
// because the result needs 36 bits. The nibble is added even to negative values: an upper part of
// -1 with nibble 15 is -16 + 15 = -1 count.
double msg_0x51_t::coordinate(unsigned highOffset, unsigned lowNibble) const
{
    const std::int64_t raw = static_cast<std::int64_t>(s32(highOffset)) * 16 + lowNibble;
    return static_cast<double>(raw) * LAT_LON_SCALE * D2R;
}

void msg_0x51_builder_t::reset()
{
    m_control = control_t{};
    m_mode = msg_0x51_t::MODE_OFF;
    m_secondsAveraged = 0;
    m_latitude = m_longitude = m_height = 0.0;
}

void msg_0x51_builder_t::build_contents()
{
    // One count expressed in radians, the inverse of the factor that coordinate() applies.
    const double unit = msg_t::D2R * msg_0x51_t::LAT_LON_SCALE;
    const std::int64_t latitude = truncated(m_latitude, unit);
    const std::int64_t longitude = truncated(m_longitude, unit);
    init(0x51);
    encode_u8(m_control.byte());
    encode_u8(m_mode);
    encode_u32(m_secondsAveraged);
    // The high parts are the value shifted arithmetically by 4 (floor
    // division), so the low nibbles hold the remaining 0 to 15 units.
    encode_u32(static_cast<std::uint32_t>(latitude >> 4));
    encode_u32(static_cast<std::uint32_t>(longitude >> 4));
    encode_u32(static_cast<std::uint32_t>(truncated(m_height, msg_0x51_t::ELLIPSOIDAL_HEIGHT_SCALE)));
    // Both low nibbles share one byte, latitude in the upper half. Counts ending in hexadecimal 3
    // and 6 give 0x36.
    encode_u8(static_cast<unsigned>(((latitude & 0x0F) << 4) | (longitude & 0x0F)));
    encode_u8(0);
    fini();
}

void msg_0x52_builder_t::reset()
{
    m_control = control_t{};
    m_type9 = m_tgd = m_invertRtk = m_dynamicRtcm = m_extendedRef = m_rtk = m_rtk2021 = m_codeCorr = false;
    m_stationId = m_maxBitRate = m_codeCorrRate = 0;
    m_type322Rate = m_type16Rate = m_rtkRate = 0;
}

void msg_0x52_builder_t::build_contents()
{
    init(0x52);
    encode_u8(m_control.byte());
    unsigned flags = 0;
    flags |= m_type9 ? 0x01 : 0;
    // Inverted on the wire: the bit is set when the TGD correction is off. After reset() the flags
    // byte is therefore 0x02 and not 0.
    flags |= m_tgd ? 0 : 0x02;
    flags |= m_invertRtk ? 0x04 : 0;
    flags |= m_dynamicRtcm ? 0x08 : 0;
    flags |= m_extendedRef ? 0x10 : 0;
    flags |= m_rtk ? 0x20 : 0;
    flags |= m_rtk2021 ? 0x40 : 0;
    flags |= m_codeCorr ? 0x80 : 0;
    encode_u8(flags);
    encode_u16(m_stationId);
    encode_u16(m_maxBitRate);
    encode_u16(m_codeCorrRate);
    encode_u8(m_type322Rate);
    encode_u8(m_type16Rate);
    encode_u8(m_rtkRate);
    encode_u8(0);
    fini();
}

// Shared by both readers, since both forms occupy the same six bytes. The caller's pointer is
// assigned after the check, so a failed call leaves it as it was.
bool msg_0x53_t::point(const unsigned char *&data) const
{
    const unsigned char *settings = block(7, 6);
    if (settings == nullptr)
        return false;
    data = settings;
    return true;
}

void msg_0x53_builder_t::reset()
{
    m_control = control_t{};
    m_ultra = false;
    m_rtkSettings.reset();
    m_ultraSettings.reset();
}

void msg_0x53_builder_t::build_contents()
{
    init(0x53);
    encode_u8(m_control.byte());
    if (!m_ultra) {
        const rtk_t &r = m_rtkSettings;
        const unsigned char bytes[6] = {r.min_elev_search, r.min_elev_nav,    r.min_elev_code,
                                        r.min_elev_p1p2,   r.min_p1p2_smooth, r.max_rtk_age};
        encode(bytes, sizeof bytes);
    } else {
        const ultra_t &u = m_ultraSettings;
        // The position model goes into bits 6 and 7 and multipath into bits 4 and 5. The defaults,
        // kinematic and low with RTK enabled, give 0x40 and then 0x44.
        unsigned mode = ((u.pos_model * 4u + u.multipath) * 16u) & 0xFFu;
        mode |= u.time_sync ? 0x08 : 0;
        mode |= u.rtk_enable ? 0x04 : 0;
        encode_u8(mode);
        encode_u8(u.cutoff);
        encode_u8(u.cutoff_ambig);
        encode_u16(u.max_data_age);
        encode_u8(u.max_data_age_ambig);
        encode_u8(0);
    }
    fini();
}

void msg_0x55_builder_t::reset()
{
    m_control = control_t{};
    m_prn1 = m_prn2 = m_reserved = 0;
}

void msg_0x55_builder_t::build_contents()
{
    init(0x55);
    encode_u8(m_control.byte());
    encode_u8(m_prn1);
    encode_u8(m_prn2);
    encode_u8(m_reserved);
    fini();
}

unsigned msg_0x56_t::long_station_desc_len() const
{
    // The smallest of three limits: the announced length, the field width of 50, and what the
    // frame holds from byte 32 on.
    return std::min({unsigned(u8(7)), LONG_STATION_DESC_SIZE, length_from(32)});
}

namespace
{

// Clears the whole field first, so a shorter text leaves no tail of a longer earlier one. A null
// source counts as empty whatever n says, and memcpy isn't called for it. Returns the number of
// bytes kept.
template <std::size_t N> unsigned copy_field(std::array<unsigned char, N> &field, const void *src, unsigned n)
{
    field.fill(0);
    const unsigned used = src == nullptr ? 0 : std::min<unsigned>(n, N);
    if (used > 0)
        std::memcpy(field.data(), src, used);
    return used;
}

} // namespace

void msg_0x56_builder_t::reset()
{
    m_control = control_t{};
    m_shortId.fill(0);
    m_cogo.fill(0);
    m_longDesc.fill(0);
    m_longDescLength = 0;
}

void msg_0x56_builder_t::short_station_id(const char *text, unsigned n)
{
    copy_field(m_shortId, text, n);
}

void msg_0x56_builder_t::cogo_code(const unsigned char *bytes, unsigned n)
{
    copy_field(m_cogo, bytes, n);
}

void msg_0x56_builder_t::long_station_desc(const char *text, unsigned n)
{
    // Stores the clipped length, so a text of 60 bytes is announced as 50, which is what the field
    // holds.
    m_longDescLength = copy_field(m_longDesc, text, n);
}

void msg_0x56_builder_t::build_contents()
{
    init(0x56);
    encode_u8(m_control.byte());
    encode_u8(m_longDescLength);
    encode(m_shortId.data(), static_cast<unsigned>(m_shortId.size()));
    encode(m_cogo.data(), static_cast<unsigned>(m_cogo.size()));
    // The full width is sent however short the text is, so the frame size stays constant and the
    // announced length tells where the text ends.
    encode(m_longDesc.data(), static_cast<unsigned>(m_longDesc.size()));
    fini();
}

void msg_0x5A_builder_t::reset()
{
    m_control = control_t{};
    m_siteId = 0;
}

void msg_0x5A_builder_t::build_contents()
{
    init(0x5A);
    encode_u8(m_control.byte());
    encode_u8(0);
    encode_u16(m_siteId);
    fini();
}

void msg_0x5D_builder_t::reset()
{
    m_control = control_t{};
    m_dgpsSource = 0;
    m_delta.fill(0.0);
    m_accruedRuntime = m_towTime = 0;
    m_crc = 0;
}

void msg_0x5D_builder_t::build_contents()
{
    init(0x5D);
    encode_u8(m_control.byte());
    encode_u8(m_dgpsSource);
    // Written in the order x, y, z, eight bytes each, which places the run time at byte 32.
    for (double delta : m_delta)
        encode_f64(delta);
    encode_u32(m_accruedRuntime);
    encode_u32(m_towTime);
    encode_u16(m_crc);
    encode_u8(0);
    fini();
}

bool msg_0xC3_t::check_length(const unsigned char *, unsigned length)
{
    return length >= 13;
}

void msg_0xC3_builder_t::reset()
{
    m_control = control_t{};
    m_enter = false;
    m_satId = 0;
    m_frequency = 0;
}

void msg_0xC3_builder_t::build_contents()
{
    init(0xC3);
    encode_u8(m_control.byte());
    encode_u8(0xFF);
    encode_u8(m_enter ? 1 : 0);
    encode_u16(m_satId);
    encode_u32(m_frequency);
    fini();
}

void msg_0xCD_builder_t::reset()
{
    m_control = control_t{};
    m_useAlternate = false;
    m_channel = 0;
}

void msg_0xCD_builder_t::build_contents()
{
    init(0xCD);
    encode_u8(m_control.byte());
    encode_u8(0xFF);
    encode_u8(m_useAlternate ? 1 : 0);
    // The cast keeps the bit pattern of a negative channel, and the view reads it back as signed.
    encode_u32(static_cast<std::uint32_t>(m_channel));
    encode_u8(0);
    encode_u16(0);
    encode_u32(0);
    encode_u32(0);
    fini();
}

} // namespace nct2000d
