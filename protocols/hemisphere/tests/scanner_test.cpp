// The scanner over one buffer: which units it hands out, in which order, and
// how the bytes used move.
#include "protocols/hemisphere/devicebinarymsg.h"
#include "protocols/hemisphere/devicemsgscanner.h"
#include "protocols/hemisphere/devicenmeamsg.h"
#include "protocols/hemisphere/tests/testbytes.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

using namespace hemisphere;
using hemisphere_test::bytesOf;
using hemisphere_test::navModeFrame;
using hemisphere_test::sizeOf;
using hemisphere_test::withByte;
using hemisphere_test::withLengthField;

namespace
{

// Runs the device message scanner over fixed byte strings and checks how it cuts them into binary
// frames, sentences, records and unframed bytes. A table of inputs goes through scanAll, which
// drains a scanner and reduces its units to type, state and size, so that a whole scan compares as
// one vector. The later tests call the scanner directly, for the limits of consume and backUp, for
// used-up and null buffers and for the contents of a unit. Units point into the scanned string, so
// that string has to outlive them.
struct seen_t {
    deviceMsgType_t type;
    deviceMsgState_t state;
    unsigned size;

    // EXPECT_EQ needs this to compare two vectors of units; one differing member fails the whole
    // scan.
    bool operator==(const seen_t &o) const { return type == o.type && state == o.state && size == o.size; }
};

// GoogleTest finds this by argument lookup and uses it to print the units when a comparison fails.
std::ostream &operator<<(std::ostream &os, const seen_t &s)
{
    return os << "{type " << s.type << ", state " << s.state << ", size " << s.size << "}";
}

// Drains one scanner until it returns null. The checks on the way demand that the first unit
// starts at offset 0, that the next begins where the last one ended and that the sizes add up to
// the buffer, so no byte is lost or handed out twice.
std::vector<seen_t> scanAll(const std::string &bytes)
{
    deviceMsgScanner_t scanner(bytesOf(bytes), sizeOf(bytes));
    std::vector<seen_t> seen;
    unsigned offset = 0;
    while (const deviceMsg_t *unit = scanner.nextMessage()) {
        // Compares addresses, not contents: the unit must lie in the caller's buffer itself.
        EXPECT_EQ(unit->data(), bytesOf(bytes) + offset) << "units follow each other without gaps";
        offset += unit->size();
        // Handing out a unit already moves the count; no call to consume is needed.
        EXPECT_EQ(scanner.bytesUsed(), offset);
        seen.push_back({unit->type(), unit->state(), unit->size()});
        if (seen.size() > bytes.size())
            break; // every unit uses a byte; more units than bytes means a loop
    }
    // A cut unit at the end counts too, because it is handed out as incomplete.
    EXPECT_EQ(offset, bytes.size());
    return seen;
}

struct scanCase_t {
    const char *name;
    std::string bytes;
    std::vector<seen_t> units;
};

// Prints the case name alone, since the bytes of a frame are unreadable in a test log.
void PrintTo(const scanCase_t &c, std::ostream *os)
{
    *os << c.name;
}

class scanning : public ::testing::TestWithParam<scanCase_t>
{
};

TEST_P(scanning, handsOutTheUnitsInOrder)
{
    EXPECT_EQ(scanAll(GetParam().bytes), GetParam().units);
}

constexpr deviceMsgState_t complete = deviceMsgComplete;
constexpr deviceMsgState_t incomplete = deviceMsgIncomplete;
// 64 bytes with CR at offset 62 and LF at 63; the damaged cases below rely on these offsets.
const std::string frame = navModeFrame();
const std::string hdt = "$GPHDT,,T*1B\r\n";
// 27 bytes with CR at offset 25 and LF at 26, the two places the damaged cases overwrite.
const std::string record = ":000A1F -0052F 0123 -0045\r\n";

// A "$" text without LF stays incomplete at 511 bytes and turns unframed at 512. The record
// without its LF gives 27 bytes and "yz" adds 2, so 29 are unframed up to the next "$". In the
// last case "*" sits at offset 59, followed by two checksum places and CR LF, which makes 64; now
// the checksum counts, and the damaged frame no longer passes as a sentence.
INSTANTIATE_TEST_SUITE_P(
    cases, scanning,
    ::testing::Values(
        scanCase_t{"empty buffer", "", {}}, scanCase_t{"frame", frame, {{deviceMsgBinary, complete, 64}}},
        scanCase_t{
            "$B at the end", hdt + "$B", {{deviceMsgNmea, complete, 14}, {deviceMsgBinary, incomplete, 2}}},
        scanCase_t{"frame cut before its LF", frame.substr(0, 63), {{deviceMsgBinary, incomplete, 63}}},
        scanCase_t{"sentence", hdt, {{deviceMsgNmea, complete, 14}}},
        scanCase_t{"noise before a sentence",
                   "\x01zq" + hdt,
                   {{deviceMsgUnframed, complete, 3}, {deviceMsgNmea, complete, 14}}},
        scanCase_t{"noise before a sentence that is cut",
                   "ab$GPHDT",
                   {{deviceMsgUnframed, complete, 2}, {deviceMsgNmea, incomplete, 6}}},
        scanCase_t{
            "refused sentence", "$" + hdt, {{deviceMsgUnframed, complete, 1}, {deviceMsgNmea, complete, 14}}},
        scanCase_t{"512 bytes without LF", "$" + std::string(511, 'X'), {{deviceMsgUnframed, complete, 512}}},
        scanCase_t{"refused long sentence, then a sentence",
                   "$" + std::string(511, 'X') + hdt,
                   {{deviceMsgUnframed, complete, 512}, {deviceMsgNmea, complete, 14}}},
        scanCase_t{"511 bytes without LF", "$" + std::string(510, 'X'), {{deviceMsgNmea, incomplete, 511}}},
        scanCase_t{"record", record, {{deviceMsgTss, complete, 27}}},
        scanCase_t{"record cut", record.substr(0, 20), {{deviceMsgTss, incomplete, 20}}},
        scanCase_t{"record without its LF",
                   withByte(record, 26, 'x') + "yz" + hdt,
                   {{deviceMsgUnframed, complete, 29}, {deviceMsgNmea, complete, 14}}},
        scanCase_t{"record without its CR, then a record",
                   withByte(record, 25, 'x') + record,
                   {{deviceMsgUnframed, complete, 27}, {deviceMsgTss, complete, 27}}},
        // A damaged frame that ends in CR LF at its first LF passes the
        // sentence test, which asks for nothing more of a text without "*".
        scanCase_t{
            "length 513, ending in CR LF", withLengthField(frame, 513), {{deviceMsgNmea, complete, 64}}},
        scanCase_t{"wrong sum, ending in CR LF", withByte(frame, 20, 1), {{deviceMsgNmea, complete, 64}}},
        scanCase_t{"length 513 without an LF yet",
                   withLengthField(frame, 513).substr(0, 18),
                   {{deviceMsgNmea, incomplete, 18}}},
        scanCase_t{"length 513, LF without CR",
                   withLengthField(withByte(frame, 62, 'x'), 513) + hdt,
                   {{deviceMsgUnframed, complete, 64}, {deviceMsgNmea, complete, 14}}},
        scanCase_t{"wrong sum and a bad sentence checksum",
                   withByte(withByte(frame, 59, '*'), 20, 1) + record,
                   {{deviceMsgUnframed, complete, 64}, {deviceMsgTss, complete, 27}}}));

TEST(scannerBytesUsed, staysWithinTheBuffer)
{
    const std::string bytes = "0123456789";
    deviceMsgScanner_t scanner(bytesOf(bytes), sizeOf(bytes));
    // The rows run in order on one scanner, so each starts from the count the row before left: 4 +
    // 100 stops at 10, 10 - 3 gives 7, and 7 - 100 stops at 0.
    const struct {
        char op; // c: consume, b: back up
        unsigned count;
        // Expected count after the step, held between 0 and the 10 bytes of the buffer. A plain
        // unsigned 10 - UINT_MAX would wrap to 11 instead of giving 0.
        unsigned used;
    } steps[] = {{'c', 4, 4},         {'c', 100, 10},     {'b', 3, 7}, {'b', 100, 0},
                 {'c', UINT_MAX, 10}, {'b', UINT_MAX, 0}, {'c', 0, 0}, {'b', 0, 0}};
    for (const auto &step : steps) {
        if (step.op == 'c')
            scanner.consume(step.count);
        else
            scanner.backUp(step.count);
        EXPECT_EQ(scanner.bytesUsed(), step.used) << step.op << " " << step.count;
    }
}

TEST(scannerBytesUsed, usedUpBufferGivesNothing)
{
    const std::string bytes = hdt;
    deviceMsgScanner_t scanner(bytesOf(bytes), sizeOf(bytes));
    // Consuming by hand skips the sentence without scanning it, so there is no unit left to
    // return.
    scanner.consume(sizeOf(bytes));
    EXPECT_EQ(scanner.nextMessage(), nullptr);

    // Backing up scans the same bytes again.
    scanner.backUp(sizeOf(bytes));
    const deviceMsg_t *unit = scanner.nextMessage();
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->type(), deviceMsgNmea);
    // Field 0 keeps the leading "$".
    EXPECT_EQ(static_cast<const deviceNmeaMsg_t *>(unit)->format().field(0)->toString(), "$GPHDT");
    EXPECT_EQ(scanner.nextMessage(), nullptr);

    // A null buffer yields no unit, even with a length of 5.
    deviceMsgScanner_t none(nullptr, 5);
    EXPECT_EQ(none.nextMessage(), nullptr);
}

TEST(scannerUnits, binaryUnitReadsAsAFrame)
{
    // Two bytes of noise shift the frame, so the body is expected at 2 + 8 = 10. The 52 body bytes
    // leave 4 of the 64 behind them.
    const std::string bytes = "xx" + frame;
    deviceMsgScanner_t scanner(bytesOf(bytes), sizeOf(bytes));
    ASSERT_EQ(scanner.nextMessage()->type(), deviceMsgUnframed);
    const deviceMsg_t *unit = scanner.nextMessage();
    // Must stop the test on a mismatch, because the static_cast below is valid for a binary unit
    // only.
    ASSERT_EQ(unit->type(), deviceMsgBinary);
    const auto *binary = static_cast<const deviceBinaryMsg_t *>(unit);
    EXPECT_EQ(binary->id(), 1);
    EXPECT_EQ(binary->body(), bytesOf(bytes) + 10);
    EXPECT_EQ(binary->bodySize(), 52u);
}

} // namespace
