/*
 * Feeds NMEA sentences and TSS1 records to a small line decoder built on the device base class and
 * checks which values come out and at which epoch. Settings are applied before any input, and a
 * dated sentence or a stream time must come first, because most sentences carry a time of day at
 * best. Two tables drive parameterized tests of single sentences and of times around midnight.
 * Other tests cover the reference contexts, satellite groups and counts, the rounding of epochs
 * and a real receiver's log.
 */
#include "processing/core/device.h"
#include "processing/core/deviceinfo.h"
#include "processing/core/outputtypes.h"
#include "processing/core/tests/emissionrecorder.h"
#include "processing/core/valueids.h"

#include "decoding/framework/nmeaformat.h"
#include "decoding/framework/nmeamsg.h"
#include "decoding/framework/timecontext.h"
#include "decoding/framework/tss1msg.h"
#include "decoding/receiver/testsupport/recordingwriter.h"
#include "testsupport/testdata.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <memory>
#include <set>
#include <string>

#include <gtest/gtest.h>

namespace corvel
{
namespace
{

using corvel_test::emission_t;
using corvel_test::emissionRecorder_t;
using corvel_test::settingsWith;

// A decoder of CR LF terminated lines: NMEA sentences, and TSS1 records that
// begin with ":". Opens the protected helpers to the tests.
class lineDevice_t : public device_t
{
public:
    const deviceInfo_t *deviceInfo() const override { return &m_info; }

    // Decodes every complete line and returns how many bytes those lines took. An unfinished line
    // at the end is not counted, so the caller can offer it again with more data: "abc\nde" gives
    // 4. The array itself is not changed.
    int processData(QByteArray &data) override
    {
        int used = 0;
        for (int end = data.indexOf('\n'); end >= 0; end = data.indexOf('\n', used)) {
            // Includes the line feed, so the length is at least 1 and reading the first character
            // below is within the line.
            const int length = end + 1 - used;
            const char *line = data.constData() + used;
            if (line[0] == ':') {
                decode(quelt::tss1Msg_t(line, unsigned(length)));
            } else {
                const quelt::nmeaFormat_t format(line, unsigned(length));
                const std::unique_ptr<quelt::nmeaMsg_t> msg(quelt::nmeaMsg_t::create(format));
                // A sentence for which no message is created is passed over, but its bytes still
                // count as used.
                if (msg)
                    decode(*msg);
            }
            used = end + 1;
        }
        return used;
    }

    // Drops the count that processData returns, so the text must end in a line feed; an unfinished
    // last line would be lost with the local array.
    void feed(const std::string &lines)
    {
        QByteArray data(lines.data(), int(lines.size()));
        processData(data);
    }

