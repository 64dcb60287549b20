/*
 * Checks the model objects for navigation satellites, correction satellites and position targets.
 * Values are injected through modelAccess_t with a time stamp; each update must store the value,
 * mark the item valid and emit its signal once. Items that were never updated must stay invalid.
 * The objects are built on the stack without a parent, so no controller or port is needed.
 */
#include "devicelink/model/remotecorrsat.h"
#include "devicelink/model/remotenavsat.h"
#include "devicelink/model/remotepositiontarget.h"
#include "devicelink/testsupport/modelaccess.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace quelt_common_qt;
using quelt_test::modelAccess_t;

namespace
{

// A satellite id with the constellation and the number within that constellation expected from it.
struct constellationCase_t {
    quint32 id;
    constellation_t constellation;
    quint32 nativeId;
};

// Rows hold the first and last id of each range, so a limit that is off by one fails on one side.
// The native number is the id shifted by range: SBAS adds 87 (33 gives 120), GLONASS subtracts 64
// (65 gives 1), BeiDou 138 (173 gives 35) and Galileo 173 (209 gives 36). Ids in the gap 97 to 138
// and from 210 up are unknown and keep their number, up to the largest 32-bit value.
TEST(RemoteNavSat, ConstellationAndNativeIdAtEveryBoundary)
{
    const constellationCase_t cases[] = {
        // clang-format off
        {0, constellationGps, 0},          {32, constellationGps, 32},
        {33, constellationSbas, 120},      {64, constellationSbas, 151},
        {65, constellationGlonass, 1},     {96, constellationGlonass, 32},
        {97, constellationUnknown, 97},    {138, constellationUnknown, 138},
        {139, constellationBeidou, 1},     {173, constellationBeidou, 35},
        {174, constellationGalileo, 1},    {209, constellationGalileo, 36},
        {210, constellationUnknown, 210},  {0xFFFFFFFFu, constellationUnknown, 0xFFFFFFFFu},
        // clang-format on
    };
    for (const constellationCase_t &c : cases) {
        // Both results come from the id alone, so no update is needed before asking.
        remoteNavSat_t sat(c.id, nullptr);
        EXPECT_EQ(sat.constellation(), c.constellation) << "id " << c.id;
        EXPECT_EQ(sat.nativeId(), c.nativeId) << "id " << c.id;
    }
}

// The valid flag tells "never reported" from a real zero or false. Frequencies differ: an entry
// that was never reported is a null pointer, so callers must check the pointer before the flag.
TEST(RemoteNavSat, ItemsStartInvalid)
{
    remoteNavSat_t sat(5, nullptr);
    EXPECT_EQ(sat.id(), 5u);
    EXPECT_FALSE(sat.azimuth().valid);
    EXPECT_EQ(sat.azimuth().timestamp, 0.0);
    EXPECT_FALSE(sat.elevation().valid);
    EXPECT_FALSE(sat.isHealthy().valid);
    EXPECT_FALSE(sat.inUse().valid);
    EXPECT_EQ(sat.freq(0), nullptr);
}

// Each update has its own time stamp, so a value stored in the wrong item is noticed. The angles
// 123.5 and 45.25 have exact binary forms, which makes comparing floats with EXPECT_EQ sound.
TEST(RemoteNavSat, EveryUpdateStoresAndEmitsOnceWithTheValue)
{
    remoteNavSat_t sat(12, nullptr);
    QSignalSpy azimuth(&sat, &remoteNavSat_t::azimuthUpdated);
    QSignalSpy elevation(&sat, &remoteNavSat_t::elevationUpdated);
    QSignalSpy healthy(&sat, &remoteNavSat_t::isHealthyUpdated);
    QSignalSpy inUse(&sat, &remoteNavSat_t::inUseUpdated);

    modelAccess_t::updateAzimuth(sat, 123.5f, 10.0);
    modelAccess_t::updateElevation(sat, 45.25f, 11.0);
    modelAccess_t::updateIsHealthy(sat, true, 12.0);
    modelAccess_t::updateInUse(sat, false, 13.0);

    ASSERT_EQ(azimuth.count(), 1);
    EXPECT_EQ(azimuth.at(0).at(0).value<endian::f32_t>(), 123.5f);
    ASSERT_EQ(elevation.count(), 1);
    EXPECT_EQ(elevation.at(0).at(0).value<endian::f32_t>(), 45.25f);
    ASSERT_EQ(healthy.count(), 1);
    EXPECT_TRUE(healthy.at(0).at(0).toBool());
    ASSERT_EQ(inUse.count(), 1);
    EXPECT_FALSE(inUse.at(0).at(0).toBool());

    EXPECT_TRUE(sat.azimuth().valid);
    EXPECT_EQ(sat.azimuth().value, 123.5f);
    EXPECT_EQ(sat.azimuth().timestamp, 10.0);
    EXPECT_EQ(sat.elevation().timestamp, 11.0);
    EXPECT_TRUE(sat.isHealthy().value);
    EXPECT_TRUE(sat.inUse().valid);
    // Valid with a value of false means "reported as not in use", which is not the same as an item
    // that was never reported.
    EXPECT_FALSE(sat.inUse().value);
    EXPECT_EQ(sat.inUse().timestamp, 13.0);
}

// Reporting index 1 must not bring index 0 into being, so entries can't be assumed to fill up from
// zero.
TEST(RemoteNavSat, FrequencyEntriesExistOnlyOnceReported)
{
    remoteNavSat_t sat(3, nullptr);
    QSignalSpy spy(&sat, &remoteNavSat_t::freqUpdated);

    modelAccess_t::updateFreq(sat, 1, false, 38.5f, 20.0);

    EXPECT_EQ(sat.freq(0), nullptr);
    const dataItem_t<remoteNavSat_t::freq_t> *f1 = sat.freq(1);
    ASSERT_NE(f1, nullptr);
    // Two flags with different meanings: the item's valid says that a report arrived, while
    // value.valid is the flag carried in that report. Here the report says false, and its 38.5 is
    // stored all the same.
    EXPECT_TRUE(f1->valid);
    EXPECT_EQ(f1->timestamp, 20.0);
    EXPECT_FALSE(f1->value.valid);
    EXPECT_EQ(f1->value.value, 38.5f);

    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toUInt(), 1u);
    const auto carried = spy.at(0).at(1).value<remoteNavSat_t::freq_t>();
    EXPECT_FALSE(carried.valid);
    EXPECT_EQ(carried.value, 38.5f);

