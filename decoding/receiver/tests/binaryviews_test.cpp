/*
 * Builds binary messages byte by byte and checks that the typed views on them give back the stored
 * values and refuse payloads that are too short. A byteWriter_t or a string literal makes the
 * payload, framedBinary_t wraps it, and a view is built on the frame's message; upload blocks,
 * which carry their own length, go through uploadFrame instead. For the GPS ephemeris one table of
 * fields drives both the packing and the expected values. The other tests write their bytes and
 * expectations by hand.
 */
#include "decoding/receiver/binarymessages.h"
#include "decoding/receiver/binarymessages_corrections.h"
#include "decoding/receiver/binarymessages_upload.h"
#include "decoding/receiver/msg_ephem1b.h"
#include "decoding/receiver/msg_mbrtk1b.h"
#include "decoding/receiver/tests/testutil.h"
#include "decoding/receiver/testsupport/bytewriter.h"
#include "decoding/receiver/testsupport/recordingwriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

using namespace yorra;
using namespace yorra_test;

namespace
{

// Broadcast angles are counted in semicircles, so the scales of the angle fields below carry this
// factor to give radians.
constexpr double PI = 3.141592653589793;

// GPS ephemeris subframes 1 to 3 (IS-GPS-200), words 3 to 10 without parity.
// Every field is a raw count of its width; the test packs them into 24-bit
// words by shifts, most significant bit first, as the satellite sends them.
using gpsFields_t = std::map<std::string, std::uint32_t>;

// Cuts a raw count down to its field width. A name missing from the map counts as 0, so a test
// need list only the fields it cares about. Negative counts arrive as 32-bit two's complement, and
// the mask keeps the low bits: -1 in 8 bits becomes 0xFF.
std::uint32_t bitsOf(const gpsFields_t &fields, const char *name, unsigned width)
{
    const auto it = fields.find(name);
    const std::uint32_t value = it == fields.end() ? 0 : it->second;
    // Width 32 is handled apart because shifting a 32-bit value by 32 is undefined.
    return width == 32 ? value : value & ((1u << width) - 1u);
}

// Gives 74 bytes: the constellation, the satellite number, then 24 words of three bytes, eight for
// each subframe.
std::string gpsEphemerisPayload(const gpsFields_t &f, std::uint8_t prn = 17)
{
    const auto b = [&f](const char *name, unsigned width) { return bitsOf(f, name, width); };
    // Fields wider than their place are split over two words. An m0 of 0x12345678 puts 0x12 in the
    // low byte of one word and 0x345678 in the next. The ten bits of iodc are split too: the top
    // two end the first word, and the low eight head the word that holds toc.
    const std::vector<std::uint32_t> words = {
        // Subframe 1: week, code on L2, URA, health, IODC; L2 P flag; TGD;
        // IODC low byte and toc; af2 and af1; af0.
        (b("week", 10) << 14) | (b("l2_codes", 2) << 12) | (b("ura_index", 4) << 8) |
            (b("sv_health", 6) << 2) | (b("iodc", 10) >> 8),
        b("l2_pdata_flag", 1) << 23,
        0,
        0,
        b("tgd", 8),
        ((b("iodc", 10) & 0xFF) << 16) | b("toc", 16),
        (b("af2", 8) << 16) | b("af1", 16),
        b("af0", 22) << 2,
        // Subframe 2: IODE and Crs; delta n and M0; Cuc and e; Cus and the
        // root of A; toe and the fit interval flag.
        (b("iode2", 8) << 16) | b("crs", 16),
        (b("delta_n", 16) << 8) | (b("m0", 32) >> 24),
        b("m0", 32) & 0xFFFFFF,
        (b("cuc", 16) << 8) | (b("e", 32) >> 24),
        b("e", 32) & 0xFFFFFF,
        (b("cus", 16) << 8) | (b("sqrt_a", 32) >> 24),
        b("sqrt_a", 32) & 0xFFFFFF,
        (b("toe", 16) << 8) | (b("fit", 1) << 7),
        // Subframe 3: Cic and Omega0; Cis and i0; Crc and omega; Omega dot;
        // IODE and IDOT.
        (b("cic", 16) << 8) | (b("omega0", 32) >> 24),
        b("omega0", 32) & 0xFFFFFF,
        (b("cis", 16) << 8) | (b("i0", 32) >> 24),
        b("i0", 32) & 0xFFFFFF,
        (b("crc", 16) << 8) | (b("omega", 32) >> 24),
        b("omega", 32) & 0xFFFFFF,
        b("omega_dot", 24),
        (b("iode3", 8) << 16) | (b("idot", 14) << 2),
    };
    byteWriter_t payload;
    // The order matters: the ephemeris view starts at the second byte, so the satellite number
    // must come right after the constellation.
    payload.u8(CONSTEL_GPS).u8(prn);
    for (std::uint32_t word : words)
        payload.be_u24(word);
    return payload.data();
}

using ephem_t = msg_ephem1b_t::gps_ephem_t;

// One row per ephemeris field: name and width serve to pack it, sign and scale to work out the
// expected value, and read to fetch it from the view.
struct gpsField_t {
    // Must be spelt as in gpsEphemerisPayload(); bitsOf() turns an unmatched name into 0 without
    // complaint.
    const char *name;
    unsigned width;
    bool isSigned;
    // The value of one count, which is also the difference the extremes test allows.
    double scale;
    // Brings getters of different kinds to double, so that one loop can compare them all.
    std::function<double(const ephem_t &)> read;
};

// The table is built at the first call and then shared, so packing and checking walk the same
// rows.
const std::vector<gpsField_t> &gpsFieldTable()
{
    // Counts times scale give the getter's unit. The lowest m0, -2^31, times PI * 2^-31 is -PI;
    // the highest toc, 65535, times 16 is 1048560.
    static const std::vector<gpsField_t> table = {
        {"l2_codes", 2, false, 1, [](const ephem_t &e) { return e.sub1_l2_codes(); }},
        {"ura_index", 4, false, 1, [](const ephem_t &e) { return e.sub1_ura_index(); }},
        {"sv_health", 6, false, 1, [](const ephem_t &e) { return e.sub1_sv_health(); }},
        {"iodc", 10, false, 1, [](const ephem_t &e) { return e.sub1_iodc(); }},
        {"l2_pdata_flag", 1, false, 1, [](const ephem_t &e) { return e.sub1_l2_pdata_flag(); }},
        {"tgd", 8, true, std::ldexp(1, -31), [](const ephem_t &e) { return e.sub1_tgd(); }},
        {"toc", 16, false, 16, [](const ephem_t &e) { return e.sub1_toc(); }},
        {"af2", 8, true, std::ldexp(1, -55), [](const ephem_t &e) { return e.sub1_af2(); }},
        {"af1", 16, true, std::ldexp(1, -43), [](const ephem_t &e) { return e.sub1_af1(); }},
        {"af0", 22, true, std::ldexp(1, -31), [](const ephem_t &e) { return e.sub1_af0(); }},
        {"iode2", 8, false, 1, [](const ephem_t &e) { return e.sub2_iode(); }},
        {"crs", 16, true, std::ldexp(1, -5), [](const ephem_t &e) { return e.sub2_crs(); }},
        {"delta_n", 16, true, PI * std::ldexp(1, -43), [](const ephem_t &e) { return e.sub2_delta_n(); }},
        {"m0", 32, true, PI * std::ldexp(1, -31), [](const ephem_t &e) { return e.sub2_m0(); }},
        {"cuc", 16, true, std::ldexp(1, -29), [](const ephem_t &e) { return e.sub2_cuc(); }},
        {"e", 32, false, std::ldexp(1, -33), [](const ephem_t &e) { return e.sub2_e(); }},
        {"cus", 16, true, std::ldexp(1, -29), [](const ephem_t &e) { return e.sub2_cus(); }},
        {"sqrt_a", 32, false, std::ldexp(1, -19), [](const ephem_t &e) { return e.sub2_sqroot_a(); }},
        {"toe", 16, false, 16, [](const ephem_t &e) { return e.sub2_toe(); }},
        {"fit", 1, false, 1, [](const ephem_t &e) { return e.sub2_fit_interval_flag(); }},
        {"cic", 16, true, std::ldexp(1, -29), [](const ephem_t &e) { return e.sub3_cic(); }},
        {"omega0", 32, true, PI * std::ldexp(1, -31), [](const ephem_t &e) { return e.sub3_omega0(); }},
        {"cis", 16, true, std::ldexp(1, -29), [](const ephem_t &e) { return e.sub3_cis(); }},
        {"i0", 32, true, PI * std::ldexp(1, -31), [](const ephem_t &e) { return e.sub3_i0(); }},
        {"crc", 16, true, std::ldexp(1, -5), [](const ephem_t &e) { return e.sub3_crc(); }},
        {"omega", 32, true, PI * std::ldexp(1, -31), [](const ephem_t &e) { return e.sub3_omega(); }},
        {"omega_dot", 24, true, PI * std::ldexp(1, -43), [](const ephem_t &e) { return e.sub3_omega_dot(); }},
        {"iode3", 8, false, 1, [](const ephem_t &e) { return e.sub3_iode(); }},
        {"idot", 14, true, PI * std::ldexp(1, -43), [](const ephem_t &e) { return e.sub3_i_dot(); }},
    };
    return table;
}

// The count a field holds at one of its extremes or in between.
enum class extreme_t { lowest, highest, typical };

// Picks the raw count for a field from its width and sign. With 8 bits the span is 256, so a
// signed field runs from -128 to 127 and an unsigned one from 0 to 255.
std::int64_t countFor(const gpsField_t &field, extreme_t which)
{
    // Needs 64 bits, since the span of a 32-bit field is 4294967296.
    const std::int64_t span = std::int64_t(1) << field.width;
    switch (which) {
    case extreme_t::lowest:
        return field.isSigned ? -span / 2 : 0;
    case extreme_t::highest:
        return field.isSigned ? span / 2 - 1 : span - 1;
    case extreme_t::typical:
        break;
    }
    // A value with mixed bits, negative for signed fields of more than one bit.
    const std::int64_t mixed = (0x5A5A5A5ALL & (span - 1)) | 1;
    // With 8 bits the pattern gives 0xA5, or 165, and a signed field becomes 165 - 256 = -91. In
    // 32-bit fields the top bit of the pattern is clear, so the OR with half the span is what
    // makes them negative.
    return field.isSigned && field.width > 1 ? (mixed | span / 2) - span : mixed;
}

// Sets all fields of the table to the same kind of extreme in each round, so that fields sharing a
// word are read while their neighbours hold demanding bits as well.
TEST(gpsEphemeris, fieldsAtTheirExtremesReadBackWithinOneUnit)
{
    for (extreme_t which : {extreme_t::lowest, extreme_t::highest, extreme_t::typical}) {
        gpsFields_t raw;
        // The cast wraps negative counts: -128 becomes 0xFFFFFF80, which bitsOf() later cuts to
        // 0x80.
        for (const gpsField_t &field : gpsFieldTable())
            raw[field.name] = static_cast<std::uint32_t>(countFor(field, which));
        const framedBinary_t frame("EPHEM1B", gpsEphemerisPayload(raw));
        const msg_ephem1b_t msg(frame.msg());
        const ephem_t ephem(msg);
        ASSERT_TRUE(ephem.is_valid());
        for (const gpsField_t &field : gpsFieldTable()) {
            const double expected = static_cast<double>(countFor(field, which)) * field.scale;
            // The tolerance follows the row: 16 for toc, but 2^-31 for tgd.
            EXPECT_NEAR(field.read(ephem), expected, field.scale)
                << field.name << " at extreme " << static_cast<int>(which);
        }
        // This value has no bits of its own; it is the low byte of iodc. The highest iodc, 1023,
        // gives 255.
        EXPECT_EQ(ephem.sub1_iode(), raw["iodc"] & 0xFF);
    }
}

TEST(gpsEphemeris, lengthSubframesAndWords)
{
    // With an empty map every ephemeris field is zero, which leaves the satellite number 23 as the
    // value to recognise.
    const std::string payload = gpsEphemerisPayload({}, 23);
    // 2 + 24 * 3 bytes.
    ASSERT_EQ(payload.size(), 74u);

    // One byte less than the full payload is enough to make the view invalid.
    const framedBinary_t shortFrame("EPHEM1B", payload.substr(0, 73));
    EXPECT_FALSE(ephem_t(msg_ephem1b_t(shortFrame.msg())).is_valid());

    const framedBinary_t frame("EPHEM1B", payload);
    const msg_ephem1b_t msg(frame.msg());
    // The 9 is a start value that the getter has to replace.
    constel_t constellation = static_cast<constel_t>(9);
    ASSERT_TRUE(msg.get_constellation(constellation));
    EXPECT_EQ(constellation, CONSTEL_GPS);
    const ephem_t ephem(msg);
    ASSERT_TRUE(ephem.is_valid());
    // The view leaves out the constellation byte, hence 73 bytes for a payload of 74, with the
    // satellite number first.
    EXPECT_EQ(ephem.buf(), msg.bin_body() + 1);
    EXPECT_EQ(ephem.len(), 73u);
    EXPECT_EQ(ephem.prn(), 23);
    // word() takes the subframe from 1 and the word from 3. The offset is 1 + (subframe - 1) * 24
    // + (word - 3) * 3, so (2, 3) gives 25 and (3, 10) gives 70, whose three bytes end exactly at
    // 73.
    EXPECT_EQ(ephem.word(2, 3), ephem.buf() + 25);
    EXPECT_EQ(ephem.word(1, 3), ephem.buf() + 1);
    EXPECT_EQ(ephem.word(3, 10), ephem.buf() + 1 + 48 + 21);
    // Unlike word(), subframe() counts from 0: 2 is the third subframe, at 1 + 2 * 24 = 49, and 3
    // is already out of range.
    EXPECT_EQ(ephem.subframe(2), ephem.buf() + 49);
    // Numbers outside subframes 1 to 3 or words 3 to 10 give a null pointer, so a caller has to
    // test the result before reading.
    EXPECT_EQ(ephem.word(0, 5), nullptr);
    EXPECT_EQ(ephem.word(1, 11), nullptr);
    EXPECT_EQ(ephem.word(4, 3), nullptr);
    EXPECT_EQ(ephem.word(1, 2), nullptr);
    EXPECT_EQ(ephem.subframe(3), nullptr);
}

TEST(gpsEphemeris, accuracyAndCodesOnL2)
{
    const struct {
        unsigned uraIndex;
        // From index 6 up the value is 2^(index - 2): 6 gives 16 and 14 gives 4096. Index 15
        // stands for no accuracy prediction and reads as 0.
        double metres;
    } uraCases[] = {{0, 2}, {1, 2.8}, {6, 16}, {14, 4096}, {15, 0}};
    for (const auto &c : uraCases) {
        const framedBinary_t frame("EPHEM1B", gpsEphemerisPayload({{"ura_index", c.uraIndex}}));
        // An exact comparison, so index 1 must give the same double as the literal 2.8.
        EXPECT_EQ(ephem_t(msg_ephem1b_t(frame.msg())).sub1_ura(), c.metres) << c.uraIndex;
    }

    // The two bits are independent: the low one stands for the P code, the high one for the C/A
    // code, and 3 sets both.
    const struct {
        unsigned code;
        bool caOnL2;
        bool pOnL2;
    } codeCases[] = {{0, false, false}, {1, false, true}, {2, true, false}, {3, true, true}};
    for (const auto &c : codeCases) {
        const framedBinary_t frame("EPHEM1B", gpsEphemerisPayload({{"l2_codes", c.code}}));
        // The message view is a temporary that is gone after this line; the ephemeris goes on
        // reading the bytes held by frame, which must therefore stay alive.
        const ephem_t ephem{msg_ephem1b_t(frame.msg())};
        EXPECT_EQ(ephem.sub1_ca_on_l2(), c.caOnL2) << c.code;
        EXPECT_EQ(ephem.sub1_p_on_l2(), c.pOnL2) << c.code;
    }
}

// Tries each of the other four ephemeris views one byte below its minimum payload and exactly at
// it.
TEST(ephemeris, otherConstellationsNeedTheirMinimumLength)
{
    const struct {
        const char *label;
        // Counts the constellation byte, which the view's own len() leaves out.
        unsigned minimum;
        // Fills the length and the satellite number only when the view is valid.
        std::function<bool(const msg_ephem1b_t &, unsigned &, unsigned &)> view;
    } cases[] = {
        {"GLONASS", 50,
         [](const msg_ephem1b_t &m, unsigned &len, unsigned &prn) {
             const msg_ephem1b_t::glonass_ephem_t v(m);
             // The && keeps the getters from running on an invalid view. The comma expression
             // stores both values and then yields true.
             return v.is_valid() && (len = v.len(), prn = v.prn(), true);
         }},
        {"Galileo", 34,
         [](const msg_ephem1b_t &m, unsigned &len, unsigned &prn) {
             const msg_ephem1b_t::galileo_ephem_t v(m);
             return v.is_valid() && (len = v.len(), prn = v.prn(), true);
         }},
        {"BeiDou", 34,
         [](const msg_ephem1b_t &m, unsigned &len, unsigned &prn) {
             const msg_ephem1b_t::beidou_ephem_t v(m);
             return v.is_valid() && (len = v.len(), prn = v.prn(), true);
         }},
        {"SBAS", 34,
         [](const msg_ephem1b_t &m, unsigned &len, unsigned &prn) {
             const msg_ephem1b_t::sbas_ephem_t v(m);
             return v.is_valid() && (len = v.len(), prn = v.prn(), true);
         }},
    };
    for (const auto &c : cases) {
        unsigned len = 0, prn = 0;
        // Two leading bytes and minimum - 3 fillers make one byte too few. The constellation byte
        // is 1 for all four views, so in this test the length alone decides.
        const framedBinary_t tooShort("EPHEM1B",
                                      std::string("\x01\x07", 2) + std::string(c.minimum - 3, 'x'));
        EXPECT_FALSE(c.view(msg_ephem1b_t(tooShort.msg()), len, prn)) << c.label;
        const framedBinary_t frame("EPHEM1B", std::string("\x01\x07", 2) + std::string(c.minimum - 2, 'x'));
        EXPECT_TRUE(c.view(msg_ephem1b_t(frame.msg()), len, prn)) << c.label;
        // For GLONASS a payload of 50 bytes leaves 49 after the constellation byte, and the next
        // byte, 7, is the satellite number.
        EXPECT_EQ(len, c.minimum - 1) << c.label;
        EXPECT_EQ(prn, 7u) << c.label;
    }

    // With no payload there is no constellation byte to read: the getter must fail and leave the 9
    // in place.
    const framedBinary_t empty("EPHEM1B", "");
    constel_t constellation = static_cast<constel_t>(9);
    EXPECT_FALSE(msg_ephem1b_t(empty.msg()).get_constellation(constellation));
    EXPECT_EQ(constellation, 9);
    EXPECT_FALSE(ephem_t(msg_ephem1b_t(empty.msg())).is_valid());
}

// Writes one moving base record with a different value in nearly every place, so that a getter
// reading the wrong offset shows up.
TEST(movingBaseRtk, readsEveryValueAsStored)
{
    byteWriter_t payload;
    // 0xB5 is 1 0 11 010 1 in binary, which in the order of the remark beside it gives 1, 0, 3, 2
    // and 1.
    payload.u32(345600250).u16(1023).u8(0xB5); // valid, 3D off, mode 3, nav mode 2, fixed
    // The floats here are all exact in binary, which lets the test compare them with EXPECT_EQ
    // instead of a tolerance.
    payload.f32(271.25f).f32(0.5f).f32(-1.5f).f32(2.25f).f32(-0.125f);
    payload.u16(11).u16(22).u16(33).f32(0.75f).f32(-0.25f).f32(1.0f).u16(120).u16(65535);
    // 7 bytes up to the status, 20 for five floats, 6 for three 16-bit values, 12 for three floats
    // and 4 for the two latencies.
    ASSERT_EQ(payload.size(), 49u);

    const framedBinary_t shortFrame("MBRTK1B", payload.data().substr(0, 48));
    EXPECT_FALSE(msg_mbrtk1b_t(shortFrame.msg()).is_valid());

    const framedBinary_t frame("MBRTK1B", payload.data());
    const msg_mbrtk1b_t rtk(frame.msg());
    ASSERT_TRUE(rtk.is_valid());
    // Each entry pairs the value read with the value written, both as double, which holds the
    // 32-bit time exactly. The 65535 at the end would come out negative if it were read as a
    // signed 16-bit number.
    const std::vector<std::pair<const char *, std::pair<double, double>>> values = {
        {"tow", {rtk.tow(), 345600250}},
        {"station_id", {rtk.station_id(), 1023}},
        {"status", {rtk.status(), 0xB5}},
        {"is_mbrtk_valid", {rtk.is_mbrtk_valid(), 1}},
        {"is_3d", {rtk.is_3d(), 0}},
        {"mbrtk_mode", {rtk.mbrtk_mode(), 3}},
        {"nav_mode", {rtk.nav_mode(), 2}},
        {"is_fixed", {rtk.is_fixed(), 1}},
        {"heading", {rtk.heading(), 271.25}},
        {"heading_rms", {rtk.heading_rms(), 0.5}},
        {"baseline_north", {rtk.baseline_north(), -1.5}},
        {"baseline_east", {rtk.baseline_east(), 2.25}},
        {"baseline_up", {rtk.baseline_up(), -0.125}},
        {"baseline_rms_north", {rtk.baseline_rms_north(), 11}},
        {"baseline_rms_east", {rtk.baseline_rms_east(), 22}},
        {"baseline_rms_up", {rtk.baseline_rms_up(), 33}},
        {"baseline_vel_north", {rtk.baseline_vel_north(), 0.75}},
        {"baseline_vel_east", {rtk.baseline_vel_east(), -0.25}},
        {"baseline_vel_up", {rtk.baseline_vel_up(), 1.0}},
        {"rtk_latency", {rtk.rtk_latency(), 120}},
        {"base_delta_pos_latency", {rtk.base_delta_pos_latency(), 65535}},
    };
    for (const auto &v : values)
        EXPECT_EQ(v.second.first, v.second.second) << v.first;
}

TEST(correctionBlocks, lengthsCountsAndData)
{
    // The literal is cut in two because a, b and c are hex digits and would otherwise join the
    // \x05 escape. The first byte is the type, and the three after it are the body.
    const framedBinary_t echo("ECHODGPSB", std::string("\x05"
                                                       "abc",
                                                       4));
    const msg_echo_dgps_b_t echoView(echo.msg());
    ASSERT_TRUE(echoView.is_valid());
    EXPECT_EQ(echoView.corr_type(), 5);
    EXPECT_EQ(std::string(reinterpret_cast<const char *>(echoView.corr_body()), echoView.corr_body_len()),
              "abc");

    // Here two bytes come before the data, type and port, so the payload is two bytes shorter than
    // the message body.
    const framedBinary_t pack("PACKB", std::string("\x03\x02xy", 4));
    const msg_packb_t packView(pack.msg());
    ASSERT_TRUE(packView.is_valid());
    EXPECT_EQ(packView.corr_type(), 3);
    EXPECT_EQ(packView.port(), 2);
    EXPECT_EQ(std::string(reinterpret_cast<const char *>(packView.payload()), packView.payload_len()), "xy");

    // The count byte alone makes the view valid, even though it announces 12 blocks and none
    // follow. Code that walks the blocks can't take is_valid() as proof that they are there.
    const framedBinary_t meas1("MEAS1B", std::string("\x0C", 1));
    ASSERT_TRUE(msg_meas1b_t(meas1.msg()).is_valid());
    EXPECT_EQ(msg_meas1b_t(meas1.msg()).num_sat_blocks(), 12u);
    const framedBinary_t meas3("MEAS3B", std::string("\x07", 1));
    EXPECT_EQ(msg_meas3b_t(meas3.msg()).num_sat_blocks(), 7u);
    EXPECT_EQ(msg_meas3b_t::DELTA_PHASE_SCALE, 1.0 / 256);
    EXPECT_EQ(msg_meas1b_t::COARSE_RANGE_SCALE, 100.0);
    EXPECT_EQ(msg_meas1b_t::DELTA_DOPPLER_SCALE, 0.005);

    const framedBinary_t point("POINTRADIUSDATAB", std::string("\x04\x09", 2));
    ASSERT_TRUE(msg_point_radius_data_b_t(point.msg()).is_valid());
    EXPECT_EQ(msg_point_radius_data_b_t(point.msg()).num_blocks(), 4);
    EXPECT_EQ(msg_point_radius_data_b_t(point.msg()).reserved1(), 9);

    const framedBinary_t starfire("STARFIREALM1B", std::string("\x02", 1));
    ASSERT_TRUE(msg_starfire_alm1b_t(starfire.msg()).is_valid());
    EXPECT_EQ(msg_starfire_alm1b_t(starfire.msg()).set_number(), 2);

    // Empty payloads are not valid.
    const struct {
        const char *name;
        // Each entry builds its own view type, so that the is_valid() of that very type is called.
        std::function<bool(const msg_t &)> valid;
    } emptyCases[] = {
        {"ECHODGPSB", [](const msg_t &m) { return msg_echo_dgps_b_t(m).is_valid(); }},
        {"PACKB", [](const msg_t &m) { return msg_packb_t(m).is_valid(); }},
        {"MEAS1B", [](const msg_t &m) { return msg_meas1b_t(m).is_valid(); }},
        {"MEAS3B", [](const msg_t &m) { return msg_meas3b_t(m).is_valid(); }},
        {"NEWSFALMREADYB", [](const msg_t &m) { return msg_new_sf_alm_ready_b_t(m).is_valid(); }},
        {"POINTRADIUSDATAB", [](const msg_t &m) { return msg_point_radius_data_b_t(m).is_valid(); }},
        {"STARFIREALM1B", [](const msg_t &m) { return msg_starfire_alm1b_t(m).is_valid(); }},
    };
    for (const auto &c : emptyCases) {
        const framedBinary_t frame(c.name, "");
        EXPECT_FALSE(c.valid(frame.msg())) << c.name;
    }
}

TEST(correctionBlocks, newAlmanacNotice)
{
    // In order: the received flag, then set number and number of entries for the new almanac (5
    // and 32), then the same pair for the current one (4 and 31).
    const framedBinary_t frame("NEWSFALMREADYB", std::string("\x01\x05\x20\x04\x1F", 5));
    const msg_new_sf_alm_ready_b_t notice(frame.msg());
    ASSERT_TRUE(notice.is_valid());
    EXPECT_TRUE(notice.new_almanac_received());
    bool ready = false;
    EXPECT_TRUE(notice.get_new_alm_ready(ready));
    EXPECT_TRUE(ready);
    EXPECT_EQ(notice.new_almanac_set_number(), 5);
    EXPECT_EQ(notice.new_almanac_number_of_entries(), 0x20);
    EXPECT_EQ(notice.current_almanac_set_number(), 4);
    EXPECT_EQ(notice.current_almanac_number_of_entries(), 0x1F);

    // A one-byte notice is valid; the numbers it lacks read 0 rather than
    // bytes past the payload.
    const framedBinary_t shortFrame("NEWSFALMREADYB", std::string("\x00", 1));
    const msg_new_sf_alm_ready_b_t shortNotice(shortFrame.msg());
    ASSERT_TRUE(shortNotice.is_valid());
    // Set to the opposite of what is expected, so that the change to false proves the getter wrote
    // it.
    ready = true;
    EXPECT_TRUE(shortNotice.get_new_alm_ready(ready));
    EXPECT_FALSE(ready);
    EXPECT_EQ(shortNotice.current_almanac_number_of_entries(), 0);

    const framedBinary_t empty("NEWSFALMREADYB", "");
    // With no payload the getter must fail and leave ready as it was.
    ready = true;
    EXPECT_FALSE(msg_new_sf_alm_ready_b_t(empty.msg()).get_new_alm_ready(ready));
    EXPECT_TRUE(ready);
}

// An upload block: its own length field, then the block's fields as given.
std::string uploadFrame(const std::string &name, const std::string &afterLength)
{
    byteWriter_t block;
    // The length counts its own two bytes: 12 bytes of fields and data are announced as 14. It has
    // 16 bits, so afterLength can be at most 65533 bytes long.
    block.u16(static_cast<std::uint16_t>(afterLength.size() + 2)).bytes(afterLength);
    return blockFrame(name, block.data());
}

TEST(uploadBlocks, firmwareBlocks)
{
    // Both messages share one block layout, so the same bytes and checks serve for the two names.
    for (const char *name : {"BOOTLOADB", "BOOTLOADPIOB"}) {
        byteWriter_t fields;
        fields.u8(2).u8(1).u16(513).u32(0x08004000).bytes("DATA");
        const framedMessage_t frame(uploadFrame(name, fields.data()));
        ASSERT_TRUE(frame.msg().valid()) << name;
        // Turning either message into a bootload_block_t gives both arms of the conditional the
        // same type. The block is read after the temporaries are gone, while frame still holds the
        // bytes.
        const bootload_block_t block = frame.msg().msg_id() == MSG_ID_BOOTLOADB
                                           ? bootload_block_t(msg_bootload_b_t(frame.msg()))
                                           : bootload_block_t(msg_bootload_pio_b_t(frame.msg()));
        ASSERT_TRUE(block.is_valid()) << name;
        EXPECT_EQ(block.type(), 2);
        EXPECT_EQ(block.pass(), 1);
        EXPECT_EQ(block.count(), 513);
        EXPECT_EQ(block.address(), 0x08004000u);
        EXPECT_EQ(std::string(reinterpret_cast<const char *>(block.payload()), block.payload_len()), "DATA");
    }

    // LENGTH 10 holds no data; LENGTH 9 lacks the address.
    const framedMessage_t empty(uploadFrame("BOOTLOADB", std::string(8, '\0')));
    ASSERT_TRUE(msg_bootload_b_t(empty.msg()).is_valid());
    EXPECT_EQ(msg_bootload_b_t(empty.msg()).payload_len(), 0u);
    const framedMessage_t tooShort(uploadFrame("BOOTLOADB", std::string(7, '\0')));
    // The message around the block is intact, so the refusal below comes from the block's own
    // length check.
    ASSERT_TRUE(tooShort.msg().valid());
    EXPECT_FALSE(msg_bootload_b_t(tooShort.msg()).is_valid());
}

TEST(uploadBlocks, webPageBlockAndItsErrorText)
{
    const struct {
        const char *label;
        // Built with an explicit length where it holds a zero byte; a plain literal would end
        // there.
        std::string data;
        std::string error;
    } cases[] = {
        {"no data", "", ""},
        {"text and zero byte", std::string("BAD\0rest", 8), "BAD"},
        {"zero byte first", std::string("\0BAD", 4), ""},
        {"no zero byte", "BADDATA", ""},
    };
    for (const auto &c : cases) {
        byteWriter_t fields;
        // The count takes 32 bits here, against 16 in the firmware blocks, and 70000 would not fit
        // in 16.
        fields.u8(1).u8(3).u32(70000).u32(0x1000).bytes(c.data);
        const framedMessage_t frame(uploadFrame("WEBLOADB", fields.data()));
        ASSERT_TRUE(frame.msg().valid()) << c.label;
        const msg_web_load_b_t block(frame.msg());
        ASSERT_TRUE(block.is_valid()) << c.label;
        // 2 bytes of length, two single bytes and two 32-bit values make 12 before the data.
        EXPECT_EQ(block.body_len(), 12 + c.data.size()) << c.label;
        EXPECT_EQ(block.type(), 1);
        EXPECT_EQ(block.pass(), 3);
        EXPECT_EQ(block.count(), 70000u);
        EXPECT_EQ(block.address(), 0x1000u);
        EXPECT_EQ(block.payload_len(), c.data.size()) << c.label;
        // The error text runs up to the first zero byte. With no zero byte in the data it is
        // empty, not the whole data: "BADDATA" gives "".
        EXPECT_EQ(block.error_msg(), c.error) << c.label;
    }

    // 9 + 2 = 11 bytes, one short of the 12 in front of the data. error_msg() can still be called
    // on such a block and gives an empty text.
    const framedMessage_t tooShort(uploadFrame("WEBLOADB", std::string(9, '\0')));
    ASSERT_TRUE(tooShort.msg().valid());
    EXPECT_FALSE(msg_web_load_b_t(tooShort.msg()).is_valid());
    EXPECT_EQ(msg_web_load_b_t(tooShort.msg()).error_msg(), "");
}

// Uses one view type for nine message names, since only the common header and the payload length
// are read.
TEST(binaryViews, viewsWithoutGettersReadTheHeader)
{
    for (const char *name : {"CODENAVSTATUS1B", "NAVCONFIG1B", "OSCFREQB", "OSCMODELB", "PHASENAVSTATUS1B",
                             "RTKSTATUS1B", "RTKSTATUS2B", "SFDATA1B", "WAASDATAB"}) {
        const framedBinary_t frame(name, "xyz");
        // Keeps just the bin_msg_t part of the view, which is enough for the week and the length.
        const bin_msg_t view = msg_rtk_status_1b_t(frame.msg());
        EXPECT_EQ(view.gps_week(), 2300) << name;
        EXPECT_EQ(view.bin_len(), 3u) << name;
    }
}

} // namespace
