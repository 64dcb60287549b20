// The scanner as a reading loop uses it: bytes arrive in pieces, an
// incomplete unit is backed up and scanned again with the next piece
// appended. What comes out must not depend on where the stream was cut.
#include "protocols/hemisphere/bin1msg.h"
#include "protocols/hemisphere/bin209msg.h"
#include "protocols/hemisphere/bin94msg.h"
#include "protocols/hemisphere/devicemsgscanner.h"
#include "protocols/hemisphere/devicenmeamsg.h"
#include "protocols/hemisphere/tests/testbytes.h"
#include "protocols/hemisphere/testsupport/streamwriter.h"

#include "testsupport/testdata.h"

#include <gtest/gtest.h>

#include <QFile>

#include <algorithm>
#include <string>
#include <vector>

using namespace hemisphere;
using hemisphere_test::bytesOf;
using hemisphere_test::expectedUnit_t;
using hemisphere_test::sizeOf;

namespace
{

// A unit the loop kept, by its place in the whole stream.
struct kept_t {
    deviceMsgType_t type;
    // Only a unit at the stream's end can be kept as incomplete. At an earlier cut the reading
    // loop backs such a unit up and does not record it.
    deviceMsgState_t state;
    size_t offset;
    size_t size;
    std::string address; // field 0 of a sentence
};

// Feeds `stream` in pieces ending at `cuts` (ascending, the last one the
// stream's end) through a caller's reading loop. At the stream's end an
// incomplete unit is kept as it is.
std::vector<kept_t> readInPieces(const std::string &stream, const std::vector<size_t> &cuts)
{
    std::vector<kept_t> kept;
    // Between passes this holds the bytes no kept unit has taken, and pendingOffset is the place
    // of its first byte in the stream. After each append, pendingOffset plus pending.size() equals
    // the cut just reached.
    std::string pending;
    size_t pendingOffset = 0;
    size_t pieceStart = 0;
    for (size_t cut : cuts) {
        pending.append(stream, pieceStart, cut - pieceStart);
        pieceStart = cut;
        const bool last = cut == stream.size();
        // A new scanner is needed for each piece, because append and erase can move the bytes it
        // reads. Units point into pending too, so whatever is kept of them is copied out before
        // the erase.
        deviceMsgScanner_t scanner(bytesOf(pending), sizeOf(pending));
        while (const deviceMsg_t *unit = scanner.nextMessage()) {
            // Giving back the unit's whole size takes it out of bytesUsed(), so the erase leaves
            // its bytes at the front of pending for the next pass. On the last piece there is no
            // next pass, and backing up there would lose the stream's tail.
            if (unit->state() == deviceMsgIncomplete && !last) {
                scanner.backUp(unit->size());
                break;
            }
            // The distance from the start of pending is turned into a stream offset: with 40 bytes
            // already erased, a unit 3 bytes into pending is kept at 43.
            kept_t k{unit->type(), unit->state(), pendingOffset + (unit->data() - bytesOf(pending)),
                     unit->size(), ""};
            if (unit->type() == deviceMsgNmea) {
                const auto *nmea = static_cast<const deviceNmeaMsg_t *>(unit);
                // Field 0 is null when the unit holds no parsed sentence, for example one cut off
                // by the stream's end; the address then stays empty.
                if (nmea->format().field(0))
                    k.address = nmea->format().field(0)->toString();
            }
            kept.push_back(k);
        }
        pending.erase(0, scanner.bytesUsed());
        pendingOffset += scanner.bytesUsed();
    }
    return kept;
}

// Gives the ascending cuts readInPieces expects: 10 bytes in pieces of 4 give 4, 8, 10, and 8
// bytes give 4, 8 without a repeated end. The piece size must be above zero, or the loop would not
// advance.
std::vector<size_t> piecesOf(size_t streamSize, size_t pieceSize)
{
    std::vector<size_t> cuts;
    for (size_t end = pieceSize; end < streamSize; end += pieceSize)
        cuts.push_back(end);
    cuts.push_back(streamSize);
    return cuts;
}

// Every byte of the stream lies in exactly one kept unit.
void expectCoverage(const std::vector<kept_t> &kept, size_t streamSize, const std::string &context)
{
    size_t next = 0;
    for (const kept_t &k : kept) {
        // Equality catches both faults: a larger offset means skipped bytes, a smaller one means
        // bytes kept twice. A failed ASSERT leaves only this helper, so the calling test goes on.
        ASSERT_EQ(k.offset, next) << context;
        // An empty unit would pass the offset check without moving the position on, so it is ruled
        // out separately.
        ASSERT_GT(k.size, 0u) << context;
        next += k.size;
    }
    EXPECT_EQ(next, streamSize) << context;
}

// How a run of noise is divided into unframed units is not compared between cuts; expectCoverage
// still accounts for those bytes.
std::vector<kept_t> framedOnly(const std::vector<kept_t> &kept)
{
    std::vector<kept_t> framed;
    std::copy_if(kept.begin(), kept.end(), std::back_inserter(framed),
                 [](const kept_t &k) { return k.type != deviceMsgUnframed; });
    return framed;
}

void expectUnits(const std::vector<kept_t> &kept, const std::vector<expectedUnit_t> &expected,
                 const std::string &context)
{
    const std::vector<kept_t> framed = framedOnly(kept);
    // The counts must agree before the loop, which indexes both vectors by the same i.
    ASSERT_EQ(framed.size(), expected.size()) << context;
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(framed[i].type, expected[i].type) << context << ", unit " << i;
        EXPECT_EQ(framed[i].state, deviceMsgComplete) << context << ", unit " << i;
        EXPECT_EQ(framed[i].offset, expected[i].offset) << context << ", unit " << i;
        EXPECT_EQ(framed[i].size, expected[i].size) << context << ", unit " << i;
    }
}

