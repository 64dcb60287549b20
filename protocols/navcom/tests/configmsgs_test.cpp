/*
 * Checks the configuration messages from both sides, as bytes written by the builders and as
 * fields read by the views. Builder tests set fields, turn them into a frame with built(), and
 * compare bytes or read the frame back through a held_frame. Other tests make short or
 * contradictory frames with frame() and frame_of_size() to see that the views cut or refuse what
 * is not there. The last test decodes directly and records the reported failure.
 */
#include "protocols/navcom/configmsgs.h"
#include "protocols/navcom/tests/framebytes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace nct2000d
{
namespace
{

using bytes_t = std::vector<unsigned char>;
using test::built;
using test::frame;
using test::frame_of_size;
using test::held_frame;

TEST(NavigationConfiguration, DefaultFrame)
{
    msg_0x49_builder_t builder;
    const bytes_t expected{0x02, 0x99, 0x66, 0x49, 0x16, 0x00, 0x04, 0x00, 0x03, 0x64, 0x07, 0x46, 0x00,
                           0x00, 0x00, 0x00, 0x81, 0x80, 0x3C, 0x00, 0x00, 0x01, 0x01, 0x00, 0x40, 0x03};
    EXPECT_EQ(built(builder), expected);
    // Two fields are changed first, so the second comparison shows that reset() really restores
    // the defaults.
    builder.min_sats(9);
    builder.use_acknak(false);
    builder.reset();
    EXPECT_EQ(built(builder), expected);
}

TEST(NavigationConfiguration, ShortFrameHasNoGgaReferenceStation)
{
    // L = 20: byte 22 is the checksum, not a field.
    const held_frame shortFrame(frame_of_size(0x49, 24, {{6, 0x04}}));
    ASSERT_TRUE(shortFrame.msg.valid());
    const msg_0x49_t v(&shortFrame.msg);
    EXPECT_FALSE(v.nct_gga_ref_stat());
    EXPECT_EQ(v.all_nmea_options(), 0);
    // Two more bytes move the checksum to byte 24, so byte 22 is now a field and is read.
    const held_frame full(frame_of_size(0x49, 26, {{22, 0x01}}));
    EXPECT_TRUE(msg_0x49_t(&full.msg).nct_gga_ref_stat());
}

TEST(Antenna, RoundedMillimetres)
{
    struct row_t {
        double phaseCenter;
        unsigned char expected;
    };
    // The byte holds thousandths of the given value: 0.0126 is stored as 13, and 0.127 as 127, the
    // largest signed byte.
    for (const row_t &r : std::vector<row_t>{{0.0126, 13}, {-0.0004, 0}, {-0.0126, 0xF4}, {0.127, 127}}) {
        msg_0x4B_builder_t builder;
        builder.phase_center(r.phaseCenter);
        EXPECT_EQ(built(builder).at(7), r.expected) << r.phaseCenter;
    }
}

TEST(Conversions, OutOfRangeValuesStayDefined)
{
    // Values no field can hold go through a clamped integer; the frame is
    // still built with the field's low bits (the sanitizer build checks that
    // no conversion is undefined).
    for (double bad :
         {1e300, -1e300, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
        msg_0x4B_builder_t antenna;
        antenna.phase_center(bad);
        antenna.slant_range(bad);
        // Only the size is compared in this loop, since the low bits left in the field are not the
        // point here.
        EXPECT_EQ(built(antenna).size(), 14u) << bad;
        msg_0x51_builder_t reference;
        reference.latitude(bad);
        reference.ellipsoidal_height(bad);
        EXPECT_EQ(built(reference).size(), 28u) << bad;
        msg_0x49_builder_t navigation;
        navigation.max_pdop(bad);
        EXPECT_EQ(built(navigation).size(), 26u) << bad;
    }
    msg_0x4B_builder_t nan;
    nan.slant_range(std::numeric_limits<double>::quiet_NaN());
    const bytes_t f = built(nan);
    // NaN is the one bad value whose stored result is fixed here: both bytes of the slant range
    // are 0.
    EXPECT_EQ(f[8], 0);
    EXPECT_EQ(f[9], 0);
}

TEST(ReferencePosition, LowNibblesShareByte24)
{
    // One step of the coordinate fields, in radians, so the rows below can be written as whole
    // steps.
    const double unit = msg_0x51_t::LAT_LON_SCALE * msg_t::D2R;
    struct row_t {
        double latitude;
        double longitude;
        unsigned char byte24;
        std::int32_t latHigh;
        std::int32_t lonHigh;
    };
    // The low four bits of each coordinate go to byte 24, latitude in the upper half, and the rest
    // is a signed 32-bit value. Latitude 17 splits into 1 and 1; longitude -16 splits into -1 and
    // 0; longitude -1 splits into -1 and 0xF.
    for (const row_t &r : std::vector<row_t>{{0.0, -unit, 0x0F, 0, -1},
                                             {unit, 0.0, 0x10, 0, 0},
                                             {17 * unit, -16 * unit, 0x10, 1, -1},
                                             {0.0, 0.0, 0x00, 0, 0}}) {
        msg_0x51_builder_t builder;
        builder.latitude(r.latitude);
        builder.longitude(r.longitude);
        const held_frame h(built(builder));
        ASSERT_TRUE(h.msg.valid());
        const bytes_t &f = h.bytes;
        EXPECT_EQ(f[24], r.byte24);
        // The top byte is shifted as unsigned because 0xFF << 24 does not fit in an int.
        EXPECT_EQ(std::int32_t(f[12] | f[13] << 8 | f[14] << 16 | std::uint32_t(f[15]) << 24), r.latHigh);
        EXPECT_EQ(std::int32_t(f[16] | f[17] << 8 | f[18] << 16 | std::uint32_t(f[19]) << 24), r.lonHigh);
        const msg_0x51_t v(&h.msg);
        EXPECT_DOUBLE_EQ(v.latitude(), r.latitude);
        EXPECT_DOUBLE_EQ(v.longitude(), r.longitude);
    }
}

TEST(RtkModes, UltraModeByte)
{
    msg_0x53_builder_t builder;
    // Asking for these settings also selects the ultra form, and writes through the reference go
    // straight into the builder.
    auto &ultra = builder.ultra_mode();
    ultra.pos_model = msg_0x53_t::POS_MODEL_DYNAMIC;
    ultra.multipath = msg_0x53_t::MULTIPATH_HIGH;
    ultra.time_sync = true;
    ultra.rtk_enable = true;
    bytes_t f = built(builder);
    ASSERT_EQ(f.size(), 16u);
    EXPECT_EQ(f[7], 0x9C);
    // The pair 0x2C, 0x01 is 300 with the low byte first.
    EXPECT_EQ(bytes_t(f.begin() + 8, f.begin() + 14), (bytes_t{7, 10, 0x2C, 0x01, 15, 0}));
    // reset selects the RTK form with its defaults again.
    builder.reset();
    // Built before ultra_mode() is called again, since that call would select the ultra form.
    f = built(builder);
    ASSERT_EQ(f.size(), 15u);
    EXPECT_EQ(bytes_t(f.begin() + 7, f.begin() + 13), (bytes_t{10, 10, 7, 7, 100, 3}));
    EXPECT_EQ(builder.ultra_mode().pos_model, msg_0x53_t::POS_MODEL_KINEMATIC);
    // A frame too short for the settings gives no reader.
    const held_frame shortFrame(frame(0x53, {0x00, 1, 2, 3}));
    msg_0x53_t::rtk_t rtk;
    EXPECT_FALSE(msg_0x53_t(&shortFrame.msg).get_rtk(rtk));
    EXPECT_EQ(rtk.data, nullptr);
}

TEST(StationIdentity, FieldsAreCutAndZeroFilled)
{
    // Both texts are longer than their fields, which hold 50 and 8 characters.
    const std::string sixty(60, 'x');
    msg_0x56_builder_t builder;
    builder.long_station_desc(sixty.c_str(), 60);
    builder.short_station_id("ABCDEFGHIJ", 10);
    const held_frame h(built(builder));
    ASSERT_EQ(h.bytes.size(), 84u);
    EXPECT_EQ(h.bytes[7], 50);
    const msg_0x56_t v(&h.msg);
    ASSERT_EQ(v.long_station_desc_len(), 50u);
    EXPECT_EQ(std::string(v.long_station_desc(), 50), std::string(50, 'x'));
    EXPECT_EQ(std::string(v.short_station_id(), 8), "ABCDEFGH");
    EXPECT_EQ(v.cogo_code()[0], 0);

    // A received length larger than the field is cut to what the frame holds.
    const held_frame lying(frame_of_size(0x56, 84, {{7, 200}}));
    EXPECT_EQ(msg_0x56_t(&lying.msg).long_station_desc_len(), 50u);
    const held_frame shortFrame(frame_of_size(0x56, 50, {{7, 40}}));
    // The fields of a 50-byte frame end at byte 47 and the text starts at byte 32, so 16 of the
    // claimed 40 characters remain.
    EXPECT_EQ(msg_0x56_t(&shortFrame.msg).long_station_desc_len(), 16u);
    EXPECT_NE(msg_0x56_t(&shortFrame.msg).long_station_desc(), nullptr);
}

// Remembers the last content error. The other two callbacks do nothing, so the fields stay 0
// unless the content itself is refused.
class content_recorder_t : public decode_failures_handler_t
{
public:
    void checksum_error(unsigned char, unsigned char) override {}
    void length_error(unsigned char, unsigned) override {}
    void content_error(unsigned char id, unsigned length) override
    {
        lastId = id;
        lastLength = length;
    }
    unsigned lastId = 0;
    unsigned lastLength = 0;
};

TEST(LBandSatellite, ShortFrameIsRefused)
{
    // Declared before the message so that the registered handler outlives it.
    content_recorder_t recorder;
    msg_t m;
    m.register_df_handler(&recorder);
    const bytes_t shortFrame = frame_of_size(0xC3, 16);
    // A refused frame still returns a count above 0 while the message stays invalid, so the return
    // value alone does not show success.
    EXPECT_GT(m.decode(shortFrame.data(), unsigned(shortFrame.size())), 0u);
    EXPECT_FALSE(m.valid());
    EXPECT_EQ(recorder.lastId, 0xC3u);
    // The handler gets the message length, 16 - 4 = 12, not the frame size.
    EXPECT_EQ(recorder.lastLength, 12u);
    const bytes_t full = frame_of_size(0xC3, 17);
    EXPECT_EQ(m.decode(full.data(), unsigned(full.size())), 17u);
    EXPECT_TRUE(m.valid());
}

} // namespace
} // namespace nct2000d
