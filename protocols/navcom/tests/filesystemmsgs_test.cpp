/*
 * Checks the file system message 0x7E in both directions: requests made by the builder are
 * compared with literal payloads, and hand-made replies are read through the view. Date and time
 * words link the two sides, since requests encode them and replies decode them with the same pair
 * of functions. Literal payloads start at frame byte 6, so an offset in a payload is 6 less than
 * the offset used by the view and by frame_of_size(). Replies are also cut short or given false
 * lengths, to pin what the accessors return when the bytes do not support an answer.
 */
#include "protocols/navcom/filesystemmsgs.h"
#include "protocols/navcom/tests/framebytes.h"

#include <gtest/gtest.h>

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

// A name is followed by one or two zeros so that it fills an even number of bytes: "ABCD" takes 6.
// With the 6 bytes before it the payload is 12 long and L is 16 = 0x10.
TEST(FileSystemRequests, FormatFrame)
{
    msg_0x7E_builder_t builder;
    builder.set_format("ABCD");
    EXPECT_EQ(built(builder), (bytes_t{0x02, 0x99, 0x66, 0x7E, 0x10, 0x00, 0x05, 0x00, 0xAA, 0x00,
                                       0xCD, 0xAB, 0x41, 0x42, 0x43, 0x44, 0x00, 0x00, 0xA3, 0x03}));
}

TEST(FileSystemRequests, LayoutAndSizeOfEveryRequest)
{
    // 2021-03-04 05:06:08 UTC: date (41 << 9) | (3 << 5) | 4, time (5 << 11) | (6 << 5) | 4.
    const long long when = 1614834368;
    // A captureless lambda converts to this plain function pointer. The lambdas can still use the
    // time constant, because it is a const integer initialised with a constant; capturing it would
    // prevent the conversion.
    struct row_t {
        const char *name;
        void (*set)(msg_0x7E_builder_t &);
        bytes_t payload;
    };
    // Multi-byte values go out low byte first, so the date 0x5264 appears as 64 52 and the time
    // 0x28C4 as C4 28. In the close requests the first argument sets 0x02 and the second 0x04. A
    // time before 1980 still makes a full-size request, with both words zero.
    for (const row_t &r : std::vector<row_t>{
             {"status", [](msg_0x7E_builder_t &b) { b.set_status(); }, {0, 0}},
             {"dir name",
              [](msg_0x7E_builder_t &b) { b.set_dir_name(3, "*.L"); },
              {1, 0, 3, 0, '*', '.', 'L', 0}},
             {"dir time",
              [](msg_0x7E_builder_t &b) { b.set_dir_time(2, true, when); },
              {2, 0, 2, 0, 1, 0, 0x64, 0x52, 0xC4, 0x28}},
             {"delete name",
              [](msg_0x7E_builder_t &b) { b.set_delete_name("AB"); },
              {3, 0, 0xD0, 'A', 'B', 0, 0}},
             {"delete time",
              [](msg_0x7E_builder_t &b) { b.set_delete_time(true, when); },
              {4, 0, 0xD1, 0, 0x64, 0x52, 0xC4, 0x28}},
             {"delete time before 1980",
              [](msg_0x7E_builder_t &b) { b.set_delete_time(false, 0); },
              {4, 0, 0xD0, 0, 0, 0, 0, 0}},
             {"open log",
              [](msg_0x7E_builder_t &b) { b.set_open_log("L1", true); },
              {7, 0, 1, 0, 'L', '1', 0, 0}},
             {"open read",
              [](msg_0x7E_builder_t &b) { b.set_open_read("ABCDE"); },
              {8, 0, 0, 0, 'A', 'B', 'C', 'D', 'E', 0}},
             {"read",
              [](msg_0x7E_builder_t &b) { b.set_read(0x0102, 0x03040506); },
              {9, 0, 0x02, 0x01, 0x06, 0x05, 0x04, 0x03, 0}},
             {"close", [](msg_0x7E_builder_t &b) { b.set_close(true, true); }, {10, 0, 0, 0, 0x06}},
             {"close log", [](msg_0x7E_builder_t &b) { b.set_close(false, true); }, {10, 0, 0, 0, 0x04}},
             {"reset", [](msg_0x7E_builder_t &b) { b.reset(); }, {0xFF, 0}}}) {
        msg_0x7E_builder_t builder;
        // Each setter has to replace the earlier request completely. Bytes left over from the
        // format request would show up in the comparison as wrong content or a longer payload.
        builder.set_format("stale");
        r.set(builder);
        const bytes_t f = built(builder);
        EXPECT_EQ(f, frame(0x7E, r.payload)) << r.name;
        msg_t m;
        // Decoding must consume the whole frame, so the length field agrees with the bytes sent
        // for each request, odd payload sizes included.
        EXPECT_EQ(m.decode(f.data(), unsigned(f.size())), f.size()) << r.name;
    }
}

