// Before any Qt header: the payloads have a member named like Qt's "signals" keyword.
#include "decoding/receiver/testsupport/payloads.h"
#include "decoding/receiver/testsupport/recordingwriter.h"

#include "processing/core/deviceinfo.h"
#include "processing/core/outputtypes.h"
#include "processing/core/tests/emissionrecorder.h"
#include "processing/core/valueids.h"
#include "processing/device-plugin/yorradevice.h"
#include "processing/device-plugin/yorradeviceinfo.h"

#include <cmath>
#include <cstdio>
#include <ctime>
#include <functional>
#include <limits>
#include <string>

#include <gtest/gtest.h>

namespace corvel
{
namespace
{

using corvel_test::emission_t;
using corvel_test::emissionRecorder_t;
using corvel_test::settingsWith;
using namespace yorra_test;

// Passed to decode() by default, so a test sees whatever a message can give. Tests that name fewer
// outputs check which values belong to which output, or keep other emissions out of their counts.
const QStringList allOutputs = {OutputTypePvt,        OutputTypeLBand,     OutputTypeQc,
                                OutputTypeDiagnostic, OutputTypeSatellite, OutputTypeSatelliteQc,
                                OutputTypeStats};

// The epochs of the tests: GPS week 2300, from Wednesday 00:00:00 GPS time.
const std::uint16_t week = 2300;
// The milliseconds of three whole days, 259200000. The unsigned factor keeps the product in the
// type of the header field; the tests add whole seconds to it as multiples of 1000.
const std::uint32_t wednesdayMs = 3 * 86400 * 1000u;
// GPS time runs ahead of UTC by this many seconds, so it is subtracted when a GPS time becomes a
// Unix time.
const double leapSeconds = 18;
// 315964800 is the Unix time of the GPS epoch, so this comes to 1707263982. Wednesday 00:00:00 GPS
// time is still Tuesday 23:59:42 in UTC, so sentences near this epoch carry the UTC date of the
// day before. A decoder that took the date from GPS time without the leap seconds would be a whole
// day out.
const double wednesdayUnix = 315964800.0 + week * 604800.0 + 3 * 86400.0 - leapSeconds;

// Header of a binary message in the test week. The tests that need another week or a damaged time
// of week change the returned copy or pass a value outside the week here.
binaryHeader_t at(std::uint32_t towMs)
{
    return binaryHeader_t{week, towMs, 1, 0};
}

// "hhmmss.ss" (or with more decimals) of the UTC time of day of a Unix time.
std::string timeOfDay(double unixTime, int decimals = 2)
{
    // Seconds since UTC midnight. Taking off the floored number of days keeps the fraction of the
    // second, which the text needs.
    const double seconds = unixTime - std::floor(unixTime / 86400.0) * 86400.0;
    const int hours = int(seconds / 3600);
    const int minutes = int((seconds - hours * 3600) / 60);
    char text[24];
    // The seconds field is two digits, the point and the decimals, hence a width of decimals + 3
    // with zero padding. For wednesdayUnix + 1 and two decimals the result is "235943.00".
    std::snprintf(text, sizeof text, "%02d%02d%0*.*f", hours, minutes, decimals + 3, decimals,
                  seconds - hours * 3600 - minutes * 60);
    return text;
}

// Result of one decoding run: what the device emitted, in the order it came, and how many bytes
// processData() reported as consumed.
struct decoded_t {
    std::vector<emission_t> emissions;
    int consumed = 0;
};

// Runs the bytes through a new device, so no date, GPS week, leap seconds or satellite list
// carries over from one call to the next. A test that depends on such state must put all its
// messages into one byte string.
decoded_t decode(const std::string &bytes, const QStringList &outputs = allOutputs)
{
    yorraDevice_t device;
    // Settings and recorder must both be in place before processData(): the settings choose what
    // is emitted, and the recorder can only hold what is emitted while it is attached.
    device.setSettings(settingsWith(outputs).get());
    emissionRecorder_t recorder(device);
    // The length is passed explicitly because binary frames contain zero bytes, at which a
    // construction from a plain C string would stop.
    QByteArray data(bytes.data(), int(bytes.size()));
    decoded_t result;
    result.consumed = device.processData(data);
    result.emissions = recorder.all;
    return result;
}

// Filters by kind and keeps the order, so an index into the result counts the messages that gave
// this kind of emission.
std::vector<emission_t> only(const std::vector<emission_t> &all, emission_t::kind_t kind)
{
    std::vector<emission_t> result;
    for (const emission_t &e : all)
        if (e.kind == kind)
            result.push_back(e);
    return result;
}

// Compares the sets of keys first, so a value too many fails as well as a missing one. The numbers
// are then compared with a small tolerance, because scaled values need not match the literal to
// the last bit.
void expectValues(const dataValues_t &actual, const dataValues_t &expected, const std::string &what)
{
    EXPECT_EQ(actual.keys(), expected.keys()) << what;
    for (auto it = expected.begin(); it != expected.end(); ++it)
        EXPECT_NEAR(actual.value(it.key()), it.value(), 1e-9) << what << ", value " << it.key();
}

// The values of the decoder itself, without what the position context adds.
dataValues_t ownValues(dataValues_t values)
{
    // The map came in by value, so the removal touches only this copy. The caller's emission keeps
    // the context values, and the PVT1B test still looks for the UTM zone in it afterwards.
    for (int id : {ValueUtmEasting, ValueUtmNorthing, ValueUtmZone, ValueDeltaX, ValueDeltaY, ValueDeltaZ,
                   ValueDeltaXY, ValueDeltaXYZ, ValueRefLat, ValueRefLon, ValueRefHeight})
        values.remove(id);
    return values;
}

// A complete message with a valid position that the tests copy and then change in one respect. The
// raw counts are chosen so that the decoded values are simple: 73250 mm gives 73.25 m, a velocity
// count of 1024 gives 1.0, and the ages and DOP parts are in tenths.
pvt1bPayload_t samplePvt()
{
    pvt1bPayload_t pvt;
    pvt.status = 0x0D; // position valid, 3-D, dual frequency
    pvt.latitude = pvt1bPayload_t::angleCount(-36.5);
    pvt.longitude = pvt1bPayload_t::angleCount(174.75);
    pvt.ellipsoidalHeightMm = 73250;
    // North and east combine to the horizontal value: the root of 6² + 8² is 10, which in tenths
    // is an HDOP of 1.0. The up part of 12 gives a VDOP of 1.2.
    pvt.pdopNorth = 6;
    pvt.pdopEast = 8;
    pvt.pdopUp = 12;
    pvt.velocityNorth = 1024;
    pvt.velocityEast = 2048;
    pvt.velocityUp = -512;
    pvt.navMode = 5;
    pvt.navSource = 2;
    pvt.maxCorrAge = 25;
    pvt.figureOfMerit = 150;
    pvt.constelMask = 0x03;
    // One entry for each bit set in constelMask, in the order of the bits. Within an entry, bit 0
    // is the first satellite of the constellation: 0x11 has bits 0 and 4 for GPS 1 and 5, and 0x04
    // has bit 2 for 65 + 2 = 67.
    pvt.satUse = {{0x11, 0}, {0x04, 0}}; // GPS 1 and 5, GLONASS 67
    return pvt;
}

TEST(yorraDeviceInfo, describesTheReceiverFamily)
{
    yorraDevice_t device;
    const deviceInfo_t *info = device.deviceInfo();
    // Compares addresses, not contents: the device must hand out the one shared description. The
    // check is fatal because the lines below dereference the pointer.
    ASSERT_EQ(info, &yorraDeviceInfo());
    EXPECT_EQ(info->typeId, "yorra");
    EXPECT_EQ(info->displayName, "Cyrrel");
    EXPECT_EQ(info->fileSuffix, "cyrrel");
    EXPECT_EQ(info->outputTypes, (QStringList{"PVT", "L-Band", "QA/QC", "Diagnostic", "Satellite",
                                              "Satellite QA/QC", "Statistics"}));
    EXPECT_EQ(info->appMask, 3);
    EXPECT_EQ(info->flags, 514);
    EXPECT_EQ(device.bufSize(), 10240);
}

TEST(yorraDevice, pvtGivesPositionVelocityAndSatelliteUse)
{
    const decoded_t d =
        decode(recordingWriter_t().binaryFrame("PVT1B", at(wednesdayMs), samplePvt().encode()).bytes());
    // One message gives two emissions, the epoch's values first and the satellites second. The
    // size check is fatal since both are reached by index.
    ASSERT_EQ(d.emissions.size(), 2u);
    const emission_t &values = d.emissions[0];
    ASSERT_EQ(values.kind, emission_t::Data);
    EXPECT_EQ(values.time, wednesdayUnix);
    // The PDOP expected below is put together from these two, the root of 1.0² + 1.2², about
    // 1.562. East velocity is X and north is Y, so the speeds are the roots of 2² + 1² = 5 and,
    // with the up part of -0.5, of 5.25.
    const double hdop = 1.0, vdop = 1.2;
    expectValues(ownValues(values.values),
                 {{ValueLat, -36.5},
                  {ValueLon, 174.75},
                  {ValueHeight, 73.25},
                  {ValueVelocityX, 2.0},
                  {ValueVelocityY, 1.0},
                  {ValueVelocityZ, -0.5},
                  {ValueVelocityXY, std::sqrt(5.0)},
                  {ValueVelocityXYZ, std::sqrt(5.25)},
                  {ValueHdop, hdop},
                  {ValueVdop, vdop},
                  {ValuePdop, std::hypot(hdop, vdop)},
                  {ValueNavMode, 3},
                  {ValueFreqMode, 2},
                  {ValuePfom, 1.5},
                  {ValueCorrectionMode, 5},
                  {ValueCorrectionSource, 2},
                  {ValueCorrectionAge, 2.5},
                  {ValueGpsSatsUsed, 2},
                  {ValueGlonassSatsUsed, 1},
                  {ValueSatsUsed, 3}},
                 "PVT1B");
    // Looks at the unfiltered map: ownValues() has taken the context's values out of the
    // comparison above, so this is the one check here that the position was handed on.
    EXPECT_TRUE(values.values.contains(ValueUtmZone)) << "the position went to the position context";

    const emission_t &sats = d.emissions[1];
    ASSERT_EQ(sats.kind, emission_t::Sat);
    EXPECT_EQ(sats.time, wednesdayUnix);
    // 32 GPS satellites, numbered 1 to 32, and 32 GLONASS satellites, numbered 65 to 96. Every
    // satellite of an announced constellation is listed, with a status of 0 when it is not used.
    EXPECT_EQ(sats.satValues.size(), 64);
    for (unsigned int sat : {1u, 5u, 67u})
        EXPECT_EQ(sats.satValues.value(sat).value(ValueSatUsedStatus), 1.0) << sat;
    // The default of -1 tells a satellite that is missing from the map from one that is listed as
    // unused. Both ends of the two number ranges are among those tested.
    for (unsigned int sat : {2u, 32u, 65u, 96u})
        EXPECT_EQ(sats.satValues.value(sat).value(ValueSatUsedStatus, -1), 0.0) << sat;
}

// Consecutive messages with the same usage share one map: a change of usage
// in between, and back, must still show in each message's own values.
TEST(yorraDevice, pvtSatelliteUseFollowsEachMessage)
{
    pvt1bPayload_t changed = samplePvt();
    changed.satUse = {{0x02, 0}, {0x00, 0}}; // GPS 2 only
    const decoded_t d = decode(recordingWriter_t()
                                   .binaryFrame("PVT1B", at(wednesdayMs), samplePvt().encode())
                                   .binaryFrame("PVT1B", at(wednesdayMs + 1000), samplePvt().encode())
                                   .binaryFrame("PVT1B", at(wednesdayMs + 2000), changed.encode())
                                   .binaryFrame("PVT1B", at(wednesdayMs + 3000), samplePvt().encode())
                                   .bytes(),
                               {OutputTypeSatellite});
    const std::vector<emission_t> sats = only(d.emissions, emission_t::Sat);
    ASSERT_EQ(sats.size(), 4u);
    // One row per satellite with its expected status in the four messages. Only the third message
    // has the changed usage, so satellite 2 is used there alone, and satellites 1, 5 and 67
    // everywhere else. A map kept too long would fail in the third or fourth column.
    const struct {
        unsigned int sat;
        double used[4];
    } cases[] = {{1, {1, 1, 0, 1}}, {2, {0, 0, 1, 0}}, {5, {1, 1, 0, 1}}, {67, {1, 1, 0, 1}}};
    for (const auto &c : cases) {
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(sats[i].satValues.value(c.sat).value(ValueSatUsedStatus, -1), c.used[i])
                << "satellite " << c.sat << ", message " << i;
    }
}

// The same frame is decoded under single outputs. Statistics gives the position alone, Satellite
// gives only the satellite emission, and QA/QC gives nothing from this message.
TEST(yorraDevice, pvtOutputFlagsChooseItsValues)
{
    const std::string frame =
        recordingWriter_t().binaryFrame("PVT1B", at(wednesdayMs), samplePvt().encode()).bytes();
    const struct {
        const char *name;
        QStringList outputs;
        QList<int> ids;
        bool satellites;
    } cases[] = {
        {"Statistics", {OutputTypeStats}, {ValueLat, ValueLon, ValueHeight}, false},
        {"Satellite", {OutputTypeSatellite}, {}, true},
        {"QA/QC", {OutputTypeQc}, {}, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const decoded_t d = decode(frame, c.outputs);
        const std::vector<emission_t> values = only(d.emissions, emission_t::Data);
        // An empty list of ids means that no Data emission may appear at all, not that one with an
        // empty map is acceptable.
        if (c.ids.isEmpty()) {
            EXPECT_TRUE(values.empty());
        } else {
            ASSERT_EQ(values.size(), 1u);
            // The ids are compared as a list, so those in the table must stand in the order in
            // which the map returns its keys.
            EXPECT_EQ(ownValues(values[0].values).keys(), c.ids);
        }
        EXPECT_EQ(only(d.emissions, emission_t::Sat).size(), c.satellites ? 1u : 0u);
    }
}

TEST(yorraDevice, pvtWithoutPositionGivesOnlySatelliteUse)
{
    pvt1bPayload_t pvt = samplePvt();
    // 0x0D without its lowest bit, the one that marks the position as valid. The rest of the
    // status stays set.
    pvt.status = 0x0C;
    const decoded_t d =
        decode(recordingWriter_t().binaryFrame("PVT1B", at(wednesdayMs), pvt.encode()).bytes());
    ASSERT_EQ(d.emissions.size(), 2u);
    // The map is compared without ownValues(), so this also shows that no value of the position
    // context is added when there is no position. Height, velocity and DOP are missing as well,
    // though the payload still holds them.
    expectValues(d.emissions[0].values,
                 {{ValueGpsSatsUsed, 2}, {ValueGlonassSatsUsed, 1}, {ValueSatsUsed, 3}}, "no position");
}

TEST(yorraDevice, pvtSkipsUsageOfFurtherConstellations)
{
    pvt1bPayload_t pvt = samplePvt();
    pvt.constelMask = 0x05; // GPS and a third constellation, no GLONASS
    // The second entry belongs to the third constellation because GLONASS has no bit in the mask.
    // A decoder that took entries by their index would count the eight bits of 0xFF as GLONASS
    // satellites; the expected count is 0, given as a value and not left out.
    pvt.satUse = {{0x01, 0}, {0xFF, 0}};
    const decoded_t d =
        decode(recordingWriter_t().binaryFrame("PVT1B", at(wednesdayMs), pvt.encode()).bytes());
    ASSERT_EQ(d.emissions.size(), 2u);
    EXPECT_EQ(d.emissions[0].values.value(ValueGpsSatsUsed), 1.0);
    EXPECT_EQ(d.emissions[0].values.value(ValueGlonassSatsUsed, -1), 0.0);
    EXPECT_EQ(d.emissions[0].values.value(ValueSatsUsed), 1.0);
    EXPECT_EQ(d.emissions[1].satValues.size(), 32) << "GPS only";
}

TEST(yorraDevice, pseudorangeStatisticsWithPvt)
{
    // The order in the message differs from the order of the expected values: RMS, orientation,
    // the two axes, then the errors of latitude, longitude and height.
    pseudorangeStatsPayload_t stats{0.5, 30.0, 1.2, 0.8, 0.3, 0.4, 0.9};
    const std::string frame =
        recordingWriter_t().binaryFrame("PSEUDORANGESTATSB", at(wednesdayMs), stats.encode()).bytes();
    const decoded_t d = decode(frame);
    ASSERT_EQ(d.emissions.size(), 1u);
    EXPECT_EQ(d.emissions[0].time, wednesdayUnix);
    expectValues(d.emissions[0].values,
                 {{ValueRms, 0.5},
                  {ValueSemiMajor, 1.2},
                  {ValueSemiMinor, 0.8},
                  {ValueOrientation, 30.0},
                  {ValueSdLatError, 0.3},
                  {ValueSdLonError, 0.4},
                  {ValueSdAltError, 0.9}},
                 "PSEUDORANGESTATSB");
    // The Statistics output alone takes nothing from this message, although it does take the
    // position of a PVT1B.
    EXPECT_TRUE(decode(frame, {OutputTypeStats}).emissions.empty());
    // Seven doubles take 56 bytes, so with 55 the last one lacks a byte. The whole message is then
    // dropped, not just its last value. The payload is cut before it is framed, so the frame
    // itself is intact and only its length is wrong.
    const std::string shortFrame =
        recordingWriter_t()
            .binaryFrame("PSEUDORANGESTATSB", at(wednesdayMs), stats.encode().substr(0, 55))
            .bytes();
    EXPECT_TRUE(decode(shortFrame).emissions.empty());
}

// Declared ahead of its definition because the tests on times and weeks outside the valid range
// use it before the channel status tests, next to which it is defined.
chnlStatus1bPayload_t sampleChannels();

// A frame whose CRC matches may still hold numbers no receiver reports: a
// random PSEUDORANGESTATSB gives doubles of any size. Each such value is left
// out; the others stay.
TEST(yorraDevice, pseudorangeStatisticsLeaveOutValuesNoReceiverReports)
{
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        const char *what;
        pseudorangeStatsPayload_t stats;
        // Ids that must remain, in the order of the map's keys. A rejected number removes its own
        // id only; the emission itself is still expected.
        QList<int> kept;
    } cases[] = {
        {"an axis of 1e308 m",
         {0.5, 30.0, 1.0e308, 0.8, 0.3, 0.4, 0.9},
         {ValueRms, ValueSemiMinor, ValueOrientation, ValueSdLatError, ValueSdLonError, ValueSdAltError}},
        {"errors beyond 1e8 m",
         {-1.0e9, 30.0, 1.2, 0.8, 1.5e8, -1.0e308, inf},
         {ValueSemiMajor, ValueSemiMinor, ValueOrientation}},
        {"an orientation beyond a turn",
         {0.5, 1.0e300, 1.2, 0.8, 0.3, 0.4, 0.9},
         {ValueRms, ValueSemiMajor, ValueSemiMinor, ValueSdLatError, ValueSdLonError, ValueSdAltError}},
        {"at the limits",
         {1.0e8, -359.9, 1.0e8, 0.0, 0.3, 0.4, 0.9},
         {ValueRms, ValueSemiMajor, ValueSemiMinor, ValueOrientation, ValueSdLatError, ValueSdLonError,
          ValueSdAltError}},
    };
    // The limits are inclusive for the lengths: 1.0e8 is kept and 1.5e8 is not. They apply to the
    // magnitude, so -1.0e9 goes too. A negative orientation within one turn, such as -359.9, is
    // kept, and an axis of 0 is a value like any other.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const decoded_t d = decode(
            recordingWriter_t().binaryFrame("PSEUDORANGESTATSB", at(wednesdayMs), c.stats.encode()).bytes());
        ASSERT_EQ(d.emissions.size(), 1u);
        EXPECT_EQ(d.emissions[0].values.keys(), c.kept);
    }
}

