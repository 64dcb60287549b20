/*
 * Checks upload command builders by comparing the frames they produce with expected bytes. A
 * setter selects the command and its fields, then build() writes a bracketed name, a binary block,
 * and a trailer of an asterisk, four hex digits and CR LF into a caller's buffer, returning the
 * length. The expected blocks are written out byte by byte, low byte first, and blockFrame() wraps
 * them with an independently computed CRC. Several frames are also decoded through msg_t, so
 * builder and decoder are held to the same layout. Failures are seen as an empty frame plus an
 * event recorded by the client.
 */
#include "decoding/receiver/binarymessages_upload.h"
#include "decoding/receiver/commandbuilders_upload.h"
#include "decoding/receiver/tests/testutil.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace yorra;
using namespace yorra_test;

namespace
{

// Appending one value at a time keeps zero bytes, which a string made from a plain literal would
// lose at the first NUL.
std::string bytes(std::initializer_list<int> values)
{
    std::string text;
    for (int value : values)
        text.push_back(static_cast<char>(value));
    return text;
}

// Builds into a buffer of the given size; the frame, or empty when the build failed.
std::string built(msg_builder_t &builder, unsigned size = 1024)
{
    // The non-zero fill exposes any byte the builder counts in its length but never writes: it
    // shows up as 0xA5 instead of passing for a zero field.
    std::vector<unsigned char> buffer(size, 0xA5);
    const unsigned length = builder.build(buffer.data(), size);
    // A failed build returns length 0, so the range is empty and the caller gets "".
    return std::string(buffer.begin(), buffer.begin() + length);
}

// One binary command: the builder after its setters, and the block it must carry.
struct uploadCase_t {
    const char *label;
    // A factory rather than a finished builder, so each case starts from a fresh object. The base
    // class pointer lets one table hold different builder types.
    std::function<std::shared_ptr<msg_builder_t>()> make;
    std::string name;
    // Starts at the 16-bit length and ends with the payload; the bracketed name and the trailer
    // are not part of it.
    std::string block;
};

TEST(uploadBuilders, bootloaderResetIsTheSmallestFrame)
{
    build_bootload_b_t builder;
    builder.set_reset();
    const std::string frame = built(builder);
    // The block opens with its own total length, 0x0A for ten bytes, and 0x11 is the reset command
    // type. The size is 11 for the bracketed name, 10 for the block and 7 for the trailer, giving
    // 28.
    EXPECT_EQ(frame, "[BOOTLOADB]" + bytes({0x0A, 0, 0x11, 0, 0, 0, 0, 0, 0, 0}) + "*EEA6\r\n");
    EXPECT_EQ(frame.size(), 28u);
}

TEST(uploadBuilders, blocksOfEverySetter)
{
    const uploadCase_t cases[] = {
        {"boot loader fresh", [] { return std::make_shared<build_bootload_b_t>(); }, "BOOTLOADB",
         bytes({10, 0, 0, 0, 0, 0, 0, 0, 0, 0})},
        {"boot loader ping",
         [] {
             auto b = std::make_shared<build_bootload_b_t>();
             // The ping value travels in the last four bytes, where other commands carry an
             // address, so 0x55AA1234 appears as 34 12 AA 55.
             b->set_ping_cmd(0x55AA1234);
             return b;
         },
         "BOOTLOADB", bytes({10, 0, 1, 0, 0, 0, 0x34, 0x12, 0xAA, 0x55})},
        {"boot loader baud rate",
         [] {
             auto b = std::make_shared<build_bootload_b_t>();
             // 115200 is 0x0001C200, hence 00 C2 01 00 in the address position.
             b->set_baud(115200);
             return b;
         },
         "BOOTLOADB", bytes({10, 0, 3, 0, 0, 0, 0x00, 0xC2, 0x01, 0x00})},
        {"boot loader setup",
         [] {
             auto b = std::make_shared<build_bootload_b_t>();
             // The first argument goes into the address field and the second follows as a
             // four-byte payload. That raises the length from 10 to 14 and sets the count to 4.
             b->set_setup(2, 7);
             return b;
         },
         "BOOTLOADB", bytes({14, 0, 5, 0, 4, 0, 2, 0, 0, 0, 7, 0, 0, 0})},
        {"boot loader setup then CRC check",
         [] {
             auto b = std::make_shared<build_bootload_b_t>();
             b->set_setup(2, 7);
             // Choosing a new command must drop what the previous one left: length returns to 10,
             // and count, address and the extra word disappear.
             b->set_check_crc();
             return b;
         },
         "BOOTLOADB", bytes({10, 0, 9, 0, 0, 0, 0, 0, 0, 0})},
        {"boot loader program",
         [] {
             auto b = std::make_shared<build_bootload_b_t>();
             b->set_prog();
             return b;
         },
         "BOOTLOADB", bytes({10, 0, 11, 0, 0, 0, 0, 0, 0, 0})},
        {"I/O processor ping",
         [] {
             auto b = std::make_shared<build_bootload_pio_b_t>();
             b->set_ping_cmd();
             return b;
         },
         "BOOTLOADPIOB", bytes({10, 0, 1, 0, 0, 0, 0, 0, 0, 0})},
        {"I/O processor setup",
         [] {
             auto b = std::make_shared<build_bootload_pio_b_t>();
             b->set_setup(0x01020304, 0xA0B0C0D0);
             return b;
         },
         "BOOTLOADPIOB", bytes({14, 0, 5, 0, 4, 0, 4, 3, 2, 1, 0xD0, 0xC0, 0xB0, 0xA0})},
        {"web load fresh", [] { return std::make_shared<build_web_load_b_t>(); }, "WEBLOADB",
         bytes({12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})},
        {"web load ping",
         [] {
             auto b = std::make_shared<build_web_load_b_t>();
             b->set_ping_cmd();
             return b;
         },
         "WEBLOADB", bytes({12, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0})},
        {"web load setup",
         [] {
             auto b = std::make_shared<build_web_load_b_t>();
             // The size lands in the four bytes after the type, and the text follows with its
             // terminating NUL: 12 fixed bytes plus 4 make 16.
             b->set_setup(0x1234, "abc");
             return b;
         },
         "WEBLOADB", bytes({16, 0, 3, 0, 0x34, 0x12, 0, 0, 0, 0, 0, 0, 'a', 'b', 'c', 0})},
        {"web load CRC check",
         [] {
             auto b = std::make_shared<build_web_load_b_t>();
             // The CRC is a two-byte payload behind the 12 fixed bytes, so the length is 14 and
             // the size field stays 0.
             b->set_check_crc(0xBEEF);
             return b;
         },
         "WEBLOADB", bytes({14, 0, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xEF, 0xBE})},
        {"web load data",
         [] {
             // Static because build() runs only after this lambda has returned; a local array
             // would be gone by then if the builder keeps just the pointer.
             static const unsigned char data[] = {1, 2, 3};
             auto b = std::make_shared<build_web_load_b_t>();
             b->set_load(3, data);
             return b;
         },
         "WEBLOADB", bytes({15, 0, 5, 0, 3, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3})},
        {"web load write after a setup",
         [] {
             auto b = std::make_shared<build_web_load_b_t>();
             b->set_setup(1, "index.html");
             // The file name and size from the setup must not leak into the write command, which
             // is back to the bare 12 bytes.
             b->set_write();
             return b;
         },
         "WEBLOADB", bytes({12, 0, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0})},
    };
    for (const uploadCase_t &c : cases) {
        std::shared_ptr<msg_builder_t> builder = c.make();
        const std::string frame = built(*builder);
        // The expected frame takes its CRC from the test support's own CRC.
        EXPECT_EQ(frame, blockFrame(c.name, c.block)) << c.label;

        msg_t msg;
        // Decoding must consume exactly the whole frame. The assertion stops the test here, so the
        // id is not read from a message that failed to decode.
        ASSERT_EQ(msg.decode(bytesOf(frame), static_cast<unsigned>(frame.size()), 0, nullptr), frame.size())
            << c.label;
        EXPECT_EQ(msg.msg_id(), msg_t::name_to_id(c.name)) << c.label;
    }
}

TEST(uploadBuilders, setupReadsBackThroughTheView)
{
    build_bootload_b_t builder;
    builder.set_setup(2, 7);
    const std::string frame = built(builder);
    msg_t msg;
    ASSERT_EQ(msg.decode(bytesOf(frame), static_cast<unsigned>(frame.size()), 0, nullptr), frame.size());
    const msg_bootload_b_t block(msg);
    ASSERT_TRUE(block.is_valid());
    // Despite its name, header_len() gives the length of the whole block: 10 fixed bytes plus the
    // 4-byte payload.
    EXPECT_EQ(block.header_len(), 14u);
    EXPECT_EQ(block.type(), 5);
    EXPECT_EQ(block.count(), 4u);
    EXPECT_EQ(block.address(), 2u);
    EXPECT_EQ(std::string(reinterpret_cast<const char *>(block.payload()), block.payload_len()),
              bytes({7, 0, 0, 0}));
}

TEST(uploadBuilders, dataOffsetsFollowTheNames)
{
    // Each offset is the bracketed name plus the fixed fields: 11 + 10, 14 + 10 and 10 + 12. A
    // caller placing data itself depends on these values.
    EXPECT_EQ(build_bootload_b_t::load_data_offset(), 21u);
    EXPECT_EQ(build_bootload_pio_b_t::load_data_offset(), 24u);
    EXPECT_EQ(build_web_load_b_t::load_data_offset(), 22u);
}

// The caller puts the data into the output buffer first; the frame carries it
// with a CRC over it as placed.
TEST(uploadBuilders, dataLoadedInPlace)
{
    std::string data;
    // As 7 is odd, the 256 steps give each byte value exactly once (3, 10, 17 and so on), so
    // shifted or repeated data cannot match.
    for (int i = 0; i < 256; ++i)
        data.push_back(static_cast<char>(i * 7 + 3));

    build_bootload_b_t boot;
    // No data pointer is passed, only pass 1, the count and the address. The length becomes 10 +
    // 256 = 266, or 0x010A.
    boot.set_load_data(1, 256, 0x08004000);
    std::vector<unsigned char> buffer(512, 0xA5);
    std::copy(data.begin(), data.end(), buffer.begin() + build_bootload_b_t::load_data_offset());
    const unsigned length = boot.build(buffer.data(), static_cast<unsigned>(buffer.size()));
    const std::string frame(buffer.begin(), buffer.begin() + length);
    EXPECT_EQ(frame,
              blockFrame("BOOTLOADB", bytes({0x0A, 0x01, 7, 1, 0x00, 1, 0x00, 0x40, 0x00, 0x08}) + data));

    msg_t msg;
    ASSERT_EQ(msg.decode(buffer.data(), length, 0, nullptr), length);
    const msg_bootload_b_t block(msg);
    EXPECT_EQ(block.header_len(), 266u);
    EXPECT_EQ(block.pass(), 1);
    EXPECT_EQ(block.count(), 256u);
    EXPECT_EQ(block.address(), 0x08004000u);

    build_web_load_b_t web;
    // With a null pointer the builder leaves the data area as the caller filled it, while still
    // counting 256 bytes in the length and the CRC.
    web.set_load(256, nullptr);
    std::vector<unsigned char> webBuffer(512, 0xA5);
    std::copy(data.begin(), data.end(), webBuffer.begin() + build_web_load_b_t::load_data_offset());
    const unsigned webLength = web.build(webBuffer.data(), static_cast<unsigned>(webBuffer.size()));
    EXPECT_EQ(std::string(webBuffer.begin(), webBuffer.begin() + webLength),
              blockFrame("WEBLOADB", bytes({0x0C, 0x01, 5, 0, 0x00, 1, 0, 0, 0, 0, 0, 0}) + data));
}

// A block without its data would pass for a complete one, so the build fails.
TEST(uploadBuilders, bufferTooSmallForTheDataFails)
{
    builderClient_t client;
    build_bootload_b_t boot(&client);
    boot.set_load_data(1, 256, 0);
    // Room for the name, the fields and the trailer, not for the data.
    EXPECT_EQ(built(boot, 100), "");
    EXPECT_EQ(client.events, std::vector<std::string>{"buffer_too_small 15"});

    // Cleared so that the next comparison sees only the event of the second failure.
    client.events.clear();
    build_web_load_b_t web(&client);
    web.set_setup(1, std::string(200, 'x'));
    EXPECT_EQ(built(web, 100), "");
    EXPECT_EQ(client.events, std::vector<std::string>{"buffer_too_small 120"});
}

// The 16-bit length field cannot describe a longer block.
TEST(uploadBuilders, blockLongerThanItsLengthFieldFails)
{
    builderClient_t client;
    build_web_load_b_t web(&client);
    // 12 + 70000 exceeds 65535. The output buffer is large enough, so only the length field can
    // make this build fail.
    web.set_load(70000, nullptr);
    EXPECT_EQ(built(web, 80000), "");
    EXPECT_EQ(client.events, std::vector<std::string>{"buffer_too_small 120"});

    // The largest data size that fits: the block is exactly 65535 bytes. Reusing the builder also
    // shows that a failed build does not block a later one.
    web.set_load(0xFFFF - 12, nullptr);
    EXPECT_EQ(built(web, 80000).size(), 10u + 0xFFFFu + 7u);
}

// Data kept inside the builder stays with each builder: a temporary setup
// text, and the setup word of a builder that was copied and then destroyed.
TEST(uploadBuilders, ownDataOutlivesItsSource)
{
    build_web_load_b_t web;
    web.set_setup(9, std::string("page") + ".html");
    // Nine characters and the NUL make 10 payload bytes, so the length is 12 + 10 = 22.
    EXPECT_EQ(built(web), blockFrame("WEBLOADB", bytes({22, 0, 3, 0, 9, 0, 0, 0, 0, 0, 0, 0}) +
                                                     std::string("page.html", 10)));

    std::unique_ptr<build_bootload_b_t> original = std::make_unique<build_bootload_b_t>();
    original->set_setup(2, 7);
    build_bootload_b_t copy(*original);
    // Changing the original after the copy, then destroying it, catches a copy that still points
    // at the original's setup word: it would not reliably yield 7.
    original->set_setup(3, 8);
    original.reset();
    EXPECT_EQ(built(copy), blockFrame("BOOTLOADB", bytes({14, 0, 5, 0, 4, 0, 2, 0, 0, 0, 7, 0, 0, 0})));

    build_bootload_pio_b_t assigned;
    {
        build_bootload_pio_b_t source;
        source.set_setup(4, 9);
        // Assignment needs the same guarantee as copying, since the source goes out of scope
        // before the build.
        assigned = source;
    }
    EXPECT_EQ(built(assigned),
              blockFrame("BOOTLOADPIOB", bytes({14, 0, 5, 0, 4, 0, 4, 0, 0, 0, 9, 0, 0, 0})));
}

} // namespace
