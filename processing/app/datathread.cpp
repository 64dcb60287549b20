#include "processing/app/datathread.h"

#include "processing/app/deliverywindow.h"
#include "processing/core/device.h"

#include <QByteArray>
#include <QFile>

#include <atomic>

struct trevanDataThread_t::private_t {
    corvel::device_t *device = nullptr;
    std::atomic<bool> cancelled{false};
    QString inputPath;
    int maxPendingPieces = defaultMaxPendingPieces;
    corvel::deviceOutputSet_t *outputs = nullptr;
    valueBatch_t::deliveredHandler_t delivered;
};

trevanDataThread_t::trevanDataThread_t(corvel::device_t *device, const QString &inputPath, QObject *parent)
    : QThread(parent), d(new private_t)
{
    d->device = device;
    d->inputPath = inputPath;
    if (device)
        device->setParent(this);
}

trevanDataThread_t::~trevanDataThread_t()
{
    // Destroying a running thread would end the program.
    cancel();
    wait();
}

corvel::device_t *trevanDataThread_t::device() const
{
    return d->device;
}

bool trevanDataThread_t::isCancelled() const
{
    return d->cancelled;
}

int trevanDataThread_t::maxPendingPieces() const
{
    return d->maxPendingPieces;
}

void trevanDataThread_t::setMaxPendingPieces(int pieces)
{
    d->maxPendingPieces = pieces > 0 ? pieces : 0;
}

void trevanDataThread_t::setOutputSet(corvel::deviceOutputSet_t *outputs,
                                      valueBatch_t::deliveredHandler_t delivered)
{
    d->outputs = outputs;
    d->delivered = std::move(delivered);
}

void trevanDataThread_t::cancel()
{
    d->cancelled = true;
}

void trevanDataThread_t::run()
{
    if (d->cancelled || !d->device)
        return;

    QFile file(d->inputPath);
    if (!file.open(QIODevice::ReadOnly)) {
        emit errorOccurred(QStringLiteral("Failed to open %1: %2").arg(d->inputPath, file.errorString()));
        return;
    }
    const qint64 fileSize = file.size();
    const int bufSize = d->device->bufSize();
    deliveryWindow_t window(d->maxPendingPieces);
    // Made here, in the worker: it collects what the decoder emits in this
    // thread, and on every way out posts what it still holds.
    std::unique_ptr<valueBatch_t> batch;
    if (d->outputs)
        batch.reset(new valueBatch_t(d->device, d->outputs, d->delivered));
    QByteArray buffer;

    while (window.waitForPlace(d->cancelled)) {
        const int kept = buffer.size();
        buffer.resize(bufSize);
        const qint64 bytesRead = file.read(buffer.data() + kept, bufSize - kept);
        if (bytesRead == 0)
            break; // end of file; a partial message left over is dropped
        if (bytesRead < 0) {
            emit errorOccurred(QStringLiteral("Read error: ") + file.errorString());
            return;
        }
        buffer.resize(kept + static_cast<int>(bytesRead));

        const int consumed = d->device->processData(buffer);
        buffer.remove(0, qBound(0, consumed, static_cast<int>(buffer.size())));
        // The piece's maps go before its marker, which frees its place in
        // the window once they have all been received.
        if (batch)
            batch->post();
        window.pieceDone(this);

        if (buffer.size() == bufSize) {
            emit errorOccurred(QStringLiteral("Buffer overflow detected"));
            break;
        }
        if (fileSize > 0)
            emit percentDone(static_cast<double>(file.pos()) / static_cast<double>(fileSize) * 100.0);
    }
}
