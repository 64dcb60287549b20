/*
 * Encodes sample receiver messages and checks that the message views decode them back to the
 * values written. A typical test fills a payload struct, turns it into bytes with encode(), frames
 * those under the message name and builds a view from frame.msg(); the almanac and satellite
 * iterators are then built on top of that view. Further frames carry payloads cut at exact byte
 * counts, which pins where a view, or one getter of it, must stop answering. Scaled fields are
 * compared with numbers worked out here from the raw counts.
 */
#include "decoding/receiver/msg_a2da.h"
#include "decoding/receiver/msg_alm1b.h"
#include "decoding/receiver/msg_chnlstatus1b.h"
#include "decoding/receiver/msg_pseudorangestatsb.h"
#include "decoding/receiver/msg_pvt1b.h"
#include "decoding/receiver/msg_sf_sat_list_1b.h"
#include "decoding/receiver/msg_sfstatus1b.h"
#include "decoding/receiver/tests/testutil.h"
#include "decoding/receiver/testsupport/payloads.h"
#include "decoding/receiver/testsupport/recordingwriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

using namespace yorra;
using namespace yorra_test;

namespace
{

// The expected radian values are computed from this literal rather than from msg_t::D2R, so a
// wrong conversion constant in the views shows up as a mismatch.
constexpr double PI = 3.141592653589793;

// Checks a list of getters against the values written.
template <class View>
void expectValues(
    const View &view,
    const std::vector<std::pair<const char *, std::pair<std::function<double(const View &)>, double>>>
        &checks)
{
    // EXPECT_DOUBLE_EQ tolerates four units in the last place, which leaves room for scale factors
    // multiplied in a different order. The streamed name is needed because a failure in any row
    // reports this same source line.
    for (const auto &check : checks)
        EXPECT_DOUBLE_EQ(check.second.first(view), check.second.second) << check.first;
}

// PVT1B

pvt1bPayload_t samplePvt()
{
    pvt1bPayload_t pvt;
    pvt.status = 0xA5;
    // Angles travel as integer counts, so converting degrees to a count loses a little precision.
    // The test therefore compares the degrees with a tolerance.
    pvt.latitude = pvt1bPayload_t::angleCount(-41.2865);
    pvt.longitude = pvt1bPayload_t::angleCount(174.7762);
    pvt.ellipsoidalHeightMm = -12345;
    // This field and the three deviations below have 1024 counts per unit: -2048 reads back as
    // -2.0 and 1536 as 1.5.
    pvt.geoidSeparation = -2048;
    pvt.latStddev = 512;
    pvt.lonStddev = 1024;
    pvt.heightStddev = 1536;
    // The PDOP parts are in tenths, so 12 reads back as 1.2.
    pvt.pdopNorth = 12;
    pvt.pdopEast = 7;
    pvt.pdopUp = 25;
    pvt.velocityNorth = -1024;
    pvt.velocityEast = 2048;
    // At 1024 counts per unit this gives -8192.0. A decoder that forgot to extend the sign from
    // bit 23 would return +8192.0 instead.
    pvt.velocityUp = -8388608; // the most negative 24-bit value
    pvt.navMode = 0xB;
    pvt.navSource = 0x4;
    pvt.maxCorrAge = 55;
    pvt.dgpsStationId = 1023;
    // Hundredths, so 150 reads back as 1.5, whereas the set deltas below are thousandths and -1500
    // becomes -1.5.
    pvt.figureOfMerit = 150;
    pvt.failureCode = 9;
    pvt.setDeltaNorth = -1500;
    pvt.setDeltaEast = 250;
    pvt.setDeltaUp = 32767;
    pvt.constelMask = 0x03;
    // Two entries go with the two bits set in constelMask. The additional status byte comes behind
    // the entries, so mask and entries have to agree for it to be found.
    pvt.satUse = {{0x80000001, 0x00000001}, {0x00000006, 0x00000002}};
    pvt.addNavStatus = 0x33;
    return pvt;
}

TEST(pvt1bView, readsEveryField)
{
    const pvt1bPayload_t written = samplePvt();
    const framedBinary_t frame("PVT1B", written.encode());
    const msg_pvt1b_t pvt(frame.msg());
    ASSERT_TRUE(pvt.is_valid());
    EXPECT_EQ(pvt.gps_week(), 2300);
    EXPECT_DOUBLE_EQ(pvt.gps_week_sec(), 86400.5);

    // One count is 2^-15 arc seconds; dividing by 3600 gives degrees, and PI / 180 turns those
    // into radians.
    const double angleUnit = 0x1p-15 / 3600 * PI / 180;
    using getter_t = std::function<double(const msg_pvt1b_t &)>;
    // getter_t is spelled out in each row because the table stores std::function objects, and a
    // member function pointer becomes callable with a view once wrapped in one.
    expectValues<msg_pvt1b_t>(
        pvt, {
                 {"latitude", {getter_t(&msg_pvt1b_t::latitude), written.latitude * angleUnit}},
                 {"longitude", {getter_t(&msg_pvt1b_t::longitude), written.longitude * angleUnit}},
                 {"ellipsoidal_height", {getter_t(&msg_pvt1b_t::ellipsoidal_height), -12.345}},
                 {"geoid_separation", {getter_t(&msg_pvt1b_t::geoid_separation), -2.0}},
                 {"lat_stddev", {getter_t(&msg_pvt1b_t::lat_stddev), 0.5}},
                 {"lon_stddev", {getter_t(&msg_pvt1b_t::lon_stddev), 1.0}},
                 {"height_stddev", {getter_t(&msg_pvt1b_t::height_stddev), 1.5}},
                 {"pdop_north", {getter_t(&msg_pvt1b_t::pdop_north), 1.2}},
                 {"pdop_east", {getter_t(&msg_pvt1b_t::pdop_east), 0.7}},
                 {"pdop_up", {getter_t(&msg_pvt1b_t::pdop_up), 2.5}},
                 {"velocity_north", {getter_t(&msg_pvt1b_t::velocity_north), -1.0}},
                 {"velocity_east", {getter_t(&msg_pvt1b_t::velocity_east), 2.0}},
                 {"velocity_up", {getter_t(&msg_pvt1b_t::velocity_up), -8192.0}},
                 {"max_corr_age", {getter_t(&msg_pvt1b_t::max_corr_age), 5.5}},
                 {"figure_of_merit", {getter_t(&msg_pvt1b_t::figure_of_merit), 1.5}},
                 {"set_delta_north", {getter_t(&msg_pvt1b_t::set_delta_north), -1.5}},
                 {"set_delta_east", {getter_t(&msg_pvt1b_t::set_delta_east), 0.25}},
                 {"set_delta_up", {getter_t(&msg_pvt1b_t::set_delta_up), 32.767}},
             });
    // One count is about 8.5e-9 degrees, so 1e-8 accepts the loss from converting to a count but
    // not an error of two counts.
    EXPECT_NEAR(pvt.latitude() / msg_t::D2R, -41.2865, 1e-8);
    EXPECT_NEAR(pvt.longitude() / msg_t::D2R, 174.7762, 1e-8);
    EXPECT_EQ(pvt.nav_status(), 0xA5);
    EXPECT_EQ(static_cast<int>(pvt.nav_mode()), 0xB);
    EXPECT_EQ(static_cast<int>(pvt.nav_source()), 0x4);
    EXPECT_EQ(pvt.dgps_station_id(), 1023);
    EXPECT_EQ(static_cast<int>(pvt.failure_code()), 9);
    EXPECT_EQ(pvt.constel_mask(), 0x03);
    EXPECT_EQ(pvt.constel_use_count(), 2u);
    std::uint8_t status = 0;
    // The return value says whether the payload reaches as far as this byte; the byte itself comes
    // back through the argument.
    ASSERT_TRUE(pvt.get_add_nav_status(status));
    EXPECT_EQ(status, 0x33);
}

TEST(pvt1bView, statusBits)
{
    // Each status bit read alone.
    const std::vector<std::function<bool(const msg_pvt1b_t &)>> bits = {
        &msg_pvt1b_t::is_nav_valid,     &msg_pvt1b_t::is_set_applied,       &msg_pvt1b_t::is_nav_3d,
        &msg_pvt1b_t::is_dual_freq,     &msg_pvt1b_t::is_datum_non_default, &msg_pvt1b_t::is_datum_itrf,
        &msg_pvt1b_t::is_geoid_geoid99, &msg_pvt1b_t::is_geoid_ggm02};
    // Sets one status bit at a time and asks all eight getters, so a getter that tests the wrong
    // bit, or more than one bit, fails. The order of the list above must stay the order of the
    // bits, lowest first.
    for (unsigned bit = 0; bit < 8; ++bit) {
        pvt1bPayload_t written;
        written.status = static_cast<std::uint8_t>(1u << bit);
        const framedBinary_t frame("PVT1B", written.encode());
        const msg_pvt1b_t pvt(frame.msg());
        for (unsigned test = 0; test < 8; ++test)
            EXPECT_EQ(bits[test](pvt), test == bit) << "bit " << bit << " test " << test;
    }
    // These predicates take the additional status byte itself and need no view object.
    const std::vector<std::pair<std::function<bool(std::uint8_t)>, std::uint8_t>> addBits = {
        {&msg_pvt1b_t::add_nav_doppler, 0x01},
        {&msg_pvt1b_t::add_nav_mbrtk, 0x02},
        {&msg_pvt1b_t::add_nav_sbas_geofence_broadcast, 0x04},
        {&msg_pvt1b_t::add_nav_rapid_recovery, 0x10},
        {&msg_pvt1b_t::add_nav_starfire_ambiguities, 0x20}};
    for (const auto &b : addBits) {
        EXPECT_TRUE(b.first(b.second));
        // With the complement, for example 0xFE for 0x01, every other bit is set, so a predicate
        // whose mask is too wide would wrongly return true.
        EXPECT_FALSE(b.first(static_cast<std::uint8_t>(~b.second)));
    }
}

TEST(pvt1bView, smallestAnglesKeepTheirSign)
{
    // Compares the product of the view's own constants with the unit worked out from PI, before
    // that product serves as the expected scale below.
    const double unit = msg_pvt1b_t::LAT_LON_SCALE * msg_t::D2R;
    EXPECT_DOUBLE_EQ(unit, 0x1p-15 / 3600 * PI / 180);
    // One count either side of zero, then the largest and smallest 36-bit signed numbers, 2^35 - 1
    // and -2^35. A sign bit taken from the wrong place would turn -1 into a large positive angle.
    for (std::int64_t count :
         {std::int64_t(1), std::int64_t(-1), std::int64_t(0x7FFFFFFFF), -std::int64_t(0x800000000)}) {
        pvt1bPayload_t written;
        written.latitude = count;
        written.longitude = count;
        const framedBinary_t frame("PVT1B", written.encode());
        const msg_pvt1b_t pvt(frame.msg());
        EXPECT_DOUBLE_EQ(pvt.latitude(), static_cast<double>(count) * unit) << count;
        EXPECT_DOUBLE_EQ(pvt.longitude(), static_cast<double>(count) * unit) << count;
    }
}

std::vector<std::pair<int, std::uint32_t>> satUseOf(const msg_pvt1b_t &pvt)
{
    std::vector<std::pair<int, std::uint32_t>> entries;
    // The iterator has to be placed with start() before it is first asked for is_valid().
    msg_pvt1b_t::sat_use_iter_t it(pvt);
    for (it.start(); it.is_valid(); it.next())
        entries.push_back({it.constel_mask(), it.pos_sats()});
    return entries;
}

TEST(pvt1bView, satelliteUseFollowsTheMaskBits)
{
    // Entries are packed in the order of the set mask bits, with no gap for a clear bit. With mask
    // 0x05 the second entry therefore belongs to bit value 4, not 2. useCount follows the mask
    // alone: it is 2 even where the payload holds one entry, and 1 for mask 0x20, where the walk
    // yields nothing.
    struct {
        const char *what;
        std::uint8_t mask;
        std::vector<pvt1bPayload_t::satUse_t> entries;
        std::vector<std::pair<int, std::uint32_t>> expected;
        unsigned useCount;
    } cases[] = {
        {"GPS and GLONASS", 0x03, {{0x11, 0}, {0x22, 0}}, {{1, 0x11}, {2, 0x22}}, 2},
        {"GPS and a third constellation", 0x05, {{0x11, 0}, {0x33, 0}}, {{1, 0x11}, {4, 0x33}}, 2},
        {"only a bit past the entries", 0x20, {}, {}, 1},
        {"second entry missing from the payload", 0x03, {{0x11, 0}}, {{1, 0x11}}, 2},
        {"all five constellations",
         0x1F,
         {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}},
         {{1, 1}, {2, 2}, {4, 3}, {8, 4}, {16, 5}},
         5},
    };
    for (const auto &c : cases) {
        pvt1bPayload_t written;
        written.constelMask = c.mask;
        written.satUse = c.entries;
        const framedBinary_t frame("PVT1B", written.encode());
        const msg_pvt1b_t pvt(frame.msg());
        EXPECT_EQ(satUseOf(pvt), c.expected) << c.what;
        EXPECT_EQ(pvt.constel_use_count(), c.useCount) << c.what;
    }

