/*
 * Turns decoded NMEA and TSS1 sentences into value maps stamped with Unix time and emits them as
 * signals, as far as the output flags ask for them. Sentences with their own time of day move a
 * shared clock, which is the stored date, the latest epoch and the default timestamp; sentences
 * without one take the default timestamp, so they count for the epoch of the timed sentence before
 * them. A time of 0 stands for unknown throughout and drops the sentence. Satellites seen in GSV
 * groups gather per epoch until flushSatsTracked() emits their count.
 */
#include "processing/core/device.h"

#include "base/common/angleunits.h"
#include "base/common/receivervalues.h"
#include "decoding/framework/datetime.h"
#include "decoding/framework/ggamsg.h"
#include "decoding/framework/gsvset.h"
#include "decoding/framework/headingmsgs.h"
#include "decoding/framework/navmsgs.h"
#include "decoding/framework/qualitymsgs.h"
#include "decoding/framework/timecontext.h"
#include "decoding/framework/tss1msg.h"
#include "decoding/framework/zdamsg.h"
#include "geodesy/config/coordinates.h"
#include "processing/core/attitudecontext.h"
#include "processing/core/devicesettings.h"
#include "processing/core/outputtypes.h"
#include "processing/core/positioncontext.h"
#include "processing/core/valueids.h"

#include <cmath>
#include <set>

