#include "base/math/ramp.h"

#include <cassert>
#include <type_traits>

namespace zorvcommon
{
namespace math
{

namespace
{

// The step is computed in a wider type for int, so that far-apart values
// (the whole int range) do not overflow while taking their difference.
template <typename T> using Wide = std::conditional_t<std::is_integral_v<T>, long long, T>;

} // namespace

template <typename T> T ramp(T current, T target, T limit)
{
    assert(limit > 0);
    const Wide<T> difference = Wide<T>(target) - Wide<T>(current);
    const Wide<T> step = Wide<T>(limit);
    if (difference > step)
        return static_cast<T>(Wide<T>(current) + step);
    if (difference < -step)
        return static_cast<T>(Wide<T>(current) - step);
    return target;
}

template int ramp<int>(int, int, int);
template float ramp<float>(float, float, float);
template double ramp<double>(double, double, double);
template long double ramp<long double>(long double, long double, long double);

} // namespace math
} // namespace zorvcommon
