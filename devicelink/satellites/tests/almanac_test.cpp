/*
 * Tests the almanac stores for replacement rules, id ranges, wire forms and file storage. The
 * store tests push records through update() and read the outcome from lookups and signal spies,
 * which must exist before the calls they count. The wire test sends records through a message
 * frame with throughFrame, and the file test redirects the data folder to a temporary directory by
 * an environment variable. gpsRecord supplies the GPS records for store, wire and file tests.
 */
#include "devicelink/helpers/timeutil.h"
#include "devicelink/messages/msgdecoder.h"
#include "devicelink/messages/msgencoder.h"
#include "devicelink/satellites/almmgr.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace quelt_common_qt;

namespace
{

almanacGps_t gpsRecord(unsigned prn, unsigned week, unsigned seconds)
{
    almanacGps_t alm;
    alm.prn = quint8(prn);
    alm.gpsWeek = quint16(week);
    alm.gpsWeekSec = seconds;
    alm.sqrtA = 5153.7;
    alm.eccentricity = 0.01;
    alm.meanAnom = -1.0 / 3.0; // needs all 17 significant digits to survive a file
    return alm;
}

// Carries one value of a wire type through a frame and back.
template <typename T> struct valueMsg_t : msg_t {
    T value{};
    valueMsg_t() : msg_t(CategoryFeedback, 1) {}
    void encodeContents(msgEncoder_t &enc) const override { enc << value; }
    void decodeContents(msgDecoder_t &dec) override { dec >> value; }
};

// Encodes the value in one message and decodes it into a fresh one, so the result can come only
// from the frame. contentsSize becomes the size of the value alone, 2 for an SBAS record.
template <typename T> T throughFrame(const T &value, unsigned &contentsSize)
{
    valueMsg_t<T> out;
    out.value = value;
    msgEncoder_t enc;
    enc << out;
    contentsSize = enc.size() - msg_t::ENVELOPE_SIZE - 4;
    msgDecoder_t dec;
    dec.init(enc.data(), enc.size());
    valueMsg_t<T> in;
    dec >> in;
    EXPECT_FALSE(dec.error());
    return in.value;
}

} // namespace

TEST(AlmanacStore, GpsReplacesOnlyWithLaterRecords)
{
    almMgrGps_t store;
    QSignalSpy updated(&store, &almMgrGps_t::almanacUpdated);
    EXPECT_EQ(store.almanac(0), nullptr);
    EXPECT_EQ(store.almanac(33), nullptr);

    // Of these five calls only the first is stored and signalled: an equal or older time, or a PRN
    // outside 1..32, leaves the store as it was.
    store.update(gpsRecord(3, 2000, 100));
    store.update(gpsRecord(3, 2000, 100)); // same time: ignored
    store.update(gpsRecord(3, 1999, 500)); // older week: ignored
    store.update(gpsRecord(0, 2100, 0));   // not a PRN
    store.update(gpsRecord(33, 2100, 0));
    EXPECT_EQ(updated.count(), 1);
    // One second later is enough to replace.
    store.update(gpsRecord(3, 2000, 101));
    EXPECT_EQ(updated.count(), 2);
    ASSERT_NE(store.almanac(3), nullptr);
    EXPECT_EQ(store.almanac(3)->gpsWeekSec, 101u);

    // A PRN not yet stored is accepted although its week is older, so oldest() comes from PRN 30
    // and newest() from PRN 3.
    store.update(gpsRecord(30, 1990, 0));
    EXPECT_EQ(store.num(), 2u);
    EXPECT_EQ(store.oldest(), gpsTimeToUnix(1990, 0));
    EXPECT_EQ(store.newest(), gpsTimeToUnix(2000, 101));

    QSignalSpy cleared(&store, &almMgrGps_t::cleared);
    store.clear();
    EXPECT_EQ(cleared.count(), 1);
    EXPECT_EQ(store.num(), 0u);
    EXPECT_EQ(store.oldest(), 0u);
    EXPECT_EQ(store.almanac(3), nullptr);
}

TEST(AlmanacStore, CompareTimesWeekFirst)
{
    // The higher week wins despite 600000 fewer seconds.
    EXPECT_EQ(almMgrGps_t::compareGpsTimes(2, 0, 1, 600000), 1);
    EXPECT_EQ(almMgrGps_t::compareGpsTimes(1, 5, 1, 6), -1);
    EXPECT_EQ(almMgrGlonass_t::compareGlonassTimes(7, 9, 7, 9), 0);
}

TEST(AlmanacStore, GlonassByPeriodAndDay)
{
    almMgrGlonass_t store;
    almanacGlonass_t alm;
    alm.slot = 24;
    alm.fourYearPeriod = 8;
    alm.dayNumber = 100;
    store.update(alm);
    alm.dayNumber = 99;
    // Marks the older record: had it replaced the first, tau would read 1 below.
    alm.tau = 1.0;
    store.update(alm); // older
    alm.slot = 25;
    store.update(alm); // not a slot
    ASSERT_NE(store.almanac(24), nullptr);
    EXPECT_EQ(store.almanac(24)->tau, 0.0);
    EXPECT_EQ(store.num(), 1u);
    EXPECT_EQ(store.oldest(), glonassDateToUnix(8, 100));
    EXPECT_EQ(store.almanac(25), nullptr);
}