// A PVT1B with its CRC but a position off the earth (a height deeper than
// 20 km too), a week that names no receiver year or a time of week outside
// the week gives no epoch and moves neither the date nor the GPS week: the
// sentences after it keep the date of the good frame before.
TEST(yorraDevice, pvtOffTheEarthOrOffTheReceiverYearsGivesNoEpoch)
{
    // Each case damages one thing in an otherwise good message, so a failure points to the check
    // concerned. The pairs mix extremes with values just beyond a limit: -20000001 mm is one
    // millimetre too deep, and 604800000 ms is the first millisecond of the next week.
    const struct {
        const char *what;
        std::function<void(pvt1bPayload_t &, binaryHeader_t &)> damage;
    } cases[] = {
        {"latitude of 291 degrees",
         [](pvt1bPayload_t &p, binaryHeader_t &) { p.latitude = (1ll << 35) - 1; }},
        {"latitude of -90.001 degrees",
         [](pvt1bPayload_t &p, binaryHeader_t &) { p.latitude = pvt1bPayload_t::angleCount(-90.001); }},
        {"longitude of 180.001 degrees",
         [](pvt1bPayload_t &p, binaryHeader_t &) { p.longitude = pvt1bPayload_t::angleCount(180.001); }},
        {"longitude of -291 degrees",
         [](pvt1bPayload_t &p, binaryHeader_t &) { p.longitude = -(1ll << 35); }},
        {"GPS week 65535 (3236)", [](pvt1bPayload_t &, binaryHeader_t &h) { h.gpsWeek = 65535; }},
        {"GPS week 6300 (2100)", [](pvt1bPayload_t &, binaryHeader_t &h) { h.gpsWeek = 6300; }},
        {"height of -2147483.648 m",
         [](pvt1bPayload_t &p, binaryHeader_t &) { p.ellipsoidalHeightMm = INT32_MIN; }},
        {"height of -20000.001 m",
         [](pvt1bPayload_t &p, binaryHeader_t &) { p.ellipsoidalHeightMm = -20000001; }},
        {"time of week 604800 s", [](pvt1bPayload_t &, binaryHeader_t &h) { h.timeOfWeekMs = 604800000; }},
        {"time of week 999999999 ms",
         [](pvt1bPayload_t &, binaryHeader_t &h) { h.timeOfWeekMs = 999999999; }},
        {"time of week 0xFFFFFFFF ms",
         [](pvt1bPayload_t &, binaryHeader_t &h) { h.timeOfWeekMs = 0xFFFFFFFF; }},
    };
    // Two seconds after the good frame and one after the damaged one. A result that came from the
    // damaged frame's time could therefore not pass for the sentence's own.
    const std::string tod = timeOfDay(wednesdayUnix + 2);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        pvt1bPayload_t pvt = samplePvt();
        binaryHeader_t header = at(wednesdayMs + 1000);
        c.damage(pvt, header);
        // The good frame sets date and week, the damaged one must leave them alone, and the two
        // items after it reveal any change: the GGA depends on the date, the A2DA on the GPS week.
        // 259202.000 is the same epoch as the GGA, wednesdayUnix + 2.
        const decoded_t d = decode(recordingWriter_t()
                                       .binaryFrame("PVT1B", at(wednesdayMs), samplePvt().encode())
                                       .binaryFrame("PVT1B", header, pvt.encode())
                                       .nmea("GPGGA," + tod +
                                             ",3630.0000,S,17445.0000,E,2,16,0.8,45.0,M,"
                                             "28.3,M,2.0,0100")
                                       .textFrame("A2DA", "259202.000,1,1,1,1,1,1,1,1.10")
                                       .bytes(),
                                   {OutputTypePvt, OutputTypeDiagnostic});
        const std::vector<emission_t> values = only(d.emissions, emission_t::Data);
        // Good PVT1B, GGA and A2DA. A fourth emission would be an epoch from the damaged frame;
        // fewer would mean that it had cost the later items their date or week.
        ASSERT_EQ(values.size(), 3u);
        EXPECT_EQ(values[0].time, wednesdayUnix);
        EXPECT_EQ(values[1].time, wednesdayUnix + 2) << "the GGA on the good frame's date";
        EXPECT_EQ(values[2].time, wednesdayUnix + 2) << "the A2DA in the good frame's week";
        // 36 degrees 30 minutes south in the GGA. It shows that the second emission carries the
        // sentence's position.
        EXPECT_DOUBLE_EQ(values[1].values.value(ValueLat), -36.5);
    }

    // The limits themselves are positions on the earth, and the last
    // millisecond of the week a time of it.
    pvt1bPayload_t pole = samplePvt();
    // Every value sits exactly on its limit and must be accepted, so the checks have to be
    // inclusive, also after the angles have been through their integer counts.
    pole.latitude = pvt1bPayload_t::angleCount(-90.0);
    pole.longitude = pvt1bPayload_t::angleCount(-180.0);
    pole.ellipsoidalHeightMm = -20000000;
    const decoded_t d = decode(recordingWriter_t().binaryFrame("PVT1B", at(604799999), pole.encode()).bytes(),
                               {OutputTypePvt});
    ASSERT_EQ(d.emissions.size(), 1u);
    // The start of the week is three days before wednesdayUnix; 604799.999 s later is the last
    // millisecond that still belongs to the week.
    EXPECT_DOUBLE_EQ(d.emissions[0].time, wednesdayUnix - 3 * 86400.0 + 604799.999);
    EXPECT_DOUBLE_EQ(d.emissions[0].values.value(ValueLat), -90.0);
    EXPECT_DOUBLE_EQ(d.emissions[0].values.value(ValueLon), -180.0);
    EXPECT_DOUBLE_EQ(d.emissions[0].values.value(ValueHeight), -20000.0);
}

