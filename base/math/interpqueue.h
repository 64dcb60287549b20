#pragma once

#include <cstdint>
#include <memory>

namespace zorvcommon
{
namespace math
{

enum interpolatorState_t : std::int32_t {
    interpolatable = 0,
    pending = 1, // no times held, or the time lies after the newest
    expired = 2, // the time lies before the oldest
};

// The time axis of a queue that interpolates time-stamped values. Derived
// classes keep one value per held time and apply every add() and drop() to
// their values as well. Lookups with rising times walk forward from the
// previous lookup without searching.
class interpQueueBase_t
{
public:
    virtual ~interpQueueBase_t();
    interpQueueBase_t(const interpQueueBase_t &) = delete;
    interpQueueBase_t &operator=(const interpQueueBase_t &) = delete;

    bool canInterpolate(double time) const;
    interpolatorState_t interpolatorState(double time) const;

protected:
    interpQueueBase_t();
    // False when `time` is not later than the newest held time.
    bool add(double time);
    // Removes the oldest times while the second-oldest is earlier than
    // `time`; returns how many went.
    unsigned drop(double time);
    // The two held times around `time` (positions from the oldest) and where
    // `time` lies between them; false unless canInterpolate(time).
    bool findIndices(double time, double &fraction, unsigned &index0, unsigned &index1) const;

private:
    struct private_t;
    std::unique_ptr<private_t> m_d;
};

} // namespace math
} // namespace zorvcommon
