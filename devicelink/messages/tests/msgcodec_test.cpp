/*
 * Checks the frame layout and the error rules of the message encoder and decoder byte by byte. A
 * frame is STX 02, a two-byte length L, then L bytes of type, port, category and contents, then a
 * two-byte checksum and ETX 03, with numbers sent low byte first. A test either encodes a message
 * and compares the bytes, or sets a decoder on a frame with initOn and extracts a message from it
 * with >>. The decoder keeps its position and error flags between calls, so what one read leaves
 * behind shapes the next until initOn takes up a new frame.
 */
#include "devicelink/messages/msgdecoder.h"
#include "devicelink/messages/msgencoder.h"
#include "devicelink/testsupport/msgframes.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace quelt_common_qt;
using namespace quelt_msg_test;

namespace
{

// The big value needs nine bits, more than the single byte an enum gets on the wire, so the round
// trip shows what is left of it.
enum testEnum_t { testEnumA = 3, testEnumBig = 0x1FF };

// A message carrying one value of every wire type.
struct allTypesMsg_t : msg_t {
    bool flag = false;
    signed char sc = 0;
    unsigned char uc = 0;
    short s = 0;
    unsigned short us = 0;
    int i = 0;
    unsigned int ui = 0;
    unsigned long long ull = 0;
    float f = 0;
    double d = 0;
    testEnum_t e = testEnumA;
    std::string text;

    allTypesMsg_t() : msg_t(CategoryData, 0x0203) {}
    // The order must match decodeContents: the contents carry no tags, so a value is found only by
    // the sizes of those before it.
    void encodeContents(msgEncoder_t &enc) const override
    {
        enc << flag << sc << uc << s << us << i << ui << ull << f << d << e << text;
    }
    void decodeContents(msgDecoder_t &dec) override
    {
        dec >> flag >> sc >> uc >> s >> us >> i >> ui >> ull >> f >> d >> e >> text;
    }
};

// A message whose contents are one 4-byte integer.
struct intMsg_t : msg_t {
    // Starts at -1 so that a test can tell a value left alone by a failed read from one that was
    // decoded, even from a decoded zero.
    int value = -1;
    // Feedback is category 02 and type 7 is sent as 0700, so a handmade header that fits this
    // message reads 0700FF02, with FF as the port.
    intMsg_t() : msg_t(CategoryFeedback, 7) {}
    void encodeContents(msgEncoder_t &enc) const override { enc << value; }
    void decodeContents(msgDecoder_t &dec) override { dec >> value; }
};

} // namespace

// 0x29B1 is the published check value of this CRC for the digits 1 to 9. An empty range gives the
// start value 0xFFFF, and with length 0 a null pointer is accepted.
TEST(MsgCodec, ChecksumIsCcittFalse)
{
    const QByteArray check("123456789");
    EXPECT_EQ(msg_t::calcChecksum(reinterpret_cast<const unsigned char *>(check.constData()), 9), 0x29B1);
    EXPECT_EQ(msg_t::calcChecksum(nullptr, 0), 0xFFFF);
}

TEST(MsgCodec, MessageWithoutContents)
{
    msg_t command(msg_t::CategoryCommand, 1);
    // L is 0400 because it counts the four header bytes and any contents, but not the envelope. FF
    // is the port of a message on which none was set.
    EXPECT_EQ(encodeFrame(command), hex("020400"
                                        "0100FF01"
                                        "AAE1"
                                        "03"));

    msg_t feedback(msg_t::CategoryFeedback, 0x0102);
    const QByteArray frame = encodeFrame(feedback);
    ASSERT_EQ(frame.size(), 10);
    EXPECT_EQ(frame.mid(3, 4), hex("0201FF02"));
    // The checksum covers the L bytes from offset 3, so STX and L itself are left out. It is sent
    // low byte first.
    const unsigned short crc =
        msg_t::calcChecksum(reinterpret_cast<const unsigned char *>(frame.constData()) + 3, 4);
    EXPECT_EQ(frame.mid(7, 2), QByteArray(1, char(crc & 0xFF)) + char(crc >> 8));
}

