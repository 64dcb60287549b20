/*
 * Tests the messages that program receiver memory (0x1D and 0x1E) and talk to the boot loader
 * (0x1F). Builder output is compared with exact frames, and replies are wrapped by frame(), held
 * in a held_frame and read through the message view. The memory messages share one layout:
 * function, length byte, two bytes, a four-byte address and the data, which makes 16 bytes without
 * data. In 0x1F the first payload byte is a letter or code that selects the command or reply, and
 * the accessors depend on it.
 */
#include "protocols/navcom/firmwaremsgs.h"
#include "protocols/navcom/tests/framebytes.h"

#include <gtest/gtest.h>

#include <vector>

namespace nct2000d
{
namespace
{

using bytes_t = std::vector<unsigned char>;
using test::built;
using test::frame;
using test::held_frame;

// The second argument travels as data: four bytes, low byte first, which is why the length byte is
// 4. The address 0x1000 stands before it as 00 10 00 00.
TEST(MemoryProgramming, EraseFrame)
{
    msg_0x1D_builder_t builder;
    builder.set_erase(0x1000, 0x2000);
    EXPECT_EQ(built(builder), (bytes_t{0x02, 0x99, 0x66, 0x1D, 0x10, 0x00, 0x01, 0x04, 0x00, 0x00,
                                       0x00, 0x10, 0x00, 0x00, 0x00, 0x20, 0x00, 0x00, 0x38, 0x03}));
}

// The same two calls end differently. For 0x1D set_function() changes only the function and keeps
// address and length, while for 0x1E it also clears them, so there it has to come before the other
// values are set.
TEST(MemoryProgramming, SetFunctionKeepsOrResets)
{
    const unsigned char data[2] = {0xAA, 0xBB};
    msg_0x1D_builder_t keeps;
    keeps.set_program(0x4000, 2, data);
    keeps.set_function(msg_memory_program_t::FUNCTION_RESET);
    msg_0x1E_builder_t resets;
    resets.set_program(0x4000, 2, data);
    resets.set_function(msg_memory_program_t::FUNCTION_RESET);

    const held_frame kept(built(keeps));
    const msg_0x1D_t k(&kept.msg);
    EXPECT_EQ(k.function_id(), msg_memory_program_t::FUNCTION_RESET);
    EXPECT_EQ(k.address(), 0x4000u);
    EXPECT_EQ(k.data_len(), 2);
    const held_frame reset(built(resets));
    const msg_0x1E_t r(&reset.msg);
    EXPECT_EQ(r.function_id(), msg_memory_program_t::FUNCTION_RESET);
    EXPECT_EQ(r.address(), 0u);
    EXPECT_EQ(r.data_len(), 0);

    msg_0x1D_builder_t none;
    EXPECT_EQ(built(none).at(6), msg_memory_program_t::FUNCTION_NONE);
}

TEST(MemoryProgramming, LengthByteAndDataAgree)
{
    // The length byte holds the low 8 bits of the count, and the frame
    // carries exactly so many bytes.
    const bytes_t data(300, 0x5A);
    struct row_t {
        unsigned n;
        unsigned carried;
    };
    // 256 & 0xFF is 0 and 300 & 0xFF is 44, so a caller with more than 255 bytes must split them.
    for (const row_t &r : std::vector<row_t>{{255, 255}, {256, 0}, {300, 44}, {0, 0}}) {
        msg_0x1D_builder_t builder;
        builder.set_data(data.data(), r.n);
        const bytes_t f = built(builder);
        ASSERT_EQ(f.size(), 16 + r.carried) << r.n;
        EXPECT_EQ(f[7], r.carried) << r.n;
    }
}

TEST(MemoryProgramming, LengthBoundOfReceivedFrames)
{
    struct row_t {
        unsigned char id;
        unsigned dataBytes;
        bool accepted;
    };
    for (const row_t &r :
         std::vector<row_t>{{0x1D, 47, true}, {0x1D, 48, false}, {0x1E, 47, true}, {0x1E, 48, false}}) {
        // The length byte stays zero here, so the limit is shown to rest on the frame size: 16 +
        // 47 = 63 bytes pass and 64 do not.
        const bytes_t payload(8 + r.dataBytes, 0);
        const bytes_t f = frame(r.id, payload);
        msg_t m;
        m.decode(f.data(), unsigned(f.size()));
        EXPECT_EQ(m.valid(), r.accepted) << int(r.id) << " " << r.dataBytes;
    }
    // data() needs the announced bytes inside the frame.
    const held_frame lying(frame(0x1D, {0x02, 40, 0, 0, 0, 0, 0, 0, 1, 2}));
    EXPECT_EQ(msg_0x1D_t(&lying.msg).data(), nullptr);
}

TEST(BootLoader, BaudFrameAndReply)
{
    msg_0x1F_builder_t builder;
    builder.set_baud(115200);
    // The rate is sent as the single byte 0x60 = 96, and 96 * 1200 = 115200; the reply below turns
    // the same byte back into the rate.
    EXPECT_EQ(built(builder), (bytes_t{0x02, 0x99, 0x66, 0x1F, 0x06, 0x00, 0x42, 0x60, 0x3B, 0x03}));
    const held_frame reply(frame(0x1F, {'B', 96}));
    EXPECT_EQ(msg_0x1F_t(&reply.msg).baud(), 115200);
}

TEST(BootLoader, DownloadIsPaddedToEvenLength)
{
    const unsigned char data[4] = {1, 2, 3, 4};
    struct row_t {
        unsigned n;
        bytes_t payload;
    };
    // The data is what becomes even, not the payload with its leading letter. Taking 3 of 4 bytes
    // shows that the filler is a zero and not the next source byte, and empty data gets no filler.
    for (const row_t &r : std::vector<row_t>{{3, {'d', 1, 2, 3, 0}}, {4, {'d', 1, 2, 3, 4}}, {0, {'d'}}}) {
        msg_0x1F_builder_t builder;
        builder.set_data_download(data, r.n);
        EXPECT_EQ(built(builder), frame(0x1F, r.payload)) << r.n;
    }
}

TEST(BootLoader, SettersStartFromTheDefaults)
{
    msg_0x1F_builder_t builder;
    EXPECT_EQ(built(builder), frame(0x1F, {0xFF, 0}));
    struct row_t {
        void (*set)(msg_0x1F_builder_t &);
        bytes_t payload;
    };
    for (const row_t &r :
         std::vector<row_t>{{[](msg_0x1F_builder_t &b) { b.set_boot(); }, {0, 0}},
                            {[](msg_0x1F_builder_t &b) { b.set_ping(); }, {'?', 0}},
                            {[](msg_0x1F_builder_t &b) { b.set_check_flash(); }, {'F', 0}},
                            {[](msg_0x1F_builder_t &b) { b.set_type_query(); }, {'T', 0}},
                            {[](msg_0x1F_builder_t &b) { b.set_reset(7); }, {'R', 7}},
                            {[](msg_0x1F_builder_t &b) { b.set_erase(0x01020304); }, {'E', 4, 3, 2, 1}},
                            {[](msg_0x1F_builder_t &b) { b.reset(); }, {0xFF, 0}}}) {
        // Filling the builder with a longer command first exposes any address or data byte that
        // the next setter fails to clear.
        builder.set_prog_flash(1, 2, 3, 4);
        r.set(builder);
        EXPECT_EQ(built(builder), frame(0x1F, r.payload)) << int(r.payload[0]);
    }
}

// A reply of another kind yields a value with all bits set, or null for pointers. The letter's
// case matters: 'A' answers ack_cmd(), whereas 'a' answers cmd_rcvd().
TEST(BootLoader, AccessorsAnswerOnlyForTheirReply)
{
    const held_frame ack(frame(0x1F, {'A', 0x44}));
    const msg_0x1F_t a(&ack.msg);
    EXPECT_EQ(a.ack_cmd(), 0x44);
    EXPECT_EQ(a.nak_cmd(), -1);
    EXPECT_EQ(a.nak_type(), -1);
    EXPECT_EQ(a.baud(), -1);
    EXPECT_EQ(a.cmd_rcvd(), -1);
    EXPECT_EQ(a.frame_error_code(), -1);
    EXPECT_EQ(a.data(), nullptr);
    EXPECT_EQ(a.data_size(), -1);
    EXPECT_EQ(a.data_hdr_size(), 0xFFFFFFFFu);
    EXPECT_EQ(a.erase_flags(), 0xFFFFFFFFu);
    EXPECT_EQ(a.prog_dest_addr(), 0xFFFFFFFFu);
    EXPECT_EQ(a.prog_data_chk(), 0xFFFF);

    const held_frame nak(frame(0x1F, {'N', 0x50, 0x00, 0x03}));
    EXPECT_EQ(msg_0x1F_t(&nak.msg).nak_cmd(), 0x50);
    EXPECT_EQ(msg_0x1F_t(&nak.msg).nak_type(), 3);
    EXPECT_EQ(msg_0x1F_t(&nak.msg).ack_cmd(), -1);
    const held_frame received(frame(0x1F, {'a', 0x45}));
    EXPECT_EQ(msg_0x1F_t(&received.msg).cmd_rcvd(), 0x45);
    const held_frame frameError(frame(0x1F, {'f', 0x02}));
    EXPECT_EQ(msg_0x1F_t(&frameError.msg).frame_error_code(), 2);
    const held_frame data(frame(0x1F, {'d', 9, 8, 7}));
    // The size counts the bytes after the leading 'd', so index 2 is the last one.
    ASSERT_EQ(msg_0x1F_t(&data.msg).data_size(), 3);
    EXPECT_EQ(msg_0x1F_t(&data.msg).data()[2], 7);
}

} // namespace
} // namespace nct2000d
