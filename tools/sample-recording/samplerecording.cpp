/*
 * Generates a synthetic receiver recording, one epoch per second, as a mix of NMEA sentences,
 * binary messages and text frames. write() asks epoch() for the bytes of each index in turn;
 * epoch() derives times and schedules from the index and noise from one running random state, and
 * inserts a damagedFrame() at set intervals. Equal configurations are meant to give equal bytes,
 * so the number and order of random draws are part of the format: a draw added, dropped or moved
 * changes what follows it. The summary passed along counts what was made and also tells write()
 * when a size target is reached.
 */
#include "tools/sample-recording/samplerecording.h"

#include "base/common/degreesminutes.h"
#include "base/common/gpsepoch.h"
#include "decoding/receiver/testsupport/bytewriter.h"
#include "decoding/receiver/testsupport/payloads.h"
#include "decoding/receiver/testsupport/recordingwriter.h"

#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <vector>

namespace cyrrel_sample
{

using namespace yorra_test;

namespace
{

const double gpsEpochUnix = zorvcommon::GpsEpochUnix;
// GPS time runs ahead of UTC by this much for dates from 2017 on.
const unsigned leapSeconds = 18;
const double pi = 3.14159265358979323846;
// Used only to turn noise in metres into degrees, for which a sphere is close enough.
const double earthRadius = 6378137.0;

struct satellite_t {
    unsigned number;       // in CHNLSTATUS1B: GPS PRN, or GLONASS slot + 37
    double azimuthBase;    // degrees
    double elevationPhase; // radians
    bool glonass;
};

// The order matters: the ten GPS satellites come first, and epoch() picks from them with `% 10`.
// Their numbers must stay within 1 to 32 and the GLONASS ones within 38 to 69 to fit the 32-bit
// use masks. The GPGGA sentence states 16 satellites, the length of this list.
const std::vector<satellite_t> &satellites()
{
    static const std::vector<satellite_t> list = {
        // clang-format off
        {2, 35, 0.3, false},   {5, 110, 1.1, false},  {7, 160, 0.7, false},
        {9, 205, 1.4, false},  {13, 250, 0.2, false}, {15, 300, 0.9, false},
        {18, 340, 1.3, false}, {20, 75, 0.5, false},  {24, 190, 1.0, false},
        {29, 275, 0.6, false}, {38, 20, 0.8, true},   {39, 95, 1.2, true},
        {45, 140, 0.4, true},  {46, 230, 1.5, true},  {54, 285, 0.35, true},
        {61, 330, 1.05, true},
        // clang-format on
    };
    return list;
}

// Correction satellites: identifier, longitude, elevation as listed.
struct corrSat_t {
    std::uint16_t id;
    double longitude;
    std::uint8_t elevation;
};
const corrSat_t corrSats[] = {{402, 98.0, 5}, {525, -15.5, 0}, {643, 143.5, 52}, {678, -98.0, 12}};

struct gpsTime_t {
    std::uint16_t week;
    std::uint32_t towMs;
};

// Adds the leap seconds, then splits into whole weeks and the rest: 1184035218 GPS seconds are
// week 1957 and 441618000 ms. Rounding keeps a fraction that a double cannot hold exactly from
// losing a millisecond.
gpsTime_t toGps(double unixTime)
{
    const double seconds = unixTime - gpsEpochUnix + leapSeconds;
    const double week = std::floor(seconds / 604800.0);
    return {static_cast<std::uint16_t>(week),
            static_cast<std::uint32_t>(std::llround((seconds - week * 604800.0) * 1000.0))};
}

// The attribute lets the compiler check the arguments against the format, as it does for printf.
std::string format(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
std::string format(const char *fmt, ...)
{
    // A result longer than 511 characters is cut off, so a longer sentence needs a larger buffer.
    char text[512];
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(text, sizeof text, fmt, args);
    va_end(args);
    return text;
}

// "hhmmss.ss" of a Unix time.
std::string timeOfDay(double unixTime)
{
    // 3725.5 seconds into the day are 1 hour, 2 minutes and 5.5 seconds, written "010205.50".
    const double day = std::floor(unixTime / 86400.0) * 86400.0;
    const double seconds = unixTime - day;
    const int hours = static_cast<int>(seconds / 3600);
    const int minutes = static_cast<int>((seconds - hours * 3600) / 60);
    return format("%02d%02d%05.2f", hours, minutes, seconds - hours * 3600 - minutes * 60);
}

// "ddmm.mmmmmmm,N" or "dddmm.mmmmmmm,E".
std::string nmeaAngle(double degrees, int degreeDigits, char positive, char negative)
{
    const zorvcommon::degreesAndMinutes_t split = zorvcommon::splitDegreesMinutes(degrees);
    // The sign goes into the letter. Minutes are padded to two digits before the point, so 5.25
    // becomes 05.2500000.
    return format("%0*d%010.7f,%c", degreeDigits, static_cast<int>(split.degrees), split.minutes,
                  degrees < 0 ? negative : positive);
}

// A field of a PVT1B that no receiver can report, chosen by `turn`, put
// into the payload or the header of the frame.
void putImpossibleField(unsigned turn, pvt1bPayload_t &pvt, binaryHeader_t &header)
{
    // Turns 0 to 2 spoil the payload and 3 to 6 the header, then the cycle repeats: turn 9 is case
    // 2 again.
    switch (turn % 7) {
    case 0: // the largest 36-bit count: 291.27 degrees
        pvt.latitude = (std::int64_t(1) << 35) - 1;
        break;
    case 1:
        pvt.longitude = pvt1bPayload_t::angleCount(200.0);
        break;
    case 2:
        pvt.ellipsoidalHeightMm = INT32_MIN;
        break;
    case 3: // a day in 3236
        header.gpsWeek = 65535;
        break;
    case 4: // the start of the next week
        header.timeOfWeekMs = 604800000;
        break;
    case 5: // 11.6 days
        header.timeOfWeekMs = 999999999;
        break;
    default: // 7.1 weeks
        header.timeOfWeekMs = 0xFFFFFFFF;
        break;
    }
}

// The absurd number of the given turn, as a sentence writes it.
const char *const absurdNumbers[] = {"1e308", "-1e25", "1e30"};
const char *absurdNumber(unsigned turn)
{
    return absurdNumbers[turn % 3];
}

// Every `interval` epochs with a position, half an interval in (0: never).
bool isDueEvery(unsigned interval, unsigned index, unsigned epochsWithoutFix)
{
    // An interval of 10 gives indexes 5, 15, 25 and so on, and with 20 epochs without a position
    // the first is 25. An interval of 1 gives every epoch that has a position. Testing for 0 first
    // keeps the remainder from dividing by zero.
    return interval != 0 && index >= epochsWithoutFix && index % interval == interval / 2;
}

} // namespace

// Depends on the configuration alone and draws no random number, so asking does not change the
// recording.
bool sampleRecording_t::hasImpossibleField(unsigned index) const
{
    return isDueEvery(config_.impossibleFieldInterval, index, config_.epochsWithoutFix);
}

bool sampleRecording_t::hasAbsurdNumbers(unsigned index) const
{
    return isDueEvery(config_.absurdNumberInterval, index, config_.epochsWithoutFix);
}

// random_ is never reset after this, so the same bytes come only from a new object whose epochs
// are made in the same order. A second write() on one object carries on with other noise.
sampleRecording_t::sampleRecording_t(const sampleConfig_t &config)
    : config_(config), random_(0x9E3779B97F4A7C15ull ^ config.seed)
{
}

namespace
{

// splitmix64: the same numbers on every platform, unlike the standard
// library's distributions.
double uniform(std::uint64_t &state)
{
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // Takes the top 53 bits, as many as a double holds exactly. The added half keeps the result
    // above 0, which gaussian() needs for its logarithm.
    return (static_cast<double>(z >> 11) + 0.5) / 9007199254740992.0;
}

// Box-Muller transform: two uniform draws give one number with mean 0 and standard deviation 1.
// Separate statements fix which draw becomes u1.
double gaussian(std::uint64_t &state)
{
    const double u1 = uniform(state);
    const double u2 = uniform(state);
    return std::sqrt(-2.0 * std::log(u1)) * std::cos(2.0 * pi * u2);
}

} // namespace

// Makes the bytes of one epoch and adds them to the summary. Values replaced by absurd ones are
// drawn all the same, so that option changes only its own fields and leaves the later noise as it
// was.
std::string sampleRecording_t::epoch(unsigned index, sampleSummary_t &summary)
{
    const sampleConfig_t &c = config_;
    const double t = c.startTime + index;
    const gpsTime_t gps = toGps(t);
    const binaryHeader_t header{gps.week, gps.towMs, 1, 0};
    const bool fix = index >= c.epochsWithoutFix;

    // Position noise in metres, north, east and up.
    const double dn = c.noise * gaussian(random_);
    const double de = c.noise * gaussian(random_);
    const double du = c.noise * gaussian(random_);
    // One metre north is about 0.000009 degrees. East is also divided by the cosine of the
    // latitude, so at 60 degrees a metre counts double; a configured latitude at a pole would not
    // work.
    const double latitude = c.latitudeDeg + dn / earthRadius * 180.0 / pi;
    const double longitude =
        c.longitudeDeg + de / (earthRadius * std::cos(c.latitudeDeg * pi / 180.0)) * 180.0 / pi;
    const double height = c.ellipsoidalHeight + du;

    recordingWriter_t w;
    const std::string tod = timeOfDay(t);
    // The absurd number of this epoch, when it has them.
    const bool absurd = hasAbsurdNumbers(index);
    // The quotient counts the turns: with an interval of 10, index 5 is turn 0 (1e308) and index
    // 15 turn 1 (-1e25). It is computed only in a due epoch, when the interval cannot be 0.
    const char *const number = absurd ? absurdNumber(index / c.absurdNumberInterval) : nullptr;
    if (absurd)
        ++summary.absurdNumberEpochs;
    if (fix) {
        const std::string age = absurd ? number : "2.0";
        // GGA gives the height above the geoid, hence the subtraction, while PVT1B below carries
        // the ellipsoidal height. Both come from the same noisy position, so the two messages
        // agree.
        w.nmea(format("GPGGA,%s,%s,%s,2,16,0.8,%.3f,M,%.3f,M,%s,0100", tod.c_str(),
                      nmeaAngle(latitude, 2, 'N', 'S').c_str(), nmeaAngle(longitude, 3, 'E', 'W').c_str(),
                      height - c.geoidSeparation, c.geoidSeparation, age.c_str()));
        const unsigned failed = satellites()[index % satellites().size()].number;
        // The random numbers are drawn one statement each: the arguments of
        // one call are evaluated in an order each compiler chooses, and the
        // sample must be the same bytes whoever builds it.
        const double latitudeError = 0.010 + 0.002 * uniform(random_);
        const double longitudeError = 0.009 + 0.002 * uniform(random_);
        const double heightError = 0.020 + 0.004 * uniform(random_);
        const double bias = 0.15 * gaussian(random_);
        const double biasDeviation = 0.03 + 0.01 * uniform(random_);
        // NMEA numbers GLONASS satellites from 65, so 38 becomes 65 and 61 becomes 88. GPS numbers
        // stay as they are.
        const unsigned failedNumber = failed <= 32 ? failed : failed + 27;
        if (absurd)
            w.nmea(format("GPGBS,%s,%s,%s,%s,%u,0.0012,%s,%s", tod.c_str(), number, number, number,
                          failedNumber, number, number));
        else
            w.nmea(format("GPGBS,%s,%.3f,%.3f,%.3f,%u,0.0012,%.3f,%.3f", tod.c_str(), latitudeError,
                          longitudeError, heightError, failedNumber, bias, biasDeviation));
        // The last field is 0 at indexes divisible by 50 and 1 otherwise. With a single draw in
        // the call, the order of evaluation does not matter.
        w.nmea(format("PNCTGST,%s,%.3f,0.012,0.008,35.0,0.010,0.009,0.020,%u", tod.c_str(),
                      1.0 + 0.05 * gaussian(random_), index % 50 == 0 ? 0u : 1u));
        const double noncentrality = 2.5 + uniform(random_);
        const double mde = 0.35 + 0.05 * uniform(random_);
        // Limited to the ten GPS entries at the head of the list: index 7 gives entry 0, satellite
        // 2.
        const unsigned mdeSatellite = satellites()[(index + 3) % 10].number;
        if (absurd)
            w.nmea(format("PNCTMDE,%s,%u,%u,%s,%s,%s,%s,%s", tod.c_str(), mdeSatellite, index % 3, number,
                          number, number, number, number));
        else
            w.nmea(format("PNCTMDE,%s,%u,%u,%.2f,%.3f,%.3f,%.3f,%.3f", tod.c_str(), mdeSatellite, index % 3,
                          noncentrality, mde, 0.12, 0.11, 0.28));
    } else {
        w.nmea(format("GPGGA,%s,,,,,0,00,99.9,,M,,M,,", tod.c_str()));
    }
    // Date and time of day both come from `t`, so they change together at midnight.
    const std::time_t seconds = static_cast<std::time_t>(std::floor(t));
    std::tm date{};
    gmtime_r(&seconds, &date);
    w.nmea(format("GPZDA,%s,%02d,%02d,%04d,00,00", tod.c_str(), date.tm_mday, date.tm_mon + 1,
                  date.tm_year + 1900));

    // Unlike the impossible and absurd values, damage also falls into epochs without a position.
    // With an interval of 307 it comes at indexes 153, 460, 767 and so on.
    if (c.damagedFrameInterval != 0 && index % c.damagedFrameInterval == c.damagedFrameInterval / 2)
        w.raw(damagedFrame(index, t, summary));

    // Binary messages of an epoch the receiver lost are left out; their
    // payloads are still made, so that the rest of the recording stays the
    // same.
    const bool binaryLost = index >= c.lostBinaryFirst && index - c.lostBinaryFirst < c.lostBinaryEpochs;
    // Within this function the name hides yorra_test::binaryFrame. Sentences, damaged frames and
    // the A2DA text frame do not pass through it, so they stay in the recording even in a lost
    // epoch.
    const auto binaryFrame = [&w, binaryLost](const char *name, const binaryHeader_t &frameHeader,
                                              const std::string &payload) {
        if (!binaryLost)
            w.binaryFrame(name, frameHeader, payload);
    };

    // PVT1B.
    pvt1bPayload_t pvt;
    // Without a position the payload keeps its default values but is still sent.
    if (fix) {
        pvt.status = 0x0D; // valid, 3-D, dual frequency
        pvt.latitude = pvt1bPayload_t::angleCount(latitude);
        pvt.longitude = pvt1bPayload_t::angleCount(longitude);
        pvt.ellipsoidalHeightMm = static_cast<std::int32_t>(std::lround(height * 1000.0));
        // Separation and velocities are counts of 1/1024: 28.3 m becomes 28979. The height above
        // is in millimetres instead.
        pvt.geoidSeparation = static_cast<std::int32_t>(std::lround(c.geoidSeparation * 1024));
        pvt.pdopNorth = 6;
        pvt.pdopEast = 5;
        pvt.pdopUp = 12;
        pvt.velocityNorth = static_cast<std::int32_t>(std::lround(0.004 * 1024 * gaussian(random_)));
        pvt.velocityEast = static_cast<std::int32_t>(std::lround(0.004 * 1024 * gaussian(random_)));
        pvt.velocityUp = static_cast<std::int32_t>(std::lround(0.008 * 1024 * gaussian(random_)));
        pvt.navMode = 5;
        pvt.navSource = 2;
        pvt.maxCorrAge = 20;
        pvt.figureOfMerit = 3;
        pvt.constelMask = 0x03;
        std::uint32_t gpsUsed = 0, glonassUsed = 0;
        // Sets one bit per satellite, counted from the first number of its system: GPS 5 is bit 4,
        // GLONASS 38 is bit 0 and 61 is bit 23.
        for (const satellite_t &sat : satellites()) {
            if (sat.glonass)
                glonassUsed |= 1u << (sat.number - 38);
            else
                gpsUsed |= 1u << (sat.number - 1);
        }
        pvt.satUse = {{gpsUsed, gpsUsed}, {glonassUsed, glonassUsed}};
    }
    if (hasImpossibleField(index)) {
        // A copy, so that only PVT1B carries the impossible time and the other messages of the
        // epoch keep the true one.
        binaryHeader_t damagedHeader = header;
        putImpossibleField(index / c.impossibleFieldInterval, pvt, damagedHeader);
        ++summary.impossibleFieldFrames;
        binaryFrame("PVT1B", damagedHeader, pvt.encode());
    } else {
        binaryFrame("PVT1B", header, pvt.encode());
    }

    if (fix) {
        pseudorangeStatsPayload_t stats;
        stats.rangeRms = 0.4 + 0.05 * uniform(random_);
        stats.semiMajorOrientDeg = 35.0;
        stats.stddevSemiMajor = 0.012;
        stats.stddevSemiMinor = 0.008;
        stats.stddevLat = 0.010;
        stats.stddevLon = 0.009;
        stats.stddevAlt = 0.020;
        binaryFrame("PSEUDORANGESTATSB", header, stats.encode());
    }

    chnlStatus1bPayload_t channels;
    channels.numSatsVisible = static_cast<std::uint8_t>(satellites().size());
    channels.numSatsTracked = static_cast<std::uint8_t>(satellites().size());
    channels.numSats = static_cast<std::uint8_t>(satellites().size());
    for (const satellite_t &sat : satellites()) {
        chnlStatus1bPayload_t::satellite_t s;
        s.number = static_cast<std::uint8_t>(sat.number);
        // The azimuth drifts by a degree in 250 epochs and wraps at 360: base 35 stands at 39 at
        // index 1000. The cast drops the fraction.
        s.azimuthDeg = static_cast<std::uint16_t>(std::fmod(sat.azimuthBase + index * 0.004, 360.0));
        // The absolute sine keeps the elevation between 10 and 85 degrees, so no satellite sets.
        s.elevationDeg =
            static_cast<std::uint8_t>(10 + 75 * std::fabs(std::sin(sat.elevationPhase + index / 4000.0)));
        // Counts of a quarter unit: elevation 50 gives 4 * (30 + 10) = 160 before noise. The base
        // lies between 128 and 188 and gaussian() cannot exceed about 8.7, so neither this value
        // nor the one 24 counts lower leaves the range of a byte.
        const std::uint8_t l1 =
            static_cast<std::uint8_t>(4 * (30 + s.elevationDeg / 5.0) + 4 * gaussian(random_));
        const std::uint8_t l2 = static_cast<std::uint8_t>(l1 - 24);
        s.signals = {{static_cast<std::uint8_t>(sat.glonass ? 3 : 0), l1},
                     {static_cast<std::uint8_t>(sat.glonass ? 4 : 1), l2}};
        channels.satellites.push_back(s);
    }
    binaryFrame("CHNLSTATUS1B", header, channels.encode());

    // Sent at index 0 and each fifth one after it, with or without a position.
    if (index % 5 == 0) {
        sfSatList1bPayload_t list;
        for (const corrSat_t &sat : corrSats)
            list.entries.push_back({sat.id, sat.longitude, sat.elevation});
        binaryFrame("SFSATLIST1B", header, list.encode());
    }

    sfStatus1bPayload_t lband;
    // Braced initialisers are evaluated from left to right, so these two draws have a fixed order
    // without a statement each.
    lband.blocks = {{3, static_cast<float>(4 * (42.0 + gaussian(random_)))},
                    {4, static_cast<float>(4 * (36.0 + gaussian(random_)))},
                    {1, static_cast<float>(4 * 12.0)}};
    if (absurd) {
        // 1e308 is no float: it becomes infinity.
        for (sfStatus1bPayload_t::block_t &block : lband.blocks)
            block.signalStrength = static_cast<float>(std::strtod(number, nullptr));
    }
    lband.satelliteInUse = 3;
    binaryFrame("SFSTATUS1B", header, lband.encode());

    // The first epoch has an almanac, then one follows every 600 epochs, or ten minutes.
    if (index % 600 == 0) {
        gpsAlm1bPayload_t alm;
        alm.gpsWeek = gps.week;
        alm.timeOfWeekMs = gps.towMs;
        alm.almRefWeek = gps.week;
        alm.almRefWeekSec = 405504;
        alm.sourcePrn = 5;
        for (const satellite_t &sat : satellites()) {
            // The message holds GPS almanac pages only, so ten pages come out of the list.
            if (sat.glonass)
                continue;
            gpsAlmanacPage_t page;
            page.satId = static_cast<std::uint8_t>(sat.number);
            page.eccentricity = 9000;
            page.toa = 99;
            page.sqrtA = 10554000;
            // Derived from the azimuth so that the pages differ: satellite 2 gets 35 * 20000 =
            // 700000. Even 360 degrees would fit 32 bits.
            page.omega0 = static_cast<std::int32_t>(sat.azimuthBase * 20000);
            alm.pages.push_back(page);
        }
        alm.leapSeconds = leapSeconds;
        alm.futureLsGpsWeek = 137; // 1929 modulo 256: the last change, at the end of 2016
        alm.futureLsWeekday = 7;
        alm.futureLeapSeconds = leapSeconds;
        binaryFrame("ALM1B", header, alm.encode());
    }

    // This frame is timed in seconds of the GPS week, not by the UTC time of day the sentences
    // use.
    const double towSeconds = gps.towMs / 1000.0;
    // One statement per random number, as for the sentences above.
    double voltages[6];
    const double voltageBases[6] = {1.10, 1.05, 0.98, 1.20, 1.12, 1.08};
    for (int i = 0; i < 6; ++i)
        voltages[i] = voltageBases[i] + 0.01 * uniform(random_);
    // The absurd form replaces ten fields from the ninth on: the six voltages, the slowly varying
    // value and three constants. Both forms must keep the same number of fields.
    if (absurd)
        w.textFrame("A2DA",
                    format("%.3f,1.61,1.58,1.55,1.49,2.02,1.98,1.21,%s,%s,%s,%s,%s,%s,%s,%s,%s,%s,1.44,"
                           "1.47,EXT",
                           towSeconds, number, number, number, number, number, number, number, number, number,
                           number));
    else
        w.textFrame("A2DA", format("%.3f,1.61,1.58,1.55,1.49,2.02,1.98,1.21,%.3f,%.3f,%.3f,%.3f,%.5f,"
                                   "1.502,3.297,1.201,%.3f,%.3f,1.44,1.47,EXT",
                                   towSeconds, voltages[0], voltages[1], voltages[2], voltages[3],
                                   0.1540 + 0.0004 * std::sin(index / 600.0), voltages[4], voltages[5]));

    ++summary.epochs;
    if (fix)
        ++summary.epochsWithFix;
    // Relies on a summary that starts at zero; one used before would keep its old first time.
    if (summary.epochs == 1)
        summary.firstEpochTime = t;
    summary.lastEpochTime = t;
    // write() compares this sum with its size target, so it has to include everything returned
    // here.
    summary.bytes += w.bytes().size();
    return w.bytes();
}

// Called only when the damage interval is not 0, as the division below needs.
std::string sampleRecording_t::damagedFrame(unsigned index, double epochTime, sampleSummary_t &summary)
{
    ++summary.damagedFrames;
    // Damaged frames carry a time half a second off the epochs, so that one
    // taken for good would show as an extra epoch.
    const gpsTime_t gps = toGps(epochTime + 0.5);
    const binaryHeader_t header{gps.week, gps.towMs, 1, 0};
    pvt1bPayload_t pvt;
    pvt.status = 0x0D;
    pvt.latitude = pvt1bPayload_t::angleCount(config_.latitudeDeg + 1.0);
    pvt.longitude = pvt1bPayload_t::angleCount(config_.longitudeDeg);
    pvt.constelMask = 0x01;
    pvt.satUse = {{0xFF, 0xFF}};

    // The five kinds take turns: with an interval of 307, index 153 gives the first, 460 the
    // second and 1688 the first again.
    switch ((index / config_.damagedFrameInterval) % 5) {
    case 0: { // a bit flipped in the payload: the CRC no longer matches
        std::string frame = yorra_test::binaryFrame("PVT1B", header, pvt.encode());
        // binaryFrame() has already put in the CRC, so the change has to come after that call. One
        // flipped bit leaves the length as it was.
        frame[frame.find(']') + 20] ^= 0x10;
        return frame;
    }
    case 1: { // a frame cut short, the rest lost in transmission
        const std::string frame = yorra_test::binaryFrame("PVT1B", header, pvt.encode());
        return frame.substr(0, frame.size() / 2);
    }
    case 2: // a sentence with a wrong checksum
        return "$GPGGA," + timeOfDay(epochTime + 0.5) +
               ",3650.9076600,S,17445.8001600,E,2,16,0.8,44.950,M,28.300,M,2.0,0100*00\r\n";
    case 3: { // line noise without frame starts
        // The 64 draws advance random_ as well, so a different damage interval also changes the
        // noise of later epochs.
        std::string noise;
        for (int i = 0; i < 64; ++i) {
            // uniform() is below 1, so the product fits an unsigned char; a
            // double above 127 converted to char straight would be undefined.
            char byte = static_cast<char>(static_cast<unsigned char>(uniform(random_) * 256));
            if (byte == '[' || byte == '$')
                byte = '~';
            noise += byte;
        }
        return noise;
    }
    default: { // a block that claims more than any receiver frame holds
        byteWriter_t block;
        // Only 60 zero bytes stand where 4000 are claimed, so a reader that believed the length
        // would swallow the good frames behind it.
        block.u16(4000).u16(gps.week).u32(gps.towMs).u8(1).zeros(60);
        return "[PVT1B]" + block.data();
    }
    }
}

// Replaces an existing file. When writing fails midway, the part written so far stays on disk and
// the summary already counts the epoch that failed.
bool sampleRecording_t::write(const std::string &path, sampleSummary_t &summary, std::uint64_t minBytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file)
        return false;
    // A size target takes the place of the epoch count. It is tested before each epoch and epochs
    // are written whole, so the file passes the target by less than one epoch.
    for (unsigned index = 0; minBytes > 0 ? summary.bytes < minBytes : index < config_.epochs; ++index) {
        const std::string bytes = epoch(index, summary);
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!file)
            return false;
    }
    // Closing writes out what is still buffered, so a full disk may show only here; the state is
    // therefore read after it.
    file.close();
    return static_cast<bool>(file);
}

} // namespace cyrrel_sample
