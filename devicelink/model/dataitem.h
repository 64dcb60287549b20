#pragma once

#include "devicelink/helpers/timeutil.h"

namespace quelt_common_qt
{

// One quantity as last reported, with the data time of its message.
template <typename T> struct dataItem_t {
    bool valid = false;
    double timestamp = 0.0;
    T value{};

    void update(const T &v, double t)
    {
        valid = true;
        timestamp = t;
        value = v;
    }

    // The device reported the value as not available: keep the last one.
    void invalidate() { valid = false; }

    // Valid and at most `limit` seconds older than `now` (see isDataRecent).
    bool isRecent(double now, double limit) const { return valid && isDataRecent(timestamp, now, limit); }
};

} // namespace quelt_common_qt
