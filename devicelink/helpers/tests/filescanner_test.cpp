/*
 * Tests the folder scanner on temporary folders, and a few texts and default values of other
 * device link types. A scanner subclass notes the entries it sees and keeps ".dat" files as
 * counted records, so the tests can check order, ownership and deletion. Two semaphores let a test
 * hold the worker at a known point and act while the scan is running. Signals and records reach
 * the test thread through its event loop, so tests that expect them run one first.
 */
#include "devicelink/helpers/filescanner.h"
#include "devicelink/messages/msgenums.h"
#include "devicelink/settings/inputdeviceoffset.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <atomic>
#include <gtest/gtest.h>

using namespace quelt_common_qt;

namespace
{

// Records alive now. Atomic because they are created in the worker and deleted in the test thread;
// the tests that read it reset it first, since they share it.
std::atomic<int> liveRecords{0};

struct namedFile_t : scanFile_t {
    explicit namedFile_t(const QString &n) : name(n) { ++liveRecords; }
    ~namedFile_t() override { --liveRecords; }
    QString name;
};

// Keeps every ".dat" file; can refuse the first entry, or hold the worker
// on its first entry until the test lets it go on.
class datScanner_t : public fileScanner_t
{
public:
    bool refuseFirst = false;
    bool holdFirst = false;
    // The worker releases entered once it is inside examineFile, then waits for proceed, which the
    // test releases.
    QSemaphore entered;
    QSemaphore proceed;

    QStringList examined() const
    {
        // The copy is made under the lock because the worker may be appending.
        QMutexLocker lock(&m_mutex);
        return m_examined;
    }

protected:
    bool examineFile(const QFileInfo &info) override
    {
        bool first = false;
        {
            // The lock ends with this block, before the worker may wait on proceed; held longer,
            // it would block examined() in the test thread.
            QMutexLocker lock(&m_mutex);
            // The list is not cleared between scans, so this is the first entry in the scanner's
            // lifetime, not of each scan.
            first = m_examined.isEmpty();
            m_examined.append(info.filePath());
        }
        if (first && holdFirst) {
            entered.release();
            proceed.acquire();
        }
        // Refusal comes before the suffix test, so a refused entry leaves no record.
        if (first && refuseFirst)
            return false;
        if (info.suffix() == QLatin1String("dat"))
            postFile(new namedFile_t(info.fileName()));
        return true;
    }

private:
    mutable QMutex m_mutex;
    QStringList m_examined;
};

class FileScanner : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // Together the folders hold four ".dat" files; the text file is there to be examined but
        // not kept.
        makeFolder("a", {"1.dat", "2.dat", "3.txt"});
        makeFolder("b", {"4.dat", "5.dat"});
    }

    void makeFolder(const QString &name, const QStringList &files)
    {
        QDir(dir.path()).mkdir(name);
        for (const QString &file : files) {
            QFile f(folder(name) + QLatin1Char('/') + file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
    }

    QString folder(const QString &name) const { return dir.path() + QLatin1Char('/') + name; }

    static void waitForFinish(QSignalSpy &finished)
    {
        // wait() only notices new signals, so one that has already arrived must be checked for
        // first.
        if (finished.count() == 0) {
            ASSERT_TRUE(finished.wait(20000));
        }
    }

    // Starts a scan and returns once the worker waits on its first entry.
    static void startHeldScan(datScanner_t &scanner)
    {
        // Set before the start, because the worker reads it without a lock.
        scanner.holdFirst = true;
        scanner.startScan();
        // A failed ASSERT only returns from this helper, so callers wrap it in
        // ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_TRUE(scanner.entered.tryAcquire(1, 20000));
    }

    static int countUnder(const QStringList &paths, const QString &folder)
    {
        int n = 0;
        // The added slash keeps a folder such as "ab" from counting as part of "a".
        for (const QString &p : paths)
            n += p.startsWith(folder + QLatin1Char('/')) ? 1 : 0;
        return n;
    }

    QTemporaryDir dir;
};

} // namespace

