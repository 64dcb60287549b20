/*
 * Checks the typed message classes against small hand-built frames. Each test builds a frame from
 * an id plus either a payload or a total size with a few bytes set by offset, then compares what
 * the accessors return. Most tests hold the decoded frame in a held_frame and lay a message class
 * over its msg, while the settings tests let the message class decode the bytes itself. Much of
 * the checking is at the limits: lengths just short of a field, and indexes past the last entry.
 */
#include "protocols/navcom/statusmsgs.h"
#include "protocols/navcom/tests/framebytes.h"

#include <gtest/gtest.h>

#include <vector>

namespace nct2000d
{
namespace
{

using test::frame;
using test::frame_of_size;
using test::held_frame;
using bytes_t = std::vector<unsigned char>;

// The size rows walk the total frame size, where 8 is an empty payload and 10 holds just the
// echoed command and the port. Each further pair of bytes is one error, so 12 gives (12 - 10) / 2
// = 1 and 14 gives 2. At 8 the same subtraction would go below zero, so the count there must still
// be 0.
TEST(Replies, ErrorListsCountFromLength)
{
    struct row_t {
        unsigned char id;
        unsigned size;
        unsigned errors;
    };
    for (const row_t &r : std::vector<row_t>{{0x15, 8, 0},
                                             {0x15, 10, 0},
                                             {0x15, 12, 1},
                                             {0x15, 14, 2},
                                             {0xD7, 8, 0},
                                             {0xD7, 10, 0},
                                             {0xD7, 12, 1}}) {
        const held_frame h(frame_of_size(r.id, r.size));
        const unsigned errors =
            r.id == 0x15 ? msg_0x15_t(&h.msg).num_errors() : msg_0xD7_t(&h.msg).num_errors();
        // The id is cast to int so that a failure prints it as a number; an unsigned char would be
        // streamed as a character.
        EXPECT_EQ(errors, r.errors) << int(r.id) << " " << r.size;
    }
    // L = 6: no errors, the port right after the echoed command.
    const held_frame refusal(frame(0x15, {0x49, 0x02}));
    EXPECT_EQ(msg_0x15_t(&refusal.msg).port(), 0x02);
    // With one error the payload is command 0x49, id 0x07, description 0x08, port 0x03. The port
    // follows the error pairs, so its position moves with their count, and asking for error 1, one
    // past the last, reads 0.
    const held_frame withError(frame(0x15, {0x49, 0x07, 0x08, 0x03}));
    const msg_0x15_t v(&withError.msg);
    EXPECT_EQ(v.error_id(0), 0x07);
    EXPECT_EQ(v.error_desc(0), 0x08);
    EXPECT_EQ(v.port(), 0x03);
    EXPECT_EQ(v.error_id(1), 0);
    // The same two leading bytes make an acknowledgement when no error pair follows and a refusal
    // when one does.
    const held_frame ack(frame(0xD7, {0x49, 0x01}));
    EXPECT_TRUE(msg_0xD7_t(&ack.msg).is_ack());
    const held_frame nak(frame(0xD7, {0x49, 0x01, 0x05, 0x06}));
    EXPECT_TRUE(msg_0xD7_t(&nak.msg).is_nak());
    EXPECT_EQ(msg_0xD7_t(&nak.msg).error_desc(0), 0x06);
}

// Low bytes come first, so byte 11 is the high half of the word at 10 and 0x02 there is bit 8 + 1
// = 9. In the same way 0x01 in byte 7 is bit 8 of the word at 6. The false expectations check that
// a set bit is not reported for another signal or channel.
TEST(SelfTest, ChannelGroups)
{
    // Channel 13 C/A failure: bit 9 of the word at 10; channel 2 P2 failure: bit 8 of the word at 6.
    const held_frame h(frame_of_size(0x80, 18, {{11, 0x02}, {7, 0x01}, {13, 0x40}, {14, 0x01}}));
    const msg_0x80_t v(&h.msg);
    EXPECT_TRUE(v.baseband_ca_fail(13));
    EXPECT_FALSE(v.baseband_p1_fail(13));
    EXPECT_FALSE(v.baseband_ca_fail(3));
    EXPECT_TRUE(v.baseband_p2ca_fail(2));
    EXPECT_TRUE(v.baseband_waas_fail(0));
    EXPECT_FALSE(v.baseband_waas_fail(1));
    EXPECT_FALSE(v.baseband_ca_fail(23));
    EXPECT_TRUE(v.bist_sram_fail());
}

// The frame is four bytes larger than the length in the row. Byte 56 is 9 in all three rows, yet
// at length 60 the major version must read 0: the accessor has to go by the length and not by what
// lies at the offset. At 73 the major version and the time mark appear, but iop_valid stays false
// until 75.
TEST(Identity, VersionsByLength)
{
    struct row_t {
        unsigned length;
        unsigned char major;
        unsigned char starlight;
        bool iopValid;
        unsigned timeMarkLen;
    };
    for (const row_t &r :
         std::vector<row_t>{{60, 0, 0, false, 0}, {73, 9, 0, false, 16}, {75, 9, 4, true, 16}}) {
        const held_frame h(
            frame_of_size(0xAE, r.length + 4,
                          r.length >= 75   ? std::vector<std::pair<unsigned, unsigned char>>{{56, 9}, {75, 4}}
                          : r.length >= 73 ? std::vector<std::pair<unsigned, unsigned char>>{{56, 9}}
                                           : std::vector<std::pair<unsigned, unsigned char>>{{56, 9}}));
        const msg_0xAE_t v(&h.msg);
        EXPECT_EQ(v.iop_version_major(), r.major) << r.length;
        EXPECT_EQ(v.starlight_build_version(), r.starlight) << r.length;
        EXPECT_EQ(v.iop_valid(), r.iopValid) << r.length;
        EXPECT_EQ(v.iop_time_mark_len(), r.timeMarkLen) << r.length;
        EXPECT_EQ(v.iop_time_mark() != nullptr, r.timeMarkLen != 0) << r.length;
        EXPECT_EQ(v.boot_string_len(), 16u);
    }
    // A frame of 47 bytes is one short of holding the build id, which is then absent as a whole,
    // with length 0 and a null pointer, rather than cut to fewer characters. Callers must check
    // one of the two before reading.
    const held_frame d0(frame_of_size(0xD0, 47));
    EXPECT_EQ(msg_0xD0_t(&d0.msg).build_id_len(), 0u);
    EXPECT_EQ(msg_0xD0_t(&d0.msg).build_id(), nullptr);
    const held_frame d0Long(frame_of_size(0xD0, 48, {{20, 'B'}}));
    EXPECT_EQ(msg_0xD0_t(&d0Long.msg).build_id_len(), 22u);
    EXPECT_EQ(msg_0xD0_t(&d0Long.msg).build_id()[0], 'B');
    EXPECT_EQ(msg_0xD0_t(&d0Long.msg).boot_version_len(), 4u);
}

// Codes 2 to 5 map to 5, 10, 25 and 50; codes outside that run, here 0 and 6, give 0 instead of a
// guess. The hopping pattern is expected to be the same in every row, so it must not depend on the
// rate code.
TEST(Options, DataRateCodes)
{
    for (auto [code, rate] :
         std::vector<std::pair<unsigned char, unsigned>>{{2, 5}, {3, 10}, {4, 25}, {5, 50}, {6, 0}, {0, 0}}) {
        const held_frame h(frame_of_size(0x30, 24, {{11, code}, {20, 7}}));
        EXPECT_EQ(msg_0x30_t(&h.msg).data_rate(), rate) << int(code);
        EXPECT_EQ(msg_0x30_t(&h.msg).radio_hopping_pattern(), 1u);
    }
}

// A channel step is 0.0005 MHz from a base of 1525 MHz: 1000 gives 1525.5 and -2000 gives 1524.0.
// The voltage is sent in tenths, so 120 reads as 12.0.
TEST(LBand, ChannelFrequency)
{
    for (auto [channel, mhz] :
         std::vector<std::pair<int, double>>{{0, 1525.0}, {1000, 1525.5}, {-2000, 1524.0}}) {
        // The cast wraps a negative channel modulo 2^32, so -2000 becomes 0xFFFFF830 and is stored
        // as 30 F8 FF FF. The accessor must read the four bytes back as a signed number.
        const auto raw = static_cast<std::uint32_t>(channel);
        const held_frame h(frame_of_size(
            0xD3, 72,
            {{8, raw & 0xFF}, {9, (raw >> 8) & 0xFF}, {10, (raw >> 16) & 0xFF}, {11, raw >> 24}, {54, 120}}));
        const msg_0xD3_t v(&h.msg);
        EXPECT_DOUBLE_EQ(v.sf_frequency(), mhz);
        EXPECT_DOUBLE_EQ(v.ignition_input_voltage(), 12.0);
    }
}

// These messages decode the bytes themselves, without a held_frame. For the first one the return
// value must equal the whole frame's size, and one degree of latitude must come back in radians as
// D2R.
TEST(Settings, FilledThroughDecode)
{
    const bytes_t cc = frame_of_size(0xCC, 26, {{6, 0x42}, {15, 0x08}});
    msg_0xCC_t position;
    ASSERT_EQ(position.decode(cc.data(), unsigned(cc.size())), cc.size());
    EXPECT_DOUBLE_EQ(position.latitude(), msg_t::D2R);
    EXPECT_TRUE(position.store_nvram());
    EXPECT_TRUE(position.use_factory_nvram());
    EXPECT_FALSE(position.use_acknak());

    const bytes_t sats = frame_of_size(0x47, 24, {{9, 0xFF}, {13, 17}});
    msg_0x47_t assignment;
    assignment.decode(sats.data(), unsigned(sats.size()));
    // PRNs count from 1, so the eight set bits of 0xFF reserve 1 to 8. PRN 9 falls in the next
    // byte, and 0 has no bit and must read false.
    EXPECT_TRUE(assignment.reserved_prn(1));
    EXPECT_TRUE(assignment.reserved_prn(8));
    EXPECT_FALSE(assignment.reserved_prn(9));
    EXPECT_FALSE(assignment.reserved_prn(0));
    EXPECT_EQ(assignment.assigned_prn(0), 17);

    const bytes_t overrides = frame(0x48, {0x04, 0x00, 0x45, 0x00, 0x83, 0x00});
    msg_0x48_t health;
    health.decode(overrides.data(), unsigned(overrides.size()));
    // Two payload bytes precede the overrides, which take two bytes each: (6 - 2) / 2 = 2. 0x45 is
    // 0x40 + 5 and 0x83 is 0x80 + 3, so the PRN is in the low bits. Index 2 lies past the end and
    // must read false.
    ASSERT_EQ(health.num_overrides(), 2u);
    EXPECT_EQ(health.override_prn(0), 5u);
    EXPECT_TRUE(health.override_use_forced_health(0));
    EXPECT_TRUE(health.override_forced_health(0));
    EXPECT_EQ(health.override_prn(1), 3u);
    EXPECT_FALSE(health.override_forced_health(1));
    EXPECT_FALSE(health.override_forced_health(2));
}

TEST(Replies, SatelliteListAndAlert)
{
    const held_frame h(frame_of_size(0xDB, 26, {{6, 2}, {8, 11}, {14, 12}}));
    ASSERT_TRUE(h.msg.valid());
    const msg_0xDB_t v(&h.msg);
    msg_0xDB_t::sat_t sat;
    // Satellite records are six bytes long, the first at 8 and the second at 14, so index 1 finds
    // the 12. A refused index must leave the caller's sat_t as it was, which the saved pointer
    // checks.
    ASSERT_TRUE(v.get_sat(1, sat));
    EXPECT_EQ(sat.data[0], 12);
    const unsigned char *before = sat.data;
    EXPECT_FALSE(v.get_sat(2, sat));
    EXPECT_EQ(sat.data, before);

    const held_frame alert(frame(0xA0, {'L', 'O', 'W', 0, 0, 0}));
    const msg_0xA0_t a(&alert.msg);
    EXPECT_EQ(a.alert_msg_len(), 2u);
    EXPECT_EQ(a.alert_msg()[0], 'L');
    // An empty payload must give length 0; a plain unsigned subtraction of fixed bytes would wrap
    // to a huge value here.
    const held_frame shortAlert(frame(0xD6, {}));
    EXPECT_EQ(msg_0xD6_t(&shortAlert.msg).alert_msg_len(), 0u);
}

} // namespace
} // namespace nct2000d