// Every binary message that is stamped follows one rule: with a time of week
// outside the week (or a week off the receiver years) it gives nothing and
// moves neither the date of the sentences after it nor the week of the A2DA.
TEST(yorraDevice, binaryMessagesOfATimeOutsideTheWeekGiveNothingAndDateNothing)
{
    sfSatList1bPayload_t list;
    list.entries = {{643, 143.5, 52}};
    sfStatus1bPayload_t status;
    status.blocks = {{3, 120}};
    // The payloads are encoded once and are all well formed. Only the header's time is wrong, so
    // the time alone has to make the decoder refuse the message.
    const struct {
        const char *name;
        std::string payload;
    } messages[] = {
        {"PVT1B", samplePvt().encode()},
        {"PSEUDORANGESTATSB", pseudorangeStatsPayload_t{0.5, 30, 1, 1, 1, 1, 1}.encode()},
        {"CHNLSTATUS1B", sampleChannels().encode()},
        {"SFSATLIST1B", list.encode()},
        {"SFSTATUS1B", status.encode()},
    };
    const std::string tod = timeOfDay(wednesdayUnix + 2);
    for (std::uint32_t towMs : {604800000u, 999999999u, 0xFFFFFFFFu}) {
        for (const auto &m : messages) {
            SCOPED_TRACE(std::string(m.name) + " at " + std::to_string(towMs) + " ms");
            // The same sequence as in the PVT1B test above, but with all outputs on, so that any
            // emission the refused message might give is recorded.
            const decoded_t d = decode(recordingWriter_t()
                                           .binaryFrame("PVT1B", at(wednesdayMs), samplePvt().encode())
                                           .binaryFrame(m.name, at(towMs), m.payload)
                                           .nmea("GPGGA," + tod +
                                                 ",3630.0000,S,17445.0000,E,2,16,0.8,45.0,M,"
                                                 "28.3,M,2.0,0100")
                                           .textFrame("A2DA", "259202.000,1,1,1,1,1,1,1,1.10")
                                           .bytes());
            std::vector<double> times;
            for (const emission_t &e : d.emissions)
                times.push_back(e.time);
            // Comparing the whole list of times covers both rules at once: an additional entry
            // means that the refused message gave something, and a different time means that it
            // moved the date or the week.
            EXPECT_EQ(times, (std::vector<double>{wednesdayUnix, wednesdayUnix, wednesdayUnix + 2,
                                                  wednesdayUnix + 2}))
                << "the good PVT1B's values and satellites, the GGA and the A2DA";
        }
    }
}

