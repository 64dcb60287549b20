/*
 * Compares encoded bytes with hand-written wire forms, reads them back, and then checks that
 * failing calls change nothing. A table of values with both byte orders drives the plain round
 * trips; the later tests build their own buffers to probe overwriting, length limits and truncated
 * input. Two decode forms are exercised side by side: one returns the value and throws
 * std::out_of_range, the other fills an argument and returns false. Both must leave the position
 * where it was when the data runs short.
 */
#include "base/qt/bytearraycodec.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

using zorvcommon_qt::decoder_t;
using zorvcommon_qt::encoder_t;

namespace
{

// Taking unsigned char lets the tables write bytes such as 0xFE, which would not fit a braced list
// of signed char. Appending one at a time also keeps zero bytes, where building from a C string
// would stop.
QByteArray bytes(std::initializer_list<unsigned char> list)
{
    QByteArray array;
    for (unsigned char b : list)
        array.append(static_cast<char>(b));
    return array;
}

// One value with its wire forms; `readsBack` decodes it from a decoder over
// those bytes with both decode forms.
struct WireCase {
    std::string name;
    // Returns the byte count the encoder reports, which the test compares with the length of the
    // expected form.
    std::function<unsigned(encoder_t &, bool littleEndian)> write;
    std::function<bool(const QByteArray &, bool littleEndian)> readsBack;
    QByteArray bigEndian;
    QByteArray littleEndian;
};

template <typename T> WireCase wire(std::string name, T value, QByteArray bigEndian, QByteArray littleEndian)
{
    // The value is captured by copy, because the case is stored in the table and used long after
    // this call has returned.
    return {std::move(name),
            [value](encoder_t &e, bool le) { return le ? e.encodeLE(value) : e.encode(value); },
            [value](const QByteArray &data, bool le) {
                // Each form gets its own decoder, since a read moves the position and the second
                // one would otherwise start at the end.
                decoder_t throwing(data);
                const T thrown = le ? throwing.decodeLE<T>() : throwing.decode<T>();
                decoder_t quiet(data);
                T out{};
                const bool ok = le ? quiet.decodeLE(out) : quiet.decode(out);
                // Exact comparison works for the floating-point cases too, because -2 and 1 have
                // exact binary forms. Nothing may remain, so a read that takes too few bytes fails
                // even when the value is right.
                return ok && out == value && thrown == value && quiet.bytesRemaining() == 0 &&
                       throwing.bytesRemaining() == 0;
            },
            std::move(bigEndian), std::move(littleEndian)};
}

const std::vector<WireCase> &wireCases()
{
    // Strings carry a two-byte length and byte arrays a four-byte one, so "abc" takes 5 bytes and
    // a two-byte array takes 6. The byte order turns the length round but leaves the content bytes
    // in place.
    static const std::vector<WireCase> cases = {
        wire<unsigned short>("ushort 0x1234", 0x1234, bytes({0x12, 0x34}), bytes({0x34, 0x12})),
        wire<short>("short -2", -2, bytes({0xFF, 0xFE}), bytes({0xFE, 0xFF})),
        wire<signed char>("schar -128", -128, bytes({0x80}), bytes({0x80})),
        wire<int>("int", 0x01020304, bytes({1, 2, 3, 4}), bytes({4, 3, 2, 1})),
        wire<unsigned>("uint max", 0xFFFFFFFFu, bytes({0xFF, 0xFF, 0xFF, 0xFF}),
                       bytes({0xFF, 0xFF, 0xFF, 0xFF})),
        wire<qint64>("int64", -0x0102030405060708LL, bytes({0xFE, 0xFD, 0xFC, 0xFB, 0xFA, 0xF9, 0xF8, 0xF8}),
                     bytes({0xF8, 0xF8, 0xF9, 0xFA, 0xFB, 0xFC, 0xFD, 0xFE})),
        wire<float>("float -2", -2.0f, bytes({0xC0, 0, 0, 0}), bytes({0, 0, 0, 0xC0})),
        wire<double>("double 1", 1.0, bytes({0x3F, 0xF0, 0, 0, 0, 0, 0, 0}),
                     bytes({0, 0, 0, 0, 0, 0, 0xF0, 0x3F})),
        wire<std::string>("string abc", std::string("abc"), bytes({0, 3, 'a', 'b', 'c'}),
                          bytes({3, 0, 'a', 'b', 'c'})),
        wire<std::string>("empty string", std::string(), bytes({0, 0}), bytes({0, 0})),
        wire<QByteArray>("byte array", QByteArray("\x01\x00", 2), bytes({0, 0, 0, 2, 1, 0}),
                         bytes({2, 0, 0, 0, 1, 0})),
        wire<QByteArray>("empty byte array", QByteArray(), bytes({0, 0, 0, 0}), bytes({0, 0, 0, 0})),
    };
    return cases;
}

} // namespace

