#pragma once

#include <cstdint>

namespace Velmora {

// The group of actors that a laboratory experiment applies to.
enum class ExperimentTargetType : int32_t {
    Unknow = 0,
    Player = 1,
    NormalEnemy = 2,
    EliteEnemy = 3,
    Boss = 4,
};

} // namespace Velmora
