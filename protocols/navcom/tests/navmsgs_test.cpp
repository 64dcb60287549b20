/*
 * Checks the navigation message readers by placing raw bytes at frame offsets and comparing the
 * scaled values. Frames are built with frame_of_size(), decoded, and wrapped in the reader for
 * their id, with the byte storage kept alive beside the message for as long as the reader is used.
 * Repeated points are signed fields of 24, 32 or 36 bits, low bits stored apart from their main
 * word, and block positions that depend on counts in the frame. Fields or blocks the frame does
 * not reach must read as zero, false or null.
 */
#include "protocols/navcom/navmsgs.h"
#include "protocols/navcom/tests/framebytes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace nct2000d
{
namespace
{

using test::frame;
using test::frame_of_size;
using bytes_t = std::vector<unsigned char>;
// One raw step of latitude or longitude in radians, used to write the expected angles as whole
// steps.
const double unit = msg_0xB1_t::LAT_LON_SCALE * msg_t::D2R;

TEST(NavigationB1, ShortPayloadReadsNothingOutside)
{
    // Passes decode with an empty payload; every field lies outside.
    const bytes_t f{0x02, 0x99, 0x66, 0xB1, 0x04, 0x00, 0xB5, 0x03};
    // The message points into f, so f has to be a named object that lives through the test.
    const msg_t m = test::decoded(f);
    ASSERT_TRUE(m.valid());
    const msg_0xB1_t v(&m);
    EXPECT_EQ(v.gps_week(), 0);
    EXPECT_EQ(v.latitude(), 0.0);
    EXPECT_EQ(v.velocity_up(), 0.0);
    EXPECT_FALSE(v.sat_used(1));
    // Mode 4 is the answer whenever the valid bit is clear, so a status byte that reads as zero
    // gives 4 and not 0.
    EXPECT_EQ(v.nav_valid_mode(), 4);
}

// Each angle has 36 bits: a signed 32-bit word, at 16 for latitude and 20 for longitude, and four
// low bits in byte 24, high nibble for latitude and low nibble for longitude.
TEST(NavigationB1, LatitudeLongitudeUnits)
{
    struct row_t {
        unsigned char b16to19, nibbleByte;
        double lat, lon;
    };
    // With every bit set the word is -1 and the nibble 15, so the value is -16 + 15 = -1 step. The
    // nibble is added without a sign of its own. The other rows set one nibble at a time to catch
    // a swap.
    const std::vector<row_t> rows{
        {0xFF, 0xFF, -1 * unit, -1 * unit},
        {0x00, 0x10, 1 * unit, 0.0},
        {0x00, 0x01, 0.0, 1 * unit},
    };
    for (const row_t &r : rows) {
        const bytes_t f = frame_of_size(0xB1, 62,
                                        {{16, r.b16to19},
                                         {17, r.b16to19},
                                         {18, r.b16to19},
                                         {19, r.b16to19},
                                         {20, r.b16to19},
                                         {21, r.b16to19},
                                         {22, r.b16to19},
                                         {23, r.b16to19},
                                         {24, r.nibbleByte}});
        const msg_t m = test::decoded(f);
        const msg_0xB1_t v(&m);
        EXPECT_DOUBLE_EQ(v.latitude(), r.lat);
        EXPECT_DOUBLE_EQ(v.longitude(), r.lon);
    }
}

TEST(NavigationB1, FieldsAndScales)
{
    // Multi-byte values are stored low byte first, so 34 12 is week 0x1234. Velocities take three
    // bytes each from offset 34, in the order north, east, up.
    const bytes_t f =
        frame_of_size(0xB1, 62, {{6, 0x34},  {7, 0x12},  {8, 0xFF},  {9, 0xFF},  {10, 0xFF}, {11, 0xFF},
                                 {12, 0x11}, {34, 0xFF}, {35, 0xFF}, {36, 0xFF}, {37, 0x00}, {38, 0x00},
                                 {39, 0x80}, {40, 0x00}, {41, 0x04}, {45, 25},   {50, 0x0A}, {52, 0x41},
                                 {54, 0x18}, {55, 0xFC}, {56, 0x02}, {25, 0x7F}});
    const msg_t m = test::decoded(f);
    const msg_0xB1_t v(&m);
    EXPECT_EQ(v.gps_week(), 0x1234);
    // The time is an unsigned count of milliseconds, and four 0xFF bytes give its largest value.
    EXPECT_DOUBLE_EQ(v.gps_week_seconds(), 4294967.295);
    // Satellite n uses bit n - 1, so 0x11 marks 1 and 5. Numbers 0 and 33 fall outside the 32-bit
    // mask and must give false instead of shifting out of range.
    EXPECT_TRUE(v.sat_used(1));
    EXPECT_FALSE(v.sat_used(2));
    EXPECT_TRUE(v.sat_used(5));
    EXPECT_FALSE(v.sat_used(0));
    EXPECT_FALSE(v.sat_used(33));
    EXPECT_DOUBLE_EQ(v.velocity_north(), -1.0 / 1024);
    // 00 00 80 is the most negative 24-bit value, -8388608, and speeds count 1/1024 of a unit.
    EXPECT_DOUBLE_EQ(v.velocity_east(), -8388608.0 / 1024);
    EXPECT_DOUBLE_EQ(v.velocity_up(), 1.0);
    EXPECT_DOUBLE_EQ(v.pdop(), 2.5);
    EXPECT_DOUBLE_EQ(v.max_corr_age(), 1.0);
    // 0x41 sets bits 0 and 6, one for each of the two flags expected true.
    EXPECT_TRUE(v.dgps_ignore_rtcm());
    EXPECT_TRUE(v.dgps_ignore_rtk());
    EXPECT_FALSE(v.dgps_ignore_cmr());
    // 18 FC is 0xFC18, or -1000 as a signed 16-bit value, in thousandths.
    EXPECT_DOUBLE_EQ(v.antenna_height(), -1.0);
    EXPECT_TRUE(v.rtg_backing());
    EXPECT_FALSE(v.use_antenna_height());
    EXPECT_FALSE(v.nav_valid());
    EXPECT_EQ(v.nav_valid_mode(), 4);
    EXPECT_EQ(v.nav_failure_code(), 0x7F);
    // The largest positive 24-bit value, whose clear top bit must not be extended as a sign.
    const unsigned char s24[3] = {0xFF, 0xFF, 0x7F};
    EXPECT_EQ(msg_0xB1_t::decode_s24(s24), 8388607);
}

// The top bit of the status byte marks a valid fix. When it is set the low bits give the mode, as
// 0x83 gives 3. When it is clear the mode is 4 and the low seven bits carry the failure code.
TEST(NavigationB1, StatusModes)
{
    struct row_t {
        unsigned char status;
        bool valid;
        unsigned mode;
        unsigned failure;
    };
    for (const row_t &r :
         std::vector<row_t>{{0x7F, false, 4, 0x7F}, {0x83, true, 3, 0x03}, {0x80, true, 0, 0}}) {
        const test::held_frame m_held(frame_of_size(0xB1, 62, {{25, r.status}}));
        const msg_t &m = m_held.msg;
        const msg_0xB1_t v(&m);
        EXPECT_EQ(v.nav_valid(), r.valid);
        EXPECT_EQ(v.nav_valid_mode(), r.mode);
        EXPECT_EQ(v.nav_failure_code(), r.failure);
    }
}

// The length field is the frame size minus 4, so the rows have lengths 80, 82 and 87. The
// extension bytes lie inside the payload even in the 84-byte frame, yet must read as absent there:
// the length decides, not just the position.
TEST(NavigationB1, ExtensionNeedsLength82AndPayload)
{
    const std::vector<std::pair<unsigned, unsigned char>> ext{{70, 0x10}, {62, 0x00}, {63, 0x00}, {64, 0x10},
                                                              {74, 0xE8}, {75, 0x03}, {58, 0x01}};
    struct row_t {
        unsigned size;
        bool present;
        bool deltaUp;
    };
    // The up offset needs the longest frame. In the 86-byte frame it stays 0 although its
    // neighbours are already readable.
    for (const row_t &r : std::vector<row_t>{{84, false, false}, {86, true, false}, {91, true, true}}) {
        SCOPED_TRACE(r.size);
        // Works on a copy, because the byte at 82 belongs to one row. In the 84-byte frame that
        // offset is past the payload, and at() in the helper would throw.
        auto at = ext;
        if (r.deltaUp)
            at.push_back({82, 0x01});
        const test::held_frame m_held(frame_of_size(0xB1, r.size, at));
        const msg_t &m = m_held.msg;
        const msg_0xB1_t v(&m);
        EXPECT_EQ(v.l1pnav_sat_used(5), r.present);
        EXPECT_EQ(v.l2_synth(1), r.present);
        EXPECT_EQ(v.slow_nav_sigma(), r.present ? 1.0 : 0.0);
        EXPECT_EQ(v.set_delta_north(), r.present ? 1.0 : 0.0);
        EXPECT_EQ(v.set_delta_up(), r.deltaUp ? 0.001 : 0.0);
    }
}

// Three groups of blocks follow one another, each behind its own count byte, so the place of every
// later group depends on the counts before it.
TEST(Navigation9D, BlockPositionsFollowCounts)
{
    {
        const test::held_frame m_held(frame_of_size(0x9D, 40, {{27, 0}, {28, 0}, {29, 2}}));
        const msg_t &m = m_held.msg;
        const msg_0x9D_t v(&m);
        EXPECT_EQ(v.mde_block_count(), 0u);
        EXPECT_EQ(v.slownav_block_count(), 2u);
        msg_0x9D_t::slownav_t s;
        // With two empty groups the third count sits at 29 and its blocks start at 30. Block 1 is
        // at 32, so each takes two bytes.
        ASSERT_TRUE(v.get_slownav_block(1, s));
        EXPECT_EQ(s.data, m.msg_data() + 32);
        EXPECT_FALSE(v.get_slownav_block(2, s));
        // A failed lookup also clears the pointer that the successful call before it had left in
        // s.
        EXPECT_EQ(s.data, nullptr);
    }
    {
        // One GBS and one MDE block: counts at 28 + 14 and 29 + 14 + 12.
        const test::held_frame m_held(frame_of_size(0x9D, 70, {{27, 1}, {42, 1}, {55, 1}}));
        const msg_t &m = m_held.msg;
        const msg_0x9D_t v(&m);
        msg_0x9D_t::gbs_t g;
        msg_0x9D_t::mde_t d;
        msg_0x9D_t::slownav_t s;
        ASSERT_TRUE(v.get_gbs_block(0, g));
        EXPECT_EQ(g.data, m.msg_data() + 28);
        ASSERT_TRUE(v.get_mde_block(0, d));
        EXPECT_EQ(d.data, m.msg_data() + 43);
        ASSERT_TRUE(v.get_slownav_block(0, s));
        EXPECT_EQ(s.data, m.msg_data() + 56);
    }
    {
        // Counts larger than the frame give no blocks.
        const test::held_frame m_held(frame_of_size(0x9D, 40, {{27, 200}}));
        // Index 5 is below the claimed count of 200, but block 5 would start at 28 + 5 * 14 = 98
        // in a 40-byte frame, so the count alone must not be believed.
        const msg_t &m = m_held.msg;
        msg_0x9D_t::gbs_t g;
        EXPECT_FALSE(msg_0x9D_t(&m).get_gbs_block(5, g));
    }
}

TEST(Navigation86, BlockCountsAndChannelTypes)
{
    // A frame without blocks has 22 bytes and each block adds 14, so 36 gives one and 50 gives
    // two. The 20-byte frame is below that base and must give 0 rather than a wrapped unsigned
    // count.
    for (auto [size, blocks] :
         std::vector<std::pair<unsigned, unsigned>>{{20, 0}, {22, 0}, {36, 1}, {50, 2}}) {
        const test::held_frame m_held(frame_of_size(0x86, size));
        const msg_t &m = m_held.msg;
        EXPECT_EQ(msg_0x86_t(&m).num_sat_blocks(), blocks) << size;
    }
    // Types change every 16 channels and stop at 3: 15 is still 0, 16 is 1, 47 is 2, and 48 up to
    // 255 are 3.
    for (auto [channel, type] : std::vector<std::pair<unsigned char, unsigned>>{
             {0, 0}, {15, 0}, {16, 1}, {47, 2}, {48, 3}, {255, 3}}) {
        const test::held_frame m_held(frame_of_size(0x86, 36, {{33, channel}, {28, 0x08}, {21, 0x89}}));
        const msg_t &m = m_held.msg;
        const msg_0x86_t v(&m);
        EXPECT_EQ(v.sat_hw_channel_type(0), type) << int(channel);
        // Byte 28 holds 8 and the strength counts quarters, giving 2.0.
        EXPECT_DOUBLE_EQ(v.sat_ca_cno(0), 2.0);
        // 0x89 is 10 00 10 01 in bit pairs. The lowest pair is the C/A state 1 and the next the P1
        // state 2.
        EXPECT_EQ(v.sat_ca_tracking_status(0), 1);
        EXPECT_EQ(v.sat_p1_tracking_status(0), 2);
        EXPECT_TRUE(v.sat_ca_frame_sync(0));
        EXPECT_FALSE(v.sat_ca_bit_sync(0));
        EXPECT_EQ(v.sat_hw_channel(1), 0);
    }
}

TEST(NavigationEcef, LowBitsKeepTheirUnit)
{
    // High word 1 (4 mm) plus the two low bits.
    struct row_t {
        unsigned char low;
        double x, y, z;
    };
    // The low bits count single millimetres, with x in bits 0-1, y in 2-3 and z in 4-5. So 0x24
    // leaves x alone and adds 1 mm to y and 2 mm to z.
    for (const row_t &r : std::vector<row_t>{{0x00, 0.004, 0.004, 0.004},
                                             {0x01, 0.005, 0.004, 0.004},
                                             {0x02, 0.006, 0.004, 0.004},
                                             {0x3F, 0.007, 0.007, 0.007},
                                             {0x24, 0.004, 0.005, 0.006}}) {
        const test::held_frame m_held(frame_of_size(0x9C, 24, {{8, 1}, {12, 1}, {16, 1}, {20, r.low}}));
        const msg_t &m = m_held.msg;
        const msg_0x9C_t v(&m);
        EXPECT_NEAR(v.ecef_x(), r.x, 1e-12) << int(r.low);
        EXPECT_NEAR(v.ecef_y(), r.y, 1e-12) << int(r.low);
        EXPECT_NEAR(v.ecef_z(), r.z, 1e-12) << int(r.low);
    }
    const test::held_frame neg_held(
        frame_of_size(0x9C, 24, {{8, 0xFF}, {9, 0xFF}, {10, 0xFF}, {11, 0xFF}, {20, 0x03}}));
    // The word is signed but the low bits are not: -1 * 4 mm + 3 mm = -1 mm. Taking the two bits
    // as signed would give -5 mm.
    const msg_t &neg = neg_held.msg;
    EXPECT_NEAR(msg_0x9C_t(&neg).ecef_x(), -0.001, 1e-12);

    // 0x78 sub-id 2: x in bits 6-7, y in 4-5, z in 2-3; 4 mm units.
    const test::held_frame m_held(frame_of_size(0x78, 32, {{7, 2}, {16, 1}, {28, 0x44}}));
    const msg_t &m = m_held.msg;
    const msg_0x78_0x02_t v(&m);
    EXPECT_EQ(v.sub_id(), 2);
    // Here the two low bits extend the word downwards in steps of 4 mm: 1 * 4 + 1 = 5 steps, or 20
    // mm. The byte 0x44 has 1 for x, 0 for y and 1 for z.
    EXPECT_NEAR(v.ecef_x(), 0.020, 1e-12);
    EXPECT_NEAR(v.ecef_y(), 0.0, 1e-12);
    EXPECT_NEAR(v.ecef_z(), 0.004, 1e-12);
}

// One sample of each remaining message, mostly to fix offsets and entry spacing, with a lookup
// past the last entry where the message has a list.
TEST(NavigationOthers, TimeTagsUnitsAndSatellites)
{
    const test::held_frame units_held(
        frame_of_size(0x78, 28, {{7, 1}, {15, 2}, {16, 0x34}, {17, 0x12}, {18, 7}, {20, 9}}));
    const msg_t &units = units_held.msg;
    const msg_0x78_0x01_t u(&units);
    EXPECT_EQ(u.num_units(), 2);
    // Entries are four bytes apart, from offset 16: id 0x1234 with configuration 7, then id 9 at
    // offset 20. The third lookup exceeds the count of 2 and gives 0.
    EXPECT_EQ(u.unit_id(0), 0x1234);
    EXPECT_EQ(u.unit_config(0), 7);
    EXPECT_EQ(u.unit_id(1), 9);
    EXPECT_EQ(u.unit_id(2), 0);

    const test::held_frame b2_held(frame_of_size(0xB2, 18, {{6, 1}, {10, 12}, {11, 45}, {12, 90}}));
    const msg_t &b2 = b2_held.msg;
    const msg_0xB2_t s(&b2);
    EXPECT_EQ(s.visible_sat_prn(0), 12);
    EXPECT_EQ(s.visible_sat_elev(0), 45);
    EXPECT_EQ(s.visible_sat_azimuth(0), 90);
    EXPECT_EQ(s.visible_sat_prn(1), 0);

    const test::held_frame b4_held(frame_of_size(0xB4, 22, {{16, 0x02}, {17, 5}, {15, 0x40}}));
    const msg_t &b4 = b4_held.msg;
    const msg_0xB4_t t(&b4);
    EXPECT_FALSE(t.primary_event_latch());
    EXPECT_TRUE(t.secondary_event_latch());
    EXPECT_EQ(t.time_fom(), 5);
    EXPECT_DOUBLE_EQ(t.gps_week_seconds(), 2.0);

    const test::held_frame b5_held(frame_of_size(0xB5, 72, {{43, 0x40}, {42, 0x56}, {41, 0x80}}));
    const msg_t &b5 = b5_held.msg;
    // Bytes 41 to 43 are the top of a little-endian double, 0x40568000..., which is 90.0. The
    // message carries degrees and the reader returns radians.
    EXPECT_DOUBLE_EQ(msg_0xB5_t(&b5).semi_major_orient(), 90.0 * msg_t::D2R);
}

} // namespace
} // namespace nct2000d
