#include "processing/app/graphgenerationthread.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSemaphore>
#include <QVector>

#include <atomic>
#include <cmath>
#include <cstring>
#include <vector>

namespace corvel
{

namespace
{

// A batch leaves the reader when it holds this many lines or has waited this
// long, whichever comes first, so that painters see data steadily.
const int BatchLines = 1000;
const qint64 BatchMilliseconds = 50;
// Batches sent but not yet handed to the painters; a reader with this many
// outstanding waits, so the GUI thread's queue never holds a whole file.
const int MaxBatchesInFlight = 8;
const int SlotPollMilliseconds = 10;
// The file is read this many bytes at a time.
const std::size_t ReadChunkBytes = 256 * 1024;

struct line_t {
    double tstamp;
    csvData_t values;
};

} // namespace

struct graphGenerationThread_t::private_t {
    graphGenerationThread_t *q;
    std::atomic<bool> cancelled{false};
    std::atomic<bool> unthrottled{false};
    QString inputType;
    QString inputPath;
    csvParser_t parser;
    QSemaphore freeSlots{MaxBatchesInFlight};

    // Used by the reader only.
    QVector<line_t> batch;
    QElapsedTimer sinceFlush;
    double reportedPercent = -1;
    double readPercent = -1;

    explicit private_t(graphGenerationThread_t *owner) : q(owner) {}

    // Waits for room in the GUI thread's share of batches; false when the
    // batch goes without one (cancelled, or nobody may be waited for).
    bool takeSlot()
    {
        while (!cancelled && !unthrottled) {
            if (freeSlots.tryAcquire(1, SlotPollMilliseconds))
                return true;
        }
        return false;
    }

    void flushLines()
    {
        sinceFlush.restart();
        if (batch.isEmpty())
            return;
        const bool holdsSlot = takeSlot();
        QVector<line_t> lines;
        lines.swap(batch);
        QMetaObject::invokeMethod(
            q, [this, lines = std::move(lines), holdsSlot]() { deliver(lines, holdsSlot); },
            Qt::QueuedConnection);
    }

    // In the GUI thread: one signal per line, as the parser gave them.
    void deliver(const QVector<line_t> &lines, bool holdsSlot)
    {
        for (const line_t &line : lines)
            emit q->columnData(inputType, line.tstamp, line.values);
        if (holdsSlot)
            freeSlots.release();
    }

    void lineRead(double percent)
    {
        readPercent = percent;
        if (batch.size() >= BatchLines || sinceFlush.elapsed() >= BatchMilliseconds)
            flushLines();
        if (reportedPercent < 0 || std::floor(percent) > std::floor(reportedPercent))
            reportPercent();
    }

    void reportPercent()
    {
        flushLines();
        reportedPercent = readPercent;
        emit q->percentDone(readPercent);
    }

    void finishReading()
    {
        flushLines();
        if (readPercent >= 0 && readPercent != reportedPercent)
            reportPercent();
    }
};

graphGenerationThread_t::graphGenerationThread_t(QObject *parent)
    : QThread(parent), d(std::make_unique<private_t>(this))
{
    // The parser is called by the reader, so these run in the worker.
    connect(
        &d->parser, &csvParser_t::columnData, this,
        [this](const QString &, double tstamp, const csvData_t &values) {
            d->batch.append(line_t{tstamp, values});
        },
        Qt::DirectConnection);
    connect(
        &d->parser, &csvParser_t::columnsMapped, this,
        [this](const QString &type, const csvColumnMap_t &map) {
            d->flushLines();
            QMetaObject::invokeMethod(
                this, [this, type, map]() { emit columnsMapped(type, map); }, Qt::QueuedConnection);
        },
        Qt::DirectConnection);
}

graphGenerationThread_t::~graphGenerationThread_t()
{
    cancel();
    stopWaitingForDelivery();
    wait();
}

void graphGenerationThread_t::setInputType(const QString &type)
{
    if (isRunning())
        return;
    d->inputType = type;
    d->parser.setInputType(type);
}

void graphGenerationThread_t::setInputPath(const QString &path)
{
    if (isRunning())
        return;
    d->inputPath = path;
}

const QString &graphGenerationThread_t::inputType() const
{
    return d->inputType;
}

const QString &graphGenerationThread_t::inputPath() const
{
    return d->inputPath;
}

csvParser_t &graphGenerationThread_t::parser()
{
    return d->parser;
}

void graphGenerationThread_t::stopWaitingForDelivery()
{
    d->unthrottled = true;
}

void graphGenerationThread_t::cancel()
{
    d->cancelled = true;
}

void graphGenerationThread_t::run()
{
    QFile file(d->inputPath);
    if (!file.open(QIODevice::ReadOnly)) {
        emit message(QStringLiteral("Failed to open %1: %2").arg(d->inputPath, file.errorString()));
        return;
    }
    d->sinceFlush.start();
    if (!d->parser.mapColumns(file.readLine())) {
        emit message(QStringLiteral("Failed to get column headers from %1").arg(d->inputPath));
        return;
    }

    // The file is read in large pieces and cut into lines in place (each
    // line as readLine would give it, its line end included): a read and a
    // new byte array per line cost more than parsing the line.
    const double size = double(file.size());
    qint64 consumed = file.pos();
    std::vector<char> buffer(ReadChunkBytes);
    std::size_t begin = 0;
    std::size_t end = 0;
    bool atEnd = false;
    for (;;) {
        if (d->cancelled) {
            d->finishReading();
            emit message(QStringLiteral("Graph generation for %1 cancelled").arg(d->inputType));
            return;
        }
        const char *newline =
            static_cast<const char *>(std::memchr(buffer.data() + begin, '\n', end - begin));
        if (newline == nullptr && !atEnd) {
            // Keep the unfinished line, make room behind it (a line longer
            // than the buffer grows it) and read on.
            std::memmove(buffer.data(), buffer.data() + begin, end - begin);
            end -= begin;
            begin = 0;
            if (end == buffer.size())
                buffer.resize(2 * buffer.size());
            const qint64 got = file.read(buffer.data() + end, qint64(buffer.size() - end));
            if (got > 0)
                end += std::size_t(got);
            else
                atEnd = true;
            continue;
        }
        const std::size_t lineEnd = newline ? std::size_t(newline - buffer.data()) + 1 : end;
        if (lineEnd == begin)
            break;
        d->parser.parseLine(QByteArray::fromRawData(buffer.data() + begin, qsizetype(lineEnd - begin)));
        consumed += qint64(lineEnd - begin);
        begin = lineEnd;
        d->lineRead(size > 0 ? double(consumed) / size * 100.0 : 100.0);
    }
    d->finishReading();
}

} // namespace corvel
