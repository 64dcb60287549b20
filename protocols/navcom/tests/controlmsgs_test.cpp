/*
 * Pins the byte layout of receiver command messages by comparing builder output with literal bytes
 * and by reading hand-made frames back through the message views. A frame is 02 99 66, an id, a
 * 16-bit length L with the low byte first, the payload, a checksum and 03. L is the payload size
 * plus 4, so a frame is 8 bytes longer than its payload, and payload index 0 is frame byte 6 in
 * the direct byte checks. built() turns a builder into bytes, frame() wraps a payload, and a
 * held_frame supplies the msg from which a view is constructed.
 */
#include "protocols/navcom/controlmsgs.h"
#include "protocols/navcom/measmsgs.h"
#include "protocols/navcom/tests/framebytes.h"

#include <gtest/gtest.h>

#include <cstring>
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

// Each block adds four bytes after a two-byte head: the message number, then the rate word, both
// low byte first. The per-satellite block for satellite 12 becomes 0x8000 | 12 = 0x800C, sent as
// 0C 80. Two blocks make a 10-byte payload, hence L = 14 = 0x0E.
TEST(NmeaRates, KnownFrame)
{
    msg_0x21_builder_t builder;
    builder.add_block_rate(2, msg_0x21_t::RATE_USER, 10, 0);
    builder.add_block_rate(4, msg_0x21_t::RATE_PER_SV, 0, 12);
    EXPECT_EQ(built(builder), (bytes_t{0x02, 0x99, 0x66, 0x21, 0x0E, 0x00, 0x00, 0x00, 0x02, 0x00, 0x0A, 0x00,
                                       0x04, 0x00, 0x0C, 0x80, 0xAF, 0x03}));
    // Clearing drops the blocks but still leaves a complete frame: 2 head bytes plus 8 bytes of
    // framing.
    builder.clear_blocks();
    EXPECT_EQ(built(builder).size(), 10u);
}

TEST(NmeaRates, RateWordClasses)
{
    struct row_t {
        std::uint16_t rate;
        bool user;
        bool once;
        bool allSvs;
        bool perSv;
        unsigned sv;
    };
    // The rows sit on the class borders. 6000 still counts as a user rate, while 6001 belongs to
    // no class, so a word may answer false to all four questions. With the top bit set, a low byte
    // of 0 means all satellites and 1 to 255 names a single one.
    for (const row_t &r : std::vector<row_t>{{6000, true, false, false, false, 0},
                                             {6001, false, false, false, false, 0},
                                             {0, false, true, false, false, 0},
                                             {0x8000, false, false, true, false, 0},
                                             {0x8001, false, false, false, true, 1},
                                             {0x80FF, false, false, false, true, 255}}) {
        const held_frame h(frame(0x21, {0, 0, 2, 0, static_cast<unsigned char>(r.rate & 0xFF),
                                        static_cast<unsigned char>(r.rate >> 8)}));
        const msg_0x21_t v(&h.msg);
        ASSERT_EQ(v.num_blocks(), 1u);
        EXPECT_EQ(v.rate_is_user(0), r.user) << r.rate;
        EXPECT_EQ(v.rate_is_once(0), r.once) << r.rate;
        EXPECT_EQ(v.rate_is_all_svs(0), r.allSvs) << r.rate;
        EXPECT_EQ(v.rate_is_per_sv(0), r.perSv) << r.rate;
        EXPECT_EQ(v.rate_sv_num(0), r.sv) << r.rate;
    }
}

TEST(NmeaRates, MessageNames)
{
    struct row_t {
        unsigned id;
        const char *name;
    };
    for (const row_t &r : std::vector<row_t>{{0, nullptr},
                                             {1, "ALM"},
                                             {2, "GGA"},
                                             {12, "PNCTMDE"},
                                             {14, "GRS"},
                                             {15, nullptr},
                                             {255, nullptr}}) {
        const char *name = msg_0x21_t::nmea_msg_str(r.id);
        if (r.name == nullptr)
            EXPECT_EQ(name, nullptr) << r.id;
        else
            EXPECT_STREQ(name, r.name) << r.id;
    }
}

