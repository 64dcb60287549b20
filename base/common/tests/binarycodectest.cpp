/*
 * Checks the binary encoder and decoder against byte sequences written out by hand. A table of
 * values with their big-endian and little-endian forms drives the first test; the others cover
 * writes at offsets, the 32-bit and 16-bit limits, copies and truncated input. The encoder's bytes
 * are compared as vectors, and a decoder gets a pointer and a length to read from. In both classes
 * the result of a call is a number of bytes, which the tests check along with the content.
 */
#include "base/common/binarycodec.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

using zorvcommon::decoder_t;
using zorvcommon::encoder_t;

namespace
{

using bytes_t = std::vector<unsigned char>;

// data() is null for an encoder that has become invalid; that case gives an empty vector instead
// of arithmetic on a null pointer.
bytes_t bytesOf(const encoder_t &encoder)
{
    return encoder.data() ? bytes_t(encoder.data(), encoder.data() + encoder.size()) : bytes_t();
}

// One value with its big-endian and little-endian wire forms; `roundTrip`
// reads the value back from the bytes and compares.
struct WireCase {
    std::string name;
    std::function<unsigned(encoder_t &, bool littleEndian)> write;
    std::function<bool(const decoder_t &, bool littleEndian)> readsBack;
    bytes_t bigEndian;
    bytes_t littleEndian;
};

// The callers name T explicitly because it sets the width on the wire: 0x1234 takes two bytes as
// unsigned short but four as int. The lambdas hold their own copy of the value, as they run long
// after this call has returned.
template <typename T> WireCase wire(std::string name, T value, bytes_t bigEndian, bytes_t littleEndian)
{
    return {std::move(name),
            [value](encoder_t &e, bool le) { return le ? e.encodeLE(value) : e.encode(value); },
            [value](const decoder_t &d, bool le) {
                T out{};
                const unsigned taken = le ? d.decodeLE(0, out) : d.decode(0, out);
                // Both conditions count: the value must match and the read must have used up the
                // whole wire form, the length prefix of a string included.
                return taken == d.size() && out == value;
            },
            std::move(bigEndian), std::move(littleEndian)};
}

// Built on the first call and kept, so the returned reference stays good. For strings only the two
// length bytes change with the byte order: "abc" starts with 0, 3 or 3, 0, and the characters
// follow unchanged.
const std::vector<WireCase> &wireCases()
{
    static const std::vector<WireCase> cases = {
        wire<unsigned short>("ushort 0x1234", 0x1234, {0x12, 0x34}, {0x34, 0x12}),
        wire<short>("short -2", -2, {0xFF, 0xFE}, {0xFE, 0xFF}),
        wire<signed char>("schar -1", -1, {0xFF}, {0xFF}),
        wire<unsigned char>("uchar 0xA5", 0xA5, {0xA5}, {0xA5}),
        wire<int>("int -2", -2, {0xFF, 0xFF, 0xFF, 0xFE}, {0xFE, 0xFF, 0xFF, 0xFF}),
        wire<unsigned>("uint", 0x01020304u, {1, 2, 3, 4}, {4, 3, 2, 1}),
        wire<unsigned long long>("uint64", 0x0102030405060708ull, {1, 2, 3, 4, 5, 6, 7, 8},
                                 {8, 7, 6, 5, 4, 3, 2, 1}),
        wire<long long>("int64 -1", -1, bytes_t(8, 0xFF), bytes_t(8, 0xFF)),
        wire<float>("float 1", 1.0f, {0x3F, 0x80, 0, 0}, {0, 0, 0x80, 0x3F}),
        wire<double>("double 1", 1.0, {0x3F, 0xF0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0xF0, 0x3F}),
        wire<double>("double -2.5", -2.5, {0xC0, 0x04, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0x04, 0xC0}),
        wire<std::string>("string abc", std::string("abc"), {0, 3, 'a', 'b', 'c'}, {3, 0, 'a', 'b', 'c'}),
        wire<std::string>("empty string", std::string(), {0, 0}, {0, 0}),
    };
    return cases;
}

} // namespace

TEST(BinaryCodec, WireFormsInBothByteOrders)
{
    for (const WireCase &c : wireCases()) {
        for (const bool le : {false, true}) {
            const bytes_t &expected = le ? c.littleEndian : c.bigEndian;
            encoder_t encoder;
            EXPECT_EQ(c.write(encoder, le), expected.size()) << c.name << (le ? " LE" : " BE");
            EXPECT_EQ(bytesOf(encoder), expected) << c.name << (le ? " LE" : " BE");
            // Reads the bytes of the table, not those just encoded, so that the same mistake in
            // encoder and decoder cannot cancel out.
            const decoder_t decoder(expected.data(), static_cast<unsigned>(expected.size()));
            EXPECT_TRUE(c.readsBack(decoder, le)) << c.name << (le ? " LE" : " BE");
        }
    }
}