TEST(ByteArrayCodec, WireFormsInBothByteOrders)
{
    for (const WireCase &c : wireCases()) {
        for (const bool le : {false, true}) {
            const QByteArray &expected = le ? c.littleEndian : c.bigEndian;
            // A fresh encoder for every case and byte order, so the whole buffer is the wire form
            // under test.
            encoder_t encoder;
            EXPECT_EQ(c.write(encoder, le), static_cast<unsigned>(expected.size()))
                << c.name << (le ? " LE" : "");
            EXPECT_EQ(encoder.buffer(), expected) << c.name << (le ? " LE" : "");
            EXPECT_TRUE(c.readsBack(expected, le)) << c.name << (le ? " LE" : "");
        }
    }
}

// Writes a four-byte number over parts of a six-byte buffer. A position that fits replaces exactly
// four bytes, and one that does not throws and leaves the buffer as it was.
TEST(ByteArrayCodec, ReencodeStaysInsideTheArray)
{
    encoder_t encoder;
    encoder.encode<unsigned>(0);
    encoder.encode<unsigned short>(0);
    const QByteArray before = encoder.buffer();
    ASSERT_EQ(encoder.size(), 6u);

    // With 6 bytes held, position 2 is the last that fits four more; 3 would run one byte over,
    // and 6 starts at the end. UINT_MAX - 2 guards the range check against overflow: adding 4 in
    // unsigned arithmetic wraps to 1, which would look like a valid end.
    const struct {
        unsigned pos;
        bool fits;
    } cases[] = {{6 - 3, false}, {6 - 4, true}, {0, true}, {6, false}, {UINT_MAX - 2, false}};
    for (const auto &c : cases) {
        // Every case starts from a new copy, so an earlier overwrite cannot hide a later mistake.
        encoder_t copy(encoder);
        if (c.fits) {
            EXPECT_EQ(copy.reencode<unsigned>(0xA1B2C3D4u, c.pos), 4u) << c.pos;
            QByteArray expected = before;
            expected.replace(c.pos, 4, bytes({0xA1, 0xB2, 0xC3, 0xD4}));
            EXPECT_EQ(copy.buffer(), expected) << c.pos;
        } else {
            // Caught by hand instead of with EXPECT_THROW, so that the message can be compared as
            // well.
            try {
                copy.reencode<unsigned>(0xA1B2C3D4u, c.pos);
                ADD_FAILURE() << "no exception at " << c.pos;
            } catch (const std::out_of_range &e) {
                EXPECT_STREQ(e.what(), "Encode offset past available size");
            }
            EXPECT_EQ(copy.buffer(), before) << c.pos;
        }
        EXPECT_EQ(encoder.buffer(), before) << "copies share until written";
    }
}