// Validity follows the presence of a request: a new builder and a reset one have none.
TEST(FileSystemRequests, ValidOnlyWithARequest)
{
    msg_0x7E_builder_t builder;
    EXPECT_FALSE(builder.is_valid());
    builder.set_status();
    EXPECT_TRUE(builder.is_valid());
    builder.reset();
    EXPECT_FALSE(builder.is_valid());
    builder.set_close(true, false);
    EXPECT_TRUE(builder.is_valid());
}

TEST(FileSystemTime, DateAndTimeWords)
{
    // 0x5021 splits into year 40 after 1980, month 1 and day 1, and 0x6000 is 12 << 11, giving
    // 2020-01-01 12:00:00 UTC. With year 0 and time 0 the result is the base time itself.
    EXPECT_EQ(msg_0x7E_t::decode_time(0x5021, 0x6000), 1577880000);
    EXPECT_EQ(msg_0x7E_t::decode_time(0x0021, 0x0000), msg_0x7E_t::base_time);
    // The seconds field counts two-second steps: 45 s is stored as 22 and
    // read back as 44 s.
    struct row_t {
        long long time;
        unsigned secondsField;
        long long readBack;
    };
    for (const row_t &r : std::vector<row_t>{{1577880045, 22, 1577880044},
                                             {1577880059, 29, 1577880058},
                                             {1577880000, 0, 1577880000},
                                             {1577880001, 0, 1577880000}}) {
        std::uint16_t date = 0;
        std::uint16_t time = 0;
        ASSERT_TRUE(msg_0x7E_t::encode_time(r.time, date, time));
        EXPECT_EQ(date, 0x5021);
        EXPECT_EQ(time & 0x1Fu, r.secondsField) << r.time;
        EXPECT_EQ(msg_0x7E_t::decode_time(date, time), r.readBack) << r.time;
    }
    // Years the seven bits cannot hold give zero words, not another year.
    for (long long outside : {0LL, msg_0x7E_t::base_time - 1, 4354819200LL, 0x7FFFFFFFFFFFFFFFLL}) {
        // Starting from 1 shows that a failed call writes zeros and does not merely leave the
        // words as they were.
        std::uint16_t date = 1;
        std::uint16_t time = 1;
        EXPECT_FALSE(msg_0x7E_t::encode_time(outside, date, time)) << outside;
        EXPECT_EQ(date, 0);
        EXPECT_EQ(time, 0);
    }
    std::uint16_t date = 0;
    std::uint16_t time = 0;
    EXPECT_TRUE(msg_0x7E_t::encode_time(4354819199LL, date, time));
    EXPECT_EQ(date >> 9, 127);
}

TEST(FileSystemTime, RequestTimeRoundTripsOutsideUtc)
{
    // CTest runs this in Pacific/Auckland, where a local-time conversion on
    // either side would show as an offset of 13 hours.
    msg_0x7E_builder_t builder;
    builder.set_dir_time(0, false, 1577880045);
    const held_frame h(built(builder));
    // The reference points into h, which therefore has to live until the words are read. Frame
    // bytes 12 to 15 are payload bytes 6 to 9 of the request.
    const bytes_t &f = h.bytes;
    EXPECT_EQ(msg_0x7E_t::decode_time(std::uint16_t(f[12] | f[13] << 8), std::uint16_t(f[14] | f[15] << 8)),
              1577880044);
}