    pvt1bPayload_t written;
    written.constelMask = 0x02;
    written.satUse = {{0xAAAA5555, 0x12345678}};
    const framedBinary_t frame("PVT1B", written.encode());
    // The view passed in is a temporary that is gone after this statement, so the iterator must
    // keep working without that object. The frame stays alive until the end of the test.
    msg_pvt1b_t::sat_use_iter_t it{msg_pvt1b_t(frame.msg())};
    it.start();
    ASSERT_TRUE(it.is_valid());
    // The first entry is reported as GLONASS, because bit 0 of the mask is clear and bit 1 is the
    // lowest one set.
    EXPECT_EQ(it.constel_mask(), CONSTEL_MASK_GLONASS);
    EXPECT_EQ(it.pos_sats(), 0xAAAA5555u);
    EXPECT_EQ(it.vel_sats(), 0x12345678u);
    it.next();
    EXPECT_FALSE(it.is_valid());
    // Stepping again past the end must leave the iterator invalid rather than wrap round or read
    // on.
    it.next();
    EXPECT_FALSE(it.is_valid());
}

TEST(pvt1bView, lengthChecks)
{
    pvt1bPayload_t written;
    written.constelMask = 0x01;
    written.satUse = {{1, 1}};
    const std::string payload58 = written.encode();
    // 50 bytes of fixed fields plus one entry of two 32-bit masks make 58, so the optional status
    // byte would sit at offset 58.
    ASSERT_EQ(payload58.size(), 58u);
    // A marker value that shows whether a failed read leaves the caller's variable alone.
    std::uint8_t status = 0x77;
    {
        const framedBinary_t frame("PVT1B", payload58);
        EXPECT_FALSE(msg_pvt1b_t(frame.msg()).get_add_nav_status(status));
        EXPECT_EQ(status, 0x77);
    }
    {
        // One more byte is enough to make the optional status present.
        const framedBinary_t frame("PVT1B", payload58 + "\x42");
        EXPECT_TRUE(msg_pvt1b_t(frame.msg()).get_add_nav_status(status));
        EXPECT_EQ(status, 0x42);
    }
    {
        // One byte short of the fixed part: the view is invalid, and the status getter and the
        // satellite walk must also come back empty-handed instead of reading past the payload.
        const framedBinary_t frame("PVT1B", payload58.substr(0, 49));
        const msg_pvt1b_t pvt(frame.msg());
        EXPECT_FALSE(pvt.is_valid());
        EXPECT_FALSE(pvt.get_add_nav_status(status));
        EXPECT_TRUE(satUseOf(pvt).empty());
    }
    {
        // The fixed part alone makes the view valid, even though the mask announces an entry that
        // has been cut off.
        const framedBinary_t frame("PVT1B", payload58.substr(0, 50));
        EXPECT_TRUE(msg_pvt1b_t(frame.msg()).is_valid());
    }
}

