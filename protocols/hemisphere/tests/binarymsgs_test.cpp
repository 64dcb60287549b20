// The views of messages 1, 94 and 209 over frames built here with their sums.
#include "protocols/hemisphere/bin1msg.h"
#include "protocols/hemisphere/bin209msg.h"
#include "protocols/hemisphere/bin94msg.h"
#include "protocols/hemisphere/tests/testbytes.h"
#include "protocols/hemisphere/testsupport/streamwriter.h"

#include "decoding/receiver/testsupport/bytewriter.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <memory>
#include <string>

using namespace hemisphere;
using hemisphere_test::binFrame;
using hemisphere_test::bytesOf;
using hemisphere_test::sizeOf;
using yorra_test::byteWriter_t;

namespace
{

// Checks the read-only views of binary messages against frames whose bytes are built by hand. A
// body is packed field by field, wrapped into a frame with its sum, decoded into a unit, and a
// view is then laid over that unit. Unit and view hold pointers and not copies, so the frame bytes
// have to outlive both. The tests cover three layers: field positions and scaling, the rule that
// makes a view valid (id and minimum body size), and reads beyond the end of a body, which give 0.
constexpr double pi = 3.141592653589793;

// A frame kept alive with the unit decoded from it (the unit points into it).
class framedUnit_t
{
public:
    // The length ~0u means the whole frame: the other constructor cuts it down to the real size.
    framedUnit_t(std::uint16_t id, const std::string &body) : framedUnit_t(binFrame(id, body), ~0u) {}
    // The first `length` bytes of a frame, as a scanner hands them out.
    framedUnit_t(const std::string &frame, unsigned length) : bytes_(frame)
    {
        // Decodes from the member string and not from the argument, which may be a temporary. The
        // clamp keeps the decoder inside the buffer: length 40 of a 64-byte frame gives 40, ~0u
        // gives 64.
        unit_.decode(bytesOf(bytes_), std::min(length, sizeOf(bytes_)));
    }
    // A copied unit would still point into the string of the object it came from, and would dangle
    // once that one is gone.
    framedUnit_t(const framedUnit_t &) = delete;
    framedUnit_t &operator=(const framedUnit_t &) = delete;

