/*
 * Checks the readers for measurement, ephemeris, almanac and correction messages against frames
 * with known bytes. A held_frame owns the bytes and the decoded msg_t, a reader is built on that
 * message, and its getters are compared with raw integers times their scale. The reader must not
 * outlive the held_frame. Navigation words are filled with put_bits(), which shares
 * subframe_position() with the code under test, so Ephemeris81.Word3AndEccentricity sets raw bytes
 * instead to pin the layout independently. Short frames check that a missing field yields 0, a
 * null pointer or an empty count.
 */
#include "protocols/navcom/measmsgs.h"
#include "protocols/navcom/subframebits.h"
#include "protocols/navcom/tests/framebytes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace nct2000d
{
namespace
{

using test::frame;
using test::frame_of_size;
using test::held_frame;
using bytes_t = std::vector<unsigned char>;

// Writes a field MSB first at its navigation-message position into packed
// 24-bit words (word 3 first).
void put_bits(unsigned char *words, unsigned word, unsigned firstBit, unsigned width, std::int64_t value)
{
    // Positions count from the top bit of word 3. A field may run on into the next word, since the
    // 24-bit words lie back to back: 32 bits from bit 17 of word 4 fill its last byte and the
    // whole of word 5.
    const unsigned position = subframe_position(word, firstBit);
    for (unsigned i = 0; i < width; ++i) {
        const unsigned bitIndex = position + i;
        // The cast gives negative values their two's complement pattern, of which the low width
        // bits are stored: -12 in 8 bits becomes 0xF4.
        const unsigned bitValue = (static_cast<std::uint64_t>(value) >> (width - 1 - i)) & 1u;
        // Clears the target bit before setting it, so neighbouring fields in the same byte survive
        // and a field can be written over an earlier value.
        words[bitIndex / 8] = static_cast<unsigned char>((words[bitIndex / 8] & ~(0x80u >> (bitIndex % 8))) |
                                                         (bitValue << (7 - bitIndex % 8)));
    }
}

// Keys in the list are frame offsets. In 0xF3 the low nibble is channel 3 and the high nibble is
// the signal strength step 15, read as 35 + 15 = 50.
TEST(MeasurementsB0, PhaseWordStatusAndCno)
{
    // Block 0 at 14: flags, channel/cno 0xF3, R = 16, L1 phase 1F 00 80, D2 = 32.
    const held_frame h(frame_of_size(0xB0, 38,
                                     {{13, 0x8A},
                                      {14, 0xA5},
                                      {15, 0xF3},
                                      {16, 16},
                                      {20, 0x1F},
                                      {21, 0x00},
                                      {22, 0x80},
                                      {25, 32},
                                      {27, 0x10},
                                      {28, 0x00},
                                      {29, 0x00}}));
    const msg_0xB0_t v(&h.msg);
    EXPECT_TRUE(v.navigation_valid());
    EXPECT_FALSE(v.clock_stable());
    EXPECT_EQ(v.num_sats(), 10u);
    EXPECT_EQ(v.sat_id(0), 5);
    EXPECT_TRUE(v.sat_ca_l1_valid(0));
    EXPECT_TRUE(v.sat_p2_l2_valid(0));
    EXPECT_FALSE(v.sat_p1_valid(0));
    EXPECT_EQ(v.sat_channel(0), 3);
    EXPECT_EQ(v.sat_ca_cno(0), 50u);
    EXPECT_EQ(v.sat_l1_cycle_slip_counter(0), 15u);
    // The three bytes 1F 00 80 form 0x80001F, low byte first. The low nibble is the slip counter,
    // 15, and the upper 20 bits, 0x80001, are signed: -524288 + 1 = -524287.
    EXPECT_EQ(v.phase(20), -524287);
    EXPECT_DOUBLE_EQ(v.sat_l1_carrier_phase(0), -524287 * msg_0xB0_t::SAT_INFO_L1_PHASE_SCALE);
    EXPECT_DOUBLE_EQ(v.sat_ca_pseudorange_cycle(0), 1.0);
    // Phase counts 1/256 cycle and is relative to the pseudorange, so the range in cycles, 16 / 16
    // = 1, is added back.
    EXPECT_DOUBLE_EQ(v.sat_l1_carrier_phase_cycle(0), -524287 / 256.0 + 1.0);
    EXPECT_DOUBLE_EQ(v.sat_p2_ca_pseudorange_cycle(0), 2.0);
    EXPECT_EQ(v.phase(27), 1);
    // The P2 range is the C/A range plus the difference, 1 + 2 = 3 L1 cycles. The factor 120/154
    // turns them into L2 cycles before the L2 phase of 1/256 is added.
    EXPECT_DOUBLE_EQ(v.sat_l2_carrier_phase_cycle(0), 3.0 * 120.0 / 154.0 + 1.0 / 256.0);
    // The scales are the L1 wavelength divided by 16 and the L2 wavelength divided by 256, in
    // metres.
    EXPECT_NEAR(msg_0xB0_t::SAT_INFO_PSEUDORANGE_SCALE, 0.011893354549897804, 1e-17);
    EXPECT_NEAR(msg_0xB0_t::SAT_INFO_L2_PHASE_SCALE, 0.0009539461461897197, 1e-18);
    // The next block lies outside the frame.
    EXPECT_EQ(v.sat_ca_pseudorange(1), 0.0);
    // A block outside reads as zero bytes, and a zero nibble still means the base value 35, so the
    // strength alone does not tell that a satellite is missing.
    EXPECT_EQ(v.sat_ca_cno(1), 35u);
}

TEST(Ephemeris81, Word3AndEccentricity)
{
    // Nine bytes precede three subframes of 8 words with 3 bytes each, 72 in total. The first
    // subframe therefore starts at frame offset 6 + 9 = 15, the second at 39 and the third at 63.
    bytes_t payload(9 + 72, 0);
    payload[15 - 6 + 1] = 0x2F; // subframe 1 word 3: 00 2F 00
    for (unsigned k = 0; k < 4; ++k)
        payload[39 - 6 + 3 * 3 + 2 + k] = 0xFF; // e: bits 17-24 of word 6 and all of word 7
    const held_frame h(frame(0x81, payload));
    const msg_0x81_t v(&h.msg);
    // 0x2F is 0010 1111 in bits 9 to 16 of the word: bits 11-12 hold 10, the code 2, and bits
    // 13-16 hold the accuracy index 15.
    EXPECT_EQ(v.sub1_l2_codes(), 2u);
    EXPECT_TRUE(v.sub1_ca_on_l2());
    EXPECT_FALSE(v.sub1_p_on_l2());
    EXPECT_EQ(v.sub1_ura_index(), 15u);
    // Index 15 has no accuracy figure in metres and reads as 0.
    EXPECT_EQ(v.sub1_ura(), 0.0);
    // Eccentricity is unsigned. With every bit set it comes close to 0.5, whereas a signed read
    // would give a tiny negative number.
    EXPECT_DOUBLE_EQ(v.sub2_e(), 4294967295.0 * std::ldexp(1.0, -33));
    EXPECT_EQ(v.word(1, 3), h.msg.msg_data() + 15);
    // Subframe 3 starts at 63 and word 10 is its eighth word: 63 + 7 * 3 = 84.
    EXPECT_EQ(v.word(3, 10), h.msg.msg_data() + 84);
    EXPECT_EQ(v.word(4, 3), nullptr);
}

// Writes each field as a raw integer and expects that integer times its scale. Negative inputs
// check sign extension at the field's own width, such as 22 bits for af0 and 14 for IDOT.
TEST(Ephemeris81, PackedFieldsReadBack)
{
    bytes_t payload(9 + 72, 0);
    unsigned char *sf1 = payload.data() + 9;
    unsigned char *sf2 = sf1 + 24;
    unsigned char *sf3 = sf2 + 24;
    put_bits(sf1, 3, 13, 4, 3);         // URA index
    put_bits(sf1, 3, 17, 6, 0x21);      // health
    put_bits(sf1, 3, 23, 2, 2);         // IODC MSBs
    put_bits(sf1, 4, 1, 1, 1);          // L2 P data flag
    put_bits(sf1, 7, 17, 8, -12);       // TGD
    put_bits(sf1, 8, 1, 8, 0x5A);       // IODC LSBs
    put_bits(sf1, 8, 9, 16, 22500);     // toc / 16
    put_bits(sf1, 9, 1, 8, -3);         // af2
    put_bits(sf1, 9, 9, 16, -1234);     // af1
    put_bits(sf1, 10, 1, 22, -1500000); // af0
    put_bits(sf2, 3, 1, 8, 0x5A);
    put_bits(sf2, 3, 9, 16, -800);          // Crs
    put_bits(sf2, 4, 1, 16, 12000);         // delta n
    put_bits(sf2, 4, 17, 32, -123456789);   // M0
    put_bits(sf2, 6, 1, 16, -100);          // Cuc
    put_bits(sf2, 8, 1, 16, 200);           // Cus
    // This value is above 2^31, so a signed 32-bit read would turn it negative.
    put_bits(sf2, 8, 17, 32, 2702000000LL); // sqrt A
    put_bits(sf2, 10, 1, 16, 22500);        // toe / 16
    put_bits(sf2, 10, 17, 1, 1);
    put_bits(sf3, 3, 1, 16, -7);           // Cic
    put_bits(sf3, 3, 17, 32, 1000000000);  // Omega0
    put_bits(sf3, 5, 1, 16, 9);            // Cis
    put_bits(sf3, 5, 17, 32, 650000000);   // i0
    put_bits(sf3, 7, 1, 16, 7000);         // Crc
    put_bits(sf3, 7, 17, 32, -2000000000); // omega
    put_bits(sf3, 9, 1, 24, -20000);       // Omega dot
    put_bits(sf3, 10, 1, 8, 0x5A);
    put_bits(sf3, 10, 9, 14, -300); // IDOT
    const held_frame h(frame(0x81, payload));
    const msg_0x81_t v(&h.msg);
    const double pi = 3.14159265358979323846;
    EXPECT_DOUBLE_EQ(v.sub1_ura(), 5.7);
    EXPECT_EQ(v.sub1_sv_health(), 0x21u);
    // The two high bits from word 3 and the eight low bits from word 8 are joined: (2 << 8) | 0x5A
    // = 0x25A.
    EXPECT_EQ(v.sub1_iodc(), 0x25Au);
    EXPECT_EQ(v.sub1_iode(), 0x5Au);
    EXPECT_TRUE(v.sub1_l2_pdata_flag());
    EXPECT_DOUBLE_EQ(v.sub1_tgd(), -12 * std::ldexp(1.0, -31));
    // Times are sent in steps of 16 s: 22500 * 16 = 360000.
    EXPECT_DOUBLE_EQ(v.sub1_toc(), 360000.0);
    EXPECT_DOUBLE_EQ(v.sub1_af2(), -3 * std::ldexp(1.0, -55));
    EXPECT_DOUBLE_EQ(v.sub1_af1(), -1234 * std::ldexp(1.0, -43));
    EXPECT_DOUBLE_EQ(v.sub1_af0(), -1500000 * std::ldexp(1.0, -31));
    EXPECT_EQ(v.sub2_iode(), 0x5Au);
    EXPECT_DOUBLE_EQ(v.sub2_crs(), -25.0);
    // Angles are sent in semicircles, so the expected radians carry the factor pi besides the
    // power of two.
    EXPECT_DOUBLE_EQ(v.sub2_deltan(), 12000 * pi * std::ldexp(1.0, -43));
    EXPECT_DOUBLE_EQ(v.sub2_m0(), -123456789 * pi * std::ldexp(1.0, -31));
    EXPECT_DOUBLE_EQ(v.sub2_cuc(), -100 * std::ldexp(1.0, -29));
    EXPECT_DOUBLE_EQ(v.sub2_cus(), 200 * std::ldexp(1.0, -29));
    EXPECT_DOUBLE_EQ(v.sub2_roota(), 2702000000.0 * std::ldexp(1.0, -19));
    EXPECT_DOUBLE_EQ(v.sub2_toe(), 360000.0);
    EXPECT_TRUE(v.sub2_fit_interval_flag());
    EXPECT_DOUBLE_EQ(v.sub3_cic(), -7 * std::ldexp(1.0, -29));
    EXPECT_DOUBLE_EQ(v.sub3_omega0(), 1000000000 * pi * std::ldexp(1.0, -31));
    EXPECT_DOUBLE_EQ(v.sub3_cis(), 9 * std::ldexp(1.0, -29));
    EXPECT_DOUBLE_EQ(v.sub3_i0(), 650000000 * pi * std::ldexp(1.0, -31));
    EXPECT_DOUBLE_EQ(v.sub3_crc(), 7000 / 32.0);
    EXPECT_DOUBLE_EQ(v.sub3_omega(), -2000000000 * pi * std::ldexp(1.0, -31));
    EXPECT_DOUBLE_EQ(v.sub3_omegadot(), -20000 * pi * std::ldexp(1.0, -43));
    EXPECT_EQ(v.sub3_iode(), 0x5Au);
    EXPECT_DOUBLE_EQ(v.sub3_idot(), -300 * pi * std::ldexp(1.0, -43));
}

// The top bit of the page byte selects between two ranges. With it set, pages 1 and 24 have an
// almanac and 0 and 25 do not. Without it, page 6 has one while 1 and 11 do not, so page 1 depends
// on that bit.
TEST(Almanac44, PagesWithAlmanac)
{
    struct row_t {
        unsigned char page;
        bool almanac;
    };
    for (const row_t &r : std::vector<row_t>{{0x99, false},
                                             {0x81, true},
                                             {0x06, true},
                                             {0x01, false},
                                             {0x98, true},
                                             {0x0B, false},
                                             {0x80, false}}) {
        const held_frame h(frame_of_size(0x44, 48, {{21, r.page}}));
        EXPECT_EQ(msg_0x44_t(&h.msg).get_alm() != nullptr, r.almanac) << int(r.page);
    }
    // A page cut short has no almanac reader.
    const held_frame cut(frame_of_size(0x44, 40, {{21, 0x81}}));
    EXPECT_EQ(msg_0x44_t(&cut.msg).get_alm(), nullptr);
}

// The 24 word bytes follow 16 payload bytes, the last of which is the page byte at frame offset
// 21.
TEST(Almanac44, FieldsReadBack)
{
    bytes_t payload(16 + 24, 0);
    payload[21 - 6] = 0x81;
    unsigned char *words = payload.data() + 16;
    put_bits(words, 3, 1, 2, 1);
    put_bits(words, 3, 3, 6, 17);
    put_bits(words, 3, 9, 16, 20000);
    put_bits(words, 4, 1, 8, 144);
    put_bits(words, 4, 9, 16, -5000);
    put_bits(words, 5, 1, 16, -600);
    // Above 2^23, so the 24-bit root must be read as unsigned.
    put_bits(words, 6, 1, 24, 10560000);
    put_bits(words, 9, 1, 24, -4000000);
    put_bits(words, 10, 1, 8, 0xFF); // af0 = -3 as 11 bits: 11111111 101
    put_bits(words, 10, 9, 11, -2);
    put_bits(words, 10, 20, 3, 5);
    const held_frame h(frame(0x44, payload));
    // The reader is used after the temporary msg_0x44_t is gone, while h still holds the frame
    // bytes.
    const auto alm = msg_0x44_t(&h.msg).get_alm();
    ASSERT_NE(alm, nullptr);
    const double pi = 3.14159265358979323846;
    EXPECT_EQ(alm->sv_id(), 17u);
    EXPECT_DOUBLE_EQ(alm->e(), 20000 * std::ldexp(1.0, -21));
    EXPECT_DOUBLE_EQ(alm->toa(), 144 * 4096.0);
    // The almanac sends inclination as an offset from 0.3 semicircles, so the sum is formed before
    // the result is positive: 0.3 - 5000 / 2^19 is about 0.29.
    EXPECT_DOUBLE_EQ(alm->i0(), 0.3 * pi - 5000 * pi * std::ldexp(1.0, -19));
    EXPECT_DOUBLE_EQ(alm->omegadot(), -600 * pi * std::ldexp(1.0, -38));
    EXPECT_DOUBLE_EQ(alm->roota(), 10560000 * std::ldexp(1.0, -11));
    EXPECT_DOUBLE_EQ(alm->m0(), -4000000 * pi * std::ldexp(1.0, -23));
    // The eight high bits and the three low bits of af0 sit on either side of af1 and must be
    // joined before sign extension.
    EXPECT_DOUBLE_EQ(alm->af0(), -3 * std::ldexp(1.0, -20));
    EXPECT_DOUBLE_EQ(alm->af1(), -2 * std::ldexp(1.0, -38));
}

// An 8-byte frame has an empty payload, shorter than the fixed part that the counts subtract. For
// 0x8D a 21-byte frame leaves 3 message bytes, so 8 - 18 in unsigned arithmetic would wrap to a
// huge length instead of 0.
TEST(Corrections, CountsComeFromLengthWithoutWrapping)
{
    struct row_t {
        unsigned char id;
        unsigned size;
        unsigned count;
    };
    for (const row_t &r : std::vector<row_t>{{0x8E, 18, 0},
                                             {0x8E, 36, 1},
                                             {0x8E, 8, 0},
                                             {0x82, 16, 2},
                                             {0x82, 8, 0},
                                             {0x8D, 8, 0},
                                             {0x8D, 21, 3}}) {
        const held_frame h(frame_of_size(r.id, r.size));
        unsigned count = 0;
        if (r.id == 0x8E)
            count = msg_0x8E_t(&h.msg).num_sats();
        else if (r.id == 0x82)
            count = msg_0x82_t(&h.msg).num_sats();
        else
            count = msg_0x8D_t(&h.msg).rtcm_msg_len();
        EXPECT_EQ(count, r.count) << int(r.id) << " " << r.size;
    }
    const held_frame rtcm(frame_of_size(0x8D, 8));
    EXPECT_EQ(msg_0x8D_t(&rtcm.msg).rtcm_msg(), nullptr);
}

TEST(Corrections, PassThroughAndSbas)
{
    const held_frame nmea(frame(0x6E, {'1', '2', '3', '4', '5', '6', '7', '8', '9'}));
    const msg_0x6E_t v(&nmea.msg);
    ASSERT_EQ(v.nmea_msg_len(), 9u);
    // The text in the frame has no terminating zero, so it is built with its explicit length.
    EXPECT_EQ(std::string(v.nmea_msg(), v.nmea_msg_len()), "123456789");
    const held_frame empty(frame(0x6F, {}));
    EXPECT_EQ(msg_0x6F_t(&empty.msg).rtcm_msg_len(), 0u);

    // The 32 data bytes run from offset 12 to 43, followed by the satellite number at 44. Signal
    // strength counts quarters: 0xC8 is 200, giving 50.0.
    const held_frame sbas(frame_of_size(0xAB, 50, {{12, 0x53}, {44, 122}, {46, 0xC8}}));
    const msg_0xAB_t s(&sbas.msg);
    ASSERT_NE(s.waas_data(), nullptr);
    EXPECT_EQ(s.waas_data()[0], 0x53);
    EXPECT_EQ(s.waas_data_len(), 32u);
    EXPECT_EQ(s.waas_sat_id(), 122);
    EXPECT_DOUBLE_EQ(s.waas_cno(), 50.0);
    // Thirty bytes cannot hold data reaching to offset 43, so pointer and length must both report
    // nothing.
    const held_frame shortSbas(frame_of_size(0xAB, 30));
    EXPECT_EQ(msg_0xAB_t(&shortSbas.msg).waas_data(), nullptr);
    EXPECT_EQ(msg_0xAB_t(&shortSbas.msg).waas_data_len(), 0u);
}

TEST(Corrections, IonoUtcAndStation)
{
    const held_frame h(frame_of_size(
        0x83, 36,
        {{12, 0xFF}, {16, 0x02}, {24, 0xFF}, {25, 0xFF}, {26, 0xFF}, {27, 0x12}, {28, 2}, {30, 0xEE}}));
    const msg_0x83_t v(&h.msg);
    // 0xFF is read as a signed byte, -1, times 2^-30.
    EXPECT_DOUBLE_EQ(v.alpha0(), -std::ldexp(1.0, -30));
    EXPECT_DOUBLE_EQ(v.beta0(), 4096.0);
    // Three 0xFF bytes are a signed 24-bit -1. The next byte is 0x12, so a read four bytes wide
    // would give another value.
    EXPECT_DOUBLE_EQ(v.a1(), -std::ldexp(1.0, -50));
    EXPECT_DOUBLE_EQ(v.utc_reference_time(), 8192.0);
    // 0xEE is -18 as a signed byte.
    EXPECT_EQ(v.time_difference_dTLS(), -18);

    bytes_t payload(29, 0);
    const double lat = 0.75;
    // Copies the double in host byte order to payload offset 9, where a direct store could be
    // misaligned.
    std::memcpy(payload.data() + 9, &lat, 8);
    payload[2] = 10;
    const held_frame station(frame(0x8C, payload));
    const msg_0x8C_t s(&station.msg);
    // The raw time 10 stands for 1.0 s, in tenths of a second.
    EXPECT_DOUBLE_EQ(s.gps_week_seconds(), 1.0);
    EXPECT_DOUBLE_EQ(s.wgs84_latitude(), 0.75);

    const held_frame ec(frame_of_size(0xEC, 28, {{6, 0xFF}, {7, 0x07}, {8, 0xFE}, {9, 0xFF}}));
    const msg_0xEC_t e(&ec.msg);
    // The id takes the low ten bits of 0x07FF, leaving out the bit above them.
    EXPECT_EQ(e.site_id(), 0x3FFu);
    EXPECT_EQ(e.reference_type(), 7);
    // FE FF is 0xFFFE, low byte first, which is -2 as a signed 16-bit value.
    EXPECT_EQ(e.time_between_0x5e_msgs(), -2);
}

} // namespace
} // namespace nct2000d