TEST_F(FileScanner, NoPathsStartsAndFinishes)
{
    datScanner_t scanner;
    QSignalSpy started(&scanner, &fileScanner_t::scanStarted);
    QSignalSpy finished(&scanner, &fileScanner_t::scanFinished);
    QSignalSpy received(&scanner, &fileScanner_t::filesReceived);
    scanner.startScan();
    waitForFinish(finished);
    // Delivers what is still queued, so that an unexpected extra signal would be counted.
    QCoreApplication::processEvents();
    EXPECT_EQ(started.count(), 1);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(received.count(), 0);
    EXPECT_FALSE(scanner.isScanning());
    EXPECT_EQ(scanner.takeScanFile(), nullptr);
}

TEST_F(FileScanner, RefusedEntryLeavesOnlyItsFolder)
{
    datScanner_t scanner;
    scanner.refuseFirst = true;
    scanner.addPath(folder("a"));
    scanner.addPath(folder("b"));
    QSignalSpy finished(&scanner, &fileScanner_t::scanFinished);
    scanner.startScan();
    waitForFinish(finished);
    const QStringList examined = scanner.examined();
    EXPECT_EQ(countUnder(examined, folder("a")), 1);
    // A minimum, because QDirIterator can report "." and ".." besides the two files.
    EXPECT_GE(countUnder(examined, folder("b")), 2);
    EXPECT_TRUE(examined.contains(folder("b") + "/4.dat"));
    EXPECT_TRUE(examined.contains(folder("b") + "/5.dat"));
}

TEST_F(FileScanner, RecordsAreTakenInPostingOrder)
{
    liveRecords = 0;
    datScanner_t scanner;
    scanner.addPath(folder("a"));
    QSignalSpy finished(&scanner, &fileScanner_t::scanFinished);
    QSignalSpy received(&scanner, &fileScanner_t::filesReceived);
    scanner.startScan();
    waitForFinish(finished);
    ASSERT_TRUE(QTest::qWaitFor([&] { return received.count() == 2; }, 20000));

    // The order of a directory listing is not fixed, so the expected order is taken from what the
    // worker examined, not from the file names.
    QStringList postedOrder;
    for (const QString &path : scanner.examined())
        if (path.endsWith(".dat"))
            postedOrder.append(QFileInfo(path).fileName());
    ASSERT_EQ(postedOrder.size(), 2);
    for (const QString &expected : postedOrder) {
        // takeScanFile gives up ownership, so the unique_ptr deletes each record and the count
        // ends at 0.
        std::unique_ptr<scanFile_t> record(scanner.takeScanFile());
        auto *named = dynamic_cast<namedFile_t *>(record.get());
        ASSERT_NE(named, nullptr);
        EXPECT_EQ(named->name, expected);
    }
    EXPECT_EQ(scanner.takeScanFile(), nullptr);
    EXPECT_EQ(liveRecords.load(), 0);
}

TEST_F(FileScanner, SecondScanDeletesRecordsNotTaken)
{
    liveRecords = 0;
    datScanner_t scanner;
    scanner.setRecursive(true);
    scanner.addPath(dir.path());
    QSignalSpy finished(&scanner, &fileScanner_t::scanFinished);
    QSignalSpy received(&scanner, &fileScanner_t::filesReceived);
    scanner.startScan();
    waitForFinish(finished);
    ASSERT_TRUE(QTest::qWaitFor([&] { return received.count() == 4; }, 20000)); // recursive: both folders
    EXPECT_EQ(liveRecords.load(), 4);

    // Without paths the second scan adds no records, so a change in the count comes from the old
    // ones alone.
    scanner.clearPaths();
    scanner.startScan();
    // startScan discards the old records before it starts the worker, so the count is 0 at once,
    // with no events handled in between.
    EXPECT_EQ(liveRecords.load(), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished.count() == 2; }, 20000));
    EXPECT_EQ(scanner.takeScanFile(), nullptr);
}

