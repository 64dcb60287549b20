/*
 * Feeds timed quality reports into the store and checks what it derives, merges, signals and
 * discards. Summaries get computed fields and a running mean, while position and GBS reports are
 * grouped by whole second, and observations are filed per satellite. Tests read results both from
 * the histories, where entry 0 is the oldest, and from the signal arguments, which carry the entry
 * as it stood at that moment.
 */
#include "devicelink/model/qcdatastore.h"

#include <QSignalSpy>
#include <cmath>
#include <gtest/gtest.h>

using namespace quelt_common_qt;

TEST(QcDataStore, SummaryDerivedValuesAndMinuteMean)
{
    qcDataStore_t store;
    QSignalSpy summaries(&store, &qcDataStore_t::summaryUpdated);
    const struct {
        double t;
        float unitVariance;
    } reports[] = {{930, 8.0f}, {950, 1.0f}, {990, 2.0f}, {1000, 6.0f}};
    // The last argument is the F-test result, so only the report at 1000 fails it.
    for (const auto &r : reports)
        store.addSummary(r.t, r.unitVariance, 3.0f, 2.0f, 0.5f, 3.0f, 4.0f, 1.0f, r.t != 1000);

    ASSERT_EQ(summaries.count(), 4);
    const auto last = summaries.last().at(0).value<qcSummary_t>();
    // Derived from the arguments: the horizontal value is sqrt(3² + 4²) = 5, and the aspect ratio
    // is 3 / 2 = 1.5.
    EXPECT_FLOAT_EQ(last.horizontal, 5.0f);
    EXPECT_FLOAT_EQ(last.aspectRatio, 1.5f);
    EXPECT_FALSE(last.ftest);

    ASSERT_EQ(store.meanUnitVariance().size(), 4);
    const auto &mean = store.meanUnitVariance().entry(3);
    EXPECT_EQ(mean.timestamp, 1000);
    EXPECT_FLOAT_EQ(mean.value.mean, 3.0f); // (1 + 2 + 6) / 3: the one at 930 is too old
    EXPECT_FALSE(mean.value.ftest);
    EXPECT_FLOAT_EQ(store.meanUnitVariance().entry(0).value.mean, 8.0f);

    auto it = store.summary().newest();
    float untouched = -1.0f;
    // The newest report, at 1000, is far too old for a mean at 2000. The count returned is 0 and
    // the output argument is not written, so callers must check the count before using it.
    EXPECT_EQ(store.meanUnitVariance(2000, it, untouched), 0u);
    EXPECT_EQ(untouched, -1.0f);
}

TEST(QcDataStore, MdePositionKeepsTheLargestOfEachSecond)
{
    qcDataStore_t store;
    QSignalSpy updates(&store, &qcDataStore_t::mdePosUpdated);
    store.addMdePos(100.2, 7, 3.0f, 4.0f, 0.0f);  // 5
    store.addMdePos(100.7, 9, 0.0f, 6.0f, 8.0f);  // 10, larger: replaces
    store.addMdePos(100.9, 11, 1.0f, 0.0f, 0.0f); // smaller: ignored
    store.addMdePos(101.0, 12, 0.0f, 0.0f, 2.0f);

    const auto &history = store.mdePos();
    ASSERT_EQ(history.size(), 2);
    EXPECT_EQ(history.entry(0).timestamp, 100.0);
    EXPECT_EQ(history.entry(0).value.satId, 9u);
    EXPECT_FLOAT_EQ(history.entry(0).value.mde, 10.0f);
    EXPECT_EQ(history.entry(1).timestamp, 101.0);
    EXPECT_EQ(history.entry(1).value.satId, 12u);
    // Four calls give three signals, because the ignored smaller value at 100.9 announces nothing.
    // The second signal carries the replacement, satellite 9.
    ASSERT_EQ(updates.count(), 3);
    EXPECT_EQ(updates.at(1).at(0).value<qcMdePos_t>().satId, 9u);
}

