#pragma once

#include <cstdint>

namespace Velmora {

// The special rule that a skill entry switches on.
enum class SpecicalEntryFuncEnum : int32_t {
    None = 0,
    ExbulletToChain = 1,
    PenetreAllEnemy = 2,
    ExbulletToMaxBullet = 3,
    ProjectDamageAddScaleToDotDamage = 4,
    CritTransToDamageEfficiency = 5,
};

} // namespace Velmora