// PSEUDORANGESTATSB, CHNLSTATUS1B, SFSATLIST1B, SFSTATUS1B

TEST(pseudorangeStatsView, readsDoublesAndTurnsTheOrientation)
{
    // The orientation is written as 90 degrees and comes back as PI / 2; the other six values are
    // returned as written. They are exact binary fractions, so the encoding loses nothing.
    const pseudorangeStatsPayload_t written{1.25, 90.0, 2.5, 0.75, 0.5, 0.625, 3.0};
    const std::string payload = written.encode();
    const framedBinary_t frame("PSEUDORANGESTATSB", payload);
    const msg_pseudorangestatsb_t stats(frame.msg());
    ASSERT_TRUE(stats.is_valid());
    EXPECT_DOUBLE_EQ(stats.nav_range_rms(), 1.25);
    EXPECT_DOUBLE_EQ(stats.semi_major_orient(), PI / 2);
    EXPECT_DOUBLE_EQ(stats.stddev_semi_major_error(), 2.5);
    EXPECT_DOUBLE_EQ(stats.stddev_semi_minor_error(), 0.75);
    EXPECT_DOUBLE_EQ(stats.stddev_lat_error(), 0.5);
    EXPECT_DOUBLE_EQ(stats.stddev_lon_error(), 0.625);
    EXPECT_DOUBLE_EQ(stats.stddev_alt_error(), 3.0);

    // Seven doubles take 56 bytes, so this drops the last byte of the final one.
    const framedBinary_t shortFrame("PSEUDORANGESTATSB", payload.substr(0, 55));
    EXPECT_FALSE(msg_pseudorangestatsb_t(shortFrame.msg()).is_valid());
}