    modelAccess_t::updateFreq(sat, 0, true, 41.0f, 21.0);
    ASSERT_NE(sat.freq(0), nullptr);
    EXPECT_TRUE(sat.freq(0)->value.valid);
    // The later update of index 0 must leave entry 1 with its old time stamp. The entry is fetched
    // again, so the test doesn't rely on f1 staying valid across an update.
    EXPECT_EQ(sat.freq(1)->timestamp, 20.0);
    EXPECT_EQ(spy.count(), 2);
}

// This satellite is identified by its name, given at construction. Its id is an ordinary reported
// item, invalid until updateID, unlike the navigation satellite, whose id is fixed from the start.
TEST(RemoteCorrSat, EveryUpdateStoresAndEmitsOnceWithTheValue)
{
    remoteCorrSat_t sat("AORE", nullptr);
    EXPECT_EQ(sat.name(), "AORE");
    EXPECT_FALSE(sat.id().valid);

    QSignalSpy azimuth(&sat, &remoteCorrSat_t::azimuthUpdated);
    QSignalSpy elevation(&sat, &remoteCorrSat_t::elevationUpdated);
    QSignalSpy snr(&sat, &remoteCorrSat_t::snrUpdated);
    QSignalSpy id(&sat, &remoteCorrSat_t::idUpdated);

    modelAccess_t::updateAzimuth(sat, 250.0f, 1.0);
    modelAccess_t::updateElevation(sat, 12.5f, 2.0);
    modelAccess_t::updateSNR(sat, 44.0f, 3.0);
    modelAccess_t::updateID(sat, 643u, 4.0);

    ASSERT_EQ(azimuth.count(), 1);
    EXPECT_EQ(azimuth.at(0).at(0).value<endian::f32_t>(), 250.0f);
    ASSERT_EQ(elevation.count(), 1);
    EXPECT_EQ(elevation.at(0).at(0).value<endian::f32_t>(), 12.5f);
    ASSERT_EQ(snr.count(), 1);
    EXPECT_EQ(snr.at(0).at(0).value<endian::f32_t>(), 44.0f);
    ASSERT_EQ(id.count(), 1);
    EXPECT_EQ(id.at(0).at(0).toUInt(), 643u);

    EXPECT_EQ(sat.azimuth().timestamp, 1.0);
    EXPECT_EQ(sat.elevation().value, 12.5f);
    EXPECT_EQ(sat.snr().timestamp, 3.0);
    EXPECT_TRUE(sat.id().valid);
    EXPECT_EQ(sat.id().value, 643u);
}

