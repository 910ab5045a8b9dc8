#pragma once

#include <cstdint>

namespace Velmora {

// Which actors a beam may link to.
enum class EnumBeamLinkType : int32_t {
    Summon = 1,
    DamageMove = 2,
    Buff = 3,
    DeBuff = 4,
    BossOrEditorElite = 5,
    Supplies = 6,
    HealthEnemy = 7,
};

} // namespace Velmora
