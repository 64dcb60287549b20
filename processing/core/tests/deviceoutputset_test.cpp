/*
 * Feeds timed maps of plain, satellite and L-band values to a deviceOutputSet_t and checks which
 * outputs receive them, when and in what order. The set holds one pending epoch for each kind of
 * map; a map of the same kind with another time, or a flush, hands that epoch over, while closing
 * drops it. Most tests register recording outputs through the fixture, which write into one shared
 * log, open the set and compare the log's exact text. The others use real outputs and look at the
 * files left in a temporary folder. Opening, error handling, ownership and replacement of outputs
 * are checked the same ways.
 */
#include "processing/core/csvoutputs.h"
#include "processing/core/deviceoutputset.h"
#include "processing/core/outputtypes.h"
#include "processing/core/statsoutput.h"
#include "processing/core/valueids.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace corvel
{
namespace
{

// Turns a map into text that can be compared in one piece, so a wrong key order fails a test as
// surely as a wrong value. Whole numbers lose their decimals: 1.0 under key 0 and 3.0 under key 1
// give "0=1 1=3".
QString describe(const dataValues_t &values)
{
    QStringList cells;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        cells << QStringLiteral("%1=%2").arg(it.key()).arg(it.value());
    return cells.join(' ');
}

// Wraps the inner text in braces behind the outer key, so {5, {{51, 10}}} becomes "5:{51=10}". The
// inner maps go through the overload above.
QString describe(const satDataValues_t &values)
{
    QStringList cells;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        cells << QStringLiteral("%1:{%2}").arg(it.key()).arg(describe(it.value()));
    return cells.join(' ');
}

// Records what reaches it, in one log shared by every output of a test, so
// that the order across outputs shows too.
class recordingOutput_t : public deviceOutput_t
{
public:
    // Bits to be combined in the constructor's takes argument. NoRepeats works the other way round
    // from the rest: setting it switches an ability off, so an output made with 0 receives no maps
    // but still accepts repeated epochs.
    enum takes_t { Plain = 1, Satellite = 2, Lband = 4, NoRepeats = 8 };

    // Keeps a reference to the log, not a copy, and writes to it even from the destructor, so the
    // log must outlive the output.
    recordingOutput_t(const QString &name, int takes, QStringList &log)
        : m_name(name), m_takes(takes), m_log(log)
    {
    }
    ~recordingOutput_t() override { m_log << m_name + " deleted"; }

    bool receivesData() const override { return m_takes & Plain; }
    bool receivesSatData() const override { return m_takes & Satellite; }
    bool receivesLbandData() const override { return m_takes & Lband; }
    bool receivesRepeatedEpochs() const override { return !(m_takes & NoRepeats); }
    void receiveData(double time, const dataValues_t &values) override
    {
        m_log << QStringLiteral("%1 plain %2 %3").arg(m_name).arg(time).arg(describe(values));
        if (onReceive)
            onReceive();
    }
    void receiveSatData(double time, const satDataValues_t &values) override
    {
        m_log << QStringLiteral("%1 sat %2 %3").arg(m_name).arg(time).arg(describe(values));
    }
    void receiveLbandData(double time, const satDataValues_t &values) override
    {
        m_log << QStringLiteral("%1 lband %2 %3").arg(m_name).arg(time).arg(describe(values));
    }
    // Logs the call without looking at the pointer, which lets a test pass null.
    void setSettings(const deviceSettings_t *) override { m_log << m_name + " settings"; }

    // Lets a test act from inside a handover. Only the plain path calls it, and only after logging
    // its entry, so whatever the callback sets off appears later in the log.
    std::function<void()> onReceive;

protected:
    // Gives each output a file of its own as long as the names differ: base path "/data/run" and
    // name "PVT" make "/data/run.PVT".
    QString makeOutputPath(const QString &basePath) override { return basePath + '.' + m_name; }
    void flushData() override { m_log << m_name + " flushData"; }

private:
    QString m_name;
    int m_takes;
    QStringList &m_log;
};

class DeviceOutputSetTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    // Must stay declared before the set. Members are destroyed in reverse order, so the set goes
    // first and deletes its outputs, whose destructors still append to this list.
    QStringList log;
    deviceOutputSet_t set;

    // Uses one string as the registered type, the name in the log and the file suffix. The set
    // owns the new output, so the returned pointer is good only until the set replaces, purges or
    // clears it.
    recordingOutput_t *add(const QString &type, int takes)
    {
        auto *output = new recordingOutput_t(type, takes, log);
        set.addOutput(type, output);
        return output;
    }

    void openAll()
    {
        // The input path has to be set before opening, because the outputs derive their file names
        // from it. Clearing the log at the end leaves only what happens after opening for the test
        // to compare.
        set.setInputFile(dir.filePath("run.cyrrel"));
        ASSERT_TRUE(set.open()) << qPrintable(set.errorString());
        log.clear();
    }
};

TEST_F(DeviceOutputSetTest, MergesPlainMapsOfOneEpochAndHandsThemOverWhenTheTimeChanges)
{
    add("a", recordingOutput_t::Plain);
    add("b", recordingOutput_t::Satellite);
    openAll();

    set.receiveData(10, {{0, 1.0}, {1, 2.0}});
    // Same time as the pending map, so the two merge: key 1 goes from 2 to 3, key 2 joins and key
    // 0 stays. Nothing is logged until time 11 arrives, and that epoch then stays pending. Output
    // b takes satellite maps only and so logs nothing.
    set.receiveData(10, {{1, 3.0}, {2, 4.0}});
    EXPECT_TRUE(log.isEmpty()) << qPrintable(log.join('\n'));
    set.receiveData(11, {{5, 5.0}});
    EXPECT_EQ(log, QStringList{"a plain 10 0=1 1=3 2=4"});
}

// Keys before, between, equal to and after the pending ones: equal keys take
// the incoming value, the others join in key order.
TEST_F(DeviceOutputSetTest, MergingInterleavedKeysKeepsKeyOrder)
{
    add("a", recordingOutput_t::Plain);
    openAll();

    set.receiveData(10, {{2, 1.0}, {4, 2.0}, {6, 3.0}});
    set.receiveData(10, {{0, 4.0}, {3, 5.0}, {4, 6.0}, {5, 7.0}, {9, 8.0}});
    // The pending epoch now holds 0=4 2=1 3=5 4=6 5=7 6=3 9=8. This map puts key 1 between 0 and 2
    // and replaces the 8 under key 9 with 10.
    set.receiveData(10, {{1, 9.0}, {9, 10.0}});
    set.receiveData(11, {{5, 5.0}});
    EXPECT_EQ(log, QStringList{"a plain 10 0=4 1=9 2=1 3=5 4=6 5=7 6=3 9=10"});
}

TEST_F(DeviceOutputSetTest, MergesSatelliteAndLbandMapsPerKey)
{
    add("s", recordingOutput_t::Satellite);
    add("l", recordingOutput_t::Lband);
    openAll();

    set.receiveSatData(10, {{5, {{51, 10}}}});
    // Merging works on two levels. Outer key 5 is already pending, so its inner maps are joined to
    // {51=10 52=20} instead of the later one replacing the earlier; outer key 7 is new and is
    // added whole.
    set.receiveSatData(10, {{5, {{52, 20}}}, {7, {{51, 30}}}});
    set.receiveLbandData(10, {{0, {{37, 40}}}});
    set.receiveLbandData(10, {{0, {{37, 41}, {39, 1}}}, {1, {{37, 42}}}});
    // Each kind needs a later map of its own to be released. This one hands over only the
    // satellite epoch, and the L-band epoch waits for the next line.
    set.receiveSatData(11, {{1, {{51, 1}}}});
    set.receiveLbandData(11, {{0, {{37, 1}}}});
    EXPECT_EQ(log,
              (QStringList{"s sat 10 5:{51=10 52=20} 7:{51=30}", "l lband 10 0:{37=41 39=1} 1:{37=42}"}));
}

// Maps given up by the caller merge as kept ones do: the incoming value wins
// on equal keys, also where the larger incoming map takes the pending one's
// place, and a map someone else still shares is never changed.
TEST_F(DeviceOutputSetTest, GivenUpMapsMergeAsKeptOnesAndLeaveSharedMapsAlone)
{
    add("a", recordingOutput_t::Plain);
    add("s", recordingOutput_t::Satellite);
    add("l", recordingOutput_t::Lband);
    openAll();

    const dataValues_t keptPlain{{1, 9.0}, {9, 10.0}};
    set.takeData(10, {{2, 1.0}, {4, 2.0}, {6, 3.0}});
    // Five incoming keys meet three pending ones, the case where the incoming map may take the
    // pending one's place. Key 4 must still end as 6, and keys 2 and 6 must be carried over from
    // the smaller map.
    set.takeData(10, {{0, 4.0}, {3, 5.0}, {4, 6.0}, {5, 7.0}, {9, 8.0}});
    // Gives up a copy while keptPlain is still held, so that the check at the end can show that
    // neither this merge nor the next one, which sets key 6 to 11, reached the original.
    set.takeData(10, dataValues_t(keptPlain));
    set.takeData(10, {{6, 11.0}});

    // One used-status map shared by two satellites, as a decoder builds them.
    const dataValues_t used{{56, 1}};
    set.takeSatData(10, {{5, used}, {7, used}});
    // Overwrites 56 for outer key 5 only. Outer key 7 was built from the same map and must keep
    // 56=1, as must the test's own copy.
    set.takeSatData(10, {{5, {{51, 10}, {52, 20}, {56, 0}}}});
    const satDataValues_t keptSat{{7, {{51, 30}, {52, 31}}}, {9, {{51, 40}}}};
    // For outer key 7 the incoming inner map has two keys and the pending one has one. The result
    // needs all three, 51=30 52=31 56=1, yet 56 must not turn up in keptSat.
    set.takeSatData(10, satDataValues_t(keptSat));
    set.takeLbandData(10, {{0, {{37, 40}}}});
    set.takeLbandData(10, {{0, {{37, 41}, {39, 1}}}});

    set.takeData(11, {{5, 5.0}});
    set.takeSatData(11, {{1, {{51, 1}}}});
    set.takeLbandData(11, {{0, {{37, 1}}}});
    EXPECT_EQ(log, (QStringList{"a plain 10 0=4 1=9 2=1 3=5 4=6 5=7 6=11 9=10",
                                "s sat 10 5:{51=10 52=20 56=0} 7:{51=30 52=31 56=1} 9:{51=40}",
                                "l lband 10 0:{37=41 39=1}"}));
    EXPECT_EQ(describe(used), "56=1");
    EXPECT_EQ(describe(keptPlain), "1=9 9=10");
    EXPECT_EQ(describe(keptSat), "7:{51=30 52=31} 9:{51=40}");
}

TEST_F(DeviceOutputSetTest, InterleavedKindsKeepTheirOwnPendingEpochs)
{
    add("all", recordingOutput_t::Plain | recordingOutput_t::Satellite | recordingOutput_t::Lband);
    openAll();

    set.receiveData(10, {{0, 1}});
    set.receiveSatData(10, {{3, {{51, 1}}}});
    set.receiveLbandData(10, {{0, {{37, 1}}}});
    set.receiveData(10, {{1, 2}});
    // Releases satellite epoch 10 while the plain and L-band epochs of time 10 go on collecting.
    // That is why the satellite entry comes first in the log and the L-band map on the next line
    // still merges.
    set.receiveSatData(11, {{3, {{51, 2}}}});
    set.receiveLbandData(10, {{0, {{38, 2}}}});
    set.receiveData(11, {{0, 3}});
    set.receiveLbandData(12, {{0, {{37, 3}}}});
    EXPECT_EQ(log,
              (QStringList{"all sat 10 3:{51=1}", "all plain 10 0=1 1=2", "all lband 10 0:{37=1 38=2}"}));

    log.clear();
    // Empties all three kinds in one call, although their pending times differ (11, 12 and 11), in
    // the order plain, L-band, satellite. The output's own flushData comes after the last
    // handover.
    set.flush();
    EXPECT_EQ(log, (QStringList{"all plain 11 0=3", "all lband 12 0:{37=3}", "all sat 11 3:{51=2}",
                                "all flushData"}));
}

TEST_F(DeviceOutputSetTest, OnlyAnEqualTimeMergesAndTheTimeRangeSpansEveryKind)
{
    add("a", recordingOutput_t::Plain);
    openAll();
    // Zero stands for a range with no data yet. It must not count as a time itself, or the start
    // would remain 0 instead of becoming 5 below.
    EXPECT_EQ(set.startTime(), 0);
    EXPECT_EQ(set.endTime(), 0);

    set.receiveData(20, {{0, 1}});
    set.receiveData(15, {{0, 2}}); // backwards: still a new epoch
    set.receiveSatData(30, {{1, {{51, 1}}}});
    set.receiveLbandData(5, {{0, {{37, 1}}}});
    // Hands over epoch 15 and stays pending, hence two log entries for three plain maps. The range
    // already covers 5 and 30, which come from L-band and satellite maps that are still pending
    // and that no output here takes, so times count on arrival.
    set.receiveData(20, {{0, 3}});
    EXPECT_EQ(log, (QStringList{"a plain 20 0=1", "a plain 15 0=2"}));
    EXPECT_EQ(set.startTime(), 5);
    EXPECT_EQ(set.endTime(), 30);
}

// A span of the recording written twice: the line output keeps every epoch as
// it came, a report takes each time once, and the set counts the repeats.
TEST_F(DeviceOutputSetTest, EpochsThatRepeatAnEarlierTimeReachOnlyOutputsThatTakeThem)
{
    add("line", recordingOutput_t::Plain | recordingOutput_t::Satellite);
    add("report", recordingOutput_t::Plain | recordingOutput_t::Satellite | recordingOutput_t::NoRepeats);
    openAll();
    // The two neighbouring 2s merge into one epoch and are no repeat. The later 2 and 3 come after
    // other times and are repeats, so the line output gets six plain epochs and the report four.
    for (double time : {1.0, 2.0, 2.0, 3.0, 2.0, 3.0, 4.0}) {
        set.receiveData(time, {{0, time}});
        set.receiveSatData(time, {{1, {{51, time}}}});
    }
    set.flush();
    const QStringList plain = log.filter(" plain ");
    EXPECT_EQ(plain,
              (QStringList{"line plain 1 0=1", "report plain 1 0=1", "line plain 2 0=2", "report plain 2 0=2",
                           "line plain 3 0=3", "report plain 3 0=3", "line plain 2 0=2", "line plain 3 0=3",
                           "line plain 4 0=4", "report plain 4 0=4"}));
    EXPECT_EQ(log.filter("report sat").size(), 4);
    // One repeated epoch counts once, not once per kind of map.
    EXPECT_EQ(set.repeatedEpochs(), 2u);
}

TEST_F(DeviceOutputSetTest, FlushHandsTheLastEpochOverOnceThenFlushesEveryOutputInOrder)
{
    add("PVT", recordingOutput_t::Plain);
    add("Diagnostic", recordingOutput_t::Plain);
    openAll();
    set.receiveData(1, {{0, 1}});
    set.receiveData(2, {{0, 2}});
    // Drops the handover of epoch 1, which the map for time 2 set off.
    log.clear();

    set.flush();
    // Nothing is pending any more, so this second call adds only the two flushData entries.
    // Diagnostic precedes PVT although it was added later, because the set goes by name.
    set.flush();
    EXPECT_EQ(log, (QStringList{"Diagnostic plain 2 0=2", "PVT plain 2 0=2", "Diagnostic flushData",
                                "PVT flushData", "Diagnostic flushData", "PVT flushData"}));

    // A map with the time of the flushed epoch starts afresh.
    log.clear();
    // Only 1=5 may be handed over. If the flush had left its epoch in place, the old 0=2 would be
    // merged in and reach the outputs a second time.
    set.receiveData(2, {{1, 5}});
    set.flush();
    EXPECT_EQ(log, (QStringList{"Diagnostic plain 2 1=5", "PVT plain 2 1=5", "Diagnostic flushData",
                                "PVT flushData"}));
}

TEST_F(DeviceOutputSetTest, FlushAndCloseAreHarmlessAtAnyMoment)
{
    // Covers in turn a set without outputs, a set that was never opened and one closed twice.
    // Since openAll clears the log, the comparison at the end also shows that closing does not
    // call flushData.
    set.flush();
    set.close();
    add("a", recordingOutput_t::Plain);
    set.close();
    set.flush();
    EXPECT_FALSE(set.isOpen());
    openAll();
    set.close();
    set.close();
    set.receiveData(1, {{0, 1}});
    set.flush();
    // A closed output still gets the epoch but has no file to flush into.
    EXPECT_EQ(log, QStringList{"a plain 1 0=1"});
    EXPECT_FALSE(set.isOpen());
}

TEST_F(DeviceOutputSetTest, AnErrorSlotThatFlushesClosesOrClearsDuringAHandoverIsSafe)
{
    auto *first = add("a", recordingOutput_t::Plain);
    add("b", recordingOutput_t::Plain);
    openAll();
    // The slot of a session that cancels on the first error.
    QObject::connect(&set, &deviceOutputSet_t::outputError, [this] {
        set.flush();
        set.close();
        set.clearOutputs();
    });
    first->onReceive = [first] {
        first->onReceive = nullptr;
        emit first->outputError("disk full");
    };

    set.receiveData(1, {{0, 1}});
    // Starts handing over epoch 1, and the error comes while output a is receiving it. The nested
    // flush then delivers epoch 2 to both outputs, but calls flushData only on b because the error
    // has already closed a. Output b never sees epoch 1, as the outputs are cleared before the
    // outer handover gets to it.
    set.receiveData(2, {{0, 2}});
    // The nested flush hands the newer epoch over; no epoch reaches an
    // output twice and nothing is touched after its deletion.
    EXPECT_EQ(log, (QStringList{"a plain 1 0=1", "a plain 2 0=2", "b plain 2 0=2", "b flushData", "a deleted",
                                "b deleted"}));
    EXPECT_TRUE(set.typesEnabled().isEmpty());
    set.flush();
    set.close();
}

TEST_F(DeviceOutputSetTest, OutputErrorClosesThatOutputOnlyAndIsPassedOn)
{
    auto *failing = add("a", recordingOutput_t::Plain);
    auto *other = add("b", recordingOutput_t::Plain);
    openAll();
    QSignalSpy spy(&set, &deviceOutputSet_t::outputError);

    // The test emits the signal itself, so the output has no part in closing; that has to come
    // from the set's connection to the signal.
    emit failing->outputError("Failed to write to x: disk full");
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toString(), "Failed to write to x: disk full");
    EXPECT_FALSE(failing->isOpen());
    EXPECT_TRUE(other->isOpen());
    EXPECT_TRUE(set.isOpen());
}