TEST(chnlStatusView, readsTheHeader)
{
    chnlStatus1bPayload_t written;
    written.coopTracking = true;
    // sf_cn0() has a step of 0.25, so 0x7F (127) reads back as 31.75.
    written.sfCn0 = 0x7F;
    written.sfTrackingStatus = 3;
    written.sfSatId = 0xDEADBEEF;
    written.startType = 2;
    written.numSatsVisible = 63;
    written.posStatus = 1;
    written.numSatsTracked = 12;
    written.almAvail = true;
    written.numSats = 2;
    // The first satellite has two channels and the second has none, which makes the blocks differ
    // in length.
    written.satellites = {{5, 270, 45, {{0, 160}, {1, 120}}}, {40, 10, 3, {}}};
    const std::string payload = written.encode();
    // 9 header bytes, then 4 bytes for the first satellite with two channels of 6 bytes, then 4
    // bytes for the second satellite without channels.
    ASSERT_EQ(payload.size(), 9u + 4 + 12 + 4);

    const framedBinary_t frame("CHNLSTATUS1B", payload);
    const msg_chnlstatus1b_t status(frame.msg());
    ASSERT_TRUE(status.is_valid());
    EXPECT_TRUE(status.coop_tracking());
    EXPECT_FLOAT_EQ(status.sf_cn0(), 31.75f);
    EXPECT_EQ(static_cast<int>(status.sf_tracking_status()), 3);
    EXPECT_EQ(status.sf_sat_id(), 0xDEADBEEFu);
    EXPECT_EQ(static_cast<int>(status.start_type()), 2);
    EXPECT_EQ(status.num_sats_visible(), 63u);
    EXPECT_EQ(static_cast<int>(status.pos_status()), 1);
    EXPECT_EQ(status.num_sats_tracked(), 12u);
    EXPECT_TRUE(status.alm_avail());
    EXPECT_EQ(status.num_sats(), 2u);

    // The first satellite block as the device plug-in reads it.
    const unsigned char *block = status.bin_body() + msg_chnlstatus1b_t::SAT_BLOCKS_OFFSET;
    EXPECT_EQ(block[0], 5);
    EXPECT_EQ(block[1], 2);
    // Azimuth and elevation share a little-endian 16-bit word, with elevation in the low 7 bits.
    // 270 * 128 + 45 = 34605 = 0x872D, stored as 0x2D, 0x87.
    const unsigned azEl = block[2] | (block[3] << 8);
    EXPECT_EQ(azEl >> 7, 270u);
    EXPECT_EQ(azEl & 0x7F, 45u);
    // Skips the 4-byte satellite part and the first 6-byte channel to reach the second channel.
    // The value 1 written for it sits in bits 2 to 6 of its byte 1, and 120 in its byte 3.
    EXPECT_EQ((block[4 + 6 + 1] >> 2) & 0x1F, 1);
    EXPECT_EQ(block[4 + 6 + 3], 120);

    // Eight bytes are one less than the header needs.
    const framedBinary_t shortFrame("CHNLSTATUS1B", payload.substr(0, 8));
    EXPECT_FALSE(msg_chnlstatus1b_t(shortFrame.msg()).is_valid());
}