TEST(NmeaRates, LocalTimeByte)
{
    // Byte 7 = 0xED = -19: flag set, minutes (-19 >> 1) & 7 = 6, hours -19 >> 3 = -3.
    const held_frame h(frame(0x21, {0x00, 0xED}));
    const msg_0x21_t v(&h.msg);
    EXPECT_TRUE(v.use_local_time_adj());
    EXPECT_EQ(v.local_time_adj_min(), 6);
    EXPECT_EQ(v.local_time_adj_hrs(), -3);
    EXPECT_EQ(v.num_blocks(), 0u);

    // The builder only sends whether an adjustment is set.
    struct row_t {
        signed char hours;
        unsigned char minutes;
        unsigned char expected;
    };
    // Either part alone sets the flag. Sixteen minutes does not, because none of its low three
    // bits, the width of the minutes field above, is set.
    for (const row_t &r : std::vector<row_t>{{0, 0, 0}, {-5, 0, 1}, {0, 4, 1}, {0, 16, 0}}) {
        msg_0x21_builder_t builder;
        builder.local_time_adj_hrs(r.hours);
        builder.local_time_adj_min(r.minutes);
        EXPECT_EQ(built(builder).at(7), r.expected) << int(r.hours) << " " << int(r.minutes);
    }
}

TEST(DataOutput, ExtendedAndBasicRates)
{
    struct row_t {
        double hz;
        std::uint16_t word;
        bool basic;
        bool extended;
        double readBack;
    };
    // The word counts tenths of a second between outputs, 10 / hz as a whole number: 0.5 Hz gives
    // 20, and 3 Hz gives 3 from 3.33. Words 3 and 10 read as basic rates although the extended
    // setter wrote them, and block_data_extended_rate() then returns 0.0 instead of a rate.
    for (const row_t &r : std::vector<row_t>{{0.5, 20, false, true, 0.5},
                                             {3.0, 3, true, false, 0.0},
                                             {0.01, 1000, false, true, 0.01},
                                             {1.0, 10, true, false, 0.0}}) {
        msg_0x20_builder_t builder;
        builder.add_block_extended_rate(7, 0x03, r.hz);
        const held_frame h(built(builder));
        const msg_0x20_t v(&h.msg);
        EXPECT_EQ(v.block_data(0), r.word) << r.hz;
        EXPECT_EQ(v.block_data_is_basic_rate(0), r.basic) << r.hz;
        EXPECT_EQ(v.block_data_is_extended_rate(0), r.extended) << r.hz;
        EXPECT_DOUBLE_EQ(v.block_data_extended_rate(0), r.readBack) << r.hz;
        EXPECT_FALSE(v.block_data_is_sat_id(0));
    }
    // A rate of zero or below has no interval: the word stays defined.
    msg_0x20_builder_t builder;
    builder.add_block_extended_rate(7, 0x03, 0.0);
    builder.add_block_extended_rate(7, 0x03, -1.0);
    // Both calls still add their block: 10 bytes without blocks plus 2 * 4.
    EXPECT_EQ(built(builder).size(), 18u);
}

// For 0x20 a count in byte 7 wins over the size, so the 10-byte frame reports 2 blocks. With no
// count given, the size decides: (22 - 10) / 4 = 3. For 0xC8 the 0xFF in byte 7 has no influence
// and the result is (18 - 10) / 4 = 2.
TEST(DataOutput, BlockCountFromByte7OrSize)
{
    const held_frame counted(frame_of_size(0x20, 10, {{7, 2}}));
    EXPECT_EQ(msg_0x20_t(&counted.msg).num_blocks(), 2u);
    const held_frame sized(frame_of_size(0x20, 22));
    EXPECT_EQ(msg_0x20_t(&sized.msg).num_blocks(), 3u);
    const held_frame command(frame_of_size(0xC8, 18, {{7, 0xFF}}));
    EXPECT_EQ(msg_0xC8_t(&command.msg).num_blocks(), 2u);
}