TEST(BinaryCodec, WriteBeyondTheSizeGrowsAndZeroFillsTheGap)
{
    encoder_t encoder;
    // The first argument is an offset: the value lands in bytes 4 and 5 of an empty buffer, and
    // bytes 0 to 3 are filled with zeros.
    EXPECT_EQ(encoder.encode<unsigned short>(4, 0x0102), 2u);
    EXPECT_EQ(bytesOf(encoder), (bytes_t{0, 0, 0, 0, 0x01, 0x02}));

    // Below the size: overwrites, the size stays.
    EXPECT_EQ(encoder.encode<unsigned char>(1, 0xAA), 1u);
    EXPECT_EQ(encoder.encodeLE<unsigned short>(4, 0x0102), 2u);
    EXPECT_EQ(bytesOf(encoder), (bytes_t{0, 0xAA, 0, 0, 0x02, 0x01}));

    const char block[] = {'x', 'y'};
    // Without an offset the block goes to the end, so the size grows from 6 to 8. The next two
    // calls, one with a null pointer and one with length 0, must change nothing and leave the
    // encoder valid.
    encoder.encodeBlock(block, 2);
    encoder.encodeBlock(0, nullptr, 5);
    encoder.encodeBlock(0, block, 0);
    EXPECT_EQ(bytesOf(encoder), (bytes_t{0, 0xAA, 0, 0, 0x02, 0x01, 'x', 'y'}));
}

TEST(BinaryCodec, AnEndBeyond32BitsInvalidatesWithoutWriting)
{
    encoder_t encoder;
    encoder.encode<unsigned>(7u);
    // 0xFFFFFFFE + 4 would wrap to 2, which the buffer already holds.
    EXPECT_EQ(encoder.encode<unsigned>(0xFFFFFFFEu, 0xDEADBEEFu), 4u);
    EXPECT_FALSE(encoder.isValid());
    EXPECT_EQ(encoder.data(), nullptr);
    EXPECT_EQ(encoder.size(), 0u);

    // Invalid: later writes do nothing but still report their width.
    EXPECT_EQ(encoder.encode(std::string("abc")), 5u);
    EXPECT_FALSE(encoder.reserve(64));

    // A copy takes over the invalid state, so a failed record cannot pass for a good one by being
    // copied.
    const encoder_t copy(encoder);
    EXPECT_FALSE(copy.isValid());

    encoder.clear();
    ASSERT_TRUE(encoder.isValid());
    EXPECT_EQ(encoder.size(), 0u);
    encoder.encode<unsigned char>(2, 9);
    EXPECT_EQ(bytesOf(encoder), (bytes_t{0, 0, 9})); // the old bytes were cleared

    encoder_t block;
    const char one = 1;
    // An end of 4294967295 + 1 would wrap to 0 in 32 bits, so even a single byte must be refused
    // here.
    block.encodeBlock(UINT_MAX, &one, 1);
    EXPECT_FALSE(block.isValid());
}

TEST(BinaryCodec, StringLengthLimit)
{
    encoder_t encoder;
    // The longest text whose length fits the 16-bit prefix: 2 + 65535 = 65537 bytes, with both
    // prefix bytes 0xFF.
    const std::string longest(65535, 'a');
    EXPECT_EQ(encoder.encode(longest), 65537u);
    ASSERT_TRUE(encoder.isValid());
    EXPECT_EQ(encoder.data()[0], 0xFF);
    EXPECT_EQ(encoder.data()[1], 0xFF);

    encoder_t tooLong;
    tooLong.encode<unsigned char>(1);
    // A length of 65536 cut to 16 bits would be written as 0. The call still reports 2 + 65536
    // bytes, so the failure shows in isValid() and not in the result.
    EXPECT_EQ(tooLong.encodeLE(std::string(65536, 'a')), 65538u);
    EXPECT_FALSE(tooLong.isValid());
    tooLong.clear();
    EXPECT_EQ(tooLong.size(), 0u);
}

TEST(BinaryCodec, CopiesOwnTheirBytes)
{
    // The constructor's 16 does not count as content: the size starts at 0 and the first write
    // goes to offset 0.
    encoder_t original(16);
    EXPECT_EQ(original.size(), 0u);
    original.encode<unsigned short>(0x0102);
    encoder_t copy(original);
    // Overwrites the first byte of the copy; with a shared buffer the original would then read FF
    // 02 instead of 01 02.
    copy.encode<unsigned char>(0, 0xFF);
    EXPECT_EQ(bytesOf(original), (bytes_t{1, 2}));
    EXPECT_EQ(bytesOf(copy), (bytes_t{0xFF, 2}));
    original = copy;
    EXPECT_EQ(bytesOf(original), (bytes_t{0xFF, 2}));
    // Self-assignment through a reference: an operator= that released its bytes before copying
    // them would lose the content.
    const encoder_t &same = original;
    original = same;
    EXPECT_EQ(bytesOf(original), (bytes_t{0xFF, 2}));
}

