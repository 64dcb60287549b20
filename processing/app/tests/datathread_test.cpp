#include "processing/app/datathread.h"

#include "processing/core/device.h"
#include "processing/core/deviceinfo.h"
#include "processing/core/deviceoutput.h"
#include "processing/core/deviceoutputset.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>

#include <atomic>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace
{

// A decoder with a chosen buffer size and consumption rule; it records the
// buffers it was given. The record is read after the thread has ended.
class scriptedDevice_t : public corvel::device_t
{
public:
    enum rule_t {
        ConsumeAll,
        ConsumeNothing,
        ConsumeLines // whole lines only, as a decoder of whole messages does
    };

    scriptedDevice_t(rule_t rule, int bufSize) : m_rule(rule), m_bufSize(bufSize) {}

    const corvel::deviceInfo_t *deviceInfo() const override { return &m_info; }
    int bufSize() const override { return m_bufSize; }

    int processData(QByteArray &data) override
    {
        buffers.push_back(data);
        ++pieces;
        int used = 0;
        switch (m_rule) {
        case ConsumeAll:
            used = data.size();
            break;
        case ConsumeNothing:
            break;
        case ConsumeLines:
            used = data.lastIndexOf('\n') + 1;
            break;
        }
        consumed += data.left(used);
        for (int i = 0; i < valuesPerPiece; ++i) {
            const int pending = ++emitted - delivered;
            if (pending > maxPending)
                maxPending = pending;
            emit dataGenerated(i, corvel::dataValues_t{{0, double(i)}});
        }
        return used;
    }

    std::vector<QByteArray> buffers;
    QByteArray consumed;
    std::atomic<int> pieces{0};
    // Delivery bookkeeping: the worker emits, the test thread receives.
    int valuesPerPiece = 0;
    std::atomic<int> emitted{0};
    std::atomic<int> delivered{0};
    int maxPending = 0;

private:
    rule_t m_rule;
    int m_bufSize;
    corvel::deviceInfo_t m_info;
};

// A decoder that emits plain, satellite and L-band maps in turn, each with
// its own time: the sequence number of the map.
class sequenceDevice_t : public corvel::device_t
{
public:
    const corvel::deviceInfo_t *deviceInfo() const override { return &m_info; }
    int bufSize() const override { return 16; }

    int processData(QByteArray &data) override
    {
        ++pieces;
        for (int i = 0; i < mapsPerPiece; ++i) {
            const int number = emitted;
            const double time = number + 1;
            switch (number % 3) {
            case 0:
                emit dataGenerated(time, corvel::dataValues_t{{0, time}});
                break;
            case 1:
                emit satDataGenerated(time, corvel::satDataValues_t{{5, corvel::dataValues_t{{51, time}}}});
                break;
            default:
                emit lbandDataGenerated(time, corvel::satDataValues_t{{0, corvel::dataValues_t{{37, time}}}});
                break;
            }
            ++emitted;
        }
        return data.size();
    }

    int mapsPerPiece = 7;
    std::atomic<int> pieces{0};
    std::atomic<int> emitted{0};

private:
    corvel::deviceInfo_t m_info;
};

// An output that notes every epoch it is handed: kind (0 plain, 1
// satellite, 2 L-band) and time.
class recordingOutput_t : public corvel::deviceOutput_t
{
public:
    bool receivesData() const override { return true; }
    bool receivesSatData() const override { return true; }
    bool receivesLbandData() const override { return true; }
    void receiveData(double time, const corvel::dataValues_t &) override { epochs.emplace_back(0, time); }
    void receiveSatData(double time, const corvel::satDataValues_t &) override
    {
        epochs.emplace_back(1, time);
    }
    void receiveLbandData(double time, const corvel::satDataValues_t &) override
    {
        epochs.emplace_back(2, time);
    }

    std::vector<std::pair<int, double>> epochs;

protected:
    QString makeOutputPath(const QString &basePath) override { return basePath + ".rec"; }
};

// Every map the decoder emitted, in emission order, once each: the set
// hands each epoch over when the next one of its kind arrives, or at flush.
void expectEachMapOnceInOrder(const recordingOutput_t &output, int emitted)
{
    std::vector<std::pair<int, double>> expected;
    for (int number = 0; number < emitted; ++number)
        expected.emplace_back(number % 3, number + 1);
    std::vector<std::pair<int, double>> received = output.epochs;
    // Handed over one map late per kind: order within each kind is what counts.
    for (int kind = 0; kind < 3; ++kind) {
        std::vector<double> want, got;
        for (const auto &epoch : expected)
            if (epoch.first == kind)
                want.push_back(epoch.second);
        for (const auto &epoch : received)
            if (epoch.first == kind)
                got.push_back(epoch.second);
        EXPECT_EQ(got, want) << "kind " << kind;
    }
    EXPECT_EQ(received.size(), expected.size());
}

// The signals of a run as the test thread receives them.
struct runLog_t : public QObject {
    std::vector<double> percents;
    std::vector<QString> errors;
};

QString writeFile(const QTemporaryDir &dir, const QByteArray &content)
{
    const QString path = dir.filePath("input.cyrrel");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        return QString();
    return path;
}

// Starts the thread and processes this thread's events until it has ended.
void runToEnd(trevanDataThread_t &thread, runLog_t &log)
{
    QObject::connect(&thread, &trevanDataThread_t::percentDone, &log,
                     [&log](double percent) { log.percents.push_back(percent); });
    QObject::connect(&thread, &trevanDataThread_t::errorOccurred, &log,
                     [&log](const QString &text) { log.errors.push_back(text); });
    QEventLoop loop;
    QObject::connect(&thread, &QThread::finished, &loop, &QEventLoop::quit);
    thread.start();
    loop.exec();
    thread.wait();
}

TEST(dataThread, emptyFileEndsAtOnce)
{
    QTemporaryDir dir;
    auto *device = new scriptedDevice_t(scriptedDevice_t::ConsumeAll, 16);
    trevanDataThread_t thread(device, writeFile(dir, QByteArray()));
    runLog_t log;
    runToEnd(thread, log);
    EXPECT_TRUE(device->buffers.empty());
    EXPECT_TRUE(log.percents.empty());
    EXPECT_TRUE(log.errors.empty());
}

TEST(dataThread, readsInPiecesOfTheBufferSize)
{
    QTemporaryDir dir;
    const QByteArray content = QByteArray(40, 'x');
    auto *device = new scriptedDevice_t(scriptedDevice_t::ConsumeAll, 16);
    trevanDataThread_t thread(device, writeFile(dir, content));
    runLog_t log;
    runToEnd(thread, log);
    ASSERT_EQ(device->buffers.size(), 3u);
    EXPECT_EQ(device->buffers[0].size(), 16);
    EXPECT_EQ(device->buffers[1].size(), 16);
    EXPECT_EQ(device->buffers[2].size(), 8);
    EXPECT_EQ(log.percents, (std::vector<double>{40.0, 80.0, 100.0}));
    EXPECT_TRUE(log.errors.empty());
}

TEST(dataThread, fullBufferThatCannotBeConsumedEndsTheRun)
{
    QTemporaryDir dir;
    auto *device = new scriptedDevice_t(scriptedDevice_t::ConsumeNothing, 16);
    trevanDataThread_t thread(device, writeFile(dir, QByteArray(100, 'x')));
    runLog_t log;
    runToEnd(thread, log);
    ASSERT_EQ(device->buffers.size(), 1u);
    EXPECT_EQ(device->buffers[0].size(), 16);
    EXPECT_EQ(log.errors, (std::vector<QString>{"Buffer overflow detected"}));
    EXPECT_TRUE(log.percents.empty());
}

// Whatever the buffer size, every whole line reaches the decoder once and in
// order; the unfinished line at the end is dropped without an error.
TEST(dataThread, keepsWhatTheDecoderLeftInFrontOfTheNextPiece)
{
    QByteArray lines;
    for (int i = 0; i < 300; ++i)
        lines += QByteArray(i % 7, char('a' + i % 26)) + '\n';
    const QByteArray content = lines + "tail";

    for (int bufSize : {8, 13, 64, 10240}) {
        SCOPED_TRACE(bufSize);
        QTemporaryDir dir;
        auto *device = new scriptedDevice_t(scriptedDevice_t::ConsumeLines, bufSize);
        trevanDataThread_t thread(device, writeFile(dir, content));
        runLog_t log;
        runToEnd(thread, log);
        EXPECT_EQ(device->consumed, lines);
        EXPECT_TRUE(log.errors.empty());
        ASSERT_FALSE(log.percents.empty());
        EXPECT_EQ(log.percents.back(), 100.0);
        for (const QByteArray &buffer : device->buffers)
            EXPECT_LE(buffer.size(), bufSize);
    }
}

TEST(dataThread, reportsAFileThatCannotBeOpened)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("missing.cyrrel");
    auto *device = new scriptedDevice_t(scriptedDevice_t::ConsumeAll, 16);
    trevanDataThread_t thread(device, path);
    runLog_t log;
    runToEnd(thread, log);
    EXPECT_EQ(log.errors, (std::vector<QString>{"Failed to open " + path + ": No such file or directory"}));
    EXPECT_TRUE(device->buffers.empty());
}