// A week that names no receiver year stamps none of the other binary
// messages either.
TEST(yorraDevice, binaryMessagesOfAWeekOffTheReceiverYearsGiveNothing)
{
    binaryHeader_t header = at(wednesdayMs);
    // The time of week stays valid, so only the week can cause the refusal. No good message comes
    // first, which leaves the decoder no earlier week to fall back on.
    header.gpsWeek = 65535;
    const decoded_t d = decode(recordingWriter_t()
                                   .binaryFrame("PSEUDORANGESTATSB", header,
                                                pseudorangeStatsPayload_t{0.5, 30, 1, 1, 1, 1, 1}.encode())
                                   .binaryFrame("CHNLSTATUS1B", header, sampleChannels().encode())
                                   .bytes());
    EXPECT_TRUE(d.emissions.empty());
}

// Five blocks, each a satellite number, azimuth, elevation and its signals as pairs of type and
// strength. Strengths are in quarters of a dB-Hz, so 180 is 45. GLONASS numbers are shifted by 27,
// so 40 becomes 67.
chnlStatus1bPayload_t sampleChannels()
{
    chnlStatus1bPayload_t channels;
    // Deliberately not the number of blocks: the satellites in view are taken from this field and
    // not counted from the list.
    channels.numSatsVisible = 9;
    channels.satellites = {
        {5, 120, 45, {{0, 180}, {1, 140}}}, // GPS: L1 45, L2 35 dB-Hz
        {40, 200, 30, {{3, 160}}},          // GLONASS 67: L1 40
        {70, 10, 10, {{0, 160}}},           // no such satellite
        {12, 300, 5, {{2, 100}}},           // a signal of neither class
        {7, 90, 60, {{0, 0}, {26, 120}}},   // a later L1 entry overwrites the first
    };
    return channels;
}

TEST(yorraDevice, channelStatusGivesSatellitesInViewAndTracked)
{
    const decoded_t d = decode(
        recordingWriter_t().binaryFrame("CHNLSTATUS1B", at(wednesdayMs), sampleChannels().encode()).bytes());
    ASSERT_EQ(d.emissions.size(), 2u);
    // Satellites 5, 7 and 67 count as tracked. Satellite 12 has no L1 or L2 signal, and number 70
    // is no satellite, so its strength of 40 does not add to the count.
    expectValues(d.emissions[0].values, {{ValueSatsInView, 9}, {ValueSatsTracked, 3}}, "epoch");
    const satDataValues_t &sats = d.emissions[1].satValues;
    // The block with number 70 gives no entry, and the keys are in numerical order although 67
    // comes second in the message.
    EXPECT_EQ(sats.keys(), (QList<unsigned int>{5, 7, 12, 67}));
    expectValues(sats.value(5),
                 {{ValueSatAzimuth, 120},
                  {ValueSatElevation, 45},
                  {ValueSatL1, 45},
                  {ValueSatL2, 35},
                  {ValueSatTrackingStatus, 1}},
                 "GPS 5");
    expectValues(
        sats.value(67),
        {{ValueSatAzimuth, 200}, {ValueSatElevation, 30}, {ValueSatL1, 40}, {ValueSatTrackingStatus, 1}},
        "GLONASS 67");
    expectValues(sats.value(12),
                 {{ValueSatAzimuth, 300}, {ValueSatElevation, 5}, {ValueSatTrackingStatus, 0}},
                 "signal type 2");
    // The first L1 entry has strength 0 and the second 120, so the later one decides: 30 dB-Hz and
    // a tracking status of 1.
    expectValues(
        sats.value(7),
        {{ValueSatAzimuth, 90}, {ValueSatElevation, 60}, {ValueSatL1, 30}, {ValueSatTrackingStatus, 1}},
        "GPS 7");

    // The two emissions are switched separately: PVT alone leaves one of them, and Satellite alone
    // leaves the satellite map.
    const decoded_t pvtOnly = decode(
        recordingWriter_t().binaryFrame("CHNLSTATUS1B", at(wednesdayMs), sampleChannels().encode()).bytes(),
        {OutputTypePvt});
    EXPECT_EQ(pvtOnly.emissions.size(), 1u);
    const decoded_t satOnly = decode(
        recordingWriter_t().binaryFrame("CHNLSTATUS1B", at(wednesdayMs), sampleChannels().encode()).bytes(),
        {OutputTypeSatellite});
    ASSERT_EQ(satOnly.emissions.size(), 1u);
    EXPECT_EQ(satOnly.emissions[0].kind, emission_t::Sat);
}