namespace corvel
{

namespace
{

using zorvcommon::DegreesPerRadian;
const double secondsPerDay = 86400.0;
const double halfDay = secondsPerDay / 2;

// The satellite numbers the value maps keep: GPS 1 to 32, GLONASS 65 to 88.
bool isGpsOrGlonass(unsigned int satellite)
{
    return (satellite >= 1 && satellite <= 32) || (satellite >= 65 && satellite <= 88);
}

} // namespace

struct device_t::private_t {
    quelt::timeContext_t timeContext;
    outputFlags_t outputFlags;
    positionContext_t positionContext;
    attitudeContext_t attitudeContext;
    std::unique_ptr<quelt::gsvSet_t> gsvSet;
    // The latest epoch the stream reported; times of day are placed on the
    // day that brings them within half a day of it. 0 while unknown.
    double latestStreamTime = 0.0;
    // The epoch that satsTracked belongs to, 0 while no satellite has been noted since the last
    // clear.
    double satsTrackedTime = 0.0;
    // A set, so that a satellite reported twice in one epoch counts once.
    std::set<unsigned int> satsTracked;
    // Sentences with a time of day that came while no date was known.
    unsigned undatedTimes = 0;
};

device_t::device_t(QObject *parent) : QObject(parent), d(new private_t) {}

device_t::~device_t() = default;

// The pointer is used at once and must not be null. The flags are taken over here, so a later
// change of the settings needs another call to reach them.
void device_t::setSettings(const deviceSettings_t *settings)
{
    d->outputFlags.set(settings->outputSettings().typesEnabled());
    d->positionContext.setSettings(settings);
    d->attitudeContext.setSettings(settings);
}

int device_t::bufSize() const
{
    return defaultBufSize;
}

// Rounds to whole milliseconds, so 12.34567 becomes 12.346. Epochs are compared for equality in
// setSatTracked(), and without the rounding the noise of the double arithmetic could split one
// epoch into two.
double device_t::roundEpochTime(double unixTime)
{
    return std::round(unixTime * 1000.0) / 1000.0;
}

quelt::timeContext_t &device_t::timeContext()
{
    return d->timeContext;
}

namespace
{

// Why a reference that is the mean of the first `needed` values of a run
// was not formed from the `given` values the run had.
QString unformedReference(const char *what, const char *values, unsigned given, unsigned needed)
{
    // With 3 of 10 positions given, the text reads "it is the mean of the first 10 positions and
    // the run gave only 3".
    const QString because = given == 0
                                ? QStringLiteral("the run gave no %1").arg(QLatin1String(values))
                                : QStringLiteral("it is the mean of the first %1 %2 and the run gave only %3")
                                      .arg(needed)
                                      .arg(QLatin1String(values))
                                      .arg(given);
    // Both texts go in with a single arg() call, so a percent sign inside one of them is not taken
    // for a place marker.
    return QStringLiteral("The Static Unknown %1 could not be formed: %2; no deltas were written")
        .arg(QLatin1String(what), because);
}

} // namespace

// Gives one text for each static unknown reference that did not form, and an empty list when there
// is nothing to tell. The position is reported even when the run gave no position at all, the
// heading only after at least one.
QStringList device_t::unformedReferences() const
{
    QStringList texts;
    const positionContext_t &position = d->positionContext;
    if (position.referenceMode() == referenceStaticUnknown && !position.referencePositionValid())
        texts << unformedReference("reference position", "positions", position.averagedCount(),
                                   position.staticAverageSampleCount());
    // Most recordings carry no heading at all: only a heading reference that
    // began to form and stopped short is worth a word.
    const attitudeContext_t &attitude = d->attitudeContext;
    if (attitude.referenceMode() == referenceStaticUnknown && !attitude.referenceHeadingValid() &&
        attitude.averagedCount() > 0)
        texts << unformedReference("reference heading", "headings", attitude.averagedCount(),
                                   attitude.staticAverageSampleCount());
    return texts;
}

// An empty string means there is nothing to explain: either no time came undated, or a date is
// known by now.
QString device_t::undatedTimesReason() const
{
    // Times that came before the first date are dropped too, but once a date
    // came the stream was dated: that is no reason to give.
    if (d->undatedTimes == 0 || d->timeContext.knowsDate())
        return QString();
    return QStringLiteral("its sentences give times of day without a date, and it holds no ZDA sentence "
                          "and no binary message of the receiver to date the times");
}

// A reference to the live object, as with timeContext() and attitudeContext(): what a caller
// changes through it applies to the next sentence decoded.
positionContext_t &device_t::positionContext()
{
    return d->positionContext;
}

attitudeContext_t &device_t::attitudeContext()
{
    return d->attitudeContext;
}

const outputFlags_t &device_t::outputFlags() const
{
    return d->outputFlags;
}

// Takes a full time from the stream as it is, without rounding, and may also move the latest epoch
// backwards, which timeOfDayToEpoch() does not do.
void device_t::setStreamTime(double unixTime)
{
    d->timeContext.setDateFromUnix(unixTime);
    d->latestStreamTime = unixTime;
}

// Places a time of day on the stored date, then shifts it by whole days until it lies within half
// a day of the latest epoch. Returns 0 when the time context gives no time. The latest epoch is
// both the yardstick and, when the result is newer, the thing updated.
double device_t::timeOfDayToEpoch(const quelt::timeOfDay_t &timeOfDay)
{
    double time = d->timeContext.timeOfDayToUnix(timeOfDay);
    if (time == 0.0)
        return 0.0;
    const double latest = d->latestStreamTime;
    if (latest > 0.0) {
        // Counted in seconds from the start of the stored day: with the latest epoch at 86390
        // (23:59:50), a time of 00:00:05 first gives 5. That is 43185 below the limit of 43190,
        // which rounds up to one day, so the time becomes 86405, 15 seconds after the latest.
        if (time < latest - halfDay) {
            // Past midnight before the stream named the new date.
            time += std::ceil((latest - halfDay - time) / secondsPerDay) * secondsPerDay;
            // The stored date moves along, so the next times of day start from the new day. The
            // branch for a late sentence leaves the date alone, because the stream is already on
            // the newer day.
            d->timeContext.setDateFromUnix(time);
        } else if (time > latest + halfDay) {
            // A late sentence of the day before the stored date.
            time -= std::ceil((time - latest - halfDay) / secondsPerDay) * secondsPerDay;
        }
    }
    time = roundEpochTime(time);
    // Only a newer time moves the latest epoch, so a late sentence cannot pull the yardstick back.
    if (time > latest)
        d->latestStreamTime = time;
    return time;
}

// Gives the epoch of a sentence that carries a time of day, or 0. The same call sets the default
// timestamp that GSA, GSV, HDT, THS, ROT and TSS1 read later, so the decode methods call it before
// they look at the output flags: a sentence whose own values are not wanted still has to move the
// clock.
double device_t::stampTimedSentence(const quelt::nmeaMsg_t &msg)
{
    quelt::timeOfDay_t timeOfDay;
    if (!msg.decodeTimeOfDay(timeOfDay))
        return 0.0;
    const double time = timeOfDayToEpoch(timeOfDay);
    // A failed conversion leaves the default timestamp at the epoch before. It counts as undated
    // only while no date is known, which is what undatedTimesReason() reports on.
    if (time != 0.0)
        d->timeContext.setDefaultTimestamp(time);
    else if (!d->timeContext.knowsDate())
        ++d->undatedTimes;
    return time;
}

// An empty map is not emitted, so the decode methods can fill in what the sentence holds and call
// this without checking. The satellite and L-band variants do the same, but look only at the outer
// map.
void device_t::emitData(double time, const dataValues_t &values)
{
    if (!values.isEmpty())
        emit dataGenerated(time, values);
}

void device_t::emitSatData(double time, const satDataValues_t &values)
{
    if (!values.isEmpty())
        emit satDataGenerated(time, values);
}

void device_t::emitLbandData(double time, const satDataValues_t &values)
{
    if (!values.isEmpty())
        emit lbandDataGenerated(time, values);
}

// Hands the sentence to the overload for its class. GSV, HDT, ROT and THS carry no time of day, so
// they can be skipped here when no output wants them; sentences with a time go through regardless
// of the flags, because decoding them moves the clock.
void device_t::decode(const quelt::nmeaMsg_t &msg)
{
    const outputFlags_t &flags = d->outputFlags;
    // The framework makes the class of the sentence's type; the casts only
    // guard against a sentence object of another class.
    switch (msg.type()) {
    case quelt::GBS:
        if (auto *m = dynamic_cast<const quelt::gbsMsg_t *>(&msg))
            decode(*m);
        break;
    case quelt::GGA:
    case quelt::PNCTGGA:
        if (auto *m = dynamic_cast<const quelt::ggaMsgBase_t *>(&msg))
            decode(*m);
        break;
    case quelt::GLL:
        if (auto *m = dynamic_cast<const quelt::gllMsg_t *>(&msg))
            decode(*m);
        break;
    case quelt::GSA:
        if (auto *m = dynamic_cast<const quelt::gsaMsg_t *>(&msg))
            decode(*m);
        break;
    case quelt::GST:
        if (auto *m = dynamic_cast<const quelt::gstMsg_t *>(&msg))
            decode(*m);
        break;
    case quelt::GSV:
        // The pvt output needs GSV as well, since the count of tracked satellites comes from these
        // groups.
        if (flags.pvt || flags.satellite) {
            if (auto *m = dynamic_cast<const quelt::gsvMsg_t *>(&msg))
                decode(*m);
        }
        break;
    case quelt::HDT:
        if (flags.attitude || flags.attitudeStats) {
            if (auto *m = dynamic_cast<const quelt::hdtMsg_t *>(&msg))
                decode(*m);
        }
        break;
    case quelt::ROT:
        if (flags.attitude) {
            if (auto *m = dynamic_cast<const quelt::rotMsg_t *>(&msg))
                decode(*m);
        }
        break;
    case quelt::THS:
        if (flags.attitude || flags.attitudeStats) {
            if (auto *m = dynamic_cast<const quelt::thsMsg_t *>(&msg))
                decode(*m);
        }
        break;
    case quelt::ZDA:
        if (auto *m = dynamic_cast<const quelt::zdaMsg_t *>(&msg))
            decode(*m);
        break;
    case quelt::PNCTGST:
        if (auto *m = dynamic_cast<const quelt::pnctGstMsg_t *>(&msg))
            decode(*m);
        break;
    case quelt::PNCTMDE:
        if (auto *m = dynamic_cast<const quelt::pnctMdeMsg_t *>(&msg))
            decode(*m);
        break;
    default:
        break;
    }
}

// Sets the clock from a sentence that carries both date and time, and emits nothing. The date is
// stored first, because the time of day is converted with it, and it stays stored even when the
// time does not read.
void device_t::decode(const quelt::zdaMsg_t &msg)
{
    quelt::date_t date;
    if (!msg.decodeDate(date))
        return;
    d->timeContext.setDate(date);
    quelt::timeOfDay_t timeOfDay;
    if (!msg.decodeTimeOfDay(timeOfDay))
        return;
    const double time = d->timeContext.timeOfDayToUnix(timeOfDay);
    if (time == 0.0)
        return;
    // Set directly, without the half-day placing of timeOfDayToEpoch(): the sentence names its own
    // day, so it may move the latest epoch either way, for instance when the stream starts again
    // at an earlier date.
    d->latestStreamTime = roundEpochTime(time);
    d->timeContext.setDefaultTimestamp(d->latestStreamTime);
}

// Emits position, height and fix quality, and feeds the position context. Angles are decoded in
// radians and stored in the map in degrees.
void device_t::decode(const quelt::ggaMsgBase_t &msg)
{
    const double time = stampTimedSentence(msg);
    if (time == 0.0)
        return;
    const outputFlags_t &flags = d->outputFlags;
    dataValues_t values;
    // The statistics need the positions too, so this part runs with the pvt output off; the
    // quality fields further down belong to pvt alone.
    if (flags.pvt || flags.stats) {
        double latitude, longitude;
        const bool hasLatitude = msg.decodeLatitude(latitude);
        const bool hasLongitude = msg.decodeLongitude(longitude);
        if (hasLatitude)
            values[ValueLat] = latitude * DegreesPerRadian;
        if (hasLongitude)
            values[ValueLon] = longitude * DegreesPerRadian;
        // Each part and their sum within the heights a receiver reports.
        double geoidalHeight, separation;
        // The height above the geoid plus the geoid separation is the height above the ellipsoid:
        // 50 m and 40 m give 90 m. When either part is missing or the sum is out of range, no
        // height is stored and the position is not passed on.
        const bool hasHeight = msg.decodeGeoidalHeight(geoidalHeight) &&
                               msg.decodeGeoidalSeparation(separation) &&
                               zorvcommon::isReceiverHeight(geoidalHeight + separation);
        if (hasHeight)
            values[ValueHeight] = geoidalHeight + separation;
        if (hasLatitude && hasLongitude && hasHeight) {
            // Takes complete positions only. Longitude comes before latitude here, and both stay
            // in radians, unlike the entries of the map.
            d->positionContext.addPosition(
                zorvgeodesy::coordLLE_t::fromLonLatE(longitude, latitude, geoidalHeight + separation),
                values);
        }
    }
    if (flags.pvt) {
        double hdop, age;
        unsigned int quality;
        if (msg.decodeHdop(hdop))
            values[ValueHdop] = hdop;
        if (msg.decodeDiffAge(age))
            values[ValueCorrectionAge] = age;
        if (msg.decodeQuality(quality))
            values[ValueCorrectionMode] = quality;
    }
    emitData(time, values);
}

void device_t::decode(const quelt::gllMsg_t &msg)
{
    const double time = stampTimedSentence(msg);
    if (time == 0.0 || !d->outputFlags.pvt)
        return;
    char validity;
    // Only a validity that reads and is not 'A' drops the sentence; one without a readable
    // validity is still used. THS and ROT are stricter and need the 'A'. The clock has already
    // moved by this point in either case.
    if (msg.decodeValidity(validity) && validity != 'A')
        return;
    dataValues_t values;
    double angle;
    if (msg.decodeLatitude(angle))
        values[ValueLat] = angle * DegreesPerRadian;
    if (msg.decodeLongitude(angle))
        values[ValueLon] = angle * DegreesPerRadian;
    emitData(time, values);
}

// Emits the error estimates of the position. A field that does not read leaves its entry out, so a
// missing figure is never shown as 0; the other decode methods follow the same rule.
void device_t::decode(const quelt::gstMsg_t &msg)
{
    const double time = stampTimedSentence(msg);
    if (time == 0.0 || !d->outputFlags.pvt)
        return;
    dataValues_t values;
    double value;
    if (msg.decodeRangeRms(value))
        values[ValueRms] = value;
    if (msg.decodeSemiMajor(value))
        values[ValueSemiMajor] = value;
    if (msg.decodeSemiMinor(value))
        values[ValueSemiMinor] = value;
    if (msg.decodeOrientation(value))
        values[ValueOrientation] = value * DegreesPerRadian;
    if (msg.decodeAltitudeError(value))
        values[ValueSdAltError] = value;
    double latitudeError, longitudeError;
    const bool hasLatitudeError = msg.decodeLatitudeError(latitudeError);
    const bool hasLongitudeError = msg.decodeLongitudeError(longitudeError);
    if (hasLatitudeError)
        values[ValueSdLatError] = latitudeError;
    if (hasLongitudeError)
        values[ValueSdLonError] = longitudeError;
    // The horizontal error is the root of the sum of squares, so 3 and 4 give 5. It needs both
    // parts, since one alone would look too good.
    if (hasLatitudeError && hasLongitudeError)
        values[ValuePfom] = std::hypot(latitudeError, longitudeError);
    emitData(time, values);
}

// Works like the GST sentence, but under the qc flag and with value identifiers of its own, so the
// two sets of figures do not overwrite each other.
void device_t::decode(const quelt::pnctGstMsg_t &msg)
{
    const double time = stampTimedSentence(msg);
    if (time == 0.0 || !d->outputFlags.qc)
        return;
    dataValues_t values;
    double value;
    if (msg.decodeUnitVariance(value))
        values[ValueQcUnitVariance] = value;
    if (msg.decodeSemiMajor(value))
        values[ValueQcSemiMajor] = value;
    if (msg.decodeSemiMinor(value))
        values[ValueQcSemiMinor] = value;
    if (msg.decodeOrientation(value))
        values[ValueQcOrientation] = value * DegreesPerRadian;
    if (msg.decodeLatitudeError(value))
        values[ValueQcLatitude] = value;
    if (msg.decodeLongitudeError(value))
        values[ValueQcLongitude] = value;
    if (msg.decodeAltitudeError(value))
        values[ValueQcHeight] = value;
    unsigned int ftest;
    if (msg.decodeFtest(ftest))
        values[ValueQcFTest] = ftest;
    emitData(time, values);
}

// Has no time of day, so its values belong to the epoch of the last timed sentence; before the
// first dated one the sentence is dropped. Fills two maps in one go: fix mode, DOPs and counts for
// the epoch, and a used mark per satellite.
void device_t::decode(const quelt::gsaMsg_t &msg)
{
    const double time = d->timeContext.defaultTimestamp();
    if (time == 0.0)
        return;
    const outputFlags_t &flags = d->outputFlags;
    dataValues_t values;
    satDataValues_t satValues;
    if (flags.pvt) {
        unsigned int fixMode;
        // Modes 2 and 3 are the 2D and 3D fix; with another number the entry is left out.
        if (msg.decodeFixMode(fixMode) && (fixMode == 2 || fixMode == 3))
            values[ValueNavMode] = fixMode;
        double dop;
        if (msg.decodePdop(dop))
            values[ValuePdop] = dop;
        if (msg.decodeHdop(dop))
            values[ValueHdop] = dop;
        if (msg.decodeVdop(dop))
            values[ValueVdop] = dop;
    }
    // A number that does not read ends the list; the ones before it count.
    std::vector<unsigned> satellites;
    msg.decodeSatIds(satellites);
    unsigned int gpsUsed = 0, glonassUsed = 0;
    for (unsigned int satellite : satellites) {
        if (flags.satellite)
            satValues[satellite][ValueSatUsedStatus] = 1;
        // Satellites 5, 12 and 70 give two GPS and one GLONASS, three in all. A number outside
        // both ranges is in none of the counts.
        if (satellite >= 1 && satellite <= 32)
            ++gpsUsed;
        else if (satellite >= 65 && satellite <= 88)
            ++glonassUsed;
    }
    if (flags.pvt) {
        // A count of zero is left out rather than written, so a sentence that lists the satellites
        // of one system does not report 0 for the other.
        if (gpsUsed != 0)
            values[ValueGpsSatsUsed] = gpsUsed;
        if (glonassUsed != 0)
            values[ValueGlonassSatsUsed] = glonassUsed;
        if (gpsUsed + glonassUsed != 0)
            values[ValueSatsUsed] = gpsUsed + glonassUsed;
    }
    emitData(time, values);
    emitSatData(time, satValues);
}

// Collects the sentences of a GSV group over several calls and emits the satellites once the group
// is complete. The set of sentences is made on first use and kept between calls.
void device_t::decode(const quelt::gsvMsg_t &msg)
{
    if (!d->gsvSet)
        d->gsvSet.reset(new quelt::gsvSet_t);
    quelt::gsvSet_t &group = *d->gsvSet;
    // A sentence the group does not accept discards what was collected, itself included;
    // collecting starts afresh with the next one.
    if (!group.decode(msg)) {
        group.resetState();
        return;
    }
    const double time = d->timeContext.defaultTimestamp();
    if (!group.isComplete() || time == 0.0)
        return;
    satDataValues_t satValues;
    for (const auto &[satellite, sat] : group.sats()) {
        if (!isGpsOrGlonass(satellite))
            continue;
        // Noted whatever the satellite flag says, because the count that flushSatsTracked() emits
        // depends on it. A satellite counts as tracked when it has a valid signal-to-noise ratio.
        setSatTracked(time, satellite, sat.snrValid);
        if (d->outputFlags.satellite) {
            dataValues_t &values = satValues[satellite];
            values[ValueSatAzimuth] = sat.azimuth * DegreesPerRadian;
            values[ValueSatElevation] = sat.elevation * DegreesPerRadian;
            values[ValueSatTrackingStatus] = sat.snrValid ? 1 : 0;
            // Without a valid ratio the entry is missing instead of 0, and the tracking status
            // alone tells that the satellite is not tracked.
            if (sat.snrValid)
                values[ValueSatL1] = sat.snr;
        }
    }
    emitSatData(time, satValues);
    group.resetState();
}

// Emits the error figures of the satellite the sentence names as failed, keyed by its number.
// Without a readable number there is no key, so nothing is emitted.
void device_t::decode(const quelt::gbsMsg_t &msg)
{
    const double time = stampTimedSentence(msg);
    unsigned int satellite;
    // The time was taken before this test, so the sentence moves the clock even with the flag off.
    // The satellite number is decoded last and is set once the test has passed.
    if (time == 0.0 || !d->outputFlags.satelliteQc || !msg.decodeFailedSatId(satellite))
        return;
    dataValues_t values;
    double value;
    if (msg.decodeLatitudeError(value))
        values[ValueNorthError] = value;
    if (msg.decodeLongitudeError(value))
        values[ValueEastError] = value;
    if (msg.decodeAltitudeError(value))
        values[ValueUpError] = value;
    if (msg.decodeFailedSatBias(value))
        values[ValueBias] = value;
    if (msg.decodeBiasStdDev(value))
        values[ValueNoise] = value;
    // Needed in addition to the check in emitSatData(): a satellite with an empty map would make
    // the outer map non-empty and be emitted without a single value.
    if (values.isEmpty())
        return;
    satDataValues_t satValues;
    satValues[satellite] = values;
    emitSatData(time, satValues);
}

// Same course as for GBS: stamp first, then flag and satellite number, then one map of values for
// that one satellite.
void device_t::decode(const quelt::pnctMdeMsg_t &msg)
{
    const double time = stampTimedSentence(msg);
    unsigned int satellite;
    if (time == 0.0 || !d->outputFlags.satelliteQc || !msg.decodePrn(satellite))
        return;
    dataValues_t values;
    unsigned int type;
    if (msg.decodeMeasType(type))
        values[ValueMdeType] = type;
    double value;
    if (msg.decodeNoncentrality(value))
        values[ValueWStatistic] = value;
    if (msg.decodeMde(value))
        values[ValueMde] = value;
    if (msg.decodeLatitudeError(value))
        values[ValueLatMde] = value;
    if (msg.decodeLongitudeError(value))
        values[ValueLonMde] = value;
    if (msg.decodeAltitudeError(value))
        values[ValueHgtMde] = value;
    // Keeps a satellite without values from being emitted, as for GBS.
    if (values.isEmpty())
        return;
    satDataValues_t satValues;
    satValues[satellite] = values;
    emitSatData(time, satValues);
}

// Emits the heading for the epoch of the last timed sentence, since the sentence has no time
// itself.
void device_t::decode(const quelt::hdtMsg_t &msg)
{
    const double time = d->timeContext.defaultTimestamp();
    double heading;
    if (time == 0.0 || !msg.decodeHeading(heading))
        return;
    dataValues_t values;
    values[ValueHeading] = heading * DegreesPerRadian;
    // The context takes the heading in radians as decoded, while the map entry above is in
    // degrees.
    d->attitudeContext.addHeading(heading, values);
    emitData(time, values);
}

void device_t::decode(const quelt::thsMsg_t &msg)
{
    const double time = d->timeContext.defaultTimestamp();
    char validity;
    double heading;
    // The validity is tested before the heading is decoded; a missing one or any other than 'A'
    // drops the sentence.
    if (time == 0.0 || !msg.decodeValidity(validity) || validity != 'A' || !msg.decodeHeading(heading))
        return;
    dataValues_t values;
    values[ValueHeading] = heading * DegreesPerRadian;
    emitData(time, values);
}

void device_t::decode(const quelt::rotMsg_t &msg)
{
    const double time = d->timeContext.defaultTimestamp();
    char validity;
    double rate;
    if (time == 0.0 || !msg.decodeValidity(validity) || validity != 'A' || !msg.decodeRateOfTurn(rate))
        return;
    // A rate of 0.01 radians per second comes out as about 34.4 degrees per minute.
    dataValues_t values;
    // Radians per second to degrees per minute.
    values[ValueRateOfTurn] = rate * 60.0 * DegreesPerRadian;
    emitData(time, values);
}

// Emits the motion values at the default timestamp. Roll and pitch turn from radians into degrees;
// heave is no angle and is stored as decoded.
void device_t::decode(const quelt::tss1Msg_t &msg)
{
    const double time = d->timeContext.defaultTimestamp();
    if (time == 0.0)
        return;
    dataValues_t values;
    double value;
    if (msg.getRoll(value))
        values[ValueRoll] = value * DegreesPerRadian;
    if (msg.getPitch(value))
        values[ValuePitch] = value * DegreesPerRadian;
    if (msg.getHeave(value))
        values[ValueHeave] = value;
    emitData(time, values);
}

// Notes whether a satellite is tracked at the given epoch; the last report within an epoch wins,
// so a satellite can drop out again.
void device_t::setSatTracked(double time, unsigned int satellite, bool tracked)
{
    // A new epoch discards the old set without emitting it, so flushSatsTracked() has to run
    // before the first satellite of the next epoch, or the count is lost.
    if (time != d->satsTrackedTime)
        d->satsTracked.clear();
    d->satsTrackedTime = time;
    if (tracked)
        d->satsTracked.insert(satellite);
    else
        d->satsTracked.erase(satellite);
}

// Emits the count for the epoch it was gathered in, not for the current one. When satellites were
// noted but none is tracked, a count of 0 goes out. The set is cleared even with the pvt output
// off, so nothing carries over.
void device_t::flushSatsTracked()
{
    if (d->outputFlags.pvt && d->satsTrackedTime > 0.0) {
        dataValues_t values;
        const double count = static_cast<double>(d->satsTracked.size());
        values[ValueSatsTracked] = count;
        values[ValueSatsInView] = count;
        emit dataGenerated(d->satsTrackedTime, values);
    }
    clearSatsTracked();
}

// Setting the time to 0 marks that there is no epoch, so a second flush in a row emits nothing.
void device_t::clearSatsTracked()
{
    d->satsTracked.clear();
    d->satsTrackedTime = 0.0;
}

// Lets a caller see which epoch is still waiting for its flush; 0 when none is.
double device_t::satsTrackedTimestamp() const
{
    return d->satsTrackedTime;
}

} // namespace corvel