TEST(sfSatListView, countsItsEntries)
{
    sfSatList1bPayload_t written;
    written.entries = {{402, -98.0, 35}, {643, 143.5, 60}};
    const framedBinary_t frame("SFSATLIST1B", written.encode());
    const msg_sf_sat_list_1b_t list(frame.msg());
    ASSERT_TRUE(list.is_valid());
    EXPECT_EQ(list.num_sats(), 2u);
    // The length is the count byte plus the entries, so a change to ENTRY_LEN must go together
    // with the encoder.
    EXPECT_EQ(list.bin_len(), 1u + 2 * msg_sf_sat_list_1b_t::ENTRY_LEN);

    // Without a count byte there is nothing to read the number of satellites from, so the view is
    // invalid rather than a list of zero entries.
    const framedBinary_t empty("SFSATLIST1B", "");
    EXPECT_FALSE(msg_sf_sat_list_1b_t(empty.msg()).is_valid());
}

TEST(sfStatusView, findsTheHubIdBehindTheBlocks)
{
    sfStatus1bPayload_t written;
    written.blocks = {{1, 160.0f}, {3, 100.0f}};
    written.satelliteInUse = 3;
    const std::string payload = written.encode();
    // The next case cuts this size by one byte, which is enough to lose the hub id.
    ASSERT_EQ(payload.size(), 72u);
    {
        const framedBinary_t frame("SFSTATUS1B", payload);
        const msg_sfstatus1b_t status(frame.msg());
        ASSERT_TRUE(status.is_valid());
        EXPECT_EQ(status.num_sats(), 2u);
        EXPECT_TRUE(status.extern_hub_id_valid());
        EXPECT_EQ(status.extern_hub_id(), 3);
        EXPECT_FLOAT_EQ(msg_sfstatus1b_t::SIGNAL_STRENGTH_SCALE, 0.25f);
    }
    {
        // The hub id has a validity check of its own, which needs the full 72 bytes.
        const framedBinary_t frame("SFSTATUS1B", payload.substr(0, 71));
        EXPECT_FALSE(msg_sfstatus1b_t(frame.msg()).extern_hub_id_valid());
    }
    {
        // A single byte fails both checks, so the hub id is refused as well when the view itself
        // is invalid.
        const framedBinary_t frame("SFSTATUS1B", payload.substr(0, 1));
        const msg_sfstatus1b_t status(frame.msg());
        EXPECT_FALSE(status.is_valid());
        EXPECT_FALSE(status.extern_hub_id_valid());
    }
}

// A2DA

TEST(a2daView, readsItsFieldsByPosition)
{
    // Twenty numbers followed by the antenna word. Neighbouring fields hold different values, so a
    // getter that is off by one position returns a wrong number.
    const framedMessage_t frame(textFrame(
        "A2DA",
        "345600.5,1.1,1.2,1.3,1.4,1.5,1.6,1.7,2.1,2.2,2.3,2.4,0.5,1.49,3.31,1.21,0.1,0.2,0.3,0.4,EXT"));
    const msg_a2da_t a2da(frame.msg());
    using getter_t = bool (msg_a2da_t::*)(double &) const;
    // The rows follow the order of the fields in the text. The numbers come back unchanged except
    // for the oscillator temperature, where the getter converts the field's 0.5 to about 114.22.
    const std::vector<std::pair<getter_t, double>> getters = {
        {&msg_a2da_t::getGpsWeekSeconds, 345600.5},
        {&msg_a2da_t::getPllL1Voltage, 1.1},
        {&msg_a2da_t::getPllL2Voltage, 1.2},
        {&msg_a2da_t::getPllL5Voltage, 1.3},
        {&msg_a2da_t::getPllLbVoltage, 1.4},
        {&msg_a2da_t::getPll280Voltage, 1.5},
        {&msg_a2da_t::getPll450Voltage, 1.6},
        {&msg_a2da_t::getPll40Voltage, 1.7},
        {&msg_a2da_t::getL1AgcVoltage, 2.1},
        {&msg_a2da_t::getL2AgcVoltage, 2.2},
        {&msg_a2da_t::getL5AgcVoltage, 2.3},
        {&msg_a2da_t::getLbandAgcVoltage, 2.4},
        {&msg_a2da_t::getOscillatorTemperature, 114.220120849609375},
        {&msg_a2da_t::getPowerSupply1_5v, 1.49},
        {&msg_a2da_t::getPowerSupply3_3v, 3.31},
        {&msg_a2da_t::getPowerSupply1_2v, 1.21},
        {&msg_a2da_t::getGlonassG1Agc, 0.1},
        {&msg_a2da_t::getGlonassG2Agc, 0.2},
        {&msg_a2da_t::getGlonassG1FirstLoPll, 0.3},
        {&msg_a2da_t::getGlonassG2FirstLoPll, 0.4},
    };
    for (std::size_t i = 0; i < getters.size(); ++i) {
        // No field holds -1, so a getter that returns true without storing a value fails the
        // comparison.
        double value = -1;
        EXPECT_TRUE((a2da.*getters[i].first)(value)) << "field " << i;
        EXPECT_DOUBLE_EQ(value, getters[i].second) << "field " << i;
    }
    std::string antenna;
    EXPECT_TRUE(a2da.getExternalAntenna(antenna));
    EXPECT_EQ(antenna, msg_a2da_t::extAntenna);

    // Covers two ways to fail: the second field is present but not a number, and the oscillator
    // field is missing altogether. Neither getter may touch value.
    const framedMessage_t shortFrame(textFrame("A2DA", "1.0,x"));
    const msg_a2da_t partial(shortFrame.msg());
    double value = -1;
    EXPECT_FALSE(partial.getPllL1Voltage(value));
    EXPECT_FALSE(partial.getOscillatorTemperature(value));
    EXPECT_EQ(value, -1);
}

