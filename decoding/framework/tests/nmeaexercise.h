/*
 * Drives a parsed sentence through its decode methods and tallies the true results. Three calls go
 * through the base interface for every sentence; a chain of dynamic_casts then finds the first
 * matching concrete type and runs that type's own accessors. Decoded values land in a few scratch
 * variables shared by all branches and are never looked at, so the boolean results are the only
 * output. A type that no branch matches gets just the three common calls, so a new sentence type
 * needs its own branch here to be covered.
 */
#pragma once

// Calls every accessor of a typed sentence, for the fuzz target and the
// real-data test: whatever the sentence holds, none of them may crash.
#include "decoding/framework/ggamsg.h"
#include "decoding/framework/gsvmsg.h"
#include "decoding/framework/headingmsgs.h"
#include "decoding/framework/marinemsgs.h"
#include "decoding/framework/navmsgs.h"
#include "decoding/framework/psimmsgs.h"
#include "decoding/framework/qualitymsgs.h"
#include "decoding/framework/zdamsg.h"

#include <string>
#include <vector>

namespace quelt_test
{

// Returns how many accessors succeeded.
inline unsigned exerciseSentence(const quelt::nmeaMsg_t &msg)
{
    using namespace quelt;
    // The total depends on the sentence's content as well as its type: an hdtMsg_t gives at most 4
    // (three common calls plus the heading), and 0 is a normal result when nothing decodes.
    unsigned ok = 0;
    // One scratch variable per output type. They are reused without being reset, so after a failed
    // call one may still hold a value from an earlier accessor; nothing here may rely on their
    // contents.
    double d = 0;
    unsigned u = 0;
    unsigned short us = 0;
    int i = 0;
    char c = 0;
    std::string s;
    date_t date{};
    timeOfDay_t time{};
    // Takes the result as an argument, so the accessor has already run before anything is added.
    // Each call adds 0 or 1 to ok, which is captured by reference.
    auto count = [&ok](bool b) { ok += b ? 1 : 0; };

    count(msg.decodeDate(date));
    count(msg.decodeTimeOfDay(time));
    // Not a decode: it adds one when the sentence reports at least one capability.
    count(msg.capabilities() != 0);

    // The pointer form of dynamic_cast gives null on a mismatch instead of throwing, which lets
    // the chain fall through to the next type. Only the first match runs, so a type derived from
    // another one listed here must be tested before its base or inside the base's branch.
    if (auto *m = dynamic_cast<const dbtMsg_t *>(&msg)) {
        count(m->decodeDepth(d));
    } else if (auto *m = dynamic_cast<const dptMsg_t *>(&msg)) {
        count(m->decodeDepth(d));
    } else if (auto *m = dynamic_cast<const dtmMsg_t *>(&msg)) {
        count(m->decodeLocalDatum(s));
        count(m->decodeLocalDatumSubdivision(s));
        count(m->decodeLatitudeOffset(d));
        count(m->decodeLongitudeOffset(d));
        count(m->decodeAltitudeOffset(d));
        count(m->decodeReferenceDatum(s));
    } else if (auto *m = dynamic_cast<const gbsMsg_t *>(&msg)) {
        count(m->decodeLatitudeError(d));
        count(m->decodeLongitudeError(d));
        count(m->decodeAltitudeError(d));
        count(m->decodeFailedSatId(u));
        count(m->decodeFailedSatProbability(d));
        count(m->decodeFailedSatBias(d));
        count(m->decodeBiasStdDev(d));
    } else if (auto *m = dynamic_cast<const ggaMsgBase_t *>(&msg)) {
        // Matching on ggaMsgBase_t brings every type derived from it here. An accessor that only
        // one derived type has would need a nested cast, as in the gstFields_t branch.
        count(m->decodeLatitude(d));
        count(m->decodeLongitude(d));
        count(m->decodeQuality(u));
        count(m->decodeSatCount(u));
        count(m->decodeHdop(d));
        count(m->decodeGeoidalHeight(d));
        count(m->decodeGeoidalSeparation(d));
        count(m->decodeDiffAge(d));
        count(m->decodeRefStationId(u));
    } else if (auto *m = dynamic_cast<const gllMsg_t *>(&msg)) {
        count(m->decodeLatitude(d));
        count(m->decodeLongitude(d));
        count(m->decodeValidity(c));
        count(m->decodeFixMode(c));
    } else if (auto *m = dynamic_cast<const gsaMsg_t *>(&msg)) {
        // Local to this branch because no other sentence fills a list. The list counts as one
        // success, however many ids it receives.
        std::vector<unsigned> ids;
        count(m->decodeManualMode(c));
        count(m->decodeFixMode(u));
        count(m->decodeSatIds(ids));
        count(m->decodePdop(d));
        count(m->decodeHdop(d));
        count(m->decodeVdop(d));
        count(m->decodeSignalId(u));
    } else if (auto *m = dynamic_cast<const gstFields_t *>(&msg)) {
        count(m->decodeRangeRms(d));
        count(m->decodeSemiMajor(d));
        count(m->decodeSemiMinor(d));
        count(m->decodeOrientation(d));
        count(m->decodeLatitudeError(d));
        count(m->decodeLongitudeError(d));
        count(m->decodeAltitudeError(d));
        // The extra cast sits inside this branch because a pnctGstMsg_t that is also a gstFields_t
        // would never reach a later else-if. It raises the most this branch can add from 7 to 8.
        if (auto *p = dynamic_cast<const pnctGstMsg_t *>(&msg))
            count(p->decodeFtest(u));
    } else if (auto *m = dynamic_cast<const gsvMsg_t *>(&msg)) {
        count(m->decodeMessageCount(u));
        count(m->decodeMessageNumber(u));
        count(m->decodeTotalSatCount(u));
        count(m->decodeSignalId(u));
        // Kept apart from u, which decodeSatPrn overwrites inside the loop that sats bounds.
        unsigned sats = 0;
        // Without a satellite count there is no bound for the loop, so it is skipped. The success
        // of this call itself is not added to the total.
        if (m->decodeSatCount(sats)) {
            // With sats = 4, k runs from 0 to 4, making 5 rounds and 20 calls. With sats = 0 there
            // is still one round, so the indexed accessors are tried on a sentence without
            // satellites.
            for (unsigned k = 0; k <= sats; ++k) { // one past the end too
                count(m->decodeSatPrn(k, u));
                count(m->decodeSatElevation(k, d));
                count(m->decodeSatAzimuth(k, d));
                count(m->decodeSatSnr(k, d));
            }
        }
    } else if (auto *m = dynamic_cast<const hdtMsg_t *>(&msg)) {
        count(m->decodeHeading(d));
    } else if (auto *m = dynamic_cast<const mwdMsg_t *>(&msg)) {
        count(m->decodeTrueWindDirection(d));
        count(m->decodeMagneticWindDirection(d));
        count(m->decodeWindSpeed(d));
    } else if (auto *m = dynamic_cast<const mwvMsg_t *>(&msg)) {
        count(m->decodeWindDirection(d));
        count(m->decodeReference(c));
        count(m->decodeWindSpeed(d));
        count(m->decodeValidity(c));
    } else if (auto *m = dynamic_cast<const rmcMsg_t *>(&msg)) {
        count(m->decodeValidity(c));
        count(m->decodeLatitude(d));
        count(m->decodeLongitude(d));
        count(m->decodeSpeedOverGround(d));
        count(m->decodeCourseOverGround(d));
        count(m->decodeMagneticVariation(d));
        count(m->decodeFixMode(c));
    } else if (auto *m = dynamic_cast<const rotMsg_t *>(&msg)) {
        count(m->decodeRateOfTurn(d));
        count(m->decodeValidity(c));
    } else if (auto *m = dynamic_cast<const thsMsg_t *>(&msg)) {
        count(m->decodeHeading(d));
        count(m->decodeValidity(c));
    } else if (auto *m = dynamic_cast<const vtgMsg_t *>(&msg)) {
        count(m->decodeTrueCourseOverGround(d));
        count(m->decodeMagneticCourseOverGround(d));
        count(m->decodeSpeedOverGround(d));
        count(m->hasFixMode());
        // Called whatever hasFixMode returned, so that a sentence without the field is tried too.
        count(m->decodeFixMode(c));
    } else if (auto *m = dynamic_cast<const zdaMsg_t *>(&msg)) {
        count(m->decodeLocalOffset(i));
    } else if (auto *m = dynamic_cast<const pnctMdeMsg_t *>(&msg)) {
        count(m->decodePrn(u));
        count(m->decodeMeasType(u));
        count(m->decodeNoncentrality(d));
        count(m->decodeMde(d));
        count(m->decodeLatitudeError(d));
        count(m->decodeLongitudeError(d));
        count(m->decodeAltitudeError(d));
    } else if (auto *m = dynamic_cast<const psimLbpMsg_t *>(&msg)) {
        count(m->decodeType(s));
        count(m->decodeStatus(s));
        count(m->decodeCoordType(s));
        count(m->decodeRawX(d));
        count(m->decodeRawY(d));
        count(m->decodeDepth(d));
        count(m->decodeSemiMajor(d));
        count(m->decodeSemiMinor(d));
        count(m->decodeOrientation(d));
        count(m->decodeRangeRms(d));
        // Built without looking at the coordinate type decoded above, so the offset, UTM and
        // latitude/longitude accessors all run on the same sentence, including those that do not
        // fit its type.
        const psimLbpMsg_t::coords_t coords(*m);
        count(coords.decodeNorthOffset(d));
        count(coords.decodeEastOffset(d));
        count(coords.decodeUtmNorthing(d));
        count(coords.decodeUtmEasting(d));
        count(coords.decodeLatitude(d));
        count(coords.decodeLongitude(d));
    } else if (auto *m = dynamic_cast<const psimSsbMsg_t *>(&msg)) {
        count(m->decodeBeaconId(s));
        count(m->decodeBeaconNumber(u));
        count(m->decodeStatus(s));
        count(m->decodeErrorCode(s));
        count(m->decodeCoordType(s));
        count(m->decodeOrientation(s));
        count(m->decodeFilterCode(s));
        count(m->decodeRawX(d));
        count(m->decodeRawY(d));
        count(m->decodeDepth(d));
        count(m->decodeExpectedAccuracy(d));
        count(m->decodeAddInfoType(s));
        count(m->decodeRawAddInfo1(d));
        count(m->decodeRawAddInfo2(d));
        const psimSsbMsg_t::coords_t coords(*m);
        count(coords.decodeRange(d));
        count(coords.decodeBearing(d));
        count(coords.decodeStarboardOffset(d));
        count(coords.decodeForwardOffset(d));
        count(coords.decodeNorthOffset(d));
        count(coords.decodeEastOffset(d));
        count(coords.decodeUtmNorthing(d));
        count(coords.decodeUtmEasting(d));
        count(coords.decodeLatitude(d));
        count(coords.decodeLongitude(d));
        // As with the coordinates, the additional info type is not consulted first: depth, roll,
        // pitch and range time are all asked of the same sentence.
        const psimSsbMsg_t::addInfo_t info(*m);
        count(info.decodeDepth(d));
        count(info.decodeRoll(d));
        count(info.decodePitch(d));
        count(info.decodeRangeTime(d));
    } else if (auto *m = dynamic_cast<const ptpsrMsg_t *>(&msg)) {
        count(m->decodeSentenceFormatter(s));
        count(m->decodeAttitudeAvailability(c));
        count(m->decodePOSAntennaPositionType(c));
        count(m->decodeHeading(d));
        count(m->decodeInclination(d));
        count(m->decodeSlopeDistance(d));
        count(m->decodeHeadingRMS(d));
        count(m->decodeInclinationRMS(d));
        count(m->decodeAzimuthOffset(d));
        // These satellite counts are the only accessors here that write an unsigned short, hence
        // the separate us.
        count(m->decodeNumGPSSatellites(us));
        count(m->decodeNumGLONASSSatellites(us));
        count(m->decodeNumBeiDouSatellites(us));
        count(m->decodeNumGalileoSatellites(us));
        count(m->decodeNumOtherSatellites(us));
    }
    return ok;
}

} // namespace quelt_test