// Damaged messages announce more entries than their payload holds. Reading
// past the payload would take the frame's CRC trailer as an entry, whose
// characters decode as an L1 or L2 signal of some strength, or as further
// entries; the decoder must read only what the payload holds.
TEST(yorraDevice, entryCountsNeverLeadPastThePayload)
{
    // The check is a function without a result because gtest's fatal assertions need one. A fatal
    // failure leaves only that function, so the loop below still runs the remaining cases.
    struct countCase_t {
        const char *name;
        std::string frame;
        std::function<void(const decoded_t &)> check;
    };

    // CHNLSTATUS1B whose last block announces signals that are not there.
    chnlStatus1bPayload_t noSignals;
    noSignals.numSatsVisible = 1;
    noSignals.satellites = {{5, 120, 45, {}}};
    std::string noSignalsPayload = noSignals.encode();
    // Overwrites the signal count of the only block, so that 200 signals are announced and none
    // follows. The counts are changed before framing, which gives the frame a matching CRC;
    // changed afterwards, the frame would be dropped as damaged and the count never read.
    noSignalsPayload[9 + 1] = char(200);

    chnlStatus1bPayload_t oneSignal;
    oneSignal.satellites = {{5, 120, 45, {{0, 180}}}};
    std::string oneSignalPayload = oneSignal.encode();
    // Here the count goes from 1 to 255. The one signal that is present must still be decoded,
    // while nothing after it may be.
    oneSignalPayload[9 + 1] = char(255);

    // PVT1B announcing five constellations with one usage entry.
    pvt1bPayload_t pvt = samplePvt();
    // Five bits announce five entries, but only the GPS one is there. GLONASS must count 0, and
    // the satellite map must stop at the 32 of GPS.
    pvt.constelMask = 0x1F;
    pvt.satUse = {{0x01, 0}};

    // SFSATLIST1B announcing ten entries with two.
    sfSatList1bPayload_t list;
    list.entries = {{402, 98.0, 5}, {643, 143.5, 52}};
    std::string listPayload = list.encode();
    listPayload[0] = 10;
    sfStatus1bPayload_t allCodes;
    // A satellite list can be observed only through the elevation it lends to a channel. These six
    // codes bring up all six channels, so any listed entry read from beyond the payload could show
    // on one of them.
    allCodes.blocks = {{1, 100}, {2, 100}, {3, 100}, {4, 100}, {5, 100}, {6, 100}};

    // SFSTATUS1B announcing two hundred blocks with two.
    sfStatus1bPayload_t status;
    status.blocks = {{1, 160}, {3, 120}};
    status.satelliteInUse = 1;
    std::string statusPayload = status.encode();
    // The satellite in use follows the blocks, so its place depends on their number. With 200
    // announced, that place is past the end, and neither channel may be active even though
    // satelliteInUse would mark the first one under the right count.
    statusPayload[0] = char(200);

    const countCase_t cases[] = {
        {"channel block without its signals",
         recordingWriter_t().binaryFrame("CHNLSTATUS1B", at(wednesdayMs), noSignalsPayload).bytes(),
         [](const decoded_t &d) {
             const std::vector<emission_t> sats = only(d.emissions, emission_t::Sat);
             ASSERT_EQ(sats.size(), 1u);
             expectValues(sats[0].satValues.value(5),
                          {{ValueSatAzimuth, 120}, {ValueSatElevation, 45}, {ValueSatTrackingStatus, 0}},
                          "GPS 5");
         }},
        {"channel block with one of its signals",
         recordingWriter_t().binaryFrame("CHNLSTATUS1B", at(wednesdayMs), oneSignalPayload).bytes(),
         [](const decoded_t &d) {
             const std::vector<emission_t> sats = only(d.emissions, emission_t::Sat);
             ASSERT_EQ(sats.size(), 1u);
             EXPECT_EQ(sats[0].satValues.keys(), QList<unsigned int>{5});
             expectValues(sats[0].satValues.value(5),
                          {{ValueSatAzimuth, 120},
                           {ValueSatElevation, 45},
                           {ValueSatL1, 45},
                           {ValueSatTrackingStatus, 1}},
                          "GPS 5");
         }},
        {"satellite usage of five constellations, one entry",
         recordingWriter_t().binaryFrame("PVT1B", at(wednesdayMs), pvt.encode()).bytes(),
         [](const decoded_t &d) {
             ASSERT_EQ(d.emissions.size(), 2u);
             EXPECT_EQ(d.emissions[0].values.value(ValueGpsSatsUsed), 1.0);
             EXPECT_EQ(d.emissions[0].values.value(ValueGlonassSatsUsed, -1), 0.0);
             EXPECT_EQ(d.emissions[1].satValues.size(), 32);
         }},
        {"correction satellite list of ten, two entries",
         recordingWriter_t()
             .binaryFrame("SFSATLIST1B", at(wednesdayMs), listPayload)
             .binaryFrame("SFSTATUS1B", at(wednesdayMs + 1000), allCodes.encode())
             .bytes(),
         [](const decoded_t &d) {
             const std::vector<emission_t> lband = only(d.emissions, emission_t::Lband);
             ASSERT_EQ(lband.size(), 1u);
             ASSERT_EQ(lband[0].satValues.size(), 6);
             // Exactly the two satellites of the list may have an elevation. The comparison fails
             // both for a missing elevation and for one on a channel that was never listed.
             for (const dataValues_t &channel : lband[0].satValues) {
                 const int id = int(channel.value(ValueLbandChannel));
                 EXPECT_EQ(channel.contains(ValueLbandElevation), id == 402 || id == 643) << id;
             }
         }},
        {"L-band status of two hundred, two blocks",
         recordingWriter_t().binaryFrame("SFSTATUS1B", at(wednesdayMs), statusPayload).bytes(),
         [](const decoded_t &d) {
             const std::vector<emission_t> lband = only(d.emissions, emission_t::Lband);
             ASSERT_EQ(lband.size(), 1u);
             EXPECT_EQ(lband[0].satValues.keys(), (QList<unsigned int>{0, 1}));
             for (const dataValues_t &channel : lband[0].satValues)
                 EXPECT_EQ(channel.value(ValueLbandActive), 0.0)
                     << "the satellite in use lies past the payload";
         }},
    };
    for (const countCase_t &c : cases) {
        SCOPED_TRACE(c.name);
        // Decoded with all outputs on. Each check then picks the kind of emission in which a count
        // read too far would show.
        c.check(decode(c.frame));
    }
}

TEST(yorraDevice, lbandChannelsFollowTheBlocksWithKnownCodes)
{
    sfStatus1bPayload_t status;
    // The middle block has an unknown code and is skipped without leaving a gap: the block with
    // code 3 becomes channel 1, not 2. Code 1 is channel 402 and code 3 is 643; the strengths are
    // in quarters, so 160 gives 40 and 120 gives 30.
    status.blocks = {{1, 160}, {9, 100}, {3, 120}};
    status.satelliteInUse = 3;
    const std::string frame =
        recordingWriter_t().binaryFrame("SFSTATUS1B", at(wednesdayMs), status.encode()).bytes();
    const decoded_t d = decode(frame);
    ASSERT_EQ(d.emissions.size(), 1u);
    ASSERT_EQ(d.emissions[0].kind, emission_t::Lband);
    EXPECT_EQ(d.emissions[0].time, wednesdayUnix);
    const satDataValues_t &channels = d.emissions[0].satValues;
    ASSERT_EQ(channels.keys(), (QList<unsigned int>{0, 1}));
    expectValues(channels.value(0), {{ValueLbandActive, 0}, {ValueLbandSnr, 40}, {ValueLbandChannel, 402}},
                 "0");
    expectValues(channels.value(1), {{ValueLbandActive, 1}, {ValueLbandSnr, 30}, {ValueLbandChannel, 643}},
                 "1");
    // The L-Band output is needed for these channels; neither PVT nor Satellite brings them along.
    EXPECT_TRUE(decode(frame, {OutputTypePvt, OutputTypeSatellite}).emissions.empty());
}