// ALM1B

gpsAlmanacPage_t samplePage(std::uint8_t satId)
{
    gpsAlmanacPage_t page;
    // The satellite id is what tells the pages apart when the test walks through 32 of them.
    page.satId = satId;
    page.eccentricity = 0x2000;
    // toa counts steps of 4096 seconds: 144 * 4096 = 589824, the same second as almRefWeekSec in
    // the test below.
    page.toa = 144;
    page.deltaI = -4096;
    page.omegaDot = -700;
    page.health = 0x3F;
    // The top bit of the 24 is set, so reading this field as signed would give a negative root.
    // Scaled by 2^-11 it is 5152.
    page.sqrtA = 0xA10000;
    // Angles are in half turns scaled by 2^-23: -0x400000 is -0.5, or -PI / 2, and 0x200000 in the
    // next line is 0.25, or PI / 4.
    page.omega0 = -0x400000;
    page.argPerigee = 0x200000;
    page.meanAnomaly = -1;
    page.af0 = -1024; // the most negative 11-bit value
    page.af1 = 1023;
    return page;
}

TEST(alm1bView, gpsAlmanacPagesAndLeapSeconds)
{
    gpsAlm1bPayload_t written;
    written.gpsWeek = 2300;
    written.timeOfWeekMs = 61200250;
    written.almRefWeek = 2299;
    written.almRefWeekSec = 589824;
    written.sourcePrn = 17;
    for (std::uint8_t sat = 1; sat <= 32; ++sat)
        written.pages.push_back(samplePage(sat));
    written.leapSeconds = 18;
    written.futureLsGpsWeek = 0x37;
    written.futureLsWeekday = 7;
    written.futureLeapSeconds = 19;
    const std::string payload = written.encode();
    ASSERT_EQ(payload.size(), 854u);
    // Offset 824 counts from the start of the payload and so includes the constellation byte. It
    // ties the leap seconds read through iono_utc_t below to a fixed position.
    ASSERT_EQ(static_cast<unsigned char>(payload[824]), 18);

    const framedBinary_t frame("ALM1B", payload);
    const msg_alm1b_t alm(frame.msg());
    // Starts from a value other than CONSTEL_GPS, so the check fails if the getter succeeds
    // without writing its argument.
    constel_t constellation = static_cast<constel_t>(9);
    ASSERT_TRUE(alm.get_constellation(constellation));
    EXPECT_EQ(constellation, CONSTEL_GPS);

    const msg_alm1b_t::gps_alm_t gps(alm);
    ASSERT_TRUE(gps.is_valid());
    // The GPS view begins behind the constellation byte, so its offsets are one lower than those
    // in the payload.
    EXPECT_EQ(gps.bin_body(), alm.bin_body() + 1);
    EXPECT_EQ(gps.gps_week(), 2300);
    // The payload holds milliseconds: 61200250 becomes 61200.25 seconds.
    EXPECT_DOUBLE_EQ(gps.gps_week_sec(), 61200.25);
    EXPECT_EQ(gps.alm_ref_week(), 2299);
    EXPECT_EQ(gps.alm_ref_week_sec(), 589824u);
    EXPECT_EQ(gps.source_prn(), 17);

    const msg_alm1b_t::gps_alm_t::iono_utc_t utc(gps);
    ASSERT_TRUE(utc.is_valid());
    EXPECT_EQ(utc.leap_seconds(), 18u);
    EXPECT_EQ(utc.future_ls_gps_week(), 0x37u);
    EXPECT_EQ(utc.future_ls_weekday(), 7u);
    EXPECT_EQ(utc.future_leap_seconds(), 19u);

    msg_alm1b_t::gps_alm_t::alm_t page(gps);
    // A fresh page iterator stands on no page, and begin() must come before the first getter.
    EXPECT_FALSE(page.is_valid());
    page.begin();
    ASSERT_TRUE(page.is_valid());
    EXPECT_EQ(page.get_sat_id(), 1);
    EXPECT_DOUBLE_EQ(page.eccentricity(), 0x2000 * 0x1p-21);
    EXPECT_DOUBLE_EQ(page.gps_week_sec(), 144 * 4096.0);
    // The page stores the difference from a reference inclination of 0.3 half turns: -4096 * 2^-19
    // = -0.0078125, so the result is 0.2921875 * PI.
    EXPECT_DOUBLE_EQ(page.i0(), -4096 * PI * 0x1p-19 + 0.3 * PI);
    EXPECT_DOUBLE_EQ(page.omega_dot(), -700 * PI * 0x1p-38);
    EXPECT_EQ(page.health(), 0x3F);
    EXPECT_DOUBLE_EQ(page.sqrt_a(), 0xA10000 * 0x1p-11);
    EXPECT_DOUBLE_EQ(page.omega0(), -0x400000 * PI * 0x1p-23);
    EXPECT_DOUBLE_EQ(page.arg_perigee(), 0x200000 * PI * 0x1p-23);
    EXPECT_DOUBLE_EQ(page.mean_anomaly(), -1 * PI * 0x1p-23);
    EXPECT_DOUBLE_EQ(page.af0(), -1024 * 0x1p-20);
    EXPECT_DOUBLE_EQ(page.af1(), 1023 * 0x1p-38);

    // Starts at 1 because the first page was checked above. The counter gives the next expected id
    // as well as the final total.
    unsigned pages = 1;
    for (page.next(); page.is_valid(); page.next())
        EXPECT_EQ(page.get_sat_id(), ++pages);
    EXPECT_EQ(pages, 32u);

    const msg_alm1b_t::gps_alm_t::sf_t sf(gps.buf() + msg_alm1b_t::gps_alm_t::FIRST_PAGE_OFFSET);
    // Words are 3 bytes long and numbered from 3 to 10, so word 10 starts (10 - 3) * 3 = 21 bytes
    // after word 3. Numbers outside that range give a null pointer.
    EXPECT_EQ(sf.word(3), gps.buf() + 13);
    EXPECT_EQ(sf.word(10), gps.buf() + 13 + 21);
    EXPECT_EQ(sf.word(2), nullptr);
    EXPECT_EQ(sf.word(11), nullptr);
}

