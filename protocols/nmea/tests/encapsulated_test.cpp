/*
 * Checks the conversion between armoured six-bit characters and packed bits in both directions. A
 * payload is filled from characters with initNMEA or from raw bytes with initBinary, then
 * inspected through its bit count, its bytes or a reader that picks out single bits, or turned
 * back into characters with encode. The fill count travels beside the characters, since they alone
 * cannot tell how many trailing bits are padding. The last test decodes real AIS messages, one of
 * them joined from two sentences by a group first.
 */
#include "protocols/nmea/encapsulated.h"
#include "protocols/nmea/group.h"
#include "protocols/nmea/tests/aisbits.h"
#include "protocols/nmea/tests/sentencefixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace zorvnmea;
using zorvnmea_test::aisBits_t;

namespace
{

// Reads one bit at a time, first bit leftmost, and stops at numDataBits, so padding after the last
// data bit never enters a comparison.
std::string bitString(const encapsulated_t &payload)
{
    std::string out;
    const aisBits_t bits(payload);
    for (unsigned k = 0; k < payload.numDataBits(); ++k)
        out.push_back(bits.u(k, 1) ? '1' : '0');
    return out;
}

} // namespace

TEST(NmeaSixBit, ArmourCharactersAndCounts)
{
    struct case_t {
        std::string chars;
        unsigned fill;
        std::string bits;
    };
    const std::vector<case_t> cases = {
        {"w", 0, "111111"},
        {"0", 0, "000000"},
        {"W", 0, "100111"}, // 39, the last before the gap
        {"`", 0, "101000"}, // 40, the first after it
        {"1w", 2, "0000011111"},
        {"", 0, ""},
        // Fill bits beyond the characters give nothing, never a wrapped
        // count of billions.
        {"", 2, ""},
        {"w", 7, ""},
        // Characters outside the alphabet count with their low six bits.
        {"x", 0, "000000"},
    };
    for (const case_t &c : cases) {
        encapsulated_t payload;
        std::string chars = c.chars;
        payload.initNMEA(chars, c.fill);
        EXPECT_EQ(payload.numDataBits(), c.bits.size()) << c.chars;
        // Bytes are rounded up: the 10 bits of "1w" with fill 2 take 2 bytes.
        EXPECT_EQ(payload.size(), (c.bits.size() + 7) / 8) << c.chars;
        EXPECT_EQ(bitString(payload), c.bits) << c.chars;
    }

    struct encodeCase_t {
        unsigned bits;
        unsigned characters;
        unsigned fill;
    };
    const unsigned char ones[] = {0xFF, 0xFF};
    for (const encodeCase_t &c : {encodeCase_t{7, 2, 5}, encodeCase_t{12, 2, 0}, encodeCase_t{0, 0, 0}}) {
        encapsulated_t payload;
        payload.initBinary(ones, c.bits);
        // Stale values show that encode overwrites both outputs, even for zero bits.
        std::string chars = "stale";
        unsigned fill = 99;
        payload.encode(chars, fill);
        EXPECT_EQ(chars.size(), c.characters) << c.bits;
        EXPECT_EQ(fill, c.fill) << c.bits;
    }
    // The padding of the last character is zero even when the source bytes
    // carry more bits.
    encapsulated_t seven;
    seven.initBinary(ones, 7);
    std::string chars;
    unsigned fill = 0;
    seven.encode(chars, fill);
    // Six ones are 63, 'w'; the seventh bit and five zeros make 100000, which is 32, 'P'. Copying
    // the source's further ones would give "ww".
    EXPECT_EQ(chars, "wP");
}

