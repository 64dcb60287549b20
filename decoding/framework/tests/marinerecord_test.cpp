/*
 * Checks the reader and builder of fixed-column TSS1 records and the reader of ATS text records,
 * which carry a date, a time and tag:value tokens. The TSS1 tests decode one example record,
 * damage it a part at a time and rebuild it from its decoded values, so reader and builder have to
 * agree on scales, signs and padding. The ATS tests append a computed checksum where they need one
 * and otherwise pass plain text. Getters report a missing or refused value through their bool
 * result, which is why the tests check that before the value.
 */
#include "decoding/framework/atsasciimsg.h"
#include "decoding/framework/tss1msg.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

using namespace quelt;

namespace
{

// Radians in one degree: the records carry degrees, while the getters and setters work in radians.
constexpr double deg = 3.141592653589793 / 180;
// Columns from 0: colon, two hex digits of horizontal and four of vertical acceleration, a blank,
// heave sign and four digits, the status letter at 13, roll sign and four digits, a blank, pitch
// sign and four digits. The last pitch digit is at column 24, so 25 characters hold every value.
const std::string exampleTss1 = ":0AFFF0  0012U-0150  0200\r\n";

tss1Msg_t tss1(const std::string &text)
{
    return tss1Msg_t(text.data(), unsigned(text.size()));
}

TEST(Tss1Msg, ReadsTheExampleRecord)
{
    const tss1Msg_t m = tss1(exampleTss1);
    double v = 0;
    tss1Msg_t::status_t status{};
    ASSERT_TRUE(m.getHorizontalAcceleration(v));
    EXPECT_DOUBLE_EQ(v, 10 * 0.0383);
    ASSERT_TRUE(m.getVerticalAcceleration(v));
    // The vertical field is 16-bit two's complement: FFF0 is 65520 - 65536 = -16 counts. The
    // horizontal field 0A is unsigned, 10 counts.
    EXPECT_DOUBLE_EQ(v, -16 * 0.000625);
    ASSERT_TRUE(m.getHeave(v));
    // Heave is in hundredths, so 0012 gives 0.12. Roll and pitch are hundredths of a degree.
    EXPECT_DOUBLE_EQ(v, 0.12);
    ASSERT_TRUE(m.getRoll(v));
    EXPECT_NEAR(v, -1.50 * deg, 1e-12);
    ASSERT_TRUE(m.getPitch(v));
    EXPECT_NEAR(v, 2.00 * deg, 1e-12);
    ASSERT_TRUE(m.getStatus(status));
    EXPECT_EQ(status, tss1Msg_t::unaidedStable);
}

TEST(Tss1Msg, EachValueIsReadOnItsOwn)
{
    // The flags name the getters that must still succeed. A short record or a wrong first
    // character spoils all six values, but a bad field spoils only its own. The row with 00012
    // puts a digit in column 8, where the heave sign belongs. The row with minus signs would pass
    // if the hex fields went through a parser that accepts signs.
    const struct {
        const char *what;
        std::string text;
        bool roll, pitch, heave, horizontal, vertical, status;
    } cases[] = {
        {"24 characters", exampleTss1.substr(0, 24), false, false, false, false, false, false},
        {"25 characters, no line end", exampleTss1.substr(0, 25), true, true, true, true, true, true},
        {"no colon", "#0AFFF0  0012U-0150  0200\r\n", false, false, false, false, false, false},
        {"plus sign refused", ":0AFFF0  0012U+0150  0200\r\n", false, true, true, true, true, true},
        {"pitch not a number", ":0AFFF0  0012U-0150  02x0\r\n", true, false, true, true, true, true},
        {"heave without sign position", ":0AFFF0 00012U-0150  0200\r\n", true, true, false, true, true, true},
        {"accelerations not hex", ":0GFFFG  0012U-0150  0200\r\n", true, true, true, false, false, true},
        {"minus in a hex field", ":-1-001  0012U-0150  0200\r\n", true, true, true, false, false, true},
        {"unknown status letter", ":0AFFF0  0012X-0150  0200\r\n", true, true, true, true, true, false},
    };
    for (const auto &c : cases) {
        const tss1Msg_t m = tss1(c.text);
        double v = 0;
        tss1Msg_t::status_t s{};
        EXPECT_EQ(m.getRoll(v), c.roll) << c.what;
        EXPECT_EQ(m.getPitch(v), c.pitch) << c.what;
        EXPECT_EQ(m.getHeave(v), c.heave) << c.what;
        EXPECT_EQ(m.getHorizontalAcceleration(v), c.horizontal) << c.what;
        EXPECT_EQ(m.getVerticalAcceleration(v), c.vertical) << c.what;
        EXPECT_EQ(m.getStatus(s), c.status) << c.what;
    }

    // Re-reading a shorter record forgets the earlier values.
    tss1Msg_t m = tss1(exampleTss1);
    m.init(":0A", 3);
    double v = 0;
    EXPECT_FALSE(m.getRoll(v));
}

TEST(Tss1Msg, StatusLetters)
{
    // A letter's position here is its status_t value, from U for 0 to f for 7. Reordering the
    // enumerators without this string breaks the test.
    const char *letters = "UuGgHhFf";
    for (unsigned i = 0; i < 8; ++i) {
        std::string text = exampleTss1;
        text[13] = letters[i];
        tss1Msg_t::status_t s{};
        ASSERT_TRUE(tss1(text).getStatus(s)) << letters[i];
        EXPECT_EQ(unsigned(s), i) << letters[i];
    }
}

// Five parameters share the type double, so swapped arguments still compile: the order is roll,
// pitch, heave, horizontal, vertical.
tss1MsgBuilder_t builderOf(double roll, double pitch, double heave, double horizontal, double vertical,
                           tss1Msg_t::status_t status)
{
    tss1MsgBuilder_t b;
    b.setRoll(roll);
    b.setPitch(pitch);
    b.setHeave(heave);
    b.setHorizontalAcceleration(horizontal);
    b.setVerticalAcceleration(vertical);
    b.setStatus(status);
    return b;
}

TEST(Tss1MsgBuilder, WritesWhatTheReaderReadsBack)
{
    const tss1Msg_t m = tss1(exampleTss1);
    double roll = 0, pitch = 0, heave = 0, h = 0, v = 0;
    tss1Msg_t::status_t status{};
    ASSERT_TRUE(m.getRoll(roll) && m.getPitch(pitch) && m.getHeave(heave) && m.getHorizontalAcceleration(h) &&
                m.getVerticalAcceleration(v) && m.getStatus(status));
    // Decoded values can miss a whole count by a floating-point error, so getting the same text
    // back depends on the builder rounding to the nearest count.
    EXPECT_EQ(builderOf(roll, pitch, heave, h, v, status).build(), exampleTss1);
}

TEST(Tss1MsgBuilder, RecordsOfChosenValues)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const auto full = tss1Msg_t::fullAidedSettling;
    // An empty record means the builder refused. A heave of -0.006 is -0.6 hundredths and rounds
    // to -0001. Vertical counts run from -32768 (8000) to 32767 (7FFF), and one count further is
    // refused. The heave of 123.45 needs five digits and pushes the status letter from column 13
    // to 14, so that record no longer has the fixed layout.
    const struct {
        const char *what;
        tss1MsgBuilder_t builder;
        std::string record;
    } cases[] = {
        {"small negative heave rounds to one centimetre", builderOf(0, 0, -0.006, 0, 0, full),
         ":000000 -0001f 0000  0000\r\n"},
        {"largest vertical acceleration",
         builderOf(0.5 * deg, -0.25 * deg, 1.5, 255 * 0.0383, 32767 * 0.000625, full),
         ":FF7FFF  0150f 0050 -0025\r\n"},
        {"most negative vertical acceleration", builderOf(0, 0, 0, 0, -32768 * 0.000625, full),
         ":008000  0000f 0000  0000\r\n"},
        {"a heave beyond four digits is written in full", builderOf(0, 0, 123.45, 0, 0, full),
         ":000000  12345f 0000  0000\r\n"},
        {"status beyond the letters", builderOf(0, 0, 0, 0, 0, tss1Msg_t::status_t(8)), ""},
        {"not a number", builderOf(nan, 0, 0, 0, 0, full), ""},
        {"negative horizontal acceleration", builderOf(0, 0, 0, -1.0, 0, full), ""},
        {"vertical acceleration past its 16 bits", builderOf(0, 0, 0, 0, 32768 * 0.000625 + 1e-6, full), ""},
        {"vertical acceleration below its 16 bits", builderOf(0, 0, 0, 0, -32769 * 0.000625, full), ""},
        {"infinite roll", builderOf(std::numeric_limits<double>::infinity(), 0, 0, 0, 0, full), ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.builder.build(), c.record) << c.what;
}

TEST(Tss1MsgBuilder, EveryValueMustBeSet)
{
    tss1MsgBuilder_t b;
    b.setRoll(0);
    b.setPitch(0);
    b.setHeave(0);
    b.setHorizontalAcceleration(0);
    b.setVerticalAcceleration(0);
    // Five of the six values are set, and the missing status must not default to a letter. The
    // refused build leaves the builder usable: adding the status is enough for the next call.
    EXPECT_EQ(b.build(), "");
    b.setStatus(tss1Msg_t::gpsAidedStable);
    EXPECT_EQ(b.build(), ":000000  0000G 0000  0000\r\n");
}

std::string withAtsChecksum(const std::string &text)
{
    unsigned char sum = 0;
    // The sum is the XOR of all characters from the first one on, as these records have no start
    // character to leave out.
    for (char c : text)
        sum ^= static_cast<unsigned char>(c);
    char tail[8];
    // Padding to two digits matters because the reader treats a single digit after the star as an
    // error.
    std::snprintf(tail, sizeof tail, "*%02X\r\n", sum);
    return text + tail;
}

// Several callers pass a temporary string, so the message has to stay readable after that text is
// gone.
atsAsciiMsg_t ats(const std::string &text)
{
    return atsAsciiMsg_t(text.data(), unsigned(text.size()));
}

TEST(AtsAsciiMsg, ReadsTheExampleRecord)
{
    const atsAsciiMsg_t m = ats(withAtsChecksum("12 mar 24 10:11:12:500 B:7 X:1.5 Q:9 D:20"));
    EXPECT_FALSE(m.checksumError());
    date_t date{};
    ASSERT_TRUE(m.decodeDate(date));
    // A two-digit year is completed from the current century, here 24; the test of dates and times
    // shows 99 landing in the century before.
    EXPECT_EQ(date.year, currentCentury() + 24);
    EXPECT_EQ(date.month, 3u);
    EXPECT_EQ(date.day, 12u);
    timeOfDay_t t{};
    ASSERT_TRUE(m.decodeTimeOfDay(t));
    EXPECT_EQ(t.hours, 10u);
    EXPECT_EQ(t.minutes, 11u);
    // The fourth part of the time is milliseconds: 12 + 500 / 1000 = 12.5.
    EXPECT_DOUBLE_EQ(t.seconds, 12.5);
    unsigned beacon = 0;
    std::string id;
    double v = 0;
    EXPECT_TRUE(m.decodeBeaconNumber(beacon));
    EXPECT_EQ(beacon, 7u);
    EXPECT_TRUE(m.decodeBeaconId(id));
    EXPECT_EQ(id, "7");
    EXPECT_TRUE(m.decodeBeaconX(v));
    EXPECT_EQ(v, 1.5);
    EXPECT_TRUE(m.decodeBeaconDepth(v));
    EXPECT_EQ(v, 20);
    // The record has no Y or E token, and an absent tag must read as false.
    EXPECT_FALSE(m.decodeBeaconY(v));
    EXPECT_FALSE(m.decodeErrorCode(id));
}

TEST(AtsAsciiMsg, ChecksumErrorsStillSplitTheRecord)
{
    // The characters of this body XOR to 0x14, so *00 is a real mismatch. If the body changes,
    // make sure its sum does not become 00.
    const std::string body = "12 MAR 2024 10:11:12 B:7";
    const struct {
        const char *what;
        std::string text;
        bool error;
    } cases[] = {
        {"correct", withAtsChecksum(body), false},
        {"lower-case digits",
         body + "*" +
             [&] {
                 std::string t = withAtsChecksum(body);
                 std::string digits = t.substr(t.find('*') + 1, 2);
                 for (char &c : digits)
                     c = char(std::tolower(static_cast<unsigned char>(c)));
                 return digits;
             }(),
         false},
        {"one digit", body + "*4\r\n", true},
        {"three digits", body + "*4A1\r\n", true},
        {"no digits", body + "*\r\n", true},
        {"wrong", body + "*00\r\n", true},
        {"none, with CR LF", body + "\r\n", false},
        {"none, no line end", body, false},
    };
    for (const auto &c : cases) {
        const atsAsciiMsg_t m = ats(c.text);
        EXPECT_EQ(m.checksumError(), c.error) << c.what;
        unsigned beacon = 0;
        // A checksum error is only reported, not enforced: the values still decode, so a caller
        // that cares must ask checksumError() itself.
        EXPECT_TRUE(m.decodeBeaconNumber(beacon)) << c.what;
        EXPECT_EQ(beacon, 7u) << c.what;
    }
}

TEST(AtsAsciiMsg, DatesAndTimes)
{
    // Date and time are judged separately: 1000 milliseconds spoil the time but leave the date
    // readable. A zero year beside an accepted date means the expected year depends on the current
    // century.
    const struct {
        const char *record;
        bool dateOk;
        unsigned year;
        bool timeOk;
        double seconds;
    } cases[] = {
        {"1 Jan 2024 00:00:00", true, 2024, true, 0.0},
        {"31 dec 1970 23:59:59:999", true, 1970, true, 59.999},
        {"1 jan 1969 24:00:00", false, 0, false, 0},  // year 1969 and hour 24 refused
        {"32 jan 2024 10:60:00", false, 0, false, 0}, // day 32 and minute 60 refused
        {"1 xyz 2024 10:00:60", false, 0, false, 0},  // unknown month, second 60 refused
        {"1 jan 99 10::11::12", true, 0, true, 12.0}, // runs of ":" count as one
        {"1 jan 150 10:11", false, 0, false, 0},      // year in 100-1969, time without seconds
        {"1 jan 2024 10:11:12:1000", true, 2024, false, 0},
        {"1 jan", false, 0, false, 0},
    };
    for (const auto &c : cases) {
        const atsAsciiMsg_t m = ats(c.record);
        date_t date{};
        timeOfDay_t t{};
        EXPECT_EQ(m.decodeDate(date), c.dateOk) << c.record;
        if (c.dateOk && c.year != 0) {
            EXPECT_EQ(date.year, c.year) << c.record;
        }
        EXPECT_EQ(m.decodeTimeOfDay(t), c.timeOk) << c.record;
        if (c.timeOk) {
            EXPECT_DOUBLE_EQ(t.seconds, c.seconds) << c.record;
        }
    }
    date_t date{};
    ASSERT_TRUE(ats("1 jan 99 00:00:00").decodeDate(date));
    // Checked outside the table because the result moves with the clock: with a current century of
    // 2000, 99 gives 2000 - 100 + 99 = 1999.
    EXPECT_EQ(date.year, currentCentury() - 100 + 99);
}

TEST(AtsAsciiMsg, TaggedValues)
{
    // The leading and repeated blanks must not shift the date and time. Tags are compared whole,
    // so P and AP keep separate values, and the token without a colon, the one with an empty tag
    // and the unknown ZZ must not disturb their neighbours.
    const atsAsciiMsg_t m = ats("  1  jan  2024  10:00:00   P:1.5 R:-2 H:90 E:E12 AP:3 AR:4 CS:0.5 CD:180 "
                                "SX:100.5 SY:200.5 SH:1.2 SQ:4 Y:7 Y:8 nocolon :9 ZZ:1\r\n");
    double v = 0;
    unsigned u = 0;
    std::string s;
    EXPECT_TRUE(m.decodeVesselPitch(v));
    EXPECT_DOUBLE_EQ(v, 1.5 * deg);
    EXPECT_TRUE(m.decodeVesselRoll(v));
    EXPECT_DOUBLE_EQ(v, -2 * deg);
    EXPECT_TRUE(m.decodeVesselHeading(v));
    EXPECT_DOUBLE_EQ(v, 90 * deg);
    EXPECT_TRUE(m.decodeErrorCode(s));
    EXPECT_EQ(s, "E12");
    EXPECT_TRUE(m.decodeAnglePitchTelemetry(v));
    EXPECT_DOUBLE_EQ(v, 3 * deg);
    EXPECT_TRUE(m.decodeAngleRollTelemetry(v));
    EXPECT_DOUBLE_EQ(v, 4 * deg);
    EXPECT_TRUE(m.decodeCurrentFlowSpeed(v));
    EXPECT_EQ(v, 0.5);
    EXPECT_TRUE(m.decodeCurrentFlowDirection(v));
    // Directions and attitude angles come back in radians, while speed, positions and HDOP keep
    // the number as written.
    EXPECT_DOUBLE_EQ(v, 180 * deg);
    EXPECT_TRUE(m.decodeVesselPositionX(v));
    EXPECT_EQ(v, 100.5);
    EXPECT_TRUE(m.decodeVesselPositionY(v));
    EXPECT_EQ(v, 200.5);
    EXPECT_TRUE(m.decodeVesselPositionHdop(v));
    EXPECT_EQ(v, 1.2);
    EXPECT_TRUE(m.decodeVesselPositionQuality(u));
    EXPECT_EQ(u, 4u);
    EXPECT_TRUE(m.decodeBeaconY(v));
    EXPECT_EQ(v, 8); // a later token with the same tag wins
    EXPECT_FALSE(m.decodeBeaconId(s));
    EXPECT_FALSE(m.decodeBeaconNumber(u));
    // A record without a star has no checksum to fail, so this is not an error.
    EXPECT_FALSE(m.checksumError());
    date_t date{};
    EXPECT_TRUE(m.decodeDate(date));

    // Copying and assigning must carry the split tokens along, and a default-constructed message
    // must refuse to decode rather than return a date.
    const atsAsciiMsg_t copy(m);
    atsAsciiMsg_t assigned;
    assigned = m;
    EXPECT_TRUE(copy.decodeVesselPositionQuality(u));
    EXPECT_TRUE(assigned.decodeErrorCode(s));
    EXPECT_FALSE(atsAsciiMsg_t().decodeDate(date));
}

} // namespace