TEST(TimingPulse, DelaySplitsIntoMillisecondsAndChips)
{
    struct row_t {
        double delay;
        std::int16_t ms;
        std::int16_t chips;
    };
    // A millisecond holds 1023 C/A code chips, so the half millisecond left over from 0.0015 s is
    // 511.5 chips. The tie goes towards positive infinity, which is why the positive delay gives
    // 512 and the negative one -511. Both parts carry the sign of the delay.
    for (const row_t &r :
         std::vector<row_t>{{0.0015, 1, 512}, {0.0, 0, 0}, {0.002, 2, 0}, {-0.0015, -1, -511}}) {
        msg_0x16_builder_t builder;
        builder.delay(r.delay);
        builder.pulse_width(0.105);
        const bytes_t f = built(builder);
        ASSERT_EQ(f.size(), 16u);
        // The cast back to 16 bits restores the sign; the assembled int for -1 would otherwise
        // compare as 65535.
        EXPECT_EQ(std::int16_t(f[9] | f[10] << 8), r.ms) << r.delay;
        EXPECT_EQ(std::int16_t(f[11] | f[12] << 8), r.chips) << r.delay;
        // The width is sent in steps of 10 ms, rounded: 0.105 s is 10.5 steps and becomes 11.
        EXPECT_EQ(f[8], 11) << r.delay;
    }
}

TEST(ResetAndPower, PowerCommands)
{
    msg_0x19_builder_t builder;
    builder.set_shutdown();
    bytes_t f = built(builder);
    ASSERT_EQ(f.size(), 12u);
    EXPECT_EQ(f[7], 0x80);
    EXPECT_EQ(f[8], 0xFF);
    EXPECT_EQ(f[9], 0xFF);
    builder.set_cycle_power();
    f = built(builder);
    ASSERT_EQ(f.size(), 12u);
    EXPECT_EQ(f[8], 0x00);
    // Resetting also removes the two argument bytes, so the frame shrinks from 12 to 10 bytes.
    builder.reset();
    EXPECT_EQ(built(builder).size(), 10u);

    struct row_t {
        std::uint16_t argument;
        bool cycle;
        bool shutdown;
        unsigned timed;
    };
    for (const row_t &r :
         std::vector<row_t>{{0xFFFF, true, false, 0}, {0, false, true, 0}, {600, false, false, 600}}) {
        // The flag byte with the power bit 0x80 is frame byte 7, and the argument follows it with
        // the low byte first. For example, 600 = 0x0258 is sent as 58 02.
        const bytes_t bytes = frame(0x19, {0x00, 0x80, static_cast<unsigned char>(r.argument),
                                           static_cast<unsigned char>(r.argument >> 8)});
        msg_0x19_t v;
        ASSERT_TRUE(v.decode(bytes.data(), unsigned(bytes.size())));
        EXPECT_EQ(v.cycle(), r.cycle) << r.argument;
        EXPECT_EQ(v.shutdown(), r.shutdown) << r.argument;
        EXPECT_EQ(v.timed_shutdown(), r.timed) << r.argument;
    }
    // Without the power bit, or without the argument, there is no power command.
    for (const bytes_t &bytes : {frame(0x19, {0x00, 0x00, 0x00, 0x00}), frame(0x19, {0x00, 0x80})}) {
        msg_0x19_t v;
        v.decode(bytes.data(), unsigned(bytes.size()));
        EXPECT_FALSE(v.shutdown());
        EXPECT_FALSE(v.cycle());
    }
}

// Comparing whole frames with the untouched one shows that neither call changes a byte, checksum
// included. The cast to 7 covers a port value that the switch over known ports must tolerate.
TEST(LoggingPorts, Port2IsAlwaysSentAsZero)
{
    msg_0x1A_builder_t builder;
    const bytes_t before = built(builder);
    builder.log_port_enable(msg_0x1A_t::HW_PORT_2, 0xFFFF, true);
    builder.log_port_enable(static_cast<msg_0x1A_t::hw_port_t>(7), 0xFFFF, true);
    EXPECT_EQ(built(builder), before);
    EXPECT_EQ(before.size(), 18u);
}

