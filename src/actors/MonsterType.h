#pragma once

#include <cstdint>

namespace Velmora {

// The rank of an enemy. Whatever is not a monster is Default.
enum class MonsterType : int32_t {
    Default = 0,
    Normal = 1,
    Elite = 2,
    Boss = 3,
    EpicBoss = 4,
};

} // namespace Velmora
