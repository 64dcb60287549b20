#pragma once

namespace zorvcommon
{
namespace math
{

// `current` moved toward `target` by at most `limit` (which must be positive).
// Instantiated for int, float, double and long double.
template <typename T> T ramp(T current, T target, T limit);

extern template int ramp<int>(int, int, int);
extern template float ramp<float>(float, float, float);
extern template double ramp<double>(double, double, double);
extern template long double ramp<long double>(long double, long double, long double);

} // namespace math
} // namespace zorvcommon
