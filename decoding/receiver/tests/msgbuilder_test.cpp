/*
 * Builds text and binary commands through small subclasses of msg_builder_t and checks the bytes,
 * the returned length and the events a client receives. A build returns the whole frame's length,
 * or 0 when the id is unknown, the buffer is too small or the text would break the frame. Guard
 * bytes behind the buffer reveal a write past the given size. Several frames are decoded again,
 * which ties the builders to msg_t and the message views. The ids in the expected events are those
 * of yorra's catalogue: 69 for PING, 72 for PORT and 120 for WEBLOADB.
 */
#include "decoding/receiver/binarymessages_upload.h"
#include "decoding/receiver/msgbuilder.h"
#include "decoding/receiver/msgbuilderclient.h"
#include "decoding/receiver/tests/testutil.h"
#include "decoding/receiver/testsupport/recordingwriter.h"
#include "decoding/receiver/textmessages.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <cstdio>
#include <locale>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

using namespace yorra;
using namespace yorra_test;

namespace
{

// A client written before invalid_text existed still compiles.
class olderClient_t : public msg_builder_client_t
{
public:
    // Shared by both callbacks, so a count of 0 means that neither was called.
    unsigned calls = 0;
    void unknown_msg_id(msg_id_t) override { ++calls; }
    void buffer_too_small(msg_id_t) override { ++calls; }
};

// A command without contents.
class pingBuilder_t : public msg_builder_t
{
public:
    explicit pingBuilder_t(bool checksum, msg_builder_client_t *client = nullptr)
        : msg_builder_t(MSG_ID_PING, checksum, client)
    {
    }

protected:
    // Nothing is written, so the frame is just name and line end, and with a checksum the CRC is
    // that of an empty range, 0000.
    void build_contents() override {}
};

// A text command: numbers, a plain text and a quoted text, as the builders
// of the receiver's commands write them.
class textBuilder_t : public msg_builder_t
{
public:
    explicit textBuilder_t(msg_id_t id = MSG_ID_PORT, msg_builder_client_t *client = nullptr)
        : msg_builder_t(id, false, client)
    {
    }

    // The defaults produce the contents 2,2.500000,-7,NONE,"a b", which several tests below expect
    // literally.
    unsigned number = 2;
    double real = 2.5;
    int negative = -7;
    std::string plain = "NONE";
    std::string quoted = "a b";
    // Written straight into the stream, past the checked helpers.
    std::string raw;

protected:
    void build_contents() override
    {
        std::ostream &os = stream();
        os << number << ',' << real << ',' << negative << ',';
        // Quotes and commas pass through here unchanged, while a CR or LF makes the build fail.
        write_text(plain);
        os << ',';
        // Adds the surrounding quotes itself, so a quote inside the value would end the text early
        // and is refused.
        write_quoted(quoted);
        os << raw;
    }
};

// A binary command: a block with its length field, fixed fields and data.
class binaryBuilder_t : public msg_builder_t
{
public:
    // The checksum is on, so the frame ends in a 7-byte trailer: a star, four digits and CR LF.
    explicit binaryBuilder_t(msg_builder_client_t *client = nullptr)
        : msg_builder_t(MSG_ID_WEBLOADB, true, client)
    {
    }

    // Bytes that have a meaning in text frames, among them a star and a line break, must pass
    // through a binary block untouched. The explicit length 6 is needed because the literal holds
    // a zero byte, at which the plain constructor would stop.
    std::string data = std::string("\r\n\"\0,*", 6) + "page";

protected:
    void build_contents() override
    {
        // bin_init and bin_finish enclose the block. The block's first two bytes hold its total
        // length, and that is settled only after the last encode call.
        bin_init();
        // The fixed fields take 1 + 1 + 4 + 4 = 10 bytes, in the order in which msg_web_load_b_t
        // reads them.
        encode_u8(1);
        encode_u8(2);
        encode_u32(0x01020304);
        encode_u32(0xA0B0C0D0);
        encode(data.data(), static_cast<unsigned>(data.size()));
        bin_finish();
    }
};

// A builder whose id the message table does not know.
class unknownBuilder_t : public msg_builder_t
{
public:
    // 18 falls into a gap between the ids of the catalogue, so there is no name to write.
    explicit unknownBuilder_t(msg_builder_client_t *client)
        : msg_builder_t(static_cast<msg_id_t>(18), true, client)
    {
    }

protected:
    // Would leave a visible X in the buffer if the contents were built before the id is checked.
    void build_contents() override { stream() << "X"; }
};

constexpr unsigned char GUARD = 0xA5;

// A buffer with guard bytes behind the size the builder is given.
struct guardedBuffer_t {
    // The 16 extra bytes exist in the vector but are kept from the builder. They also make a
    // buffer of size 0 a real allocation.
    explicit guardedBuffer_t(unsigned size) : size(size), bytes(size + 16, GUARD) {}

