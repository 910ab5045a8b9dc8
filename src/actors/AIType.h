#pragma once

#include <cstdint>

namespace Velmora {

// The behaviour that drives an actor. Dummy has none.
enum class AIType : int32_t {
    Dummy = 0,
    HoldAttack = 1,
    Chase = 2,
    ChaseAttack = 3,
    ChaseEscapeAttack = 4,
    FollowPlayer = 5,
    ExplosiveBot = 6,
    TroubleMaker = 7,
    StinkyBug = 8,
    ExplosiveChild = 9,
};

} // namespace Velmora
