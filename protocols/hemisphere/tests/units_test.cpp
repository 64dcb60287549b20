// The four unit classes on their own: how each frames the bytes at the start
// of a range, and what copies of units hold.
#include "protocols/hemisphere/devicebinarymsg.h"
#include "protocols/hemisphere/devicenmeamsg.h"
#include "protocols/hemisphere/devicetssmsg.h"
#include "protocols/hemisphere/tests/testbytes.h"

#include "decoding/framework/tests/nmeatestutil.h"

#include <gtest/gtest.h>

#include <string>

using namespace hemisphere;
using hemisphere_test::bytesOf;
using hemisphere_test::navModeFrame;
using hemisphere_test::sizeOf;
using hemisphere_test::withByte;
using hemisphere_test::withLengthField;

namespace
{

struct frameCase_t {
    const char *name;
    std::string bytes;
    deviceMsgState_t state;
    // For an invalid frame this is how far the framing got: 62 when the byte at index 62 is not
    // CR, 8 when the length field is refused, and all 64 when only the sum is wrong.
    unsigned size;
    deviceBinaryMsg_t::decodeError_t error;
};

// GoogleTest finds this overload through the parameter's namespace and prints the name in place of
// the raw bytes, which include zeros and control characters.
void PrintTo(const frameCase_t &c, std::ostream *os)
{
    *os << c.name;
}

class binaryFraming : public ::testing::TestWithParam<frameCase_t>
{
};

TEST_P(binaryFraming, givesStateSizeAndError)
{
    const frameCase_t &c = GetParam();
    deviceBinaryMsg_t unit;
    unit.decode(bytesOf(c.bytes), sizeOf(c.bytes));
    EXPECT_EQ(unit.type(), deviceMsgBinary);
    EXPECT_EQ(unit.state(), c.state);
    EXPECT_EQ(unit.size(), c.size);
    EXPECT_EQ(unit.decodeError(), c.error);
    // The unit points at the caller's bytes in every state, including incomplete and invalid, so
    // those bytes must outlive it.
    EXPECT_EQ(unit.data(), bytesOf(c.bytes));
}

// Indexes used by the changed copies below: "$BIN" at 0 to 3, id at 4 and 5, body length at 6 and
// 7, body at 8 to 59, sum at 60 and 61, CR at 62, LF at 63. Two-byte values have the low byte
// first.
const std::string frame = navModeFrame();

// A range that ends before anything contradicts a frame is incomplete with noError. Length 512 is
// still allowed: it needs 8 + 512 + 4 = 524 bytes, so 64 are too few. Length 513 is refused from
// the header alone, without waiting for more. Changing body byte 8 to 1 raises the computed sum to
// 0x0086 against the stored 0x0085, and changing byte 61 makes the stored sum 0x0185. Bytes after
// a whole frame do not count towards its size.
INSTANTIATE_TEST_SUITE_P(
    cases, binaryFraming,
    ::testing::Values(
        frameCase_t{"whole frame", frame, deviceMsgComplete, 64, deviceBinaryMsg_t::noError},
        frameCase_t{"whole frame and more", frame + "$GP", deviceMsgComplete, 64, deviceBinaryMsg_t::noError},
        frameCase_t{"empty frame body", std::string("$BIN\x07\x00\x00\x00\x00\x00\r\n", 12),
                    deviceMsgComplete, 12, deviceBinaryMsg_t::noError},
        frameCase_t{"nothing", "", deviceMsgIncomplete, 0, deviceBinaryMsg_t::noError},
        frameCase_t{"$", "$", deviceMsgIncomplete, 1, deviceBinaryMsg_t::noError},
        frameCase_t{"$B", "$B", deviceMsgIncomplete, 2, deviceBinaryMsg_t::noError},
        frameCase_t{"header without length", frame.substr(0, 7), deviceMsgIncomplete, 7,
                    deviceBinaryMsg_t::noError},
        frameCase_t{"cut before the LF", frame.substr(0, 63), deviceMsgIncomplete, 63,
                    deviceBinaryMsg_t::noError},
        frameCase_t{"length 512 cut short", withLengthField(frame, 512), deviceMsgIncomplete, 64,
                    deviceBinaryMsg_t::noError},
        frameCase_t{"not a dollar", "X", deviceMsgInvalid, 0, deviceBinaryMsg_t::headerMismatch},
        frameCase_t{"a sentence", "$GPGGA", deviceMsgInvalid, 1, deviceBinaryMsg_t::headerMismatch},
        frameCase_t{"$BIX", "$BIX\x01", deviceMsgInvalid, 3, deviceBinaryMsg_t::headerMismatch},
        frameCase_t{"length 513", withLengthField(frame, 513), deviceMsgInvalid, 8,
                    deviceBinaryMsg_t::lengthTooLarge},
        frameCase_t{"length 65535", withLengthField(frame, 65535), deviceMsgInvalid, 8,
                    deviceBinaryMsg_t::lengthTooLarge},
        frameCase_t{"no CR", withByte(frame, 62, 'x'), deviceMsgInvalid, 62, deviceBinaryMsg_t::missingCr},
        frameCase_t{"no LF", withByte(frame, 63, 'x'), deviceMsgInvalid, 63, deviceBinaryMsg_t::missingLf},
        frameCase_t{"body byte changed", withByte(frame, 8, 1), deviceMsgInvalid, 64,
                    deviceBinaryMsg_t::checksumMismatch},
        frameCase_t{"sum's high byte changed", withByte(frame, 61, 1), deviceMsgInvalid, 64,
                    deviceBinaryMsg_t::checksumMismatch}));

TEST(binaryUnit, readsIdAndBodyOfTheVerifiedFrame)
{
    deviceBinaryMsg_t unit;
    unit.decode(bytesOf(frame), sizeOf(frame));
    EXPECT_EQ(unit.id(), 1);
    // The body is not copied; it starts right behind the 8 header bytes of the caller's range.
    EXPECT_EQ(unit.body(), bytesOf(frame) + 8);
    EXPECT_EQ(unit.bodySize(), 52u);
}

// One unit is decoded twice, as a reused unit would be. An error left from the first call would
// make the second, merely incomplete result look like a refused length.
TEST(binaryUnit, decodeStartsFromAClearedUnit)
{
    const std::string bad = withLengthField(frame, 513);
    deviceBinaryMsg_t unit;
    unit.decode(bytesOf(bad), sizeOf(bad));
    ASSERT_EQ(unit.decodeError(), deviceBinaryMsg_t::lengthTooLarge);
    // 20 bytes contain the whole header but only 12 of the 52 body bytes, so nothing is wrong with
    // the range except its end.
    unit.decode(bytesOf(frame), 20);
    EXPECT_EQ(unit.state(), deviceMsgIncomplete);
    EXPECT_EQ(unit.decodeError(), deviceBinaryMsg_t::noError);
}

// An incomplete unit may be shorter than a frame's framing: its id and body
// size must not read past it or wrap around.
TEST(binaryUnit, shortUnitsHaveNoIdAndNoBody)
{
    // The id occupies bytes 4 and 5, so it can be read from a length of 6 on and is 0 below that.
    // Framing takes 12 bytes in all; at 11, an unchecked unsigned 11 - 12 would wrap to a huge
    // body size.
    const struct {
        unsigned length;
        unsigned short id;
    } cases[] = {{2, 0}, {5, 0}, {6, 1}, {11, 1}};
    for (const auto &c : cases) {
        deviceBinaryMsg_t unit;
        unit.decode(bytesOf(frame), c.length);
        ASSERT_EQ(unit.state(), deviceMsgIncomplete) << c.length;
        EXPECT_EQ(unit.size(), c.length);
        EXPECT_EQ(unit.id(), c.id) << c.length;
        EXPECT_EQ(unit.bodySize(), 0u) << c.length;
    }
    // A unit that was never decoded has no bytes to point at, so its accessors must cope with a
    // null range.
    const deviceBinaryMsg_t empty;
    EXPECT_EQ(empty.id(), 0);
    EXPECT_EQ(empty.body(), nullptr);
    EXPECT_EQ(empty.bodySize(), 0u);
}

TEST(binaryUnit, checksumIsTheSumOfTheBodyBytesModulo65536)
{
    const std::string digits = "123456789";
    // The character codes 49 to 57 add up to 477, which is 0x01DD.
    EXPECT_EQ(deviceBinaryMsg_t::checksum(bytesOf(digits), sizeOf(digits)), 0x01DD);
    // 512 is the longest body the framing accepts. Its sum, 130560, exceeds 16 bits and must come
    // out as 130560 - 65536 = 65024.
    const std::string ones(512, '\xFF');
    EXPECT_EQ(deviceBinaryMsg_t::checksum(bytesOf(ones), sizeOf(ones)), (512 * 255) % 65536);
    EXPECT_EQ(deviceBinaryMsg_t::checksum(nullptr, 0), 0);
}

// A unit's framing of a range: its state and size.
struct rangeCase_t {
    const char *name;
    std::string bytes;
    deviceMsgState_t state;
    unsigned size;
};

void PrintTo(const rangeCase_t &c, std::ostream *os)
{
    *os << c.name;
}

class sentenceFraming : public ::testing::TestWithParam<rangeCase_t>
{
};

TEST_P(sentenceFraming, givesStateAndSize)
{
    const rangeCase_t &c = GetParam();
    deviceNmeaMsg_t unit;
    unit.decode(bytesOf(c.bytes), sizeOf(c.bytes));
    EXPECT_EQ(unit.type(), deviceMsgNmea);
    EXPECT_EQ(unit.state(), c.state);
    EXPECT_EQ(unit.size(), c.size);
    // Parsed fields are available exactly when the state is complete; a sentence with a wrong
    // checksum has its size but no valid format.
    EXPECT_EQ(unit.format().isValid(), c.state == deviceMsgComplete);
}

// Twelve characters and CR LF make 14 bytes; 1B is the XOR of the characters between the dollar
// and the asterisk.
const std::string hdt = "$GPHDT,,T*1B\r\n";

// A missing checksum is accepted, a wrong one is not. Invalid sentences still extend to their LF,
// so a lone LF at index 12 gives size 13. The 512-byte limit applies only while no LF is found:
// 511 bytes may still be continued, 512 may not, yet 1 + 600 + 2 = 603 bytes that do end in CR LF
// are complete.
INSTANTIATE_TEST_SUITE_P(
    cases, sentenceFraming,
    ::testing::Values(
        rangeCase_t{"sentence", hdt, deviceMsgComplete, 14},
        rangeCase_t{"sentence and more", hdt + "$GPGGA,", deviceMsgComplete, 14},
        rangeCase_t{"without checksum", "$>JATT,HTAU,0.5\r\n", deviceMsgComplete, 17},
        rangeCase_t{"wrong checksum", "$GPHDT,,T*1C\r\n", deviceMsgInvalid, 14},
        rangeCase_t{"LF without CR", "$GPHDT,,T*1B\n$GPGGA", deviceMsgInvalid, 13},
        rangeCase_t{"no start character", "GPHDT\r\n", deviceMsgInvalid, 7},
        rangeCase_t{"no LF yet", "$GPHDT,,T", deviceMsgIncomplete, 9},
        rangeCase_t{"nothing", "", deviceMsgIncomplete, 0},
        rangeCase_t{"511 bytes without LF", "$" + std::string(510, 'X'), deviceMsgIncomplete, 511},
        rangeCase_t{"512 bytes without LF", "$" + std::string(511, 'X'), deviceMsgInvalid, 512},
        rangeCase_t{"LF after 600 bytes", "$" + std::string(600, 'X') + "\r\n", deviceMsgComplete, 603}));

TEST(sentenceUnit, holdsTheFieldsOfTheLastCompleteSentenceOnly)
{
    const std::string reply = quelt_test::withChecksum("$>JATT,HTAU,0.5");
    deviceNmeaMsg_t unit;
    unit.decode(bytesOf(reply), sizeOf(reply));
    ASSERT_EQ(unit.state(), deviceMsgComplete);
    // Checked for null with ASSERT, because the comparisons below dereference the fields.
    ASSERT_NE(unit.format().field(2), nullptr);
    EXPECT_EQ(unit.format().field(0)->toString(), "$>JATT");
    EXPECT_EQ(unit.format().field(2)->toString(), "0.5");

    // The copy has to be taken before the next decode, which clears the original's fields.
    const deviceNmeaMsg_t copy = unit;
    // Five bytes contain no LF, so the unit becomes incomplete and must drop the earlier sentence
    // instead of showing its fields beside the new state.
    unit.decode(bytesOf(reply), 5);
    EXPECT_EQ(unit.state(), deviceMsgIncomplete);
    EXPECT_FALSE(unit.format().isValid());
    EXPECT_EQ(unit.format().field(0), nullptr);
    // The copy owns its sentence.
    EXPECT_TRUE(copy.format().isValid());
    EXPECT_EQ(copy.format().field(1)->toString(), "HTAU");
}

class recordFraming : public ::testing::TestWithParam<rangeCase_t>
{
};

TEST_P(recordFraming, givesStateAndSize)
{
    const rangeCase_t &c = GetParam();
    deviceTssMsg_t unit;
    unit.decode(bytesOf(c.bytes), sizeOf(c.bytes));
    EXPECT_EQ(unit.type(), deviceMsgTss);
    EXPECT_EQ(unit.state(), c.state);
    EXPECT_EQ(unit.size(), c.size);
}

// 25 characters and CR LF make 27 bytes, which puts CR at index 25 and LF at index 26.
const std::string record = ":000A1F -0052F 0123 -0045\r\n";

// An invalid record's size stops before a wrong CR or LF, at 25 or 26. A wrong first character is
// different: it gives size 1, where a binary unit gives 0.
INSTANTIATE_TEST_SUITE_P(
    cases, recordFraming,
    ::testing::Values(rangeCase_t{"record", record, deviceMsgComplete, 27},
                      rangeCase_t{"record and more", record + ":", deviceMsgComplete, 27},
                      rangeCase_t{"nothing", "", deviceMsgIncomplete, 0},
                      rangeCase_t{"cut", record.substr(0, 26), deviceMsgIncomplete, 26},
                      rangeCase_t{"no colon", "$" + record.substr(1), deviceMsgInvalid, 1},
                      rangeCase_t{"no CR", withByte(record, 25, 'x'), deviceMsgInvalid, 25},
                      rangeCase_t{"no LF", withByte(record, 26, 'x'), deviceMsgInvalid, 26}));

TEST(unframedUnit, takesTheWholeRange)
{
    const deviceMsg_t empty;
    EXPECT_EQ(empty.type(), deviceMsgUnframed);
    EXPECT_EQ(empty.state(), deviceMsgInvalid);
    EXPECT_EQ(empty.data(), nullptr);
    EXPECT_EQ(empty.size(), 0u);

    const std::string noise = "abc$";
    deviceMsg_t unit;
    // The length leaves out the final dollar. The extent comes from the caller alone, and decoding
    // reports complete whatever the bytes are, whereas an undecoded unit is invalid.
    unit.decode(bytesOf(noise), 3);
    EXPECT_EQ(unit.state(), deviceMsgComplete);
    EXPECT_EQ(unit.size(), 3u);
    EXPECT_EQ(unit.charData(), noise.data());
}

TEST(unitCopies, pointAtTheSameBytesWithTheSameState)
{
    // Index 9 lies in the body, so the computed sum becomes 0x0085 + 7 = 0x008C and no longer
    // matches the stored one.
    const std::string bad = withByte(frame, 9, 7);
    deviceBinaryMsg_t unit;
    unit.decode(bytesOf(bad), sizeOf(bad));
    deviceBinaryMsg_t copy;
    // Assigns over an existing unit, so the error code has to be carried along with the state and
    // range. Both units then point into bad, which must outlive them.
    copy = unit;
    EXPECT_EQ(copy.type(), deviceMsgBinary);
    EXPECT_EQ(copy.state(), deviceMsgInvalid);
    EXPECT_EQ(copy.data(), bytesOf(bad));
    EXPECT_EQ(copy.size(), 64u);
    EXPECT_EQ(copy.decodeError(), deviceBinaryMsg_t::checksumMismatch);
}

} // namespace