TEST_F(DeviceOutputSetTest, OpenFailures)
{
    // An empty set refuses to open. The second refusal below must leave the files that are already
    // open as they are.
    EXPECT_FALSE(set.open());
    EXPECT_EQ(set.errorString(), "No outputs defined");

    add("a", recordingOutput_t::Plain);
    openAll();
    EXPECT_FALSE(set.open());
    EXPECT_EQ(set.errorString(), "Outputs already open");
    EXPECT_TRUE(set.isOpen());
}

TEST_F(DeviceOutputSetTest, AFailingOutputClosesTheOthersAndNamesOnlyItself)
{
    auto *pvt = new pvtOutput_t;
    auto *diag = new diagOutput_t;
    set.addOutput(OutputTypePvt, pvt);
    set.addOutput(OutputTypeDiagnostic, diag);
    set.setInputFile(dir.filePath("run.cyrrel"));
    // Has to follow the set's setInputFile, which names every output anew and would overwrite this
    // path.
    pvt->setOutputFile(dir.filePath("missing/run.csv"));

    EXPECT_FALSE(set.open());
    EXPECT_FALSE(set.isOpen());
    EXPECT_EQ(set.errorString(), pvt->errorString());
    EXPECT_TRUE(set.errorString().startsWith("Failed to open " + dir.filePath("missing/run.csv")));
    EXPECT_FALSE(diag->isOpen());
    // The output opened first leaves no header-only file behind.
    EXPECT_FALSE(QFile::exists(dir.filePath("run_diag.csv")));

    // Every output that fails has a line of its own, never run together.
    set.setInputFile(dir.filePath("missing/run.cyrrel"));
    EXPECT_FALSE(set.open());
    EXPECT_EQ(set.errorString(), diag->errorString() + '\n' + pvt->errorString());
}