TEST_F(FileScanner, CancelStopsBeforeTheNextEntry)
{
    datScanner_t scanner;
    scanner.addPath(folder("a"));
    scanner.addPath(folder("b"));
    QSignalSpy finished(&scanner, &fileScanner_t::scanFinished);
    ASSERT_NO_FATAL_FAILURE(startHeldScan(scanner));
    EXPECT_TRUE(scanner.isScanning());
    // The worker is still inside examineFile; when that returns, the flag ends both loops, so
    // neither the rest of "a" nor "b" is examined.
    scanner.cancelScan();
    scanner.proceed.release();
    waitForFinish(finished);
    EXPECT_EQ(scanner.examined().size(), 1);
    EXPECT_EQ(finished.count(), 1);
}

TEST_F(FileScanner, SettingsAreFrozenDuringAScan)
{
    datScanner_t scanner;
    scanner.addPath(folder("a"));
    QSignalSpy finished(&scanner, &fileScanner_t::scanFinished);
    ASSERT_NO_FATAL_FAILURE(startHeldScan(scanner));
    // The worker is held here, so isScanning() is true and each of these calls must leave the
    // settings as they are.
    scanner.addPath(folder("b"));
    scanner.clearPaths();
    scanner.setRecursive(true);
    scanner.startScan(); // ignored while running
    scanner.proceed.release();
    waitForFinish(finished);
    EXPECT_EQ(scanner.paths(), QStringList{folder("a")});
    EXPECT_FALSE(scanner.isRecursive());
    EXPECT_EQ(countUnder(scanner.examined(), folder("b")), 0);
    // A second finish would show that the startScan call made during the scan had run the worker
    // again.
    EXPECT_EQ(finished.count(), 1);
}

TEST_F(FileScanner, UndeliveredRecordsGoWithTheScanner)
{
    liveRecords = 0;
    auto *scanner = new datScanner_t;
    scanner->addPath(folder("a"));
    scanner->addPath(folder("b"));
    scanner->startScan();
    // No event loop runs here, so every posted record is still queued.
    while (scanner->isScanning())
        QThread::yieldCurrentThread();
    // Each of the four queued events still owns its record; deleting the scanner removes the
    // events, and their destructors delete the records.
    EXPECT_EQ(liveRecords.load(), 4);
    delete scanner;
    EXPECT_EQ(liveRecords.load(), 0);
}

TEST(DeviceLinkStrings, RegionAndGgaQuality)
{
    // The number is hex, padded with blanks to four places: 0x1f gives "  1f", while 0x12345 keeps
    // all five digits.
    const struct {
        unsigned region;
        const char *text;
    } regions[] = {
        {0x4000, "4000 (Land Only)"}, {0x8000, "8000 (All Regions)"}, {0x1f, "  1f (Unknown)"},
        {0, "   0 (Unknown)"},        {0x12345, "12345 (Unknown)"},
    };
    for (const auto &c : regions)
        EXPECT_EQ(regionString(c.region), QString::fromLatin1(c.text));

    // Only 1 and 2 have a text of their own here; zero, a larger and a negative value must all
    // give "Unknown".
    const struct {
        int quality;
        const char *text;
    } qualities[] = {{1, "2"}, {2, "5"}, {0, "Unknown"}, {4, "Unknown"}, {-1, "Unknown"}};
    for (const auto &c : qualities)
        EXPECT_EQ(toString(ggaQuality_t(c.quality)), QString::fromLatin1(c.text));
}

TEST(DeviceLinkStrings, InputDeviceOffsetDefaultsAndCopy)
{
    const inputDeviceOffset_t defaults;
    EXPECT_EQ(defaults.portId, 255u);
    EXPECT_EQ(defaults.offset, xyz_t(0, 0, 0));

    inputDeviceOffset_t changed;
    changed.portId = 3;
    changed.offset = xyz_t(1.5, -2.0, 0.25);
    // Copy construction and assignment must each carry both fields; assigning the defaults brings
    // back port 255 and a zero offset.
    inputDeviceOffset_t copy(changed);
    EXPECT_EQ(copy.portId, 3u);
    EXPECT_EQ(copy.offset, changed.offset);
    copy = defaults;
    EXPECT_EQ(copy.portId, 255u);
    EXPECT_EQ(copy.offset, xyz_t());
}