TEST(NmeaSixBit, BinaryInputKeepsEveryCoveredByte)
{
    const unsigned char bytes[] = {0x00, 0xA5, 0x00, 0x5A, 0xFF};
    encapsulated_t payload;
    // 25 bits reach one bit into the fourth byte, so 0x5A is kept whole and 0xFF is left out. The
    // zero bytes must not end the copy.
    payload.initBinary(bytes, 25);
    ASSERT_EQ(payload.size(), 4u);
    EXPECT_EQ(payload.numDataBits(), 25u);
    EXPECT_EQ(std::string(reinterpret_cast<const char *>(payload.data()), 4),
              std::string("\x00\xA5\x00\x5A", 4));

    // Refilling the same object replaces the earlier 4 bytes and 25 bits.
    payload.initBinary(std::string("\x00\x01\x00", 3), 20);
    EXPECT_EQ(payload.size(), 3u);
    EXPECT_EQ(payload.numDataBits(), 20u);
}

TEST(NmeaSixBit, EncodeAndDecodeRoundTripForEveryBitCount)
{
    // 1000 bits need 125 bytes, so the longest case stays inside the buffer.
    std::vector<unsigned char> source(126);
    unsigned state = 12345;
    for (unsigned char &byte : source) {
        // A fixed seed and wrapping unsigned arithmetic give the same bytes on every run.
        state = state * 1103515245u + 12345u;
        byte = static_cast<unsigned char>(state >> 16);
    }
    for (unsigned bits = 0; bits <= 1000; ++bits) {
        encapsulated_t payload;
        payload.initBinary(source.data(), bits);
        std::string chars;
        unsigned fill = 0;
        payload.encode(chars, fill);
        ASSERT_EQ(chars.size(), (bits + 5) / 6) << bits;
        ASSERT_LT(fill, 6u);
        encapsulated_t decoded;
        decoded.initNMEA(chars, fill);
        ASSERT_EQ(decoded.numDataBits(), bits);
        // Bits are compared rather than bytes, because initBinary may keep source bits past the
        // count in the last byte.
        ASSERT_EQ(bitString(decoded), bitString(payload)) << bits;
        // And back to the same characters.
        std::string again;
        unsigned fillAgain = 0;
        decoded.encode(again, fillAgain);
        ASSERT_EQ(again, chars) << bits;
        ASSERT_EQ(fillAgain, fill) << bits;
    }
}

TEST(NmeaSixBit, KnownAisMessages)
{
    // A position report in one sentence.
    encapsulated_t report;
    std::string chars = "15NG6V0P01G?cFhE`R2IU?wn28R>";
    report.initNMEA(chars, 0);
    const aisBits_t r(report);
    ASSERT_EQ(r.bits(), 168u);
    EXPECT_EQ(r.u(0, 6), 1u);
    EXPECT_EQ(r.u(8, 30), 367380120u);
    // One raw unit is 1/600000 degree, about 1.7e-6, so the tolerance catches an error of a single
    // unit.
    EXPECT_NEAR(r.s(61, 28) / 600000.0, -122.404333, 5e-7);
    EXPECT_NEAR(r.s(89, 27) / 600000.0, 37.806948, 5e-7);

    // A static report over two sentences, joined by the group.
    vdm_group_t group;
    for (const char *text :
         {"!AIVDM,2,1,1,A,55?MbV02;H;s<HtKR20EHE:0@T4@Dn2222222216L961O5Gf0NSQEp6ClRp8,0*1C",
          "!AIVDM,2,2,1,A,88888888880,2*25"}) {
        const zorvnmea_test::sentence_t s(text);
        group.add_message(s.view());
    }
    std::string joined;
    unsigned fill = 0;
    ASSERT_TRUE(group.encapsulated_ais(joined));
    ASSERT_TRUE(group.fill_bits(fill));
    encapsulated_t staticReport;
    staticReport.initNMEA(joined, fill);
    const aisBits_t v(staticReport);
    // 60 and 11 characters make 426 bits, less the second sentence's fill of 2.
    ASSERT_EQ(v.bits(), 424u);
    EXPECT_EQ(v.u(0, 6), 5u);
    EXPECT_EQ(v.u(8, 30), 351759000u);
    EXPECT_EQ(v.u(40, 30), 9134270u);
    EXPECT_EQ(v.text(70, 7), "3FOF8");
}