TEST(QcDataStore, GbsGathersTheReportsOfOneSecond)
{
    qcDataStore_t store;
    QSignalSpy updates(&store, &qcDataStore_t::gbsUpdated);
    store.addGbs(50.1, 3, 1.5f, true);
    store.addGbs(50.8, 8, -2.5f, false);
    store.addGbs(51.0, 4, 0.5f, false);

    ASSERT_EQ(store.gbs().size(), 2);
    const qcGbs_t &first = store.gbs().entry(0).value;
    EXPECT_EQ(store.gbs().entry(0).timestamp, 50.0);
    EXPECT_EQ(first.acceptedSats, (QList<QPair<quint32, float>>{{3u, 1.5f}}));
    EXPECT_EQ(first.rejectedSats, (QList<QPair<quint32, float>>{{8u, -2.5f}}));

    ASSERT_EQ(updates.count(), 3);
    // The second signal holds both reports of second 50, not just the one that triggered it. The
    // third starts second 51 with nothing carried over.
    const auto second = updates.at(1).at(0).value<qcGbs_t>();
    EXPECT_EQ(second.acceptedSats.size(), 1);
    EXPECT_EQ(second.rejectedSats.size(), 1);
    const auto third = updates.at(2).at(0).value<qcGbs_t>();
    EXPECT_TRUE(third.acceptedSats.isEmpty());
    EXPECT_EQ(third.rejectedSats.size(), 1);
}

TEST(QcDataStore, SatellitesAndClear)
{
    qcDataStore_t store;
    QSignalSpy added(&store, &qcDataStore_t::satAdded);
    store.addMdeObs(10, 5, 1.0f, 2.0f);
    store.addMdeObs(11, 5, 3.0f, 4.0f);
    store.addMdeObs(11, 6, 5.0f, 6.0f);
    // Satellite 5 is announced on its first observation only; its second one is appended to the
    // same object's history.
    ASSERT_EQ(added.count(), 2);
    ASSERT_EQ(store.allSats().size(), 2);
    const qcSat_t *sat = store.allSats().value(5);
    ASSERT_NE(sat, nullptr);
    EXPECT_EQ(sat->id(), 5u);
    ASSERT_EQ(sat->mdeObs().size(), 2);
    EXPECT_FLOAT_EQ(sat->mdeObs().entry(1).value.value2, 4.0f);

    store.addSummary(10, 1, 1, 1, 0, 0, 0, 0, true);
    store.addGbs(10, 1, 1, true);
    store.addMdePos(10, 1, 1, 1, 1);
    store.clear();
    EXPECT_TRUE(store.allSats().isEmpty());
    EXPECT_EQ(store.summary().size(), 0);
    // Clearing counts the removed summary as dropped instead of resetting that counter.
    EXPECT_EQ(store.summary().dropped(), 1);
    EXPECT_EQ(store.gbs().size(), 0);
    EXPECT_EQ(store.mdePos().size(), 0);
    EXPECT_EQ(store.meanUnitVariance().size(), 0);
    // No events are processed after clear(), so satellites that were merely scheduled for deletion
    // would still be found as children.
    EXPECT_EQ(store.findChildren<qcSat_t *>().size(), 0);
}

TEST(QcDataStore, HistoriesKeepHalfAnHour)
{
    qcDataStore_t store;
    store.addGbs(0.5, 1, 1, true);
    store.addGbs(1800.0, 1, 1, true);
    // The first report is filed under second 0, so at 1800 it is exactly half an hour old and
    // stays. At 1801 it goes, which keeps the size at 2.
    EXPECT_EQ(store.gbs().size(), 2);
    store.addGbs(1801.0, 1, 1, true);
    EXPECT_EQ(store.gbs().size(), 2);
    EXPECT_EQ(store.gbs().dropped(), 1);
}