TEST(dataThread, reportsAReadError)
{
    // The first page of a process's memory is never mapped: reading it fails.
    QFile probe("/proc/self/mem");
    if (!probe.open(QIODevice::ReadOnly))
        GTEST_SKIP() << "/proc/self/mem cannot be opened here";
    auto *device = new scriptedDevice_t(scriptedDevice_t::ConsumeAll, 16);
    trevanDataThread_t thread(device, "/proc/self/mem");
    runLog_t log;
    runToEnd(thread, log);
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_TRUE(log.errors[0].startsWith("Read error: ")) << qPrintable(log.errors[0]);
    EXPECT_TRUE(device->buffers.empty());
}

TEST(dataThread, cancelledBeforeStartOpensNothing)
{
    QTemporaryDir dir;
    auto *device = new scriptedDevice_t(scriptedDevice_t::ConsumeAll, 16);
    trevanDataThread_t thread(device, dir.filePath("missing.cyrrel"));
    thread.cancel();
    EXPECT_TRUE(thread.isCancelled());
    runLog_t log;
    runToEnd(thread, log);
    EXPECT_TRUE(log.errors.empty());
    EXPECT_TRUE(device->buffers.empty());
}

TEST(dataThread, ownsItsDecoder)
{
    QPointer<scriptedDevice_t> device = new scriptedDevice_t(scriptedDevice_t::ConsumeAll, 16);
    {
        trevanDataThread_t thread(device, QString());
        EXPECT_EQ(device->parent(), &thread);
    }
    EXPECT_TRUE(device.isNull());
}