// Values that belong together arrive in one call, giving one signal and one time stamp for both. A
// reader can thus combine range and bearing without mixing two reports.
TEST(RemotePositionTarget, PairedUpdatesShareOneTimeStamp)
{
    remotePositionTarget_t target("T1", nullptr);
    EXPECT_EQ(target.id(), "T1");
    QSignalSpy rangeBearing(&target, &remotePositionTarget_t::rangeBearingUpdated);
    QSignalSpy vessel(&target, &remotePositionTarget_t::vesselOffsetsUpdated);
    QSignalSpy cardinal(&target, &remotePositionTarget_t::cardinalOffsetsUpdated);

    modelAccess_t::updateRangeBearing(target, 150.0, 1.25, 100.0);
    modelAccess_t::updateVesselOffsets(target, 1.5, 20.0, 101.0);
    modelAccess_t::updateCardinalOffsets(target, -3.0, 4.0, 102.0);

    EXPECT_EQ(rangeBearing.count(), 1);
    EXPECT_EQ(vessel.count(), 1);
    EXPECT_EQ(cardinal.count(), 1);

    // Getters are listed in the argument order of their update: range then bearing, starboard then
    // forward, north then east. A swapped pair would fail, as with 1.5 and 20.0.
    struct pair_t {
        const dataItem_t<double> &first;
        const dataItem_t<double> &second;
        double firstValue, secondValue, t;
    } pairs[] = {
        {target.range(), target.bearing(), 150.0, 1.25, 100.0},
        {target.starboardOffset(), target.forwardOffset(), 1.5, 20.0, 101.0},
        {target.northOffset(), target.eastOffset(), -3.0, 4.0, 102.0},
    };
    for (const pair_t &p : pairs) {
        EXPECT_TRUE(p.first.valid && p.second.valid);
        EXPECT_EQ(p.first.value, p.firstValue);
        EXPECT_EQ(p.second.value, p.secondValue);
        EXPECT_EQ(p.first.timestamp, p.t);
        EXPECT_EQ(p.second.timestamp, p.first.timestamp);
    }
    // Untouched items stay invalid.
    EXPECT_FALSE(target.accuracy().valid);
    EXPECT_FALSE(target.depth().valid);
    EXPECT_FALSE(target.status().valid);
}

// Accuracy, depth and status each have their own update and signal. Status is a struct stored
// whole, so both of its codes share one time stamp.
TEST(RemotePositionTarget, SingleUpdatesStoreAndEmitOnce)
{
    remotePositionTarget_t target("T2", nullptr);
    QSignalSpy accuracy(&target, &remotePositionTarget_t::accuracyUpdated);
    QSignalSpy depth(&target, &remotePositionTarget_t::depthUpdated);
    QSignalSpy status(&target, &remotePositionTarget_t::statusUpdated);

    modelAccess_t::updateAccuracy(target, 0.75, 5.0);
    modelAccess_t::updateDepth(target, 812.5, 6.0);
    positionTargetStatus_t st;
    st.statusCode = "OK";
    st.errorCode = "E7";
    modelAccess_t::updateStatus(target, st, 7.0);

    EXPECT_EQ(accuracy.count(), 1);
    EXPECT_EQ(depth.count(), 1);
    EXPECT_EQ(status.count(), 1);
    EXPECT_EQ(target.accuracy().value, 0.75);
    EXPECT_EQ(target.accuracy().timestamp, 5.0);
    EXPECT_EQ(target.depth().value, 812.5);
    EXPECT_EQ(target.status().value.statusCode, "OK");
    EXPECT_EQ(target.status().value.errorCode, "E7");
    EXPECT_EQ(target.status().timestamp, 7.0);
}

} // namespace