TEST(alm1bView, shortPayloadsHaveNoConstellationView)
{
    const std::string gps = gpsAlm1bPayload_t{}.encode();
    // One byte short of the 854 that a full GPS almanac takes. Views and iterators built on the
    // invalid GPS view must be invalid too, and begin() must not revive the page iterator.
    const framedBinary_t gpsShort("ALM1B", gps.substr(0, 853));
    const msg_alm1b_t alm(gpsShort.msg());
    EXPECT_FALSE(msg_alm1b_t::gps_alm_t(alm).is_valid());
    EXPECT_FALSE(msg_alm1b_t::gps_alm_t::iono_utc_t(msg_alm1b_t::gps_alm_t(alm)).is_valid());
    msg_alm1b_t::gps_alm_t::alm_t page{msg_alm1b_t::gps_alm_t(alm)};
    page.begin();
    EXPECT_FALSE(page.is_valid());

    const std::string glonass = glonassAlm1bPayload_t{}.encode();
    // One byte short of the 601-byte GLONASS payload; the Galileo view refuses this length too.
    const framedBinary_t glonassShort("ALM1B", glonass.substr(0, 600));
    EXPECT_FALSE(msg_alm1b_t::glonass_alm_t(msg_alm1b_t(glonassShort.msg())).is_valid());
    EXPECT_FALSE(msg_alm1b_t::galileo_alm_t(msg_alm1b_t(glonassShort.msg())).is_valid());

    const framedBinary_t empty("ALM1B", "");
    constel_t constellation = CONSTEL_GPS;
    // The variable already holds CONSTEL_GPS, so the return value is what tells the caller that no
    // constellation was read.
    EXPECT_FALSE(msg_alm1b_t(empty.msg()).get_constellation(constellation));
}

TEST(alm1bView, glonassAlmanacs)
{
    glonassAlm1bPayload_t written;
    written.Na = 1461;
    written.N4 = 7;
    glonassAlmanac_t first;
    first.C = true;
    first.M = 1;
    first.n = 1;
    first.tau = -300;
    // Close to the limit: -0xFFFFF * 2^-20 half turns is just above -PI.
    first.lambda = -0xFFFFF;
    first.deltaI = 0x1FFFF;
    first.epsilon = 0x7FFF;
    first.omega = -0x4000;
    first.tLambda = 0x1FFFFF;
    // -0x100000 * 2^-9 = -2048 seconds. T() adds the mean period of 43200 to that, which gives
    // 41152.
    first.deltaT = -0x100000;
    first.dotDeltaT = -33;
    first.H = 21;
    first.ln = false;
    written.almanacs.push_back(first);
    glonassAlmanac_t second;
    second.C = true;
    second.tau = 300;
    // C is true in both almanacs, so ln alone makes the second satellite unhealthy.
    second.ln = true;
    written.almanacs.push_back(second);
    const std::string payload = written.encode();
    // The size covers 24 satellites although two almanacs were filled in, as the count at the end
    // of the test shows.
    ASSERT_EQ(payload.size(), 601u);

    const framedBinary_t frame("ALM1B", payload);
    const msg_alm1b_t alm(frame.msg());
    const msg_alm1b_t::glonass_alm_t glonass(alm);
    ASSERT_TRUE(glonass.is_valid());
    EXPECT_EQ(glonass.Na(), 1461u);
    EXPECT_EQ(glonass.N4(), 7u);

    msg_alm1b_t::glonass_alm_t::alm_t it(glonass);
    // Unlike the GPS page iterator, this one stands on the first satellite as soon as it is built.
    ASSERT_TRUE(it.is_valid());
    EXPECT_EQ(it.sat_id(), 1u);
    EXPECT_TRUE(it.C());
    EXPECT_EQ(it.M(), 1u);
    EXPECT_EQ(it.n(), 1u);
    EXPECT_DOUBLE_EQ(it.tau(), -300 * 0x1p-18);
    EXPECT_DOUBLE_EQ(it.lambda(), -0xFFFFF * PI * 0x1p-20);
    EXPECT_DOUBLE_EQ(it.delta_i(), 0x1FFFF * PI * 0x1p-20);
    EXPECT_DOUBLE_EQ(it.i(), 0x1FFFF * PI * 0x1p-20 + msg_alm1b_t::GLONASS_MEAN_INCLINATION);
    EXPECT_DOUBLE_EQ(it.epsilon(), 0x7FFF * 0x1p-20);
    EXPECT_DOUBLE_EQ(it.omega(), -0x4000 * PI * 0x1p-15);
    EXPECT_DOUBLE_EQ(it.t_lambda(), 0x1FFFFF * 0x1p-5);
    EXPECT_DOUBLE_EQ(it.delta_T(), -0x100000 * 0x1p-9);
    EXPECT_DOUBLE_EQ(it.T(), -0x100000 * 0x1p-9 + 43200.0);
    EXPECT_DOUBLE_EQ(it.dot_delta_T(), -33 * 0x1p-14);
    EXPECT_EQ(it.H(), 21u);
    EXPECT_FALSE(it.ln());
    EXPECT_TRUE(it.healthy());

    it.next();
    ASSERT_TRUE(it.is_valid());
    EXPECT_EQ(it.sat_id(), 2u);
    EXPECT_DOUBLE_EQ(it.tau(), 300 * 0x1p-18);
    EXPECT_TRUE(it.ln());
    EXPECT_FALSE(it.healthy());

    unsigned count = 0;
    // begin() rewinds from the second satellite, and the walk then visits all 24 slots, including
    // those without an almanac written for them.
    for (it.begin(); it.is_valid(); it.next())
        ++count;
    EXPECT_EQ(count, 24u);
}

