/*
 * Keeps a strictly rising list of time stamps and finds the two that surround a requested time.
 * add() appends at the new end and drop() trims the old one; both send the lookup cursor back to
 * 0, as positions may have shifted. findIndices() moves that cursor even though it is const.
 */
#include "base/math/interpqueue.h"

#include <algorithm>
#include <deque>

namespace zorvcommon
{
namespace math
{

struct interpQueueBase_t::private_t {
    std::deque<double> times;
    // Position of the last lookup; moving it is not a change of the queue.
    mutable std::size_t cursor = 0;
};

interpQueueBase_t::interpQueueBase_t() : m_d(std::make_unique<private_t>()) {}

interpQueueBase_t::~interpQueueBase_t() = default;

bool interpQueueBase_t::canInterpolate(double time) const
{
    return !m_d->times.empty() && m_d->times.front() <= time && time <= m_d->times.back();
}

interpolatorState_t interpQueueBase_t::interpolatorState(double time) const
{
    if (canInterpolate(time))
        return interpolatable;
    // The time is already known to be out of range, so being later than the oldest means being
    // later than the newest.
    if (m_d->times.empty() || time > m_d->times.front())
        return pending;
    return expired;
}

bool interpQueueBase_t::add(double time)
{
    if (!m_d->times.empty() && !(time > m_d->times.back()))
        return false;
    m_d->times.push_back(time);
    m_d->cursor = 0;
    return true;
}

unsigned interpQueueBase_t::drop(double time)
{
    unsigned removed = 0;
    // Keeps one time before `time` as the left neighbour for interpolation: with 1, 2, 3, 4,
    // drop(3) removes only 1.
    while (m_d->times.size() >= 2 && m_d->times[1] < time) {
        m_d->times.pop_front();
        ++removed;
    }
    m_d->cursor = 0;
    return removed;
}

bool interpQueueBase_t::findIndices(double time, double &fraction, unsigned &index0, unsigned &index1) const
{
    if (!canInterpolate(time))
        return false;
    const std::deque<double> &times = m_d->times;
    std::size_t &cursor = m_d->cursor;
    if (times[cursor] > time)
        cursor = static_cast<std::size_t>(std::lower_bound(times.begin(), times.end(), time) - times.begin());
    else
        while (time > times[cursor])
            ++cursor; // stops at the newest time at the latest, since time <= newest
    if (times[cursor] == time) {
        fraction = 0;
        index0 = index1 = static_cast<unsigned>(cursor);
        return true;
    }
    --cursor; // times[cursor] > time here, and the oldest is not
    index0 = static_cast<unsigned>(cursor);
    index1 = index0 + 1;
    // Between 10 and 20, time 12.5 gives 0.25. Strictly rising times keep the divisor above zero.
    fraction = (time - times[index0]) / (times[index1] - times[index0]);
    return true;
}

} // namespace math
} // namespace zorvcommon