// A directory reply: 16 bytes of head, then entries of 14 bytes and a name
// padded to an even length.
bytes_t directory_reply(const std::vector<std::string> &names)
{
    // Result byte 0x04 lands at frame byte 12, the number of entries at 13 and the page number at
    // 14. The date and time before them are the directory's own.
    bytes_t payload{1, 0, 0x21, 0x50, 0x00, 0x60, 0x04, static_cast<unsigned char>(names.size()), 0x01, 0x00};
    std::uint32_t size = 1000;
    for (const std::string &name : names) {
        // Creation date and time come first, then those of the last change, the attributes and a
        // four-byte size. Only the two low size bytes are filled, which is enough while the sizes,
        // growing by 1000 per name, stay below 65536.
        const bytes_t entry{0x21,
                            0x50,
                            0x00,
                            0x60,
                            0x22,
                            0x50,
                            0x2D,
                            0x60,
                            0x20,
                            0x00,
                            static_cast<unsigned char>(size),
                            static_cast<unsigned char>(size >> 8),
                            0,
                            0};
        payload.insert(payload.end(), entry.begin(), entry.end());
        payload.insert(payload.end(), name.begin(), name.end());
        // An even name gets two zeros and an odd one a single zero, so a terminator is present in
        // both cases and the next entry starts at an even offset.
        payload.insert(payload.end(), name.size() % 2 == 0 ? 2 : 1, 0);
        size += 1000;
    }
    return frame(0x7E, payload);
}

TEST(FileSystemReplies, DirectoryIterator)
{
    const held_frame empty(directory_reply({}));
    ASSERT_EQ(empty.bytes.size(), 18u);
    const msg_0x7E_t none(&empty.msg);
    EXPECT_TRUE(none.begin() == none.end());
    EXPECT_TRUE(none.dir_ok());
    EXPECT_TRUE(none.dir_is_last_page());

    const held_frame two(directory_reply({"AB", "C"}));
    // 16 bytes of head, 14 + 4 for "AB", 14 + 2 for "C", and the checksum and end byte make 52.
    // The entries therefore start at 16 and 34, and the walk ends at 50.
    ASSERT_EQ(two.bytes.size(), 52u);
    const msg_0x7E_t v(&two.msg);
    EXPECT_EQ(v.dir_num_entries(), 2);
    EXPECT_EQ(v.dir_page(), 1);
    EXPECT_EQ(v.dir_time(), 1577880000);
    auto it = v.begin();
    ASSERT_EQ(it.offset(), 16);
    EXPECT_STREQ(it.name(), "AB");
    EXPECT_EQ(it.size(), 1000u);
    EXPECT_EQ(it.ctime(), 1577880000);
    // 0x5022 is January 2nd. 0x602D holds 12 hours, 1 minute and 13 two-second steps, which is 26
    // seconds.
    EXPECT_EQ(it.mtime(), 1577923200 + 3600 * 12 + 60 + 26);
    EXPECT_EQ(it.attrs(), 0x20);
    ++it;
    ASSERT_EQ(it.offset(), 34);
    EXPECT_STREQ(it.name(), "C");
    EXPECT_EQ(it.size(), 2000u);
    ++it;
    EXPECT_TRUE(it == v.end());
    // Advancing at the end must stay there, so a loop that steps once too often does not leave the
    // frame.
    ++it;
    EXPECT_TRUE(it == v.end());
    EXPECT_EQ(it.name(), nullptr);

    // An offset past the last byte before the checksum is the end.
    EXPECT_TRUE(msg_0x7E_t::iterator(v, 50) == v.end());
    EXPECT_TRUE(msg_0x7E_t::iterator(v, 49) != v.end());
}

TEST(FileSystemReplies, NameWithoutTerminatorEndsTheWalk)
{
    bytes_t bytes = directory_reply({"ABCD"});
    // Overwrite the two terminating zeros of the name and fix the checksum.
    bytes_t payload(bytes.begin() + 6, bytes.end() - 2);
    // Without a zero the name would run on into the checksum. The entry itself still exists, so
    // begin() differs from end(), but name() gives null; as the next offset depends on the name's
    // length, the following step can only go to the end.
    payload[payload.size() - 2] = 'E';
    payload[payload.size() - 1] = 'F';
    const held_frame h(frame(0x7E, payload));
    const msg_0x7E_t v(&h.msg);
    auto it = v.begin();
    ASSERT_NE(it, v.end());
    EXPECT_EQ(it.name(), nullptr);
    ++it;
    EXPECT_EQ(it, v.end());
}