TEST(alm1bView, undecodedConstellationsStillEndTheirWalk)
{
    const std::string payload = glonassAlm1bPayload_t{}.encode();
    const framedBinary_t frame("ALM1B", payload);
    const msg_alm1b_t alm(frame.msg());
    const msg_alm1b_t::galileo_alm_t galileo(alm);
    const msg_alm1b_t::beidou_alm_t beidou(alm);
    // Both views accept a payload from the GLONASS builder, so is_valid() does not prove which
    // constellation was sent; get_constellation() is the call for that.
    ASSERT_TRUE(galileo.is_valid());
    ASSERT_TRUE(beidou.is_valid());
    // The casts give both pointers one type, which a braced list in a range-based for needs. The
    // walk then runs through the shared base class.
    for (const msg_alm1b_t::counted_alm_t *view :
         {static_cast<const msg_alm1b_t::counted_alm_t *>(&galileo),
          static_cast<const msg_alm1b_t::counted_alm_t *>(&beidou)}) {
        msg_alm1b_t::counted_alm_t::alm_t it(*view);
        unsigned count = 0;
        // The limit of 100 makes a walk that does not end fail the count check instead of hanging
        // the test.
        for (it.begin(); it.is_valid() && count < 100; it.next()) {
            EXPECT_EQ(it.sat_id(), count + 1);
            EXPECT_TRUE(it.healthy());
            ++count;
        }
        EXPECT_EQ(count, 24u);
    }
}

TEST(alm1bView, sbasEntriesThatTheCountAnnouncesAndThePayloadHolds)
{
    sbasAlm1bPayload_t written;
    // Health 0x07 is expected back as 0x06, because health() leaves out the lowest bit.
    written.entries = {{120, 0x07}, {124, 0x00}, {126, 0x02}};
    const std::string payload = written.encode();
    // The walk stops at whichever comes first, the announced count or the last entry held in full.
    // In the last case the entry bytes are still there but the count is 0, so nothing is returned.
    // Its string needs the explicit length 2, since the zero byte would otherwise end the literal.
    struct {
        const char *what;
        std::string payload;
        std::vector<std::pair<int, int>> expected;
    } cases[] = {
        {"all entries", payload, {{120, 0x06}, {124, 0}, {126, 0x02}}},
        {"last entry cut short", payload.substr(0, payload.size() - 1), {{120, 0x06}, {124, 0}}},
        {"count of zero", std::string("\x04\x00", 2) + payload.substr(2), {}},
    };
    for (const auto &c : cases) {
        const framedBinary_t frame("ALM1B", c.payload);
        const msg_alm1b_t::sbas_alm_t sbas{msg_alm1b_t(frame.msg())};
        ASSERT_TRUE(sbas.is_valid()) << c.what;
        // len() leaves out the constellation byte.
        EXPECT_EQ(sbas.len(), c.payload.size() - 1) << c.what;
        std::vector<std::pair<int, int>> entries;
        msg_alm1b_t::sbas_alm_t::alm_t it(sbas);
        for (it.begin(); it.is_valid(); it.next())
            entries.push_back({it.sat_id(), it.health()});
        EXPECT_EQ(entries, c.expected) << c.what;
    }
    // A lone constellation byte has no count after it, so the view is invalid, unlike the valid
    // view with a count of zero.
    const framedBinary_t tiny("ALM1B", "\x04");
    EXPECT_FALSE(msg_alm1b_t::sbas_alm_t(msg_alm1b_t(tiny.msg())).is_valid());
}

} // namespace