// A signal strength float that a damaged frame fills with any number gives
// the channel no SNR; its other values stay. 200 dB-Hz either way is the
// limit.
TEST(yorraDevice, lbandSignalsNoReceiverReportsGiveNoSnr)
{
    sfStatus1bPayload_t status;
    // A strength is divided by 4 before it reaches the limit: 800 gives exactly 200 and stays,
    // 800.5 gives 200.125 and goes. The negative side is treated in the same way.
    status.blocks = {{1, 1.0e30f}, {2, -1.0e25f}, {3, std::numeric_limits<float>::infinity()},
                     {4, 800.0f},  {5, -800.0f},  {6, 800.5f}};
    status.satelliteInUse = 2;
    const decoded_t d =
        decode(recordingWriter_t().binaryFrame("SFSTATUS1B", at(wednesdayMs), status.encode()).bytes());
    ASSERT_EQ(d.emissions.size(), 1u);
    const satDataValues_t &channels = d.emissions[0].satValues;
    ASSERT_EQ(channels.size(), 6);
    // One flag per block in the order above. All six channels must exist, since a strength that is
    // refused takes only the SNR with it and not the channel.
    const bool hasSnr[] = {false, false, false, true, true, false};
    for (unsigned i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(channels.value(i).contains(ValueLbandSnr), hasSnr[i]);
        EXPECT_TRUE(channels.value(i).contains(ValueLbandChannel));
        EXPECT_TRUE(channels.value(i).contains(ValueLbandActive));
    }
    EXPECT_EQ(channels.value(3).value(ValueLbandSnr), 200.0);
    EXPECT_EQ(channels.value(4).value(ValueLbandSnr), -200.0);
}

// A listed satellite whose longitude (a double) is off the globe is not
// listed: its channel gets no look angles from it.
TEST(yorraDevice, lbandSatelliteListedOffTheGlobeIsNotListed)
{
    sfSatList1bPayload_t list;
    // The first two longitudes are beyond 180 degrees, one by far and one by half a degree. The
    // third is good and shows that refused entries do not end the reading of the list.
    list.entries = {{643, 1.0e308, 52}, {402, -180.5, 7}, {678, -98.0, 12}};
    sfStatus1bPayload_t status;
    status.blocks = {{3, 120}, {1, 120}, {4, 120}};
    pvt1bPayload_t pvt = samplePvt();
    // The order matters: the list must be known before the PVT1B, whose position turns the listed
    // longitudes into look angles, and the status comes last because it is what emits the
    // channels.
    const std::vector<emission_t> lband =
        only(decode(recordingWriter_t()
                        .binaryFrame("SFSATLIST1B", at(wednesdayMs), list.encode())
                        .binaryFrame("PVT1B", at(wednesdayMs), pvt.encode())
                        .binaryFrame("SFSTATUS1B", at(wednesdayMs), status.encode())
                        .bytes())
                 .emissions,
             emission_t::Lband);
    ASSERT_EQ(lband.size(), 1u);
    const satDataValues_t &channels = lband[0].satValues;
    ASSERT_EQ(channels.size(), 3);
    // The channels follow the blocks of the status: code 3 is 643, code 1 is 402 and code 4 is
    // 678. The refused entries do not even lend their listed elevation.
    EXPECT_FALSE(channels.value(0).contains(ValueLbandElevation));
    EXPECT_FALSE(channels.value(0).contains(ValueLbandAzimuth));
    EXPECT_FALSE(channels.value(1).contains(ValueLbandElevation));
    EXPECT_TRUE(channels.value(2).contains(ValueLbandElevation));
    EXPECT_TRUE(channels.value(2).contains(ValueLbandAzimuth));
}

TEST(yorraDevice, lbandLookAnglesComeFromARecentSatelliteList)
{
    sfSatList1bPayload_t list;
    list.entries = {{643, 143.5, 52}};
    sfStatus1bPayload_t status;
    status.blocks = {{3, 120}};
    pvt1bPayload_t pvt = samplePvt();
    pvt1bPayload_t noFix = samplePvt();
    noFix.status = 0;

    recordingWriter_t w;
    // Five status messages look at the state after each step. The list counts as recent 3 s after
    // its arrival, but no longer after 10 s.
    w.binaryFrame("SFSATLIST1B", at(wednesdayMs), list.encode())
        .binaryFrame("SFSTATUS1B", at(wednesdayMs + 1000), status.encode()) // listed elevation
        .binaryFrame("PVT1B", at(wednesdayMs + 2000), noFix.encode())       // no position: nothing changes
        .binaryFrame("SFSTATUS1B", at(wednesdayMs + 2000), status.encode())
        .binaryFrame("PVT1B", at(wednesdayMs + 3000), pvt.encode()) // look angles from the receiver
        .binaryFrame("SFSTATUS1B", at(wednesdayMs + 3000), status.encode())
        .binaryFrame("SFSTATUS1B", at(wednesdayMs + 10000), status.encode()) // the list is too old
        .binaryFrame("SFSATLIST1B", at(wednesdayMs + 11000), list.encode())
        .binaryFrame("SFSTATUS1B", at(wednesdayMs + 11000), status.encode()); // listed again
    const std::vector<emission_t> lband = only(decode(w.bytes()).emissions, emission_t::Lband);
    ASSERT_EQ(lband.size(), 5u);
    // Each status has a single block, so its channel has index 0. The argument is the number of
    // the status message, counted from 0.
    const auto channel = [&](size_t i) { return lband[i].satValues.value(0); };

    EXPECT_EQ(channel(0).value(ValueLbandElevation), 52.0);
    // The list holds an elevation but no azimuth, so a missing azimuth marks a channel whose
    // angles come from the list and not from a position.
    EXPECT_FALSE(channel(0).contains(ValueLbandAzimuth));
    EXPECT_EQ(channel(1).value(ValueLbandElevation), 52.0);
    EXPECT_FALSE(channel(1).contains(ValueLbandAzimuth));
    ASSERT_TRUE(channel(2).contains(ValueLbandAzimuth));
    EXPECT_GE(channel(2).value(ValueLbandAzimuth), 0.0);
    EXPECT_LT(channel(2).value(ValueLbandAzimuth), 360.0);
    // Had the listed 52 merely been passed on beside a computed azimuth, this would catch it.
    EXPECT_NE(channel(2).value(ValueLbandElevation), 52.0) << "computed from the receiver's position";
    EXPECT_FALSE(channel(3).contains(ValueLbandAzimuth));
    EXPECT_FALSE(channel(3).contains(ValueLbandElevation));
    // A new list brings back its own elevation without an azimuth: the PVT1B that came before it
    // is not applied to it.
    EXPECT_EQ(channel(4).value(ValueLbandElevation), 52.0);
    EXPECT_FALSE(channel(4).contains(ValueLbandAzimuth));
}

// Text of an A2DA with usable numbers in all the fields the tests look at; the first field is the
// time of week with millisecond decimals. The result is the caller's buffer, so the text holds
// only until the next call with the same buffer.
const char *a2daBody(double weekSeconds, char *buffer, size_t size)
{
    std::snprintf(buffer, size, "%.3f,1,2,3,4,5,6,7,0.8,0.9,1.0,1.1,0.15,1.5,3.3,1.2,0.1,0.2,0.3,0.4,EXT",
                  weekSeconds);
    return buffer;
}

TEST(yorraDevice, diagnosticsNeedTheGpsWeekOfABinaryMessage)
{
    char body[200];
    recordingWriter_t w;
    // The first A2DA comes before any binary message, so its seconds belong to no known week and
    // it gives nothing. The same text one second later, after the PVT1B, is stamped.
    w.textFrame("A2DA", a2daBody(3 * 86400.0, body, sizeof body))
        .binaryFrame("PVT1B", at(wednesdayMs), samplePvt().encode())
        .textFrame("A2DA", a2daBody(3 * 86400.0 + 1, body, sizeof body))
        .textFrame("A2DA", "1.5,1,2,3,4,5,6,7,x,0.9");
    const std::vector<emission_t> values =
        only(decode(w.bytes(), {OutputTypeDiagnostic}).emissions, emission_t::Data);
    ASSERT_EQ(values.size(), 2u);
    EXPECT_EQ(values[0].time, wednesdayUnix + 1);
    expectValues(values[0].values,
                 {{ValueL1Agc, 0.8},
                  {ValueL2Agc, 0.9},
                  {ValueL5Agc, 1.0},
                  {ValueLbandAgc, 1.1},
                  {ValueOscillatorTemp, 0.15 * 228.44024169921875},
                  {ValuePower1V5, 1.5},
                  {ValuePower3V3, 3.3},
                  {ValuePower1V2, 1.2},
                  {ValueG1Agc, 0.1},
                  {ValueG2Agc, 0.2}},
                 "A2DA");
    // The x stands where the L1 gain belongs. It costs that one value, and the 0.9 after it is
    // still taken as the L2 gain; the sentence then ends, and the fields that are absent give
    // nothing.
    expectValues(values[1].values, {{ValueL2Agc, 0.9}}, "a field that is no number");

    EXPECT_TRUE(only(decode(w.bytes(), {OutputTypePvt}).emissions, emission_t::Data).size() == 1)
        << "only the PVT1B without the Diagnostic output";
}