TEST_F(DeviceOutputSetTest, ANameTooLongForTheFileSystemLeavesNoNewFiles)
{
    auto *pvt = new pvtOutput_t;
    auto *diag = new diagOutput_t;
    auto *stats = new statsOutput_t;
    set.addOutput(OutputTypePvt, pvt);
    set.addOutput(OutputTypeDiagnostic, diag);
    set.addOutput(OutputTypeStats, stats);
    set.setInputFile(dir.filePath("run.cyrrel"));
    // A file of the user's from before stays where it is.
    {
        // Opening the set must remember which files it created: after the failure a new file is
        // removed again, but this one was there before and has to stay.
        QFile earlier(dir.filePath("run_diag.csv"));
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    }
    // 300 letters exceed the 255-byte limit on a file name that is usual on Linux, so this open
    // fails although the folder exists.
    pvt->setOutputFile(dir.filePath(QString(300, QLatin1Char('p')) + ".csv"));

    EXPECT_FALSE(set.open());
    EXPECT_TRUE(set.errorString().contains("File name too long")) << set.errorString().toStdString();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"run_diag.csv"});
}

// A cancelled run: no pending epoch is handed over, the CSV lines written so
// far stay and no statistics report is left.
TEST_F(DeviceOutputSetTest, AnUnfinishedRunKeepsItsLinesAndLeavesNoReport)
{
    auto *pvt = new pvtOutput_t;
    auto *stats = new statsOutput_t;
    set.addOutput(OutputTypePvt, pvt);
    set.addOutput(OutputTypeStats, stats);
    set.setInputFile(dir.filePath("run.cyrrel"));
    ASSERT_TRUE(set.open()) << qPrintable(set.errorString());
    set.receiveData(100.0, dataValues_t{{ValueLat, -36.8}, {ValueLon, 174.7}});
    // Hands epoch 100 to both outputs and becomes the pending epoch itself, the one that
    // closeUnfinished must drop.
    set.receiveData(101.0, dataValues_t{{ValueLat, -36.8}, {ValueLon, 174.7}});

    set.closeUnfinished();
    EXPECT_FALSE(set.isOpen());
    QFile csv(dir.filePath("run.csv"));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    EXPECT_EQ(csv.readAll().count("\r\n"), 2); // the header and the first epoch
    EXPECT_FALSE(QFile::exists(dir.filePath("run.stat")));
}