// The decoder emits many values per piece; the loop must not run further
// ahead of their delivery than its bound allows.
TEST(dataThread, staysWithinItsBoundOfPendingDeliveries)
{
    const int valuesPerPiece = 50;
    for (int bound : {1, 3, 0}) {
        SCOPED_TRACE(bound);
        QTemporaryDir dir;
        auto *device = new scriptedDevice_t(scriptedDevice_t::ConsumeAll, 16);
        device->valuesPerPiece = valuesPerPiece;
        trevanDataThread_t thread(device, writeFile(dir, QByteArray(16 * 200, 'x')));
        thread.setMaxPendingPieces(bound);
        EXPECT_EQ(thread.maxPendingPieces(), bound);
        QObject receiver;
        QObject::connect(device, &corvel::device_t::dataGenerated, &receiver,
                         [device](double, const corvel::dataValues_t &) { ++device->delivered; });
        runLog_t log;
        runToEnd(thread, log);
        QCoreApplication::processEvents();
        EXPECT_EQ(device->pieces, 200);
        EXPECT_EQ(device->delivered, 200 * valuesPerPiece);
        if (bound > 0) {
            EXPECT_LE(device->maxPending, bound * valuesPerPiece);
        }
    }
}

TEST(dataThread, cancelReleasesALoopWaitingForDeliveries)
{
    QTemporaryDir dir;
    auto *device = new scriptedDevice_t(scriptedDevice_t::ConsumeAll, 16);
    trevanDataThread_t thread(device, writeFile(dir, QByteArray(16 * 10, 'x')));
    thread.setMaxPendingPieces(1);
    thread.start();
    // This thread processes no events, so after one piece the loop waits.
    while (device->pieces < 1)
        QThread::yieldCurrentThread();
    thread.cancel();
    thread.wait();
    EXPECT_EQ(device->pieces, 1);
    QCoreApplication::processEvents();
}