// Diagnostics no receiver board reports (voltages beyond a thousand volts, a
// temperature below absolute zero or above 1000 degrees) give no value; the
// others of the same frame stay.
TEST(yorraDevice, diagnosticsNoBoardReportsGiveNoValue)
{
    recordingWriter_t w;
    // Supplies the GPS week; without it no A2DA would be stamped and the test would have nothing
    // to look at.
    w.binaryFrame("PVT1B", at(wednesdayMs), samplePvt().encode())
        .textFrame("A2DA",
                   "259201.000,1,2,3,4,5,6,7,1e308,-1e25,1e30,1000,1e308,1.5,-1000.1,inf,nan,0.2,0.3,0.4")
        .textFrame("A2DA", "259202.000,1,2,3,4,5,6,7,0.8,0.9,1.0,1.1,-1.2,1.5,3.3,1.2,0.1,0.2,0.3,0.4")
        .textFrame("A2DA", "259203.000,1,2,3,4,5,6,7,0.8,0.9,1.0,1.1,4.378,1.5,3.3,1.2,0.1,0.2,0.3,0.4")
        .textFrame("A2DA", "259204.000,1,2,3,4,5,6,7,0.8,0.9,1.0,1.1,-1.195,1.5,3.3,1.2,0.1,0.2,0.3,0.4");
    const std::vector<emission_t> values =
        only(decode(w.bytes(), {OutputTypeDiagnostic}).emissions, emission_t::Data);
    ASSERT_EQ(values.size(), 4u);
    // 1000 itself is still accepted, as the L-band gain shows, while -1000.1 is not. The check
    // works on the magnitude and also refuses inf and nan, which parse as numbers.
    expectValues(values[0].values, {{ValueLbandAgc, 1000.0}, {ValuePower1V5, 1.5}, {ValueG2Agc, 0.2}},
                 "1e308, -1e25, 1e30, -1000.1, inf and nan");
    EXPECT_FALSE(values[1].values.contains(ValueOscillatorTemp)) << "-274 degrees";
    EXPECT_FALSE(values[2].values.contains(ValueOscillatorTemp)) << "1000.1 degrees";
    // About -272.99 degrees, just above absolute zero, and therefore kept. The two frames before
    // it land just outside the range: -1.2 gives about -274.1 and 4.378 about 1000.1.
    EXPECT_NEAR(values[3].values.value(ValueOscillatorTemp), -1.195 * 228.44024169921875, 1e-9);
}

// A time of week outside the week (a damaged field) stamps no A2DA and moves
// the tracked week for none of the A2DA that follow.
TEST(yorraDevice, diagnosticsOfATimeOutsideTheWeekGiveNothing)
{
    char body[200];
    recordingWriter_t w;
    w.binaryFrame("PVT1B", at(wednesdayMs), samplePvt().encode());
    // Far too large, negative, and exactly the length of the week. 604800.0 is the start of the
    // next week and so no longer a time of this one.
    for (double weekSeconds : {1.0e12, -1.0, 604800.0, 1.0e15})
        w.textFrame("A2DA", a2daBody(weekSeconds, body, sizeof body));
    w.textFrame("A2DA", a2daBody(3 * 86400.0 + 1, body, sizeof body));
    const std::vector<emission_t> values =
        only(decode(w.bytes(), {OutputTypeDiagnostic}).emissions, emission_t::Data);
    // Only the last A2DA remains, and its time shows that it was still stamped in the week of the
    // PVT1B.
    ASSERT_EQ(values.size(), 1u);
    EXPECT_EQ(values[0].time, wednesdayUnix + 1);
}

TEST(yorraDevice, gpsAlmanacSetsTheLeapSeconds)
{
    gpsAlm1bPayload_t almanac;
    // The count is chosen to differ from the 18 s used otherwise, as the effect of the almanac
    // could not be seen with an equal one. The future count is 17 too, so no change between the
    // two is announced.
    almanac.leapSeconds = 17; // one less than the built-in table knows
    almanac.futureLsGpsWeek = 137;
    almanac.futureLsWeekday = 7;
    almanac.futureLeapSeconds = 17;
    std::string glonass = almanac.encode();
    // The first byte names the constellation; 1 makes it an almanac that is not of GPS.
    glonass[0] = 1;

    recordingWriter_t w;
    // A PVT1B follows the two almanacs that must have no effect, and another follows the good one.
    // Each shows which leap seconds were in force at that point.
    w.binaryFrame("PVT1B", at(wednesdayMs), samplePvt().encode())
        .binaryFrame("ALM1B", at(wednesdayMs), glonass)                         // not GPS: no effect
        .binaryFrame("ALM1B", at(wednesdayMs), almanac.encode().substr(0, 853)) // too short
        .binaryFrame("PVT1B", at(wednesdayMs + 1000), samplePvt().encode())
        .binaryFrame("ALM1B", at(wednesdayMs), almanac.encode())
        .binaryFrame("PVT1B", at(wednesdayMs + 2000), samplePvt().encode());
    const std::vector<emission_t> values =
        only(decode(w.bytes(), {OutputTypePvt}).emissions, emission_t::Data);
    ASSERT_EQ(values.size(), 3u);
    EXPECT_EQ(values[0].time, wednesdayUnix);
    EXPECT_EQ(values[1].time, wednesdayUnix + 1);
    // Two seconds by the GPS clock plus one: with 17 instead of 18 leap seconds subtracted, the
    // same GPS time gives a Unix time one second later.
    EXPECT_EQ(values[2].time, wednesdayUnix + 3);
}

TEST(yorraDevice, sentencesTakeTheDateOfTheLastBinaryMessage)
{
    // This time of day is 23:59:43 in UTC, while the GPS day has already changed. The sentences
    // get the right epoch only if they take over the UTC date of the PVT1B.
    const std::string tod = timeOfDay(wednesdayUnix + 1);
    recordingWriter_t w;
    w.nmea("GPGGA," + tod + ",3630.0000,S,17445.0000,E,2,16,0.8,45.0,M,28.3,M,2.0,0100")
        .binaryFrame("PVT1B", at(wednesdayMs), samplePvt().encode())
        .nmea("GPGGA," + tod + ",3630.0000,S,17445.0000,E,2,16,0.8,45.0,M,28.3,M,2.0,0100")
        .nmea("PNCTGGA," + tod + ",3630.0000,S,17445.0000,E,2,16,0.8,45.0,M,28.3,M,2.0,0100")
        .nmea("GPGLL,3630.0000,S,17445.0000,E," + tod + ",A")
        .nmea("GPGSA,A,3,05,12,70,,,,,,,,,,1.8,0.9,1.5")
        .nmea("GPGST," + tod + ",0.5,1.2,0.8,30.0,0.3,0.4,0.9")
        .nmea("PNCTGST," + tod + ",1.1,0.2,0.1,45.0,0.05,0.06,0.07,1")
        .nmea("GPGBS," + tod + ",0.1,0.2,0.3,12,0.001,1.5,0.4")
        .nmea("PNCTMDE," + tod + ",7,2,3.5,0.25,0.1,0.2,0.3");
    const decoded_t d = decode(w.bytes());
    std::vector<std::pair<emission_t::kind_t, QList<int>>> seen;
    for (const emission_t &e : d.emissions) {
        // The PVT1B is a second earlier than the sentences, which is enough to tell their
        // emissions apart. Whole seconds are exact in a double, so equality is reliable here.
        if (e.time == wednesdayUnix)
            continue; // the PVT1B itself
        EXPECT_EQ(e.time, wednesdayUnix + 1);
        // Data emissions are recorded with their ids so that the sentence they came from can be
        // recognised; for the satellite ones the kind is enough.
        seen.push_back({e.kind, e.kind == emission_t::Data ? e.values.keys() : QList<int>()});
    }
    // GGA (once: the first had no date, $PNCTGGA, GLL and GSA are not read),
    // $PNCTGST, GBS, $PNCTMDE.
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_TRUE(seen[0].second.contains(ValueLat));
    EXPECT_TRUE(seen[1].second.contains(ValueQcUnitVariance));
    EXPECT_EQ(seen[2].first, emission_t::Sat);
    EXPECT_EQ(seen[3].first, emission_t::Sat);
}