// A failed reencode of a string or byte array leaves the length field alone
// as well, so the record's lengths keep matching its bytes.
TEST(ByteArrayCodec, FailedReencodeOfLengthPrefixedValuesChangesNothing)
{
    encoder_t encoder;
    encoder.encode(std::string("abcd"));
    const QByteArray before = encoder.buffer(); // 00 04 61 62 63 64

    // Each of these has room for its length field but not for its content: "abcde" needs 2 + 5 = 7
    // of 6 bytes, "xyz" needs 5 where 4 are left after offset 2, and the byte array needs 4 + 3 =
    // 7. Writing the length before checking the total would therefore show up in the comparison
    // below.
    EXPECT_THROW(encoder.reencode(std::string("abcde"), 0), std::out_of_range);
    EXPECT_THROW(encoder.reencodeLE(std::string("xyz"), 2), std::out_of_range);
    EXPECT_THROW(encoder.reencode(QByteArray("abc"), 0), std::out_of_range);
    EXPECT_EQ(encoder.buffer(), before);

    // 2 + 2 bytes from offset 2 end exactly at the buffer's end. The leading 00 04 belongs to the
    // old record and stays.
    EXPECT_EQ(encoder.reencode(std::string("zz"), 2), 4u);
    EXPECT_EQ(encoder.buffer(), bytes({0, 4, 0, 2, 'z', 'z'}));
    // Offset 5 is the last byte: one byte fits there, two do not.
    EXPECT_EQ(encoder.reencodeBlock("Q", 1, 5), 1u);
    EXPECT_THROW(encoder.reencodeBlock("QQ", 2, 5), std::out_of_range);
    EXPECT_EQ(encoder.buffer(), bytes({0, 4, 0, 2, 'z', 'Q'}));
}

TEST(ByteArrayCodec, StringLengthLimit)
{
    encoder_t encoder;
    encoder.encode<unsigned char>(7);
    // 65535 is the largest length two bytes can hold; with the length field the call writes 65537
    // bytes.
    EXPECT_EQ(encoder.encode(std::string(65535, 'a')), 65537u);
    // Taken after the string that fits, so the two failing calls must append nothing, not even a
    // length.
    const unsigned size = encoder.size();
    EXPECT_THROW(encoder.encode(std::string(65536, 'a')), std::out_of_range);
    EXPECT_THROW(encoder.encodeLE(std::string(70000, 'a')), std::out_of_range);
    EXPECT_EQ(encoder.size(), size);

    decoder_t decoder(encoder.buffer());
    EXPECT_EQ(decoder.decode<unsigned char>(), 7);
    // The length field is FF FF here, so this also shows that it is read as an unsigned number.
    EXPECT_EQ(decoder.decode<std::string>().size(), 65535u);
}

TEST(ByteArrayCodec, BlocksAndClear)
{
    // The constructor's number does not count as content: the size still starts at 0.
    encoder_t encoder(64);
    EXPECT_EQ(encoder.size(), 0u);
    EXPECT_EQ(encoder.encodeBlock("xyz", 3), 3u);
    // A null source writes nothing and reports 0 even with a length of 3, and the "xyz" before it
    // stays.
    EXPECT_EQ(encoder.encodeBlock(nullptr, 3), 0u);
    EXPECT_EQ(encoder.buffer(), QByteArray("xyz"));
    encoder.clear();
    EXPECT_EQ(encoder.size(), 0u);
}

