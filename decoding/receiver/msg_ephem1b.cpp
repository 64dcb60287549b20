/*
 * Decodes the ephemeris of one satellite from the raw payload. A view checks the payload against
 * its constellation's minimum length and keeps a pointer past the constellation byte, or null. The
 * GPS getters go through subframe() to a fixed byte offset, read a big-endian value and multiply
 * it by its scale factor. They don't check the view, so is_valid() has to come first, and the
 * message must outlive the view.
 */
#include "decoding/receiver/msg_ephem1b.h"

#include "decoding/receiver/bytereader.h"

namespace yorra
{

YORRA_DEFINE_MESSAGE(msg_ephem1b_t, MSG_ID_EPHEM1B, "EPHEM1B", true);

namespace
{

// A two's-complement value of `width` bits held in the low bits of `raw`.
std::int32_t signExtend(std::uint32_t raw, unsigned width)
{
    // Flipping the sign bit and then subtracting its weight extends the sign: for 14 bits, 0x3FFF
    // becomes 0x1FFF - 0x2000 = -1, and 1 becomes 0x2001 - 0x2000 = 1.
    const std::uint32_t sign = 1u << (width - 1);
    // Clears bits above the field, so callers may pass a value with others still in front.
    raw &= (sign << 1) - 1u;
    return static_cast<std::int32_t>(raw ^ sign) - static_cast<std::int32_t>(sign);
}

} // namespace

bool msg_ephem1b_t::get_constellation(constel_t &constellation) const
{
    if (bin_len() == 0)
        return false;
    constellation = static_cast<constel_t>(bin_body()[0]);
    return true;
}

msg_ephem1b_t::ephem_view_t::ephem_view_t(const msg_ephem1b_t &msg, unsigned minPayloadLen)
{
    // The minimum includes the constellation byte, but len_ doesn't: a GPS payload of 74 bytes
    // leaves 73, the satellite's number and three subframes of 24.
    if (msg.bin_body() && msg.bin_len() >= minPayloadLen) {
        buf_ = msg.bin_body() + 1;
        len_ = msg.bin_len() - 1;
    }
}

const unsigned char *msg_ephem1b_t::gps_ephem_t::subframe(unsigned i) const
{
    // The subframes follow the satellite's number.
    return i < 3 ? buf() + 1 + SUBFRAME_LEN * i : nullptr;
}

const unsigned char *msg_ephem1b_t::gps_ephem_t::word(unsigned sf, unsigned w) const
{
    // The numbers count from 1 as in the navigation message, whereas subframe() counts from 0.
    // Word 5 of subframe 2 lies at buf() + 1 + 24 + 6 = buf() + 31.
    if (sf < 1 || sf > 3 || w < 3 || w > 10)
        return nullptr;
    return subframe(sf - 1) + 3 * (w - 3);
}

// Subframe 1

unsigned msg_ephem1b_t::gps_ephem_t::sub1_l2_codes() const
{
    // The byte's top two bits belong to the week number, the low four to the accuracy index.
    return (subframe(0)[1] >> 4) & 0x03;
}
bool msg_ephem1b_t::gps_ephem_t::sub1_ca_on_l2() const
{
    return (sub1_l2_codes() & 0x02) != 0;
}
bool msg_ephem1b_t::gps_ephem_t::sub1_p_on_l2() const
{
    return (sub1_l2_codes() & 0x01) != 0;
}
unsigned msg_ephem1b_t::gps_ephem_t::sub1_ura_index() const
{
    return subframe(0)[1] & 0x0F;
}

double msg_ephem1b_t::gps_ephem_t::sub1_ura() const
{
    static const double metres[16] = {2,  2.8, 4,   5.7, 8,    11.3, 16,   32,
                                      64, 128, 256, 512, 1024, 2048, 4096, 0};
    // The index is masked to four bits, so it can't run past the 16 entries.
    return metres[sub1_ura_index()];
}

unsigned msg_ephem1b_t::gps_ephem_t::sub1_sv_health() const
{
    return subframe(0)[2] >> 2;
}
unsigned msg_ephem1b_t::gps_ephem_t::sub1_iodc() const
{
    // The ten bits are split: the top two share a byte with the health, the low eight open word 8.
    // 0x01 and 0x2C give 0x12C, or 300.
    return ((subframe(0)[2] & 0x03u) << 8) | subframe(0)[15];
}
unsigned msg_ephem1b_t::gps_ephem_t::sub1_iode() const
{
    // The low 8 bits of the IODC.
    return subframe(0)[15];
}
bool msg_ephem1b_t::gps_ephem_t::sub1_l2_pdata_flag() const
{
    return (subframe(0)[3] & 0x80) != 0;
}
double msg_ephem1b_t::gps_ephem_t::sub1_tgd() const
{
    // The cast to a signed byte makes 0xFF count as -1 instead of 255.
    return static_cast<std::int8_t>(subframe(0)[14]) * msg_t::POW2N31;
}
double msg_ephem1b_t::gps_ephem_t::sub1_toc() const
{
    // One unit is 16 seconds, so 450 is 7200 s into the week.
    return read_be_u16(subframe(0) + 16) * 16.0;
}
double msg_ephem1b_t::gps_ephem_t::sub1_af2() const
{
    return static_cast<std::int8_t>(subframe(0)[18]) * msg_t::POW2N55;
}
double msg_ephem1b_t::gps_ephem_t::sub1_af1() const
{
    return read_be_s16(subframe(0) + 19) * msg_t::POW2N43;
}
double msg_ephem1b_t::gps_ephem_t::sub1_af0() const
{
    // The high 22 bits of the last word.
    return signExtend(read_be_u24(subframe(0) + 21) >> 2, 22) * msg_t::POW2N31;
}

// Subframe 2

unsigned msg_ephem1b_t::gps_ephem_t::sub2_iode() const
{
    // This should equal the IODE of subframes 1 and 3 before their values are combined; nothing
    // here compares them.
    return subframe(1)[0];
}
double msg_ephem1b_t::gps_ephem_t::sub2_crs() const
{
    return read_be_s16(subframe(1) + 1) * msg_t::POW2N5;
}
double msg_ephem1b_t::gps_ephem_t::sub2_delta_n() const
{
    return read_be_s16(subframe(1) + 3) * msg_t::PI2N43;
}
double msg_ephem1b_t::gps_ephem_t::sub2_m0() const
{
    // The 32 bits span the last byte of word 4 and all of word 5, which are adjacent because
    // parity has been removed.
    return read_be_s32(subframe(1) + 5) * msg_t::PI2N31;
}
double msg_ephem1b_t::gps_ephem_t::sub2_cuc() const
{
    return read_be_s16(subframe(1) + 9) * msg_t::POW2N29;
}
double msg_ephem1b_t::gps_ephem_t::sub2_e() const
{
    // Eccentricity and the square root of the semi-major axis are unsigned; a signed read would
    // turn large values negative.
    return read_be_u32(subframe(1) + 11) * msg_t::POW2N33;
}
double msg_ephem1b_t::gps_ephem_t::sub2_cus() const
{
    return read_be_s16(subframe(1) + 15) * msg_t::POW2N29;
}
double msg_ephem1b_t::gps_ephem_t::sub2_sqroot_a() const
{
    return read_be_u32(subframe(1) + 17) * msg_t::POW2N19;
}
double msg_ephem1b_t::gps_ephem_t::sub2_toe() const
{
    return read_be_u16(subframe(1) + 21) * 16.0;
}
bool msg_ephem1b_t::gps_ephem_t::sub2_fit_interval_flag() const
{
    // The flag is the bit right after the 16 bits of toe.
    return (subframe(1)[23] & 0x80) != 0;
}

// Subframe 3

double msg_ephem1b_t::gps_ephem_t::sub3_cic() const
{
    return read_be_s16(subframe(2)) * msg_t::POW2N29;
}
double msg_ephem1b_t::gps_ephem_t::sub3_omega0() const
{
    return read_be_s32(subframe(2) + 2) * msg_t::PI2N31;
}
double msg_ephem1b_t::gps_ephem_t::sub3_cis() const
{
    return read_be_s16(subframe(2) + 6) * msg_t::POW2N29;
}
double msg_ephem1b_t::gps_ephem_t::sub3_i0() const
{
    // The full inclination, with no reference angle to add, unlike the almanac's.
    return read_be_s32(subframe(2) + 8) * msg_t::PI2N31;
}
double msg_ephem1b_t::gps_ephem_t::sub3_crc() const
{
    return read_be_s16(subframe(2) + 12) * msg_t::POW2N5;
}
double msg_ephem1b_t::gps_ephem_t::sub3_omega() const
{
    return read_be_s32(subframe(2) + 14) * msg_t::PI2N31;
}
double msg_ephem1b_t::gps_ephem_t::sub3_omega_dot() const
{
    // This rate has 24 bits and fills word 9 on its own.
    return read_be_s24(subframe(2) + 18) * msg_t::PI2N43;
}
unsigned msg_ephem1b_t::gps_ephem_t::sub3_iode() const
{
    return subframe(2)[21];
}
double msg_ephem1b_t::gps_ephem_t::sub3_i_dot() const
{
    // The high 14 bits of the last two bytes.
    return signExtend(read_be_u16(subframe(2) + 22) >> 2, 14) * msg_t::PI2N43;
}

} // namespace yorra
