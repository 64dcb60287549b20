#include "processing/app/deliverywindow.h"

#include <QMetaObject>
#include <QObject>

namespace
{
// How long one wait lasts before the cancel flag is looked at again.
const int cancelPollMs = 20;
} // namespace

deliveryWindow_t::deliveryWindow_t(int maxPendingPieces)
    : m_maxPendingPieces(maxPendingPieces > 0 ? maxPendingPieces : 0),
      m_places(std::make_shared<QSemaphore>(m_maxPendingPieces))
{
}

int deliveryWindow_t::maxPendingPieces() const
{
    return m_maxPendingPieces;
}

int deliveryWindow_t::pendingPieces() const
{
    return m_maxPendingPieces - m_places->available();
}

bool deliveryWindow_t::waitForPlace(const std::atomic<bool> &cancelled)
{
    // The flag is looked at before every piece, not only while waiting: a
    // receiver that keeps up would otherwise never let a cancel through.
    if (cancelled)
        return false;
    if (m_maxPendingPieces == 0)
        return true;
    while (!m_places->tryAcquire(1, cancelPollMs)) {
        if (cancelled)
            return false;
    }
    return true;
}

void deliveryWindow_t::pieceDone(QObject *receiver)
{
    if (m_maxPendingPieces == 0)
        return;
    std::shared_ptr<QSemaphore> places = m_places;
    // Queued events to one thread are delivered in the order they were
    // posted, so the marker runs after the piece's signals. When the
    // receiver is destroyed first, Qt drops the marker with it.
    QMetaObject::invokeMethod(
        receiver, [places]() { places->release(); }, Qt::QueuedConnection);
}