TEST(CmrOutput, CmrPlusBlockAfterTheCallersBlocks)
{
    msg_0x22_builder_t builder;
    builder.enable_cmrplus(true);
    bytes_t f = built(builder);
    ASSERT_EQ(f.size(), 14u);
    EXPECT_EQ(bytes_t(f.begin() + 8, f.begin() + 12), (bytes_t{0x05, 0x00, 0x01, 0x00}));
    // The CMR+ block was enabled first, yet it moves behind the block added now. Its place is thus
    // fixed by the frame layout and not by the order of the calls, and building twice does not add
    // it twice.
    builder.add_cmr_msg(0, msg_0x22_t::RATE_USER, 0x1234);
    f = built(builder);
    ASSERT_EQ(f.size(), 18u);
    EXPECT_EQ(bytes_t(f.begin() + 8, f.begin() + 16),
              (bytes_t{0x00, 0x00, 0x34, 0x12, 0x05, 0x00, 0x01, 0x00}));
}

TEST(GenericCommand, DataIsCutOrZeroFilledTo19Bytes)
{
    // The source holds 1 to 25 and no zero, so copied bytes can be told apart from filling.
    bytes_t data(25);
    for (unsigned i = 0; i < data.size(); ++i)
        data[i] = static_cast<unsigned char>(i + 1);
    struct row_t {
        unsigned n;
        unsigned nonZero;
    };
    for (const row_t &r : std::vector<row_t>{{25, 19}, {19, 19}, {3, 3}, {0, 0}}) {
        msg_0x71_builder_t builder;
        builder.cmd_data(data.data(), r.n);
        const bytes_t f = built(builder);
        // The size stays the same for each n: 8 bytes of framing, one byte at offset 6 and the 19
        // data bytes at 7 to 25.
        ASSERT_EQ(f.size(), 28u);
        bytes_t expected(19, 0);
        std::copy(data.begin(), data.begin() + r.nonZero, expected.begin());
        EXPECT_EQ(bytes_t(f.begin() + 7, f.begin() + 26), expected) << r.n;
    }
}

TEST(RtcmPassThrough, NeverReadsPastTheCopy)
{
    const unsigned char message[4] = {0xD3, 0x00, 0x13, 0x3E};
    struct row_t {
        unsigned length;
        bytes_t payload;
    };
    // msg_length() may differ from the 4 bytes handed to m_msg(). A larger value is filled with
    // zeros, a smaller one cuts the message.
    for (const row_t &r : std::vector<row_t>{{4, {0xD3, 0x00, 0x13, 0x3E}},
                                             {6, {0xD3, 0x00, 0x13, 0x3E, 0x00, 0x00}},
                                             {2, {0xD3, 0x00}},
                                             {0, {}}}) {
        msg_0x6F_builder_t builder;
        builder.m_msg(message, 4);
        builder.msg_length(r.length);
        const bytes_t f = built(builder);
        ASSERT_EQ(f.size(), r.length + 8);
        EXPECT_EQ(bytes_t(f.begin() + 6, f.end() - 2), r.payload) << r.length;
    }
    // L = n + 4 must fit 16 bits.
    msg_0x6F_builder_t builder;
    builder.m_msg(message, 4);
    builder.msg_length(0xFFFB);
    EXPECT_EQ(built(builder).size(), 0xFFFBu + 8);
    // 0xFFFB + 4 is exactly 0xFFFF, while 0xFFFC + 4 needs a 17th bit. The second value guards the
    // check itself: in 32 bits 0xFFFFFFFF + 4 wraps to 3 and would look small enough.
    for (unsigned tooLong : {0xFFFCu, 0xFFFFFFFFu}) {
        builder.msg_length(tooLong);
        unsigned char out[16];
        // The pattern reveals a write: a refused build returns 0 and must leave the first output
        // byte alone.
        std::memset(out, 0xA5, sizeof out);
        EXPECT_EQ(builder.build(out, sizeof out), 0u);
        EXPECT_EQ(built(builder).size(), 0u);
        EXPECT_EQ(out[0], 0xA5);
    }
    builder.reset();
    EXPECT_EQ(built(builder).size(), 8u);
}

} // namespace
} // namespace nct2000d
