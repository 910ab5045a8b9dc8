#pragma once

#include <cstdint>

namespace Velmora {

// The area that a melee swing covers.
enum class MeleeHitShape : int32_t {
    FanNormal = 0,
    Rectangle = 1,
};

} // namespace Velmora
