#pragma once

#include <QSemaphore>

#include <atomic>
#include <memory>

class QObject;

// Keeps a worker at most a given number of pieces of work ahead of the
// thread that receives its queued signals. After each piece the worker posts
// a marker to the receiving thread behind the piece's signals; the marker
// frees the piece's place once the receiver has taken everything before it.
// Without such a bound a fast worker fills the receiver's event queue with
// one event per decoded message, for the whole input file.
class deliveryWindow_t
{
public:
    // A limit of 0 leaves the worker unbounded.
    explicit deliveryWindow_t(int maxPendingPieces);

    int maxPendingPieces() const;
    // Pieces handed over whose signals have not all been received yet.
    int pendingPieces() const;

    // Waits for a place for the next piece; false when the flag is set
    // before one is free. The receiving thread must process its events.
    bool waitForPlace(const std::atomic<bool> &cancelled);
    // Posts the marker of the piece just done to the thread of `receiver`.
    void pieceDone(QObject *receiver);

private:
    int m_maxPendingPieces;
    // Shared with the posted markers, which may run after the window is gone.
    std::shared_ptr<QSemaphore> m_places;
};
