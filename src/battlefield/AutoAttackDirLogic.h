#pragma once

#include <cstdint>

namespace Velmora {

// How an automatic attack picks its direction or its target.
enum class AutoAttackDirLogic : int32_t {
    Randoom = 1,
    Farthest = 2,
    Nearthest = 3,
    Most = 4,
    HPlowest = 5,
    SpecialBuff = 6,
    RandomEnemy = 7,
};

} // namespace Velmora
