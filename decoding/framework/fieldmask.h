#pragma once

#include <cstdint>

namespace quelt
{

// Whether a command writer's optional field, one bit of its mask of the
// fields given, has been set.
constexpr bool isSet(std::uint32_t mask, std::uint32_t bit)
{
    return (mask & bit) != 0;
}

} // namespace quelt
