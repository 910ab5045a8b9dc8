#pragma once

#include <cstdint>

namespace Velmora {

// Where one point stands, seen from another.
enum class RelPos : int32_t {
    Same = 0,
    Left = 1,
    Right = 2,
    Up = 3,
    Down = 4,
    UpLeft = 5,
    UpRight = 6,
    DownLeft = 7,
    DownRight = 8,
};

} // namespace Velmora