    using device_t::clearSatsTracked;
    using device_t::flushSatsTracked;
    using device_t::satsTrackedTimestamp;
    using device_t::setSatTracked;
    using device_t::setStreamTime;
    using device_t::timeContext;

private:
    deviceInfo_t m_info;
};

// "$BODY*hh\r\n" from "$BODY" (TSS1 records get only the line end).
std::string line(const std::string &body)
{
    // The body must not be empty, since substr(1) further down would throw.
    if (body[0] == ':')
        return body + "\r\n";
    // The leading "$" is cut off because the helper puts it back along with the checksum.
    return yorra_test::nmeaSentence(body.substr(1));
}

// Unix time of a UTC date and time. timegm reads the parts as UTC, where mktime would apply the
// local zone. Years count from 1900 and months from 0, so June 2023 becomes 123 and 5. The time of
// day is added afterwards as a double, which keeps fractions and lets seconds run past 59.
double utc(int year, int month, int day, int hours, int minutes, double seconds)
{
    std::tm parts{};
    parts.tm_year = year - 1900;
    parts.tm_mon = month - 1;
    parts.tm_mday = day;
    return double(timegm(&parts)) + hours * 3600 + minutes * 60 + seconds;
}

// The values a decoder writes itself, without those the reference contexts
// add (UTM coordinates, offsets, reference values), which have their own tests.
dataValues_t ownValues(dataValues_t values)
{
    // The argument is a copy, so the recorded emission keeps these values for other checks.
    for (int id : {ValueUtmEasting, ValueUtmNorthing, ValueUtmZone, ValueDeltaX, ValueDeltaY, ValueDeltaZ,
                   ValueDeltaXY, ValueDeltaXYZ, ValueRefLat, ValueRefLon, ValueRefHeight, ValueRefHeading,
                   ValueDeltaHeading})
        values.remove(id);
    return values;
}

// The sets of keys must be equal, so a value too many fails just as a missing one does. The
// numbers may differ by 1e-9, which leaves room for the conversion from degrees and minutes.
void expectValues(const dataValues_t &actual, const dataValues_t &expected, const std::string &what)
{
    EXPECT_EQ(actual.keys(), expected.keys()) << what;
    for (auto it = expected.begin(); it != expected.end(); ++it)
        EXPECT_NEAR(actual.value(it.key()), it.value(), 1e-9) << what << ", value " << it.key();
}

// clang-format off
const QStringList allOutputs = {OutputTypePvt,       OutputTypeLBand,         OutputTypeQc,
                                OutputTypeDiagnostic, OutputTypeSatellite,     OutputTypeSatelliteQc,
                                OutputTypeStats,     OutputTypeAttitude,      OutputTypeAttitudeStats};
// clang-format on

// The date every table case starts from: ZDA at 12:00:00.00 on 2023-06-15.
const std::string dateSentence = "$GPZDA,120000.00,15,06,2023,00,00";
// Must name the same instant as dateSentence, because the expected times of the sentence table are
// offsets from it.
const double dateTime = utc(2023, 6, 15, 12, 0, 0.0);

// One emission a sentence should cause. Only the map that belongs to its kind is compared: values
// for Data, satValues for the others.
struct expectedEmission_t {
    emission_t::kind_t kind;
    // It is 1 for sentences that carry 12:00:01 themselves and 0 for those without a time, such as
    // GSA or HDT, which take the epoch of the ZDA.
    double timeOffset; // after dateTime
    dataValues_t values;
    // Keyed by satellite number; each entry is a set of values of its own.
    satDataValues_t satValues;
};

// One sentence, the outputs switched on while it is decoded, and what must come out. An empty
// expected list means that the sentence must emit nothing.
struct sentenceCase_t {
    const char *name;
    // The outputs decide what is emitted: the same GGA gives six values with PVT, three with
    // Statistics only, and none with QA/QC and Satellite.
    QStringList outputs;
    // Written without checksum and line end, which line() adds before the sentence is fed.
    std::string sentence;
    std::vector<expectedEmission_t> expected;
};

// GoogleTest finds this by the type of its argument and prints the case by name; without it a
// failure would show the raw bytes of the struct. It has to stay in the namespace of the type.
void PrintTo(const sentenceCase_t &c, std::ostream *out)
{
    *out << c.name;
}

// NMEA joins degrees and minutes, so 4807.038 is 48 degrees and 7.038 minutes, or 48.1173 degrees.
// South and west turn the sign, as the GGA case without geoidal separation expects.
const double L = 48.0 + 7.038 / 60; // 4807.038 N
const double Lo = 11.0 + 31.0 / 60; // 01131.000 E

// Some expected values are derived. The height is altitude plus geoidal separation, 545.4 + 46.9 =
// 592.3, and is left out if the separation is missing. ValuePfom joins the latitude and longitude
// errors, sqrt(0.3^2 + 0.4^2) = 0.5, and needs both. In GSA, 5 and 12 count as GPS and 70 as
// GLONASS, while 33 and 40 are marked as used but not counted. In the GSV group, 40 is left out
// and 7, which has no signal strength, is not tracked. TSS1 fields are hundredths, so -0150 is
// -1.5.
const sentenceCase_t sentenceCases[] = {
    {"GGA with PVT",
     {OutputTypePvt},
     "$GPGGA,120001.00,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,2.5,0100",
     {{emission_t::Data,
       1,
       {{ValueLat, L},
        {ValueLon, Lo},
        {ValueHeight, 592.3},
        {ValueHdop, 0.9},
        {ValueCorrectionAge, 2.5},
        {ValueCorrectionMode, 1}},
       {}}}},
    {"GGA with Statistics only",
     {OutputTypeStats},
     "$GPGGA,120001.00,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,2.5,0100",
     {{emission_t::Data, 1, {{ValueLat, L}, {ValueLon, Lo}, {ValueHeight, 592.3}}, {}}}},
    {"GGA without position outputs",
     {OutputTypeQc, OutputTypeSatellite},
     "$GPGGA,120001.00,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,2.5,0100",
     {}},
    {"GGA without geoidal separation",
     {OutputTypePvt},
     "$GPGGA,120001.00,4807.038,S,01131.000,W,4,08,0.9,545.4,M,,M,,",
     {{emission_t::Data,
       1,
       {{ValueLat, -L}, {ValueLon, -Lo}, {ValueHdop, 0.9}, {ValueCorrectionMode, 4}},
       {}}}},
    {"$PNCTGGA like GGA",
     {OutputTypePvt},
     "$PNCTGGA,120001.00,4807.038,N,01131.000,E,2,08,1.1,545.4,M,46.9,M,,",
     {{emission_t::Data,
       1,
       {{ValueLat, L}, {ValueLon, Lo}, {ValueHeight, 592.3}, {ValueHdop, 1.1}, {ValueCorrectionMode, 2}},
       {}}}},
    {"GLL valid",
     {OutputTypePvt},
     "$GPGLL,4807.038,N,01131.000,E,120001.00,A",
     {{emission_t::Data, 1, {{ValueLat, L}, {ValueLon, Lo}}, {}}}},
    {"GLL without validity field",
     {OutputTypePvt},
     "$GPGLL,4807.038,N,01131.000,E,120001.00",
     {{emission_t::Data, 1, {{ValueLat, L}, {ValueLon, Lo}}, {}}}},
    {"GLL not valid", {OutputTypePvt}, "$GPGLL,4807.038,N,01131.000,E,120001.00,V", {}},
    {"GLL without PVT", {OutputTypeStats}, "$GPGLL,4807.038,N,01131.000,E,120001.00,A", {}},
    {"GST",
     {OutputTypePvt},
     "$GPGST,120001.00,0.5,1.2,0.8,30.0,0.3,0.4,0.9",
     {{emission_t::Data,
       1,
       {{ValueRms, 0.5},
        {ValueSemiMajor, 1.2},
        {ValueSemiMinor, 0.8},
        {ValueOrientation, 30.0},
        {ValueSdLatError, 0.3},
        {ValueSdLonError, 0.4},
        {ValueSdAltError, 0.9},
        {ValuePfom, 0.5}},
       {}}}},
    {"GST without longitude error",
     {OutputTypePvt},
     "$GPGST,120001.00,0.5,,,,0.3,,0.9",
     {{emission_t::Data, 1, {{ValueRms, 0.5}, {ValueSdLatError, 0.3}, {ValueSdAltError, 0.9}}, {}}}},
    {"$PNCTGST with QA/QC",
     {OutputTypeQc},
     "$PNCTGST,120001.00,1.1,0.2,0.1,45.0,0.05,0.06,0.07,1",
     {{emission_t::Data,
       1,
       {{ValueQcUnitVariance, 1.1},
        {ValueQcSemiMajor, 0.2},
        {ValueQcSemiMinor, 0.1},
        {ValueQcOrientation, 45.0},
        {ValueQcLatitude, 0.05},
        {ValueQcLongitude, 0.06},
        {ValueQcHeight, 0.07},
        {ValueQcFTest, 1}},
       {}}}},
    {"$PNCTGST without QA/QC", {OutputTypePvt}, "$PNCTGST,120001.00,1.1,0.2,0.1,45.0,0.05,0.06,0.07,1", {}},
    {"GBS",
     {OutputTypeSatelliteQc},
     "$GPGBS,120001.00,0.1,0.2,0.3,12,0.001,1.5,0.4",
     {{emission_t::Sat,
       1,
       {},
       {{12,
         {{ValueNorthError, 0.1},
          {ValueEastError, 0.2},
          {ValueUpError, 0.3},
          {ValueBias, 1.5},
          {ValueNoise, 0.4}}}}}}},
    {"GBS without failed satellite", {OutputTypeSatelliteQc}, "$GPGBS,120001.00,0.1,0.2,0.3,,,,", {}},
    {"$PNCTMDE",
     {OutputTypeSatelliteQc},
     "$PNCTMDE,120001.00,7,2,3.5,0.25,0.1,0.2,0.3",
     {{emission_t::Sat,
       1,
       {},
       {{7,
         {{ValueMdeType, 2},
          {ValueWStatistic, 3.5},
          {ValueMde, 0.25},
          {ValueLatMde, 0.1},
          {ValueLonMde, 0.2},
          {ValueHgtMde, 0.3}}}}}}},
    {"$PNCTMDE without Satellite QA/QC", {OutputTypeQc}, "$PNCTMDE,120001.00,7,2,3.5,0.25,0.1,0.2,0.3", {}},
    {"GSA with PVT and Satellite",
     {OutputTypePvt, OutputTypeSatellite},
     "$GPGSA,A,3,05,12,70,,,,,,,,,,1.8,0.9,1.5",
     {{emission_t::Data,
       0,
       {{ValueNavMode, 3},
        {ValuePdop, 1.8},
        {ValueHdop, 0.9},
        {ValueVdop, 1.5},
        {ValueGpsSatsUsed, 2},
        {ValueGlonassSatsUsed, 1},
        {ValueSatsUsed, 3}},
       {}},
      {emission_t::Sat,
       0,
       {},
       {{5, {{ValueSatUsedStatus, 1}}}, {12, {{ValueSatUsedStatus, 1}}}, {70, {{ValueSatUsedStatus, 1}}}}}}},
    {"GSA with Satellite only",
     {OutputTypeSatellite},
     "$GPGSA,A,3,05,12,70,,,,,,,,,,1.8,0.9,1.5",
     {{emission_t::Sat,
       0,
       {},
       {{5, {{ValueSatUsedStatus, 1}}}, {12, {{ValueSatUsedStatus, 1}}}, {70, {{ValueSatUsedStatus, 1}}}}}}},
    {"GSA of SBAS satellites",
     {OutputTypePvt, OutputTypeSatellite},
     "$GPGSA,A,2,33,40,,,,,,,,,,,2.0,1.0,1.7",
     {{emission_t::Data, 0, {{ValueNavMode, 2}, {ValuePdop, 2.0}, {ValueHdop, 1.0}, {ValueVdop, 1.7}}, {}},
      {emission_t::Sat, 0, {}, {{33, {{ValueSatUsedStatus, 1}}}, {40, {{ValueSatUsedStatus, 1}}}}}}},
    {"GSA without a fix", {OutputTypePvt}, "$GPGSA,A,1,,,,,,,,,,,,,,,", {}},
    {"GSV group",
     {OutputTypePvt, OutputTypeSatellite},
     "$GPGSV,1,1,03,03,45,120,40,40,30,200,35,07,10,300,",
     {{emission_t::Sat,
       0,
       {},
       {{3, {{ValueSatAzimuth, 120}, {ValueSatElevation, 45}, {ValueSatTrackingStatus, 1}, {ValueSatL1, 40}}},
        {7, {{ValueSatAzimuth, 300}, {ValueSatElevation, 10}, {ValueSatTrackingStatus, 0}}}}}}},
    {"GSV without PVT and Satellite", {OutputTypeQc}, "$GPGSV,1,1,01,03,45,120,40", {}},
    {"HDT", {OutputTypeAttitude}, "$GPHDT,123.4,T", {{emission_t::Data, 0, {{ValueHeading, 123.4}}, {}}}},
    {"HDT with attitude statistics only",
     {OutputTypeAttitudeStats},
     "$GPHDT,123.4,T",
     {{emission_t::Data, 0, {{ValueHeading, 123.4}}, {}}}},
    {"HDT without heading outputs", {OutputTypePvt}, "$GPHDT,123.4,T", {}},
    {"THS valid", {OutputTypeAttitude}, "$GPTHS,77.5,A", {{emission_t::Data, 0, {{ValueHeading, 77.5}}, {}}}},
    {"THS with attitude statistics only",
     {OutputTypeAttitudeStats},
     "$GPTHS,77.5,A",
     {{emission_t::Data, 0, {{ValueHeading, 77.5}}, {}}}},
    {"THS not valid", {OutputTypeAttitude}, "$GPTHS,77.5,V", {}},
    {"ROT", {OutputTypeAttitude}, "$GPROT,60.0,A", {{emission_t::Data, 0, {{ValueRateOfTurn, 60.0}}, {}}}},
    {"ROT with attitude statistics only", {OutputTypeAttitudeStats}, "$GPROT,60.0,A", {}},
    {"ROT not valid", {OutputTypeAttitude}, "$GPROT,60.0,V", {}},
    {"TSS1",
     {},
     ":0AFFF0  0012U-0150  0200",
     {{emission_t::Data, 0, {{ValueRoll, -1.5}, {ValuePitch, 2.0}, {ValueHeave, 0.12}}, {}}}},
    {"RMC ignored", allOutputs, "$GPRMC,120001.00,A,4807.038,N,01131.000,E,0.1,339.1,150623,5.6,E,A", {}},
    {"VTG ignored", allOutputs, "$GPVTG,339.1,T,333.5,M,0.1,N,0.1,K,A", {}},
};

// Empty, but needed: it ties the type of the table rows to the parameterized test.
class deviceSentences : public ::testing::TestWithParam<sentenceCase_t>
{
};

TEST_P(deviceSentences, emitTheirValues)
{
    const sentenceCase_t &c = GetParam();
    lineDevice_t device;
    device.setSettings(settingsWith(c.outputs).get());
    device.feed(line(dateSentence));
    // Attached only after the date has been fed, so the list holds nothing but what the sentence
    // under test causes.
    emissionRecorder_t recorder(device);
    device.feed(line(c.sentence));

    // Has to stop the test on a mismatch, because the loop reads both lists with the same index.
    ASSERT_EQ(recorder.all.size(), c.expected.size());
    // The order counts too: a GSA with PVT and Satellite must emit its Data before its satellites.
    for (size_t i = 0; i < c.expected.size(); ++i) {
        const emission_t &actual = recorder.all[i];
        const expectedEmission_t &expected = c.expected[i];
        EXPECT_EQ(actual.kind, expected.kind) << "emission " << i;
        // Exact comparison works here because the table's times are whole seconds, which a double
        // holds exactly.
        EXPECT_EQ(actual.time, dateTime + expected.timeOffset) << "emission " << i;
        if (expected.kind == emission_t::Data) {
            // A complete position also carries a UTM zone and the like from the reference context;
            // these are taken out so that the table lists only what the sentence itself gives.
            expectValues(ownValues(actual.values), expected.values, "emission " + std::to_string(i));
        } else {
            EXPECT_EQ(actual.satValues.keys(), expected.satValues.keys());
            for (auto it = expected.satValues.begin(); it != expected.satValues.end(); ++it)
                expectValues(actual.satValues.value(it.key()), it.value(),
                             "satellite " + std::to_string(it.key()));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(table, deviceSentences, ::testing::ValuesIn(sentenceCases));

TEST(device, dropsEverythingUntilADateIsKnown)
{
    lineDevice_t device;
    device.setSettings(settingsWith(allOutputs).get());
    emissionRecorder_t recorder(device);
    // The last of these is a ZDA with a time but an empty date, so there is still no day on which
    // to place any time.
    device.feed(line("$GPGGA,120001.00,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,") +
                line("$GPGSA,A,3,05,12,70,,,,,,,,,,1.8,0.9,1.5") + line("$GPHDT,123.4,T") +
                line("$GPZDA,120002.00,,,,,"));
    EXPECT_TRUE(recorder.all.empty());
    // Zero means that no epoch is known yet.
    EXPECT_EQ(device.timeContext().defaultTimestamp(), 0.0);

    // A ZDA with a date but no time of day dates the sentences that follow
    // but stamps nothing itself.
    device.feed(line("$GPZDA,,15,06,2023,00,00") + line("$GPHDT,123.4,T"));
    // The day is known now but no time of day, so the HDT still has no epoch and is dropped.
    EXPECT_TRUE(recorder.all.empty());
    // The GLL supplies the missing time of day. The HDT after it has no time of its own and takes
    // the same epoch, 12:00:03.
    device.feed(line("$GPGLL,4807.038,N,01131.000,E,120003.00,A") + line("$GPHDT,123.4,T"));
    ASSERT_EQ(recorder.all.size(), 2u);
    EXPECT_EQ(recorder.all[0].time, utc(2023, 6, 15, 12, 0, 3.0));
    EXPECT_EQ(recorder.all[1].time, utc(2023, 6, 15, 12, 0, 3.0));
}

TEST(device, positionsGoThroughThePositionContext)
{
    lineDevice_t device;
    device.setSettings(settingsWith({OutputTypePvt}).get());
    emissionRecorder_t recorder(device);
    device.feed(line(dateSentence) +
                line("$GPGGA,120001.00,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,") +
                line("$GPGGA,120002.00,4807.038,N,01131.000,E,1,08,0.9,545.4,M,,M,,"));
    ASSERT_EQ(recorder.all.size(), 2u);
    // The UTM zone is written for every complete position, and only then.
    EXPECT_TRUE(recorder.all[0].values.contains(ValueUtmZone));
    // The second GGA has no geoidal separation, so there is no height and the position is not
    // complete.
    EXPECT_FALSE(recorder.all[1].values.contains(ValueUtmZone));
}

TEST(device, headingsGoThroughTheAttitudeContext)
{
    auto settings = settingsWith({OutputTypeAttitude}, referenceStaticKnown);
    deviceHeadingSettings_t reference;
    // The reference is given in radians, while headings and their differences come out in degrees.
    reference.heading = 350.0 * M_PI / 180.0;
    settings->setHeadingSettings(reference);
    lineDevice_t device;
    device.setSettings(settings.get());
    emissionRecorder_t recorder(device);
    device.feed(line(dateSentence) + line("$GPHDT,5.0,T") + line("$GPTHS,5.0,A"));
    ASSERT_EQ(recorder.all.size(), 2u);
    // 5 - 350 is -345, which is brought round the circle to 15.
    EXPECT_NEAR(recorder.all[0].values.value(ValueDeltaHeading), 15.0, 1e-9);
    EXPECT_FALSE(recorder.all[1].values.contains(ValueDeltaHeading)) << "THS has no reference";
}

TEST(device, gsvGroupsAreAssembledAndKeptUntilStamped)
{
    lineDevice_t device;
    device.setSettings(settingsWith({OutputTypeSatellite}).get());
    emissionRecorder_t recorder(device);

    // A complete group before any time stays until the next group starts.
    device.feed(line("$GPGSV,2,1,05,01,10,010,30,02,20,020,31,03,30,030,32,04,40,040,33") +
                line("$GPGSV,2,2,05,05,50,050,34"));
    // All five satellites have arrived, but without a known time they cannot be stamped.
    EXPECT_TRUE(recorder.all.empty());
    // A sentence out of order resets the group.
    device.feed(line(dateSentence) +
                line("$GPGSV,2,1,05,01,10,010,30,02,20,020,31,03,30,030,32,04,40,040,33") +
                line("$GPGSV,2,1,05,01,10,010,30,02,20,020,31,03,30,030,32,04,40,040,33") +
                line("$GPGSV,2,2,05,05,50,050,34"));
    // Only one emission: the undated group is discarded when a new one starts, and the repeated
    // first sentence starts the group over. Four satellites from the first sentence and one from
    // the second make up the list.
    ASSERT_EQ(recorder.all.size(), 1u);
    EXPECT_EQ(recorder.all[0].satValues.keys(), (QList<unsigned int>{1, 2, 3, 4, 5}));
    // GSV carries no time, so the set takes the epoch of the ZDA before it.
    EXPECT_EQ(device.satsTrackedTimestamp(), dateTime);

    device.feed(line("$GPGSV,2,2,05,05,50,050,34"));
    EXPECT_EQ(recorder.all.size(), 1u) << "a continuation without its start is dropped";
}

TEST(device, trackedSatellitesAreCountedPerEpoch)
{
    lineDevice_t device;
    device.setSettings(settingsWith({OutputTypePvt}).get());
    emissionRecorder_t recorder(device);

    // Satellites 3, 5 and 7 are added and 5 is taken out again, so this epoch ends with two. They
    // are never reported, because a call with another time begins a new set without emitting the
    // old one.
    device.setSatTracked(100.0, 3, true);
    device.setSatTracked(100.0, 5, true);
    device.setSatTracked(100.0, 7, true);
    device.setSatTracked(100.0, 5, false);
    device.setSatTracked(101.0, 9, true); // a new epoch starts a new set
    device.setSatTracked(101.0, 11, true);
    // Only this call emits the counts, so a decoder must flush an epoch before it starts the next.
    device.flushSatsTracked();
    ASSERT_EQ(recorder.all.size(), 1u);
    EXPECT_EQ(recorder.all[0].time, 101.0);
    // Satellites 9 and 11 alone; nothing may carry over from the epoch at 100.
    expectValues(recorder.all[0].values, {{ValueSatsTracked, 2}, {ValueSatsInView, 2}}, "flush");
    // The flush also clears the set, and a time of 0 stands for no set.
    EXPECT_EQ(device.satsTrackedTimestamp(), 0.0);

    device.flushSatsTracked();
    EXPECT_EQ(recorder.all.size(), 1u) << "an empty set has no time";

    lineDevice_t withoutPvt;
    withoutPvt.setSettings(settingsWith({OutputTypeSatellite}).get());
    emissionRecorder_t silent(withoutPvt);
    withoutPvt.setSatTracked(100.0, 3, true);
    withoutPvt.flushSatsTracked();
    EXPECT_TRUE(silent.all.empty());
    // Without PVT nothing is emitted, but the set is cleared all the same and cannot leak into a
    // later epoch.
    EXPECT_EQ(withoutPvt.satsTrackedTimestamp(), 0.0);
}

// Sentences that carry only a time of day take the stream's date. Receivers
// send the sentences of the first epoch after midnight before they send the
// new date, so the time of day going back by more than half a day means the
// next day, and going forward by more than half a day the day before.
struct midnightCase_t {
    const char *name;
    // These run before the recorder is attached, so their own emissions are not checked; they only
    // move the stream's time.
    std::vector<std::string> sentences; // fed in order before the checked one
    double streamTime;                  // set before the sentences when not 0
    std::string checked;                // a GLL whose epoch is compared
    // Unix time both for the checked sentence and for an untimed one fed right after it.
    double expected;
};

void PrintTo(const midnightCase_t &c, std::ostream *out)
{
    *out << c.name;
}

// A GLL with a fixed position and status A, so it is accepted and only its time of day, as
// hhmmss.ss, varies.
std::string gll(const char *timeOfDay)
{
    return std::string("$GPGLL,4807.038,N,01131.000,E,") + timeOfDay + ",A";
}

// From 23:59:59 to 00:00:00.5 the time of day goes back by 86398.5 s, more than 43200, so the day
// moves on. From 12:00:00 to 23:59:59 it goes forward by 43199 s, just under half a day, and the
// day stays. From 00:00:00.2 to 23:59:59.8 it goes forward by 86399.6 s, so the sentence belongs
// to the day before.
const midnightCase_t midnightCases[] = {
    {"same day", {"$GPZDA,100000.00,15,06,2023,00,00"}, 0, gll("100001.00"), utc(2023, 6, 15, 10, 0, 1.0)},
    {"just after midnight",
     {"$GPZDA,235959.00,15,06,2023,00,00"},
     0,
     gll("000000.50"),
     utc(2023, 6, 16, 0, 0, 0.5)},
    {"the date moves on with the first sentence after midnight",
     {"$GPZDA,235959.00,15,06,2023,00,00", gll("000000.50")},
     0,
     gll("000001.50"),
     utc(2023, 6, 16, 0, 0, 1.5)},
    {"after midnight at the end of a month and year",
     {"$GPZDA,235959.90,31,12,2023,00,00"},
     0,
     gll("000000.00"),
     utc(2024, 1, 1, 0, 0, 0.0)},
    {"half a day later is the same day",
     {"$GPZDA,120000.00,15,06,2023,00,00"},
     0,
     gll("235959.00"),
     utc(2023, 6, 15, 23, 59, 59.0)},
    {"a late sentence of the day before a binary epoch",
     {},
     utc(2023, 6, 16, 0, 0, 0.2),
     gll("235959.80"),
     utc(2023, 6, 15, 23, 59, 59.8)},
    {"after a late sentence the stream's date holds",
     {gll("235959.80")},
     utc(2023, 6, 16, 0, 0, 0.2),
     gll("000000.80"),
     utc(2023, 6, 16, 0, 0, 0.8)},
    {"a binary epoch before midnight",
     {},
     utc(2023, 6, 15, 23, 59, 59.0),
     gll("000000.00"),
     utc(2023, 6, 16, 0, 0, 0.0)},
    // A leap second belongs to the day it ends, in its last hundredth of a
    // second; one on a day without a leap second is no time and moves
    // nothing (it used to make the next GGA a day ahead).
    {"a leap second at the end of June",
     {"$GPZDA,235959.00,30,06,2015,00,00"},
     0,
     gll("235960.50"),
     device_t::roundEpochTime(utc(2015, 6, 30, 23, 59, 59.995))},
    {"after a leap second the next day",
     {"$GPZDA,235959.00,31,12,2016,00,00", gll("235960.00")},
     0,
     gll("000000.00"),
     utc(2017, 1, 1, 0, 0, 0.0)},
    {"a ZDA's leap second on a day without one keeps the day",
     {"$GPZDA,094739.00,20,08,2018,00,00", "$GPZDA,235960.00,20,08,2018,00,00"},
     0,
     gll("094740.00"),
     utc(2018, 8, 20, 9, 47, 40.0)},
    {"a ZDA of year 9 keeps the day",
     {"$GPZDA,193913.00,07,09,2018,00,00", "$GPZDA,193913.50,07,07,09,2018,00,00"},
     0,
     gll("193914.00"),
     utc(2018, 9, 7, 19, 39, 14.0)},
};

class deviceMidnight : public ::testing::TestWithParam<midnightCase_t>
{
};

TEST_P(deviceMidnight, placesTimesOfDayOnTheirDay)
{
    const midnightCase_t &c = GetParam();
    lineDevice_t device;
    device.setSettings(settingsWith({OutputTypePvt}).get());
    // Gives the stream a full date and time directly, with no ZDA, as the cases with a binary
    // epoch need.
    if (c.streamTime != 0)
        device.setStreamTime(c.streamTime);
    for (const std::string &sentence : c.sentences)
        device.feed(line(sentence));
    emissionRecorder_t recorder(device);
    // GSA has no time field, so its epoch shows which time the stream took over from the checked
    // sentence.
    device.feed(line(c.checked) + line("$GPGSA,A,3,05,,,,,,,,,,,,1.8,0.9,1.5"));
    // One emission from each sentence: with PVT alone the GSA gives its Data but no satellites.
    ASSERT_EQ(recorder.all.size(), 2u);
    EXPECT_EQ(recorder.all[0].time, c.expected);
    EXPECT_EQ(recorder.all[1].time, c.expected) << "untimed sentences take the same epoch";
}

INSTANTIATE_TEST_SUITE_P(table, deviceMidnight, ::testing::ValuesIn(midnightCases));

TEST(device, epochTimesAreRoundedToTheMillisecond)
{
    // One epoch reached by different sums must compare equal.
    const double base = utc(2024, 3, 10, 0, 0, 0.0);
    for (int ms = 0; ms < 1000; ++ms) {
        // The short way: the fraction is added to the base in one step.
        const double fromParts = base + (ms / 1000.0);
        // The same instant by way of large offsets that cancel out. Each step may round in the
        // last bits, so without roundEpochTime the two sums could differ and one epoch would look
        // like two.
        const double fromWeek = (base - 315964800.0 + 18.0 + ms / 1000.0) + 315964800.0 - 18.0;
        ASSERT_EQ(device_t::roundEpochTime(fromParts), device_t::roundEpochTime(fromWeek)) << ms;
        // Whole milliseconds divided once by 1000 give the double nearest to the decimal value,
        // and the rounded time must be that very double.
        ASSERT_EQ(device_t::roundEpochTime(fromParts), (std::round(base * 1000.0) + ms) / 1000.0) << ms;
    }
    // Rounds to the nearest millisecond and does not cut off: 12.3454 goes down and 12.3456 goes
    // up.
    EXPECT_EQ(device_t::roundEpochTime(12.3454), 12.345);
    EXPECT_EQ(device_t::roundEpochTime(12.3456), 12.346);
}

// A real receiver's log: every cycle has GST, GBS, GGA, GLL ... before its
// ZDA, then GSA and GSV. The file was stored with LF line ends although the
// receiver sent CR LF; the lines are given back their CR.
TEST(deviceRealData, everyCycleBecomesOneEpoch)
{
    QUELT_REQUIRE_SHARED_FILE(path, "nmea/polarx2.log");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    std::string lines;
    unsigned int ggaCount = 0;
    while (!file.atEnd()) {
        QByteArray text = file.readLine().trimmed();
        // Blank lines and lines that begin with "#" are not sentences and are left out.
        if (text.isEmpty() || text.startsWith('#'))
            continue;
        if (text.startsWith("$GPGGA"))
            ++ggaCount;
        lines += text.toStdString() + "\r\n";
    }
    // The epochs and counts below are worked out for five cycles, so another number of them ends
    // the test here.
    ASSERT_EQ(ggaCount, 5u);

    lineDevice_t device;
    device.setSettings(settingsWith(allOutputs).get());
    emissionRecorder_t recorder(device);
    device.feed(lines);

    // The first cycle's sentences before its ZDA have no date yet; every
    // later value falls on one of the five epochs 11:22:57 to 11:23:01.
    std::set<double> times;
    unsigned int positions = 0;
    for (const emission_t &e : recorder.all) {
        times.insert(e.time);
        if (e.kind == emission_t::Data && e.values.contains(ValueLat))
            ++positions;
    }
    std::set<double> expected;
    // The seconds run from 57 to 61. As utc() simply adds them, 61 becomes 11:23:01.
    for (int s = 0; s < 5; ++s)
        expected.insert(utc(2012, 3, 22, 11, 22, 57.0 + s));
    EXPECT_EQ(times, expected);
    // With five GGA sentences this is 2 * 4 = 8, since the first cycle's positions come before any
    // date and are dropped.
    EXPECT_EQ(positions, 2u * (ggaCount - 1)) << "GGA and GLL of every dated cycle";

    const emission_t &first =
        *std::find_if(recorder.all.begin(), recorder.all.end(), [](const emission_t &e) {
            return e.kind == emission_t::Data && e.values.contains(ValueLat);
        });
    // The first dated position belongs to the second cycle, one second after the first epoch of
    // the set.
    EXPECT_EQ(first.time, utc(2012, 3, 22, 11, 22, 58.0));
    // Degrees and minutes again: 38 degrees and 44.23988 minutes north, and below 9 degrees and
    // 8.43825 minutes west, hence negative.
    EXPECT_NEAR(first.values.value(ValueLat), 38.0 + 44.23988 / 60, 1e-9);
    EXPECT_NEAR(first.values.value(ValueLon), -(9.0 + 8.43825 / 60), 1e-9);
    EXPECT_FALSE(first.values.contains(ValueHeight)) << "the log's GGA has no altitude";
}

} // namespace
} // namespace corvel