TEST(MsgCodec, OnlyLowBitsOfTypeAndPortTravel)
{
    msg_t msg(msg_t::CategoryDevice, 0x12345);
    msg.setPortId(0x1FE);
    // The type keeps 16 bits, so 0x12345 becomes 0x2345 and is sent as 4523. The port keeps 8, so
    // 0x1FE becomes FE.
    EXPECT_EQ(encodeFrame(msg).mid(3, 4), hex("4523FE04"));
}

TEST(MsgCodec, EveryWireTypeRoundTrips)
{
    allTypesMsg_t out;
    out.setPortId(9);
    // Negative values and values beyond the signed range of the same width make a lost sign or a
    // wrong width show up, and the distinct bytes of ull do so for a wrong byte order.
    out.flag = true;
    out.sc = -5;
    out.uc = 250;
    out.s = -30000;
    out.us = 65000;
    out.i = -2000000000;
    out.ui = 4000000000u;
    out.ull = 0x0123456789ABCDEFull;
    out.f = 1.5f;
    out.d = -2.25e-300;
    out.e = testEnumBig;
    out.text = "hello";
    const QByteArray frame = encodeFrame(out);
    // 1+1+1+2+2+4+4+8+4+8+1 scalars and 1+5 for the text.
    EXPECT_EQ(frame.size(), int(msg_t::ENVELOPE_SIZE + 4 + 36 + 6));
    // The contents start at offset 7: true is 01, -5 is FB in two's complement and 250 is FA.
    EXPECT_EQ(frame.mid(7, 3), hex("01FBFA"));

    msgDecoder_t dec;
    ASSERT_EQ(initOn(dec, frame), unsigned(frame.size()));
    ASSERT_TRUE(dec.envelopeValid());
    EXPECT_EQ(dec.category(), msg_t::CategoryData);
    EXPECT_EQ(dec.type(), 0x0203u);
    EXPECT_EQ(dec.portId(), 9u);
    // STX, the two bytes of L and the four header bytes are already behind the decoder, so the
    // next read takes the first contents byte.
    EXPECT_EQ(dec.offset(), 7u);

    allTypesMsg_t in;
    dec >> in;
    EXPECT_FALSE(dec.error());
    // No port was set on this message, so the 9 comes from the frame header.
    EXPECT_EQ(in.portId(), 9u);
    EXPECT_TRUE(in.flag);
    EXPECT_EQ(in.sc, -5);
    EXPECT_EQ(in.uc, 250);
    EXPECT_EQ(in.s, -30000);
    EXPECT_EQ(in.us, 65000);
    EXPECT_EQ(in.i, -2000000000);
    EXPECT_EQ(in.ui, 4000000000u);
    EXPECT_EQ(in.ull, 0x0123456789ABCDEFull);
    EXPECT_EQ(in.f, 1.5f);
    EXPECT_EQ(in.d, -2.25e-300);
    EXPECT_EQ(int(in.e), 0xFF); // the low 8 bits, zero-extended
    EXPECT_EQ(in.text, "hello");
}

TEST(MsgCodec, AnyNonZeroByteIsTrue)
{
    struct boolMsg_t : msg_t {
        bool value = false;
        boolMsg_t() : msg_t(1, 1) {}
        void decodeContents(msgDecoder_t &dec) override { dec >> value; }
    } msg;
    msgDecoder_t dec;
    // 7F is neither 0 nor 1, so a decoder that accepted only 01 as true would fail here. One
    // contents byte makes the frame 11 bytes long.
    const QByteArray frame = frameOf(hex("0100FF01"), hex("7F"));
    ASSERT_EQ(initOn(dec, frame), 11u);
    dec >> msg;
    EXPECT_TRUE(msg.value);
    EXPECT_FALSE(dec.error());
}

