#include "processing/app/graphgenerationthread.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSemaphore>
#include <QVector>

#include <atomic>
#include <cmath>

namespace corvel {

namespace {

// A batch leaves the reader when it holds this many lines or has waited this
// long, whichever comes first, so that painters see data steadily.
const int BatchLines = 1000;
const qint64 BatchMilliseconds = 50;
// Batches sent but not yet handed to the painters; a reader with this many
// outstanding waits, so the GUI thread's queue never holds a whole file.
const int MaxBatchesInFlight = 8;
const int SlotPollMilliseconds = 10;

struct line_t {
    double tstamp;
    csvData_t values;
};

} // namespace

struct graphGenerationThread_t::private_t {
    graphGenerationThread_t* q;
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

    explicit private_t(graphGenerationThread_t* owner) : q(owner) {}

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
    void deliver(const QVector<line_t>& lines, bool holdsSlot)
    {
        for (const line_t& line : lines)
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

graphGenerationThread_t::graphGenerationThread_t(QObject* parent)
    : QThread(parent)
    , d(std::make_unique<private_t>(this))
{
    // The parser is called by the reader, so these run in the worker.
    connect(&d->parser, &csvParser_t::columnData, this,
            [this](const QString&, double tstamp, const csvData_t& values) {
                d->batch.append(line_t{tstamp, values});
            },
            Qt::DirectConnection);
    connect(&d->parser, &csvParser_t::columnsMapped, this,
            [this](const QString& type, const csvColumnMap_t& map) {
                d->flushLines();
                QMetaObject::invokeMethod(
                    this, [this, type, map]() { emit columnsMapped(type, map); },
                    Qt::QueuedConnection);
            },
            Qt::DirectConnection);
}

graphGenerationThread_t::~graphGenerationThread_t()
{
    cancel();
    stopWaitingForDelivery();
    wait();
}

void graphGenerationThread_t::setInputType(const QString& type)
{
    if (isRunning())
        return;
    d->inputType = type;
    d->parser.setInputType(type);
}

void graphGenerationThread_t::setInputPath(const QString& path)
{
    if (isRunning())
        return;
    d->inputPath = path;
}

const QString& graphGenerationThread_t::inputType() const
{
    return d->inputType;
}

const QString& graphGenerationThread_t::inputPath() const
{
    return d->inputPath;
}

csvParser_t& graphGenerationThread_t::parser()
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

    const double size = double(file.size());
    for (;;) {
        if (d->cancelled) {
            d->finishReading();
            emit message(QStringLiteral("Graph generation for %1 cancelled").arg(d->inputType));
            return;
        }
        const QByteArray line = file.readLine();
        if (line.isEmpty())
            break;
        d->parser.parseLine(line);
        d->lineRead(size > 0 ? double(file.pos()) / size * 100.0 : 100.0);
    }
    d->finishReading();
}

} // namespace corvel
