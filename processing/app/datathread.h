#pragma once

#include "processing/app/valuebatch.h"

#include <QString>
#include <QThread>

#include <memory>

namespace corvel
{
class device_t;
class deviceOutputSet_t;
} // namespace corvel

// The reading loop of a processing run: reads the input file in pieces of
// the decoder's buffer size, hands them to the decoder and keeps what it
// could not consume yet in front of the next piece. The decoder becomes the
// thread object's child and is destroyed with it.
//
// The decoder emits its values from this thread; they reach their receivers
// as queued signals. So that a large file cannot flood the receiving event
// queue, the loop stays at most maxPendingPieces() pieces ahead of the thread
// this object lives in, which must therefore process its events while the
// loop runs (cancel() releases a waiting loop).
class trevanDataThread_t : public QThread
{
    Q_OBJECT

public:
    // How many pieces the loop may run ahead of their delivery by default.
    static const int defaultMaxPendingPieces = 16;

    trevanDataThread_t(corvel::device_t *device, const QString &inputPath, QObject *parent = nullptr);
    // Cancels and waits for a loop still running.
    ~trevanDataThread_t() override;

    bool isCancelled() const;
    // The decoder; read it only while the thread is not running.
    corvel::device_t *device() const;

    // 0 removes the bound. Set it before the thread starts.
    int maxPendingPieces() const;
    void setMaxPendingPieces(int pieces);

    // The output set that receives the decoder's value maps: the maps of a
    // piece reach it in one event after the piece (valueBatch_t), in
    // emission order. Set it before the thread starts; without it the maps
    // go only wherever the decoder's signals are connected.
    void setOutputSet(corvel::deviceOutputSet_t *outputs, valueBatch_t::deliveredHandler_t delivered = {});

public slots:
    void cancel();

signals:
    void percentDone(double percent);
    void errorOccurred(const QString &text);

protected:
    void run() override;

private:
    struct private_t;
    std::unique_ptr<private_t> d;
};