TEST(mixedStream, unitsDoNotDependOnWhereTheStreamIsCut)
{
    hemisphere_test::streamBuilder_t stream;
    hemisphere_test::appendMixedCycle(stream, 1);
    hemisphere_test::appendMixedCycle(stream, 2);
    const std::string &bytes = stream.bytes();

    // The uncut stream is checked against the builder's list first, so a framing error that has
    // nothing to do with cutting shows up under "whole".
    const std::vector<kept_t> whole = readInPieces(bytes, {bytes.size()});
    expectCoverage(whole, bytes.size(), "whole");
    expectUnits(whole, stream.expected(), "whole");

    // Both ends are included. A cut at 0 makes the first pass scan an empty range, and a cut at
    // the full size is passed once, since a repeated end would make two passes count as the last.
    for (size_t cut = 0; cut <= bytes.size(); ++cut) {
        const std::string context = "cut at " + std::to_string(cut);
        const std::vector<size_t> cuts =
            cut == bytes.size() ? std::vector<size_t>{cut} : std::vector<size_t>{cut, bytes.size()};
        const std::vector<kept_t> kept = readInPieces(bytes, cuts);
        expectCoverage(kept, bytes.size(), context);
        expectUnits(kept, stream.expected(), context);
        // Stops at the first bad cut; otherwise one defect could be reported again for every later
        // position.
        if (HasFailure())
            return;
    }
    // A single cut splits at most one unit, and only once. Small pieces leave the same unit
    // incomplete over several passes in a row, so it is backed up repeatedly.
    for (size_t piece : {1u, 2u, 5u, 13u, 100u}) {
        const std::vector<kept_t> kept = readInPieces(bytes, piecesOf(bytes.size(), piece));
        expectCoverage(kept, bytes.size(), "pieces of " + std::to_string(piece));
        expectUnits(kept, stream.expected(), "pieces of " + std::to_string(piece));
    }
}