TEST(ByteArrayCodec, ShortInputs)
{
    // The first input announces five characters but holds two, the second ends inside the length
    // field, and the third has no bytes.
    const struct {
        const char *name;
        QByteArray data;
    } cases[] = {
        {"length only", bytes({0x00, 0x05, 'a', 'b'})},
        {"one byte", bytes({0x00})},
        {"empty", QByteArray()},
    };
    for (const auto &c : cases) {
        decoder_t decoder(c.data);
        std::string out = "unchanged";
        EXPECT_FALSE(decoder.decode(out)) << c.name;
        EXPECT_EQ(out, "unchanged") << c.name;
        // For "length only" the two length bytes were readable, yet they count as unread again
        // after the failure.
        EXPECT_EQ(decoder.bytesRemaining(), static_cast<unsigned>(c.data.size())) << c.name;
        try {
            decoder.decode<std::string>();
            ADD_FAILURE() << c.name;
        } catch (const std::out_of_range &e) {
            EXPECT_STREQ(e.what(), "Decode past end of buffer") << c.name;
        }
        EXPECT_EQ(decoder.bytesRemaining(), static_cast<unsigned>(c.data.size())) << c.name;
    }

    decoder_t decoder(bytes({0x00, 0x03, 'a', 'b', 'c'}));
    EXPECT_EQ(decoder.decode<std::string>(), "abc");
    EXPECT_EQ(decoder.bytesRemaining(), 0u);
    EXPECT_THROW(decoder.decode<unsigned char>(), std::out_of_range);
    // Giving the used-up decoder new input starts it again at the first byte.
    decoder.init(bytes({0x12}));
    EXPECT_EQ(decoder.bytesRemaining(), 1u);
    unsigned short number = 9;
    EXPECT_FALSE(decoder.decode(number));
    EXPECT_EQ(number, 9u);
}

// Every truncation of a record: whatever was all there reads back, the
// rest gives false or the exception, and the position never moves on a
// failure.
TEST(ByteArrayCodec, EveryTruncationOfARecord)
{
    encoder_t encoder;
    encoder.encode(std::string("hi"));
    encoder.encodeLE<double>(0.5);
    encoder.encode(QByteArray("xyz"));
    const QByteArray record = encoder.buffer();
    // 2 + 2 bytes for "hi", 8 for the double and 4 + 3 for "xyz": the fields end at offsets 4, 12
    // and 19.
    ASSERT_EQ(record.size(), 4 + 8 + 7);

    for (qsizetype length = 0; length <= record.size(); ++length) {
        SCOPED_TRACE(length);
        // A detached copy of exactly `length` bytes, for the sanitizers.
        const QByteArray prefix(record.constData(), length);
        decoder_t quiet(prefix);
        decoder_t throwing(prefix);

        std::string text;
        const bool textThere = length >= 4;
        EXPECT_EQ(quiet.decode(text), textThere);
        if (textThere) {
            EXPECT_EQ(text, "hi");
            EXPECT_EQ(throwing.decode<std::string>(), "hi");
        } else {
            EXPECT_THROW(throwing.decode<std::string>(), std::out_of_range);
            EXPECT_EQ(quiet.bytesRemaining(), static_cast<unsigned>(length));
            EXPECT_EQ(throwing.bytesRemaining(), static_cast<unsigned>(length));
            // The position still stands at the string, so reading on would take its bytes for the
            // double.
            continue;
        }

        double value = -1;
        const bool valueThere = length >= 12;
        EXPECT_EQ(quiet.decodeLE(value), valueThere);
        EXPECT_EQ(value, valueThere ? 0.5 : -1);
        if (!valueThere) {
            EXPECT_THROW(throwing.decodeLE<double>(), std::out_of_range);
            EXPECT_EQ(quiet.bytesRemaining(), static_cast<unsigned>(length - 4));
            continue;
        }
        EXPECT_EQ(throwing.decodeLE<double>(), 0.5);

        QByteArray array("old");
        const bool arrayThere = length == record.size();
        EXPECT_EQ(quiet.decode(array), arrayThere);
        EXPECT_EQ(array, arrayThere ? QByteArray("xyz") : QByteArray("old"));
        if (arrayThere) {
            EXPECT_EQ(throwing.decode<QByteArray>(), QByteArray("xyz"));
        } else {
            EXPECT_THROW(throwing.decode<QByteArray>(), std::out_of_range);
        }
        // The first two fields used 12 bytes, and the last 7 count only if the array was complete.
        // Length 15 leaves 3, the full 19 leaves 0.
        EXPECT_EQ(quiet.bytesRemaining(), static_cast<unsigned>(length - 12 - (arrayThere ? 7 : 0)));
        EXPECT_EQ(throwing.bytesRemaining(), quiet.bytesRemaining());
    }
}