// A run of the sequence decoder over `pieces` pieces whose maps go to an
// output set with one recording output.
struct batchedRun_t {
    QTemporaryDir dir;
    sequenceDevice_t *device = new sequenceDevice_t; // owned by the thread
    corvel::deviceOutputSet_t outputs;
    recordingOutput_t *output = new recordingOutput_t; // owned by the set
    trevanDataThread_t thread;

    explicit batchedRun_t(int pieces) : thread(device, writeFile(dir, QByteArray(16 * pieces, 'x')))
    {
        outputs.addOutput("Record", output);
    }
};

TEST(dataThread, deliversTheMapsOfEachPieceToTheOutputSetInOrder)
{
    for (int bound : {0, 1, trevanDataThread_t::defaultMaxPendingPieces}) {
        SCOPED_TRACE(bound);
        batchedRun_t run(50);
        run.thread.setMaxPendingPieces(bound);
        std::vector<int> batches;
        run.thread.setOutputSet(&run.outputs, [&batches](int maps) { batches.push_back(maps); });
        runLog_t log;
        runToEnd(run.thread, log);
        QCoreApplication::processEvents();
        run.outputs.flush();
        EXPECT_EQ(run.device->emitted, 50 * 7);
        expectEachMapOnceInOrder(*run.output, run.device->emitted);
        // One event per piece, not one per map.
        EXPECT_EQ(batches, std::vector<int>(50, 7));
    }
}

TEST(dataThread, deliversEveryMapEmittedBeforeACancelExactlyOnce)
{
    batchedRun_t run(200);
    run.thread.setMaxPendingPieces(2);
    run.thread.setOutputSet(&run.outputs);
    QEventLoop loop;
    QObject::connect(&run.thread, &QThread::finished, &loop, &QEventLoop::quit);
    run.thread.start();
    // This thread takes no events yet: the loop stops two pieces ahead.
    while (run.device->pieces < 2)
        QThread::yieldCurrentThread();
    run.thread.cancel();
    loop.exec();
    run.thread.wait();
    QCoreApplication::processEvents();
    run.outputs.flush();
    EXPECT_LT(run.device->pieces, 200);
    EXPECT_EQ(run.device->emitted, run.device->pieces * 7);
    expectEachMapOnceInOrder(*run.output, run.device->emitted);
}

TEST(dataThread, withoutAnOutputSetTheMapsGoOnlyToTheSignals)
{
    QTemporaryDir dir;
    auto *device = new sequenceDevice_t;
    trevanDataThread_t thread(device, writeFile(dir, QByteArray(16 * 3, 'x')));
    QObject receiver;
    int received = 0;
    QObject::connect(device, &corvel::device_t::dataGenerated, &receiver,
                     [&received](double, const corvel::dataValues_t &) { ++received; });
    runLog_t log;
    runToEnd(thread, log);
    QCoreApplication::processEvents();
    EXPECT_EQ(received, 7); // 21 maps, every third a plain one
}

} // namespace
