#include "processing/app/datathread.h"

#include "processing/app/deliverywindow.h"
#include "processing/core/device.h"

#include <QByteArray>
#include <QFile>

#include <atomic>

struct trevanDataThread_t::private_t {
    corvel::device_t* device = nullptr;
    std::atomic<bool> cancelled{false};
    QString inputPath;
    int maxPendingPieces = defaultMaxPendingPieces;
};

trevanDataThread_t::trevanDataThread_t(corvel::device_t* device, const QString& inputPath,
                                       QObject* parent)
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
        window.pieceDone(this);

        if (buffer.size() == bufSize) {
            emit errorOccurred(QStringLiteral("Buffer overflow detected"));
            break;
        }
        if (fileSize > 0)
            emit percentDone(static_cast<double>(file.pos()) / static_cast<double>(fileSize) * 100.0);
    }
}
