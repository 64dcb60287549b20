/*
 * Exercises the frame decoder msg_t, the builder base msg_builder_t and gps_time() with hand-made
 * byte strings. A decode is judged by three results together: the count decode() returns, which
 * the caller drops from the front of its buffer, valid(), and the failure callbacks kept as
 * strings. A return of 0 asks for more bytes, while a nonzero return with valid() false means
 * skipped bytes. Damaged inputs are good frames altered after their checksum was computed.
 * run_stream() plays the caller to show that the outcome does not depend on where the input is
 * cut.
 */
#include "protocols/navcom/msg.h"
#include "protocols/navcom/msgbuilder.h"
#include "protocols/navcom/tests/framebytes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace nct2000d
{
namespace
{

using bytes_t = std::vector<unsigned char>;

// Records the failure callbacks as text so a sequence compares in one go.
class recording_handler_t : public decode_failures_handler_t
{
public:
    void checksum_error(unsigned char computed, unsigned char received) override
    {
        // std::to_string prints the promoted unsigned char as a number, so 0x02 is recorded as "2"
        // and not as a control character.
        calls.push_back("checksum " + std::to_string(computed) + " " + std::to_string(received));
    }
    void length_error(unsigned char id, unsigned length) override
    {
        calls.push_back("length " + std::to_string(id) + " " + std::to_string(length));
    }
    void content_error(unsigned char id, unsigned length) override
    {
        calls.push_back("content " + std::to_string(id) + " " + std::to_string(length));
    }
    std::vector<std::string> calls;
};

TEST(FrameChecksum, KnownFramesAreAccepted)
{
    // The length field, low byte first, leaves out the three start bytes and the ETX: 10 - 4 = 6
    // here, 17 - 4 = 13 in the next frame.
    const bytes_t ack{0x02, 0x99, 0x66, 0x06, 0x06, 0x00, 0x00, 0x00, 0x00, 0x03};
    // The checksum is the XOR from the id through the last payload byte: 0x6E ^ 0x0D is 0x63, the
    // nine digits XOR to 0x31, and 0x63 ^ 0x31 gives 0x52.
    const bytes_t nmea{0x02, 0x99, 0x66, 0x6E, 0x0D, 0x00, 0x31, 0x32, 0x33,
                       0x34, 0x35, 0x36, 0x37, 0x38, 0x39, 0x52, 0x03};
    for (const bytes_t &f : {ack, nmea}) {
        msg_t m;
        EXPECT_EQ(m.decode(f.data(), unsigned(f.size())), f.size());
        ASSERT_TRUE(m.valid());
        EXPECT_EQ(m.size(), f.size());
        // The message refers to the caller's buffer and holds no copy, so the bytes must stay
        // alive and in place while it is read.
        EXPECT_EQ(m.msg_data(), f.data());
        EXPECT_EQ(m.stx(), 0x02);
        EXPECT_EQ(m.preamble1(), 0x99);
        EXPECT_EQ(m.preamble2(), 0x66);
        EXPECT_EQ(m.command(), f[3]);
        EXPECT_EQ(m.msg_len(), f.size() - 4);
        EXPECT_EQ(m.cksum(), f[f.size() - 2]);
        EXPECT_EQ(m.etx(), 0x03);
    }
    // Ties the helper to a literal frame, so that other tests can build their input with it.
    EXPECT_EQ(test::frame(0x6E, {'1', '2', '3', '4', '5', '6', '7', '8', '9'}), nmea);
}

// One decode() call on a fresh message. expectedResult counts the bytes the caller may drop, and
// expectedCalls is compared in order, so an extra callback fails as much as a missing one.
struct decode_case_t {
    const char *name;
    bytes_t input;
    unsigned expectedResult;
    bool expectedValid;
    std::vector<std::string> expectedCalls;
};

// The payload byte 0x02 at offset 6 looks like a frame start, which gives the decoder a place to
// resume. The true checksum is 0x02 and the flipped one 0x57.
bytes_t with_bad_checksum()
{
    bytes_t f = test::frame(0x06, {0x02, 0x00});
    f[f.size() - 2] ^= 0x55;
    return f;
}

// The checksum stays right, so the last byte alone is at fault. No second 0x02 occurs in the
// frame, hence the whole 10 bytes are skipped.
bytes_t with_bad_etx()
{
    bytes_t f = test::frame(0x06, {0x00, 0x00});
    f.back() = 0x04;
    return f;
}

// A frame header with a chosen length field, padded with zeros to total bytes. total must be at
// least 6, because resize() would otherwise cut the header itself.
bytes_t length_field(unsigned char id, unsigned length, unsigned total)
{
    bytes_t f{
        0x02, 0x99, 0x66, id, static_cast<unsigned char>(length), static_cast<unsigned char>(length >> 8)};
    f.resize(total, 0x00);
    return f;
}

TEST(FrameDecode, CasesTable)
{
    bytes_t db = test::frame_of_size(0xDB, 27, {{6, 3}}); // L = 23, three blocks need 24
    bytes_t dbOk = test::frame_of_size(0xDB, 28, {{6, 3}});
    const bytes_t badChecksum = with_bad_checksum();
    // Offsets 3 to 7 are the id, both length bytes and the two payload bytes: 6 ^ 6 ^ 0 ^ 2 ^ 0 =
    // 2.
    const unsigned char computed =
        badChecksum[3] ^ badChecksum[4] ^ badChecksum[5] ^ badChecksum[6] ^ badChecksum[7];
    // Rows with a small change between them mark the limits. Six bytes after a start still wait,
    // even with a wrong preamble, while seven are judged. An id 0x1F with length 20 is refused
    // before the rest arrives, but 19 waits. Skipping stops at the next 0x02, or takes the whole
    // input if there is none.
    const std::vector<decode_case_t> cases{
        {"empty", {}, 0, false, {}},
        {"garbage without start", {0x11, 0x22, 0x33}, 3, false, {}},
        {"garbage then start", {0x11, 0x22, 0x02, 0x99}, 2, false, {}},
        {"start with too few bytes even if preamble wrong",
         {0x02, 0x00, 0x00, 0x00, 0x00, 0x00},
         0,
         false,
         {}},
        {"wrong preamble resyncs", {0x02, 0x98, 0x66, 0x06, 0x02, 0x00, 0x00}, 4, false, {}},
        {"wrong preamble, no start", {0x02, 0x99, 0x67, 0x06, 0x06, 0x00, 0x00}, 7, false, {}},
        {"incomplete frame waits", {0x02, 0x99, 0x66, 0x06, 0x06, 0x00, 0x00, 0x00, 0x00}, 0, false, {}},
        {"0x1F length bound at once", length_field(0x1F, 20, 7), 7, false, {"length 31 20"}},
        {"0x1D length bound", length_field(0x1D, 60, 8), 8, false, {"length 29 60"}},
        {"0x1F below bound waits", length_field(0x1F, 19, 7), 0, false, {}},
        {"wrong etx skipped silently", with_bad_etx(), 10, false, {}},
        {"bad checksum resyncs to 0x02 inside payload",
         badChecksum,
         6,
         false,
         {"checksum " + std::to_string(computed) + " " + std::to_string(badChecksum[8])}},
        {"0xDB too short for its blocks", db, 27, false, {"content 219 23"}},
        {"0xDB long enough", dbOk, 28, true, {}},
        {"0xC3 with L 12 refused", test::frame_of_size(0xC3, 16), 16, false, {"content 195 12"}},
        {"0xC3 with L 13 accepted", test::frame_of_size(0xC3, 17), 17, true, {}},
        {"length below header is garbage", length_field(0x06, 3, 10), 10, false, {}},
    };
    for (const decode_case_t &c : cases) {
        SCOPED_TRACE(c.name);
        // A new handler per row keeps callbacks from adding up, and declaring it before the
        // message makes it outlive the pointer registered there.
        recording_handler_t handler;
        msg_t m;
        m.register_df_handler(&handler);
        EXPECT_EQ(m.decode(c.input.data(), unsigned(c.input.size())), c.expectedResult);
        EXPECT_EQ(m.valid(), c.expectedValid);
        EXPECT_EQ(handler.calls, c.expectedCalls);
    }
}

// The same bytes as the bad checksum row, to show that the result is still 6 when nobody is
// registered for callbacks.
TEST(FrameDecode, NoHandlerIsFine)
{
    const bytes_t bad = with_bad_checksum();
    msg_t m;
    EXPECT_EQ(m.decode(bad.data(), unsigned(bad.size())), 6u);
    EXPECT_FALSE(m.valid());
}

TEST(FrameDecode, CopyFromPointerKeepsFrameButNotHandler)
{
    const bytes_t f = test::frame(0x06, {0x00, 0x00});
    recording_handler_t handler;
    msg_t m;
    m.register_df_handler(&handler);
    m.decode(f.data(), unsigned(f.size()));
    // The copy takes over the decoded state and points at the same bytes in f.
    msg_t copy(&m);
    EXPECT_TRUE(copy.valid());
    EXPECT_EQ(copy.size(), 10u);
    EXPECT_EQ(copy.msg_data(), f.data());
    const bytes_t bad = with_bad_checksum();
    // The copy meets a checksum error here, which would land in the handler if the registration
    // had been copied too.
    copy.decode(bad.data(), unsigned(bad.size()));
    EXPECT_TRUE(handler.calls.empty());
}

// The caller's loop (append, decode, drop) over a stream fed in two pieces
// split at every offset gives the same frames and callbacks as in one piece.
struct stream_result_t {
    std::vector<bytes_t> frames;
    std::vector<std::string> calls;
};

// Feeds stream[0, split) and then the rest, draining after each piece. split must not exceed the
// stream size. One message object serves all calls, so state left from an incomplete frame would
// show in the result.
stream_result_t run_stream(const bytes_t &stream, std::size_t split)
{
    stream_result_t result;
    recording_handler_t handler;
    msg_t m;
    m.register_df_handler(&handler);
    bytes_t pending;
    auto drain = [&] {
        for (;;) {
            const unsigned used = m.decode(pending.data(), unsigned(pending.size()));
            if (used == 0)
                return;
            // The frame must be copied out before the erase below, since the message points into
            // pending and the erase moves the bytes.
            if (m.valid())
                result.frames.emplace_back(pending.begin(), pending.begin() + used);
            pending.erase(pending.begin(), pending.begin() + used);
        }
    };
    pending.insert(pending.end(), stream.begin(), stream.begin() + split);
    drain();
    pending.insert(pending.end(), stream.begin() + split, stream.end());
    drain();
    result.calls = handler.calls;
    return result;
}

// The stream mixes good frames with a stray 0x02, a bad checksum and a refused length. Cutting it
// at every offset, ends included, catches errors reported twice or bytes dropped too early.
TEST(FrameDecode, StreamSplitAtEveryOffset)
{
    const bytes_t a = test::frame(0x06, {0x81, 0x00});
    const bytes_t b = test::frame(0x6E, {'$', 'G', 'P'});
    bytes_t bad = test::frame(0x15, {0x01, 0x02, 0x03, 0x04});
    bad[bad.size() - 2] ^= 0xFF;
    const bytes_t c = test::frame(0xD7, {0x10, 0x00});
    bytes_t stream;
    // The length_field() part is a bare six-byte header, so the next byte is the start of the last
    // frame, which must survive the refusal.
    for (const bytes_t &part : {a, bytes_t{0x55, 0x02, 0x01}, b, bad, c, length_field(0x1F, 25, 6), a})
        stream.insert(stream.end(), part.begin(), part.end());

    const stream_result_t whole = run_stream(stream, stream.size());
    ASSERT_EQ(whole.frames.size(), 4u);
    EXPECT_EQ(whole.frames[0], a);
    EXPECT_EQ(whole.frames[1], b);
    EXPECT_EQ(whole.frames[2], c);
    EXPECT_EQ(whole.frames[3], a);
    // One checksum error from bad and one length error from the 0x1F header.
    EXPECT_EQ(whole.calls.size(), 2u);
    for (std::size_t split = 0; split <= stream.size(); ++split) {
        SCOPED_TRACE(split);
        const stream_result_t piecewise = run_stream(stream, split);
        EXPECT_EQ(piecewise.frames, whole.frames);
        EXPECT_EQ(piecewise.calls, whole.calls);
    }
}

// The smallest concrete builder: build() reaches build_contents(), which must call init(),
// encode() and fini() in that order. It keeps no fields, so reset() has nothing to clear.
class ack_builder_t : public msg_builder_t
{
public:
    void reset() override {}

protected:
    void build_contents() override
    {
        init(0x06);
        const unsigned char payload[2] = {0x00, 0x00};
        encode(payload, 2);
        fini();
    }
};

TEST(FrameBuilder, WritesWholeFrame)
{
    ack_builder_t builder;
    unsigned char out[16];
    // The 0xEE filler makes a write past the tenth byte visible.
    std::fill(std::begin(out), std::end(out), 0xEE);
    ASSERT_EQ(builder.build(out, sizeof out), 10u);
    EXPECT_EQ(bytes_t(out, out + 10), (bytes_t{0x02, 0x99, 0x66, 0x06, 0x06, 0x00, 0x00, 0x00, 0x00, 0x03}));
    EXPECT_EQ(out[10], 0xEE);
    // Built twice into another buffer: the same frame.
    unsigned char second[10];
    EXPECT_EQ(builder.build(second, sizeof second), 10u);
    EXPECT_EQ(bytes_t(second, second + 10), bytes_t(out, out + 10));
}

// Nine bytes are one short of the frame. The result must be 0 and the buffer untouched, not partly
// written.
TEST(FrameBuilder, RefusesTooSmallBuffer)
{
    ack_builder_t builder;
    unsigned char out[9];
    std::fill(std::begin(out), std::end(out), 0xEE);
    EXPECT_EQ(builder.build(out, sizeof out), 0u);
    EXPECT_EQ(bytes_t(out, out + 9), bytes_t(9, 0xEE));
}

// 315964800 is the Unix time of 6 January 1980, 00:00 UTC, where GPS week 0 begins. A week adds
// 604800 s and no leap seconds are applied, so week 1 gives 316569600.
TEST(GpsTime, IsUtcWhateverTheTimeZone)
{
    EXPECT_DOUBLE_EQ(gps_time(0, 0.5), 315964800.5);
    EXPECT_DOUBLE_EQ(gps_time(1, 0.0), 316569600.0);
    // Seconds beyond one week simply carry on into the next.
    EXPECT_DOUBLE_EQ(gps_time(0, 604800.0 + 1.25), 316569601.25);
    EXPECT_DOUBLE_EQ(gps_time(2000, 0.0), 315964800.0 + 2000.0 * 604800.0);
}

} // namespace
} // namespace nct2000d
