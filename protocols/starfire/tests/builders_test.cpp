// The command builders: exact sentences and frames with their checksum or
// CRC, what does not fit (buffer, number field, unknown choice), and numbers
// written the same whatever the process locale.
#include "protocols/starfire/msg.h"
#include "protocols/starfire/navbuilder.h"
#include "protocols/starfire/requestbuilders.h"
#include "protocols/starfire/selectionbuilders.h"
#include "protocols/starfire/settingbuilders.h"
#include "protocols/starfire/tests/diagframe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <functional>
#include <iterator>
#include <locale>
#include <string>

using namespace starfire;
using namespace starfire_test;

namespace
{

constexpr double deg = 3.141592653589793 / 180.0;

// Returns what build() wrote, cut at the length it reported, so a failed build, which reports 0,
// gives an empty string. The array is fixed at 256 bytes while build() is told `capacity`, so a
// caller must not pass more than 256.
std::string built(msg_builder_t &builder, unsigned capacity = 256)
{
    unsigned char out[256];
    const unsigned n = builder.build(out, capacity);
    return std::string(reinterpret_cast<const char *>(out), n);
}

// Defers the work: the returned function holds a copy of `setup` and makes a new builder on each
// call, so one table row cannot leave settings behind for another. The caller has to name the
// builder type, as it cannot be deduced from a lambda passed for a std::function.
template <typename builder_t> std::function<std::string()> with(std::function<void(builder_t &)> setup)
{
    return [setup] {
        builder_t builder;
        setup(builder);
        return built(builder);
    };
}

template <typename builder_t> std::function<std::string()> fresh()
{
    return [] {
        builder_t builder;
        return built(builder);
    };
}

struct sentenceCase_t {
    const char *name;
    std::function<std::string()> build;
    const char *expected;
};

// Compares whole sentences, checksum digits and CR LF included, with literal text. The other
// sentence tests leave the digits out of their tables and rely on the decoder.
TEST(StarfireBuilders, Sentences)
{
    const sentenceCase_t cases[] = {
        {"rtg", fresh<msg_rtg_builder_t>(), "$PNCTS,RTG,ON*1A\r\n"},
        {"dflt", fresh<msg_dflt_builder_t>(), "$PNCTS,DFLT*6C\r\n"},
        {"query nav", with<msg_query_builder_t>([](auto &b) { b.query(msg_query_builder_t::QUERY_NAV); }),
         "$PNCTQ,NAV*2D\r\n"},
        {"nav", with<msg_nav_builder_t>([](auto &b) {
             // Three of the seven fields stay unset here: fixed height, DOP limit and age limit
             // are the empty places between AUTO and 1. A rate of false is written as 1, not left
             // empty, because it was set.
             b.elevation_mask(10 * deg);
             b.height_mode(msg_nav_builder_t::HEIGHT_AUTO);
             b.nav_rate_5Hz(false);
             b.dual_freq(true);
         }),
         "$PNCTS,NAV,10,AUTO,,,,1,DUAL*20\r\n"},
        {"waas", fresh<msg_waas_builder_t>(), "$PNCTS,WAAS,ON,,*5F\r\n"},
        {"waas slot 1", with<msg_waas_builder_t>([](auto &b) { b.prn(1, 135); }),
         "$PNCTS,WAAS,ON,,135*68\r\n"},
        {"nmea gga zda", with<msg_nmea_builder_t>([](auto &b) {
             b.enable_msg(NMEA_GGA, true);
             b.enable_msg(NMEA_ZDA, true);
         }),
         "$PNCTS,NMEA,GGA,ZDA*6F\r\n"},
        {"nmea all one by one", with<msg_nmea_builder_t>([](auto &b) {
             // Bits 1 to 0x200 add up to 1023, which equals allEnabled, so ten single choices are
             // written as ALL, just as after enable_all(true).
             for (unsigned bit = 1; bit <= 0x200; bit <<= 1)
                 b.enable_msg(nmea_msg_id_t(bit), true);
         }),
         "$PNCTS,NMEA,ALL*1C\r\n"},
        {"diag seven one by one", with<msg_diag_builder_t>([](auto &b) {
             for (unsigned bit = 1; bit <= 0x40; bit <<= 1)
                 b.enable_msg(diag_msg_id_t(bit), true);
         }),
         "$PNCTS,DIAG,SF,GPS,SATS,SYS,ALM,REFMON,SL_PANIC*04\r\n"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.build(), c.expected) << c.name;
}

// The sentence text before its "*"; the checksum is checked by decoding.
std::string bodyOf(const std::string &sentence)
{
    // The decoder must take the whole string as a single valid NMEA unit, so leftover bytes are
    // reported here too. A failed check does not end the test: the text is still returned and
    // compared.
    msg_t unit;
    const auto *data = reinterpret_cast<const unsigned char *>(sentence.data());
    EXPECT_EQ(unit.decode(data, unsigned(sentence.size())), sentence.size()) << sentence;
    EXPECT_TRUE(unit.valid() && unit.msg_type() == NMEA_MSG) << sentence;
    const size_t star = sentence.rfind('*');
    return star == std::string::npos ? sentence : sentence.substr(0, star);
}

TEST(StarfireBuilders, SentenceTexts)
{
    const sentenceCase_t cases[] = {
        {"baud default", fresh<msg_baud_builder_t>(), "$PNCTS,BAUD,38400"},
        {"baud 4800", with<msg_baud_builder_t>([](auto &b) { b.baud(msg_baud_builder_t::BAUD_4800); }),
         "$PNCTS,BAUD,4800"},
        {"baud 19200", with<msg_baud_builder_t>([](auto &b) { b.baud(msg_baud_builder_t::BAUD_19200); }),
         "$PNCTS,BAUD,19200"},
        {"msgs", fresh<msg_msgs_builder_t>(), "$PNCTS,MSGS,ON"},
        {"msgs off", with<msg_msgs_builder_t>([](auto &b) { b.output(false); }), "$PNCTS,MSGS,OFF"},
        {"query default", fresh<msg_query_builder_t>(), "$PNCTQ,CFG"},
        {"query wct", with<msg_query_builder_t>([](auto &b) { b.query(msg_query_builder_t::QUERY_WCT); }),
         "$PNCTQ,WCT"},
        {"query baud", with<msg_query_builder_t>([](auto &b) { b.query(msg_query_builder_t::QUERY_BAUD); }),
         "$PNCTQ,BAUD"},
        {"rtcm default", fresh<msg_rtcm_builder_t>(), "$PNCTS,RTCM,OFF"},
        {"rtcm in", with<msg_rtcm_builder_t>([](auto &b) { b.rtcm_mode(msg_rtcm_builder_t::RTCM_IN); }),
         "$PNCTS,RTCM,IN"},
        {"rtg off", with<msg_rtg_builder_t>([](auto &b) { b.use_correction(false); }), "$PNCTS,RTG,OFF"},
        {"wct", fresh<msg_wct_builder_t>(), "$PNCTS,WCT,ON"},
        {"wct off", with<msg_wct_builder_t>([](auto &b) { b.use_correction(false); }), "$PNCTS,WCT,OFF"},
        {"sfch default", fresh<msg_sfch_builder_t>(), "$PNCTS,SFCH,DFLT"},
        {"sfch freq", with<msg_sfch_builder_t>([](auto &b) { b.freq(1551.489); }), "$PNCTS,SFCH,1551.4890"},
        {"sfch back to default", with<msg_sfch_builder_t>([](auto &b) {
             b.freq(1551.489);
             b.default_freq();
         }),
         "$PNCTS,SFCH,DFLT"},
        {"waas both slots off", with<msg_waas_builder_t>([](auto &b) {
             b.use_correction(false);
             b.prn(0, 122);
             b.prn(1, 135);
         }),
         "$PNCTS,WAAS,OFF,122,135"},
        {"waas slot cleared", with<msg_waas_builder_t>([](auto &b) {
             // Clearing slot 0 must leave its comma in place, otherwise 135 would move up into the
             // first slot.
             b.prn(0, 122);
             b.prn(1, 135);
             b.prn(0);
         }),
         "$PNCTS,WAAS,ON,,135"},
        {"waas slot 2 ignored", with<msg_waas_builder_t>([](auto &b) {
             b.prn(2, 140);
             b.prn(7);
         }),
         "$PNCTS,WAAS,ON,,"},
        {"nav nothing set", fresh<msg_nav_builder_t>(), "$PNCTS,NAV,,,,,,,"},
        {"nav every field", with<msg_nav_builder_t>([](auto &b) {
             // Each number shows its rounding: 7.4 degrees to 7, -12.346 to two decimals as
             // -12.35, and 4.25 to one decimal as 4.2, since 4.25 is an exact tie in binary and
             // goes to the even digit. False for dual frequency is written as C/A.
             b.elevation_mask(7.4 * deg);
             b.height_mode(msg_nav_builder_t::HEIGHT_3D);
             b.fixed_height(-12.346);
             b.auto_switch_dop(4.25);
             b.diff_age_limit(300);
             b.nav_rate_5Hz(true);
             b.dual_freq(false);
         }),
         "$PNCTS,NAV,7,3D,-12.35,4.2,300,5,C/A"},
        {"nav fields cleared", with<msg_nav_builder_t>([](auto &b) {
             // The overloads without an argument empty their field again. The height mode set last
             // remains, and the seven commas after NAV are still written, so its position does not
             // shift.
             b.elevation_mask(5 * deg);
             b.fixed_height(1.0);
             b.dual_freq(true);
             b.elevation_mask();
             b.fixed_height();
             b.dual_freq();
             b.height_mode(msg_nav_builder_t::HEIGHT_2D);
         }),
         "$PNCTS,NAV,,2D,,,,,"},
        {"nav mask rounds", with<msg_nav_builder_t>([](auto &b) { b.elevation_mask(9.6 * deg); }),
         "$PNCTS,NAV,10,,,,,,"},
        {"dbg none", fresh<msg_dbg_builder_t>(), "$PNCTS,DBG,NONE"},
        {"dbg all", with<msg_dbg_builder_t>([](auto &b) { b.enable_all(true); }), "$PNCTS,DBG,ALL"},
        {"dbg eight one by one", with<msg_dbg_builder_t>([](auto &b) {
             for (unsigned bit = 1; bit <= 0x80; bit <<= 1)
                 b.enable_msg(debug_msg_id_t(bit), true);
         }),
         "$PNCTS,DBG,SYS,GPS,TIME,ADSP,FROM,SF,WCT,GSD"},
        {"dbg all then one off", with<msg_dbg_builder_t>([](auto &b) {
             // enable_all sets the whole mask, also the bits without a keyword. Clearing one makes
             // the mask differ from ~0u, so the remaining seven keywords are listed and the high
             // bits write nothing.
             b.enable_all(true);
             b.enable_msg(DEBUG_TIME, false);
         }),
         "$PNCTS,DBG,SYS,GPS,ADSP,FROM,SF,WCT,GSD"},
        {"diag all", with<msg_diag_builder_t>([](auto &b) { b.enable_all(true); }), "$PNCTS,DIAG,ALL"},
        {"diag all off again", with<msg_diag_builder_t>([](auto &b) {
             b.enable_all(true);
             b.enable_all(false);
         }),
         "$PNCTS,DIAG,NONE"},
        {"diag bit without keyword",
         with<msg_diag_builder_t>([](auto &b) { b.enable_msg(diag_msg_id_t(0x80), true); }), "$PNCTS,DIAG"},
        {"diag one", with<msg_diag_builder_t>([](auto &b) { b.enable_msg(DIAG_REFMON, true); }),
         "$PNCTS,DIAG,REFMON"},
        {"nmea all", with<msg_nmea_builder_t>([](auto &b) { b.enable_all(true); }), "$PNCTS,NMEA,ALL"},
        {"nmea none", fresh<msg_nmea_builder_t>(), "$PNCTS,NMEA,NONE"},
        {"nmea gst", with<msg_nmea_builder_t>([](auto &b) { b.enable_msg(NMEA_GST, true); }),
         "$PNCTS,NMEA,GST"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(bodyOf(c.build()), c.expected) << c.name;
}

TEST(StarfireBuilders, BinaryRequests)
{
    unsigned char out[32];
    msg_0xFF_builder_t request;
    // Byte 3 is the length of the whole frame, 0x0B for six header bytes, one body byte, two CRC
    // bytes, CR and LF. The body is the requested id 2, and the CRC 0xC959 goes out low byte
    // first.
    request.request_msg(2);
    ASSERT_EQ(request.build(out, sizeof out), 11u);
    EXPECT_EQ(bytes_t(out, out + 11),
              (bytes_t{0x24, 0x78, 0xFF, 0x0B, 0x78, 0x24, 0x02, 0x59, 0xC9, 0x0D, 0x0A}));

    msg_eph_builder_t eph;
    ASSERT_EQ(eph.build(out, sizeof out), 10u);
    EXPECT_EQ(bytes_t(out, out + 10), (bytes_t{0x24, 0x78, 0x88, 0x0A, 0x78, 0x24, 0x3E, 0x58, 0x0D, 0x0A}));

    // A built frame is a valid unit of the stream.
    msg_t unit;
    EXPECT_EQ(unit.decode(out, 10), 10u);
    EXPECT_TRUE(unit.valid());
    EXPECT_EQ(unit.msg_type(), DIAG_MSG);
}

// A frame with a body of any length.
class bodyBuilder_t : public diag_msg_builder_t
{
public:
    explicit bodyBuilder_t(unsigned length) : length_(length) {}

protected:
    unsigned buildBody() override
    {
        for (unsigned i = 0; i < length_; ++i) {
            const unsigned char b = static_cast<unsigned char>(i * 7);
            encode(&b, 1);
        }
        return 0x1234; // only the low byte is sent
    }

private:
    unsigned length_;
};

TEST(StarfireBuilders, FrameLengthAndCapacity)
{
    unsigned char out[300];
    bodyBuilder_t three(3);
    ASSERT_EQ(three.build(out, sizeof out), 13u);
    EXPECT_EQ(out[2], 0x34);
    EXPECT_EQ(out[3], 13);
    // Three body bytes and ten of framing make 13. The CRC therefore covers bytes 0 to 8 and sits
    // at 9 and 10, low byte first; it is compared with a second, bitwise computation.
    EXPECT_EQ(unsigned(out[9] | out[10] << 8), bitwiseCrc(out, 9));

    // The longest frame states 255; one more byte cannot be stated.
    bodyBuilder_t longest(245);
    EXPECT_EQ(longest.build(out, sizeof out), 255u);
    EXPECT_EQ(out[3], 255);
    // The fill makes a write visible. 246 body bytes need a length of 256; the 300-byte buffer has
    // room, so it is the one-byte length field that rules the frame out, and byte 0 must still be
    // the filler.
    std::fill(std::begin(out), std::end(out), 0xAA);
    bodyBuilder_t tooLong(246);
    EXPECT_EQ(tooLong.build(out, sizeof out), 0u);
    EXPECT_EQ(out[0], 0xAA);

    // A frame that does not fit the buffer is not written at all.
    const struct {
        const char *name;
        std::function<unsigned(unsigned char *, unsigned)> build;
        // The exact size, such as 18 for $PNCTS,RTG,ON with its star, two digits, CR and LF. Each
        // call makes a temporary builder, so a refused build cannot affect the next.
        unsigned length;
    } cases[] = {
        {"binary request", [](unsigned char *o, unsigned c) { return msg_eph_builder_t().build(o, c); }, 10},
        {"sentence", [](unsigned char *o, unsigned c) { return msg_rtg_builder_t().build(o, c); }, 18},
        {"dflt", [](unsigned char *o, unsigned c) { return msg_dflt_builder_t().build(o, c); }, 16},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        std::fill(std::begin(out), std::end(out), 0xAA);
        // The refusals come first, while byte 0 is still the filler; the exact fit comes last and
        // overwrites it. One byte too few, no capacity and a null buffer must each return 0.
        EXPECT_EQ(c.build(out, c.length - 1), 0u);
        EXPECT_EQ(out[0], 0xAA);
        EXPECT_EQ(c.build(out, 0), 0u);
        EXPECT_EQ(c.build(nullptr, 100), 0u);
        EXPECT_EQ(c.build(out, c.length), c.length);
        EXPECT_EQ(out[c.length], 0xAA); // no terminating NUL
    }
}

TEST(StarfireBuilders, ValuesThatDoNotFitBuildNothing)
{
    // Three grounds for refusal: text longer than the number field, an angle that gives no
    // unsigned number, and a choice outside its table or on a null entry. For example, 1e12 with
    // four decimals takes 18 characters, and query 19 is one past the last entry.
    const struct {
        const char *name;
        std::function<std::string()> build;
    } cases[] = {
        {"frequency too long", with<msg_sfch_builder_t>([](auto &b) { b.freq(1e12); })},
        {"fixed height too long", with<msg_nav_builder_t>([](auto &b) { b.fixed_height(-1e13); })},
        {"dop too long", with<msg_nav_builder_t>([](auto &b) { b.auto_switch_dop(1e14); })},
        {"negative elevation mask", with<msg_nav_builder_t>([](auto &b) { b.elevation_mask(-1 * deg); })},
        {"elevation mask beyond unsigned", with<msg_nav_builder_t>([](auto &b) { b.elevation_mask(1e12); })},
        {"elevation mask NaN", with<msg_nav_builder_t>([](auto &b) { b.elevation_mask(std::nan("")); })},
        {"query without text",
         with<msg_query_builder_t>([](auto &b) { b.query(msg_query_builder_t::query_t(1)); })},
        {"query beyond the table",
         with<msg_query_builder_t>([](auto &b) { b.query(msg_query_builder_t::query_t(19)); })},
        {"baud beyond the table",
         with<msg_baud_builder_t>([](auto &b) { b.baud(msg_baud_builder_t::baud_t(4)); })},
        {"rtcm beyond the table",
         with<msg_rtcm_builder_t>([](auto &b) { b.rtcm_mode(msg_rtcm_builder_t::rtcm_mode_t(3)); })},
        {"height mode beyond the table",
         with<msg_nav_builder_t>([](auto &b) { b.height_mode(msg_nav_builder_t::height_mode_t(3)); })},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.build(), "") << c.name;

    // Up to 15 characters fit the 16-character field with its NUL.
    EXPECT_EQ(bodyOf(with<msg_sfch_builder_t>([](auto &b) { b.freq(1234567890.0); })()),
              "$PNCTS,SFCH,1234567890.0000");
    // 12345678901.0000 has 16 characters, which leaves no room for the NUL, while the ten-digit
    // value above has exactly 15.
    EXPECT_EQ(with<msg_sfch_builder_t>([](auto &b) { b.freq(12345678901.0); })(), "");
    // -0.4 degrees rounds to zero and is written as a plain 0 without a minus sign, whereas -1
    // degree in the table above builds nothing.
    EXPECT_EQ(bodyOf(with<msg_nav_builder_t>([](auto &b) { b.elevation_mask(-0.4 * deg); })()),
              "$PNCTS,NAV,0,,,,,,");
    EXPECT_EQ(bodyOf(with<msg_waas_builder_t>([](auto &b) { b.prn(0, 4294967295u); })()),
              "$PNCTS,WAAS,ON,4294967295,");
}

TEST(StarfireBuilders, RebuildAndCopy)
{
    msg_waas_builder_t waas;
    waas.prn(0, 122);
    const std::string first = built(waas);
    // A second build must give the same text, so nothing of the first may remain in the builder.
    // The copy then takes slot 0 with it, and setting slot 1 there must not reach the original.
    EXPECT_EQ(built(waas), first);
    msg_waas_builder_t copy = waas;
    copy.prn(1, 135);
    EXPECT_EQ(bodyOf(built(copy)), "$PNCTS,WAAS,ON,122,135");
    EXPECT_EQ(built(waas), first);
    // A failed build leaves the builder usable.
    msg_sfch_builder_t sfch;
    sfch.freq(1e20);
    EXPECT_EQ(built(sfch), "");
    sfch.freq(1545.0);
    EXPECT_EQ(bodyOf(built(sfch)), "$PNCTS,SFCH,1545.0000");
}

TEST(StarfireBuilders, NumbersIgnoreTheProcessLocale)
{
    std::locale previous;
    try {
        // Throws when the locale is not installed. Nothing has been changed at that point, so
        // skipping needs no clean-up.
        std::locale::global(std::locale("de_DE.UTF-8"));
    } catch (const std::runtime_error &) {
        GTEST_SKIP() << "locale de_DE.UTF-8 is not installed";
    }
    // Sets the C library's locale explicitly too, so that both printf-style and stream formatting
    // would see a decimal comma. A comma in 1551,4890 would also split the field in two.
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    msg_sfch_builder_t sfch;
    sfch.freq(1551.489);
    msg_nav_builder_t nav;
    nav.fixed_height(1234.5);
    nav.auto_switch_dop(2.25);
    nav.diff_age_limit(12345);
    // Both sentences are built under the German locale and compared after it is gone, so decoding
    // and test output run in the normal one.
    const std::string frequency = built(sfch);
    const std::string navigation = built(nav);
    std::setlocale(LC_ALL, "C");
    std::locale::global(previous);
    EXPECT_EQ(bodyOf(frequency), "$PNCTS,SFCH,1551.4890");
    EXPECT_EQ(bodyOf(navigation), "$PNCTS,NAV,,,1234.50,2.2,12345,,");
}

} // namespace