TEST(BinaryCodec, DecoderReadsStringsAtOffsets)
{
    const unsigned char bytes[] = {0x00, 0x03, 'a', 'b', 'c'};
    const decoder_t decoder(bytes, sizeof bytes);
    EXPECT_EQ(decoder.size<std::string>(0), 5u);
    // The prefix 00 03 read as little-endian is 0x0300 = 768, so the stated size is 770 although
    // only 5 bytes exist. The size is what the prefix says, not what is there.
    EXPECT_EQ(decoder.sizeLE<std::string>(0), 0x0300u + 2);
    EXPECT_EQ(decoder.decode<std::string>(0), "abc");
    std::string out;
    EXPECT_EQ(decoder.decode(0, out), 5u);
    EXPECT_EQ(out, "abc");
    unsigned short length = 0;
    // The bytes carry no type: the same two that led the string now read as the number 3.
    EXPECT_EQ(decoder.decode(0, length), 2u);
    EXPECT_EQ(length, 3u);
    unsigned long long wide = 0;
    EXPECT_EQ(decoder.decode(0, wide), 0u); // needs 8 bytes, there are 5
}

// Every truncation of a record reads nothing that is not all there, and
// never touches a byte outside the given range (checked under the
// sanitizers: each prefix lives in a buffer of exactly its size).
TEST(BinaryCodec, TruncatedRecordsReadNothing)
{
    encoder_t encoder;
    encoder.encode(std::string("hello"));
    encoder.encode<unsigned short>(0xBEEF);
    encoder.encode<double>(2.5);
    encoder.encodeLE(std::string("xy"));
    const bytes_t record = bytesOf(encoder);
    // The string takes 2 + 5 bytes from 0, the short 2 from 7, the double 8 from 9 and the last
    // string 2 + 2 from 17, which makes 21 in all. Each limit below is the end of one of these
    // fields.
    const unsigned shortAt = 7, doubleAt = 9, secondStringAt = 17;

    for (unsigned length = 0; length <= record.size(); ++length) {
        const std::vector<unsigned char> prefix(record.begin(), record.begin() + length);
        // The empty prefix is handed over as a null pointer with length 0, which the decoder has
        // to accept.
        const decoder_t decoder(length ? prefix.data() : nullptr, length);
        SCOPED_TRACE(length);

        std::string text = "unchanged";
        const unsigned taken = decoder.decode(0, text);
        EXPECT_EQ(taken, length >= 7 ? 7u : 0u);
        EXPECT_EQ(text, length >= 7 ? "hello" : "unchanged");
        EXPECT_EQ(decoder.decode<std::string>(0), length >= 7 ? "hello" : "");
        // Needs only the two length bytes: from length 2 on it states 7, while decode still
        // returns 0 until all 7 bytes are there.
        EXPECT_EQ(decoder.size<std::string>(0), length >= 2 ? 7u : 0u);

        // The start values 1 and -1 differ from the encoded ones, so a failed read is seen to
        // leave its output alone.
        unsigned short number = 1;
        EXPECT_EQ(decoder.decode(shortAt, number), length >= 9 ? 2u : 0u);
        EXPECT_EQ(number, length >= 9 ? 0xBEEF : 1);

        double value = -1;
        EXPECT_EQ(decoder.decode(doubleAt, value), length >= 17 ? 8u : 0u);
        EXPECT_EQ(value, length >= 17 ? 2.5 : -1);

        EXPECT_EQ(decoder.decodeLE<std::string>(secondStringAt), length >= 21 ? "xy" : "");
        EXPECT_EQ(decoder.sizeLE<std::string>(secondStringAt), length >= 19 ? 4u : 0u);
    }

    // Offsets near the top of the range must not wrap into the bytes.
    const decoder_t decoder(record.data(), static_cast<unsigned>(record.size()));
    unsigned value = 5;
    // 4294967294 + 4 would wrap to 2, which lies within the 21 bytes; a check of the wrapped end
    // would let the read through.
    EXPECT_EQ(decoder.decode(UINT_MAX - 1, value), 0u);
    EXPECT_EQ(value, 5u);
    // Likewise the end of the length prefix, 4294967295 + 2, would wrap to 1.
    EXPECT_EQ(decoder.size<std::string>(UINT_MAX), 0u);
}