TEST_F(DeviceOutputSetTest, OutputsByTypeInNameOrder)
{
    add("Statistics", 0);
    add("PVT", 0);
    add("Diagnostic", 0);
    add("Heading and Attitude Statistics", 0);
    add("Heading and Attitude", 0);
    // The base path loses everything from the first dot of the file name, so "run.2016.cyrrel"
    // gives "/data/run". Nothing is opened in this test, so the folder need not exist.
    set.setInputFile("/data/run.2016.cyrrel");
    EXPECT_EQ(set.typesEnabled(), (QStringList{"Diagnostic", "Heading and Attitude",
                                               "Heading and Attitude Statistics", "PVT", "Statistics"}));
    EXPECT_EQ(set.outputFiles().value("PVT"), "/data/run.PVT");

    // Picks outputs by their file path, not by type. Two of the three paths belong to an output;
    // the last equals none of them and has no effect.
    set.purgeOutputFiles({"/data/run.PVT", "/data/run.Statistics", "/data/run.pvt"});
    EXPECT_EQ(set.typesEnabled(),
              (QStringList{"Diagnostic", "Heading and Attitude", "Heading and Attitude Statistics"}));
    EXPECT_TRUE(log.contains("PVT deleted"));
    EXPECT_TRUE(log.contains("Statistics deleted"));

    set.setSettings(nullptr);
    // Skips the two "deleted" entries from the purge, as the log was not cleared in between.
    EXPECT_EQ(log.mid(2), (QStringList{"Diagnostic settings", "Heading and Attitude settings",
                                       "Heading and Attitude Statistics settings"}));
    set.clearOutputs();
    EXPECT_TRUE(set.typesEnabled().isEmpty());
    EXPECT_TRUE(set.outputFiles().isEmpty());
}

