/*
 * Feeds hand-built byte strings to msg_t::decode and checks what comes back. A positive result is
 * either the size of a framed message or a number of bytes to skip, and the message's id tells
 * which; 0 means that more bytes are needed. A table of cases drives one parameterised test, which
 * also compares the error events a recording client collected. Smaller tests cover the CRC, copies
 * of a message and the binary header view. A decoded message points into the caller's bytes, so
 * the strings stay in named variables while the message is read.
 */
#include "decoding/receiver/binmsg.h"
#include "decoding/receiver/msg.h"
#include "decoding/receiver/tests/testutil.h"
#include "decoding/receiver/testsupport/recordingwriter.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using namespace yorra;
using namespace yorra_test;

namespace {

// The frame is 23 + payloadLen bytes long: 7 for the name, 9 for the block's length field and
// header, 7 for the trailer. A payload of 4 bytes gives 27.
std::string binaryOf(unsigned payloadLen, unsigned char fill = 0x55)
{
    return binaryFrame("PVT1B", binaryHeader_t{2200, 345678, 3, 1}, std::string(payloadLen, char(fill)));
}

// A PVT1B frame whose whole size is `frameSize` ("[PVT1B]" and the trailer take 14 bytes).
std::string binaryFrameOfSize(unsigned frameSize)
{
    // The 9 is the block's own fixed part. The subtraction is unsigned, so frameSize must be at
    // least 23; 2048 gives a payload of 2025 bytes and a block of 2034.
    return binaryOf(frameSize - 14 - 9);
}

// The client's events give a CRC in decimal, although the trailer on the wire holds hex digits.
std::string crcText(unsigned value)
{
    return std::to_string(value);
}

// One input for decode and everything it must leave behind. MSG_ID_NONE as the id marks a case
// that frames no message, and its body is then not compared.
struct frameCase_t
{
    const char *what;
    std::string bytes;
    // 0 sets no limit, as the binary cases that pass it are still framed. Another value bounds the
    // whole frame, name and trailer included.
    unsigned maxBinaryLen;
    unsigned result;
    msg_id_t id;
    std::string body;
    std::vector<std::string> events;
};

// gtest prints a parameter through this operator, so a failing case shows its label instead of its
// raw bytes.
std::ostream &operator<<(std::ostream &os, const frameCase_t &c)
{
    return os << c.what;
}

std::vector<frameCase_t> frameCases()
{
    const std::string wrongCrcBinary = [] {
        std::string frame = binaryOf(4);
        // The third byte from the end is the last CRC digit, just before CR LF. Picking between
        // '0' and '1' by the present digit makes sure that it really changes.
        frame[frame.size() - 3] = frame[frame.size() - 3] == '0' ? '1' : '0';
        return frame;
    }();
    // Same header and payload as binaryOf(4), without name and trailer: this is both the expected
    // body and the text the CRC is computed over.
    const std::string block4 = binaryBlock(binaryHeader_t{2200, 345678, 3, 1}, std::string(4, char(0x55)));
    std::uint16_t wrongReceived = 0;
    {
        // The last six bytes are four CRC digits and CR LF. The event reports the received CRC as
        // a number, so the digits are read back in base 16.
        const std::string digits = wrongCrcBinary.substr(wrongCrcBinary.size() - 6, 4);
        wrongReceived = static_cast<std::uint16_t>(std::stoul(digits, nullptr, 16));
    }
    // Holds neither a CR nor a bracket, so cutting it to length decides where a frame ends in
    // relation to the length bound.
    const std::string longText(4096, 'x');

    // A rejected frame is skipped up to the next '[' behind its first byte, or to the end of the
    // buffer if there is none: in "[OK]A\rB[OK]\r\n" the second bracket is at index 7. The text
    // bound of 4096 bytes counts the whole frame, so 4 bytes of name, 4090 of body and 2 of CR LF
    // just fit.
    return {
        {"text frame without body", "[OK]\r\n", 0, 6, MSG_ID_OK, "", {}},
        {"name in lower case", "[ok]\r\n", 0, 6, MSG_ID_OK, "", {}},
        {"blanks before the body and a CRC trailer", "[OK]   " + textFrame("", "A,B").substr(2), 0,
         7 + 3 + 7, MSG_ID_OK, "A,B", {}},
        {"CRC trailer in lower-case digits",
         "[OK]A,B*" + [] {
             char t[5];
             std::snprintf(t, sizeof t, "%04x", crc16("A,B"));
             return std::string(t);
         }() + "\r\n",
         0, 4 + 3 + 7, MSG_ID_OK, "A,B", {}},
        {"three digits after the star are body", "[OK]A*123\r\n", 0, 11, MSG_ID_OK, "A*123", {}},
        {"text frame with a wrong CRC", "[OK]A,B*0000\r\n", 0, 14, MSG_ID_NONE, "",
         {"crc_error OK 0 " + crcText(crc16("A,B"))}},
        {"buffer ends on the CR", "[OK]A\r", 0, 0, MSG_ID_NONE, "", {}},
        {"CR not followed by LF", "[OK]A\rB[OK]\r\n", 0, 7, MSG_ID_NONE, "", {"ascii_missing_lf OK"}},
        {"unknown name", "[NOSUCH]\r\nxx[OK]\r\n", 0, 12, MSG_ID_NONE, "", {}},
        {"empty name", "[]\r\n", 0, 4, MSG_ID_NONE, "", {}},
        {"bytes before the first bracket", "abc[OK]\r\n", 0, 3, MSG_ID_NONE, "", {}},
        {"no bracket at all", "abcdef", 0, 6, MSG_ID_NONE, "", {}},
        {"name of 20 bytes still arriving", "[" + std::string(20, 'A'), 0, 0, MSG_ID_NONE, "", {}},
        {"21 bytes after the bracket without a closing one", "[" + std::string(21, 'A') + "[OK]", 0, 22,
         MSG_ID_NONE, "", {}},
        {"empty buffer", "", 0, 0, MSG_ID_NONE, "", {}},
        {"binary frame", binaryOf(4), 0, 7 + 13 + 7, MSG_ID_PVT1B, block4, {}},
        {"binary frame with an empty payload", binaryOf(0), 0, 7 + 9 + 7, MSG_ID_PVT1B,
         binaryBlock(binaryHeader_t{2200, 345678, 3, 1}, ""), {}},
        {"binary frame with only its length arriving", binaryOf(4).substr(0, 9), 0, 0, MSG_ID_NONE, "", {}},
        {"binary frame with its block still arriving", binaryOf(4).substr(0, 20), 0, 0, MSG_ID_NONE, "", {}},
        {"block length below the header", blockFrame("PVT1B", std::string("\x08\x00", 2) + std::string(6, 'z')),
         0, 22, MSG_ID_NONE, "", {"bin_length_too_short PVT1B 8"}},
        {"frame of exactly the limit", binaryFrameOfSize(2048), 2048, 2048, MSG_ID_PVT1B,
         binaryFrameOfSize(2048).substr(7, 2048 - 14), {}},
        {"frame one byte over the limit", binaryFrameOfSize(2049), 2048, 2049, MSG_ID_NONE, "",
         {"bin_length_too_long PVT1B 2035"}},
        {"binary frame with a wrong CRC", wrongCrcBinary, 0, static_cast<unsigned>(wrongCrcBinary.size()),
         MSG_ID_NONE, "", {"crc_error PVT1B " + crcText(wrongReceived) + " " + crcText(crc16(block4))}},
        {"binary frame without LF", binaryOf(4).substr(0, 26) + "x", 0, 27, MSG_ID_NONE, "",
         {"bin_missing_lf PVT1B"}},
        {"binary frame without CR", binaryOf(4).substr(0, 25) + "x\n", 0, 27, MSG_ID_NONE, "",
         {"bin_missing_cr PVT1B"}},
        {"binary frame without CRC", "[PVT1B]" + block4 + "#0000\r\n", 0, 27, MSG_ID_NONE, "",
         {"bin_missing_crc PVT1B"}},
        {"skip lands on a bracket inside the rejected frame",
         "[PVT1B]" + binaryBlock(binaryHeader_t{}, "ab[cd") + "*0000\r\n", 0, 7 + 9 + 2, MSG_ID_NONE, "",
         {"crc_error PVT1B 0 " + crcText(crc16(binaryBlock(binaryHeader_t{}, "ab[cd")))}},
        {"text frame of exactly the length bound", "[OK]" + longText.substr(0, 4090) + "\r\n", 0, 4096,
         MSG_ID_OK, longText.substr(0, 4090), {}},
        {"text frame one byte over the length bound", "[OK]" + longText.substr(0, 4091) + "\r\n", 0, 4097,
         MSG_ID_NONE, "", {}},
        {"text frame without CR within the bound", "[OK]" + longText + "[OK]\r\n", 0, 4100, MSG_ID_NONE, "",
         {}},
        {"long text frame still arriving", "[OK]" + longText.substr(0, 4000), 0, 0, MSG_ID_NONE, "", {}},
    };
}

class frameDecodeTest : public ::testing::TestWithParam<frameCase_t>
{
};

TEST_P(frameDecodeTest, framesOrSkips)
{
    const frameCase_t &c = GetParam();
    recordingClient_t client;
    msg_t msg;
    const unsigned result = msg.decode(bytesOf(c.bytes), static_cast<unsigned>(c.bytes.size()),
                                       c.maxBinaryLen, &client);
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(msg.msg_id(), c.id);
    // valid() must agree with the id: a skip and a wait for more bytes both leave the message
    // without an id.
    EXPECT_EQ(msg.valid(), c.id != MSG_ID_NONE);
    if (msg.valid()) {
        // This compares pointers, not contents: the message must refer to the caller's buffer.
        EXPECT_EQ(msg.data(), bytesOf(c.bytes));
        EXPECT_EQ(msg.size(), result);
        // The length is passed on its own because a binary body can hold zero bytes.
        EXPECT_EQ(std::string(reinterpret_cast<const char *>(msg.body()), msg.body_len()), c.body);
    }
    EXPECT_EQ(client.events, c.events);

    // Without a client the same bytes give the same result.
    msg_t quiet;
    EXPECT_EQ(quiet.decode(bytesOf(c.bytes), static_cast<unsigned>(c.bytes.size()), c.maxBinaryLen, nullptr),
              c.result);
}

INSTANTIATE_TEST_SUITE_P(frames, frameDecodeTest, ::testing::ValuesIn(frameCases()));

TEST(frameCrc, matchesTheXmodemCheckValue)
{
    const std::string check = "123456789";
    // 0x31C3 is the published XMODEM check value for these nine digits. The CRC starts from 0, so
    // an empty range gives 0.
    EXPECT_EQ(msg_t::crc(bytesOf(check), 9), 0x31C3);
    EXPECT_EQ(msg_t::crc(bytesOf(check), 0), 0);
    // The recording writer computes it bit by bit; both must agree on every byte value.
    std::string all;
    for (int i = 0; i < 256; ++i)
        all.push_back(static_cast<char>(i));
    EXPECT_EQ(msg_t::crc(bytesOf(all), 256), crc16(all));
}

TEST(frameCrc, trailerIsReadAndComputedOverTheBody)
{
    const std::string frame = textFrame("OK", "12,34");
    msg_t msg;
    // ASSERT, since the calls below read the trailer and body of the decoded message.
    ASSERT_EQ(msg.decode(bytesOf(frame), static_cast<unsigned>(frame.size()), 0, nullptr), frame.size());
    unsigned short trailer = 0;
    ASSERT_TRUE(msg.msg_crc(trailer));
    EXPECT_EQ(trailer, crc16("12,34"));
    EXPECT_EQ(msg.compute_crc(), trailer);

    // Without a star there is no trailer to read, so msg_crc must return false. The same msg_t is
    // decoded into again, which also shows that nothing of the first frame's trailer lingers.
    const std::string plain = "[OK]12,34\r\n";
    ASSERT_EQ(msg.decode(bytesOf(plain), static_cast<unsigned>(plain.size()), 0, nullptr), plain.size());
    EXPECT_FALSE(msg.msg_crc(trailer));
}

TEST(frameCopy, pointsIntoTheSameBuffer)
{
    const std::string frame = "[OK]A\r\n";
    msg_t msg;
    msg.decode(bytesOf(frame), static_cast<unsigned>(frame.size()), 0, nullptr);
    const msg_t copy = msg;
    EXPECT_EQ(copy.data(), msg.data());
    EXPECT_EQ(copy.body_len(), 1u);

    // A default message has no buffer behind it, and its sizes must read as 0.
    const msg_t empty;
    EXPECT_FALSE(empty.valid());
    EXPECT_EQ(empty.size(), 0u);
    EXPECT_EQ(empty.body_len(), 0u);
}

TEST(binaryHeader, readsWeekTimeQualityAndVersion)
{
    // Quality and version get different values, so swapping the two would show.
    const std::string frame = binaryFrame("PVT1B", binaryHeader_t{2201, 123456789, 0x5, 0xA}, "xyz");
    msg_t msg;
    ASSERT_EQ(msg.decode(bytesOf(frame), static_cast<unsigned>(frame.size()), 0, nullptr), frame.size());
    const bin_msg_t bin(msg);
    // header_len covers the whole block, payload included: 9 fixed bytes + 3 = 12.
    EXPECT_EQ(bin.header_len(), 12);
    EXPECT_EQ(bin.gps_week(), 2201);
    // The header holds milliseconds and the view returns seconds: 123456789 becomes 123456.789.
    EXPECT_DOUBLE_EQ(bin.gps_week_sec(), 123456.789);
    EXPECT_EQ(static_cast<int>(bin.time_qual()), 0x5);
    EXPECT_EQ(bin.msg_version(), 0xA);
    EXPECT_EQ(bin.bin_len(), 3u);
    EXPECT_EQ(std::string(reinterpret_cast<const char *>(bin.bin_body()), 3), "xyz");
}

TEST(binaryHeader, shortBodyGivesAnEmptyPayload)
{
    // A text message seen through a binary view must not announce a payload.
    const std::string frame = "[OK]ab\r\n";
    msg_t msg;
    msg.decode(bytesOf(frame), static_cast<unsigned>(frame.size()), 0, nullptr);
    // The body "ab" is 2 bytes, less than the 9 of a block's fixed part, so the payload length
    // must come out as 0 and not wrap below zero.
    EXPECT_EQ(bin_msg_t(msg).bin_len(), 0u);
    EXPECT_EQ(bin_msg_t().bin_len(), 0u);
}

} // namespace