    const deviceBinaryMsg_t &unit() const { return unit_; }

private:
    std::string bytes_;
    deviceBinaryMsg_t unit_;
};

// Packs a body of exactly 52 bytes: 2 single bytes, the week at offset 2, three doubles from 4,
// five floats from 28, then the navigation word at 48 and the last word at 50. The cut-off tests
// below depend on these offsets.
std::string body1(std::uint16_t navWord)
{
    byteWriter_t body;
    body.u8(7).u8(11).u16(2301).f64(345678.25).f64(-36.5).f64(174.75).f32(73.25f);
    body.f32(0.5f).f32(-0.25f).f32(0.125f).f32(1.5f).u16(navWord).u16(1234);
    return body.data();
}

TEST(bin1, readsEveryField)
{
    const framedUnit_t framed(1, body1(0x0085));
    ASSERT_EQ(framed.unit().state(), deviceMsgComplete);
    const bin1Msg_t msg(framed.unit());
    ASSERT_TRUE(msg.isValid());
    EXPECT_EQ(msg.diffAge(), 7);
    EXPECT_EQ(msg.numSatsUsed(), 11);
    EXPECT_EQ(msg.gpsWeek(), 2301);
    EXPECT_EQ(msg.gpsWeekSeconds(), 345678.25);
    // Compared exactly, not within a tolerance, so the getter has to round as this expression
    // does: first times pi, then divided by 180.
    EXPECT_EQ(msg.latitude(), -36.5 * pi / 180);
    EXPECT_EQ(msg.longitude(), 174.75 * pi / 180);
    EXPECT_EQ(msg.ellipsoidalHeight(), 73.25f);
    EXPECT_EQ(msg.velocityNorth(), 0.5f);
    EXPECT_EQ(msg.velocityEast(), -0.25f);
    EXPECT_EQ(msg.velocityUp(), 0.125f);
    EXPECT_EQ(msg.stdDevResiduals(), 1.5f);
    EXPECT_EQ(msg.rawNavMode(), 0x0085);
    EXPECT_EQ(msg.extendedDiffAge(), 1234);
}

// Bits 0 to 6 of the word are the mode and bit 7 is the manual flag: 0x85 is 128 + 5, so mode 5
// with the flag set. The high byte touches neither, as 0xFF00 shows, but the raw getter still
// returns it.
TEST(bin1, navigationWordGivesModeAndManualFlag)
{
    const struct {
        std::uint16_t word;
        unsigned char mode;
        bool manual;
    } cases[] = {
        {0x0085, 5, true}, {0x0005, 5, false}, {0x00FF, 127, true}, {0xFF00, 0, false}, {0, 0, false}};
    for (const auto &c : cases) {
        const framedUnit_t framed(1, body1(c.word));
        const bin1Msg_t msg(framed.unit());
        EXPECT_EQ(msg.navMode(), c.mode) << std::hex << c.word;
        EXPECT_EQ(msg.manualPosition(), c.manual) << std::hex << c.word;
        EXPECT_EQ(msg.rawNavMode(), c.word);
    }
}

// Mode 5 together with the manual flag means that the low byte of this frame's navigation word is
// 0x85.
TEST(bin1, theVerifiedFrameReads)
{
    const std::string frame = hemisphere_test::navModeFrame();
    const framedUnit_t framed(frame, sizeOf(frame));
    const bin1Msg_t msg(framed.unit());
    EXPECT_TRUE(msg.isValid());
    EXPECT_EQ(msg.navMode(), 5);
    EXPECT_TRUE(msg.manualPosition());
}

// Lets a table row name the view class to build, since a type itself can't be stored in a row.
enum viewKind_t { view1, view94, view209 };

bool isValidAs(viewKind_t kind, const deviceBinaryMsg_t &unit)
{
    switch (kind) {
    case view1:
        return bin1Msg_t(unit).isValid();
    case view94:
        return bin94Msg_t(unit).isValid();
    case view209:
        return bin209Msg_t(unit).isValid();
    }
    // Reached only by a value that is none of the three enumerators.
    return false;
}

// Each view is tried at its minimum body size (52, 96 and 332 bytes), one byte below it, and with
// a foreign id. A longer body stays valid, so 60 bytes pass for message 1 and 512 for message 209.
TEST(views, areValidForTheirIdFromTheirMinimumBodySize)
{
    const struct {
        viewKind_t view;
        std::uint16_t id;
        unsigned bodySize;
        bool valid;
    } cases[] = {
        // clang-format off
        {view1, 1, 52, true},       {view1, 1, 51, false},      {view1, 1, 60, true},
        {view1, 2, 52, false},      {view1, 2, 51, false},      {view94, 94, 96, true},
        {view94, 94, 95, false},    {view94, 1, 96, false},     {view209, 209, 332, true},
        {view209, 209, 331, false}, {view209, 209, 512, true},  {view209, 94, 332, false},
        // clang-format on
    };
    for (const auto &c : cases) {
        const framedUnit_t framed(c.id, std::string(c.bodySize, '\x01'));
        // The frame itself has to be sound first; a false result below can then come only from the
        // id or the body size.
        ASSERT_EQ(framed.unit().state(), deviceMsgComplete);
        EXPECT_EQ(isValidAs(c.view, framed.unit()), c.valid)
            << "view " << c.view << ", id " << c.id << ", body " << c.bodySize;
    }
    // A view made without a unit has no id and no body to check, and must report itself invalid
    // instead of reading anything.
    EXPECT_FALSE(bin1Msg_t().isValid());
    EXPECT_FALSE(bin94Msg_t().isValid());
    EXPECT_FALSE(bin209Msg_t().isValid());
}

TEST(bin94, readsEveryParameter)
{
    byteWriter_t body;
    // Ten different values, 1.5, 3.0 up to 15.0, so that two getters reading each other's field
    // would show.
    for (int i = 0; i < 10; ++i)
        body.f64(1.5 * (i + 1));
    // Completes the minimum body: 10 doubles are 80 bytes, this count 4 and the six words 12,
    // together 96. The final 0xFFFF fills the last word, which no getter here reads; without it
    // the body would be 94 bytes and the view invalid.
    body.u32(503808).u16(2301).u16(2302).u16(7).u16(18).u16(19).u16(0xFFFF);
    const framedUnit_t framed(94, body.data());
    const bin94Msg_t msg(framed.unit());
    ASSERT_TRUE(msg.isValid());
    // The order must be that in which the doubles were packed, as the loop compares by position.
    const double values[] = {msg.a0(), msg.a1(), msg.a2(), msg.a3(),    msg.b0(),
                             msg.b1(), msg.b2(), msg.b3(), msg.utcA0(), msg.utcA1()};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(values[i], 1.5 * (i + 1)) << i;
    EXPECT_EQ(msg.tot(), 503808u);
    EXPECT_EQ(msg.wnt(), 2301);
    EXPECT_EQ(msg.wnlsf(), 2302);
    EXPECT_EQ(msg.dn(), 7);
    EXPECT_EQ(msg.dtls(), 18);
    EXPECT_EQ(msg.dtlsf(), 19);
}

// Packs one satellite entry: number in bits 0 to 5, constellation 6 to 8, health 14, use 15,
// elevation 16 to 23, azimuth 24 to 31, and three levels of 10 bits from 32, 42 and 52. Every part
// is widened to 64 bits before its shift, because shifting a 32-bit value by 32 or more is
// undefined. Nothing is masked: a number above 63 would spill into the constellation.
std::uint64_t satelliteWord(unsigned prn, unsigned constellation, bool healthy, bool inUse,
                            unsigned elevation, unsigned azimuthCount, unsigned snr1, unsigned snr2,
                            unsigned snr3)
{
    return std::uint64_t(prn) | std::uint64_t(constellation) << 6 | std::uint64_t(healthy) << 14 |
           std::uint64_t(inUse) << 15 | std::uint64_t(elevation) << 16 | std::uint64_t(azimuthCount) << 24 |
           std::uint64_t(snr1) << 32 | std::uint64_t(snr2) << 42 | std::uint64_t(snr3) << 52;
}

// Builds the minimum body of message 209: 12 header bytes, the two arguments being offsets 10 and
// 11, and 40 entries of 8 bytes, 332 in all. Every entry gets a different number, so reading a
// neighbour by mistake shows.
std::string body209(std::uint8_t byte10, std::uint8_t byte11)
{
    byteWriter_t body;
    body.f64(345678.5).u16(2301).u8(byte10).u8(byte11);
    for (unsigned i = 0; i < 40; ++i) {
        const std::uint64_t word = satelliteWord(i + 1, i % 8, true, i % 2 == 0, i, 100 + i, 1000, 0, 1);
        // Low half first, which gives the same bytes as one little-endian 64-bit word.
        body.u32(static_cast<std::uint32_t>(word)).u32(static_cast<std::uint32_t>(word >> 32));
    }
    return body.data();
}

TEST(bin209, readsHeaderAndEntries)
{
    // 0xF3 has high bits set that must not reach the UTC difference: it reads 3, not 243. The
    // page, 11, is the second byte, 0x0B.
    const framedUnit_t framed(209, body209(0xF3, 0x0B));
    const bin209Msg_t msg(framed.unit());
    ASSERT_TRUE(msg.isValid());
    EXPECT_EQ(msg.GPSTimeOfWeek(), 345678.5);
    EXPECT_EQ(msg.GPSWeek(), 2301);
    EXPECT_EQ(msg.UTCTimeDiff(), 3);
    EXPECT_EQ(msg.page(), 11);
    EXPECT_EQ(msg.antenna(), 3);
    EXPECT_EQ(bin209Msg_t::SsvSnrDataCount, 40u);
    for (unsigned i = 0; i < bin209Msg_t::SsvSnrDataCount; ++i) {
        const bin209SsvSnrData_t entry = msg.getSsvSnrData(i);
        EXPECT_EQ(entry.word(), satelliteWord(i + 1, i % 8, true, i % 2 == 0, i, 100 + i, 1000, 0, 1)) << i;
    }
}

TEST(bin209, lastEntryIsTheLastEightBytesOfTheMinimumBody)
{
    std::string body = std::string(332, '\0');
    const std::string word = "\x01\x02\x03\x04\x05\x06\x07\x08";
    // Entry 39 starts at 12 + 39 * 8 = 324 and ends with the body at 332.
    body.replace(324, 8, word);
    const framedUnit_t framed(209, body);
    const bin209Msg_t msg(framed.unit());
    ASSERT_TRUE(msg.isValid());
    // The byte at the lowest offset is the least significant one, so 01 to 08 read backwards in
    // the number.
    EXPECT_EQ(msg.getSsvSnrData(39).word(), 0x0807060504030201u);
    EXPECT_EQ(msg.getSsvSnrData(38).word(), 0u);
    // Past the last entry lie the frame's sum and line end: never read.
    EXPECT_EQ(msg.getSsvSnrData(40).word(), 0u);
    // The limit has to hold for the index itself: in 32 bits 12 + 8 * UINT_MAX wraps round to 4,
    // an offset inside the body.
    EXPECT_EQ(msg.getSsvSnrData(UINT_MAX).word(), 0u);
}

// Views of units too short for their fields (a body cut short, or an
// incomplete unit) read 0 for every field that is not wholly in the body.
TEST(views, fieldsOutsideTheBodyReadZero)
{
    const std::string fullBody = body1(0x0085);
    // One byte short of the minimum. The navigation word at 48 and 49 still fits, while the last
    // field needs bytes 50 and 51 and is refused as a whole, not read by half.
    const framedUnit_t shortBody(1, fullBody.substr(0, 51));
    const bin1Msg_t short1(shortBody.unit());
    EXPECT_FALSE(short1.isValid());
    EXPECT_EQ(short1.rawNavMode(), 0x0085);
    EXPECT_EQ(short1.extendedDiffAge(), 0);

    // 40 bytes of a frame: a body of 28 bytes, frame offsets 8 to 35.
    const framedUnit_t cut(binFrame(1, fullBody), 40);
    // An incomplete unit still offers a body: 40 bytes less the 12 taken by header, sum and line
    // end leave 28.
    ASSERT_EQ(cut.unit().state(), deviceMsgIncomplete);
    const bin1Msg_t cut1(cut.unit());
    EXPECT_EQ(cut1.bodySize(), 28u);
    // The longitude takes bytes 20 to 27 and just fits; the height starts at 28 and is the first
    // field outside.
    EXPECT_EQ(cut1.longitude(), 174.75 * pi / 180);
    EXPECT_EQ(cut1.ellipsoidalHeight(), 0.0f);
    EXPECT_EQ(cut1.navMode(), 0);

    // 11 bytes are fewer than the 12 around a body, so the subtraction that gives 28 above would
    // wrap below zero here. Every field has to read 0.
    const framedUnit_t header(binFrame(209, body209(0xF3, 0x0B)), 11);
    const bin209Msg_t header209(header.unit());
    EXPECT_EQ(header209.GPSTimeOfWeek(), 0.0);
    EXPECT_EQ(header209.page(), 0);
    EXPECT_EQ(header209.getSsvSnrData(0).word(), 0u);

    const std::string body = body209(0xF3, 0x0B);
    // The frame is complete but its body is too short for a valid view; the entries that are
    // wholly present can be read all the same.
    const framedUnit_t partial(209, body.substr(0, 100));
    const bin209Msg_t partial209(partial.unit());
    EXPECT_EQ(partial209.page(), 11);
    EXPECT_NE(partial209.getSsvSnrData(10).word(), 0u); // body offsets 92 to 99
    EXPECT_EQ(partial209.getSsvSnrData(11).word(), 0u);

    const bin94Msg_t empty;
    EXPECT_EQ(empty.a0(), 0.0);
    EXPECT_EQ(empty.dtlsf(), 0);
}

// Checks the scale of the angles: elevation counts single degrees and azimuth counts steps of two,
// so a count of 180 gives 360 degrees. Both come out in radians, and neither is limited to a
// sensible range, as 255 shows.
TEST(satelliteWord, givesEveryField)
{
    const struct {
        std::uint64_t word;
        unsigned short prn;
        unsigned short constellation;
        bool healthy;
        bool inUse;
        double elevation;
        double azimuth;
    } cases[] = {
        {satelliteWord(63, 7, true, true, 90, 0, 0, 0, 0), 63, 7, true, true, 1.5707963267948966, 0.0},
        {satelliteWord(1, 1, false, true, 0, 180, 0, 0, 0), 1, 1, false, true, 0.0, 360 * pi / 180},
        {satelliteWord(12, 0, true, false, 255, 255, 0, 0, 0), 12, 0, true, false, 255 * pi / 180,
         510 * pi / 180},
        // Bits 9 to 13 and 62 to 63 belong to no field.
        {std::uint64_t(0x3E00) | std::uint64_t(3) << 62, 0, 0, false, false, 0.0, 0.0},
    };
    for (const auto &c : cases) {
        const bin209SsvSnrData_t entry(c.word);
        EXPECT_EQ(entry.prnId(), c.prn) << std::hex << c.word;
        EXPECT_EQ(entry.constellation(), c.constellation) << std::hex << c.word;
        EXPECT_EQ(entry.isHealthy(), c.healthy) << std::hex << c.word;
        EXPECT_EQ(entry.isInUse(), c.inUse) << std::hex << c.word;
        EXPECT_EQ(entry.elevation(), c.elevation) << std::hex << c.word;
        // Here a tolerance is allowed, because doubling the count and converting to radians may
        // round differently from the expected expression.
        EXPECT_DOUBLE_EQ(entry.azimuth(), c.azimuth) << std::hex << c.word;
        EXPECT_EQ(entry.snr1(), 0.0);
    }
}

// A level is 10 * log10(count * 0.8192) + 30, so count 1 gives about 29.13 and count 1000 about
// 59.13. Count 0 is a case of its own and gives 0, since its logarithm would be minus infinity.
TEST(satelliteWord, signalLevelsComeFromTheirOwnCounts)
{
    const struct {
        unsigned count;
        double snr;
    } cases[] = {{0, 0.0},
                 {1, 10 * std::log10(0.8192) + 30},
                 {1000, 10 * std::log10(819.2) + 30},
                 {1023, 10 * std::log10(1023 * 0.8192) + 30}};
    for (const auto &c : cases) {
        const bin209SsvSnrData_t first(satelliteWord(0, 0, false, false, 0, 0, c.count, 0, 0));
        const bin209SsvSnrData_t second(satelliteWord(0, 0, false, false, 0, 0, 0, c.count, 0));
        const bin209SsvSnrData_t third(satelliteWord(0, 0, false, false, 0, 0, 0, 0, c.count));
        EXPECT_DOUBLE_EQ(first.snr1(), c.snr) << c.count;
        EXPECT_DOUBLE_EQ(second.snr2(), c.snr) << c.count;
        EXPECT_DOUBLE_EQ(third.snr3(), c.snr) << c.count;
        // One sum is enough to show that no count leaks into another level: a count of 1 or more
        // gives at least 29, so nothing could cancel out.
        EXPECT_EQ(first.snr2() + first.snr3() + second.snr1() + second.snr3() + third.snr1() + third.snr2(),
                  0.0);
        EXPECT_TRUE(std::isfinite(first.snr1()));
    }
    const bin209SsvSnrData_t unset;
    EXPECT_EQ(unset.word(), 0u);
    EXPECT_EQ(unset.snr1(), 0.0);
}

// The entry has three bits for the code, 0 to 7. The lookup takes any unsigned value, though, so 8
// and UINT_MAX must give a name too.
TEST(satelliteWord, constellationNames)
{
    const char *names[] = {"GPS",     "GLONASS", "GALILEO", "BEIDOU", "QZSS",
                           "UNKNOWN", "UNKNOWN", "SBAS",    "UNKNOWN"};
    for (unsigned code = 0; code < 9; ++code)
        EXPECT_EQ(bin209SsvSnrData_t::constellationToString(code), names[code]) << code;
    EXPECT_EQ(bin209SsvSnrData_t::constellationToString(UINT_MAX), "UNKNOWN");
}

TEST(views, copiesPointAtTheSameUnit)
{
    // One body byte changes from 2 to 3 after the sum was taken. The view has to pass on the
    // unit's error state and still point at the same bytes.
    std::string frame = binFrame(94, std::string(96, '\x02'));
    frame[10] = 3; // wrong sum
    const framedUnit_t framed(frame, sizeOf(frame));
    const bin94Msg_t view(framed.unit());
    EXPECT_EQ(view.state(), deviceMsgInvalid);
    EXPECT_EQ(view.decodeError(), deviceBinaryMsg_t::checksumMismatch);
    EXPECT_EQ(view.data(), framed.unit().data());
    EXPECT_EQ(view.size(), framed.unit().size());

    const framedUnit_t good(209, body209(0, 5));
    bin209Msg_t assigned;
    // The temporary view is gone after this line. The copies go on reading because the bytes
    // belong to the frame object, not to a view.
    assigned = bin209Msg_t(good.unit());
    const bin209Msg_t copied(assigned);
    EXPECT_TRUE(copied.isValid());
    EXPECT_EQ(copied.page(), 5);
    EXPECT_EQ(copied.data(), good.unit().data());
}

} // namespace