// Sentences with a time of day that nothing in the stream dated (no ZDA, no
// binary message; the RMC date is not read) give no epoch, and the decoder
// says why. Once anything gave a date, or when no timed sentence came, it
// has nothing to say.
TEST(yorraDevice, timesThatNothingDatedAreToldAfterTheRun)
{
    const std::string tod = timeOfDay(wednesdayUnix + 1);
    const std::string gga = "GPGGA," + tod + ",3630.0000,S,17445.0000,E,2,16,0.8,45.0,M,28.3,M,2.0,0100";
    const std::string rmc = "GPRMC," + tod + ",A,3630.0000,S,17445.0000,E,0.0,0.0,070918,,,A";
    const std::string zda = "GPZDA," + tod + ",07,09,2018,00,00";
    // The full text is compared, so a change of the wording in the decoder has to be made here
    // too.
    const QString undated = QStringLiteral("its sentences give times of day without a date, and it holds no "
                                           "ZDA sentence and no binary message of the receiver to date the "
                                           "times");
    const struct {
        const char *what;
        std::function<void(recordingWriter_t &)> write;
        bool told;
    } cases[] = {
        {"GGA and RMC", [&](recordingWriter_t &w) { w.nmea(gga).nmea(rmc).nmea(gga).nmea(rmc); }, true},
        {"GGA only", [&](recordingWriter_t &w) { w.nmea(gga); }, true},
        {"ZDA first", [&](recordingWriter_t &w) { w.nmea(zda).nmea(gga).nmea(rmc); }, false},
        {"ZDA after the GGA", [&](recordingWriter_t &w) { w.nmea(gga).nmea(rmc).nmea(zda); }, false},
        {"a binary message after the GGA",
         [&](recordingWriter_t &w) {
             w.nmea(gga).binaryFrame("PVT1B", at(wednesdayMs), samplePvt().encode());
         },
         false},
        {"RMC only (not read)", [&](recordingWriter_t &w) { w.nmea(rmc); }, false},
        {"nothing", [](recordingWriter_t &) {}, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        recordingWriter_t w;
        c.write(w);
        // Set up by hand instead of through decode(), because the device has to outlive the run to
        // be asked for its reason.
        yorraDevice_t device;
        device.setSettings(settingsWith({OutputTypePvt}).get());
        emissionRecorder_t recorder(device);
        QByteArray data = QByteArray::fromStdString(w.bytes());
        // Sentences that give no epoch are consumed all the same; they are not held back to wait
        // for a later date. For the empty recording the result is 0.
        EXPECT_EQ(device.processData(data), int(data.size()));
        EXPECT_EQ(device.undatedTimesReason(), c.told ? undated : QString());
        if (c.told) {
            EXPECT_TRUE(recorder.all.empty());
        }
    }
}

// One epoch reported by a binary message (GPS week and milliseconds of the
// week), by sentences (date and time of day) and by A2DA (seconds of the
// week) must carry one time, or the outputs would split it into two lines.
// Receivers that write the time of day with more decimals than their clock
// resolves put a few tenths of a millisecond of noise into them.
TEST(yorraDevice, oneEpochHasOneTimeWhateverReportsIt)
{
    // Two and three decimals hold the fractions below exactly. The last two rows add noise of 0.4
    // ms in both directions, which the decoder has to round away to the millisecond.
    const struct {
        int decimals;
        double offset; // seconds added to the epoch in the sentences
    } timeTexts[] = {{2, 0.0}, {3, 0.0}, {4, 0.0004}, {4, -0.0004}};
    char body[200];
    for (const auto &text : timeTexts) {
        // Fractions such as 0.1 or 0.33 have no exact binary form, so sums formed along different
        // ways may differ in the last bit. Together with the seven days this tries many sizes of
        // the time of week.
        for (std::uint32_t ms : {0u, 10u, 100u, 200u, 300u, 330u, 700u, 900u, 990u}) {
            for (std::uint32_t day = 0; day < 7; ++day) {
                // For ms = 330 on day 3 this is 259200000 + 45296000 + 330 = 304496330. Day 6
                // stays well below the 604800000 at which a time is refused.
                const std::uint32_t towMs = day * 86400000u + 45296000u + ms; // 12:34:56 plus the fraction
                const double epoch = 315964800.0 + week * 604800.0 + towMs / 1000.0 - leapSeconds;
                const std::string tod = timeOfDay(epoch + text.offset, text.decimals);
                recordingWriter_t w;
                w.binaryFrame("PVT1B", at(towMs - 1000), samplePvt().encode()) // dates the sentences
                    .nmea("GPGGA," + tod + ",3630.0000,S,17445.0000,E,2,16,0.8,45.0,M,28.3,M,2.0,0100")
                    .nmea("PNCTGST," + tod + ",1.1,0.2,0.1,45.0,0.05,0.06,0.07,1")
                    .binaryFrame("PVT1B", at(towMs), samplePvt().encode())
                    .textFrame("A2DA", a2daBody(towMs / 1000.0, body, sizeof body));
                const std::vector<emission_t> values = only(decode(w.bytes()).emissions, emission_t::Data);
                // The dating PVT1B, GGA, $PNCTGST, the PVT1B of the epoch and the A2DA. The first
                // is a second earlier and is left out of the comparison; the GGA is the reference
                // for the others.
                ASSERT_EQ(values.size(), 5u);
                for (size_t i = 2; i < values.size(); ++i)
                    ASSERT_EQ(values[i].time, values[1].time)
                        << "item " << i << ", " << tod << ", " << ms << " ms, day " << day;
                // The tolerance allows for the spacing of doubles of this size, about 2.4e-7 s.
                // The absolute time is checked because the reports could otherwise agree on a
                // wrong one.
                ASSERT_NEAR(values[1].time, epoch, 1e-6);
            }
        }
    }
}

TEST(yorraDevice, consumesWholeItemsOnlyAndSkipsDamagedOnes)
{
    const std::string good =
        recordingWriter_t().binaryFrame("PVT1B", at(wednesdayMs), samplePvt().encode()).bytes();
    // Half a second off the good frames, so its epoch could be recognised if it were accepted. A
    // single flipped bit has to be enough for the CRC to refuse it.
    std::string badCrc =
        recordingWriter_t().binaryFrame("PVT1B", at(wednesdayMs + 500), samplePvt().encode()).bytes();
    badCrc[20] ^= 0x01;
    recordingWriter_t w;
    // Damaged items and noise lie between two good frames: the second one is found only if the
    // decoder picks up the stream again after each of them.
    w.raw(good).raw(badCrc).nmea("GPGGA,1*00").raw("noise without frames\r\n").raw(good);
    const std::string whole = w.bytes();

    // The final frame lacks its last three bytes. It must be neither decoded nor counted as
    // consumed, since a caller that feeds a stream in pieces needs its beginning again together
    // with the rest. Damaged items, in contrast, do count as consumed.
    const decoded_t d = decode(whole + good.substr(0, good.size() - 3), {OutputTypePvt});
    EXPECT_EQ(d.consumed, int(whole.size())) << "the frame cut short stays for the next piece";
    ASSERT_EQ(d.emissions.size(), 2u);
    EXPECT_EQ(d.emissions[0].time, wednesdayUnix);
    EXPECT_EQ(d.emissions[1].time, wednesdayUnix);
}

} // namespace
} // namespace corvel