TEST(AlmanacStore, ShortRecordsAlwaysReplaceInsideTheirRange)
{
    almMgrSbas_t sbas;
    almMgrBeidou_t beidou;
    almMgrGalileo_t galileo;
    QSignalSpy updated(&sbas, &almMgrSbas_t::almanacUpdated);
    almanacSbas_t s;
    s.id = 138;
    s.value = 1;
    sbas.update(s);
    s.value = 0; // not newer, but replaces all the same
    sbas.update(s);
    s.id = 139;
    sbas.update(s);
    // Both updates of 138 count, the one of 139 does not.
    EXPECT_EQ(updated.count(), 2);
    ASSERT_NE(sbas.almanac(138), nullptr);
    EXPECT_EQ(sbas.almanac(138)->value, 0);
    EXPECT_EQ(sbas.almanac(139), nullptr);
    EXPECT_EQ(sbas.almanac(120), nullptr);

    almanacBeidou_t b;
    // The same id 173 lies inside the BeiDou range and outside the Galileo one, so each store
    // applies its own limits.
    b.id = 173;
    beidou.update(b);
    EXPECT_NE(beidou.almanac(173), nullptr);
    almanacGalileo_t g;
    g.id = 173;
    galileo.update(g);
    EXPECT_EQ(galileo.almanac(173), nullptr);
}

TEST(AlmanacStore, WireForms)
{
    unsigned size = 0;
    // Values that reveal narrowing: 405504 does not fit 16 bits, and the -1/3 set by gpsRecord
    // would change in a 32-bit float, which the exact comparisons below would show.
    almanacGps_t gps = gpsRecord(7, 2222, 405504);
    gps.health = 63;
    gps.af1 = -3.6e-12;
    const almanacGps_t gpsBack = throughFrame(gps, size);
    EXPECT_EQ(size, 80u);
    EXPECT_EQ(gpsBack.prn, 7);
    EXPECT_EQ(gpsBack.health, 63);
    EXPECT_EQ(gpsBack.gpsWeek, 2222);
    EXPECT_EQ(gpsBack.gpsWeekSec, 405504u);
    EXPECT_EQ(gpsBack.meanAnom, gps.meanAnom);
    EXPECT_EQ(gpsBack.af1, gps.af1);

    almanacGlonass_t glo;
    glo.slot = 9;
    glo.available = true;
    glo.fourYearPeriod = 8;
    glo.dayNumber = 1234;
    glo.period = 43200.5;
    glo.periodRate = -1e-4;
    const almanacGlonass_t gloBack = throughFrame(glo, size);
    EXPECT_EQ(size, 71u);
    EXPECT_TRUE(gloBack.available);
    EXPECT_EQ(gloBack.dayNumber, 1234u);
    EXPECT_EQ(gloBack.period, 43200.5);
    EXPECT_EQ(gloBack.periodRate, -1e-4);

    almanacSbas_t sbas;
    sbas.id = 131;
    sbas.value = 2;
    const almanacSbas_t sbasBack = throughFrame(sbas, size);
    EXPECT_EQ(size, 2u);
    EXPECT_EQ(sbasBack.id, 131);
    EXPECT_EQ(sbasBack.value, 2);
}

TEST(AlmanacFiles, SaveLoadAndStoreLoad)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Must be set before the filename and load() calls, which take the folder from it.
    qputenv("QUELT_DATA_PATH", dir.path().toUtf8());
    ASSERT_TRUE(QDir(dir.path()).mkdir("almanac"));
    EXPECT_EQ(almMgrGps_t::almanacFilename(7), (dir.path() + "/almanac/7").toStdString());

    const almanacGps_t alm = gpsRecord(7, 2300, 589824);
    ASSERT_TRUE(almMgrGps_t::saveAlmanac(alm, almMgrGps_t::almanacFilename(7)));
    almanacGps_t back;
    ASSERT_TRUE(almMgrGps_t::loadAlmanac(back, almMgrGps_t::almanacFilename(7)));
    EXPECT_EQ(back.prn, 7);
    EXPECT_EQ(back.gpsWeek, 2300);
    EXPECT_EQ(back.gpsWeekSec, 589824u);
    EXPECT_EQ(back.meanAnom, alm.meanAnom);
    EXPECT_EQ(back.sqrtA, alm.sqrtA);

    // A file lacking a key, or with a value that is no number, is refused.
    QFile broken(QString::fromStdString(almMgrGps_t::almanacFilename(9)));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("alm_prn='9'\nalm_health='0'\nalm_gps_week='abc'\n");
    // Closing flushes the lines, so the load below can read them.
    broken.close();
    almanacGps_t rejected;
    EXPECT_FALSE(almMgrGps_t::loadAlmanac(rejected, almMgrGps_t::almanacFilename(9)));
    EXPECT_FALSE(almMgrGps_t::loadAlmanac(rejected, (dir.path() + "/none").toStdString()));

    almMgrGps_t store;
    // PRN 1 has no file, so its absence after load() proves that the store is emptied first. It is
    // added before the spies exist and so is not counted.
    store.update(gpsRecord(1, 2000, 0));
    QSignalSpy cleared(&store, &almMgrGps_t::cleared);
    QSignalSpy updated(&store, &almMgrGps_t::almanacUpdated);
    store.load();
    qunsetenv("QUELT_DATA_PATH");
    EXPECT_EQ(cleared.count(), 1);
    // File 7 gives the one update; the broken file 9 adds nothing.
    EXPECT_EQ(updated.count(), 1);
    EXPECT_EQ(store.num(), 1u);
    EXPECT_EQ(store.almanac(1), nullptr);
    ASSERT_NE(store.almanac(7), nullptr);
    EXPECT_EQ(store.newest(), gpsTimeToUnix(2300, 589824));
}