TEST(FileSystemReplies, ResultBits)
{
    struct row_t {
        unsigned char result;
        bool statusOk;
        bool dirOk;
        bool delOk;
    };
    // One byte is judged by three rules. Bit 0x80 makes all three fail, as 0x41 against 0xC1
    // shows. Status also needs bit 0x01, whereas directory and delete accept 0x00 and fail on
    // 0x02; 0x10 is an error for delete alone.
    for (const row_t &r : std::vector<row_t>{{0x41, true, true, true},
                                             {0xC1, false, false, false},
                                             {0x40, false, true, true},
                                             {0x02, false, false, false},
                                             {0x10, false, true, false},
                                             {0x00, false, true, true}}) {
        const held_frame status(frame_of_size(0x7E, 24, {{12, r.result}}));
        EXPECT_EQ(msg_0x7E_t(&status.msg).status_ok(), r.statusOk) << int(r.result);
        EXPECT_EQ(msg_0x7E_t(&status.msg).dir_ok(), r.dirOk) << int(r.result);
        // The delete result sits at byte 14, two bytes after the one used for status and
        // directory.
        const held_frame del(frame_of_size(0x7E, 24, {{14, r.result}}));
        EXPECT_EQ(msg_0x7E_t(&del.msg).del_ok(), r.delOk) << int(r.result);
    }
    const held_frame status(frame_of_size(0x7E, 24, {{12, 0x71}, {14, 0x00}, {15, 0x10}, {18, 0x20}}));
    const msg_0x7E_t s(&status.msg);
    EXPECT_TRUE(s.status_open_read());
    EXPECT_TRUE(s.status_open_log());
    EXPECT_EQ(s.status_total_mem(), 0x1000u);
    EXPECT_EQ(s.status_free_mem(), 0x20u);
    // A result byte the frame does not hold is no success.
    const held_frame tooShort(frame_of_size(0x7E, 10));
    EXPECT_FALSE(msg_0x7E_t(&tooShort.msg).read_ok());
    EXPECT_FALSE(msg_0x7E_t(&tooShort.msg).close_ok());
    EXPECT_FALSE(msg_0x7E_t(&tooShort.msg).status_ok());
}

TEST(FileSystemReplies, OpenReadAndReadReplies)
{
    bytes_t openRead(36, 0);
    openRead[0] = 8;
    openRead[6] = 0x07; // handle 7
    openRead[8] = 3;    // sectors
    openRead[12] = 0x00;
    openRead[13] = 0x06; // 1536 bytes
    openRead[26] = 0x21;
    openRead[27] = 0x50; // atime date 2020-01-01
    const std::string name = "LOG.DAT";
    // The name goes in at index 28, eight before the end. The resize then cuts the surplus,
    // leaving 7 characters and exactly one terminating zero in 36 bytes.
    openRead.insert(openRead.end() - 8, name.begin(), name.end());
    openRead.resize(28 + name.size() + 1);
    const held_frame h(frame(0x7E, openRead));
    const msg_0x7E_t v(&h.msg);
    EXPECT_TRUE(v.open_read_ok());
    EXPECT_EQ(v.open_read_file_handle(), 7);
    EXPECT_EQ(v.open_read_num_sectors(), 3u);
    EXPECT_EQ(v.open_read_num_bytes(), 1536u);
    // Only the date word is set, so the access time is midnight.
    EXPECT_EQ(v.open_read_atime(), 1577836800);
    EXPECT_STREQ(v.open_read_name(), "LOG.DAT");

    const held_frame read(frame(0x7E, {9, 0, 0, 0, 7, 0, 1, 0, 0, 0, 3, 0, 0, 0, 'x', 'y', 'z'}));
    const msg_0x7E_t r(&read.msg);
    EXPECT_TRUE(r.read_ok());
    EXPECT_EQ(r.read_sector(), 1u);
    ASSERT_EQ(r.read_data_size(), 3u);
    EXPECT_EQ(r.read_data()[2], 'z');
    // The reply announces 4 data bytes but carries 3, so the accessor must give null instead of a
    // pointer to a short block.
    const held_frame lying(frame(0x7E, {9, 0, 0, 0, 7, 0, 1, 0, 0, 0, 4, 0, 0, 0, 'x', 'y', 'z'}));
    EXPECT_EQ(msg_0x7E_t(&lying.msg).read_data(), nullptr);
}

} // namespace
} // namespace nct2000d