TEST(mixedStream, binaryUnitsReadThroughTheirViews)
{
    hemisphere_test::streamBuilder_t stream;
    hemisphere_test::appendMixedCycle(stream, 3);
    const std::string &bytes = stream.bytes();
    deviceMsgScanner_t scanner(bytesOf(bytes), sizeOf(bytes));
    std::vector<unsigned short> ids;
    std::vector<std::string> addresses;
    while (const deviceMsg_t *unit = scanner.nextMessage()) {
        if (unit->type() == deviceMsgNmea) {
            const auto &format = static_cast<const deviceNmeaMsg_t *>(unit)->format();
            addresses.push_back(format.field(0)->toString());
        }
        if (unit->type() != deviceMsgBinary)
            continue;
        const auto &binary = *static_cast<const deviceBinaryMsg_t *>(unit);
        ids.push_back(binary.id());
        // The view is built from the unit the scanner returned, so the frame has passed its
        // framing checks before any body field is read.
        if (binary.id() == 1) {
            const bin1Msg_t msg(binary);
            EXPECT_TRUE(msg.isValid());
            EXPECT_EQ(msg.navMode(), 3);
            EXPECT_TRUE(msg.manualPosition());
            EXPECT_EQ(msg.numSatsUsed(), 7);
        } else if (binary.id() == 94) {
            const bin94Msg_t msg(binary);
            EXPECT_TRUE(msg.isValid());
            EXPECT_EQ(msg.dtls(), 18);
        } else if (binary.id() == 209) {
            const bin209Msg_t msg(binary);
            EXPECT_TRUE(msg.isValid());
            EXPECT_EQ(msg.page(), 3);
            EXPECT_EQ(msg.getSsvSnrData(39).prnId(), 40);
        }
    }
    // The value checks above sit in branches that are skipped silently when an id does not turn
    // up. This comparison proves that each branch ran once, in stream order.
    EXPECT_EQ(ids, (std::vector<unsigned short>{1, 209, 94}));
    // The frame with a wrong sum passes as a sentence without fields.
    ASSERT_EQ(addresses.size(), 5u);
    EXPECT_EQ(addresses[0], "$GPGGA");
    EXPECT_EQ(addresses[1], "$>JATT");
    EXPECT_EQ(addresses[2], "$PSAT");
    // Only the start is compared, because the bytes that follow "$BIN" in a frame are binary and
    // not text.
    EXPECT_EQ(addresses[3].substr(0, 4), "$BIN");
    EXPECT_EQ(addresses[4], "$>JASC");
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Worked out here, not by the library: "$...*hh" with the right XOR.
bool checksumIsRight(const std::string &line)
{
    const size_t n = line.size();
    // The shortest accepted form is "$*hh" with 4 characters. The length test comes first because
    // n - 3 would wrap around for shorter lines.
    if (n < 4 || line[0] != '$' || line[n - 3] != '*')
        return false;
    const int hi = hexDigit(line[n - 2]);
    const int lo = hexDigit(line[n - 1]);
    unsigned char sum = 0;
    // The XOR leaves out both the dollar and the asterisk. For "$GPHDT,,T*1B" it runs over indexes
    // 1 to 8 and gives 0x1B, which equals 1 * 16 + 11.
    for (size_t i = 1; i < n - 3; ++i)
        sum ^= static_cast<unsigned char>(line[i]);
    // The digits are tested before the sum, since a -1 could otherwise combine into a matching
    // value: "1G" would give 16 - 1 = 15.
    return hi >= 0 && lo >= 0 && sum == hi * 16 + lo;
}

TEST(realData, hemisphereRecordingScansIntoItsSentences)
{
    QUELT_REQUIRE_SHARED_FILE(path, "nmea/hemi.log");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray recorded = file.readAll();

    // The recording was stored with LF line ends; the receiver sent CR LF,
    // so every line gets its CR back before the scan.
    std::string stream;
    // Places refer to the rebuilt stream, not to the file, and the size includes the CR LF.
    struct line_t {
        size_t offset;
        size_t size;
        bool comment;
        bool sentence;
    };
    std::vector<line_t> lines;
    for (const QByteArray &line : recorded.split('\n')) {
        // Blank lines, and the empty piece after a final LF, are left out of the stream as well;
        // text[0] below relies on that.
        if (line.isEmpty())
            continue;
        const std::string text(line.constData(), size_t(line.size()));
        // The line is recorded before its text is appended, while stream.size() is still its
        // start. A first line of 12 characters gets offset 0 and size 14, and the next one starts
        // at 14.
        lines.push_back({stream.size(), text.size() + 2, text[0] == '#', checksumIsRight(text)});
        stream += text + "\r\n";
    }
    const size_t sentences =
        std::count_if(lines.begin(), lines.end(), [](const line_t &l) { return l.sentence; });
    // Keeps the test from passing on a recording with few or no sentences, where the loop below
    // would have little to check.
    ASSERT_GT(sentences, 700u);

    for (size_t piece : {1u, 7u, 64u, 4096u}) {
        const std::string context = "pieces of " + std::to_string(piece);
        const std::vector<kept_t> kept = readInPieces(stream, piecesOf(stream.size(), piece));
        expectCoverage(kept, stream.size(), context);

        auto unitAt = [&kept](size_t offset) {
            return std::find_if(kept.begin(), kept.end(),
                                [offset](const kept_t &k) { return k.offset == offset; });
        };
        // Unframed units need not begin where a line begins, so comment bytes are looked up by the
        // unit that contains them, while sentences must start exactly at their line.
        auto unitHolding = [&kept](size_t offset) {
            return std::find_if(kept.begin(), kept.end(), [offset](const kept_t &k) {
                return k.offset <= offset && offset < k.offset + k.size;
            });
        };
        size_t found = 0;
        for (const line_t &line : lines) {
            if (line.sentence) {
                const auto unit = unitAt(line.offset);
                ASSERT_NE(unit, kept.end()) << context << ", line at " << line.offset;
                EXPECT_EQ(unit->type, deviceMsgNmea) << context << ", line at " << line.offset;
                EXPECT_EQ(unit->state, deviceMsgComplete) << context << ", line at " << line.offset;
                EXPECT_EQ(unit->size, line.size) << context << ", line at " << line.offset;
                ++found;
            }
            // Each byte is checked, CR LF included, because a comment may be spread over several
            // units. Lines that are neither comments nor correct sentences are covered by
            // expectCoverage alone.
            if (line.comment) {
                for (size_t i = line.offset; i < line.offset + line.size; ++i)
                    EXPECT_EQ(unitHolding(i)->type, deviceMsgUnframed) << context << ", byte " << i;
            }
        }
        EXPECT_EQ(found, sentences) << context;
    }
}

} // namespace
