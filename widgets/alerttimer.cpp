/*
 * Drives a common blink phase from one 500 ms timer. The first call of instance() creates the
 * object and starts the timer, while existingInstance() only looks it up.
 */
#include "widgets/alerttimer.h"

namespace zorvcommon_qt_gui
{

namespace
{

const int BlinkMilliseconds = 500;

alertTimer_t *&sharedInstance()
{
    static alertTimer_t *timer = nullptr;
    return timer;
}

} // namespace

alertTimer_t::alertTimer_t() : m_timer(this)
{
    connect(&m_timer, &QTimer::timeout, this, &alertTimer_t::alertTimeout);
    m_timer.start(BlinkMilliseconds);
}

alertTimer_t *alertTimer_t::instance()
{
    alertTimer_t *&timer = sharedInstance();
    // Lives until the process ends: lamps anywhere may still be connected.
    if (!timer)
        timer = new alertTimer_t;
    return timer;
}

alertTimer_t *alertTimer_t::existingInstance()
{
    return sharedInstance();
}

bool alertTimer_t::phase() const
{
    return m_phase;
}

QTimer *alertTimer_t::timer()
{
    return &m_timer;
}

void alertTimer_t::alertTimeout()
{
    // The phase changes before the signal, so a directly connected slot that asks phase() gets the
    // new half.
    m_phase = !m_phase;
    emit alert();
}

} // namespace zorvcommon_qt_gui
