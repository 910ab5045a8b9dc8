#pragma once

#include <array>
#include <cstdint>

namespace Dravik {

// The eight directions of the compass rose. Up is towards greater y.
enum class Dir : std::int32_t { Up, Down, Left, Right, UpLeft, UpRight, DownLeft, DownRight };

constexpr auto EnumValues(Dir)
{
    using enum Dir;
    return std::array{Up, Down, Left, Right, UpLeft, UpRight, DownLeft, DownRight};
}

} // namespace Dravik