    unsigned size;
    std::vector<unsigned char> bytes;

    // Passes size and not bytes.size(); with the latter the guards would count as room for the
    // frame.
    unsigned build(msg_builder_t &builder) { return builder.build(bytes.data(), size); }
    std::string text(unsigned length) const { return std::string(bytes.begin(), bytes.begin() + length); }
    // Looks only at the bytes behind the given size, so a failed build may still have written
    // inside it.
    bool guardsIntact() const
    {
        for (unsigned i = size; i < bytes.size(); ++i)
            if (bytes[i] != GUARD)
                return false;
        return true;
    }
    // Stricter than guardsIntact: the usable part must hold the fill value as well.
    bool untouched() const
    {
        for (unsigned char b : bytes)
            if (b != GUARD)
                return false;
        return true;
    }
};

std::string crcDigits(const std::string &contents)
{
    char digits[8];
    // Upper case and padded to four digits, as the builder writes them; without the padding a CRC
    // below 0x1000 would come out too short.
    std::snprintf(digits, sizeof digits, "%04X", crc16(contents));
    return digits;
}

struct pingCase_t {
    bool checksum;
    unsigned size;
    const char *frame; // null: the build fails with buffer_too_small
};

// gtest uses this to print the parameter of a failing case.
std::ostream &operator<<(std::ostream &os, const pingCase_t &c)
{
    return os << (c.checksum ? "with" : "without") << " checksum into " << c.size << " bytes";
}

class pingFrameTest : public ::testing::TestWithParam<pingCase_t>
{
};

// With a checksum the frame takes 6 bytes of name, 5 of star and digits and 2 of line end, 13
// together; without one it takes 8. The cases lie exactly on these sizes and one byte below.
TEST_P(pingFrameTest, fitsExactlyOrFails)
{
    builderClient_t client;
    pingBuilder_t ping(GetParam().checksum, &client);
    guardedBuffer_t buffer(GetParam().size);
    const unsigned length = buffer.build(ping);
    if (GetParam().frame) {
        EXPECT_EQ(buffer.text(length), GetParam().frame);
        EXPECT_TRUE(client.events.empty());
    } else {
        EXPECT_EQ(length, 0u);
        EXPECT_EQ(client.events, std::vector<std::string>{"buffer_too_small 69"});
        // In 12 bytes the name alone would fit, yet the buffer must stay as it was.
        EXPECT_TRUE(buffer.untouched());
    }
    EXPECT_TRUE(buffer.guardsIntact());
}

INSTANTIATE_TEST_SUITE_P(sizes, pingFrameTest,
                         ::testing::Values(pingCase_t{true, 13, "[PING]*0000\r\n"},
                                           pingCase_t{true, 12, nullptr},
                                           pingCase_t{true, 100, "[PING]*0000\r\n"},
                                           pingCase_t{false, 8, "[PING]\r\n"}, pingCase_t{false, 7, nullptr},
                                           pingCase_t{false, 0, nullptr}));

TEST(msgBuilder, writesTextContentsInTheReceiversForm)
{
    textBuilder_t builder;
    // -0.125 must come out as -0.125000: fixed notation with six decimals, and the sign kept.
    builder.real = -0.125;
    guardedBuffer_t buffer(64);
    const unsigned length = buffer.build(builder);
    EXPECT_EQ(buffer.text(length), "[PORT]2,-0.125000,-7,NONE,\"a b\"\r\n");

    // The same builder is changed and used again, so a build must start from an empty stream and
    // not append to the previous contents.
    builder.use_checksum(true);
    builder.real = 2.5;
    const std::string contents = "2,2.500000,-7,NONE,\"a b\"";
    const unsigned withCrc = buffer.build(builder);
    EXPECT_EQ(buffer.text(withCrc), "[PORT]" + contents + "*" + crcDigits(contents) + "\r\n");

    // The frame reads back through the decoder and the message's view.
    msg_t msg;
    ASSERT_EQ(msg.decode(buffer.bytes.data(), withCrc, 0, nullptr), withCrc);
    const msg_port_t port(msg);
    unsigned number = 0;
    std::string text, quoted;
    EXPECT_TRUE(port.get_port(number));
    EXPECT_EQ(number, 2u);
    // Fields count from 0, so 3 is the fourth one, the plain text.
    EXPECT_TRUE(port.get_field(3, text));
    EXPECT_EQ(text, "NONE");
    EXPECT_TRUE(port.get_parity(quoted));
    // The view takes off the quotes that write_quoted put around the text.
    EXPECT_EQ(quoted, "a b");
}

// With German conventions 1234.5 could come out as 1.234,500000, and the extra comma would shift
// the fields behind it. The frame must look the same whatever the global locale is.
TEST(msgBuilder, numbersIgnoreTheProcessLocale)
{
    // The default constructor copies the current global locale, kept here for the restore below.
    std::locale previous;
    try {
        // Throws when the system lacks this locale, and the test is then skipped. The builder is
        // constructed after this call, since a new stream takes up the global locale.
        std::locale::global(std::locale("de_DE.UTF-8"));
    } catch (const std::runtime_error &) {
        GTEST_SKIP() << "locale de_DE.UTF-8 is not installed";
    }
    // Sets the C library's locale too, so number formatting by printf-like functions would show up
    // as well.
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    textBuilder_t builder;
    builder.number = 115200;
    builder.real = 1234.5;
    guardedBuffer_t buffer(64);
    const unsigned length = buffer.build(builder);
    // Both locales go back before the result is checked, so later tests in this process do not run
    // under German conventions.
    std::setlocale(LC_NUMERIC, "C");
    std::locale::global(previous);
    EXPECT_EQ(buffer.text(length), "[PORT]115200,1234.500000,-7,NONE,\"a b\"\r\n");
}

// The frame is 32 bytes long. At 30 the contents fit and the line end does not, at 29 the last
// quote no longer fits; both must end in the same single event.
TEST(msgBuilder, contentsThatFillTheBufferLeaveNoRoomForTheLineEnd)
{
    builderClient_t client;
    textBuilder_t builder(MSG_ID_PORT, &client);
    const std::string frame = "[PORT]2,2.500000,-7,NONE,\"a b\"\r\n";

    guardedBuffer_t exact(static_cast<unsigned>(frame.size()));
    EXPECT_EQ(exact.build(builder), frame.size());
    EXPECT_TRUE(client.events.empty());

    // Without the two bytes of CR LF the contents still fit.
    guardedBuffer_t filled(static_cast<unsigned>(frame.size() - 2));
    EXPECT_EQ(filled.build(builder), 0u);
    EXPECT_EQ(client.events, std::vector<std::string>{"buffer_too_small 72"});
    EXPECT_TRUE(filled.guardsIntact());

    // One byte less and the text itself overflows.
    client.events.clear();
    guardedBuffer_t overflowing(static_cast<unsigned>(frame.size() - 3));
    EXPECT_EQ(overflowing.build(builder), 0u);
    EXPECT_EQ(client.events, std::vector<std::string>{"buffer_too_small 72"});
    EXPECT_TRUE(overflowing.guardsIntact());
}

// The client is told the number, as there is no name to report, and the buffer keeps its fill
// value.
TEST(msgBuilder, unknownIdWritesNothing)
{
    builderClient_t client;
    unknownBuilder_t builder(&client);
    guardedBuffer_t buffer(64);
    EXPECT_EQ(buffer.build(builder), 0u);
    EXPECT_EQ(client.events, std::vector<std::string>{"unknown_msg_id 18"});
    EXPECT_TRUE(buffer.untouched());
}

// The client is optional: each kind of failure must still return 0 when there is no one to tell.
TEST(msgBuilder, failsSilentlyWithoutClient)
{
    pingBuilder_t ping(true);
    guardedBuffer_t small(12);
    EXPECT_EQ(small.build(ping), 0u);
    unknownBuilder_t unknown(nullptr);
    guardedBuffer_t buffer(64);
    EXPECT_EQ(buffer.build(unknown), 0u);
    binaryBuilder_t binary;
    // The whole frame would take 39 bytes. Name, length field and fixed fields use 22 of the 30,
    // and the 10 bytes of data do not fit into the remaining 8.
    guardedBuffer_t tooSmallForData(30);
    EXPECT_EQ(tooSmallForData.build(binary), 0u);
    textBuilder_t text;
    text.plain = "A\r\n[RESET]";
    EXPECT_EQ(buffer.build(text), 0u);
}

TEST(msgBuilder, copiesBuildTheSameFrameAndOwnTheirStreams)
{
    textBuilder_t builder;
    guardedBuffer_t first(64), second(64);
    const unsigned length = first.build(builder);
    ASSERT_GT(length, 0u);
    {
        // The inner scope destroys the copy before the original builds again, so a stream shared
        // between the two would show as a failure.
        textBuilder_t copy(builder);
        EXPECT_EQ(second.build(copy), length);
        EXPECT_EQ(first.text(length), second.text(length));
    }
    // The destroyed copy took nothing of the original with it.
    guardedBuffer_t third(64);
    EXPECT_EQ(third.build(builder), length);
    EXPECT_EQ(third.text(length), first.text(length));

    // Starts with another id, other text and a finished build, so the assignment has to replace
    // all of these.
    textBuilder_t assigned(MSG_ID_OK);
    assigned.plain = "OTHER";
    guardedBuffer_t fourth(64);
    ASSERT_GT(fourth.build(assigned), 0u);
    assigned = builder;
    EXPECT_EQ(fourth.build(assigned), length);
    EXPECT_EQ(fourth.text(length), first.text(length));
    // The source of the assignment must still work as well.
    EXPECT_EQ(builder.build(third.bytes.data(), third.size), length);
}

// Both frames have the same contents under different names. Equal digits prove that the name is
// not part of the CRC.
TEST(msgBuilder, crcCoversTheContentsOnly)
{
    textBuilder_t port(MSG_ID_PORT);
    textBuilder_t ok(MSG_ID_OK);
    port.use_checksum(true);
    ok.use_checksum(true);
    guardedBuffer_t a(64), b(64);
    const unsigned portLength = a.build(port);
    const unsigned okLength = b.build(ok);
    // Keeps the subtraction of 6 below from wrapping around should a build return 0.
    ASSERT_GT(portLength, 7u);
    ASSERT_GT(okLength, 7u);
    // The last six bytes are the four digits and CR LF.
    const std::string portDigits = a.text(portLength).substr(portLength - 6, 4);
    EXPECT_EQ(portDigits, b.text(okLength).substr(okLength - 6, 4));
    EXPECT_EQ(portDigits, crcDigits("2,2.500000,-7,NONE,\"a b\""));
}

struct textCase_t {
    const char *label;
    std::string plain;
    std::string quoted;
    std::string raw;
    const char *contents; // null: refused
};

// A line break would end the frame early, and in "A\r\n[RESET]" the rest would read as a second
// command. Such text is refused as a whole, not escaped or cut, and the client gets one
// invalid_text event.
TEST(msgBuilder, refusesTextThatWouldBreakTheFrame)
{
    const textCase_t cases[] = {
        {"plain", "NONE", "a b", "", "2,2.500000,-7,NONE,\"a b\""},
        {"commas stay as given", "A,B", "x,y", "", "2,2.500000,-7,A,B,\"x,y\""},
        {"quote in a plain value", "say \"hi\"", "", "", "2,2.500000,-7,say \"hi\",\"\""},
        {"CR in a plain value", "A\rB", "", "", nullptr},
        {"LF in a plain value", "A\nB", "", "", nullptr},
        {"CR LF and another command", "A\r\n[RESET]", "", "", nullptr},
        {"quote in a quoted value", "A", "x\"y", "", nullptr},
        {"LF in a quoted value", "A", "x\ny", "", nullptr},
        {"LF written into the stream", "A", "", "\n", nullptr},
    };
    for (const textCase_t &c : cases) {
        builderClient_t client;
        textBuilder_t builder(MSG_ID_PORT, &client);
        builder.plain = c.plain;
        builder.quoted = c.quoted;
        builder.raw = c.raw;
        // Large enough for the accepted texts, so a build that returns 0 here fails because of the
        // text and not for lack of room.
        guardedBuffer_t buffer(64);
        const unsigned length = buffer.build(builder);
        if (c.contents) {
            EXPECT_EQ(buffer.text(length), std::string("[PORT]") + c.contents + "\r\n") << c.label;
            EXPECT_TRUE(client.events.empty()) << c.label;
        } else {
            EXPECT_EQ(length, 0u) << c.label;
            EXPECT_EQ(client.events, std::vector<std::string>{"invalid_text 72"}) << c.label;
        }
        EXPECT_TRUE(buffer.guardsIntact()) << c.label;
    }

    // A client without the new operation is not told, but the build still fails.
    olderClient_t older;
    textBuilder_t builder(MSG_ID_PORT, &older);
    builder.plain = "A\rB";
    guardedBuffer_t buffer(64);
    EXPECT_EQ(buffer.build(builder), 0u);
    // Stays 0 because invalid_text must not be passed on as one of the two older calls.
    EXPECT_EQ(older.calls, 0u);
}

TEST(msgBuilder, binaryBlockWithItsLengthAndAnyBytes)
{
    binaryBuilder_t builder;
    guardedBuffer_t buffer(128);
    const unsigned length = buffer.build(builder);
    // Name, block (length field, 10 bytes of fields, 10 of data), trailer.
    ASSERT_EQ(length, 10u + 22u + 7u);

    msg_t msg;
    ASSERT_EQ(msg.decode(buffer.bytes.data(), length, 0, nullptr), length);
    const msg_web_load_b_t block(msg);
    ASSERT_TRUE(block.is_valid());
    // The length field counts itself: 2 + 10 + 10 = 22.
    EXPECT_EQ(block.header_len(), 22u);
    EXPECT_EQ(block.type(), 1);
    EXPECT_EQ(block.pass(), 2);
    // The four bytes of each number differ, so a mismatch in byte order between writing and
    // reading would show.
    EXPECT_EQ(block.count(), 0x01020304u);
    EXPECT_EQ(block.address(), 0xA0B0C0D0u);
    // Built from pointer and length, since the data has a zero byte in it.
    EXPECT_EQ(std::string(reinterpret_cast<const char *>(block.payload()), block.payload_len()),
              builder.data);
}

TEST(msgBuilder, binaryWriteThatDoesNotFitFailsTheBuild)
{
    // The data does not fit, but the writes after it and the trailer would:
    // a block without its data must not pass for a complete one.
    builderClient_t client;
    binaryBuilder_t builder(&client);
    builder.data = std::string(20, 'd');
    const unsigned full = 10 + 2 + 10 + 20 + 7;
    // The frame would need 49 bytes and gets 41. After the 22 bytes up to the fixed fields 19 are
    // left, one too few for the data but enough for the 7 of the trailer.
    guardedBuffer_t buffer(full - 8);
    EXPECT_EQ(buffer.build(builder), 0u);
    EXPECT_EQ(client.events, std::vector<std::string>{"buffer_too_small 120"});
    EXPECT_TRUE(buffer.guardsIntact());
}

// Every buffer size from nothing to one byte more than the frame: nothing is
// written past the size, and the result is the whole frame or nothing.
TEST(msgBuilder, everyBufferSize)
{
    // Owned through the base class, so msg_builder_t needs a virtual destructor.
    std::vector<std::unique_ptr<msg_builder_t>> builders;
    builders.push_back(std::make_unique<pingBuilder_t>(true));
    builders.push_back(std::make_unique<pingBuilder_t>(false));
    builders.push_back(std::make_unique<textBuilder_t>());
    builders.push_back(std::make_unique<binaryBuilder_t>());
    for (const auto &builder : builders) {
        // A build with ample room gives the length and text to compare with: 13, 8, 32 and 39
        // bytes for the four builders.
        guardedBuffer_t reference(256);
        const unsigned frameLength = reference.build(*builder);
        ASSERT_GT(frameLength, 0u);
        for (unsigned size = 0; size <= frameLength + 1; ++size) {
            guardedBuffer_t buffer(size);
            // The same builder runs again after many failed builds, so an earlier failure must not
            // affect a later one with enough room.
            const unsigned length = buffer.build(*builder);
            EXPECT_TRUE(buffer.guardsIntact()) << reference.text(frameLength) << " size " << size;
            // The change from failure to success must come exactly at the frame's length; the
            // extra size above it shows that spare room does not alter the frame.
            if (size >= frameLength) {
                EXPECT_EQ(length, frameLength) << "size " << size;
                EXPECT_EQ(buffer.text(length), reference.text(frameLength)) << "size " << size;
            } else {
                EXPECT_EQ(length, 0u) << reference.text(frameLength) << " size " << size;
            }
        }
    }
}

} // namespace