TEST_F(DeviceOutputSetTest, AddingUnderATakenNameReplacesAndDeletesTheOldOutput)
{
    auto *first = add("a", 0);
    EXPECT_EQ(first->parent(), &set);
    add("a", 0);
    // The old output is deleted within the call itself, since no event loop runs here that could
    // do it later.
    EXPECT_EQ(log, QStringList{"a deleted"});
    EXPECT_EQ(set.typesEnabled(), QStringList{"a"});

    // The same output again, under its own or another name, is held once.
    auto *again = add("b", 0);
    // Must not treat the output as the old one to be replaced, which would delete the very object
    // being added.
    set.addOutput("b", again);
    // Moves the output from "b" to "c" instead of listing it twice, since two entries would mean
    // two deletions. Its own name stays "b", which is what the log shows when it goes.
    set.addOutput("c", again);
    EXPECT_EQ(set.typesEnabled(), (QStringList{"a", "c"}));
    set.clearOutputs();
    EXPECT_EQ(log.count("b deleted"), 1);
}

TEST(DeviceOutputSetFiles, MergedMapsMakeOnePvtLine)
{
    QTemporaryDir dir;
    deviceOutputSet_t set;
    set.addOutput(OutputTypePvt, new pvtOutput_t);
    set.setInputFile(dir.filePath("run.cyrrel"));
    ASSERT_TRUE(set.open());
    set.receiveData(1700000000, {{0, 1.0}, {1, 2.0}});
    set.receiveData(1700000000, {{1, 3.0}, {2, 4.0}});
    // The new time releases the merged epoch, which is written as one line with 1, 3 and 4 for
    // keys 0, 1 and 2.
    set.receiveData(1700000001, {{0, 5.0}});
    set.close(); // cancelled: the last epoch is not written

    QFile file(dir.filePath("run.csv"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    ASSERT_EQ(lines.size(), 3); // header, one line, empty rest
    EXPECT_TRUE(
        lines.at(1).startsWith("1700000000.000,11/14/2023 22:13:20.000,1.00000000,3.00000000,4.0000,"))
        << lines.at(1).constData();
}

// The value lines of a written CSV file (header and line ends dropped).
QList<QByteArray> csvLines(const QString &path)
{
    QFile file(path);
    // The marker takes the place of the value lines, so a missing file shows up as a failed
    // comparison that prints it.
    if (!file.open(QIODevice::ReadOnly))
        return {"<unreadable>"};
    // "H\r\nA\r\n" splits into "H\r", "A\r" and an empty rest; dropping both ends and the CR
    // leaves "A".
    QList<QByteArray> lines = file.readAll().split('\n');
    lines.removeFirst(); // header
    lines.removeLast();  // after the last line end
    for (QByteArray &line : lines)
        line.chop(1); // CR
    return lines;
}

TEST(DeviceOutputSetFiles, InterleavedKindsMergeIntoOneLinePerEpochAndFile)
{
    QTemporaryDir dir;
    deviceOutputSet_t set;
    set.addOutput(OutputTypePvt, new pvtOutput_t);
    set.addOutput(OutputTypeAttitude, new attitudeOutput_t);
    set.addOutput(OutputTypeSatellite, new satOutput_t);
    auto *lband = new lbandOutput_t;
    lband->setNumLbandChannels(2);
    set.addOutput(OutputTypeLBand, lband);
    set.setInputFile(dir.filePath("run.cyrrel"));
    ASSERT_TRUE(set.open()) << qPrintable(set.errorString());

    // One receiver epoch at 100 s reported piece by piece (GGA, GSV, L-band
    // status, HDT, another GSV), then the start of the next.
    set.receiveData(100, {{ValueLat, 1.5}, {ValueLon, 2.5}});
    set.receiveSatData(100, {{3, {{ValueSatAzimuth, 10}}}});
    set.receiveLbandData(100, {{1, {{ValueLbandSnr, 40}}}});
    // Belongs to two files: the heading goes to the attitude file, while the latitude replaces 1.5
    // in the pending epoch. The longitude 2.5 from the first map stays.
    set.receiveData(100, {{ValueHeading, 90}, {ValueLat, 1.75}});
    set.receiveSatData(100, {{3, {{ValueSatElevation, 20}}}, {1, {{ValueSatAzimuth, 30}}}});
    set.receiveLbandData(100, {{0, {{ValueLbandSnr, 41}}}});
    set.receiveData(101, {{ValueLat, 1.8}});
    set.receiveSatData(101, {{1, {{ValueSatAzimuth, 31}}}});
    // Needed before closing, which would drop what is pending: the plain and satellite epochs of
    // time 101 and the L-band epoch of time 100, which no later L-band map has released.
    set.flush();
    set.close();

    const QByteArray time100 = "100.000,01/01/1970 00:01:40.000,";
    const QByteArray time101 = "101.000,01/01/1970 00:01:41.000,";
    const QList<QByteArray> pvt = csvLines(dir.filePath("run.csv"));
    ASSERT_EQ(pvt.size(), 2);
    EXPECT_TRUE(pvt[0].startsWith(time100 + "1.75000000,2.50000000,,")) << pvt[0].constData();
    EXPECT_TRUE(pvt[1].startsWith(time101 + "1.80000000,,")) << pvt[1].constData();

    const QList<QByteArray> attitude = csvLines(dir.filePath("run_attitude.csv"));
    // Epoch 101 has no heading, and an epoch without a value for this output's columns gets no
    // line.
    ASSERT_EQ(attitude.size(), 1);
    EXPECT_TRUE(attitude[0].startsWith(time100 + "90.")) << attitude[0].constData();

    const QList<QByteArray> satellites = csvLines(dir.filePath("run_sat.csv"));
    ASSERT_EQ(satellites.size(), 2);
    // PRN01 azimuth, then five empty cells, PRN02's six, PRN03 azimuth and
    // elevation.
    EXPECT_TRUE(satellites[0].startsWith(time100 + "30.00,,,,,," + ",,,,,," + "10.00,20.00,"))
        << satellites[0].constData();
    // Satellite 3 was not reported at 101, so its cells must be empty rather than repeat the 10
    // and 20 of the epoch before.
    EXPECT_TRUE(satellites[1].startsWith(time101 + "31.00,,,,,,,,,,,,,,,,,,")) << satellites[1].constData();

    const QList<QByteArray> channels = csvLines(dir.filePath("run_lband.csv"));
    ASSERT_EQ(channels.size(), 1);
    // Two channels make two blocks of six cells, placed by channel number and not by arrival:
    // channel 0 came second but stands first with 41.
    EXPECT_EQ(channels[0], time100 + "41.0,,,,,," + "40.0,,,,,,");
}

} // namespace
} // namespace corvel
