#pragma once

#include <cstdint>

namespace Velmora {

// How a bullet flies.
enum class BulletMoveType : int32_t {
    Unknown = 0,
    Linear = 1,
    Guided = 2,
    Spiral = 3,
    CircleFollowOwner = 4,
};

// What a bullet does when it meets a wall or another obstacle.
enum class BulletHitType_NotUnit : int32_t {
    Unknown = 0,
    Destroy = 1,
    Reflection = 2,
    Scattering = 3,
    Reverse = 4,
    Hover = 5,
    Penetrate = 6,
    ChangeDirAndScattering = 7,
};

// What a bullet does when it hits a unit.
enum class BulletHitType_Unit : int32_t {
    Unknown = 0,
    Destroy = 1,
    Chain = 2,
    Scattering = 3,
    ReverseDir = 4,
    Penetrate = 5,
    ChangeDirAndScattering = 7,
};

// What a bullet does when its charge is full.
enum class BulletChargeResult : int32_t {
    None = 0,
    ChangeDirAndScattering = 1,
};

} // namespace Velmora
