/*
 * Tests a stream that writes into a caller's fixed buffer, the dotted-quad output of an address
 * and an ASCII upper-casing function. The main stream test is parameterized: a row gives the room,
 * the writes, and the text and overflow count expected from them. Separate stream tests cover
 * single characters, formatted output and a null buffer. The address and upper-casing tests loop
 * over local tables and compare whole strings.
 */
#include "decoding/framework/bufferstream.h"
#include "decoding/framework/ipaddress.h"
#include "decoding/framework/textutil.h"

#include <gtest/gtest.h>

#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

using namespace quelt;

namespace
{

struct StreamCase {
    const char *name;
    unsigned room;
    std::vector<std::string> writes;
    std::string stored;
    // Characters written minus characters stored: cutAcrossWrites sends 3 + 3 + 2 = 8 into room
    // for 5, so 3 are left over.
    unsigned overflow;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name instead
// of its raw bytes.
void PrintTo(const StreamCase &c, std::ostream *os)
{
    *os << c.name;
}

class BufferStreamTest : public testing::TestWithParam<StreamCase>
{
};

TEST_P(BufferStreamTest, StoresWhatFitsAndCountsTheRest)
{
    const StreamCase &c = GetParam();
    // A guard byte after the area shows that nothing is written past it.
    std::vector<char> buffer(c.room + 1, '#');
    bufferStream_t stream(buffer.data(), c.room);
    for (const std::string &w : c.writes)
        stream << w;

    // Running out of room must not put the stream in a failed state, because operator<< would then
    // drop later writes before they could be counted.
    EXPECT_TRUE(stream.good());
    EXPECT_EQ(stream.bufferStreambuf().validLength(), c.stored.size());
    EXPECT_EQ(stream.bufferStreambuf().overflowLength(), c.overflow);
    // The '#' filling leaves no terminator after the text, so the length is passed explicitly.
    EXPECT_EQ(std::string(buffer.data(), c.stored.size()), c.stored);
    EXPECT_EQ(buffer[c.room], '#');
}

INSTANTIATE_TEST_SUITE_P(Cases, BufferStreamTest,
                         testing::Values(StreamCase{"fits", 16, {"ABC", "DEF"}, "ABCDEF", 0},
                                         StreamCase{"exactlyFull", 4, {"ABCD"}, "ABCD", 0},
                                         StreamCase{"cutInOneWrite", 8, {"ABCDEFGHIJ"}, "ABCDEFGH", 2},
                                         StreamCase{"cutAcrossWrites", 5, {"ABC", "DEF", "GH"}, "ABCDE", 3},
                                         StreamCase{"zeroRoom", 0, {"AB", "C"}, "", 3}),
                         [](const testing::TestParamInfo<StreamCase> &info) {
                             // GoogleTest builds the test name from this, so case names must be
                             // unique and free of blanks and punctuation.
                             return std::string(info.param.name);
                         });

TEST(BufferStream, CharacterOutputAfterFullIsCountedOneByOne)
{
    char buffer[2];
    bufferStream_t stream(buffer, sizeof buffer);
    stream << 'a' << 'b' << 'c' << 'd';
    // put() is unformatted output and goes through sputc, a different route from a string write.
    // Five characters into two places leave three to count.
    stream.put('e');
    EXPECT_TRUE(stream.good());
    EXPECT_EQ(stream.bufferStreambuf().validLength(), 2u);
    EXPECT_EQ(stream.bufferStreambuf().overflowLength(), 3u);
}

TEST(BufferStream, UsesTheStandardFormatting)
{
    char buffer[32];
    bufferStream_t stream(buffer, sizeof buffer);
    // setw holds for the next value only, so just the 7 is padded, while hex stays in force for
    // 255.
    stream << std::fixed << 2.5 << ',' << std::setw(4) << std::setfill('0') << 7 << ',' << std::hex << 255;
    EXPECT_EQ(std::string(buffer, stream.bufferStreambuf().validLength()), "2.500000,0007,ff");
}

TEST(BufferStream, NullBufferCountsEverything)
{
    // The claimed room of 10 must not count when there is no memory behind it.
    bufferStream_t stream(nullptr, 10);
    stream << "hello";
    EXPECT_TRUE(stream.good());
    EXPECT_EQ(stream.bufferStreambuf().validLength(), 0u);
    EXPECT_EQ(stream.bufferStreambuf().overflowLength(), 5u);
}

// 0xC0A80114 splits into the bytes C0, A8, 01 and 14, which print as 192, 168, 1 and 20.
TEST(IpAddress, PrintsDottedQuadMostSignificantFirst)
{
    const struct {
        unsigned address;
        const char *text;
    } cases[] = {{0xC0A80114u, "192.168.1.20"},
                 {0u, "0.0.0.0"},
                 {0xFFFFFFFFu, "255.255.255.255"},
                 {0x0A000001u, "10.0.0.1"}};
    for (const auto &c : cases) {
        std::ostringstream os;
        os << ipAddress_t(c.address);
        EXPECT_EQ(os.str(), c.text) << std::hex << c.address;
        EXPECT_EQ(ipAddress_t(c.address).address(), c.address);
    }
}

// 0xE4 is a lower-case letter in Latin-1, so a conversion that followed such a locale would fail
// the last row.
TEST(ToUpper, ChangesOnlyAsciiLowerCaseLetters)
{
    const struct {
        std::string in;
        std::string out;
    } cases[] = {
        {"gpGga1; ", "GPGGA1; "}, // punctuation and blanks stay as they are
        {"nmea_gga", "NMEA_GGA"},
        {"", ""},
        {"az{`@[", "AZ{`@["},                                       // neighbours of the letter ranges
        {std::string("\xE4\xB0x", 3), std::string("\xE4\xB0X", 3)}, // Latin-1 bytes are kept
    };
    for (const auto &c : cases)
        EXPECT_EQ(toUpper(c.in), c.out) << c.in;
}

} // namespace
