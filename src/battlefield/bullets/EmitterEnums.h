#pragma once

#include <cstdint>

namespace Velmora {

// What an emitter fires.
enum class EmitterType : int32_t {
    Default = 0,
    Projectile = 1,
    Beam = 2,
};

// The figure on which the shots of a volley start.
enum class EmitterShape : int32_t {
    Point = 0,
    Edge = 1,
    Ring = 2,
    Circle = 3,
};

// How the shots are spread over that figure.
enum class PositionMode : int32_t {
    Equidistant = 0,
    Random = 1,
};

} // namespace Velmora