// The result of initOn is the number of bytes the caller can drop. Without a valid envelope, 0
// means wait for more input and a larger number means skip that many and try again; with one, it
// is the size of the frame.
TEST(MsgCodec, InitSkipsAndWaits)
{
    const QByteArray frame = encodeFrame(msg_t(1, 1));
    QByteArray badCrc = frame;
    // In a frame without contents, byte 7 is the low checksum byte and byte 9 is ETX.
    badCrc[7] = char(badCrc[7] ^ 0x01);
    QByteArray badEtx = frame;
    badEtx[9] = 0x04;
    // A rejected frame is skipped up to the next STX. Adding 0902 to the 10 bytes with a wrong CRC
    // puts that STX at offset 11, hence 11; without it all 10 bytes go. An L of 3 cannot hold the
    // four header bytes, so those 9 bytes are dropped as a whole.
    const struct {
        const char *name;
        QByteArray bytes;
        unsigned result;
        bool envelopeValid;
    } cases[] = {
        {"empty range", QByteArray(), 0, false},
        {"garbage before a frame", hex("FFEE") + frame, 2, false},
        {"no STX at all", hex("0104FF0506"), 5, false},
        {"frame followed by other bytes", frame + hex("AABB"), 10, true},
        {"first 5 bytes of a frame", frame.left(5), 0, false},
        {"L runs past the range", frame.left(9), 0, false},
        {"wrong CRC, no further STX", badCrc, 10, false},
        {"wrong CRC, STX further on", badCrc + hex("0902"), 11, false},
        {"wrong ETX", badEtx + frame, 10, false},
        {"L of 3 is consumed but not valid", frameOf(hex("0100FF"), QByteArray()), 9, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        msgDecoder_t dec;
        EXPECT_EQ(initOn(dec, c.bytes), c.result);
        EXPECT_EQ(dec.envelopeValid(), c.envelopeValid);
    }
}

TEST(MsgCodec, ShortContentsReportedOnceThenUnusedBytes)
{
    msgDecoder_t dec;
    QSignalSpy errors(&dec, &msgDecoder_t::decodeError);
    const QByteArray frame = frameOf(hex("0700FF02"), hex("1122"));
    ASSERT_EQ(initOn(dec, frame), 12u);

    intMsg_t msg;
    // The int needs four bytes and only two are there. The failed read consumes neither, so the
    // check at the message end finds both unused and adds a second error.
    dec >> msg;
    EXPECT_EQ(msg.value, -1);
    EXPECT_TRUE(dec.error());
    EXPECT_TRUE(dec.readFailed());
    ASSERT_EQ(errors.count(), 2);
    EXPECT_EQ(errors.at(0).at(0).toString(), "at offset 7 need 4 bytes but have only 2");
    EXPECT_EQ(errors.at(1).at(0).toString(), "found 2 unused bytes at message end");

    // A later read of the same frame fails silently.
    int more = 5;
    dec >> more;
    EXPECT_EQ(more, 5);
    EXPECT_EQ(errors.count(), 2);
}

// Unused bytes alone are an error, but no failed read: the message holds
// every value it has.
TEST(MsgCodec, UnusedBytesAloneAreNoFailedRead)
{
    msgDecoder_t dec;
    const QByteArray frame = frameOf(hex("0700FF02"), hex("11223344 5566"));
    ASSERT_EQ(initOn(dec, frame), 16u);
    intMsg_t msg;
    dec >> msg;
    // The int takes four of the six contents bytes, low byte first, and leaves 5566 unused.
    EXPECT_EQ(msg.value, 0x44332211);
    EXPECT_TRUE(dec.error());
    EXPECT_FALSE(dec.readFailed());

    // A refused value counts as a failed read; a new frame starts clean.
    dec.failFrame("bad value");
    EXPECT_FALSE(dec.readFailed()); // the frame already had its error
    ASSERT_EQ(initOn(dec, frame), 16u);
    EXPECT_FALSE(dec.error());
    dec.failFrame("bad value");
    EXPECT_TRUE(dec.readFailed());
}

TEST(MsgCodec, HeaderMismatchesAreReported)
{
    // Each frame differs from intMsg_t in one header field only: category 3 instead of 2, or type
    // 8 instead of 7.
    const struct {
        QByteArray frame;
        const char *text;
    } cases[] = {
        {frameOf(hex("0700FF03"), hex("01000000")), "cat mismatch at message header"},
        {frameOf(hex("0800FF02"), hex("01000000")), "type mismatch at message header"},
    };
    for (const auto &c : cases) {
        msgDecoder_t dec;
        QSignalSpy errors(&dec, &msgDecoder_t::decodeError);
        ASSERT_EQ(initOn(dec, c.frame), 14u);
        intMsg_t msg;
        msg.setPortId(3);
        dec >> msg;
        // A single error means that the four contents bytes, left unread after the mismatch, are
        // not reported as unused as well.
        ASSERT_EQ(errors.count(), 1);
        EXPECT_EQ(errors.at(0).at(0).toString(), c.text);
        EXPECT_EQ(msg.portId(), 3u) << "a mismatched header keeps the message's port";
        // A mismatch shows in the signal and not in error().
        EXPECT_FALSE(dec.error());
    }
}

TEST(MsgCodec, NothingOfAnEarlierFrameIsRead)
{
    msgDecoder_t dec;
    const QByteArray good = frameOf(hex("0700FF02"), hex("2A000000"));
    ASSERT_EQ(initOn(dec, good), 14u);
    ASSERT_EQ(initOn(dec, hex("FF")), 1u); // garbage: no frame held any more

    QSignalSpy errors(&dec, &msgDecoder_t::decodeError);
    intMsg_t msg;
    dec >> msg;
    // The earlier frame held 2A, so a decoder that still read it would give 42 here.
    EXPECT_EQ(msg.value, -1);
    ASSERT_EQ(errors.count(), 1);
    EXPECT_EQ(errors.at(0).at(0).toString(), "invalid state at message header");
}

TEST(MsgCodec, StringLengthLimits)
{
    msgEncoder_t enc;
    // The length travels in one byte, modulo 256. A size of 256 becomes 0, and no characters
    // follow it.
    enc << std::string(256, 'x');
    EXPECT_EQ(enc.frame(), hex("00"));

    msgEncoder_t cut;
    // 300 - 256 = 44, so one length byte and 44 characters are written.
    cut << std::string(300, 'y');
    EXPECT_EQ(cut.size(), 1u + 44u);
    EXPECT_EQ(cut.data()[0], 44);

    msgEncoder_t limited;
    // The limit applies before the length byte is written, so that byte says 4 and matches the
    // characters behind it.
    limited.encodeString("abcdef", 4);
    EXPECT_EQ(limited.frame(), QByteArray("\x04"
                                          "abcd"));

    // Reading keeps the first maxLen bytes and moves past all of them.
    const std::string thirty = "0123456789abcdefghijABCDEFGHIJ";
    const QByteArray frame =
        frameOf(hex("0100FF01"), char(30) + QByteArray::fromStdString(thirty) + hex("05"));
    msgDecoder_t dec;
    ASSERT_EQ(initOn(dec, frame), unsigned(frame.size()));
    std::string s;
    // The length byte says 30 and the caller takes 20, yet the offset moves by 1 + 30 to 38.
    // Stopping after the 20 characters would make the next read return the letter A instead of 5.
    EXPECT_TRUE(dec.decodeString(s, 20));
    EXPECT_EQ(s, thirty.substr(0, 20));
    EXPECT_EQ(dec.offset(), 7u + 31u);
    unsigned char next = 0;
    dec >> next;
    EXPECT_EQ(next, 5);
}

TEST(MsgCodec, CopiedDecoderKeepsFrameState)
{
    msgDecoder_t dec;
    const QByteArray frame = frameOf(hex("0700FF02"), hex("2A000000"));
    ASSERT_EQ(initOn(dec, frame), 14u);
    // The copy holds the same frame but has its own position: after it has read the int, the
    // original still stands at the first contents byte.
    msgDecoder_t copy(dec);
    intMsg_t msg;
    copy >> msg;
    EXPECT_EQ(msg.value, 42);
    EXPECT_EQ(dec.offset(), 7u);
}
